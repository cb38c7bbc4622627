// Preloaded into the game by paid_help_kills.sh: SIGKILLs the game at a chosen save. Every save
// of the main record or of a range file ends in the rename that puts the new file in place; once
// the file named by LF_KILL_ARM exists, these renames are counted (each is reported on stderr),
// and LF_KILL_AT says where the kill falls: "before:N" (the N-th save is never made) or
// "after:N" (right after it). Without LF_KILL_AT the saves are only reported.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using RenameFn = int (*)(const char*, const char*);

bool isSaveFile(const char* path) {
  std::string_view name(path);
  if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (name == "Orvandel51Games.conf") return true;
  return name.starts_with("File") && name.ends_with(".conf");
}

bool armed() {
  const char* arm = std::getenv("LF_KILL_ARM");
  return arm != nullptr && *arm != '\0' && ::access(arm, F_OK) == 0;
}

struct Plan {
  bool before = false;
  long at = 0;  // 0: no kill
};

Plan plan() {
  Plan p;
  const char* at = std::getenv("LF_KILL_AT");
  if (at == nullptr) return p;
  std::string_view s(at);
  if (s.starts_with("before:")) {
    p.before = true;
    p.at = std::atol(at + 7);
  } else if (s.starts_with("after:")) {
    p.at = std::atol(at + 6);
  }
  return p;
}

void report(long n, const char* to, const char* what) {
  char line[512];
  int len = std::snprintf(line, sizeof line, "kill-at-write: save %ld %s: %s\n", n, what, to);
  if (len > 0) {
    ssize_t ignored = ::write(2, line, static_cast<size_t>(len));
    (void)ignored;
  }
}

long saves = 0;

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  static RenameFn real = reinterpret_cast<RenameFn>(::dlsym(RTLD_NEXT, "rename"));
  const bool counted = to != nullptr && isSaveFile(to) && armed();
  const Plan p = counted ? plan() : Plan{};
  long n = 0;
  if (counted) {
    n = ++saves;
    if (p.before && p.at == n) {
      report(n, to, "killed before");
      ::kill(::getpid(), SIGKILL);
    }
  }
  const int r = real(from, to);
  if (counted) {
    if (!p.before && p.at == n) {
      report(n, to, "made, killed after");
      ::kill(::getpid(), SIGKILL);
    }
    report(n, to, "made");
  }
  return r;
}
