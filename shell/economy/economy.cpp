// The economy's common steps, the coin balance on screen and the coin shop panel.
#include "shell/economy/economy.h"

#include <algorithm>
#include <utility>

#include "platform/services/local_ads.h"
#include "platform/services/local_game_services.h"
#include "platform/sound/sound.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"

namespace lf::shell {

namespace {
// Supplies the helpers the economy's methods are built on, and runs the coin display and the coin
// shop. Clips are looked up by path at each use, and a missing one is skipped quietly. Listeners
// and delayed calls go through bind and laterDo, which arm them under the shell's loop owner with
// a weak reference. earnCoins notes why the shop opened in selectedState and helpWaiting_; after a
// gain or on closing, checkYouHaveEnoughCoins reads both to close the shop and refresh the waiting
// help panel.
constexpr const char* kTag = "economy";

bool oneOf(const std::string& s, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&s](const char* n) { return s == n; });
}
}  // namespace

// The upper bounds are inclusive: level 5 costs 10, level 25 costs 20 and level 26 costs 25. Zero
// and negative levels fall in the first tier.
int32_t skipPriceFor(int32_t level) {
  if (level <= 5) return 10;
  if (level <= 25) return 20;
  return 25;
}

// Two tiers only: level 5 costs 10, level 6 and everything above it 20.
int32_t videoPriceFor(int32_t level) { return level <= 5 ? 10 : 20; }

std::string hintId(int32_t level, int32_t hintNumber) {
  return std::to_string(level) + std::to_string(hintNumber);
}

// The casts give null when a service is not the local kind, and its panel then stays out of use.
// No handler is bound here because weak() is empty until a shared_ptr owns the object.
Economy::Economy(Shell& shell) : sh_(shell), root_(&shell) {
  localAds_ = dynamic_cast<LocalAdService*>(&sh_.services().ads);
  localConsent_ = dynamic_cast<LocalConsentService*>(&sh_.services().consent);
  localGames_ = dynamic_cast<LocalGameServices*>(&sh_.services().games);
  // The coin clips' sound, a placeholder where the shell's library has none.
  if (SoundLibrary* sounds = sh_.services().sounds; sounds && !sounds->has("coincollect"))
    sounds->add("coincollect", 700);
}

Economy::~Economy() {
  if (frameHandler_ != 0) sh_.services().loop.removeFrameHandler(frameHandler_);
  for (const auto& panel : {adScreen_, consentForm_, leaderboard_})
    if (panel) panel->removeFromParent();
  // The Shell shares ownership of the ads, so they can outlive the economy; their callbacks are
  // dropped here instead of being left behind.
  for (const std::shared_ptr<Ad>& ad : {sh_.interstitial, sh_.rewardedVideoAd}) {
    if (!ad) continue;
    ad->onLoaded = nullptr;
    ad->onFailedToLoad = nullptr;
    ad->onShown = nullptr;
    ad->onFailedToShow = nullptr;
    ad->onDismissed = nullptr;
    ad->onReward = nullptr;
  }
  if (ConsentService* c = sh_.consentInformation) {
    c->onFormLoaded = nullptr;
    c->onFormFailedToLoad = nullptr;
    c->onFormDismissed = nullptr;
  }
}

// ---- small steps ----

std::shared_ptr<TextField> Economy::text(std::string_view path) const {
  return std::dynamic_pointer_cast<TextField>(root_->lookup(path));
}

// A missing clip counts as hidden. Only the clip's own flag is read, not those of its parents.
bool Economy::visible(std::string_view path) const {
  auto o = clip<DisplayObject>(path);
  return o && o->visible();
}

void Economy::show(std::string_view path, bool on) const {
  if (auto o = clip<DisplayObject>(path)) o->setVisible(on);
}

// A clip without a label for the current language stays on the frame it is on.
void Economy::toLanguage(const std::shared_ptr<MovieClip>& textClip) const {
  if (textClip && !sh_.languge.empty() && textClip->hasLabel(sh_.languge))
    textClip->gotoAndStop(sh_.languge);
}

void Economy::toLanguage(std::string_view path) const { toLanguage(clip(path)); }

void Economy::setNumber(std::string_view path, double n) const {
  if (auto t = text(path)) t->setText(Value::number(n).toString());
}

bool Economy::onLevelScreens() const {
  const int f = sh_.currentFrame();
  return f == 9 || f == 10;
}

void Economy::bind(const DisplayObjectPtr& target, std::string_view type,
                   void (Economy::*fn)(Event&)) {
  if (!target) return;
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  // The listener is keyed by object and method, not by the lambda, which is how unbind can find it
  // later. The locked pointer also keeps the economy alive until the handler returns.
  target->addEventListener(type, ListenerKey::member(this, fn), [w = weak(), fn](Event& e) {
    if (auto self = w.lock()) (self.get()->*fn)(e);
  });
}

void Economy::bind(const DisplayObjectPtr& target, std::string_view type, void (Economy::*fn)()) {
  if (!target) return;
  Loop::OwnerScope scope(sh_.services().loop, sh_.owner());
  target->addEventListener(type, ListenerKey::member(this, fn), [w = weak(), fn](Event&) {
    if (auto self = w.lock()) (self.get()->*fn)();
  });
}

void Economy::unbind(const DisplayObjectPtr& target, std::string_view type,
                     void (Economy::*fn)(Event&)) {
  if (target) target->removeEventListener(type, ListenerKey::member(this, fn));
}

void Economy::unbind(const DisplayObjectPtr& target, std::string_view type, void (Economy::*fn)()) {
  if (target) target->removeEventListener(type, ListenerKey::member(this, fn));
}

void Economy::later(double ms, void (Economy::*fn)()) {
  laterDo(ms, [fn](Economy& e) { (e.*fn)(); });
}

// There is no handle to cancel the call with. If the economy is gone when the time is up, the call
// does nothing.
void Economy::laterDo(double ms, std::function<void(Economy&)> fn) {
  Loop& loop = sh_.services().loop;
  Loop::OwnerScope scope(loop, sh_.owner());
  loop.callLater(ms, [w = weak(), fn = std::move(fn)] {
    if (auto self = w.lock()) fn(*self);
  });
}

void Economy::answer(engine::HelpCallback& cb, bool result) {
  engine::HelpCallback call = cb;  // the call may hand over a new request
  if (!call) return;
  // With a level hosted, its own loop owner is current during the call, so whatever the callback
  // arms belongs to the level and not to the shell.
  if (sh_.MainRefMc && sh_.levelHosted()) {
    Loop::OwnerScope scope(sh_.services().loop, sh_.MainRefMc->owner());
    call(result);
  } else {
    call(result);
  }
}

std::shared_ptr<MovieClip> Economy::levelLogic() const {
  if (!sh_.levelHosted() || !sh_.MainRefMc) return nullptr;
  const int n = sh_.ssst;
  // These two families keep their logic one clip deeper: level 101 uses `gamecontainer.gameMc`,
  // level 102 plain `gameMc`.
  const bool contained = (n >= 52 && n <= 101) || (n >= 123 && n <= 151);
  return partOf<MovieClip>(sh_.MainRefMc, contained ? "gamecontainer.gameMc" : "gameMc");
}

void Economy::toggleBox(const std::shared_ptr<MovieClip>& box, bool& flag) {
  if (!box) return;
  // The clip's frame decides, not the old flag, so the two agree after each toggle: frame 2 is on,
  // frame 1 off.
  if (box->currentFrame() == 1) {
    box->gotoAndStop(2);
    flag = true;
  } else {
    box->gotoAndStop(1);
    flag = false;
  }
  sh_.persist(flag);
}

// ---- coins and their display ----

void Economy::refreshCoinTexts() {
  const std::string coins = Value(sh_.totalCoins).toString();
  if (onLevelScreens())
    if (auto t = text("mcEarnCoins.txtCoins")) t->setText(coins);
  CoinFun();
  if (!sh_.levelHosted()) return;
  if (auto logic = levelLogic()) {
    const int n = sh_.ssst;
    const std::string label = logic->currentLabel();
    auto put = [&logic, &coins](std::string_view path) {
      if (auto t = partOf<TextField>(logic, path)) t->setText(coins);
    };
    // Levels 152 to 252 have their own counters and their own list of labels to leave alone;
    // `game` is skipped only for the other levels.
    if (n >= 152 && n <= 252) {
      if (!oneOf(label, {"add", "cong", "start", "inst"})) {
        put("mcGamePlayUI.vmc.Vvalue");
        put("mcGamePlayUI.coinT.txtCoins");
      }
    } else if (!oneOf(label, {"cong", "inst", "game", "start"})) {
      // Level 130 writes both counters, while level 122, which lies between the two ranges, writes
      // only `txtCoins`.
      if ((n >= 52 && n <= 121) || (n >= 123 && n <= 151)) put("earnbtn1.txtCoins");
      put("txtCoins");
    }
  }
  // The level-complete overlay sits on the level's logic clip while it shows.
  if (auto t = partOf<TextField>(levelLogic(), "More.txtCoins")) t->setText(coins);
}

void Economy::CoinFun() {
  // The map's counter is written on frame 9 alone, one of the two frames onLevelScreens accepts.
  if (sh_.currentFrame() != 9) return;
  if (auto t = mapPart<TextField>("coinTxt")) t->setText(Value(sh_.totalCoins).toString());
}

void Economy::CalculateCoinsSpent(int32_t price) {
  if (!sh_.SpentCount) sh_.SpentCount = Array::make();
  // Spending is totalled per level, with the level number as index: 10 already there plus a price
  // of 20 gives 30. The clamp comes before the cast because a negative number would turn into a
  // huge index.
  const auto i = static_cast<size_t>(std::max(sh_.ssst, 0));
  sh_.SpentCount->set(i, Value(sh_.SpentCount->get(i).toInt() + price));
  sh_.toRecord(sh_.SpentCount);
}

// Must run again when the level changes, as both prices depend on it: level 5 gives 10 and 10,
// level 30 gives 25 and 20.
void Economy::walkthroughchanges() {
  sh_.REQUIRED_SKIP_PUZZLE_COINS = skipPriceFor(sh_.ssst);
  sh_.REQUIRED_VIDEO_PUZZLE_COINS = videoPriceFor(sh_.ssst);
}

// The level's main coin text (the help panels' refresh): unlike refreshCoinTexts it writes
// whatever label the level stands on.
void Economy::writeLevelMainCoinText(bool rewriteRecord) {
  if (!sh_.levelHosted()) return;
  const std::string coins = Value(sh_.totalCoins).toString();
  auto logic = levelLogic();
  const int n = sh_.ssst;
  if (n >= 152 && n <= 252) {
    if (logic) {
      for (const char* path : {"mcGamePlayUI.coinT.txtCoins", "mcGamePlayUI.vmc.Vvalue"})
        if (auto t = partOf<TextField>(logic, path)) t->setText(coins);
    }
    // rewriteRecord matters for levels 152 to 252 only, and there it works even without a logic
    // clip; the other levels return without looking at it.
    if (rewriteRecord) {
      sh_.toRecord(sh_.totalCoins);
      sh_.MainStorage();
    }
    return;
  }
  if (logic)
    if (auto t = partOf<TextField>(logic, "txtCoins")) t->setText(coins);
}

// ---- the coin shop panel ----

void Economy::earnCoins(int32_t earnState) {
  sh_.selectedState = earnState;
  // Any reason other than plain earning means a help panel is waiting for the coins.
  helpWaiting_ = earnState != engine::Host::JUST_EARN_COINS;
  showCoinsPanel(true);
  bind(clip("mcEarnCoins"), ev::MouseDown, &Economy::earnCoinsActivity);
  sh_.updateCoins();
  CoinFun();
  bind(clip("mcEarnCoins.bonus"), ev::Click, &Economy::DailyGift);
}

void Economy::showCoinsPanel(bool showIt) {
  auto panel = clip("mcEarnCoins");
  if (!panel) return;
  if (!showIt) {
    panel->setVisible(false);
    // Taken off with the panel; earnCoins binds it again at the next opening.
    unbind(panel, ev::MouseDown, &Economy::earnCoinsActivity);
    return;
  }
  panel->setVisible(true);
  if (auto adgo = partOf<MovieClip>(panel, "adgo")) adgo->gotoAndStop(1);
  for (const char* name : {"vid", "shop", "txt2", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8",
                           "txt11", "btnConfirm_ADS"})
    toLanguage(partOf<MovieClip>(panel, name));
  if (sh_.levelHosted()) CheckGiftAvailability();
  // If the balance already covers the puzzle video, the shop closes again at once. The inner call
  // takes the hide branch, so the recursion ends there.
  if (visible("skipvideocontainer") && sh_.totalCoins >= sh_.REQUIRED_VIDEO_PUZZLE_COINS)
    showCoinsPanel(false);
}

void Economy::earnCoinsActivity(Event& e) {
  // One listener on the whole panel serves its buttons, told apart by the name of the clip that
  // was pressed.
  const std::string name = e.targetName();
  if (name == "mcWatchVideo") {
    sh_.ClickSound();
    displayIncentivizedAd();
  } else if (name == "btnClose") {
    sh_.ClickSound();
    showCoinsPanel(false);
    // Runs while helpWaiting_ is still set, so a help panel that can now be paid is brought back
    // before the flag is cleared below.
    checkYouHaveEnoughCoins();
    // Closed without the coins it needed: the help panel no longer waits for a gain.
    helpWaiting_ = false;
    sh_.updateCoins();
  }
}

// Works in two passes over one reading of the balance: the first goes by which help panel is
// visible and closes the shop, the second goes by selectedState and refreshes the panel that sent
// the player there.
void Economy::checkYouHaveEnoughCoins() {
  Shell& s = sh_;
  s.updateCoins();
  const int32_t coins = s.totalCoins;
  // The first waiting help panel that can now be paid closes the shop.
  if (visible("mcWalkthrough")) {
    if (coins >= s.REQUIRED_WALKTHROUGH_COINS) {
      showCoinsPanel(false);
      if (auto w = clip("mcWalkthrough")) w->gotoAndStop(1);
    }
  } else if (visible("mcSkipPuzzleContainer")) {
    if (coins >= s.REQUIRED_SKIP_PUZZLE_COINS) showCoinsPanel(false);
  } else if (visible("mcHintPuzzleContainer")) {
    if (coins >= engine::Host::REQUIRED_HINT_PUZZLE_COINS) showCoinsPanel(false);
  } else if (visible("mcHint11PuzzleContainer")) {
    if (coins >= engine::Host::REQUIRED_HINT_PUZZLE_COINS) showCoinsPanel(false);
  }
  // An open scene-hint panel overrides the recorded reason, so the second pass handles that hint.
  if (visible("mcHint11PuzzleContainer")) s.selectedState = Shell::Hint1_PUZZLE_EARN_COINS;
  for (const char* path : {"mcSkipPuzzleContainer.mcSkipPuzzle.txtCoins", "mcWalkthrough.txtCoins",
                           "mcHintPuzzleContainer.mcHintPuzzle.txtCoins"})
    setNumber(path, coins);

  const int32_t state = s.selectedState;
  const int32_t hintPrice = engine::Host::REQUIRED_HINT_PUZZLE_COINS;
  if (state == engine::Host::JUST_EARN_COINS) {
    s.updateCoins();
  } else if (state == Shell::ENABLE_WALKTHROUGH_COINS) {
    updateCoinsWalkthrough();
    // helpWaiting_ limits this to one return per wait: it is cleared before the refresh, and later
    // gains leave the panel alone.
    if (coins >= s.REQUIRED_WALKTHROUGH_COINS && helpWaiting_) {
      helpWaiting_ = false;
      updateWalkthroughPanel();
      showCoinsPanel(false);
    }
  } else if (state == Shell::HINT_PUZZLE_EARN_COINS) {
    updateCoinsHintPuzzle();
    // Unlike the walkthrough, skip and video cases, the two hint cases do not ask for
    // helpWaiting_. Once the balance reaches the price, they hide their own panel and mark its
    // request closed.
    if (coins >= hintPrice) {
      helpWaiting_ = false;
      showCoinsPanel(false);
      updateCoinsHintPuzzle();
      show("mcHintPuzzleContainer", false);
      hintOpen_ = false;
    }
  } else if (state == Shell::Hint1_PUZZLE_EARN_COINS) {
    updateCoinsHint1Puzzle();
    if (coins >= hintPrice) {
      helpWaiting_ = false;
      showCoinsPanel(false);
      updateCoinsHint1Puzzle();
      if (s.levelHosted()) s.updateCoins();
      show("mcHint11PuzzleContainer", false);
      hint1Open_ = false;
    }
  } else if (state == Shell::SKIP_PUZZLE_EARN_COINS) {
    updateCoinsSkipPuzzle();
    if (coins >= s.REQUIRED_SKIP_PUZZLE_COINS && helpWaiting_) {
      helpWaiting_ = false;
      updatePanel();
      showCoinsPanel(false);
    }
  } else if (state == Shell::VIDEO_PUZZLE_EARN_COINS) {
    if (coins >= s.REQUIRED_VIDEO_PUZZLE_COINS && helpWaiting_) {
      helpWaiting_ = false;
      updateskipvideoPanel();
      showCoinsPanel(false);
    }
  }
  traceDebug(kTag, "coins " + std::to_string(coins) + ", earn state " + std::to_string(state));
}

}  // namespace lf::shell
