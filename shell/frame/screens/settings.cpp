// The settings panel (`settMC`) with the two sound switches, the level map's own effects switch
// (`btnMute`) and the sign-in popup (`loginpopup`).
//
// A switch clip shows "on" on frame 1 and "off" on frame 2; its handler goes by the frame it
// stands on, not by the flag. Every change of a flag is the field, the record key and a write.
#include "shell/frame/screens/screens.h"
#include "shell/frame/shell.h"

namespace lf::shell {

namespace {
constexpr const char* kPanelTexts[] = {
    "txt1",    "contact", "playbtn",       "btnMute.contact", "btnSound.txt", "languag",
    "rateus",  "LoadcloudSave", "privacy", "gplayLogin",      "switchAcc"};
}  // namespace

void Shell::settingmcfun() {
  auto panel = clip<screens::SettingsPanel>("settMC");
  GameServices& games = svc_.games;
  if (games.isSupported()) {
    const bool signedIn = games.isSignedIn();
    showClip("settMC.gplayLogin", !signedIn);
    showClip("settMC.switchAcc", signedIn);
  } else {
    showClip("settMC.switchAcc", false);
  }
  ClickSound();
  if (!panel) return;
  panel->setVisible(true);
  for (const char* path : kPanelTexts) screens::toLanguage(*this, std::string("settMC.") + path);
  panel->sonundfun();
  if (consent_showed)
    if (auto consent = panel->getChildByName("test_btn")) {
      consent->setVisible(true);
      consent->addEventListener(ev::Click, this, &Shell::ShowFun);
    }
}

void Shell::sonundfun() {
  if (auto mute = clip("btnMute")) mute->gotoAndStop(effectsoundoff ? 1 : 2);
}

void Shell::effectfun() {
  auto mute = clip("btnMute");
  if (mute) {
    if (mute->currentFrame() == 1) {
      mute->gotoAndStop(2);
      effectsoundoff = false;
      persist(effectsoundoff);
    } else if (mute->currentFrame() == 2) {
      mute->gotoAndStop(1);
      effectsoundoff = true;
      persist(effectsoundoff);
    }
  }
  // Music on: the menu loop, started only when the menu channel is silent.
  gamesound1();
}

namespace screens {

void SettingsPanel::init() {
  addFrameScript(1, [this] { setUp(); });
}

void SettingsPanel::setUp() {
  Shell* sh = shellOf(this);
  auto mute = std::dynamic_pointer_cast<MovieClip>(getChildByName("btnMute"));
  auto music = std::dynamic_pointer_cast<MovieClip>(getChildByName("btnSound"));
  if (mute) mute->stop();
  if (music) music->stop();
  stop();
  if (!sh) return;
  toLanguage(*sh, find<MovieClip>("btnSound.txt"));
  if (lookup("test_btn.txt")) toLanguage(*sh, find<MovieClip>("test_btn.txt"));
  auto bind = [this](const char* name, std::string_view type, auto fn) {
    if (auto c = getChildByName(name)) c->addEventListener(type, this, fn);
  };
  bind("btnMute", ev::Click, &SettingsPanel::effectfun);
  bind("btnSound", ev::Click, &SettingsPanel::bgsfun);
  bind("rateus", ev::MouseDown, &SettingsPanel::rate);
  bind("clos", ev::MouseDown, &SettingsPanel::closfun);
  bind("languag", ev::MouseDown, &SettingsPanel::languagfun);
  bind("playbtn", ev::MouseDown, &SettingsPanel::playfun);
  bind("privacy", ev::Click, &SettingsPanel::privacyfun);
  auto bindShell = [this, sh](const char* name, void (Shell::*fn)()) {
    if (auto c = getChildByName(name)) c->addEventListener(ev::Click, sh, fn);
  };
  bindShell("contact", &Shell::ContactFun);
  bindShell("LoadcloudSave", &Shell::CheckSnapShots);
  bindShell("gplayLogin", &Shell::login);
  bindShell("switchAcc", &Shell::SwitchBetweenAccounts);
  sonundfun();
}

void SettingsPanel::sonundfun() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  if (auto mute = std::dynamic_pointer_cast<MovieClip>(getChildByName("btnMute")))
    mute->gotoAndStop(sh->effectsoundoff ? 1 : 2);
  if (auto music = std::dynamic_pointer_cast<MovieClip>(getChildByName("btnSound")))
    music->gotoAndStop(sh->bgsoundoff ? 1 : 2);
}

void SettingsPanel::effectfun(Event& e) {
  Shell* sh = shellOf(this);
  auto mute = std::dynamic_pointer_cast<MovieClip>(e.currentTarget());
  if (!sh || !mute) return;
  if (mute->currentFrame() == 1) {
    mute->gotoAndStop(2);
    sh->effectsoundoff = false;
    sh->persist(sh->effectsoundoff);
  } else {
    // Effects are still off here, so this click is not heard.
    sh->ClickSound();
    mute->gotoAndStop(1);
    sh->effectsoundoff = true;
    sh->persist(sh->effectsoundoff);
  }
}

void SettingsPanel::bgsfun(Event& e) {
  Shell* sh = shellOf(this);
  auto music = std::dynamic_pointer_cast<MovieClip>(e.currentTarget());
  if (!sh || !music) return;
  if (music->currentFrame() == 1) {
    music->gotoAndStop(2);
    sh->stopAllSounds();
    sh->bgsoundoff = false;
    sh->persist(sh->bgsoundoff);
  } else {
    sh->ClickSound();
    music->gotoAndStop(1);
    sh->bgsoundoff = true;
    sh->persist(sh->bgsoundoff);
    sh->gamesound1();
  }
}

void SettingsPanel::rate() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  sh->logRatingEvent("Setting");
  sh->Ratingfun1();
}

void SettingsPanel::closfun() {
  if (Shell* sh = shellOf(this)) sh->ClickSound();
  setVisible(false);
}

void SettingsPanel::languagfun() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  setVisible(false);
  show(*sh, "languagePanel", true);
  show(*sh, "Titlecontinue5", true);
}

void SettingsPanel::playfun() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  // The help page takes the shell off this screen: the panel goes with it.
  auto self = std::static_pointer_cast<MovieClip>(this->self());
  sh->helplayfun();
  self->setVisible(false);
}

void SettingsPanel::privacyfun() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  sh->ShowPrivacyPop();
  sh->ContactDetails();
}

void SignInPopup::init() {
  addFrameScript(1, [this] {
    if (Shell* sh = shellOf(this)) {
      if (auto login = getChildByName("loginBtn"))
        login->addEventListener(ev::Click, sh, &Shell::login);
    }
    if (auto close = getChildByName("clbtn"))
      close->addEventListener(ev::Click, this, &SignInPopup::clbfun);
    setVisible(false);
  });
  // The first frame has no stop: the clip plays on to frame 2, which sends it back to rest there.
  addFrameScript(2, [this] { gotoAndStop(1); });
}

void SignInPopup::clbfun() {
  if (Shell* sh = shellOf(this)) sh->ClickSound();
  setVisible(false);
}

}  // namespace screens
}  // namespace lf::shell
