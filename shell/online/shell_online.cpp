// The Shell's operations of the online services: each hands over to the service that owns it.
// Also the push handlers, which only write debug output (the token redacted).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>

#include "platform/trace/trace.h"
#include "shell/frame/shell.h"
#include "shell/online/online.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "push";

// The return after the switch serves a value outside the three enumerators, so the trace text
// never gets a null pointer.
const char* stateName(PushAppState s) {
  switch (s) {
    case PushAppState::Active:
      return "active";
    case PushAppState::Inactive:
      return "inactive";
    case PushAppState::Background:
      return "background";
  }
  return "?";
}
}  // namespace

// Built on the first call and kept. It has to be owned by a shared_ptr: Online::guard uses
// weak_from_this, which is empty for an object without such an owner, and a guarded function would
// then never run. While the constructor runs, online_ is still null, so code called from there
// must use the Online it was given and not come back through this method.
online::Online& Shell::online() {
  if (!online_) online_ = std::make_shared<online::Online>(*this);
  return *online_;
}

// ---- game services and cloud saves ----

void Shell::CheckPlayGamesServices() { online().cloud.CheckPlayGamesServices(); }
void Shell::CheckNetBeforeSave() { online().cloud.CheckNetBeforeSave(); }
void Shell::CheckNetBeforeAutoSave() { online().cloud.CheckNetBeforeAutoSave(); }
void Shell::AutoSave() { online().cloud.AutoSave(); }
void Shell::submitScore() { online().cloud.submitScore(); }
void Shell::login() { online().cloud.login(); }
void Shell::CheckSnapShots() { online().cloud.CheckSnapShots(); }
void Shell::SwitchBetweenAccounts() { online().cloud.SwitchBetweenAccounts(); }
void Shell::showLeaderBoard() { online().cloud.showLeaderBoard(); }

// ---- push ----

void Shell::authorisationChangedHandler(PushAuthorization) {}

// Call this once FCMservice is set; before that it returns without binding. The handlers capture
// nothing of the Shell. Only onRegistered captures, and it holds a reference to the same push
// object that it is stored in.
void Shell::bindPushHandlers() {
  if (!FCMservice) return;
  Push& p = *FCMservice;
  p.onRegistering = [] { traceDebug(kTag, "registering"); };
  p.onRegistered = [&p](const std::string& token) {
    // The device token is read and goes nowhere; the trace shows it redacted.
    traceDebug(kTag, "registered, token " + redact(token) + ", device token " + redact(p.token()));
  };
  p.onTokenChanged = [](const std::string& token) {
    traceDebug(kTag, "registration changed, token " + redact(token));
  };
  p.onRegistrationFailed = [](const std::string& why) {
    traceDebug(kTag, "registration failed: " + why);
  };
  p.onError = [](const std::string& why) { traceDebug(kTag, "error: " + why); };
  p.onNotification = [](const PushNotification& n) {
    traceDebug(kTag, std::string("notification ") +
                         (n.kind == PushNotification::Kind::Selected ? "selected" : "received") +
                         ", app " + stateName(n.appState) +
                         (n.startedApp ? ", started the app" : ""));
  };
  p.onAction = [](const PushAction& a) {
    traceDebug(kTag, "action " + a.actionId + ", app " + stateName(a.appState) +
                         (a.startedApp ? ", started the app" : ""));
  };
  p.onGroupSelected = [](const PushGroup& g) {
    traceDebug(kTag, "group " + g.groupKey + " selected, " + std::to_string(g.payloads.size()) +
                         " notifications");
  };
}

// ---- offers, promotions, links, mail ----

void Shell::LoadExternalOffers() { online().offers.LoadExternalOffers(); }
void Shell::processUpdateXML(const std::string& announced) {
  online().offers.processUpdateXML(announced);
}
void Shell::newGamePromotion1() { online().newGame.newGamePromotion1(); }
void Shell::newgamepromotionHandler() { online().newGame.newgamepromotionHandler(); }
void Shell::newGamePromotion() { online().newGame.newGamePromotion(); }
void Shell::promoyesfun() { online().links.promoyesfun(); }
void Shell::exlink(int32_t n) { online().links.exlink(n); }
void Shell::moregameclkfun() { online().links.moregameclkfun(); }
void Shell::onclickeeFF() { online().links.onclickeeFF(); }
void Shell::ContactDetails() { online().mail.ContactDetails(); }
void Shell::ContactFun() { online().mail.ContactFun(); }
void Shell::moregamesvisibleFun() { online().moreGames.moregamesvisibleFun(); }
void Shell::chapterfun() { online().moreGames.chapterfun(); }
void Shell::news_btnFun() { online().moreGames.news_btnFun(); }

// The event is logged even when there is no panel to show. The panel is made visible last, after
// its faces are switched and the stars s1 to s5 are back on frame 1, so the stars of an earlier
// rating don't flash up.
void Shell::rFun() {
  svc_.analytics.logEvent("RATE", {{analytics_param::kItemId, Value("LevelSetting")},
                                   {analytics_param::kContentType, Value("RATING_EVENT")}});
  // The rate prompt's first face, five empty stars.
  if (auto panel = clip("RatePanel")) {
    online().toLanguage("RatePanel.en_txt2");
    online().show("RatePanel.initRate", true);
    online().show("RatePanel.playRate", false);
    for (int i = 1; i <= 5; ++i)
      if (auto star = panel->find("initRate.stars.s" + std::to_string(i))) star->gotoAndStop(1);
    panel->setVisible(true);
  }
}

}  // namespace lf::shell

namespace lf::shell::online {

// Each service receives an Online that is still being built. Members are constructed in the order
// the class declares them, not the order of this list, so a service constructor may keep the
// reference but must not use a service declared after its own. weak_from_this is also still empty
// here, so a function guarded during construction would never run.
Online::Online(Shell& shell)
    : sh(shell),
      cloud(*this),
      links(*this),
      mail(*this),
      offers(*this),
      newGame(*this),
      newRelease(*this),
      full(*this),
      moreGames(*this),
      makerLinks(*this) {}

Online::~Online() = default;

// The function is wrapped by guard, so a timer that fires after the Online is gone does nothing.
TaskId Online::later(double ms, std::function<void()> fn) {
  return sh.services().loop.callLater(ms, guard(std::move(fn)));
}

// The wrapper holds a weak pointer, so a waiting callback doesn't keep the Online alive. The check
// is made once, right before fn, and the lock is not held while fn runs.
std::function<void()> Online::guard(std::function<void()> fn) {
  return [w = weak_from_this(), fn = std::move(fn)] {
    if (w.lock()) fn();
  };
}

// An object that is no MovieClip becomes null in the cast, and the overload below ignores null.
void Online::toLanguage(std::string_view path) const {
  toLanguage(std::dynamic_pointer_cast<MovieClip>(sh.lookup(path)));
}

// The language name serves as a frame label. With languge "fr", a clip that has a label "fr" goes
// there and stops; a clip without it stays on its frame, as does every clip while no language is
// set.
void Online::toLanguage(const std::shared_ptr<MovieClip>& clip) const {
  if (clip && !sh.languge.empty() && clip->hasLabel(sh.languge)) clip->gotoAndStop(sh.languge);
}

void Online::show(std::string_view path, bool visible) const {
  if (auto o = sh.lookup(path)) o->setVisible(visible);
}

// A path that finds nothing counts as not shown.
bool Online::shown(std::string_view path) const {
  auto o = sh.lookup(path);
  return o && o->visible();
}

// The caller learns nothing of the outcome: an empty or refused link leaves only a trace.
void Online::openLink(const std::string& url) const {
  if (url.empty()) {
    traceDebug("links", "no link to open");
    return;
  }
  if (!sh.services().links.openUrl(url)) traceWarn("links", "the link was refused");
}

void Online::openMail() const {
  if (!sh.services().links.composeMail(mail.link())) traceWarn("mail", "the mail link was refused");
}

// The parts are joined as they are, so contentServer has to end with a slash. The file "a.xml"
// gives the server followed by externaloffers/multipleoffers/a.xml.
std::string Online::offersUrl(std::string_view file) const {
  return sh.services().config.contentServer + "externaloffers/multipleoffers/" + std::string(file);
}

std::string Online::cacheBuster() const {
  // The wall clock in microseconds with random low digits, and never the same twice in a run:
  // every request of every start carries a query no cache has seen.
  static std::atomic<uint64_t> last{0};
  // Drawn once per run; only its last three digits are used.
  static const uint64_t salt = std::random_device{}();
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // With micros 1700000 and salt 4321 the value is 1700000 * 1000 + 321 = 1700000321.
  uint64_t value = static_cast<uint64_t>(micros) * 1000 + salt % 1000;
  // If another thread stores first, the exchange fails and loads its value into prev, and the next
  // round works from that. A second call in the same microsecond, or after the clock was set back,
  // finds its value no higher than prev and takes prev + 1, here 1700000322.
  uint64_t prev = last.load();
  while (!last.compare_exchange_weak(prev, std::max(value, prev + 1))) {
  }
  // After the successful exchange prev still holds the value that was replaced, so this repeats
  // the same sum and gives exactly the number that was stored.
  value = std::max(value, prev + 1);
  return "?" + std::to_string(value);
}

}  // namespace lf::shell::online
