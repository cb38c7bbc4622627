/*
 * Connects the interface clips of a level to the shell through one shared CommonCode object.
 * `linkCommonUi` ties the clip classes to symbol names; a created clip hooks its buttons, and a
 * press calls the bridge, which passes it on to `rootAccess` when the shell is there. Without it,
 * an operation may do nothing, open a web page or answer its callback with true. Press handlers
 * read the bridge at press time, but frame scripts settle visibility and labels as they run, so
 * `isMobilePlatform` and the language must be set before the clips appear.
 */
#include "engine/common_ui.h"

#include <chrono>

#include "platform/movie/library.h"
#include "platform/services/links.h"
#include "platform/trace/trace.h"
#include "platform/tween/tween.h"
#include "platform/ui/scroll_bar.h"

namespace lf::engine {

namespace {

constexpr const char* kTag = "engine.commonui";

std::shared_ptr<CommonCode> bridge() { return CommonCode::getInstance(); }

// A container has a second switch for its children, so both go off; a null object is ignored.
void deaf(const DisplayObjectPtr& o) {
  if (!o) return;
  o->setMouseEnabled(false);
  if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(o)) c->setMouseChildren(false);
}

// The clip two levels above `o` goes to "game".
void grandParentToGame(const DisplayObject& o) {
  auto* p = o.parent();
  // The cast yields null for a missing grandparent or one that is no MovieClip, so a button placed
  // too high in the tree does nothing.
  auto* gp = p ? dynamic_cast<MovieClip*>(p->parent()) : nullptr;
  if (gp && gp->hasLabel("game")) gp->gotoAndStop("game");
}

// The movie's document class: it hands its bridge to the shell as `commonObj`.
class CommonUiDoc : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      commonObj = bridge();
    });
  }
  std::shared_ptr<CommonCode> commonObj;
};

// The in-level top bar (`fGamePlayUI`, `fGamePlayUI2`, `fGamePlayUI3`).
class GamePlayUI : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      auto b = bridge();
      auto vmc = child<DisplayObject>("vmc");
      if (!b->isMobilePlatform) {
        // Outside the app the script ends here, so none of the presses below is hooked.
        if (vmc) vmc->setVisible(false);
        return;
      }
      if (auto e = lookup("coinT.earn_btn"))
        e->on(ev::MouseDown, [](Event& ev) { bridge()->earnvisible(&ev); });
      if (auto e = lookup("gemT.earn_btn"))
        e->on(ev::MouseDown, [](Event& ev) { bridge()->earnvisible1(&ev); });
      if (auto w = lookup("walkthroughmc"))
        w->on(ev::MouseDown, [](Event& ev) { bridge()->funWalkThrough(&ev); });
      if (vmc) vmc->setVisible(true);
    });
  }
};

// The pause panel: frame 2 is paused; a press anywhere on it goes back to play.
class PauseUI : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] {
      stop();
      addEventListener(ev::MouseDown, this, &PauseUI::hideMyself1);
    });
  }
  void hideMyself1(Event&) {
    // The listener stays on after the return to frame 1, so a press there must end here and leave
    // `pausevar` alone.
    if (currentFrame() != 2) return;
    gotoAndStop(1);
    bridge()->funpausegame();
  }
};

class SettingsPanel : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      auto b = bridge();
      bool mobile = b->isMobilePlatform;
      for (const char* n : {"rate_btn", "home_btn", "Levelskip"})
        if (auto c = lookup(n)) c->setVisible(mobile);
      if (mobile) {
        listenPress("rate_btn", &SettingsPanel::Ratecall);
        if (auto c = lookup("home_btn"))
          c->on(ev::MouseDown, [](Event& e) { bridge()->funHome(&e); });
        if (auto c = lookup("home_btn1"))
          c->on(ev::MouseDown, [](Event& e) { bridge()->funHome1(&e); });
      }
      // These hooks apply with or without the app: closing needs no shell, and sharing and support
      // test only `rootAccess`, not `isMobilePlatform`.
      listenPress("close_sound", &SettingsPanel::close_setting);
      if (auto c = lookup("sharebtn"))
        c->on(ev::MouseDown, [](Event&) {
          if (auto* h = bridge()->rootAccess) h->shareGameFun();
        });
      if (auto c = lookup("supportbtn"))
        c->on(ev::MouseDown, [](Event&) {
          if (auto* h = bridge()->rootAccess) h->ContactFun();
        });
      // The shell's language wins over the bridge's own copy, which serves only when there is no
      // shell.
      std::string lang = b->rootAccess ? b->rootAccess->languge : b->Language;
      for (const char* n : {"supportbtn.txt1", "sharebtn.txt1"})
        if (auto t = std::dynamic_pointer_cast<MovieClip>(lookup(n))) t->gotoAndStop(lang);
    });
  }
  void close_setting(Event&) {
    // A panel already taken off its parent stops here, so a second close cannot clear a pause set
    // since the first.
    if (!parent()) return;
    bridge()->funpausegame();
    removeFromParent();
  }
  // The panel closes and the pause ends before the shell is asked; the request still goes out when
  // `close_setting` returned early.
  void Ratecall(Event& e) {
    close_setting(e);
    bridge()->funRateUs();
  }

 private:
  void listenPress(const char* name, void (SettingsPanel::*fn)(Event&)) {
    if (auto c = lookup(name)) c->addEventListener(ev::MouseDown, this, fn);
  }
};

// The continue popup: hidden at its frame 1; Continue sends its parent to "game".
class Sharepop : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      setVisible(false);
      listen(child("btnContinue"), ev::Click, this, &Sharepop::continuefun);
    });
  }
  void continuefun(Event&) {
    setVisible(false);
    // The popup hides in any case; only the jump depends on the parent being a clip with that
    // label.
    if (auto* p = parentAs<MovieClip>(); p && p->hasLabel("game")) p->gotoAndStop("game");
  }
};

// `BtnLoad` and `btnNext`: a press sends the clip two levels above to "game".
class LoadButton : public MovieClip {
 public:
  void init() override { addEventListener(ev::MouseDown, this, &LoadButton::funLoadBtnAction); }
  void funLoadBtnAction(Event&) { grandParentToGame(*this); }
};

class BtnHome : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] { setVisible(false); });
  }
};

// `Symbol13_64` (always shown) and `Symbol21_32` (shown only inside the app).
class HomeButton : public MovieClip {
 public:
  explicit HomeButton(bool mobileOnly) : mobileOnly_(mobileOnly) {}
  void init() override {
    addFrameScript(1, [this] {
      // With `mobileOnly_` false the button shows everywhere, though outside the app `funHome`
      // ignores its press. With it true and no app, it is hidden and gets no listener.
      bool show = !mobileOnly_ || bridge()->isMobilePlatform;
      setVisible(show);
      if (show) on(ev::MouseDown, [](Event& e) { bridge()->funHome(&e); });
    });
  }

 private:
  bool mobileOnly_;
};

class RateButton : public MovieClip {
 public:
  void init() override {
    on(ev::MouseDown, [](Event&) { bridge()->funRateUs(); });
  }
};

class LanguageButton : public MovieClip {
 public:
  void init() override {
    on(ev::MouseDown, [](Event&) {
      if (auto* h = bridge()->rootAccess) h->main_langfun();
    });
  }
};

class LanguageText : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      std::string lang = bridge()->Language;
      // A language the clip has no label for leaves it on its first frame instead of jumping to an
      // unknown label.
      if (hasLabel(lang))
        gotoAndStop(lang);
      else
        stop();
    });
  }
};

class NoInput : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] { deaf(self()); });
  }
};

class HScrollbar : public ui::ScrollBar {
 public:
  HScrollbar() : ui::ScrollBar(ui::Orientation::Horizontal) {}
  void init() override {
    ui::ScrollBar::init();
    addFrameScript(1, [this] {
      // The probe areas of the shown slots: hit-tested, never seen.
      for (const char* n : {"Hhit1", "Hhit2", "Hhit3"})
        if (auto h = getChildByName(n)) {
          deaf(h);
          h->setVisible(false);
        }
    });
  }
};

}  // namespace

// ---------------------------------------------------------------- the bridge

std::shared_ptr<CommonCode> CommonCode::getInstance() {
  // Built at the first call and kept until the program ends, so flags, coins and `objTween` carry
  // over from one level to the next unless someone resets them.
  static std::shared_ptr<CommonCode> instance = std::make_shared<CommonCode>();
  return instance;
}

// Only the five listed keys are read, and an absent one adds no target: `objTween` with x = 100
// and alpha = 0 gives two entries, leaving y and the scales out. The third argument is ignored.
void CommonCode::funTween(const DisplayObjectPtr& clip, double seconds, const Value&) {
  if (!clip) return;
  std::vector<tween::To> props;
  if (objTween) {
    const std::pair<const char*, tween::Prop> names[] = {{"x", tween::Prop::X},
                                                         {"y", tween::Prop::Y},
                                                         {"scaleX", tween::Prop::ScaleX},
                                                         {"scaleY", tween::Prop::ScaleY},
                                                         {"alpha", tween::Prop::Alpha}};
    for (const auto& [key, prop] : names)
      if (objTween->has(key)) props.push_back({prop, objTween->get(key).toNumber()});
  }
  // `objTween` is not cleared, so the next call uses the same options unless the caller replaces
  // them.
  tween::to(clip, std::move(props), tween::secs(seconds));
}

// Despite its name, `effectsoundoff` is true when effects are on, so it is copied without
// negation; alone, effects are on.
void CommonCode::sound_ON() { effctsound = mobile() ? rootAccess->effectsoundoff : true; }

void CommonCode::funHome(Event*) {
  if (!mobile()) return;
  // The pause is lifted before the menu opens. `funHome1` leaves `pausevar` as it is and sets
  // `MenuVar` first instead, so that `MainMenu` can see it.
  pausevar = false;
  rootAccess->MainMenu();
}

void CommonCode::funHome1(Event*) {
  if (!mobile()) return;
  rootAccess->MenuVar = true;
  rootAccess->MainMenu();
}

void CommonCode::earnvisible(Event*) {
  if (mobile()) rootAccess->gameearn_reset();
}

void CommonCode::earnvisible1(Event*) {
  if (mobile()) rootAccess->gameearn_reset1();
}

void CommonCode::LevelSkip() {
  if (mobile()) rootAccess->levelSkip_Main();
}

void CommonCode::funRateUs() {
  if (mobile()) rootAccess->rateusFun();
}

void CommonCode::openPage(const std::string& url) {
  // Opening a page depends on `links` alone, not on the shell; with no opener the request ends as
  // a trace line.
  if (!links) {
    traceInfo(kTag, "no link opener for " + url);
    return;
  }
  links->openUrl(url);
}

void CommonCode::funFeedBack(Event*) { openPage(webPage); }
void CommonCode::funMoregame(Event*) { openPage(webPage); }
void CommonCode::funOtherGame(Event*) { openPage(webPage); }
void CommonCode::funMoreBtnAction(Event*) { openPage(webPage); }

void CommonCode::funWalkThrough(Event*) {
  // In the app the shell is handed its own current `walkNO`, read at the press; elsewhere the
  // fixed page opens.
  if (mobile())
    rootAccess->walkthroughFun(rootAccess->walkNO);
  else
    openPage(walkthroughPage);
}

// Without the app, `done(true)` runs before this method returns, so the caller must be ready for
// its callback during the call. An empty callback is skipped there, but in the app it is passed on
// as it is.
void CommonCode::skipThisPuzzle(HelpCallback done) {
  if (mobile())
    rootAccess->deductSkipPuzzleCoins(1, Value(1), std::move(done));
  else if (done)
    done(true);
}

void CommonCode::skipThisLevel(int32_t number, HelpCallback done) {
  if (rootAccess) rootAccess->deductSkiplevelkeys(number, std::move(done));
}

void CommonCode::videoThisPuzzle(int32_t a, int32_t b) {
  if (mobile()) rootAccess->skippuzzlefun(a, b);
}

// Works like `skipThisPuzzle`, but both amounts come from the caller, the second wrapped in a
// Value.
void CommonCode::skipThisHint(int32_t a, int32_t b, HelpCallback done) {
  if (mobile())
    rootAccess->deductHintPuzzleCoins(a, Value(b), std::move(done));
  else if (done)
    done(true);
}

// ---------------------------------------------------------------- the movie

void linkCommonUi(Library& lib) {
  lib.link<CommonUiDoc>("CommonUiDoc");
  // A factory that returns the one bridge: creating "CommonCode" by name gives the object the
  // clips above already use, not a fresh one with default fields.
  lib.link("CommonCode", [] { return std::static_pointer_cast<MovieClip>(bridge()); });
  for (const char* n : {"fGamePlayUI", "fGamePlayUI2", "fGamePlayUI3"}) lib.link<GamePlayUI>(n);
  lib.link<PauseUI>("PauseUI");
  lib.link<SettingsPanel>("Settings_panel");
  lib.link<Sharepop>("Sharepop");
  lib.link<LoadButton>("BtnLoad");
  lib.link<LoadButton>("btnNext");
  lib.link<BtnHome>("BtnHome");
  // Factories are needed here because HomeButton takes a constructor argument, which is all that
  // separates the two symbols.
  lib.link("Symbol13_64", [] { return std::make_shared<HomeButton>(false); });
  lib.link("Symbol21_32", [] { return std::make_shared<HomeButton>(true); });
  lib.link<RateButton>("Symbol35_65");
  lib.link<LanguageButton>("Symbol1copy2_33");
  lib.link<LanguageText>("Symbol17_17");
  for (const char* n : {"hint_mc", "Symbol68copy8_81", "Symbol91copy2_3"}) lib.link<NoInput>(n);
  lib.link<HScrollbar>("HScrollbar_2");
}

}  // namespace lf::engine
