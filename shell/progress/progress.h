// The main progress record and the twelve range files.
//
// The record `sharedobj3` is one object written whole to "Orvandel51Games.conf" (one AMF3 value,
// no header) after nearly every change. The range files "File<a>to<b>.conf" each hold one object
// mapping "Game<N>" to level N's state record. Every write goes through Storage: atomic, with the
// previous good copy kept; a damaged file is set aside and its backup used.
//
// Progress is the base of the shell object: it owns the record, the range objects, the
// level-and-progress fields and the field table into which the shell declares the rest of its
// fields. The write discipline of every persisted field is
//
//   totalCoins += 5;
//   persist(totalCoins);   // the record key of the field ("tcoin") gets the value, then
//   MainStorage
//
// or toRecord(field) when the file may wait for the next write.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/host.h"
#include "platform/storage/storage.h"
#include "platform/value/value.h"
#include "shell/progress/fields.h"

namespace lf::shell {

// One band of level numbers and its file, object and functions.
struct LevelRange {
  int32_t first;
  int32_t last;
  const char* suffix;  // "1to20": File1to20.conf, Object1to20, CreateFile1to20
  std::string fileName() const { return std::string("File") + suffix + ".conf"; }
  std::string objectKey() const { return std::string("Object") + suffix; }
  std::string readerName() const { return std::string("CreateFile") + suffix; }
  std::string writerName() const { return objectKey() + "_storeData" + std::to_string(first); }
};

inline constexpr size_t kRangeCount = 12;
extern const std::array<LevelRange, kRangeCount> kLevelRanges;

// The range that files level `level`: the bands tested in order ("up to 20" first, so 0 files in
// the first band); -1 above 256.
int rangeOf(int32_t level);

class Progress : public engine::Host {
 public:
  static constexpr const char* kMainFile = "Orvandel51Games.conf";
  // Bodies of level files on their way in: "<prefix><level file>.<n>" in the storage folder.
  static constexpr std::string_view kDownloadPrefix = ".download.";

  explicit Progress(Storage& storage);
  ~Progress() override;
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  Storage& storage() const { return storage_; }
  FieldTable& fields() { return fields_; }
  const FieldTable& fields() const { return fields_; }

  // ---- the main record ----
  // A fresh record: an object with one member `data`, an empty object.
  static ObjectPtr freshRecord();
  // Writes the whole record; a failure is traced and the next write tries again. Held for the
  // run when the start-up read could not read the file at all.
  void MainStorage() override;
  // Leaves the main file empty (created when missing).
  void CreateNewFile();
  // The start-up read: a fresh record, then the stored one when the file holds one that passes
  // checkMainRecord (restored with retriveDatas1). A record without `tcoin` (a first start's,
  // written before the level map was shown) empties the file, its keys staying in the record.
  // A damaged file (one that fails the check too) is set aside and its good backup used.
  // Without a good backup, a record with values of the wrong kind is restored key by key, each
  // wrong key getting its field's start value; a fresh record only when nothing decodes. A file that cannot be read is moved aside and saving goes on in a
  // fresh file; one that cannot be moved is held for the run, and the player told.
  void readMainRecord();
  // Copies the record's keys into the fields, key by key, by the declared restore rules, then
  // finishRetrieve(). A stored value of the wrong kind is traced and skipped, and the field's
  // value put back into the record in its place.
  void retriveDatas1();

  // ---- the write discipline ----
  // The field's record key gets its value (the same array or object, not a copy).
  template <class T>
  void toRecord(const T& field) {
    toRecordAt(static_cast<const void*>(&field));
  }
  // toRecord, then MainStorage.
  template <class T>
  void persist(const T& field) {
    toRecordAt(static_cast<const void*>(&field));
    MainStorage();
  }
  void toRecordKey(std::string_view key);  // by record key or field name

  // ---- range files ----
  // CreateFile1to20 ... CreateFile253to256: a fresh empty range object, then the file's object
  // when it has one; true when the file is missing (readRangeFiles creates the missing ones
  // empty, together).
  bool CreateFile(size_t range);
  // All twelve, in band order; first the bodies of downloads older than this start (left by a
  // quit or a kill mid-download) are removed.
  void readRangeFiles();
  ObjectPtr rangeObject(size_t range) const { return ranges_[range]; }
  ObjectPtr rangeObject(std::string_view objectKey) const;  // "Object1to20"; null if unknown
  // Files the record as level `ssst`'s state: "Game<ssst>" in its range object and file, the
  // range object into the main record while the level is open and unfinished, and the main
  // record written whenever it carries that range. A null record does nothing.
  void storeData1(const ObjectPtr& record) override;
  // Object1to20_storeData1 ...: puts the record (when given) under "Game<ssst>" and rewrites
  // the range file. A failed write is traced; the caller goes on.
  void storeRange(size_t range, const ObjectPtr& record);
  // Puts the current range object into the main record while ssst is open and unfinished.
  void WriteGameData();
  // Called at every display frame with the hosted level's record (null when none is hosted):
  // when its progress count (`pcount`) or its number of tasks done (`task<K>`) moved since the
  // last call, the level has made a progress step (a level's last task done is its win), and
  // its band's range file is written at once (atomically, with its backup),
  // so that a kill or a power cut loses at most the step in flight. The main record's copy of
  // the band follows with the record's next write; the start takes the newer of the two.
  void keepLevelStep(const ObjectPtr& record);
  // Range-file writes made by keepLevelStep so far.
  uint64_t stepWrites() const { return stepWrites_; }

  // The shell's "Game<N>" objects.
  ObjectPtr gameRecord(int32_t level) const override;
  void setGameRecord(int32_t level, ObjectPtr record);

  // Whether a stored record is one the reader can use: empty when it is, else why not. The main
  // record must be an object with the coin balance, whose every key the reader restores holds a
  // value of its field's kind (one without the balance alone is a first start's: no damage); a range object maps each key to a level record (an object).
  // Storage holds files to these checks: a record that fails is damaged, never a backup.
  std::string checkMainRecord(const Value& record) const;
  static std::string checkRangeObject(const Value& range);

  // Whether progress cannot be saved in this run: a file that could not be read nor moved aside
  // is held (never written over). The reason, for the message of a headless run.
  bool progressHeld() const { return !heldReason_.empty(); }
  const std::string& heldReason() const { return heldReason_; }

  // Whole-record writes made so far (successful or not), for diagnostics and benchmarks.
  uint64_t mainWrites() const { return mainWrites_; }
  // The start's writes of the main record, gathered: while held, MainStorage only notes that
  // the record changed; flushMainRecord writes it then (once, whatever the number of calls)
  // and releaseMainRecord ends the hold after writing what waits.
  void holdMainRecord() { mainHold_ = true; }
  void flushMainRecord();
  void releaseMainRecord();
  bool mainRecordHeld() const { return mainHold_; }
  // The completed-levels table (`sharedobj.data`, record key `completed`).
  ObjectPtr completedTable() const;

  // ---- level and progress state ----
  int32_t ssnum = 0;         // last level chosen or advanced to
  int32_t offlinecount = 0;  // highest level number whose movie ships with the app
  int32_t Fframe = 0;        // level-map page
  int32_t MyFrame = 0;       // copy of Fframe written with the record
  int32_t levels_completed_totally = 0;
  ObjectPtr sharedobj;  // holder of the completed-levels table in its member `data`
  ArrayPtr StarArray;   // stars per level 1..101
  ArrayPtr rewcount;    // per level: the level number once its completion reward was given
  int32_t starCount = 0;
  bool levelComplete = false;
  ArrayPtr isWaitingTimeArr;  // levels opened from the level map
  ArrayPtr clearLevelArray;   // per level: the number once a shipped level was first loaded
  ArrayPtr FinarrShownHint;   // per level: 1 from the level's start until its completion
  ArrayPtr DeleteCheckArray;  // completed levels whose downloaded files are to be deleted
  std::shared_ptr<MovieClip> MainRefMc;  // top clip of the level movie now loaded
  std::array<int32_t, 253> L{};  // L[N]: version of level N's downloaded movie (record keys L1..)
  Value LevelVersionCheck;       // the level version list once fetched (XML)
  ObjectPtr obj;                 // options handed to a level at hand-over
  int32_t nssst = 0;             // level number being downloaded
  uint32_t drive = 0;            // id of the delayed weak-network notice
  std::string strUrl;            // source link of a download
  std::string urlstr;            // the level's movie name
  int32_t previewcount = 0;
  bool previewcheck = false;
  bool startlevel = false;
  bool nextFin = false;
  bool EnterMGames = false;
  bool OTL_Complete = false;
  bool adsshow = false;
  bool isSideGameACompleted = false;
  bool isSideGameBCompleted = false;
  bool isSideGameBOpened = false;
  bool isSideGameCOpened = false;
  bool isRandomLevel = false;
  std::string server_path;  // base link of downloaded level movies
  std::string storePath;    // the app's local store folder (field "path")

 protected:
  // The shell's timeline frame: the restore of start-up-only keys and the carrying of range
  // objects depend on it.
  virtual int shellFrame() const = 0;
  // The end of retriveDatas1: the help counters and the coin update.
  virtual void finishRetrieve() = 0;
  // Progress could not be saved (a failed write, or a file held for the run): the player is
  // told, once until a save succeeds again. `why` is for the trace.
  virtual void tellUnsaved(const std::string& why) { (void)why; }
  // The stored record is one a first start wrote before the level map (it has no coin balance):
  // nothing of it was restored, and the record keeps its keys. The shell takes from it what
  // that start's first screen still asks for.
  virtual void firstStartLeftEarly() {}

 private:
  void declareProgressFields();
  void toRecordAt(const void* member);
  void restore(const FieldDecl& f, bool startup);
  void migrate(const FieldDecl& f);
  void writeMainRecord();
  // Whether the record is a first start's that has left the language page (`LangEnter`) and
  // is about to get its coin balance from the level map.
  bool awaitsCoins() const;
  void takeNewerLevels(size_t range, const ObjectPtr& fromFile);
  void hold(const std::string& why);
  void saved(const StorageResult& r, const std::string& file, const std::string& what);

  void removeOldDownloads();

  Storage& storage_;
  // This start: a download body older than it was left by an earlier run.
  std::filesystem::file_time_type started_ = std::filesystem::file_time_type::clock::now();
  FieldTable fields_;
  std::array<ObjectPtr, kRangeCount> ranges_;
  std::map<int32_t, ObjectPtr> games_;
  uint64_t mainWrites_ = 0;
  bool mainHold_ = false;
  bool mainWaiting_ = false;  // a write was asked while held, or waits for the coins
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for the waiting write's task
  ObjectPtr stepRecord_;  // keepLevelStep's record, level and count at its last call
  int32_t stepLevel_ = 0;
  double stepCount_ = 0;
  int stepTasks_ = 0;  // its task flags set
  uint64_t stepWrites_ = 0;
  // A file that could not be read (not a damaged one: an I/O failure) is never written over in
  // this run, so whatever it holds is still there at the next start.
  bool mainHeld_ = false;
  std::array<bool, kRangeCount> rangeHeld_{};
  std::string heldReason_;
  bool unsavedTold_ = false;  // the player was told; again only after saving worked again
  std::set<std::string> failing_;  // files whose last write failed
};

}  // namespace lf::shell
