// The start-up chain: the set-up scripts of the shell's first eight screens. Each starts its
// group of services, in order, and arms a one-shot timer to the next screen; no step waits for
// a service's answer. A timer armed in a script fires only after the script has finished.
#include "platform/display/stage.h"
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "shell";
}  // namespace

void Shell::releaseAtInput() {
  Stage* st = stage();
  if (!st) return;
  st->setBeforeInput([self = weakSelf()] {
    if (auto sh = self.lock(); sh && sh->mainRecordHeld()) sh->releaseMainRecord();
  });
}

// Frame 1: storage, display and life cycle; the splash moves the shell on at its frame 80.
void Shell::splashScreen() {
  if (auto pop = clip("PopMc")) {
    if (auto pros = pop->child("pros")) pros->stop();
    pop->gotoAndStop(3);
    pop->setVisible(false);
  }
  stop();
  fields().applyStart(Phase::Frame1);
  // The start changes the main record on many screens: the writes are held and go out as one
  // when the start rests on its first screen, or sooner at a press, the Back key or the app's
  // leaving.
  holdMainRecord();
  releaseAtInput();
  server_path = svc_.config.contentServer + "farrowmere_assets/assets3/";
  storePath = svc_.storage.dir().string();
  if (auto splash = clip("Ostrel")) splash->gotoAndPlay(2);
  if (svc_.lifecycle.isImmersiveSupported()) svc_.lifecycle.setImmersive(true);
  readRangeFiles();
  auto w = weakSelf();
  svc_.lifecycle.onDeactivate = [w] {
    if (auto sh = w.lock()) sh->deActivate();
  };
  svc_.lifecycle.onActivate = [w] {
    if (auto sh = w.lock()) sh->Activate();
  };
  showClip("popupMc", false);
  if (auto b = clip("popupMc.continu"))
    b->addEventListener(ev::MouseDown, this, &Shell::continueFun);
}

// Frame 2: start values and tables, the main progress record, the privacy state.
void Shell::declarationScreen() {
  stop();
  fields().applyStart(Phase::Declaration);
  GtaotalRtime = GtotalReduce;
  if (auto v = clip<TextField>("vtxt")) v->setText("v" + CurrentVer);
  readMainRecord();
  fields().applyStart(Phase::AfterRead);
  glow = GlowFilter{0xFFFFFF, 1, 6, 6, 30, false, false};
  // Until the level map has been shown once, every start writes the record it has just read.
  if (!newGift) MainStorage();
  outerfalse();
  ReadPrivacy = true;
  toRecord(ReadPrivacy);
  moveLater(10, "purchase");
  showClip("privacy", false);
  showClip("mtitlepage", true);
  levelVersionCheckFun();
}

// Frame 3: network monitor, ads and the ad timer, the new-release button, menu music.
void Shell::purchaseScreen() {
  stop();
  fields().applyStart(Phase::Purchase);
  if (svc_.http) {
    ReachabilityOptions probe;
    probe.url = svc_.config.probeUrl.empty() ? svc_.config.contentServer : svc_.config.probeUrl;
    monitor = std::make_unique<Reachability>(svc_.loop, *svc_.http, probe);
    auto w = weakSelf();
    monitor->onStatus = [w](const ReachabilityStatus& st) {
      if (auto sh = w.lock()) sh->onConnection(st);
    };
    monitor->start();
  }
  myTimer = std::make_unique<Timer>(timeCount, 0, &svc_.loop);
  AdpopMc = clip("PopMc");
  if (AdpopMc) AdpopMc->setVisible(false);
  myTimer->onTimer = [w = weakSelf()] {
    if (auto sh = w.lock()) sh->ShowTimeBasedAds();
  };
  myTimer->start();
  InitAdverts();
  isBannerAdLoaded = false;
  rewardbtnclk = false;
  InitAdIronSource();
  if (svc_.http) {
    ReachabilityOptions probe;
    probe.url = svc_.config.probeUrl.empty() ? svc_.config.contentServer : svc_.config.probeUrl;
    CloudMonitor = std::make_unique<Reachability>(svc_.loop, *svc_.http, probe);
    CloudMonitor2 = std::make_unique<Reachability>(svc_.loop, *svc_.http, probe);
  }
  outertrue();
  if (auto b = clip("newReleaseButton")) b->addEventListener(ev::Click, this, &Shell::ReleasedGame);
  moveLater(500, "ganalytics");
  if (auto tap = clip("pauseMc.MC")) tap->addEventListener(ev::MouseDown, this, &Shell::resetpause);
  showClip("LoaderAnim", false);
  gamesound1();
  showClip("pauseMc", false);
}

// Frame 4: game services and cloud-save state, analytics.
void Shell::ganalyticsScreen() {
  stop();
  fields().applyStart(Phase::Ganalytics);
  CheckPlayGamesServices();
  moveLater(6000, "admob");
  showClip("reward_cong", false);
  if (auto a = clip("SYNC_POP.cloud_alert")) a->gotoAndStop(1);
  if (auto m = clip("saveMc.mc")) m->gotoAndStop(1);
  if (svc_.analytics.isSupported()) {
    success = svc_.analytics.initialise();
    if (!success) notify(options.toString());
  }
}

// Frame 5: push notifications.
void Shell::admobScreen() {
  Push& push = svc_.push;
  if (push.isSupported()) {
    PushConfig description;
    description.sandbox = false;
    description.showWhileActive = true;
    description.categories = {
        {"INVITE_CATEGORY",
         {{"Accept", "ACCEPT_IDENTIFIER", false}, {"Delete", "DELETE_IDENTIFIER", true}}}};
    description.channels = {{"test_channel", "Test Channel"}};
    if (push.configure(description)) {
      FCMservice = &push;
      auto w = weakSelf();
      push.onAuthorizationChanged = [w](PushAuthorization st) {
        if (auto sh = w.lock()) sh->authorisationChangedHandler(st);
      };
      switch (push.authorizationStatus()) {
        case PushAuthorization::Authorised:
          bindPushHandlers();
          push.registerDevice();
          break;
        case PushAuthorization::NotDetermined:
          if (!isNotificationDenied) push.requestAuthorization();
          break;
        case PushAuthorization::Denied:
          isNotificationDenied = true;
          persist(isNotificationDenied);
          break;
      }
    }
  }
  moveLater(10, "promote");
}

// Frame 6: the external offers feed, from the start after the level map was first reached.
void Shell::promoteScreen() {
  moveLater(10, "coremob");
  if (IEntered) LoadExternalOffers();
}

// Frame 7: consent, support-mail texts, the common user-interface movie, new-game promotion.
void Shell::coremobScreen() {
  fields().applyStart(Phase::Coremob);
  consentInformation = &svc_.consent;
  params = ConsentRequestParams{};
  consentInformation_checked();
  s = false;
  version = svc_.lifecycle.appVersion();
  ContactDetails();
  moveLater(10, "preloader");
  sndAD = library_;
  loadCommonUi();
  sndAD1 = library_;
  newGamePromotion1();
  id_Value = 0;
}

// Frame 8: launch count, exit panel and Back key, start button; then "lang" or the level map.
void Shell::preloaderScreen() {
  MyFrame = Fframe;
  persist(MyFrame);
  auto w = weakSelf();
  // The Back key reaches the game as the stage's key-down (the window and scripts) or as the
  // platform's signal.
  svc_.lifecycle.onBackKey = [w](BackKeyEvent& e) {
    if (auto sh = w.lock()) sh->buttonPressed(e);
  };
  if (Stage* st = stage()) st->addEventListener(ev::KeyDown, this, &Shell::onStageKey);
  releaseAtInput();  // the shell may have joined the stage after its first screen
  if (auto play = clip("exit_panel.playbtn")) {
    play->setButtonMode(true);
    play->setUseHandCursor(true);
    play->addEventListener(ev::MouseDown, this, &Shell::onclickeeFF);
  }
  ++SessionNumber;
  persist(SessionNumber);
  logPlayerEntryEvent();
  showClip("exit_panel", false);
  if (auto b = clip("adspanel.test_btn")) b->addEventListener(ev::Click, this, &Shell::ShowFun);
  langh();
  stop();
  fields().applyStart(Phase::Preloader);
  // The other apps of the maker on the completion overlay's tiles: labels, store links and
  // short names by tile, entry 0 empty (their content is the deployer's).
  morgam = Array::make({""});
  moreArr = Array::make({""});
  GmoregamesArr = Array::make({""});
  if (auto b = clip("Titlecontinue34")) b->addEventListener(ev::MouseDown, this, &Shell::startFFun);
  showClip("mc25thlevel", false);
  showClip("rewardPanel", false);
  later(600, [](Shell& sh) {
    if (!sh.LangEnter) {
      sh.gotoAndStop("lang");
    } else {
      sh.newgamepromotionHandler();
      sh.gotoAndStop("gameselection");
    }
    // The start rests here: what it changed is written, and writes go out as they come again.
    sh.releaseMainRecord();
  });
  showClip("promoyes", false);
  traceDebug(kTag, "start number " + std::to_string(SessionNumber));
}

}  // namespace lf::shell
