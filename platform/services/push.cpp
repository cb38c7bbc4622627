/*
 * Plays the push service on one machine: calls check state and configuration at once, while their
 * events pass through Delivery and run in a later loop turn. The permission starts from the
 * configuration unless push.json holds an answer, and a prompt's answer is written back there.
 * Registration needs configure() and an authorised permission, and its success creates the token.
 * Until then the inject calls and refreshToken() return false and deliver nothing. One State holds
 * everything, and the delivered closures reach it through raw pointers.
 */
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <utility>

#include "platform/services/detail/delivery.h"
#include "platform/services/local_push.h"
#include "platform/trace/trace.h"

namespace lf {

using services_detail::Delivery;
using services_detail::fire;

// These names double as the values stored in push.json: loadRemembered() compares against
// "authorised" and "denied", so renaming either here alone makes remembered answers unreadable.
const char* pushAuthorizationName(PushAuthorization status) {
  switch (status) {
    case PushAuthorization::NotDetermined:
      return "not-determined";
    case PushAuthorization::Denied:
      return "denied";
    case PushAuthorization::Authorised:
      return "authorised";
  }
  // Reached only by a value outside the enumerators, such as a bad cast.
  return "?";
}

namespace {

constexpr const char* kTag = "push";

// Joins eight random 32-bit values of eight hex digits each, 64 characters in all. The zero
// padding keeps the length fixed: 0x2a becomes "0000002a".
std::string makeToken() {
  std::random_device rd;
  std::string out;
  // Eight digits and the terminating null.
  char buf[9];
  for (int i = 0; i < 8; ++i) {
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(rd()));
    out += buf;
  }
  return out;
}

}  // namespace

struct LocalPush::State {
  // Members initialise in declaration order, and two steps depend on it: delivery reads
  // c.latencyMs before c is moved away, and status reads config, not the emptied parameter.
  State(Loop& loop, std::filesystem::path stateFolder, LocalPushConfig c)
      : delivery(loop, c.latencyMs),
        folder(std::move(stateFolder)),
        config(std::move(c)),
        status(config.initialStatus) {}

  std::filesystem::path stateFile() const { return folder / "push.json"; }

  // Keeps the configured initial status when there is no folder, no readable file, no JSON object
  // or no known name in it.
  void loadRemembered() {
    if (folder.empty()) return;
    auto text = services_detail::readFile(stateFile());
    if (!text) return;
    // With exceptions turned off, malformed text yields a discarded value, which fails the
    // is_object() test below.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) return;
    std::string s = j.value("authorization", std::string());
    if (s == "authorised") status = PushAuthorization::Authorised;
    if (s == "denied") status = PushAuthorization::Denied;
  }

  // A failed write is only traced; the answer still holds in memory for this object's life.
  void remember() const {
    if (folder.empty()) return;
    nlohmann::json j = {{"authorization", pushAuthorizationName(status)}};
    if (!services_detail::writeFileAtomic(stateFile(), j.dump()))
      traceWarn(kTag, "could not write the push state file");
  }

  // Finds nothing before configure(), since the category list is then empty.
  bool hasAction(const std::string& id) const {
    for (const PushCategory& c : pushConfig.categories)
      for (const PushCategoryAction& a : c.actions)
        if (a.id == id) return true;
    return false;
  }

  Delivery delivery;
  std::filesystem::path folder;
  LocalPushConfig config;
  PushAuthorization status;
  bool configured = false;
  PushConfig pushConfig;
  bool registering = false;
  bool registered = false;
  std::string token;
  int prompts = 0;
};

LocalPush::LocalPush(Loop& loop, std::filesystem::path stateFolder, LocalPushConfig config)
    : s_(std::make_unique<State>(loop, std::move(stateFolder), std::move(config))) {
  s_->loadRemembered();
}

LocalPush::~LocalPush() = default;

bool LocalPush::isSupported() const { return s_->config.supported; }

bool LocalPush::configure(const PushConfig& config) {
  if (!s_->config.supported) return false;
  // Replaces the earlier configuration as a whole; categories from a previous call are not merged
  // in.
  s_->pushConfig = config;
  s_->configured = true;
  traceDebug(kTag, "configured with " + std::to_string(config.categories.size()) +
                       " categories and " + std::to_string(config.channels.size()) + " channels");
  return true;
}

PushAuthorization LocalPush::authorizationStatus() const { return s_->status; }

void LocalPush::requestAuthorization() {
  State* s = s_.get();
  if (!s->config.supported) return;
  // An answer already given is never asked for again, but the event below still goes out with the
  // known status.
  if (s->status == PushAuthorization::NotDetermined) {
    ++s->prompts;
    s->status = s->config.allowOnPrompt ? PushAuthorization::Authorised : PushAuthorization::Denied;
    s->remember();
  }
  PushAuthorization now = s->status;
  traceInfo(kTag, std::string("permission ") + pushAuthorizationName(now));
  // The status is captured by value, so the event reports the answer as it stood when the request
  // was made.
  s->delivery.later([this, now] { fire(onAuthorizationChanged, now); });
}

void LocalPush::registerDevice() {
  State* s = s_.get();
  if (s->registering) return;
  // The outcome is decided now, from the state at the time of the call, and reported later; the
  // first failing condition names the error.
  std::string error;
  if (!s->config.supported || !s->configured) {
    error = "push is not configured";
  } else if (s->status != PushAuthorization::Authorised) {
    error = "notifications are not authorised";
  } else if (s->config.registrationFails) {
    error = "registration failed";
  }
  // Set until the delivery runs, so repeated calls in between are ignored and produce no second
  // set of events.
  s->registering = true;
  s->delivery.later([this, s, error] {
    fire(onRegistering);
    // Cleared before the outcome is reported, so a handler of either result may call
    // registerDevice() again; a call from onRegistering is still ignored.
    s->registering = false;
    if (!error.empty()) {
      traceInfo(kTag, error);
      fire(onRegistrationFailed, error);
      return;
    }
    // Registering again keeps the existing token; only refreshToken() replaces it.
    if (s->token.empty()) s->token = makeToken();
    s->registered = true;
    traceInfo(kTag, "registered, token " + redact(s->token));
    fire(onRegistered, s->token);
  });
}

const std::string& LocalPush::token() const { return s_->token; }

// The reference is mutable and later calls read it afresh, but initialStatus was copied into
// status at construction, so changing it here has no effect.
LocalPushConfig& LocalPush::config() { return s_->config; }
bool LocalPush::isConfigured() const { return s_->configured; }
const PushConfig& LocalPush::pushConfig() const { return s_->pushConfig; }
bool LocalPush::isRegistered() const { return s_->registered; }
int LocalPush::promptCount() const { return s_->prompts; }

bool LocalPush::injectNotification(const PushNotification& notification) {
  if (!s_->registered) {
    traceDebug(kTag, "notification dropped: not registered");
    return false;
  }
  s_->delivery.later([this, notification] { fire(onNotification, notification); });
  return true;
}

bool LocalPush::injectAction(const PushAction& action) {
  if (!s_->registered || !s_->hasAction(action.actionId)) {
    traceDebug(kTag, "action dropped: " + action.actionId);
    return false;
  }
  s_->delivery.later([this, action] { fire(onAction, action); });
  return true;
}

bool LocalPush::injectGroupSelected(const PushGroup& group) {
  if (!s_->registered) return false;
  s_->delivery.later([this, group] { fire(onGroupSelected, group); });
  return true;
}

bool LocalPush::refreshToken() {
  State* s = s_.get();
  if (!s->registered) return false;
  s->token = makeToken();
  traceInfo(kTag, "token changed to " + redact(s->token));
  // token() gives the new value at once, ahead of the event. The copy lets two quick refreshes
  // each announce their own token.
  std::string token = s->token;
  s->delivery.later([this, token] { fire(onTokenChanged, token); });
  return true;
}

}  // namespace lf
