#include "platform/storage/storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/amf/amf3.h"
#include "platform/storage/durable.h"
#include "platform/trace/trace.h"

namespace lf {
namespace {

constexpr std::string_view kTag = "storage";
constexpr size_t kMaxNameBytes = 200;  // leaves room for the suffixes within NAME_MAX
constexpr int kMaxAsideCopies = 1000;

std::string errnoText(int e) { return std::error_code(e, std::generic_category()).message(); }

// Built by appending: "x" + std::string trips a false -Wrestrict in GCC 12 at -O3.
std::string wrap(std::string_view before, std::string_view name, std::string_view after) {
  std::string s;
  s.reserve(before.size() + name.size() + after.size());
  s.append(before).append(name).append(after);
  return s;
}

std::string inQuotes(std::string_view name) { return wrap("'", name, "'"); }

int64_t toNs(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

// An fd closed on every path.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

struct FileRead {
  enum class Status { Ok, Missing, Failed } status = Status::Failed;
  std::vector<uint8_t> bytes;
  struct stat st {};
  std::string error;
};

FileRead readWholeFile(const std::filesystem::path& path) {
  FileRead r;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    int e = errno;
    r.status = e == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed;
    r.error = "cannot open: " + errnoText(e);
    return r;
  }
  if (::fstat(fd.get(), &r.st) != 0) {
    r.error = "cannot stat: " + errnoText(errno);
    return r;
  }
  if (!S_ISREG(r.st.st_mode)) {
    r.error = "not a regular file";
    return r;
  }
  r.bytes.reserve(static_cast<size_t>(r.st.st_size));
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.error = "read error: " + errnoText(errno);
      r.bytes.clear();
      return r;
    }
    if (n == 0) break;
    r.bytes.insert(r.bytes.end(), buf, buf + n);
  }
  r.status = FileRead::Status::Ok;
  return r;
}

void unlinkQuietly(const std::filesystem::path& path) { ::unlink(path.c_str()); }

// The durable write of every stored file (see durable.h). With `exclusive` the file must not
// exist yet (*openErrno tells EEXIST apart), and a file it created but could not fill is removed.
std::string writeDurable(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         bool exclusive, int* openErrno = nullptr) {
  return durable::writeFile(path, bytes, {.exclusive = exclusive}, openErrno);
}

// Writes `path` as a new file: whatever stands at that name is unlinked first (a folder there
// makes the write fail), and a file it made but could not fill is removed.
std::string writeNew(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  unlinkQuietly(path);
  return writeDurable(path, bytes, /*exclusive=*/true);
}

// Makes the folder's entries (renames, new files) durable.
std::string fsyncDir(const std::filesystem::path& dir) { return durable::syncFolder(dir); }

std::string tempName(std::string_view name) { return wrap(".", name, ".tmp"); }
std::string backupName(std::string_view name) { return wrap("", name, ".bak"); }
std::string backupTempName(std::string_view name) { return wrap(".", name, ".bak.tmp"); }

// Decodes a stored value and puts it to its reader's check; empty string when good (the value
// in *out), else what is wrong with it (a value the check refused in *rejected, when given).
std::string judge(std::span<const uint8_t> bytes, bool wantObject, const ValueCheck* check,
                  Value* out, Value* rejected = nullptr) {
  amf::DecodeResult dec;
  try {
    dec = amf::decode(bytes);
  } catch (const std::exception& e) {
    return std::string("cannot decode: ") + e.what();
  }
  if (!dec.ok) return dec.error.empty() ? "cannot decode" : dec.error;
  if (wantObject && !dec.value.isObject()) {
    return std::string("holds ") + typeName(dec.value.type()) + " where an object is expected";
  }
  if (check != nullptr && *check) {
    std::string why;
    try {
      why = (*check)(dec.value);
    } catch (const std::exception& e) {
      why = std::string("cannot be checked: ") + e.what();
    }
    if (!why.empty()) {
      if (rejected != nullptr) *rejected = std::move(dec.value);
      return "its reader refuses it: " + why;
    }
  }
  *out = std::move(dec.value);
  return {};
}

}  // namespace

std::filesystem::path defaultStorageDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "lanternfold";
  const char* home = std::getenv("HOME");
  std::string homeDir = home != nullptr ? home : "";
  if (homeDir.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
      homeDir = pw->pw_dir;
    }
  }
  if (homeDir.empty()) return std::filesystem::path("lanternfold");
  return std::filesystem::path(homeDir) / ".local" / "share" / "lanternfold";
}

const char* toString(ReadStatus s) {
  switch (s) {
    case ReadStatus::Ok:
      return "ok";
    case ReadStatus::Empty:
      return "empty";
    case ReadStatus::Missing:
      return "missing";
    case ReadStatus::RecoveredFromBackup:
      return "recovered from backup";
    case ReadStatus::BackupOnly:
      return "backup only";
    case ReadStatus::Damaged:
      return "damaged";
    case ReadStatus::Failed:
      return "failed";
  }
  return "?";
}

Storage::Storage(std::filesystem::path dir) : dir_(std::move(dir)) {}

void Storage::setCheck(std::string_view name, ValueCheck check) {
  if (check) {
    checks_[std::string(name)] = std::move(check);
  } else {
    checks_.erase(std::string(name));
  }
  known_.erase(std::string(name));  // judged by the old check
}

void Storage::setIncomplete(std::string_view name, std::function<bool(const Value&)> incomplete) {
  if (incomplete) {
    incomplete_[std::string(name)] = std::move(incomplete);
  } else {
    incomplete_.erase(std::string(name));
  }
}

bool Storage::isIncomplete(std::string_view name, const Value& refused) const {
  auto it = incomplete_.find(name);
  if (it == incomplete_.end() || refused.isUndefined()) return false;
  try {
    return it->second(refused);
  } catch (const std::exception&) {
    return false;
  }
}

const ValueCheck* Storage::checkOf(std::string_view name) const {
  auto it = checks_.find(name);
  return it == checks_.end() ? nullptr : &it->second;
}

// Notes the main file as it is on disk now, as passing its check or not.
void Storage::remember(std::string_view name, bool good) {
  struct stat st {};
  if (::stat((dir_ / std::string(name)).c_str(), &st) != 0) {
    known_.erase(std::string(name));
    return;
  }
  known_[std::string(name)] =
      Known{FileId{st.st_dev, st.st_ino, st.st_size, toNs(st.st_mtim), toNs(st.st_ctim)}, good};
}

std::optional<std::string> Storage::checkName(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.size() > kMaxNameBytes) return "name longer than 200 bytes";
  if (name.find('\0') != std::string_view::npos) return "name contains NUL";
  if (name.find('/') != std::string_view::npos) return "name contains '/'";
  if (name.find('\\') != std::string_view::npos) return "name contains '\\'";
  if (name.find("..") != std::string_view::npos) return "name contains '..'";
  if (name.front() == '.') return "name starts with '.'";
  if (name.ends_with(".bak") || name.find(".damaged-") != std::string_view::npos) {
    return "name is reserved for backups and damaged copies";
  }
  return std::nullopt;
}

namespace {
// Checks a name, tracing a refusal.
std::optional<std::string> refuse(std::string_view op, std::string_view name) {
  auto why = Storage::checkName(name);
  if (why) {
    // The name may hold anything: print only its length.
    traceError(kTag, std::string(op) + ": refused a name of " + std::to_string(name.size()) +
                         " bytes: " + *why);
  }
  return why;
}
}  // namespace

std::filesystem::path Storage::pathOf(std::string_view name) const {
  if (refuse("pathOf", name)) return {};
  return dir_ / std::string(name);
}

bool Storage::exists(std::string_view name) const {
  if (refuse("exists", name)) return false;
  struct stat st {};
  return ::stat((dir_ / std::string(name)).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<uint64_t> Storage::size(std::string_view name) const {
  if (refuse("size", name)) return std::nullopt;
  struct stat st {};
  if (::stat((dir_ / std::string(name)).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return std::nullopt;
  }
  return static_cast<uint64_t>(st.st_size);
}

void Storage::cleanTemps(std::string_view name) {
  unlinkQuietly(dir_ / tempName(name));
  unlinkQuietly(dir_ / backupTempName(name));
}

// Copies damaged bytes to the first free "<name>.damaged-<n>". Returns that name, or empty
// with *err set.
std::string Storage::setAside(std::string_view name, std::span<const uint8_t> bytes,
                              std::string* err) {
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    std::string aside = std::string(name) + ".damaged-" + std::to_string(n);
    int openErrno = 0;
    std::string why = writeDurable(dir_ / aside, bytes, /*exclusive=*/true, &openErrno);
    if (why.empty()) {
      if (std::string d = fsyncDir(dir_); !d.empty()) traceWarn(kTag, inQuotes(aside) + ": " + d);
      return aside;
    }
    if (openErrno != EEXIST) {  // not a number already taken: a real failure
      *err = "cannot set the damaged file aside: " + why;
      return {};
    }
  }
  *err = "cannot set the damaged file aside: too many damaged copies";
  return {};
}

// Moves an unreadable file (no permission, a folder, an I/O error) standing at `from` (the main
// file of `name` or its backup) to the first free "<name>.damaged-<n>", whole and untouched: a
// rename needs no reading. Returns that name, or empty with *err set.
std::string Storage::moveAside(std::string_view name, std::string* err) {
  return moveAside(dir_ / std::string(name), name, err);
}

std::string Storage::moveAside(const std::filesystem::path& from, std::string_view name,
                               std::string* err) {
  const std::filesystem::path& mainPath = from;
  for (int n = 1; n <= kMaxAsideCopies; ++n) {
    std::string aside = std::string(name) + ".damaged-" + std::to_string(n);
    const std::filesystem::path asidePath = dir_ / aside;
    int e = 0;
    if (::renameat2(AT_FDCWD, mainPath.c_str(), AT_FDCWD, asidePath.c_str(), RENAME_NOREPLACE) !=
        0) {
      e = errno;
      if (e == EINVAL || e == ENOSYS) {
        // A file system without the no-replace rename: a taken number is skipped by hand.
        struct stat st {};
        if (::lstat(asidePath.c_str(), &st) == 0) continue;
        e = ::rename(mainPath.c_str(), asidePath.c_str()) == 0 ? 0 : errno;
      }
    }
    if (e == EEXIST || e == ENOTEMPTY) continue;
    if (e != 0) {
      *err = "cannot move the file aside: " + errnoText(e);
      return {};
    }
    if (std::string d = fsyncDir(dir_); !d.empty()) traceWarn(kTag, inQuotes(aside) + ": " + d);
    return aside;
  }
  *err = "cannot move the file aside: too many damaged copies";
  return {};
}

// A backup that is not good is set aside, so that a later write starts a fresh one.
void Storage::setAsideBackup(std::string_view name, std::span<const uint8_t> bytes,
                             ReadResult& r) {
  std::string why;
  std::string aside = setAside(name, bytes, &why);
  if (aside.empty()) {
    traceWarn(kTag, inQuotes(backupName(name)) + ": " + why);
    return;
  }
  r.movedAside.push_back(aside);
  unlinkQuietly(dir_ / backupName(name));
}

// The backup's content becomes the main file again (atomically; the backup stays). False, traced,
// when it cannot be written: the value is still the backup's, and the next write saves it.
bool Storage::restoreFromBackup(std::string_view name, std::span<const uint8_t> bytes) {
  const std::filesystem::path temp = dir_ / tempName(name);
  const std::filesystem::path mainPath = dir_ / std::string(name);
  std::string why = writeNew(temp, bytes);
  if (why.empty() && ::rename(temp.c_str(), mainPath.c_str()) != 0) {
    int e = errno;
    why = "rename: " + errnoText(e);
  }
  if (!why.empty()) {
    unlinkQuietly(temp);
    known_.erase(std::string(name));
    traceWarn(kTag, inQuotes(name) + ": cannot restore the main file from the backup: " + why);
    return false;
  }
  fsyncDir(dir_);
  remember(name, true);
  return true;
}

// Before the main file is replaced: a good one becomes the backup, a damaged one is copied
// aside. The backup is linked under a temp name and renamed into place, so "<name>.bak" is
// always either the previous backup or the whole previous main file. Failing to keep the
// backup does not stop the write (the new content is still saved whole); it is reported in
// *warning. Returns false only when the write must not go on: a damaged file that cannot be
// copied aside would be lost by the rename.
Storage::Previous Storage::judgePrevious(std::string_view name, Kind kind, std::string* warning) {
  const std::filesystem::path mainPath = dir_ / std::string(name);
  struct stat st {};
  if (::stat(mainPath.c_str(), &st) != 0) return Previous::None;
  if (S_ISREG(st.st_mode) && st.st_size == 0) return Previous::None;

  FileRead prev;
  if (S_ISREG(st.st_mode)) {
    if (kind == Kind::Bytes) return Previous::Good;
    FileId id{st.st_dev, st.st_ino, st.st_size, toNs(st.st_mtim), toNs(st.st_ctim)};
    if (auto known = known_.find(name); known != known_.end() && known->second.id == id) {
      // One of ours that its check refused is the caller's own value: no backup, no copy.
      return known->second.good ? Previous::Good : Previous::None;
    }
    prev = readWholeFile(mainPath);
    if (prev.status == FileRead::Status::Missing) return Previous::None;
  }
  if (prev.status != FileRead::Status::Ok) {
    // What cannot be read cannot be judged or kept: it is moved aside whole.
    std::string why = S_ISREG(st.st_mode) ? prev.error : "not a regular file";
    std::string aside = moveAside(name, warning);
    if (aside.empty()) {
      *warning = "cannot read the file being replaced (" + why + "), left as it is; " + *warning;
      return Previous::Stop;
    }
    traceWarn(kTag, inQuotes(name) + ": the file being replaced cannot be read (" + why +
                        "), moved aside to " + inQuotes(aside));
    return Previous::SetAside;
  }
  Value ignored, refused;
  if (std::string bad = judge(prev.bytes, /*wantObject=*/kind == Kind::ObjectValue,
                              checkOf(name), &ignored, &refused);
      !bad.empty()) {
    // An incomplete value is no damage, nor a backup: it is replaced as it is.
    if (isIncomplete(name, refused)) return Previous::None;
    std::string aside = setAside(name, prev.bytes, warning);
    if (aside.empty()) return Previous::Stop;
    traceWarn(kTag, inQuotes(name) + ": the file being replaced was damaged (" + bad +
                        "), copied aside to " + inQuotes(aside));
    return Previous::SetAside;
  }
  return Previous::Good;
}

// The good main file, linked (or copied) under the backup's temp name; it is renamed into place
// by placeBackup, so "<name>.bak" is always either the previous backup or the whole previous main
// file. False, with the reason in *warning, when it cannot be: the write goes on without a new
// backup (the new content is still saved whole) and the previous backup stays.
bool Storage::prepareBackup(std::string_view name, std::string* warning) {
  const std::filesystem::path mainPath = dir_ / std::string(name);
  const std::filesystem::path bakTemp = dir_ / backupTempName(name);
  unlinkQuietly(bakTemp);
  if (::link(mainPath.c_str(), bakTemp.c_str()) == 0) return true;
  int e = errno;
  if (e != EPERM && e != EOPNOTSUPP && e != EXDEV && e != EMLINK) {
    *warning = "cannot keep the backup: link: " + errnoText(e);
    return false;
  }
  // No hard links on this file system: copy.
  FileRead prev = readWholeFile(mainPath);
  std::string why = prev.status == FileRead::Status::Ok
                        ? writeDurable(bakTemp, prev.bytes, /*exclusive=*/false)
                        : prev.error;
  if (!why.empty()) {
    unlinkQuietly(bakTemp);
    *warning = "cannot keep the backup: " + why;
    return false;
  }
  return true;
}

void Storage::placeBackup(std::string_view name, std::string* warning) {
  const std::filesystem::path bakTemp = dir_ / backupTempName(name);
  const std::filesystem::path bakPath = dir_ / backupName(name);
  int e = ::rename(bakTemp.c_str(), bakPath.c_str()) == 0 ? 0 : errno;
  struct stat st {};
  if (e != 0 && ::lstat(bakPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    // A folder in the backup's place would leave the good previous file without a backup: it is
    // moved aside whole (never read or deleted), and the backup takes its place.
    std::string why;
    if (std::string aside = moveAside(bakPath, name, &why); !aside.empty()) {
      traceWarn(kTag, inQuotes(backupName(name)) + " is not a file, moved aside to " +
                          inQuotes(aside));
      e = ::rename(bakTemp.c_str(), bakPath.c_str()) == 0 ? 0 : errno;
    } else {
      traceWarn(kTag, inQuotes(backupName(name)) + " is not a file: " + why);
    }
  }
  if (e != 0) {
    *warning = "cannot keep the backup: rename: " + errnoText(e);
    unlinkQuietly(bakTemp);
  }
}

StorageResult Storage::replace(std::string_view name, std::span<const uint8_t> bytes, Kind kind,
                               bool good) {
  auto fail = [&](std::string why) {
    why = "write " + inQuotes(name) + " failed: " + why;
    traceError(kTag, why);
    return StorageResult{false, std::move(why)};
  };
  if (auto why = refuse("write", name)) return StorageResult{false, *why};

  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) return fail("cannot create the storage folder: " + ec.message());

  // 1. The file being replaced: a good one becomes the backup, a damaged one is copied aside
  // (one that cannot be copied aside would be lost by the switch: the write stops).
  std::string warning;
  const Previous previous = judgePrevious(name, kind, &warning);
  if (previous == Previous::Stop) return fail(warning);

  // 2. A good previous file is made ready to become the backup.
  const bool backup = previous == Previous::Good && prepareBackup(name, &warning);

  // 3. The new content, whole and on disk, under a hidden temp name. The temp file is always
  // a new file: nothing left at that name (a stale temp, an old backup of any mode) is opened
  // for writing, so its permissions never make a save fail.
  const std::filesystem::path temp = dir_ / tempName(name);
  if (std::string why = writeNew(temp, bytes); !why.empty()) {
    if (backup) unlinkQuietly(dir_ / backupTempName(name));
    return fail(why);
  }
  if (backup) placeBackup(name, &warning);
  if (!warning.empty()) traceWarn(kTag, inQuotes(name) + ": " + warning);

  // 4. The switch: one rename, atomic.
  const std::filesystem::path mainPath = dir_ / std::string(name);
  if (::rename(temp.c_str(), mainPath.c_str()) != 0) {
    int e = errno;
    unlinkQuietly(temp);
    return fail("rename: " + errnoText(e));
  }
  if (std::string why = fsyncDir(dir_); !why.empty()) traceWarn(kTag, inQuotes(name) + ": " + why);

  if (kind != Kind::Bytes && !bytes.empty()) {
    remember(name, good);
  } else {
    known_.erase(std::string(name));
  }
  return StorageResult{true, {}};
}

StorageResult Storage::createOrEmpty(std::string_view name) {
  // A missing file is only created: there is nothing to keep aside or to switch atomically.
  const std::string n(name);
  struct stat st {};
  if (!checkName(name) && ::lstat((dir_ / n).c_str(), &st) != 0 && errno == ENOENT)
    return createMissing(std::span<const std::string>(&n, 1));
  return replace(name, {}, Kind::Value, /*good=*/false);
}

StorageResult Storage::createMissing(std::span<const std::string> names) {
  for (const std::string& name : names)
    if (auto why = refuse("create", name)) return StorageResult{false, *why};
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) {
    std::string why = "create: cannot create the storage folder: " + ec.message();
    traceError(kTag, why);
    return StorageResult{false, why};
  }
  StorageResult result{true, {}};
  for (const std::string& name : names) {
    const std::filesystem::path path = dir_ / name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;  // made meanwhile, or there already: left as it is
      result = StorageResult{false, "create " + inQuotes(name) + " failed: " + errnoText(errno)};
      traceError(kTag, result.error);
      break;
    }
    ::close(fd);
    known_.erase(name);
  }
  return result;
}

StorageResult Storage::writeValue(std::string_view name, const Value& value) {
  std::vector<uint8_t> bytes;
  try {
    bytes = amf::encode(value);
  } catch (const std::exception& e) {
    std::string why = "write " + inQuotes(name) + " failed: cannot encode: " + e.what();
    traceError(kTag, why);
    return StorageResult{false, why};
  }
  const ValueCheck* check = checkOf(name);
  bool good = true;
  if (check != nullptr && *check) {
    std::string why;
    try {
      why = (*check)(value);
    } catch (const std::exception& e) {
      why = e.what();
    }
    good = why.empty();
    if (!good) traceDebug(kTag, inQuotes(name) + ": written, but not kept as a backup: " + why);
  }
  return replace(name, bytes, Kind::Value, good);
}

StorageResult Storage::writeBytes(std::string_view name, std::span<const uint8_t> bytes) {
  return replace(name, bytes, Kind::Bytes, /*good=*/true);
}

StorageResult Storage::adoptFile(std::string_view name, const std::filesystem::path& file) {
  auto fail = [&](std::string why) {
    why = "keeping " + inQuotes(file.filename().string()) + " as " + inQuotes(name) +
          " failed: " + why;
    traceError(kTag, why);
    return StorageResult{false, std::move(why)};
  };
  if (auto why = refuse("adopt", name)) return StorageResult{false, *why};
  std::error_code ec;
  if (file.parent_path() != dir_ || !std::filesystem::is_regular_file(file, ec))
    return fail("not a file of the storage folder");
  if (std::string why = durable::syncFile(file); !why.empty()) return fail(why);
  std::string warning;
  const bool backup = judgePrevious(name, Kind::Bytes, &warning) == Previous::Good &&
                      prepareBackup(name, &warning);
  if (backup) placeBackup(name, &warning);
  if (!warning.empty()) traceWarn(kTag, inQuotes(name) + ": " + warning);
  if (::rename(file.c_str(), (dir_ / std::string(name)).c_str()) != 0)
    return fail("rename: " + errnoText(errno));
  known_.erase(std::string(name));
  if (std::string why = fsyncDir(dir_); !why.empty()) traceWarn(kTag, inQuotes(name) + ": " + why);
  return StorageResult{true, {}};
}

ReadResult Storage::readValue(std::string_view name) { return readDecoded(name, Kind::Value); }
ReadResult Storage::readObject(std::string_view name) {
  return readDecoded(name, Kind::ObjectValue);
}

ReadResult Storage::readDecoded(std::string_view name, Kind kind) {
  ReadResult r;
  if (auto why = refuse("read", name)) {
    r.error = *why;
    return r;
  }
  cleanTemps(name);
  const bool wantObject = kind == Kind::ObjectValue;
  const ValueCheck* check = checkOf(name);
  const std::filesystem::path mainPath = dir_ / std::string(name);

  const std::filesystem::path bakPath = dir_ / backupName(name);
  // The backup, read once it is wanted: bakErr is empty when it is good (its value in r.value).
  FileRead bak;
  std::string bakErr;
  bool bakRead = false;
  const auto readBackup = [&] {
    bakRead = true;
    bak = readWholeFile(bakPath);
    if (bak.status == FileRead::Status::Missing) {
      bakErr = "no backup";
    } else if (bak.status == FileRead::Status::Failed) {
      bakErr = "backup unreadable: " + bak.error;
    } else if (bak.bytes.empty()) {
      bakErr = "backup is empty";
    } else if (std::string e = judge(bak.bytes, wantObject, check, &r.value); !e.empty()) {
      bakErr = "backup is damaged: " + e;
    }
  };
  // A backup that holds something but is not good.
  const auto badBackup = [&] { return bak.status == FileRead::Status::Ok && !bak.bytes.empty(); };
  // The main file is gone or set aside: a good backup takes its place.
  const auto recover = [&](std::string_view what) {
    r.status = ReadStatus::RecoveredFromBackup;
    restoreFromBackup(name, bak.bytes);
    traceWarn(kTag, r.error + "; " + std::string(what) + ", recovered from the backup");
  };

  FileRead main = readWholeFile(mainPath);
  if (main.status == FileRead::Status::Missing) {
    // Gone (deleted, or a link that leads nowhere) while the backup may still hold everything:
    // a good backup takes its place, so that only a folder holding neither is a fresh start.
    // The app's own "start over" removes the backup first (remove()).
    known_.erase(std::string(name));
    struct stat link {};
    if (::lstat(mainPath.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      std::error_code ec;
      const std::filesystem::path target = std::filesystem::read_symlink(mainPath, ec);
      r.error = inQuotes(name) + " is a link to '" + target.string() + "', which does not exist";
      std::string moveErr;
      if (std::string aside = moveAside(name, &moveErr); !aside.empty()) {
        r.movedAside.push_back(aside);
        r.error += "; set aside as " + inQuotes(aside);
      } else {
        r.error += "; " + moveErr;
      }
    } else {
      r.error = inQuotes(name) + " is missing";
    }
    readBackup();
    if (bakErr.empty()) {
      recover("its backup is good");
      return r;
    }
    if (badBackup()) {
      // Kept aside, so that the fresh start's saves never replace it.
      setAsideBackup(name, bak.bytes, r);
    } else if (bak.status == FileRead::Status::Failed) {
      std::string moveErr;
      if (std::string aside = moveAside(bakPath, name, &moveErr); !aside.empty())
        r.movedAside.push_back(aside);
    }
    if (!r.movedAside.empty())
      traceWarn(kTag, r.error + "; " + bakErr + ": a fresh start");
    else
      r.error.clear();
    r.status = ReadStatus::Missing;
    r.value = Value();
    return r;
  }
  if (main.status == FileRead::Status::Failed) {
    known_.erase(std::string(name));
    r.error = "read " + inQuotes(name) + " failed: " + main.error;
    std::string moveErr;
    std::string aside = moveAside(name, &moveErr);
    readBackup();
    if (aside.empty()) {
      // It cannot be moved either: it is left as it is, and a good backup stands in for it.
      r.error += "; " + moveErr;
      if (bakErr.empty()) {
        r.status = ReadStatus::BackupOnly;
        traceWarn(kTag, r.error + "; using the backup, the file is left as it is");
        return r;
      }
      r.value = Value();
      r.error += "; " + bakErr;
      traceError(kTag, r.error);
      return r;
    }
    r.movedAside.push_back(aside);
    r.error += "; moved aside to " + inQuotes(aside);
    if (bakErr.empty()) {
      recover("saving goes on in a fresh file");
      return r;
    }
    if (badBackup()) setAsideBackup(name, bak.bytes, r);
    r.status = ReadStatus::Damaged;
    r.value = Value();
    r.error += "; " + bakErr;
    traceError(kTag, r.error);
    return r;
  }
  std::string mainErr;
  if (main.bytes.empty()) {
    // Length 0 is the state of a file created and never written, unless a backup is good: then
    // the content was lost (a truncated file) and the backup is restored.
    readBackup();
    if (!bakErr.empty()) {
      if (badBackup()) {
        // A damaged backup beside an empty file is kept aside, never replaced later.
        setAsideBackup(name, bak.bytes, r);
        traceWarn(kTag, inQuotes(name) + " is empty; its " + bakErr);
      }
      r.value = Value();
      r.status = ReadStatus::Empty;
      return r;
    }
    mainErr = "the file is empty";
  } else {
    mainErr = judge(main.bytes, wantObject, check, &r.value, &r.rejected);
  }
  if (mainErr.empty()) {
    r.status = ReadStatus::Ok;
    known_[std::string(name)] =
        Known{FileId{main.st.st_dev, main.st.st_ino, main.st.st_size, toNs(main.st.st_mtim),
                     toNs(main.st.st_ctim)},
              true};
    return r;
  }
  known_.erase(std::string(name));
  if (isIncomplete(name, r.rejected)) {
    if (!bakRead) readBackup();
    if (!bakErr.empty()) {
      // Alone, an incomplete value is what the reader gets; it is never the backup.
      r.status = ReadStatus::Ok;
      r.value = std::move(r.rejected);
      r.rejected = Value();
      if (badBackup()) setAsideBackup(name, bak.bytes, r);  // kept, never replaced later
      known_[std::string(name)] =
          Known{FileId{main.st.st_dev, main.st.st_ino, main.st.st_size, toNs(main.st.st_mtim),
                       toNs(main.st.st_ctim)},
                false};
      return r;
    }
  }
  r.error = inQuotes(name) + " is damaged: " + mainErr;

  // The damaged bytes are kept before anything replaces them.
  std::string asideErr;
  std::string aside = setAside(name, main.bytes, &asideErr);
  if (!aside.empty()) r.movedAside.push_back(aside);

  if (!bakRead) readBackup();

  if (bakErr.empty()) {
    r.rejected = Value();
    if (aside.empty()) {
      // The damaged file cannot be kept aside, so it stays where it is.
      r.status = ReadStatus::RecoveredFromBackup;
      r.error += "; " + asideErr;
      traceWarn(kTag, r.error + "; using the backup");
      return r;
    }
    recover("copied aside to " + inQuotes(aside));
    return r;
  }

  r.status = ReadStatus::Damaged;
  r.value = Value();
  r.error += "; " + bakErr;
  if (aside.empty()) {
    r.error += "; " + asideErr;
  } else {
    unlinkQuietly(mainPath);
    if (badBackup()) setAsideBackup(name, bak.bytes, r);
    fsyncDir(dir_);
    r.error += "; set aside as";
    for (const std::string& a : r.movedAside) r.error += " " + inQuotes(a);
  }
  traceError(kTag, r.error);
  return r;
}

BytesResult Storage::readBytes(std::string_view name) {
  BytesResult r;
  if (auto why = refuse("read", name)) {
    r.error = *why;
    return r;
  }
  cleanTemps(name);
  FileRead f = readWholeFile(dir_ / std::string(name));
  switch (f.status) {
    case FileRead::Status::Missing:
      r.status = ReadStatus::Missing;
      break;
    case FileRead::Status::Failed:
      r.error = "read " + inQuotes(name) + " failed: " + f.error;
      traceError(kTag, r.error);
      break;
    case FileRead::Status::Ok:
      r.status = f.bytes.empty() ? ReadStatus::Empty : ReadStatus::Ok;
      r.bytes = std::move(f.bytes);
      break;
  }
  return r;
}

StorageResult Storage::remove(std::string_view name) {
  if (auto why = refuse("remove", name)) return StorageResult{false, *why};
  known_.erase(std::string(name));
  cleanTemps(name);
  // The backup goes first: a crash in between leaves the main file, never a lone backup.
  for (const std::string& f : {backupName(name), std::string(name)}) {
    if (::unlink((dir_ / f).c_str()) != 0 && errno != ENOENT) {
      int e = errno;
      std::string why = "remove " + inQuotes(f) + " failed: " + errnoText(e);
      traceError(kTag, why);
      return StorageResult{false, why};
    }
  }
  struct stat st {};
  if (::stat(dir_.c_str(), &st) == 0) fsyncDir(dir_);
  return StorageResult{true, {}};
}

}  // namespace lf
