/*
 * Each clip here gives its frame 1 a script that hides the clip and attaches its buttons, so a
 * prompt stays out of sight until other code makes it visible. A tap looks up the shell afresh
 * through shellOf; without one, the close buttons of the rate and contact prompts still hide the
 * panel, silently, while the steps that need the shell are skipped. The update prompt and the
 * reward panel attach their buttons to the offers feed and not to themselves.
 */
#include "shell/online/prompts.h"

#include "shell/frame/shell.h"
#include "shell/online/online.h"
#include "shell/progress/hosting/hosting.h"

namespace lf::shell::online {

namespace {
// The vertical scale a hosted level gets back with the whole stage height.
constexpr double kFullHeightScale = 1.19;

// A path that finds nothing is skipped without a trace, so a panel lacking one of the buttons
// still builds.
template <class C, class F>
void listenAt(MovieClip& panel, std::string_view path, const char* type, C* obj, F fn) {
  if (auto b = find<DisplayObject>(&panel, path)) b->addEventListener(type, obj, fn);
}
}  // namespace

// ---- rate prompt ----

void RatePrompt::init() {
  addFrameScript(1, [this] {
    for (const char* path : {"initRate.btnClose", "playRate.no_btn", "playRate.no_btn1"})
      listenAt(*this, path, ev::MouseDown, this, &RatePrompt::closePanel);
    listenAt(*this, "playRate.yes_btn", ev::MouseDown, this, &RatePrompt::GotoRateFun);
    setVisible(false);
  });
}

void RatePrompt::closePanel() {
  if (Shell* sh = shellOf(this)) sh->ClickSound();
  setVisible(false);
}

void RatePrompt::GotoRateFun() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  setVisible(false);
  // The flag is set before persist and before the store page is asked for, so the acceptance is
  // written whatever RateMe leads to.
  sh->Rate_Now = true;
  sh->persist(sh->Rate_Now);
  sh->hosting().RateMe();
}

// ---- contact prompt ----

void ContactPrompt::init() {
  addFrameScript(1, [this] {
    listenAt(*this, "email_btn", ev::MouseDown, this, &ContactPrompt::GotoContactFun);
    listenAt(*this, "latr_btn", ev::MouseDown, this, &ContactPrompt::closePanel);
    setVisible(false);
  });
}

void ContactPrompt::closePanel() {
  if (Shell* sh = shellOf(this)) sh->ClickSound();
  setVisible(false);
}

void ContactPrompt::GotoContactFun() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  setVisible(false);
  sh->hosting().contact_Queries();
}

// ---- update prompt and reward panel ----

void UpdatePrompt::init() {
  addFrameScript(1, [this] {
    setVisible(false);
    // The hiding above comes first so that it also happens where no shell is found.
    Shell* sh = shellOf(this);
    if (!sh) return;
    if (auto v = child<TextField>("version")) v->setText(sh->services().lifecycle.appVersion());
    // The same listener as the update check's, so the button acts once.
    listenAt(*this, "closeBtn", ev::Click, &sh->online().offers, &OffersFeed::closeBtnFun);
  });
}

void UpdateRewardPanel::init() {
  addFrameScript(1, [this] {
    setVisible(false);
    Shell* sh = shellOf(this);
    if (!sh) return;
    for (const char* name : {"rwd_txt", "claim"}) sh->online().toLanguage(child(name));
    listenAt(*this, "claim", ev::Click, &sh->online().offers, &OffersFeed::ClaimBonus);
  });
}

// ---- update-again panel ----

void UpdateAgainPanel::init() {
  addFrameScript(1, [this] {
    setVisible(false);
    listenAt(*this, "clbtn", ev::Click, this, &UpdateAgainPanel::btnClose_Fun1);
  });
}

void UpdateAgainPanel::btnClose_Fun1() {
  Shell* sh = shellOf(this);
  if (!sh) return;
  sh->ClickSound();
  setVisible(false);
  // The banner area's own hook does nothing here: there is no banner to move.
  sh->online().show("addbase", false);
  sh->Updateagain = true;
  sh->toRecord(sh->Updateagain);
  // Copied before toRecord, so that the record gets the new value.
  sh->saveUpdategame = sh->ssst;
  sh->toRecord(sh->saveUpdategame);
  // The scale is set only while a level is hosted: a level 100 high in its own measure then shows
  // 119 high.
  if (auto holder = sh->getChildByName("MC1")) holder->setY(0);
  if (sh->levelHosted() && sh->MainRefMc) sh->MainRefMc->setScaleY(kFullHeightScale);
}

// ---- warning popup ----

void WarningPopup::init() {
  addFrameScript(1, [this] {
    stop();
    setVisible(false);
    listenAt(*this, "btnClose", ev::Click, this, &WarningPopup::closeFun);
  });
  // Going back to frame 1 runs its script, and that script does the hiding.
  addFrameScript(2, [this] { gotoAndStop(1); });
}

void WarningPopup::closeFun() { setVisible(false); }

}  // namespace lf::shell::online
