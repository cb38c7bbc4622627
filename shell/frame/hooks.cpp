// Services the start-up chain starts whose handling belongs to other modules of the shell
// (coins and ads, online services, the screens after the chain, level hosting). Each body makes
// the first call through the platform interface where there is one; what follows from the
// service's answers is filled in by the owning module.
#include "platform/trace/trace.h"
#include "shell/frame/shell.h"

namespace lf::shell {

namespace {
constexpr const char* kTag = "shell";

// For the stubs of operations whose module is not there yet (none at the moment).
[[maybe_unused]] void notYet(const char* what) {
  traceDebug(kTag, std::string(what) + ": not handled yet");
}
}  // namespace

// ---- coins, paid help and ads ----

// Coin, help and ad operations: shell/economy/shell_economy.cpp

// ---- online services: shell/online/shell_online.cpp ----

// ---- sounds, the common user-interface movie, analytics: shell/frame/screens/ ----

// ---- the screens after the chain: shell/frame/screens/ ----

// ---- level hosting, the version list, the pause overlay: shell/progress/hosting/ ----

}  // namespace lf::shell
