// The app's storage folder: whole-value files (one AMF3 value each), raw byte files, and the
// bookkeeping that keeps them safe across crashes.
//
// Every replacement is atomic: the new content goes to a temp file in the same folder, is
// fsynced and renamed over the old file, and the folder is fsynced. Before a good file is
// replaced it is kept as "<name>.bak" (hard link, renamed into place), so at every instant
// either the old or the new content is readable through the main file or its backup. A file
// that fails to decode is never deleted: it is copied aside to "<name>.damaged-<n>" and the
// backup is used in its place when that decodes. A file counts as good only when its reader
// accepts it: a reader may give a check (setCheck), and a value that decodes but fails it is
// damaged like one that does not decode. Only a good file is ever kept as the backup. An empty
// main file beside a good backup counts as damaged too (its content was lost), and so does a
// missing one (deleted, or a link that leads nowhere, which is set aside): only a main file and
// backup both missing or unusable is a fresh start (a backup that is not good is set aside). A
// main file that cannot be read at all (no permission, a folder in its place, an I/O error) is
// moved aside whole under a damaged name, so that saving goes on in a fresh file; only when it
// cannot be moved is it left alone, never replaced, and its backup read in its place.
//
// Names are plain file names only. Refused: empty, containing "/", "\", NUL or "..", starting
// with ".", longer than 200 bytes, and the names this layer reserves for itself (ending in
// ".bak" or containing ".damaged-"). Temp files are hidden (".<name>.tmp"), so they can never
// collide with a stored name; a stale one left by a crash is ignored and removed.
//
// Nothing here throws; every failure comes back as a result with a reason and is traced.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/value.h"

namespace lf {

// $XDG_DATA_HOME/lanternfold, or ~/.local/share/lanternfold. Not created here.
std::filesystem::path defaultStorageDir();

enum class ReadStatus {
  Ok,                   // the main file decoded
  Empty,                // the main file has length 0 and no backup decodes (a normal state:
                        // created, never written); with a backup that decodes, it is restored
  Missing,              // no main file, and no good backup
  RecoveredFromBackup,  // the main file was missing, damaged, unreadable or empty (and
                        // set aside); the backup is good and now is the main file again
  BackupOnly,           // the main file could not be read nor moved aside and is left as it is;
                        // the value is the backup's (writes of that name fail meanwhile)
  Damaged,              // neither the main file nor a backup is good; both were set aside
  Failed,               // the read could not be made (refused name; an unreadable file that
                        // cannot be moved aside, without a good backup); nothing moved
};
const char* toString(ReadStatus s);

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  Value value;                          // set when hasValue()
  std::string error;                    // why, for every status but Ok, Empty and Missing
  std::vector<std::string> movedAside;  // names the damaged files were copied or moved to
  // Damaged: the main file's value when it decoded but its reader's check refused it (kept
  // aside too), for a reader that can still use part of it.
  Value rejected;

  bool hasValue() const {
    return status == ReadStatus::Ok || status == ReadStatus::RecoveredFromBackup ||
           status == ReadStatus::BackupOnly;
  }
};

// A reader's test of a value that decoded: empty when the reader can use it, else why not.
using ValueCheck = std::function<std::string(const Value&)>;

struct BytesResult {
  ReadStatus status = ReadStatus::Failed;  // Ok, Empty, Missing or Failed
  std::vector<uint8_t> bytes;
  std::string error;
};

struct StorageResult {
  bool ok = false;
  std::string error;  // the reason when !ok
  explicit operator bool() const { return ok; }
};

class Storage {
 public:
  // The folder is created on demand by the first write.
  explicit Storage(std::filesystem::path dir);

  const std::filesystem::path& dir() const { return dir_; }

  // The reader's check of the values of `name`: reads count a value that fails it as damage,
  // and writes keep only a value that passes it as the backup. Null removes it.
  void setCheck(std::string_view name, ValueCheck check);
  // Values of `name` that fail the check by being incomplete rather than damaged (a record
  // written before it held everything): true for such a value. A main file holding one is set
  // aside for a good backup like damage; without a good backup it is read as it is (status Ok,
  // nothing set aside), still never kept as a backup. Null removes it.
  void setIncomplete(std::string_view name, std::function<bool(const Value&)> incomplete);

  // Null when the name is acceptable, else the reason it is refused.
  static std::optional<std::string> checkName(std::string_view name);

  // Full path of a stored file, for code that must hand a path on (empty for a refused name).
  std::filesystem::path pathOf(std::string_view name) const;

  // Whether the main file exists (false for a refused name).
  bool exists(std::string_view name) const;
  // Length of the main file; nullopt when missing or refused.
  std::optional<uint64_t> size(std::string_view name) const;

  // Leaves the file at length 0 (created when missing), atomically. A good previous value is
  // kept as the backup, a damaged one is set aside.
  StorageResult createOrEmpty(std::string_view name);
  // Creates, at length 0, each of the files that does not exist yet (an existing file is left
  // as it is), without syncing the folder: an empty file lost to a crash is only missing again,
  // and the folder's next write syncs it. Fails on the first file that cannot be created (the
  // others stay).
  StorageResult createMissing(std::span<const std::string> names);

  // Reads and decodes the one value the file holds. readObject does the same but also counts
  // a value that is not an object as damage.
  ReadResult readValue(std::string_view name);
  ReadResult readObject(std::string_view name);

  // Encodes the value and replaces the file atomically, keeping the previous good value as
  // the backup.
  StorageResult writeValue(std::string_view name, const Value& value);

  // Raw files (no decoding, so no damage check and no recovery; the backup is kept the same
  // way when a non-empty file is replaced).
  BytesResult readBytes(std::string_view name);
  StorageResult writeBytes(std::string_view name, std::span<const uint8_t> bytes);
  // Makes `file`, a file in the storage folder written by other means (a download's body), the
  // raw file `name`, as writeBytes would with its bytes: made durable, then renamed into place
  // with the previous file kept as the backup. `file` is gone afterwards when it succeeds.
  StorageResult adoptFile(std::string_view name, const std::filesystem::path& file);

  // Deletes the file and its backup (a missing file is no error). Files set aside as damaged
  // stay.
  StorageResult remove(std::string_view name);

 private:
  enum class Kind { Value, ObjectValue, Bytes };
  struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    int64_t mtimeNs = 0;
    int64_t ctimeNs = 0;
    bool operator==(const FileId&) const = default;
  };

  // A file this instance wrote or read, and whether its value passed the check.
  struct Known {
    FileId id;
    bool good = false;
  };

  StorageResult replace(std::string_view name, std::span<const uint8_t> bytes, Kind kind,
                        bool good);
  ReadResult readDecoded(std::string_view name, Kind kind);
  const ValueCheck* checkOf(std::string_view name) const;
  // Whether a value its check refused is one of the incomplete values of `name`.
  bool isIncomplete(std::string_view name, const Value& refused) const;
  std::string setAside(std::string_view name, std::span<const uint8_t> bytes, std::string* err);
  std::string moveAside(std::string_view name, std::string* err);
  std::string moveAside(const std::filesystem::path& from, std::string_view name,
                        std::string* err);
  void setAsideBackup(std::string_view name, std::span<const uint8_t> bytes, ReadResult& r);
  bool restoreFromBackup(std::string_view name, std::span<const uint8_t> bytes);
  void remember(std::string_view name, bool good);
  enum class Previous { None, Good, SetAside, Stop };  // what the replaced file is
  Previous judgePrevious(std::string_view name, Kind kind, std::string* warning);
  bool prepareBackup(std::string_view name, std::string* warning);
  void placeBackup(std::string_view name, std::string* warning);
  void cleanTemps(std::string_view name);

  std::filesystem::path dir_;
  // Identity of main files this instance wrote or read: such a file need not be decoded again
  // to know whether it may become the backup (one of ours that failed the check is replaced
  // without a backup and without a damaged copy: its value is the caller's own).
  std::map<std::string, Known, std::less<>> known_;
  std::map<std::string, ValueCheck, std::less<>> checks_;
  std::map<std::string, std::function<bool(const Value&)>, std::less<>> incomplete_;
};

}  // namespace lf
