// The star-rating prompt at every fifth completed level until the player has once picked stars,
// the feedback panel, and the operations that open the app's store listing.
#include "engine/game_mc.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell::hosting {

namespace {
constexpr double kOutcomeDelayMs = 140;
constexpr double kRewardPollMs = 100;
}

void Hosting::RateStrategy(int32_t level) {
  if (level % 5 != 0 || sh_.stararete) return;
  // The panel is reset to its first step before it can be shown, since showRateAfterReward() may
  // reveal it at once.
  askRate();
  showRateAfterReward();
}

// The completion screen shows one panel at a time: while the level's coin reward is up, the
// rate prompt waits until it has been claimed or closed.
void Hosting::showRateAfterReward() {
  const auto reward = sh_.clip("reward_cong");
  // A reward clip that does not exist counts as closed, so the prompt is not held up by it.
  if (!reward || !reward->visible()) {
    show("RatePanel", true);
    return;
  }
  std::weak_ptr<Hosting> w = weak_from_this();
  // Each check schedules the next, every 100 ms, until the reward is gone. The weak pointer ends
  // the chain if the Hosting goes first.
  later(kRewardPollMs, [w] {
    if (auto h = w.lock()) h->showRateAfterReward();
  });
}

// Puts the panel back to the star question, whatever step it was left at: stars shown and unlit,
// the store question hidden.
void Hosting::askRate() {
  auto panel = sh_.clip("RatePanel");
  if (!panel) return;
  for (const char* path : {"en_txt2", "playRate.en_txt3", "initRate.en_txt3", "initRate.en_txt4",
                           "playRate.yes_btn", "playRate.no_btn"})
    toLanguage(panel->find(path));
  show("RatePanel.initRate.stars", true);
  show("RatePanel.initRate.en_txt3", true);
  show("RatePanel.initRate.en_txt4", false);
  show("RatePanel.playRate", false);
  show("RatePanel.initRate", true);
  std::weak_ptr<Hosting> w = weak_from_this();
  for (int k = 1; k <= 5; ++k) {
    auto star = panel->find("initRate.stars.s" + std::to_string(k));
    if (!star) continue;
    // One binding per star for the panel's life, however often it is offered.
    star->removeEventListeners(ev::Click);
    star->on(ev::Click, [w](Event& e) {
      if (auto h = w.lock()) h->UserStars(e);
    });
    star->gotoAndStop(1);
  }
}

void Hosting::UserStars(Event& e) {
  auto star = e.currentTarget();
  if (!star || star->name().size() < 2) return;
  // The rating comes from the clip's name: "s4" gives "4" and so 4. Names that do not yield 1 to 5
  // are ignored before anything is stored.
  const int k = static_cast<int>(stringToNumber(star->name().substr(1)));
  if (k < 1 || k > 5) return;
  // From here on RateStrategy() no longer asks. The flag reaches storage with the MainStorage()
  // call in below3() or above3().
  sh_.stararete = true;
  sh_.toRecord(sh_.stararete);
  for (int i = 1; i <= k; ++i)
    if (auto s = sh_.clip("RatePanel.initRate.stars.s" + std::to_string(i))) s->gotoAndStop(2);
  if (k <= 3)
    below3();
  else
    above3();
}

void Hosting::below3() {
  // The stored rating is the outcome, not the count picked: 1, 2 or 3 stars are kept as 3, and 4
  // or 5 as 5.
  sh_.starRating = 3;
  sh_.Rate_Now = false;
  sh_.toRecord(sh_.starRating);
  sh_.toRecord(sh_.Rate_Now);
  sh_.MainStorage();
  // The short delay leaves the lit stars in view before the panel changes.
  later(kOutcomeDelayMs, [this] {
    show("FeedPanel", true);
    show("RatePanel", false);
    askFeed();
  });
}

void Hosting::above3() {
  sh_.starRating = 5;
  sh_.toRecord(sh_.starRating);
  sh_.MainStorage();
  // RatePanel itself stays up; only its inner step changes from the stars to the store question.
  later(kOutcomeDelayMs, [this] {
    show("RatePanel.initRate", false);
    show("RatePanel.playRate", true);
  });
}

void Hosting::askFeed() {
  for (const char* path :
       {"FeedPanel.email_btn", "FeedPanel.latr_btn", "FeedPanel.en_txt2", "FeedPanel.en_txt3"})
    toLanguage(path);
}

void Hosting::contact_Queries() {
  sh_.ClickSound();
  show("FeedPanel", false);
  show("contactPage", true);
}

void Hosting::RateMe() {
  const ShellConfig& cfg = sh_.services().config;
  // The two parts are joined without a separator, so storeLink has to end exactly where the
  // package id begins.
  if (!sh_.services().links.openUrl(cfg.storeLink + cfg.packageId))
    traceWarn("hosting", "the store listing link was refused");
}

void Hosting::Ratingfun1() { RateMe(); }

void Hosting::rFun() {
  logEvent("RATE", {{analytics_param::kItemId, Value("LevelSetting")},
                    {analytics_param::kContentType, Value("RATING_EVENT")}});
  Ratingfun1();
}

void Hosting::rateusFun() {
  sh_.ClickSound();
  show("mc25thlevel", false);
  Ratingfun1();
}

void Hosting::rateusfunction() { RateMe(); }

void Hosting::RateMeShorcut() {
  auto logic = logicClip();
  // A level without a "cong" label is left alone, with its scheduled call still running.
  if (!logic || !logic->hasLabel("cong")) return;
  if (familyOf(sh_.ssst) == Family::Classic)
    if (auto* d = driver(); d && d->id != 0) {
      // Cancelled before the jump to "cong", so that the pending call does not act on a level
      // already moved to its end. Other families keep theirs.
      loop().cancel(d->id);
      d->id = 0;
    }
  engine::LevelOwner asLevel(*logic);
  logic->gotoAndStop("cong");
}

}  // namespace lf::shell::hosting
