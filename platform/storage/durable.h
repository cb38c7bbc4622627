// Writing files so that they survive a killed process and a power loss: the bytes are written
// whole and fsynced before anything points at them, and a replacement is a rename in the same
// folder followed by an fsync of the folder. Every writer of the app's own files goes through
// here. Nothing throws; a failure comes back as its reason (empty string: done).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace lf::durable {

struct WriteOptions {
  bool exclusive = false;  // the file must not exist yet; one it made but could not fill is removed
  bool noFollow = false;   // a symbolic link in the last component is refused
  mode_t mode = 0644;      // of a new file, less the umask
  bool exactMode = false;  // the mode is set exactly, whatever the umask
};

// Writes the bytes to `path` (truncating it, unless exclusive) and fsyncs it. *openErrno gets the
// errno of a failed open (EEXIST tells a taken name apart).
std::string writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                      const WriteOptions& options = {}, int* openErrno = nullptr);

// Makes a folder's entries (new files, renames) durable.
std::string syncFolder(const std::filesystem::path& dir);
// Makes a file written by other means (a download's body) durable.
std::string syncFile(const std::filesystem::path& path);

// Replaces `dest` atomically: the bytes go to `temp` (in the same folder) with writeFile, which
// is renamed over `dest`, then the folder is synced. The temp file is removed on failure.
std::string replaceFile(const std::filesystem::path& dest, const std::filesystem::path& temp,
                        std::span<const uint8_t> bytes, const WriteOptions& options = {});
std::string replaceFile(const std::filesystem::path& dest, const std::filesystem::path& temp,
                        std::string_view bytes, const WriteOptions& options = {});

// Creates the folder when missing and writes (and removes) a probe file in it: "" when files
// can be kept there, else why not (empty path, a file in the way, no permission, ...).
std::string checkWritableFolder(const std::filesystem::path& dir);

// For tests: called with each file and folder once its fsync succeeded (nullptr: none).
using SyncObserver = std::function<void(const std::filesystem::path&)>;
SyncObserver setSyncObserver(SyncObserver observer);

// For tests: a full disk or a failing device. Each file write asks it first; a non-zero errno
// makes that write fail as the device would (nullptr: none). Returns the previous one.
using WriteFault = std::function<int(const std::filesystem::path&)>;
WriteFault setWriteFault(WriteFault fault);

}  // namespace lf::durable
