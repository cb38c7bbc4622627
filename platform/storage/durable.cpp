/*
 * Writes files so that the data reaches the disk before a name points at it. writeFile does the
 * open, write, fsync and close; replaceFile builds on it with a rename and then syncFolder.
 * Failures travel as text, an empty string meaning success. Two process-wide test hooks, guarded
 * by one mutex, can inject a write error or observe syncs.
 */
#include "platform/storage/durable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <utility>

namespace lf::durable {
namespace {

std::string errnoText(int e) { return std::error_code(e, std::generic_category()).message(); }

std::mutex& observerMutex() {
  static std::mutex m;
  return m;
}
SyncObserver& observer() {
  static SyncObserver o;
  return o;
}

WriteFault& writeFault() {
  static WriteFault f;
  return f;
}

// The errno a test makes the write of `p` fail with (0: none).
int faultFor(const std::filesystem::path& p) {
  std::lock_guard lock(observerMutex());
  // The hook runs with the mutex held, so it must not call back into the setters or the writing
  // functions here; the mutex is not recursive. The same goes for the observer.
  return writeFault() ? writeFault()(p) : 0;
}

void synced(const std::filesystem::path& p) {
  std::lock_guard lock(observerMutex());
  if (observer()) observer()(p);
}

std::string quoted(const std::filesystem::path& p) { return "'" + p.filename().string() + "'"; }

}  // namespace

WriteFault setWriteFault(WriteFault f) {
  std::lock_guard lock(observerMutex());
  return std::exchange(writeFault(), std::move(f));
}

SyncObserver setSyncObserver(SyncObserver o) {
  std::lock_guard lock(observerMutex());
  return std::exchange(observer(), std::move(o));
}

std::string writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                      const WriteOptions& options, int* openErrno) {
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
  // With O_EXCL a taken name fails with EEXIST and its content is untouched; O_TRUNC empties it at
  // once, so a later failure can leave a partial file.
  flags |= options.exclusive ? O_EXCL : O_TRUNC;
  if (options.noFollow) flags |= O_NOFOLLOW;
  const int fd = ::open(path.c_str(), flags, options.mode);
  if (fd < 0) {
    const int e = errno;
    if (openErrno != nullptr) *openErrno = e;
    return "cannot create " + quoted(path) + ": " + errnoText(e);
  }
  std::string why;
  // The umask has already been taken off the mode given to open; fchmod ignores it.
  if (options.exactMode && ::fchmod(fd, options.mode) != 0) why = "chmod error: " + errnoText(errno);
  // Asked after the open, so a simulated failure leaves a created file to clean up, as a real one
  // would.
  if (const int e = why.empty() ? faultFor(path) : 0; e != 0) why = "write error: " + errnoText(e);
  size_t done = 0;
  while (why.empty() && done < bytes.size()) {
    // write may take fewer bytes than asked: with 10 to go and 4 taken, the next round starts at
    // offset 4 with 6 left.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = "write error: " + errnoText(errno);
    } else {
      done += static_cast<size_t>(n);
    }
  }
  bool fsynced = false;
  if (why.empty()) {
    if (::fsync(fd) != 0)
      why = "fsync error: " + errnoText(errno);
    else
      fsynced = true;
  }
  if (::close(fd) != 0 && why.empty()) why = "close error: " + errnoText(errno);
  // The exclusive open proves that this call made the file, so an older one is not what gets
  // removed.
  if (!why.empty() && options.exclusive) ::unlink(path.c_str());
  if (why.empty() && fsynced) synced(path);
  return why;
}

std::string syncFolder(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return "cannot open folder: " + errnoText(errno);
  std::string why;
  // Some file systems cannot fsync a folder (EINVAL): their entries are as durable as they get.
  if (::fsync(fd) != 0 && errno != EINVAL) why = "folder fsync error: " + errnoText(errno);
  ::close(fd);
  if (why.empty()) synced(dir);
  return why;
}

std::string syncFile(const std::filesystem::path& path) {
  // fsync covers the file's data whoever wrote it, so a fresh read-only descriptor is enough.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "cannot open " + quoted(path) + ": " + errnoText(errno);
  std::string why;
  if (::fsync(fd) != 0) why = "fsync error: " + errnoText(errno);
  ::close(fd);
  if (why.empty()) synced(path);
  return why;
}

std::string replaceFile(const std::filesystem::path& dest, const std::filesystem::path& temp,
                        std::span<const uint8_t> bytes, const WriteOptions& options) {
  std::string why = writeFile(temp, bytes, options);
  // The bytes are already synced here, so a crash leaves dest as either the old file or the whole
  // new one. Both paths must be on one file system, or rename fails with EXDEV.
  if (why.empty() && ::rename(temp.c_str(), dest.c_str()) != 0) {
    why = "rename to " + quoted(dest) + ": " + errnoText(errno);
  }
  if (!why.empty()) {
    struct stat st {};
    // Only a file of ours is removed (never a folder or link that sits at the temp name).
    if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(temp.c_str());
    return why;
  }
  const std::filesystem::path dir = dest.has_parent_path() ? dest.parent_path() : ".";
  // An error from here comes after the rename: dest already holds the new bytes, but the switch
  // may not survive a power loss.
  return syncFolder(dir);
}

std::string replaceFile(const std::filesystem::path& dest, const std::filesystem::path& temp,
                        std::string_view bytes, const WriteOptions& options) {
  return replaceFile(dest, temp,
                     std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                     options);
}

std::string checkWritableFolder(const std::filesystem::path& dir) {
  if (dir.empty()) return "no folder given";
  std::error_code ec;
  // A link whose target is gone would otherwise read as "File exists".
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(dir, ec)) &&
      !std::filesystem::exists(dir, ec)) {
    std::error_code linkEc;
    const std::filesystem::path target = std::filesystem::read_symlink(dir, linkEc);
    return "it is a link to '" + target.string() + "', which does not exist";
  }
  std::filesystem::create_directories(dir, ec);
  if (ec) return "cannot create the folder: " + ec.message();
  if (!std::filesystem::is_directory(dir, ec)) return "not a folder";
  // mkstemp fills in the X's in place and creates a new file, so the probe does not overwrite
  // anything in the folder.
  std::string name = (dir / ".write-check-XXXXXX").string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return "cannot write in the folder: " + errnoText(errno);
  const uint8_t probe = 0;
  std::string why;
  // Creating a file can succeed on a full disk, so a byte is written as well.
  if (::write(fd, &probe, 1) != 1) why = "cannot write in the folder: " + errnoText(errno);
  ::close(fd);
  ::unlink(name.c_str());
  return why;
}

}  // namespace lf::durable
