// Loading a verified code module: its bytes go to a private cache folder and are dlopen'ed.
//
// The cache folder (mode 0700) holds one file per module, named by a digest of its bytes and
// written atomically (temp file, fsync, rename). Files left by earlier runs are removed the
// first time a folder is used in a run. Modules are opened with RTLD_NOW | RTLD_LOCAL and stay
// open for the rest of the process: objects of their classes may outlive the movie that made
// them, so they are never closed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/movie/loader/abi.h"

namespace lf::movie {

struct OpenedModule {
  RegisterEntry entry = nullptr;  // lf_movie_register
  std::filesystem::path path;     // the cached file
  std::string error;
  bool localFault = false;  // the error lies with this machine (cache folder), not the module
  explicit operator bool() const { return entry != nullptr; }
};

// Writes (unless this run already opened the same bytes) and opens the module.
OpenedModule openCodeModule(const std::filesystem::path& cacheDir, std::span<const uint8_t> code);

}  // namespace lf::movie
