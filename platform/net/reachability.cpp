/*
 * Tells on a timer whether one address answers: probe() sends a HEAD request through Http, and
 * settle() passes the outcome to onStatus, once after start() and then only when it changes. The
 * timer and the probe call back into this object, so stop() ends both before it goes.
 */
#include "platform/net/reachability.h"

#include <utility>

#include "platform/trace/trace.h"

namespace lf {

Reachability::Reachability(Loop& loop, Http& http, ReachabilityOptions options)
    : loop_(loop), http_(http), options_(std::move(options)) {}

Reachability::~Reachability() { stop(); }

void Reachability::start() {
  if (running_) return;
  running_ = true;
  reported_ = false;
  interval_ = loop_.setInterval(options_.intervalMs, [this] { probe(); });
  probe();
}

void Reachability::stop() {
  if (!running_) return;
  running_ = false;
  if (interval_ != 0) loop_.cancel(interval_);
  interval_ = 0;
  // Silences a probe still under way, whose handlers capture `this`.
  probe_.cancel();
  probe_ = {};
}

void Reachability::probe() {
  if (!running_ || probe_.pending()) return;  // one probe at a time
  HttpOptions opts;
  opts.headOnly = true;
  opts.timeoutMs = options_.timeoutMs;
  opts.connectTimeoutMs = options_.timeoutMs;
  HttpHandlers h;
  h.onComplete = [this](const HttpResponse&) { settle(true); };
  h.onError = [this](const HttpError& e) {
    // An answer of any kind means the network reaches the address.
    const bool answered =
        e.kind == HttpErrorKind::HttpStatus || e.kind == HttpErrorKind::Truncated ||
        e.kind == HttpErrorKind::TooLarge || e.kind == HttpErrorKind::Redirects ||
        e.kind == HttpErrorKind::BadAnswer || e.kind == HttpErrorKind::Untrusted;
    settle(answered);
  };
  probe_ = http_.get(options_.url, std::move(h), opts);
}

void Reachability::settle(bool available) {
  if (!running_) return;
  const bool changed = available != available_;
  available_ = available;
  // The first result after start() goes out even if it equals the old value, as start() clears
  // reported_.
  if (reported_ && !changed) return;
  reported_ = true;
  traceDebug("net.reachability", available ? "available" : "unavailable");
  auto fn = onStatus;  // a copy: the handler may stop or re-arm the monitor
  if (fn) fn(ReachabilityStatus{available});
}

}  // namespace lf
