/*
 * Runs the sign-in, leaderboard and cloud-save flows by reacting to game-service callbacks and
 * keeping its state in marks on the shell. A successful sign-in leads to a network probe, and an
 * available network leads to listing, opening and comparing the saved game; the outcome is an
 * upload, a restore or a popup asking the player. Service callbacks hold a weak pointer to the
 * owning Online, so one that arrives after its end does nothing. The marks isLoading, isSaving and
 * LoadAndSave must be cleared on every way out of a cycle, because a mark left set makes the next
 * load or save refuse to start.
 */
#include "shell/online/cloud.h"

#include <cmath>

#include "platform/net/feeds.h"
#include "platform/trace/trace.h"
#include "platform/tween/tween.h"
#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell::online {

namespace {

constexpr const char* kTag = "cloud";

}  // namespace

// ---- CloudSaves ----

CloudSaves::CloudSaves(Online& o) : o_(o), sh_(o.sh) {}

// Clears the service's callbacks if bindOnce() installed them; an instance that never bound leaves
// them alone. The services are reached through sh_, so the shell must still exist at this point.
CloudSaves::~CloudSaves() {
  GameServices& g = sh_.services().games;
  if (bound_) {
    g.onInitialised = nullptr;
    g.onSignInSucceeded = nullptr;
    g.onSignInFailed = nullptr;
    g.onSignedOut = nullptr;
    g.onPlayerLoaded = nullptr;
    g.onPlayerLoadFailed = nullptr;
  }
}

bool CloudSaves::supported() const { return sh_.services().games.isSupported(); }
// Support is tested first, so on an unsupported platform the other two questions are not asked.
// Being signed in requires all three answers to be true.
bool CloudSaves::signedIn() const {
  const GameServices& g = sh_.services().games;
  return g.isSupported() && g.isInitialised() && g.isSignedIn();
}

// Installs the handlers once, however many entry points call it. Online must already be owned by a
// shared_ptr: before that weak_from_this() is empty, lock() would fail in each handler, and bound_
// would prevent a second try.
void CloudSaves::bindOnce() {
  if (bound_) return;
  bound_ = true;
  GameServices& g = sh_.services().games;
  std::weak_ptr<Online> w = o_.weak_from_this();
  g.onInitialised = [w] {
    if (auto o = w.lock()) o->cloud.initialisedHandler();
  };
  g.onSignInSucceeded = [w] {
    if (auto o = w.lock()) o->cloud.signInSuccessHandler();
  };
  g.onSignInFailed = [w](const std::string& m) {
    if (auto o = w.lock()) o->cloud.signInFailedHandler(m);
  };
  g.onSignedOut = [w] {
    if (auto o = w.lock()) o->cloud.gameServices_signOutSuccessHandler();
  };
  // Captures nothing because it touches no member; the id and both names pass through redact()
  // before they reach the trace.
  g.onPlayerLoaded = [](const PlayerInfo& p) {
    traceDebug(kTag, "player " + redact(p.id) + ", " + redact(p.displayName) + " (" +
                         redact(p.alias) + ")");
  };
  g.onPlayerLoadFailed = [](const std::string& m) {
    traceDebug(kTag, "the player's profile did not load: " + m);
  };
}

// ---- start-up and sign-in ----

void CloudSaves::CheckPlayGamesServices() {
  GameServices& g = sh_.services().games;
  if (!g.isSupported()) return;
  const GamesAvailability a = g.availability();
  // An unavailable service ends start-up here, with a dialog when the user can resolve the cause.
  // Nothing is bound or initialised in that case, so signIn() repeats the same check later.
  if (!a.ok()) {
    if (a.userRecoverable) g.showResolutionDialog();
    return;
  }
  sh_.service = &g;
  // The handlers go in before initialise(), so that its completion has somewhere to report.
  bindOnce();
  g.initialise(true);
}

// Continues start-up once the service is ready. It does nothing while SessionNumber is 1;
// otherwise a player who is not signed in gets a sign-in request, whose result arrives in
// signInSuccessHandler() or signInFailedHandler().
void CloudSaves::initialisedHandler() {
  if (sh_.SessionNumber == 1) return;
  if (!signedIn()) {
    sh_.services().games.signIn(true);
    return;
  }
  // Already signed in on this device: the signed-in steps but the popup's and the profile's.
  ShowNotiPop();
  sh_.isSignInFailed = false;
  sh_.isConnectedToGames = true;
  // logcheck limits the score submission at sign-in to the first one; signInSuccessHandler()
  // shares the mark, so whichever handler comes first submits.
  if (!sh_.logcheck) {
    sh_.logcheck = true;
    submitScore();
  }
  o_.show("settMC.switchAcc", true);
  o_.show("settMC.gplayLogin", false);
  if (!sh_.CloudCheck1) {
    sh_.CloudCheck1 = true;
    sh_.toRecord(sh_.CloudCheck1);
    sh_.isAutoCheck = true;
    CheckNetBeforeAutoSave();
  } else {
    sh_.isAutoCheck = false;
  }
}

// The player's route to signing in, also used after a sign-out. Binding comes before both
// initialise() and signIn(), since either may report through the handlers.
void CloudSaves::signIn() {
  GameServices& g = sh_.services().games;
  if (!g.isSupported()) return;
  const GamesAvailability a = g.availability();
  if (!a.ok()) {
    if (a.userRecoverable) g.showResolutionDialog();
    return;
  }
  bindOnce();
  if (!g.isInitialised()) {
    g.initialise(true);
    return;  // the initialised handler signs in
  }
  g.signIn(true);
}

void CloudSaves::login() {
  sh_.ConnectGames = true;
  signIn();
}

// Finishes a sign-in: it updates the marks and the settings buttons, then starts the first cloud
// check if this install has not had one.
void CloudSaves::signInSuccessHandler() {
  ShowNotiPop();
  sh_.isSignInFailed = false;
  // Has to be set before CheckNetBeforeAutoSave() below, because probe() returns at once while
  // isConnectedToGames is false.
  sh_.isConnectedToGames = true;
  if (!sh_.logcheck) {
    sh_.logcheck = true;
    if (signedIn()) submitScore();
  }
  o_.show("settMC.switchAcc", true);
  o_.show("settMC.gplayLogin", false);
  if (sh_.currentFrame() >= 9) o_.show("loginpopup", false);
  // CloudCheck1 is written to the record, so the automatic check is started once and later
  // sign-ins skip it. isAutoCheck then tells onOpened() that it may take a cloud copy with more
  // levels without asking.
  if (!sh_.CloudCheck1) {
    sh_.CloudCheck1 = true;
    sh_.toRecord(sh_.CloudCheck1);
    sh_.isAutoCheck = true;
    CheckNetBeforeAutoSave();
  } else {
    sh_.isAutoCheck = false;
  }
  LoadPlayerInfo();
}

// The mark set here makes AutoSave() return early until a later sign-in clears it.
void CloudSaves::signInFailedHandler(const std::string& message) {
  sh_.isSignInFailed = true;
  traceDebug(kTag, "sign-in failed: " + message);
}

// Switching is a sign-out followed by a new sign-in: the sign-out handler asks for the sign-in
// itself. A player who is not signed in gets the login popup instead.
void CloudSaves::SwitchBetweenAccounts() {
  sh_.ClickSound();
  if (signedIn()) {
    signout();
  } else if (supported()) {
    showLoginPopup();
  }
}

void CloudSaves::signout() {
  bindOnce();
  sh_.services().games.signOut();
}

// Marks the sign-in as failed, which holds back automatic saves, and asks for a new sign-in 250 ms
// later. LeaderBoardPrompt is reset both in the shell and in the record, so the two agree.
void CloudSaves::gameServices_signOutSuccessHandler() {
  ShowNotiPop();
  sh_.isSignInFailed = true;
  o_.later(250, [this] { signIn(); });
  sh_.LeaderBoardPrompt = false;
  sh_.toRecord(sh_.LeaderBoardPrompt);
  o_.show("settMC.switchAcc", false);
  o_.show("settMC.gplayLogin", true);
}

void CloudSaves::LoadPlayerInfo() { sh_.services().games.loadPlayer(); }

// ---- leaderboard ----

void CloudSaves::submitScore() {
  // Submits the total of completed levels under Lead_ID. Leaderboard support is asked separately
  // from sign-in support, and a refused submission is traced without a retry.
  GameServices& g = sh_.services().games;
  if (!g.leaderboardsSupported()) return;
  if (!g.submitScore(sh_.Lead_ID, sh_.levels_completed_totally))
    traceDebug(kTag, "the score was not submitted");
}

// A positive frame is applied before the popup becomes visible; 0 keeps the frame it already has.
// The three texts are translated at each showing, so they follow the current language.
void CloudSaves::showLoginPopup(int frame) {
  auto pop = sh_.clip("loginpopup");
  if (!pop) return;
  if (frame > 0) pop->gotoAndStop(frame);
  pop->setVisible(true);
  for (const char* p : {"loginpopup.txt1", "loginpopup.txt2", "loginpopup.loginBtn.txt"})
    o_.toLanguage(p);
}

void CloudSaves::showLeaderBoard() {
  sh_.ClickSound();
  if (!signedIn()) {
    showLoginPopup(1);
    return;
  }
  sh_.services().games.showLeaderboard(sh_.Lead_ID);
}

// ---- network probes ----

// Both probes watch the network for 3 s; the first "available" within them stops the watch and
// runs the probe's step (a save, or the automatic check of the saved games).
void CloudSaves::probe(std::unique_ptr<Reachability>& monitor, uint32_t& delay,
                       void (CloudSaves::*onAvailable)(const ReachabilityStatus&),
                       void (CloudSaves::*onTimeOut)()) {
  // Needs a completed sign-in and a monitor; without them no watch starts and the requested step
  // does not run.
  if (!sh_.isConnectedToGames || !monitor) return;
  std::weak_ptr<Online> w = o_.weak_from_this();
  monitor->onStatus = [w, onAvailable](const ReachabilityStatus& st) {
    if (auto o = w.lock()) (o->cloud.*onAvailable)(st);
  };
  monitor->start();
  // The timer's handle goes into the caller's variable, which lets endProbe() cancel the limit
  // when the network answers first.
  delay = static_cast<uint32_t>(o_.later(3000, [this, onTimeOut] { (this->*onTimeOut)(); }));
}

// Ends a probe from either side. A network answer passes true to cancel the pending limit; the
// limit's own callback passes false because it is already running. Clearing onStatus keeps a
// further status report from starting the step twice.
void CloudSaves::endProbe(std::unique_ptr<Reachability>& monitor, uint32_t& delay,
                          bool cancelDelay) {
  if (cancelDelay)
    sh_.services().loop.cancel(delay);
  delay = 0;
  if (!monitor) return;
  monitor->stop();
  monitor->onStatus = nullptr;
}

void CloudSaves::CheckNetBeforeSave() {
  probe(sh_.CloudMonitor, sh_.DelayDrive, &CloudSaves::onConnectionSuccess,
        &CloudSaves::DelayDriveDelay);
}

// An "unavailable" report is ignored rather than ending the probe, so the network may still come
// up within the 3 s. The probe is closed before the save begins.
void CloudSaves::onConnectionSuccess(const ReachabilityStatus& status) {
  if (!status.available || !sh_.CloudMonitor) return;
  endProbe(sh_.CloudMonitor, sh_.DelayDrive, true);
  AutoSave();
}

void CloudSaves::DelayDriveDelay() { endProbe(sh_.CloudMonitor, sh_.DelayDrive, false); }

void CloudSaves::CheckNetBeforeAutoSave() {
  probe(sh_.CloudMonitor2, sh_.DelayDrive2, &CloudSaves::onConnectionSuccess2,
        &CloudSaves::DelayDrive2Delay);
}

// The automatic check has its own monitor and timer, so it can overlap the probe of an ordinary
// save without either one ending the other.
void CloudSaves::onConnectionSuccess2(const ReachabilityStatus& status) {
  if (!status.available || !sh_.CloudMonitor2) return;
  endProbe(sh_.CloudMonitor2, sh_.DelayDrive2, true);
  AutoCheckSnapShot();
}

void CloudSaves::DelayDrive2Delay() { endProbe(sh_.CloudMonitor2, sh_.DelayDrive2, false); }

// ---- the save cycle ----

void CloudSaves::AutoSave() {
  // An automatic save starts only when no failed sign-in, upload or earlier automatic save is in
  // the way. LoadAndSave then stays set through the load and the upload, and is cleared by
  // onSaved(), failCycle() or the popup branch of onOpened().
  if (!supported() || sh_.isSignInFailed || sh_.isSaving || sh_.LoadAndSave) return;
  sh_.isAutoCheck = false;
  sh_.LoadAndSave = true;
  AutoCheckSnapShot();
}

// An automatic save shows its badge from the start of the load. The first-sign-in check shows none
// here; if it ends in an upload, UpdateSavedGames() brings the badge up.
void CloudSaves::AutoCheckSnapShot() {
  if (sh_.LoadAndSave && !sh_.isAutoCheck) CheckTimeToSave();
  LoadSavedGames();
}

// The player's own request. With both marks false, onOpened() takes its last branch and always
// asks, even when the counts are equal. Clearing cloudchecknew allows ShowSyncPop() to appear
// again.
void CloudSaves::CheckSnapShots() {
  sh_.cloudchecknew = false;
  if (!supported()) return;
  if (signedIn()) {
    sh_.isAutoCheck = false;
    sh_.LoadAndSave = false;
    // The popup must be showing before the load starts, since the refusal and failure paths look
    // for it to decide whether to show the error form.
    ShowRetrievePop();
    LoadSavedGames();
  } else {
    showLoginPopup();
  }
}

void CloudSaves::LoadSavedGames() {
  if (sh_.isLoading || sh_.isSaving) {
    // Refused while another load or an upload runs: a waiting retrieval popup gets its end.
    if (sh_.RT_POPVAR || o_.shown("RT_POP")) ShowRetrievePopErr();
    return;
  }
  GameServices& g = sh_.services().games;
  if (!g.savedGamesSupported()) return failCycle("saved games are not supported");
  // Set before the request so that a second call is refused until the answer arrives; onListed()
  // and onOpened() carry the load on from there.
  sh_.isLoading = true;
  std::weak_ptr<Online> w = o_.weak_from_this();
  g.loadSavedGames(true, [w](const SavedGameListResult& r) {
    if (auto o = w.lock()) o->cloud.onListed(r);
  });
}

void CloudSaves::onListed(const SavedGameListResult& r) {
  if (r.status != SavedGameStatus::Ok)
    return failCycle(std::string("loading the saved games failed: ") +
                     savedGameStatusName(r.status));
  if (r.games.empty()) {
    sh_.isLoading = false;
    sh_.isAutoCheck = false;
    // Nothing to retrieve: a waiting retrieval popup gets its end, then the local record
    // becomes the cloud copy.
    if (o_.shown("RT_POP")) ShowRetrievePopErr();
    CreateSaveGame();
    return;
  }
  // The first listed game is the one used. Its description is kept with empty content until
  // onOpened() replaces it with the opened game.
  sh_.savedGame = SavedGame{r.games.front(), {}};
  std::weak_ptr<Online> w = o_.weak_from_this();
  sh_.services().games.openSavedGame(r.games.front().name, false, ConflictPolicy::Manual,
                                     [w](const SavedGameOpenResult& res) {
                                       if (auto o = w.lock()) o->cloud.onOpened(res);
                                     });
}

void CloudSaves::onOpened(const SavedGameOpenResult& r) {
  // A conflict left by an earlier upload is not settled here: the cloud's version is read.
  if (r.status != SavedGameStatus::Ok && r.status != SavedGameStatus::Conflict)
    return failCycle(std::string("opening the saved game failed: ") +
                     savedGameStatusName(r.status));
  // The opened game is kept because UpdateSavedGames() hands it back to the service as the target
  // of the upload.
  sh_.savedGame = r.game;
  ObjectPtr cloud = recordFromJson(r.game.text());
  if (!cloud) return failCycle("the saved game holds no record");
  // The cloud record waits here, apart from the main record in sharedobj3, until the player
  // confirms it in proceed(). Dismissing the popup therefore leaves local progress as it was.
  sh_.sharedobj4 = cloud;
  // The cloud keeps the count as text: it is compared as a number.
  if (cloud->has("levels_completed_totally")) {
    const double c = textToNumber(cloud->get("levels_completed_totally").toString());
    sh_.CloudLevelCount = std::isfinite(c) ? static_cast<int32_t>(c) : 0;
  }
  if (cloud->has("tcoin")) sh_.CloudCoinCount = cloud->get("tcoin").toInt();
  // More levels in the cloud is what counts; coins are shown but do not decide. With 12 cloud
  // levels and 9 local ones, the first check adopts the cloud record and an automatic save asks
  // with popup kind 2. With 9 and 9 both upload the local record, while a request by the player
  // asks with kind 1 either way.
  const double cloudLevels = sh_.CloudLevelCount;
  const double local = sh_.levels_completed_totally;
  auto fillTexts = [this] {
    auto set = [this](const char* path, int32_t v) {
      if (auto t = sh_.clip<TextField>(path)) t->setText(std::to_string(v));
    };
    set("SYNC_POP.lvl_count", sh_.CloudLevelCount);
    set("SYNC_POP.lvl_count_local", sh_.levels_completed_totally);
    set("SYNC_POP.coin_count", sh_.CloudCoinCount);
    set("SYNC_POP.coin_count_local", sh_.totalCoins);
  };
  if (sh_.isAutoCheck) {
    if (cloudLevels > local) {
      adopt(cloud);
    } else {
      UpdateSavedGames();
    }
  } else if (sh_.LoadAndSave) {
    fillTexts();
    if (cloudLevels > local) {
      // The automatic save ends here without an upload: its mark and badge are dropped before the
      // player is asked, and an upload follows only if the player picks the local copy.
      sh_.LoadAndSave = false;
      CheckTimeToSaveEnd();
      ShowSyncPop(2);
    } else {
      UpdateSavedGames();
    }
  } else {
    fillTexts();
    CheckTimeToSaveEnd();
    ShowSyncPop(1);
  }
  // Loading ends after the branches above; an upload started by one of them is covered by isSaving
  // from then on.
  sh_.isLoading = false;
  sh_.isAutoCheck = false;
}

// Shared by the first-sign-in check and the player's choice of the cloud copy. Validation comes
// before the first assignment, so a refused record cannot replace part of the local one.
bool CloudSaves::adopt(const ObjectPtr& record) {
  std::string why;
  if (!validCloudRecord(record, sh_.fields(), &why)) {
    traceWarn(kTag, "the cloud record is not taken: " + why);
    sh_.isLoading = false;
    ShowRetrievePopErr();
    return false;
  }
  sh_.sharedobj3 = record;
  sh_.isLoading = false;
  // The install's own marks stay with the install, not with the account's copy.
  sh_.toRecord(sh_.CloudCheck1);
  // CloudCheck1 has to be in the new record before this call restores the fields, or the value
  // from the account's copy would replace the install's own.
  sh_.retriveDatas1();  // ends with a write of the record
  sh_.storeData1(nullptr);
  return true;
}

// Uploads the main record as JSON bytes, whether the cloud copy was behind or the player chose the
// local one. isSaving is set before the request and makes further calls return until onSaved()
// clears it.
void CloudSaves::UpdateSavedGames() {
  if (sh_.isSaving) return;
  sh_.isSaving = true;
  CheckTimeToSave();
  const std::string text = recordToJson(sh_.sharedobj3);
  std::weak_ptr<Online> w = o_.weak_from_this();
  // Counts the uploads requested here, whatever their result; the first save in CreateSaveGame()
  // is not included.
  ++uploads_;
  sh_.services().games.saveSavedGame(sh_.savedGame, std::vector<uint8_t>(text.begin(), text.end()),
                                     kSaveGameDescription, [w](const SavedGameSaveResult& r) {
                                       if (auto o = w.lock()) o->cloud.onSaved(r);
                                     });
}

// Every outcome releases isSaving and LoadAndSave and puts the badge away, so a failed upload does
// not block the next one. A success also stores the service's new description of the game for the
// following upload.
void CloudSaves::onSaved(const SavedGameSaveResult& r) {
  switch (r.status) {
    case SavedGameStatus::Ok:
      sh_.savedGame.info = r.info;
      sh_.isSaving = false;
      sh_.LoadAndSave = false;
      break;
    case SavedGameStatus::Conflict:
      // Left as the service keeps it; the next automatic save tries again.
      sh_.isSaving = false;
      sh_.LoadAndSave = false;
      break;
    default:
      traceDebug(kTag, std::string("the upload failed: ") + savedGameStatusName(r.status));
      sh_.isLoading = false;
      sh_.isAutoCheck = false;
      sh_.LoadAndSave = false;
      sh_.isSaving = false;
      break;
  }
  CheckTimeToSaveEnd();
}

// Makes the cloud copy when the account has none, under SaveFile or, if that is empty, the default
// name. The open call passes true where onListed() passes false.
void CloudSaves::CreateSaveGame() {
  std::weak_ptr<Online> w = o_.weak_from_this();
  sh_.services().games.openSavedGame(
      sh_.SaveFile.empty() ? std::string(kSaveGameName) : sh_.SaveFile, true,
      ConflictPolicy::Manual, [w](const SavedGameOpenResult& r) {
        auto o = w.lock();
        if (!o) return;
        CloudSaves& c = o->cloud;
        if (r.status != SavedGameStatus::Ok) {
          c.failCycle(std::string("creating the saved game failed: ") +
                      savedGameStatusName(r.status));
          return;
        }
        Shell& sh = o->sh;
        sh.savedGame = r.game;
        const std::string text = recordToJson(sh.sharedobj3);
        sh.services().games.saveSavedGame(
            sh.savedGame, std::vector<uint8_t>(text.begin(), text.end()), kSaveGameDescription,
            [w](const SavedGameSaveResult& res) {
              auto o2 = w.lock();
              if (o2 && res.status == SavedGameStatus::Ok) o2->sh.savedGame.info = res.info;
            });
        // The ordinary upload follows 200 ms after the first save. It is this one that sets
        // isSaving and reaches onSaved(), which clears LoadAndSave and ends the badge; the
        // callback above just keeps the description.
        o->later(200, [&c] { c.UpdateSavedGames(); });
      });
}

// All four marks are cleared whichever step failed, because the caller may be a first check, an
// automatic save or a player's request. The popup test comes last and affects only a request that
// is visibly waiting.
void CloudSaves::failCycle(const std::string& why) {
  traceDebug(kTag, why);
  sh_.isLoading = false;
  sh_.isAutoCheck = false;
  sh_.LoadAndSave = false;
  sh_.isSaving = false;
  CheckTimeToSaveEnd();
  if (o_.shown("RT_POP")) ShowRetrievePopErr();
}

// ---- the sync popup ----

void CloudSaves::hookSyncButtons(bool on) {
  auto pop = sh_.clip("SYNC_POP");
  if (!pop) return;
  struct Hook {
    const char* path;
    void (CloudSaves::*fn)();
  };
  // One table serves adding and removing, so each listener is removed with the same button and
  // method it was added with. Buttons absent from the clip are skipped.
  const Hook hooks[] = {{"LoadcloudSave", &CloudSaves::loadMyProgressFromCloud},
                        {"LoadlocalSave", &CloudSaves::loadMyProgressFromLocal},
                        {"alert.yes", &CloudSaves::proceed},
                        {"alert.no", &CloudSaves::abort}};
  for (const Hook& h : hooks) {
    auto b = pop->lookup(h.path);
    if (!b) continue;
    if (on)
      b->addEventListener(ev::Click, this, h.fn);
    else
      b->removeEventListener(ev::Click, this, h.fn);
  }
}

void CloudSaves::ShowSyncPop(int kind) {
  // Limits the question to one showing until CheckSnapShots() clears the mark. The mark is set
  // before the levelHosted() test, so a question held back by that test also counts as asked.
  if (sh_.cloudchecknew) return;
  sh_.cloudchecknew = true;
  if (sh_.levelHosted()) return;
  auto pop = sh_.clip("SYNC_POP");
  if (!pop) return;
  pop->setVisible(true);
  for (const char* p :
       {"SYNC_POP.txt1", "SYNC_POP.txt3", "SYNC_POP.txt4", "SYNC_POP.txt5", "SYNC_POP.txt6",
        "SYNC_POP.txt7", "SYNC_POP.txt8", "SYNC_POP.cloud_alert.txt2", "SYNC_POP.LoadcloudSave",
        "SYNC_POP.LoadlocalSave"})
    o_.toLanguage(p);
  // The alert's frame follows the kind: 1 for the player's own request, 2 for an automatic save
  // that found more levels in the cloud.
  if (auto alert = sh_.clip("SYNC_POP.cloud_alert")) alert->gotoAndStop(kind);
  o_.show("SYNC_POP.alert", false);
  o_.show("RT_POP", false);
  sh_.RT_POPVAR = false;
  hookSyncButtons(true);
  if (auto close = pop->lookup("btnClose"))
    close->addEventListener(ev::Click, this, &CloudSaves::closeSyncPop);
  sh_.ST_POPVAR = true;
  sh_.LOAD_POPVAR = false;
}

void CloudSaves::closeSyncPop() {
  sh_.ClickSound();
  o_.show("SYNC_POP", false);
  sh_.ST_POPVAR = false;
}

// Records the choice and opens the confirmation; no data moves until proceed(). CloudOrLocal and
// the frame of the question use the same number, 1 here and 2 for the cloud.
void CloudSaves::loadMyProgressFromLocal() {
  sh_.ClickSound();
  o_.show("SYNC_POP.alert", true);
  sh_.CloudOrLocal = 1;
  if (auto s = sh_.clip("SYNC_POP.alert.sure_txt")) s->gotoAndStop(1);
  for (const char* p : {"SYNC_POP.alert.txt", "SYNC_POP.alert.yes", "SYNC_POP.alert.no"})
    o_.toLanguage(p);
}

void CloudSaves::loadMyProgressFromCloud() {
  sh_.ClickSound();
  o_.show("SYNC_POP.alert", true);
  sh_.CloudOrLocal = 2;
  if (auto s = sh_.clip("SYNC_POP.alert.sure_txt")) s->gotoAndStop(2);
  for (const char* p : {"SYNC_POP.alert.txt", "SYNC_POP.alert.yes", "SYNC_POP.alert.no"})
    o_.toLanguage(p);
  o_.show("settMC", false);
}

// Carries out the confirmed choice: 2 adopts the record kept by onOpened() and announces the
// restore if it was accepted, 1 uploads the local record. The choice is then reset so that it
// cannot carry over to a later confirmation.
void CloudSaves::proceed() {
  o_.show("SYNC_POP.alert", false);
  o_.show("SYNC_POP", false);
  sh_.ST_POPVAR = false;
  if (sh_.CloudOrLocal == 2) {
    if (adopt(sh_.sharedobj4)) RestoreSuccess();
  } else if (sh_.CloudOrLocal == 1) {
    UpdateSavedGames();
  }
  sh_.CloudOrLocal = 0;
  hookSyncButtons(false);
}

// Returns to the choice between the copies: the confirmation closes, but the sync popup and its
// listeners stay.
void CloudSaves::abort() {
  sh_.CloudOrLocal = 0;
  o_.show("SYNC_POP.alert", false);
}

// ---- notices and the save badge ----

// The notice shows the words of what happened: a sign-in, a sign-out or a restore.
void CloudSaves::showNoticeWords(std::string_view shown) {
  auto pop = sh_.clip("RS_POP");
  if (!pop) return;
  for (const char* words : {"txt1", "txtSignedIn", "txtSignedOut"})
    if (auto c = pop->child(words)) c->setVisible(shown == words);
}

// The words follow the sign-in state at the time of the call, so one method serves sign-in and
// sign-out. The notice slides from -80 to 10 in 0.5 s, stays for 1.8 s and slides back.
void CloudSaves::ShowNotiPop() {
  auto pop = sh_.clip("RS_POP");
  if (!pop) return;
  showNoticeWords(signedIn() ? "txtSignedIn" : "txtSignedOut");
  pop->setVisible(true);
  pop->setY(-80);
  std::weak_ptr<Online> w = o_.weak_from_this();
  tween::to(pop, {{tween::Prop::Y, 10}}, tween::secs(0.5), tween::Ease::Default, [w, pop] {
    if (auto o = w.lock())
      o->later(1800, [pop] { tween::to(pop, {{tween::Prop::Y, -80}}, tween::secs(0.5)); });
  });
}

void CloudSaves::RestoreSuccess() {
  sh_.isSaving = false;
  CheckTimeToSaveEnd();
  auto pop = sh_.clip("RS_POP");
  if (!pop) return;
  showNoticeWords("txt1");
  pop->setVisible(true);
  pop->setY(-80);
  std::weak_ptr<Online> w = o_.weak_from_this();
  tween::to(pop, {{tween::Prop::Y, 0}}, tween::secs(0.5), tween::Ease::Default, [w, pop] {
    if (auto o = w.lock())
      o->later(1800, [pop] { tween::to(pop, {{tween::Prop::Y, -80}}, tween::secs(0.5)); });
  });
}

// Slides the badge in and gives it at most 9 s. An automatic save may call this twice, at the load
// and at the upload; cancelling the old timer first gives the second call its full 9 s.
void CloudSaves::CheckTimeToSave() {
  auto badge = sh_.clip("saveMc");
  if (badge && signedIn()) {
    badge->setVisible(true);
    badge->setX(-60);
    tween::to(badge, {{tween::Prop::X, 10}}, tween::secs(0.5), tween::Ease::Default, [badge] {
      if (auto mc = badge->child("mc")) mc->gotoAndPlay(2);
    });
  }
  sh_.services().loop.cancel(sh_.SaveDrive);
  sh_.SaveDrive = static_cast<uint32_t>(o_.later(9000, [this] {
    sh_.SaveDrive = 0;
    auto b = sh_.clip("saveMc");
    if (!b) return;
    if (auto mc = b->child("mc")) mc->gotoAndStop(1);
    // Running tweens are killed before the position is set, otherwise an unfinished slide would
    // move the badge back into view.
    tween::killTweensOf(b.get());
    b->setX(-60);
  }));
}

void CloudSaves::CheckTimeToSaveEnd() {
  auto badge = sh_.clip("saveMc");
  if (badge && signedIn()) {
    if (auto mc = badge->child("mc")) mc->gotoAndStop(1);
    tween::to(badge, {{tween::Prop::X, -60}}, tween::secs(0.5));
  }
  // Cancelling the limit matters even without a badge: an old timer could otherwise hide the badge
  // of a later save.
  sh_.services().loop.cancel(sh_.SaveDrive);
  sh_.SaveDrive = 0;
}

// Shows the waiting form, with the close button hidden until ShowRetrievePopErr() brings it back.
// A successful load replaces this popup through ShowSyncPop().
void CloudSaves::ShowRetrievePop() {
  auto pop = sh_.clip("RT_POP");
  if (!pop) return;
  o_.show("RT_POP.btnClose", false);
  o_.toLanguage("RT_POP.txt1");
  o_.toLanguage("RT_POP.txt2");
  pop->setVisible(true);
  o_.show("RT_POP.txt1", true);
  o_.show("RT_POP.txt2", false);
  if (auto pros = pop->child("pros")) pros->gotoAndPlay(2);
  sh_.LOAD_POPVAR = true;
}

// Turns the popup to its error form by swapping the texts, stopping the animation and offering the
// close button. RT_POPVAR marks that form until it is closed or the sync popup takes over.
void CloudSaves::ShowRetrievePopErr() {
  if (sh_.levelHosted()) return;
  auto pop = sh_.clip("RT_POP");
  if (!pop) return;
  sh_.RT_POPVAR = true;
  sh_.LOAD_POPVAR = false;
  o_.show("RT_POP.btnClose", true);
  o_.toLanguage("RT_POP.txt1");
  o_.toLanguage("RT_POP.txt2");
  pop->setVisible(true);
  o_.show("RT_POP.txt1", false);
  o_.show("RT_POP.txt2", true);
  if (auto pros = pop->child("pros")) pros->stop();
  if (auto close = pop->lookup("btnClose"))
    close->addEventListener(ev::Click, this, &CloudSaves::closeRetrievePop);
}

void CloudSaves::closeRetrievePop() {
  sh_.ClickSound();
  o_.show("RT_POP", false);
  sh_.RT_POPVAR = false;
}

}  // namespace lf::shell::online
