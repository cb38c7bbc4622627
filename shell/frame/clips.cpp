/*
 * Gives the start-up clips their behaviour through frame scripts, which init() attaches by frame
 * number. The scripts that act on the shell find it with shellOf() and skip that part when there
 * is none.
 */
#include "shell/frame/clips.h"

#include "shell/frame/shell.h"

namespace lf::shell {

void SplashClip::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(80, [this] {
    stop();
    if (Shell* sh = shellOf(this)) sh->gotoAndStop("declaration");
  });
}

void ExitPanel::init() {
  addFrameScript(1, [this] { setUp(); });
  addFrameScript(2, [this] { setUp(); });
}

void ExitPanel::setUp() {
  setVisible(false);
  stop();
  Shell* sh = shellOf(this);
  if (!sh) return;
  if (auto b = child("exit_btn")) b->addEventListener(ev::Click, sh, &Shell::quitFun22);
  if (auto b = child("enter_inside")) b->addEventListener(ev::Click, sh, &Shell::Enter_in);
  if (auto t = child("txt3"); t && !sh->languge.empty()) t->gotoAndStop(sh->languge);
}

void ConsentWait::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(118, [this] {
    // Rewinds first, so the animation is back on frame 1, where it stops, even if no shell or
    // popup is found.
    gotoAndStop(1);
    if (Shell* sh = shellOf(this))
      if (auto popup = sh->clip<DisplayObject>("consentrtpopup")) popup->setVisible(false);
  });
}

void AdLoadMc::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(3, [this] { setVisible(false); });
}

}  // namespace lf::shell
