// The app going to the background and back, the Back key and the title screen's start button.
// Deactivation can be signalled twice for one event (an ad and the system): every handler here
// is safe to repeat.
#include <cmath>

#include "shell/economy/economy.h"
#include "shell/frame/shell.h"

namespace lf::shell {

void Shell::deActivate() {
  releaseMainRecord();  // held start-up writes go out before anything else
  stopAllSounds();
  _isAppInBackground = true;
  const int frame = currentFrame();
  if (frame >= 3) {
    stopAllSounds();
    showClip("popupMc", true);
    // The player's pause must survive the trip: remembered here (a repeated call, which finds
    // the overlay already hidden, keeps what the first one saw), restored by continueFun.
    if (auto overlay = clip<DisplayObject>("pauseMc"); overlay && overlay->visible())
      pauseOverlayBeforeBackground = true;
    showClip("pauseMc", false);
    toRecord(effectsoundoff);
    toRecord(bgsoundoff);
    MainStorage();
  }
  // A level reward claimed and still counting is credited before the record is written.
  if (frame >= 3) economy().settleRewardClaim();
  if (frame >= 8) {
    if (levelHosted()) pauseHostedLevel();
    stopAllSounds();
    toRecord(effectsoundoff);
    toRecord(bgsoundoff);
    MainStorage();
  }
  // The first screens have nothing to come back to: the app ends (once).
  if (frame <= 3 && !svc_.lifecycle.quitRequested()) svc_.lifecycle.requestQuit();
}

void Shell::Activate() {
  svc_.lifecycle.requestLandscape();
  _isAppInBackground = false;
}

void Shell::continueFun() {
  stopAllSounds();
  const int frame = currentFrame();
  if (frame >= 3) {
    showClip("popupMc", false);
    if (bgsoundoff && !(frame >= 8 && levelHosted())) gamesound1();
  }
  if (frame >= 8 && levelHosted()) {
    // A level the player had paused comes back paused: the overlay is up again before the
    // level's resume, which keeps its pause while the overlay shows.
    if (pauseOverlayBeforeBackground) showClip("pauseMc", true);
    resumeHostedLevel();
  }
  pauseOverlayBeforeBackground = false;
}

void Shell::startFFun() {
  ClickSound();
  if (!LangEnter) {
    gotoAndStop("lang");
    return;
  }
  newgamepromotionHandler();
  gotoAndStop("gameselection");
}

void Shell::buttonPressed(BackKeyEvent& e) {
  auto panel = clip("exit_panel");
  // In an item's view of the level, Back closes that view (its close button plays its own
  // sound); the exit panel is for the rest of the game, and Back still closes it when it is up.
  auto leaveAsk = clip<DisplayObject>("promoyes2");
  if (levelHosted() && !(panel && panel->visible()) && !(leaveAsk && leaveAsk->visible()) &&
      closeLevelViewOnBack()) {
    e.preventDefault();
    return;
  }
  ClickSound();
  if (panel) {
    sendToLanguage(panel->child("txt3"));
    sendToLanguage(panel->child("BK_NOW"));
    panel->gotoAndStop(1);
    if (auto picture = panel->child("picture1")) {
      int n = static_cast<int>(std::lround(svc_.loop.random().next() * 8));
      picture->gotoAndStop(n == 0 ? 1 : n);
    }
  }
  showClip("promoyes", false);
  auto confirm = clip<DisplayObject>("promoyes2");
  if (panel && !(confirm && confirm->visible())) {
    const bool show = !panel->visible();
    panel->setVisible(show);
    if (show) {
      const bool hosted = levelHosted();
      if (auto a = panel->child("skip1")) a->setVisible(hosted);
      if (auto b = panel->child("skipp")) b->setVisible(!hosted);
      for (const char* name : {"skip1", "skipp", "exit_btn", "enter_inside"})
        if (auto c = panel->getChildByName(name)) sendToLanguage(c->as<MovieClip>());
    }
  }
  if (confirm) confirm->setVisible(false);
  e.preventDefault();
}

void Shell::onStageKey(Event& e) {
  if (e.keyCode != kKeyBack) return;
  BackKeyEvent back;
  buttonPressed(back);
  if (back.defaultPrevented()) e.preventDefault();
}

void Shell::quitFun22() {
  stopAllSounds();
  ClickSound();
  if (levelHosted()) {
    // The panel asked about leaving the level; it does not stay up over the map.
    showClip("exit_panel", false);
    MainMenu();
    newGamePromotion();
    return;
  }
  svc_.lifecycle.requestQuit();
}

void Shell::Enter_in() {
  ClickSound();
  showClip("exit_panel.BK_NOW_COMP", false);
  showClip("exit_panel", false);
}

}  // namespace lf::shell
