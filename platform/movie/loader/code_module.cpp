/*
 * Turns a module's bytes into a callable entry point: it names them by digest, writes them to a
 * private cache folder and opens that file with dlopen. Equal bytes opened again in the same run
 * get the remembered result without touching the disk. Opening runs the module's static
 * initialisers, and no signature or stamp is checked here, so the checks in openBundle have to
 * come first.
 */
#include "platform/movie/loader/code_module.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <system_error>

#include "platform/movie/loader/bundle.h"
#include "platform/storage/durable.h"
#include "platform/trace/trace.h"

namespace lf::movie {

namespace {

constexpr const char* kTag = "movie.loader";

struct Opened {
  void* handle;
  // Null for a module that loaded but lacks the entry symbol; a later request for the same bytes
  // then fails at once with the same message.
  RegisterEntry entry;
  std::filesystem::path path;
};

// Modules opened in this run, by digest. Never closed (see the header).
std::map<std::string, Opened>& openedModules() {
  static std::map<std::string, Opened> m;
  return m;
}

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The folder exists, is a real folder of ours, and only we can enter it.
bool prepareFolder(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  // The result is not looked at: if the parent is missing, the mkdir below fails and reports it.
  std::filesystem::create_directories(dir.parent_path(), ec);
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    error = errnoText(("cannot create " + dir.string()).c_str());
    return false;
  }
  struct stat st {};
  // lstat does not follow links, so a symbolic link in the folder's place is refused even when it
  // points to a folder of this user.
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    error = dir.string() + " is not a folder of this user";
    return false;
  }
  if ((st.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) {
    error = errnoText(("cannot restrict " + dir.string()).c_str());
    return false;
  }
  // Files from earlier runs: nothing of this run uses them.
  static std::set<std::string> cleaned;
  // Emptied only on the first use in a run; later calls must leave the files of modules opened
  // since then.
  if (cleaned.insert(dir.string()).second) {
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
      std::filesystem::remove(entry.path(), ec);
  }
  return true;
}

bool writeAtomically(const std::filesystem::path& dir, const std::string& name,
                     std::span<const uint8_t> bytes, std::string& error) {
  const std::filesystem::path tmp = dir / ("." + name + ".tmp");
  ::unlink(tmp.c_str());
  const std::string why = durable::replaceFile(dir / name, tmp, bytes,
                                               {.exclusive = true, .noFollow = true, .mode = 0600});
  if (!why.empty()) {
    error = "cannot write " + (dir / name).string() + ": " + why;
    return false;
  }
  return true;
}

}  // namespace

OpenedModule openCodeModule(const std::filesystem::path& cacheDir, std::span<const uint8_t> code) {
  OpenedModule r;
  if (sodium_init() < 0) {
    r.error = "libsodium failed to initialise";
    return r;
  }
  std::array<uint8_t, 16> digest{};
  crypto_generichash(digest.data(), digest.size(), code.data(), code.size(), nullptr, 0);
  const std::string name = toHex(digest) + ".so";
  if (auto it = openedModules().find(name); it != openedModules().end()) {
    r.entry = it->second.entry;
    r.path = it->second.path;
    if (!r.entry) r.error = std::string("the level's code has no ") + kRegisterSymbol;
    return r;
  }
  if (!prepareFolder(cacheDir, r.error) || !writeAtomically(cacheDir, name, code, r.error)) {
    // Marks a failure to store the file, as opposed to code that cannot be loaded.
    r.localFault = true;
    return r;
  }
  r.path = cacheDir / name;
  // RTLD_NOW makes an unresolved symbol fail here and not in the middle of play. RTLD_LOCAL keeps
  // the module's names, such as the entry point that modules share, from serving other libraries'
  // lookups.
  void* handle = ::dlopen(r.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    r.error = std::string("the level's code cannot be loaded: ") + (why ? why : "?");
    ::unlink(r.path.c_str());
    return r;
  }
  void* sym = ::dlsym(handle, kRegisterSymbol);
  if (!sym) {
    r.error = std::string("the level's code has no ") + kRegisterSymbol;
    // The module stays mapped (it may have run static initialisers); it is just never used.
    openedModules().emplace(name, Opened{handle, nullptr, r.path});
    return r;
  }
  r.entry = reinterpret_cast<RegisterEntry>(sym);
  openedModules().emplace(name, Opened{handle, r.entry, r.path});
  traceInfo(kTag, "opened code module " + r.path.string());
  return r;
}

}  // namespace lf::movie
