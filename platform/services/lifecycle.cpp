/*
 * Records what the front-end signals and queues the matching handler calls through one shared
 * Delivery. signalActivate(), signalDeactivate() and requestQuit() change State at once, before
 * the handlers run, so the getters can be ahead of them. A Back key whose handler leaves it
 * unprevented ends in requestQuit(), which queues a second call.
 */
#include "platform/services/lifecycle.h"

#include <utility>

#include "platform/services/detail/delivery.h"
#include "platform/trace/trace.h"

namespace lf {

using services_detail::Delivery;
using services_detail::fire;

namespace {
constexpr const char* kTag = "lifecycle";
}

struct AppLifecycle::State {
  State(Loop& loop, std::string appVersion) : delivery(loop, 0), version(std::move(appVersion)) {}

  Delivery delivery;
  std::string version;
  bool active = true;
  std::function<void()> quitHandler;
  bool quitRequested = false;
  int landscapeRequests = 0;
  bool immersiveSupported = true;
  bool immersive = false;
};

AppLifecycle::AppLifecycle(Loop& loop, std::string appVersion)
    : s_(std::make_unique<State>(loop, std::move(appVersion))) {}

AppLifecycle::~AppLifecycle() = default;

// If a deactivate and then an activate are signalled before the loop turns, both handlers run, but
// isActive() is already true in each.
void AppLifecycle::signalActivate() {
  s_->active = true;
  s_->delivery.later([this] {
    traceDebug(kTag, "activate");
    fire(onActivate);
  });
}

void AppLifecycle::signalDeactivate() {
  s_->active = false;
  s_->delivery.later([this] {
    traceDebug(kTag, "deactivate");
    fire(onDeactivate);
  });
}

void AppLifecycle::signalBackKey() {
  s_->delivery.later([this] {
    BackKeyEvent event;
    fire(onBackKey, event);
    // Read as soon as the handler returns, so preventDefault() must be called inside it; event is
    // a local, and no reference to it may be kept.
    if (!event.defaultPrevented()) {
      traceDebug(kTag, "back key: default action");
      requestQuit();
    }
  });
}

bool AppLifecycle::isActive() const { return s_->active; }

void AppLifecycle::setQuitHandler(std::function<void()> handler) {
  s_->quitHandler = std::move(handler);
}

// The handler is looked up at delivery, so one set after the request but before that turn still
// gets the call. Each repeated request queues another call.
void AppLifecycle::requestQuit() {
  s_->quitRequested = true;
  State* s = s_.get();
  s->delivery.later([s] {
    if (s->quitHandler) {
      fire(s->quitHandler);
    } else {
      traceWarn(kTag, "quit requested, but the app set no quit handler");
    }
  });
}

bool AppLifecycle::quitRequested() const { return s_->quitRequested; }

void AppLifecycle::requestLandscape() { ++s_->landscapeRequests; }
int AppLifecycle::landscapeRequests() const { return s_->landscapeRequests; }
bool AppLifecycle::isImmersiveSupported() const { return s_->immersiveSupported; }
// Losing support also ends immersive mode, and regaining it does not bring the mode back.
void AppLifecycle::setImmersiveSupported(bool supported) {
  s_->immersiveSupported = supported;
  if (!supported) s_->immersive = false;
}
void AppLifecycle::setImmersive(bool on) { s_->immersive = on && s_->immersiveSupported; }
bool AppLifecycle::immersive() const { return s_->immersive; }

const std::string& AppLifecycle::appVersion() const { return s_->version; }
void AppLifecycle::setAppVersion(std::string version) { s_->version = std::move(version); }

}  // namespace lf
