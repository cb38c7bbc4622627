/*
 * Ties the 13 frames of the shell's timeline to their set-up methods and holds small steps that
 * those screens share. Delayed steps go through later(), which holds the shell weakly, so a timer
 * may outlive it. Panels reach the front by two paths: childShown() when the clip itself is shown,
 * and onAdded() when content enters its holder. The sound flags and the language are shared
 * fields, read at the moment a sound or a text is asked for.
 */
#include "shell/frame/shell.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/common_ui.h"
#include "platform/movie/loader/loader.h"
#include "platform/trace/trace.h"
#include "shell/frame/music.h"
#include "shell/frame/screens/screens.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "shell";
}  // namespace

Shell* shellOf(const DisplayObject* o) {
  for (const DisplayObject* p = o; p; p = p->parent())
    if (auto* sh = dynamic_cast<const Shell*>(p)) return const_cast<Shell*>(sh);
  return nullptr;
}

// Base classes are initialised before members, so Progress takes the storage from services before
// svc_ moves the rest away.
Shell::Shell(ShellServices services) : Progress(services.storage), svc_(std::move(services)) {
  declareFields();
}

Shell::~Shell() {
  // Nothing the platform holds may call back into a shell that is gone.
  AppLifecycle& lc = svc_.lifecycle;
  lc.onActivate = nullptr;
  lc.onDeactivate = nullptr;
  lc.onBackKey = nullptr;
  // Both service pointers start as null, so a shell destroyed before they are set has no handlers
  // to remove here.
  if (consentInformation) {
    consentInformation->onUpdated = nullptr;
    consentInformation->onUpdateFailed = nullptr;
  }
  if (FCMservice) {
    Push& p = *FCMservice;
    p.onAuthorizationChanged = nullptr;
    p.onRegistering = nullptr;
    p.onRegistered = nullptr;
    p.onTokenChanged = nullptr;
    p.onRegistrationFailed = nullptr;
    p.onError = nullptr;
    p.onNotification = nullptr;
    p.onAction = nullptr;
    p.onGroupSelected = nullptr;
  }
  // The bridge outlives the shell: it opens no page through this shell's services any more.
  if (auto bridge = engine::CommonCode::getInstance(); bridge->links == &svc_.links)
    bridge->links = nullptr;
  // Members are otherwise destroyed only after this body; the monitors and the timer go now, while
  // the rest of the shell still exists and before its loop owner is dropped.
  monitor.reset();
  CloudMonitor.reset();
  CloudMonitor2.reset();
  myTimer.reset();
  // The shell's own loop owner (see startShell) goes with it: its timers and listeners too.
  if (owner() != 0) svc_.loop.dropOwner(owner());
}

void Shell::init() {
  addFrameScript(1, [this] { splashScreen(); });
  addFrameScript(2, [this] { declarationScreen(); });
  addFrameScript(3, [this] { purchaseScreen(); });
  addFrameScript(4, [this] { ganalyticsScreen(); });
  addFrameScript(5, [this] { admobScreen(); });
  addFrameScript(6, [this] { promoteScreen(); });
  addFrameScript(7, [this] { coremobScreen(); });
  addFrameScript(8, [this] { preloaderScreen(); });
  addFrameScript(9, [this] { gameselectionScreen(); });
  addFrameScript(10, [this] { gamePageScreen(); });
  addFrameScript(11, [this] { langScreen(); });
  addFrameScript(12, [this] { helpScreen(); });
  addFrameScript(13, [this] { emptyScreen(); });
  screens::keepOneLanguage(*this);
  addEventListener(ev::Added, this, &Shell::onAdded);
}

namespace {
// Instance names of the shell's panels, in no particular order: stacking follows the order in
// which they open, not this list.
constexpr std::string_view kPanels[] = {
    "settMC", "languagePanel", "privacy", "reward_cong", "SYNC_POP", "adspanel", "mc25thlevel",
    "rewardPanel", "promoyes", "promoyes2", "consentrtpopup", "PopMc", "mcGiftNotFound",
    "internetPopup", "mcSkipyes", "mcEarnCoins", "mcSkipPuzzleContainer", "mcWalkthrough",
    "skipvideocontainer", "mcHint11PuzzleContainer", "mcHintPuzzleContainer", "BonusBox",
    "pauseMc", "exit_panel", "popupMc", "FullMc", "RT_POP", "RS_POP", "loginpopup", "mailpop",
    "updatePop", "RatePanel", "FeedPanel", "contactPage", "socialPopUps", "Updateagainpanel",
    "mgpanel", "chapterpop", "news_panel", "nmoremc", "saveFail"};
// NG is not in kPanels: it is raised when content enters it, not when it is shown.
constexpr std::string_view kPanelHolders[] = {"NG"};
}  // namespace

bool Shell::isPanel(std::string_view instance) {
  // The match is exact and case-sensitive; "PopMc" and "popupMc" are two different panels.
  return std::find(std::begin(kPanels), std::end(kPanels), instance) != std::end(kPanels);
}

bool Shell::isPanelHolder(std::string_view instance) {
  return std::find(std::begin(kPanelHolders), std::end(kPanelHolders), instance) !=
         std::end(kPanelHolders);
}

void Shell::raisePanel(DisplayObject& child) {
  // Only a direct child can be moved in this list, so a clip with a panel's name nested deeper
  // stays where it is. The child is already counted, which makes the top index numChildren() - 1:
  // 39 among 40 children.
  if (child.parent() == this) setChildIndex(&child, numChildren() - 1);
}

void Shell::childShown(DisplayObject& child) {
  MovieClip::childShown(child);
  if (isPanel(child.name())) raisePanel(child);
}

void Shell::onAdded(Event& e) {
  auto added = e.target();
  if (!added) return;
  DisplayObjectContainer* holder = added->parent();
  // For content put into NG, the target is the content and its parent is NG, whose own parent is
  // the shell; NG is then raised as a whole. Clips added deeper inside that content do not match,
  // so they leave the stacking alone.
  if (holder && holder->parent() == this && isPanelHolder(holder->name())) raisePanel(*holder);
}

std::weak_ptr<Shell> Shell::weakSelf() { return std::static_pointer_cast<Shell>(self()); }

void Shell::later(double ms, std::function<void(Shell&)> fn) {
  // Capturing the shell strongly would keep it alive until the timer fired; with the weak pointer,
  // a late call finds nothing and does nothing.
  svc_.loop.callLater(ms, [w = weakSelf(), fn = std::move(fn)] {
    if (auto sh = w.lock()) fn(*sh);
  });
}

void Shell::moveLater(double ms, std::string label) {
  later(ms, [label = std::move(label)](Shell& sh) { sh.gotoAndStop(label); });
}

void Shell::sendToLanguage(const std::shared_ptr<MovieClip>& textClip) const {
  // The language's name is itself the frame label. While no language is set, the clip keeps its
  // current frame.
  if (textClip && !languge.empty()) textClip->gotoAndStop(languge);
}

void Shell::showClip(std::string_view path, bool visible) const {
  if (auto o = find<DisplayObject>(path)) o->setVisible(visible);
}

bool Shell::levelHosted() const {
  auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(lookup("MC1"));
  return holder && holder->numChildren() > 0;
}

void Shell::finishRetrieve() {
  // The three help counters are restarted from the coin total: with 40 coins, each of them becomes
  // 40.
  TotalHintCount = TotalSkipCount = TotalWalkCount = totalCoins;
  updateCoins();
}

// The player's notice that progress could not be saved, over whatever screen is shown, in the
// player's language; its close button hides it.
void Shell::tellUnsaved(const std::string& why) {
  traceWarn("shell", "telling the player that progress could not be saved: " + why);
  auto panel = clip("saveFail");
  // Without this panel the trace line is the only notice given.
  if (!panel) return;
  screens::toLanguage(*this, "saveFail.msg");
  // saveFail is listed in kPanels, so showing it also puts it above the other clips; its message
  // is already in the right language by then.
  panel->setVisible(true);
}

void Shell::updateCoins() {
  toRecord(totalCoins);
  MainStorage();
  refreshCoinTexts();
}

// ---- sounds ----

void Shell::Playsound(std::string_view soundClass) {
  // Despite its name, effectsoundoff is true while effects may play; bgsoundoff works the same way
  // for the music in gamesound1().
  if (!effectsoundoff || !svc_.sounds) return;
  // The field keeps only the latest effect; an earlier one still sounding is not stopped here.
  mySoundChanel1 = svc_.sounds->play(soundClass, 0, 0.8);
}

void Shell::ClickSound() { Playsound("click"); }

void Shell::gamesound1() {
  if (!bgsoundoff) {
    stopSound();
    return;
  }
  // One menu loop at a time: a new one only when the menu channel is silent. The loop is the
  // shell's, whoever asks for it (a level's unload does not stop it).
  if (!svc_.sounds || (mySoundChanel && mySoundChanel->isPlaying())) return;
  Loop::OwnerScope shellOwned(svc_.loop, owner());
  mySoundChanel = svc_.sounds->play("Mainsound", kEndlessLoops, kMapMusicVolume);
}

void Shell::stopSound() {
  // The stopped channel is kept, not cleared. gamesound1() asks whether it is playing instead of
  // testing for null alone, so the music can start again.
  if (mySoundChanel) mySoundChanel->stop();
}

void Shell::stopAllSounds() {
  if (svc_.sounds) svc_.sounds->mixer().stopAll();
}

// ---- small steps of the chain ----

void Shell::outerfalse() {
  for (const char* name : {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"})
    showClip(name, false);
}

void Shell::outertrue() {
  // The first session leaves these clips as they are: with SessionNumber 0 or 1 nothing happens,
  // from 2 on they are shown.
  if (SessionNumber <= 1) return;
  sendToLanguage(clip("newReleaseButton.txt1"));
  for (const char* name : {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"})
    showClip(name, true);
}

void Shell::langh() {
  for (const char* path : {"adspanel.txt77", "adspanel.txt78", "adspanel.txt79"})
    sendToLanguage(clip(path));
}

void Shell::InitAdverts() {
  if (svc_.ads.isSupported()) svc_.ads.setUp();
}

void Shell::notify(std::string_view text) { (void)text; }

// ---- engine::Host ----

DisplayObjectPtr Shell::getClass(std::string_view className) {
  // The class space: the common user-interface movie's classes on top of the shell's.
  if (svc_.movies)
    if (const auto& space = svc_.movies->classSpace(); space && space->has(className))
      return space->createObject(className);
  // The first space that has the name wins: the loaded movies' classes, then sndAD, then the
  // shell's own library. A class in both later spaces therefore comes from sndAD.
  if (sndAD && sndAD->has(className)) return sndAD->createObject(className);
  if (library_ && library_->has(className)) return library_->createObject(className);
  traceWarn(kTag, "getClass: no class '" + std::string(className) + "'");
  return nullptr;
}

void Shell::mutefun() {
  effectsoundoff = !effectsoundoff;
  persist(effectsoundoff);
}

void Shell::bgmutefun() {
  // Only the flag changes here. The menu loop follows at the next gamesound1(), which stops the
  // music if the flag has become false.
  bgsoundoff = !bgsoundoff;
  persist(bgsoundoff);
}

std::shared_ptr<MovieClip> Shell::pauseMc() { return child("pauseMc"); }

void Shell::shareGameFun() {
  // The store link and the package id are joined without a separator, so the configured link must
  // end exactly where the id begins.
  if (svc_.links.isShareSupported())
    svc_.links.share("Download now", svc_.config.storeLink + svc_.config.packageId);
}

}  // namespace lf::shell
