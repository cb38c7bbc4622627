// The level-complete overlay: built inside the completed level's logic clip on top of its end
// screen, with the score, the balance, the level number and the ways on.
#include <cmath>

#include "engine/game_mc.h"
#include "platform/movie/loader/loader.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell::hosting {

namespace {
constexpr const char* kTag = "hosting";
constexpr const char* kOverlaySymbol = "MoreGames";
// The promotion counters run from 1 to this number and then start again at 1, so a counter at 12
// is followed by 1.
constexpr int kTileFrames = 12;
// The maker's page in the app store (configuration of the maker's own products).
constexpr const char* kDeveloperPage = "https://store.example/apps/dev?id=ostrel.games";

// Takes a press or click on `clip` to fn while the Hosting lives.
template <class Fn>
void arm(const std::shared_ptr<DisplayObject>& clip, std::string_view type,
         const std::weak_ptr<Hosting>& w, Fn fn) {
  // A missing clip is skipped, so callers pass the result of a find straight in. The handler holds
  // a weak pointer, so a clip that outlives the Hosting neither keeps it alive nor calls into it.
  if (!clip) return;
  clip->on(type, [w, fn](Event& e) {
    if (auto h = w.lock()) fn(*h, e);
  });
}

std::shared_ptr<TextField> textIn(const std::shared_ptr<MovieClip>& clip, std::string_view path) {
  return clip ? clip->find<TextField>(path) : nullptr;
}
}  // namespace

// EnterMGames must be set on entry, and it stays set while the overlay is up: func() takes the
// overlay off only while the flag stands, and clears it first. Each call makes a new clip and
// replaces More, also when no level is hosted; then the clip is not attached to anything.
void Hosting::More_object() {
  if (!sh_.EnterMGames) return;
  auto made = std::dynamic_pointer_cast<MovieClip>(sh_.getClass(kOverlaySymbol));
  if (!made) {
    traceError(kTag, "no overlay symbol '" + std::string(kOverlaySymbol) + "'");
    return;
  }
  More = made;
  More->setName("More");
  More->gotoAndStop(1);
  sh_.startlevel = false;
  sh_.previewcheck = false;
  if (auto b = More->find<DisplayObject>("moregames_btn")) b->setVisible(false);
  if (auto p = More->find<DisplayObject>("moregamespanel")) p->setVisible(false);
  if (!sh_.levelHosted() || !sh_.MainRefMc) return;
  const int32_t n = sh_.ssst;
  // The logic clip of the level: gameMc when the movie has one, else gamecontainer.gameMc.
  auto holder = sh_.MainRefMc->child("gameMc");
  // Which of the two holders was found also decides how the buttons are armed and how an
  // "Infinity" score is treated further down.
  const bool direct = holder != nullptr;
  if (!holder) holder = sh_.MainRefMc->find<MovieClip>("gamecontainer.gameMc");
  if (!holder) {
    traceWarn(kTag, "level " + std::to_string(n) + ": no logic clip to put the overlay on");
    return;
  }
  holder->addChild(More);
  std::weak_ptr<Hosting> w = weak_from_this();
  // The listener of an earlier overlay goes first. Otherwise the old holder leaving the stage
  // would run func(), which by now would take off the new overlay.
  overlayRemoval_.remove();
  overlayRemoval_ = holder->on(ev::RemovedFromStage, [w](Event&) {
    if (auto h = w.lock()) h->func();
  });
  auto next = More->find<MovieClip>("next_level");
  // Used for the last downloaded level: the next button is hidden and the button to the developer
  // page takes over.
  auto moreGames = [&] {
    if (next) next->setVisible(false);
    if (auto b = More->find<MovieClip>("moregames_btn")) {
      b->setVisible(true);
      toLanguage(b->child("mcmorebtn2"));
      arm(b, ev::MouseDown, w, [](Hosting& h, Event&) { h.moregamePromo(); });
    }
  };
  auto armNext = [&] {
    if (!next) return;
    next->setVisible(true);
    toLanguage(next->child("txt"));
    arm(next, ev::MouseDown, w, [](Hosting& h, Event&) { h.onclickNextFun(); });
  };
  auto armShareSupport = [&] {
    auto share = More->find<MovieClip>("sharebtn");
    auto support = More->find<MovieClip>("support");
    toLanguage(share);
    toLanguage(support);
    arm(share, ev::MouseDown, w, [](Hosting& h, Event&) { h.sh_.shareGameFun(); });
    arm(support, ev::MouseDown, w, [](Hosting& h, Event&) { h.sh_.ContactFun(); });
  };
  // Both branches end alike on the last downloaded level, with next_level hidden. In the direct
  // branch the order matters: armNext() makes the button visible, so moreGames() has to come after
  // it to hide it again.
  if (direct) {
    armNext();
    armShareSupport();
    commMore();
    if (n == kLastDownloadedLevel) moreGames();
  } else {
    commMore();
    if (n == kLastDownloadedLevel)
      moreGames();
    else
      armNext();
    armShareSupport();
  }
  // Three consecutive promotions; each completion moves all three on by one.
  int32_t* frames[] = {&sh_.morframe1, &sh_.morframe2, &sh_.morframe3};
  // With the counters at 11, 12 and 1 the tiles stop on frames 11, 12 and 1, and the counters move
  // on to 12, 1 and 2 for the next completion. A counter moves on even when its tile is missing,
  // so the three stay in step.
  for (int k = 0; k < 3; ++k) {
    auto tile = More->find<MovieClip>("m" + std::to_string(k + 1));
    arm(tile, ev::Click, w, [](Hosting& h, Event& e) { h.morefun(e); });
    if (tile) {
      tile->gotoAndStop(*frames[k]);
      // A tile shows only while its app has a link (one without opens nothing), named by the
      // app's short name where one is configured: three tiles under one title would be told
      // apart by numbers alone.
      const size_t app = static_cast<size_t>(*frames[k]);
      // The frame number doubles as the index into the link and name tables.
      tile->setVisible(!tileLink(app).empty());
      const std::string name = sh_.GmoregamesArr && !sh_.GmoregamesArr->get(app).isUndefined()
                                   ? sh_.GmoregamesArr->get(app).toString()
                                   : std::string();
      if (!name.empty()) tile->setCaption([name](const MovieClip&) { return name; });
    }
    *frames[k] = *frames[k] + 1 > kTileFrames ? 1 : *frames[k] + 1;
    // The advanced counter goes into the record here, but no write of the record is asked for at
    // this point.
    sh_.toRecord(*frames[k]);
  }
  // The score: 980 plus a score up to 1000, a larger one as the level wrote it.
  auto logic = logicClip();
  // Levels from 152 to the last downloaded one keep their score in a field of a nested clip; the
  // others have it on the logic clip itself.
  auto scoreText = n >= 152 && n <= kLastDownloadedLevel ? textIn(logic, "mcGameCong.score1")
                                                         : textIn(logic, "score");
  auto shown = More->find<TextField>("Congscore");
  if (scoreText && shown) {
    const std::string text = scoreText->text();
    if (!(direct && text == "Infinity")) {
      const double value = stringToNumber(text);
      // A score of 450 is shown as 1430 and 1000 as 1980, while 1001 stays 1001. A NaN fails the
      // comparison, so the level's own text is shown then too.
      shown->setText(value <= 1000 ? numberToString(980 + value) : text);
    }
  }
}

void Hosting::commMore() {
  if (!More) return;
  for (const char* name : {"CongHome", "CongRetry", "CongRate", "txt1", "txt2"})
    toLanguage(More->find<MovieClip>(name));
  std::weak_ptr<Hosting> w = weak_from_this();
  arm(More->find<DisplayObject>("CongHome"), ev::MouseDown, w,
      [](Hosting& h, Event&) { h.onclickHomeFun(); });
  arm(More->find<DisplayObject>("CongRetry"), ev::MouseDown, w,
      [](Hosting& h, Event&) { h.onclickRetryFun(); });
  arm(More->find<DisplayObject>("CongRate"), ev::MouseDown, w,
      [](Hosting& h, Event&) { h.onclickRateFun(); });
  arm(More->find<DisplayObject>("earnbtn1"), ev::MouseDown, w,
      [](Hosting& h, Event&) { h.onEarnFun1(); });
  // Balance and level number are copied as text when the overlay is built; the fields are not
  // bound to the values.
  if (auto t = More->find<TextField>("txtCoins")) t->setText(std::to_string(sh_.totalCoins));
  if (auto t = More->find<TextField>("leveltxt")) t->setText(std::to_string(sh_.ssst));
}

// Runs from the holder's removal listener and from GainnFun(). Clearing EnterMGames first makes a
// second call return at once, so the overlay is taken off once per completion.
void Hosting::func() {
  if (!sh_.EnterMGames) return;
  sh_.EnterMGames = false;
  if (!sh_.levelHosted() || !More) return;
  // The listener is dropped before the clip is detached, so a later removal of the holder no
  // longer comes back here.
  overlayRemoval_.remove();
  More->removeFromParent();
}

void Hosting::GainnFun() {
  if (!sh_.EnterMGames) return;
  // The overlay goes only if the logic clip already stands at its start label, so a caller that
  // restarts the level must move the clip first.
  if (logicLabel() == "start") func();
}

void Hosting::onclickHomeFun() {
  sh_.outerfalse();
  sh_.stopAllSounds();
  MainMenu();
  sh_.ClickSound();
}

void Hosting::onclickRetryFun() {
  sh_.stopAllSounds();
  // The click comes after stopAllSounds(), which would otherwise silence it.
  sh_.ClickSound();
  sh_.outerfalse();
  auto logic = logicClip();
  if (!logic) return;
  engine::GameMc* d = driver();
  // This object lives to the end of the method, so it spans the jump, the sound reset and the
  // calls after them.
  engine::LevelOwner asLevel(*logic);
  // An id of 0 means nothing is scheduled. The pending call is cancelled before the jump, so that
  // it cannot fire into the restarted level, and the id is zeroed so that it is not cancelled
  // twice.
  if (d && d->id != 0) {
    loop().cancel(d->id);
    d->id = 0;
  }
  logic->gotoAndStop("start");
  if (d) d->soundreset();
  // Must follow the jump to "start", since it checks for that label before taking the overlay off.
  GainnFun();
  opFun1();
}

void Hosting::onclickRateFun() {
  sh_.ClickSound();
  rFun();
}

void Hosting::onclickNextFun() {
  sh_.stopAllSounds();
  // With the flag down before MainMenu(), func() does nothing if the logic clip leaves the stage
  // on the way.
  sh_.EnterMGames = false;
  sh_.outerfalse();
  // Raised before MainMenu(), so that call already finds it set. The home button takes the same
  // way without touching it.
  sh_.nextFin = true;
  MainMenu();
  sh_.ClickSound();
}

void Hosting::onEarnFun1() {
  sh_.ClickSound();
  sh_.earnCoins(0);
}

// No table and no entry both give an empty string. The overlay hides a tile on that result and
// morefun() refuses to open one, so the two agree.
std::string Hosting::tileLink(size_t app) const {
  if (sh_.moreArr == nullptr || sh_.moreArr->get(app).isUndefined()) return std::string();
  return sh_.moreArr->get(app).toString();
}

void Hosting::morefun(Event& e) {
  sh_.ClickSound();
  auto tile = e.currentTargetAs<MovieClip>();
  if (!tile) return;
  // The app is read from the frame the tile stands on, not from the morframe counters, which have
  // already moved on to the next completion's apps.
  const size_t k = static_cast<size_t>(tile->currentFrame());
  const std::string name =
      sh_.GmoregamesArr ? sh_.GmoregamesArr->get(k).toString() : std::string();
  // A tile whose app has no link opens nothing and counts nothing.
  const std::string link = tileLink(k);
  if (link.empty()) {
    traceInfo(kTag, "overlay tile " + std::to_string(k) + " has no link: nothing opened");
    return;
  }
  // Logged before the link is tried, so a link the platform refuses is counted as well.
  logEvent("MOREGAME_CONG", {{analytics_param::kItemId, Value(name)},
                             {analytics_param::kContentType, Value("MOREGAME_CONG_EVENT")}});
  sh_.promoval = 6;
  sh_._morestr1 = link;
  sh_.promopos = true;
  openLink(link, "overlay tile");
}

void Hosting::moregamePromo() {
  sh_.ClickSound();
  openLink(kDeveloperPage, "developer page");
  logEvent("MOREGAME", {{analytics_param::kItemId, Value("cong_page")},
                        {analytics_param::kContentType, Value("MOREGAME_EVENT")}});
}

void Hosting::openLink(const std::string& url, std::string_view what) {
  // Returns before the sound is stopped and the promotion panel hidden, so an empty address leaves
  // the screen as it was. A refused link is traced after both have happened, and the caller is not
  // told.
  if (url.empty()) {
    traceInfo(kTag, std::string(what) + ": no address, nothing opened");
    return;
  }
  sh_.stopSound();
  show("promoyes", false);
  if (!sh_.services().links.openUrl(url))
    traceWarn(kTag, std::string(what) + ": the link was refused");
}

}  // namespace lf::shell::hosting
