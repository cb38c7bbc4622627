// Network reachability monitor: probes one address with an HTTP HEAD request on start() and
// then every intervalMs of loop time, until stop().
//
// The address counts as available when the server answers at all (any status): the network
// reaches it. Refused or failed connections and time-outs count as unavailable.
// onStatus runs on the loop: for the first probe after each start(), then whenever the result
// changes. Nothing runs after stop() or destruction. Destroy it before its Http object.
#pragma once

#include <functional>
#include <string>

#include "platform/net/http.h"
#include "platform/time/loop.h"

namespace lf {

struct ReachabilityStatus {
  bool available = false;
};

struct ReachabilityOptions {
  std::string url;
  double intervalMs = 5000;  // loop time between probes
  int timeoutMs = 3000;      // real time allowed for one probe
};

class Reachability {
 public:
  Reachability(Loop& loop, Http& http, ReachabilityOptions options);
  ~Reachability();
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  void start();  // no effect when running; the interval belongs to the current owner
  void stop();   // no effect when stopped
  bool running() const { return running_; }
  bool available() const { return available_; }  // the last probe's result; false before one
  const ReachabilityOptions& options() const { return options_; }

  std::function<void(const ReachabilityStatus&)> onStatus;

 private:
  void probe();
  void settle(bool available);

  Loop& loop_;
  Http& http_;
  ReachabilityOptions options_;
  bool running_ = false;
  bool available_ = false;
  bool reported_ = false;  // a status was reported since start()
  TaskId interval_ = 0;
  HttpRequest probe_;
};

}  // namespace lf
