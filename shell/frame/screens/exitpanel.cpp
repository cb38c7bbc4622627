// The exit panel's other operations and the glitter that follows an answer to the new-game
// promotion. The Back key, the exit and stay buttons: lifecycle.cpp; the panel clip: clips.cpp.
#include "shell/frame/screens/screens.h"
#include "shell/frame/shell.h"

namespace lf::shell {

void Shell::exitVisible() { showClip("exit_panel", true); }

void Shell::quitFun2() { svc_.lifecycle.requestQuit(); }

void Shell::glitterFun() {
  auto glitter = std::dynamic_pointer_cast<MovieClip>(getClass("glitter"));
  auto holder = clip("GL");
  if (!glitter || !holder) return;
  glitter_mc = glitter;
  holder->addChild(glitter);
  auto anim = glitter->child("mc");
  if (!anim) return;
  anim->addFrameScript("a1", [this] { glitterFun1(); });
  anim->addFrameScript("a2", [this] { glitterFun2(); });
  // A script added to the frame the animation already stands on runs as that frame's first
  // script would: now.
  if (anim->currentFrameLabel() == "a1") glitterFun1();
}

void Shell::glitterFun1() {
  if (!glitter_mc) return;
  glitter_mc->setVisible(true);
  if (auto anim = glitter_mc->child("mc")) anim->gotoAndPlay(2);
}

void Shell::glitterFun2() {
  if (!glitter_mc) return;
  if (auto anim = glitter_mc->child("mc")) anim->stop();
  glitter_mc->setVisible(false);
  glitter_mc->removeFromParent();
  if (currentFrameLabel() == "title") showClip("titlemove.Titlepanel.news_btn.exm", true);
}

}  // namespace lf::shell
