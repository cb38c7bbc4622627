// The level page (frame 10, "game page"), the language page (11), the help page (12) and the
// empty page (13), with the loading clip of a shipped level and the help animation.
#include "shell/frame/screens/screens.h"
#include "shell/frame/shell.h"
#include "shell/progress/hosting/levels.h"

namespace lf::shell {

void Shell::gamePageScreen() {
  stop();
  // 1. the level's saved record: the very object its range object holds, or a new one
  const int range = rangeOf(ssst);
  ObjectPtr record;
  if (range >= 0)
    if (ObjectPtr band = rangeObject(static_cast<size_t>(range)))
      record = band->get("Game" + std::to_string(ssst)).asObject();
  setGameRecord(ssst, record ? record : Object::make());
  // 2. the loading display
  for (const char* name : {"refresBtn", "Homebtn", "txtInfo1", "txtInfo2", "LoaderBar1", "weak"})
    showClip(name, false);
  showClip("loadTxt", true);
  showClip("LoaderBar", true);
  // 3.
  newLevelLoader();
  // 4. the home button comes 1600 ms later, wherever the shell then is
  later(1600, [](Shell& sh) { sh.showClip("Homebtn", true); });
  // 5.
  if (auto home = clip<DisplayObject>("Homebtn"))
    home->addEventListener(ev::Click, this, &Shell::homebtn_fun);
  // 6. and 9.: no waiting interstitial is shown; the new options object
  fields().applyStart(Phase::GamePage);
  // 7.
  CheckFileValidate();
  // 8.
  if (auto retry = clip<DisplayObject>("refresBtn"))
    retry->addEventListener(ev::Click, this, &Shell::refFun1);
  // 10. the language panel waits hidden; its continue's tap is the light apply
  showClip("languagePanel", false);
  showClip("Titlecontinue5", false);
  if (auto cont = clip<DisplayObject>("Titlecontinue5"))
    cont->addEventListener(ev::Click, this, &Shell::Titlecontinuefun151);
  // 11. to 13.
  showClip("rewardPanel", false);
  stopAllSounds();
  showClip("privacy", false);
}

void Shell::langScreen() {
  stop();
  showClip("rewardPanel", false);
  if (auto cont = clip<DisplayObject>("Titlecontinue"))
    cont->addEventListener(ev::Click, this, &Shell::Titlecontinuefun1);
  outerfalse();
}

void Shell::helpScreen() {
  stop();
  showClip("rewardPanel", false);
  if (auto skip = clip<DisplayObject>("skipbtn"))
    skip->addEventListener(ev::MouseDown, this, &Shell::skipfun);
}

void Shell::emptyScreen() {
  stop();
  showClip("rewardPanel", false);
}

void Shell::skipfun() {
  ClickSound();
  if (auto help = clip("playpanel")) help->stop();
  gotoAndStop("gameselection");
}

namespace screens {

void ShippedLoader::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(72, [this] {
    stop();
    if (Shell* sh = shellOf(this))
      if (hosting::isShipped(sh->ssst, sh->offlinecount)) sh->Llod();
  });
}

void HelpAnimation::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kLastFrame, [this] {
    stop();
    if (Shell* sh = shellOf(this)) sh->gotoAndStop("gameselection");
  });
}

}  // namespace screens
}  // namespace lf::shell
