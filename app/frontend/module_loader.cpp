// Finding and loading the front-end module (see module.h).
#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/frontend/module.h"
#include "platform/trace/trace.h"

namespace lf::frontend {

// Finds the front-end module near the executable, loads it and has it make a front-end that the
// caller owns. The entry point is kept in a static, so later calls skip the search and just make
// another object. A failed search leaves it null, so the next call tries again.
std::unique_ptr<Frontend> loadFrontend(std::string* error) {
  static FrontendFactory factory = nullptr;
  if (!factory) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    std::vector<fs::path> places;
    if (!ec) {
      places.push_back(exe.parent_path() / kFrontendModule);
      // For /opt/x/bin/app this is /opt/x/lib/lanternfold/lanternfold-frontend.so.
      places.push_back(exe.parent_path().parent_path() / "lib" / "lanternfold" / kFrontendModule);
    }
    std::string why = "the executable's folder is unknown";
    for (const fs::path& place : places) {
      if (!fs::is_regular_file(place, ec)) {
        why = "no " + place.string();
        continue;
      }
      // Loaded for the rest of the run: the fonts, devices and threads it starts are SDL's.
      void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!handle) {
        why = dlerror();
        // Only a missing file moves on to the next place; one that does not load ends the search,
        // so its own error is reported.
        break;
      }
      factory = reinterpret_cast<FrontendFactory>(dlsym(handle, kFrontendEntry));
      if (!factory) {
        why = place.string() + " has no " + kFrontendEntry;
        break;
      }
      traceDebug("app", "front-end loaded from " + place.string());
      break;
    }
    if (!factory) {
      if (error) *error = "cannot load the window and sound module (" + why + ")";
      return nullptr;
    }
  }
  return std::unique_ptr<Frontend>(factory());
}

}  // namespace lf::frontend
