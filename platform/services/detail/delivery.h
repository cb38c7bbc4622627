// Internal helpers shared by the local services: event delivery on the loop and small files.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/time/loop.h"

namespace lf::services_detail {

// Hands a service's events to the loop. Each one runs in a later turn, never inside the call
// that asked, as a task of the application owner: a service's own state must settle even when
// the level that asked has been unloaded meanwhile. Tasks still pending when the Delivery is
// destroyed run as no-ops.
class Delivery {
 public:
  Delivery(Loop& loop, double latencyMs)
      : loop_(loop), latency_(latencyMs), alive_(std::make_shared<char>(0)) {}
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  // Runs fn after the configured latency (0: the next turn).
  TaskId later(std::function<void()> fn) { return after(latency_, std::move(fn)); }

  // Runs fn after ms of loop time.
  TaskId after(double ms, std::function<void()> fn) {
    Loop::OwnerScope app(loop_, 0);
    std::weak_ptr<char> alive = alive_;
    return loop_.callLater(ms, [alive, fn = std::move(fn)] {
      if (!alive.expired()) fn();
    });
  }

  Loop& loop() const { return loop_; }
  double latency() const { return latency_; }
  void setLatency(double ms) { latency_ = ms < 0 ? 0 : ms; }

 private:
  Loop& loop_;
  double latency_;
  std::shared_ptr<char> alive_;
};

// Calls an event handler through a copy, so a handler may re-arm or clear itself while it runs.
template <class Fn, class... Args>
void fire(const Fn& handler, Args&&... args) {
  Fn copy = handler;
  if (copy) copy(std::forward<Args>(args)...);
}

// Whole-file helpers; they never throw. writeFileAtomic writes a temporary beside the target,
// fsyncs it and renames it over the target (then fsyncs the folder), so a reader sees the old or
// the new content, never a part, after a killed process or a power loss alike.
std::optional<std::string> readFile(const std::filesystem::path& path);
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lf::services_detail
