// Services the start-up chain starts whose handling belongs to other modules of the shell
// (coins and ads, online services, the screens after the chain, level hosting). Each body makes
// the first call through the platform interface where there is one; what follows from the
// service's answers is filled in by the owning module.
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "shell";

void notYet(const char* what) { traceDebug(kTag, std::string(what) + ": not handled yet"); }
}  // namespace

// ---- coins, paid help and ads ----

void Shell::onConnection(const ReachabilityStatus& status) {
  if (!status.available) {
    isNetworkFailed = true;
    return;
  }
  if (isNetworkFailed) isNetworkFailed = false;
}

void Shell::ShowTimeBasedAds() { notYet("ShowTimeBasedAds"); }
void Shell::ReleasedGame() { notYet("ReleasedGame"); }

void Shell::resetpause() {
  showClip("pauseMc", false);
  if (currentFrame() >= 8 && levelHosted()) notYet("resetpause (level)");
}

void Shell::consentInformation_checked() {
  if (!consentInformation) return;
  auto w = weakSelf();
  consentInformation->onUpdated = [w](ConsentStatus st) {
    if (w.lock()) traceDebug(kTag, std::string("consent: ") + consentStatusName(st));
  };
  consentInformation->onUpdateFailed = [w](const std::string& why) {
    if (w.lock()) traceDebug(kTag, "consent update failed: " + why);
  };
  consentInformation->requestUpdate(params);
}

void Shell::ShowFun() { notYet("ShowFun"); }
void Shell::refreshCoinTexts() {}
void Shell::earnCoins(int32_t) { notYet("earnCoins"); }
void Shell::deductHint1PuzzleCoins(engine::HelpCallback, int32_t, int32_t, int32_t) {
  notYet("deductHint1PuzzleCoins");
}
void Shell::deductHintPuzzleCoins(int32_t, const Value&, engine::HelpCallback) {
  notYet("deductHintPuzzleCoins");
}
void Shell::deductSkipPuzzleCoinsAsk(int32_t, int32_t, engine::HelpCallback) {
  notYet("deductSkipPuzzleCoinsAsk");
}
void Shell::deductSkipPuzzleCoins(int32_t, const Value&, engine::HelpCallback) {
  notYet("deductSkipPuzzleCoins");
}
void Shell::deductskipvideoCoins(int32_t, int32_t) { notYet("deductskipvideoCoins"); }
void Shell::deductWalkthroughCoins(int32_t) { notYet("deductWalkthroughCoins"); }

// ---- online services ----

void Shell::CheckPlayGamesServices() {
  GameServices& games = svc_.games;
  if (!games.isSupported()) return;
  const GamesAvailability a = games.availability();
  if (a.ok()) {
    service = &games;
    games.initialise(true);
  } else if (a.userRecoverable) {
    games.showResolutionDialog();
  }
}

void Shell::authorisationChangedHandler(PushAuthorization) {}

void Shell::bindPushHandlers() {
  if (!FCMservice) return;
  Push& p = *FCMservice;
  p.onRegistering = [] { traceDebug(kTag, "push: registering"); };
  p.onRegistered = [](const std::string& token) {
    traceDebug(kTag, "push: registered, token " + redact(token));
  };
  p.onTokenChanged = [](const std::string& token) {
    traceDebug(kTag, "push: token changed " + redact(token));
  };
  p.onRegistrationFailed = [](const std::string& why) {
    traceDebug(kTag, "push: registration failed: " + why);
  };
  p.onError = [](const std::string& why) { traceDebug(kTag, "push: error: " + why); };
  p.onNotification = [](const PushNotification&) { traceDebug(kTag, "push: notification"); };
  p.onAction = [](const PushAction& a) { traceDebug(kTag, "push: action " + a.actionId); };
  p.onGroupSelected = [](const PushGroup&) { traceDebug(kTag, "push: group selected"); };
}

void Shell::LoadExternalOffers() { notYet("LoadExternalOffers"); }
void Shell::ContactDetails() { notYet("ContactDetails"); }
void Shell::loadCommonUi() { notYet("loading the common user-interface movie"); }
void Shell::newGamePromotion1() { notYet("newGamePromotion1"); }

void Shell::newgamepromotionHandler() {
  if (!stvalue) {
    stvalue = true;
    entry = svc_.loop.epochMs();
    toRecord(stvalue);
    toRecord(entry);
  }
  notYet("newgamepromotionHandler (day paths)");
}

void Shell::logPlayerEntryEvent() {
  svc_.analytics.appOpen({{analytics_param::kValue, Value("Player Entry")}});
}

void Shell::onclickeeFF() { notYet("onclickeeFF"); }
void Shell::ContactFun() { notYet("ContactFun"); }
void Shell::rFun() { notYet("rFun"); }

// ---- screens after the chain ----

void Shell::levelVersionCheckFun() { notYet("levelVersionCheckFun"); }

void Shell::gameselectionScreen() {
  stop();
  fields().applyStart(Phase::GameSelection);
  showClip("Titlecontinue5", false);
  showClip("languagePanel", false);
  notYet("the level-selection screen");
}

void Shell::gamePageScreen() {
  stop();
  fields().applyStart(Phase::GamePage);
  showClip("languagePanel", false);
  showClip("Titlecontinue5", false);
  notYet("the level page");
}

void Shell::langScreen() {
  stop();
  outerfalse();
  notYet("the language page");
}

void Shell::helpScreen() {
  stop();
  notYet("the help page");
}

void Shell::main_langfun() { notYet("main_langfun"); }

// ---- level hosting ----

void Shell::pauseHostedLevel() { notYet("pausing the hosted level"); }
void Shell::resumeHostedLevel() { notYet("resuming the hosted level"); }
void Shell::shared_object(int32_t) { notYet("shared_object"); }
void Shell::MainMenu() { notYet("MainMenu"); }

}  // namespace lf::shell
