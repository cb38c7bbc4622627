// The privacy notice (`privacy`): two pages side by side on the strip `mc`, turned by moving the
// strip 600 pixels over half a second, a contact link and a close button. It is opened read-only
// from the settings panel.
#include "platform/tween/tween.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell {

namespace {
constexpr double kFirstPageX = 112;
constexpr double kPageWidth = 600;
constexpr double kTurnSeconds = 0.5;
}  // namespace

void Shell::ShowPrivacyPop() {
  for (const char* name : {"privacy.agr", "privacy.chk", "privacy.chkrej", "privacy.lc"})
    showClip(name, false);
  showClip("privacy.cls", true);
  showClip("privacy.nxt", true);
  screens::toLanguage(*this, "privacy.mc");
  screens::toLanguage(*this, "privacy.txt1");
  if (auto strip = lookup("privacy.mc")) strip->setX(kFirstPageX);
  AddPrivacyPopListeners();
}

void Shell::AddPrivacyPopListeners() {
  LangChange();
  showClip("privacy", true);
  showClip("privacy.langPop", false);
  showClip("privacy.prev", false);
  auto hook = [this](const char* path, void (Shell::*fn)()) {
    if (auto c = lookup(path)) c->addEventListener(ev::Click, this, fn);
  };
  hook("privacy.nxt", &Shell::NextPage);
  hook("privacy.prev", &Shell::PrevPage);
  hook("privacy.cls", &Shell::ClsPopup);
  hook("privacy.mc.ct", &Shell::PrivacyCtFun);
}

void Shell::LangChange() {
  for (const char* path : {"privacy.txt1", "privacy.mc", "privacy.nxt", "privacy.prev",
                           "newReleaseButton.txt1", "NewDummy.txt2"})
    screens::toLanguage(*this, path);
  if (isXmlComplete) {
    screens::toLanguage(*this, "newRelease.txt3");
    screens::toLanguage(*this, "newRelease.txt2");
  }
}

void Shell::NextPage() {
  showClip("privacy.nxt", false);
  auto strip = lookup("privacy.mc");
  if (!strip) return;
  auto w = weakSelf();
  tween::to(strip, {{tween::Prop::X, strip->x() - kPageWidth}}, tween::secs(kTurnSeconds),
            tween::Ease::Default, [w] {
              if (auto sh = w.lock()) sh->NxtComplete();
            });
}

void Shell::PrevPage() {
  showClip("privacy.prev", false);
  auto strip = lookup("privacy.mc");
  if (!strip) return;
  auto w = weakSelf();
  tween::to(strip, {{tween::Prop::X, strip->x() + kPageWidth}}, tween::secs(kTurnSeconds),
            tween::Ease::Default, [w] {
              if (auto sh = w.lock()) sh->PrevComplete();
            });
}

// The end of a move shows the other button even when the notice was closed meanwhile.
void Shell::NxtComplete() { showClip("privacy.prev", true); }
void Shell::PrevComplete() { showClip("privacy.nxt", true); }

void Shell::ClsPopup() {
  showClip("privacy", false);
  removeListeners();
}

void Shell::removeListeners() {
  auto unhook = [this](const char* path, void (Shell::*fn)()) {
    if (auto c = lookup(path)) c->removeEventListener(ev::Click, this, fn);
  };
  unhook("privacy.nxt", &Shell::NextPage);
  unhook("privacy.prev", &Shell::PrevPage);
  unhook("privacy.cls", &Shell::ClsPopup);
}

void Shell::PrivacyCtFun() {
  ContactDetails();
  svc_.links.composeMail(online().mail.link());
}

}  // namespace lf::shell
