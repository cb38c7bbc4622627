#include "shell/progress/progress.h"

#include <cmath>
#include <utility>

#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf::shell {

namespace {

constexpr const char* kTag = "progress";

Value emptyList() { return Value(Array::make()); }
Value emptyObject() { return Value(Object::make()); }

// The empty text, then 101 zeros: stars and rewards per level 1..101.
Value perLevelZeros() {
  ArrayPtr a = Array::make({""});
  for (int i = 1; i <= 101; ++i) a->push(0);
  return Value(a);
}

// Entries 1..256 are 0; entry 0 is left unset (a hole).
Value startedLevels() {
  ArrayPtr a = Array::make();
  for (int i = 1; i <= 256; ++i) a->set(static_cast<size_t>(i), 0);
  return Value(a);
}

// Lists that older records kept as one key per level.
struct Migration {
  const char* key;     // the list's own key
  const char* prefix;  // the old keys: prefix followed by the level number
  int last;            // highest level number of the old keys
  bool table;          // indexed by level (entry N = N or 0) rather than a list of numbers
};
constexpr Migration kMigrations[] = {
    {"arrWalkthroughEnabled", "isWalkthroughEnabled_level_id_", 177, false},
    {"isWaitingTimeArr", "isWaitingTimeRemove_level_", 177, false},
    {"arrRewInstEnabled", "arrRewInstEnabled", 500, true},
};

// The stored coin balance: a finite number, at least 0. A value above the int range is kept
// (older records may hold one; the field takes it as the stored records always did).
std::string coinRule(const Value& v) {
  const double coins = v.toNumber();
  if (std::isfinite(coins) && coins >= 0) return {};
  return "holds " + numberToString(coins) + ", not a coin count (a finite number, at least 0)";
}

// The completed-levels table: every entry a flag ("Game<N>", "Rew<N>" and whatever else a
// stored record put there; the keys are not checked, since stored records hold others).
std::string completedRule(const Value& v) {
  const ObjectPtr table = v.asObject();
  if (!table) return {};
  for (const auto& [key, entry] : table->entries())
    if (!entry.isBool())
      return "holds '" + key + "' = " + typeName(entry.type()) +
             (entry.isString() ? " \"" + entry.asString().substr(0, 40) + "\"" : "") +
             ", not a flag";
  return {};
}

// A copy of the table without the entries `keep` refuses; undefined when it is no table.
Value keptEntries(const Value& v, bool (*keep)(const Value&)) {
  const ObjectPtr table = v.asObject();
  if (!table) return Value();
  ObjectPtr kept = Object::make();
  for (const auto& [key, entry] : table->entries())
    if (keep(entry)) kept->set(key, entry);
  return Value(kept);
}

// A level record's progress count (0 when it holds none).
double pcountOf(const Value& record) {
  const Value p = record.get("pcount");
  return p.isNumeric() ? p.toNumber() : 0;
}

// How many of a level record's task flags ("task1" ... "task9") are set: a task done is a step
// of its own, written at once, so that a kill after a level's last task still finds it won.
int tasksDoneOf(const Value& record) {
  int done = 0;
  for (int k = 1; k <= 9; ++k)
    if (record.get("task" + std::to_string(k)).toBoolean()) ++done;
  return done;
}

}  // namespace

const std::array<LevelRange, kRangeCount> kLevelRanges = {{
    {1, 20, "1to20"},
    {21, 40, "21to40"},
    {41, 60, "41to60"},
    {61, 80, "61to80"},
    {81, 100, "81to100"},
    {101, 125, "101to125"},
    {126, 151, "126to151"},
    {152, 176, "152to176"},
    {177, 201, "177to201"},
    {202, 226, "202to226"},
    {227, 252, "227to252"},
    {253, 256, "253to256"},
}};

int rangeOf(int32_t level) {
  for (size_t i = 0; i < kRangeCount; ++i)
    if (level <= kLevelRanges[i].last) return static_cast<int>(i);
  return -1;
}

Progress::Progress(Storage& storage) : storage_(storage) {
  declareProgressFields();
  storage_.setCheck(kMainFile, [this](const Value& v) { return checkMainRecord(v); });
  // A first start writes its record before the level map puts the coin balance in: alone, such
  // a record is no damage (the reader takes it as no record); beside a good backup it is.
  storage_.setIncomplete(kMainFile, [this](const Value& v) {
    const ObjectPtr o = v.asObject();
    return o && !o->has("tcoin") && fields_.refusal(v).empty();
  });
  for (const LevelRange& band : kLevelRanges) storage_.setCheck(band.fileName(), checkRangeObject);
  // The values the record carries keep the shape rules of what they mirror: a band's copy those
  // of its range file, the coins and the completed-levels table their own. Without a good
  // backup, what of a table is sound is taken (a band's levels that its copy loses come from
  // its range file).
  fields_.rule("tcoin", coinRule);
  fields_.rule("completed", completedRule, [](const Value& v) {
    return keptEntries(v, [](const Value& e) { return e.isBool(); });
  });
  for (const LevelRange& band : kLevelRanges)
    fields_.rule(
        band.objectKey(),
        [](const Value& v) {
          std::string why = rangeRefusal(v);
          return why.empty() ? why : "holds a band that is not its range file's shape: " + why;
        },
        [](const Value& v) { return keptEntries(v, [](const Value& e) { return e.isObject(); }); });
}

// A write the start still holds is not lost with the shell.
Progress::~Progress() {
  releaseMainRecord();
  storage_.setCheck(kMainFile, nullptr);  // the checks call into this object
  storage_.setIncomplete(kMainFile, nullptr);
  for (const LevelRange& band : kLevelRanges) storage_.setCheck(band.fileName(), nullptr);
}

std::string Progress::checkMainRecord(const Value& record) const {
  const ObjectPtr o = record.asObject();
  if (!o) return "the record is not an object";
  if (!o->has("tcoin")) return "the record has no coin balance ('tcoin')";
  return fields_.refusal(record);
}

std::string Progress::checkRangeObject(const Value& range) { return rangeRefusal(range); }

void Progress::declareProgressFields() {
  using enum Mark;
  FieldTable& t = fields_;
  t.integer("ssst", ssst, 0, {None, Restore::None, Phase::Creation});
  t.integer("ssnum", ssnum, 0, {P});
  t.integer("offlinecount", offlinecount, 21);
  t.integer("Fframe", Fframe, 1, {P});
  t.integer("MyFrame", MyFrame, 0, {W, Restore::None, Phase::Code});
  t.intText("levels_completed_totally", levels_completed_totally, 0, {P});
  t.custom("completed", FieldKind::Object,
           CustomSlot{&sharedobj, [this] { return sharedobj ? sharedobj->get("data") : Value(); },
                      [this](const Value& v) {
                        if (!sharedobj) sharedobj = Object::make();
                        sharedobj->set("data", v);
                      }},
           emptyObject, {P, Restore::Auto, Phase::Declaration, "sharedobj"});
  t.list("StarArray", StarArray, perLevelZeros, {P});
  t.list("rewcount", rewcount, perLevelZeros, {P});
  t.integer("starCount", starCount, 0, {R, Restore::Auto, Phase::Creation});
  t.flag("levelComplete", levelComplete, false);
  t.list("isWaitingTimeArr", isWaitingTimeArr, emptyList, {P, Restore::Migrated});
  t.list("clearLevelArray", clearLevelArray, emptyList, {P, Restore::DefaultBack});
  t.list("FinarrShownHint", FinarrShownHint, startedLevels, {P, Restore::DefaultBack});
  t.list("DeleteCheckArray", DeleteCheckArray, emptyList, {P});
  for (int n = 1; n <= 252; ++n) t.integer("L" + std::to_string(n), L[n], 1, {P});
  t.any("LevelVersionCheck", LevelVersionCheck, Value(XmlText{}),
        {None, Restore::None, Phase::AfterRead});
  t.object("obj", obj, emptyObject, {None, Restore::None, Phase::GamePage});
  t.integer("walkNO", walkNO, 0);
  t.integer("nssst", nssst, 0, {None, Restore::None, Phase::GameSelection});
  t.uinteger("drive", drive, 0, {None, Restore::None, Phase::GameSelection});
  t.text("strUrl", strUrl, "", {None, Restore::None, Phase::GameSelection});
  t.text("urlstr", urlstr, "", {None, Restore::None, Phase::GameSelection});
  t.integer("previewcount", previewcount, 0, {P, Restore::Auto, Phase::GameSelection});
  t.flag("previewcheck", previewcheck, false, {R, Restore::Auto, Phase::GameSelection});
  t.flag("startlevel", startlevel, false, {None, Restore::None, Phase::GameSelection});
  t.flag("nextFin", nextFin, false, {R, Restore::Auto, Phase::Preloader});
  t.flag("EnterMGames", EnterMGames, false);
  t.flag("OTL_Complete", OTL_Complete, false, {P});
  t.flag("adsshow", adsshow, false, {P});
  t.flag("isSideGameACompleted", isSideGameACompleted, false, {R, Restore::Auto, Phase::Creation});
  t.flag("isSideGameBCompleted", isSideGameBCompleted, false, {R, Restore::Auto, Phase::Creation});
  t.flag("isSideGameBOpened", isSideGameBOpened, false, {R, Restore::Auto, Phase::Creation});
  t.flag("isSideGameCOpened", isSideGameCOpened, false, {R, Restore::Auto, Phase::Creation});
  t.flag("isRandomLevel", isRandomLevel, false, {R, Restore::Auto, Phase::Creation});
  // The range objects: read from their files on the splash screen; a copy the record carries
  // replaces the file's at the start-up read.
  for (size_t i = 0; i < kRangeCount; ++i)
    t.object(kLevelRanges[i].objectKey(), ranges_[i], nullptr, {P, Restore::Auto, Phase::Code});
  t.text("server_path", server_path, "", {None, Restore::None, Phase::Code});
  t.text("path", storePath, "", {None, Restore::None, Phase::Code, "path"});
}

// ---- the main record ----

ObjectPtr Progress::freshRecord() { return Object::make({{"data", Value(Object::make())}}); }

void Progress::MainStorage() {
  ++mainWrites_;
  if (mainHold_) {
    mainWaiting_ = true;
    return;
  }
  if (awaitsCoins()) {
    // A first start leaving the language page: the level map follows at once and writes the
    // record with the coin balance; what is written before it waits for that write, at the
    // latest until the next frame.
    if (!mainWaiting_) {
      mainWaiting_ = true;
      if (Loop* loop = Loop::currentOrNull()) {
        loop->post([this, alive = std::weak_ptr<int>(alive_)] {
          if (alive.lock()) flushMainRecord();
        });
      } else {
        flushMainRecord();
      }
    }
    return;
  }
  mainWaiting_ = false;
  writeMainRecord();
}

void Progress::flushMainRecord() {
  if (!mainWaiting_) return;
  mainWaiting_ = false;
  writeMainRecord();
}

void Progress::releaseMainRecord() {
  mainHold_ = false;
  flushMainRecord();
}

bool Progress::awaitsCoins() const {
  return sharedobj3 && !sharedobj3->has("tcoin") && sharedobj3->get("LangEnter").toBoolean();
}

void Progress::writeMainRecord() {
  if (!sharedobj3) {
    traceWarn(kTag, "MainStorage before the record exists: nothing written");
    return;
  }
  if (mainHeld_) {
    traceDebug(kTag, "the main record file could not be read at start: not written this run");
    return;
  }
  saved(storage_.writeValue(kMainFile, Value(sharedobj3)), kMainFile, "the main record");
}

// A failed write is told to the player once for a run of failures: saving works again only
// once every file that failed has been written since (a full disk may take a small range file
// and refuse the record), and only a failure after that is told again. The next save tries
// again with the whole file.
void Progress::saved(const StorageResult& r, const std::string& file, const std::string& what) {
  if (r) {
    failing_.erase(file);
    if (failing_.empty() && unsavedTold_ && heldReason_.empty()) {
      traceInfo(kTag, "saving works again");
      unsavedTold_ = false;
    }
    return;
  }
  traceError(kTag, "writing " + what + " failed: " + r.error + "; the next save tries again");
  failing_.insert(file);
  if (!unsavedTold_) {
    unsavedTold_ = true;
    tellUnsaved("writing " + what + " failed: " + r.error);
  }
}

// A file that can be neither read nor moved aside is never written over in this run.
void Progress::hold(const std::string& why) {
  if (heldReason_.empty()) heldReason_ = why;
  if (!unsavedTold_) {
    unsavedTold_ = true;
    tellUnsaved(why);
  }
}

void Progress::CreateNewFile() {
  StorageResult r = storage_.createOrEmpty(kMainFile);
  if (!r) traceError(kTag, "emptying the main record file failed: " + r.error);
}

void Progress::readMainRecord() {
  sharedobj3 = freshRecord();
  ReadResult r = storage_.readObject(kMainFile);
  switch (r.status) {
    case ReadStatus::Ok:
    case ReadStatus::RecoveredFromBackup:
      // The value passed checkMainRecord, or is a first start's record without the coin
      // balance (and no good backup stood in for it).
      sharedobj3 = r.value.asObject();
      if (!sharedobj3->has("tcoin")) {
        // Written by a first start that ended before the level map: the start values stand,
        // the file is emptied and the record keeps its keys.
        traceInfo(kTag, "the stored record has no coin balance yet: the file is emptied");
        CreateNewFile();
        firstStartLeftEarly();
        break;
      }
      retriveDatas1();
      break;
    case ReadStatus::Missing:
      // A held start writes the record once it is complete: an empty file made now would only
      // cost another folder sync (a start that ends before then finds no file, as now).
      if (!mainHold_) CreateNewFile();
      break;
    case ReadStatus::Empty:
      break;  // created and never written yet: the fresh record stands
    case ReadStatus::Damaged:
      if (ObjectPtr rejected = r.rejected.asObject()) {
        // No good backup, but the record decoded (it is kept aside whole): what of it the
        // reader can take is taken.
        sharedobj3 = rejected;
        if (!sharedobj3->has("tcoin")) {
          traceInfo(kTag, "the stored record has no coin balance: the file is emptied (" +
                              r.error + ")");
          CreateNewFile();
          firstStartLeftEarly();
        } else {
          traceError(kTag, r.error + "; restoring what of it can be read");
          retriveDatas1();
        }
        break;
      }
      traceError(kTag, "the main record and its backup are not usable (kept aside): " + r.error +
                           "; starting with a fresh record");
      break;
    case ReadStatus::BackupOnly:
      // This run plays on the backup's record; the unreadable file is never written over.
      mainHeld_ = true;
      sharedobj3 = r.value.asObject();
      traceError(kTag, "the main record could not be read: " + r.error +
                           "; using its backup this run, the file is left as it is");
      retriveDatas1();
      hold("the main record file cannot be read nor moved aside: " + r.error);
      break;
    case ReadStatus::Failed:
      mainHeld_ = true;
      traceError(kTag, "the main record could not be read: " + r.error +
                           "; starting with a fresh record, the file is left as it is");
      hold("the main record file cannot be read nor moved aside: " + r.error);
      break;
  }
}

void Progress::retriveDatas1() {
  if (!sharedobj3) return;
  const bool startup = shellFrame() == 2;
  const std::array<ObjectPtr, kRangeCount> fromFiles = ranges_;
  for (const FieldDecl& f : fields_.all()) restore(f, startup);
  for (size_t i = 0; i < kRangeCount; ++i) {
    if (ranges_[i] == fromFiles[i]) continue;  // the record carries no copy of the band
    if (startup)
      takeNewerLevels(i, fromFiles[i]);
    else
      storeRange(i, nullptr);  // a record from elsewhere (the cloud): its bands are the files'
  }
  finishRetrieve();
}

// The record's copy of a band against its range file at the start: the file is written first
// at every filing and at each of a level's progress steps, the record after it, so a save cut
// short between the two (a full disk, a kill) leaves the file ahead. Level by level, the record
// with the higher progress count (`pcount`) is taken, the file's at a tie; a level the copy
// lacks comes from the file. The copy is ahead only where the file's write failed, and then its
// count is the higher.
void Progress::takeNewerLevels(size_t range, const ObjectPtr& fromFile) {
  if (!fromFile || !ranges_[range]) return;
  for (const auto& [key, record] : fromFile->entries()) {
    const Value carried = ranges_[range]->get(key);
    if (carried.isObject() && pcountOf(carried) > pcountOf(record)) continue;
    if (carried.isObject() && record.deepEquals(carried)) continue;
    traceInfo(kTag, kLevelRanges[range].fileName() + " holds a newer '" + key + "' (pcount " +
                        numberToString(pcountOf(record)) + ") than the record's copy" +
                        (carried.isObject() ? " (pcount " + numberToString(pcountOf(carried)) + ")"
                                            : std::string(" (none)")) +
                        ": the file's is taken");
    ranges_[range]->set(key, record);
  }
}

void Progress::restore(const FieldDecl& f, bool startup) {
  if (f.restore == Restore::None) return;
  if (f.restore == Restore::StartupOnly && !startup) return;
  const bool present = sharedobj3->has(f.key);
  bool taken = false;
  if (present) {
    std::string why;
    taken = fields_.set(f, sharedobj3->get(f.key), &why);
    if (const Value part = taken ? Value() : fields_.mended(f, sharedobj3->get(f.key));
        !part.isUndefined()) {
      traceWarn(kTag, "record key '" + f.key + "' " + why + ": the rest of it is taken");
      taken = fields_.set(f, part);
      sharedobj3->set(f.key, part);
    } else if (!taken) {
      traceWarn(kTag,
                "record key '" + f.key + "' " + why + ": " + f.name + " keeps its start value");
      // The record says what the field holds, so that it is good again when next read.
      fields_.firstUse(f);
      sharedobj3->set(f.key, fields_.get(f));
    }
  }
  if (taken) return;
  switch (f.restore) {
    case Restore::Always:
      if (!present) fields_.setDefault(f);
      break;
    case Restore::DefaultBack:
      fields_.firstUse(f);
      sharedobj3->set(f.key, fields_.get(f));
      break;
    case Restore::Migrated:
      migrate(f);
      break;
    default:
      break;
  }
}

void Progress::migrate(const FieldDecl& f) {
  for (const Migration& m : kMigrations) {
    if (f.key != m.key) continue;
    ArrayPtr list;
    if (m.table) {
      list = Array::make({0});
      for (int n = 1; n <= m.last; ++n)
        list->set(static_cast<size_t>(n), sharedobj3->has(m.prefix + std::to_string(n)) ? n : 0);
    } else {
      list = f.startValue().asArray();
      if (!list) list = Array::make();
      list->push(0);
      for (int n = 1; n <= m.last; ++n)
        if (sharedobj3->has(m.prefix + std::to_string(n))) list->push(n);
    }
    fields_.set(f, Value(list));
    sharedobj3->set(f.key, Value(list));
    return;
  }
  // A list without older keys: its start value goes into the record.
  sharedobj3->set(f.key, fields_.get(f));
}

void Progress::toRecordAt(const void* member) {
  const FieldDecl* f = fields_.byAddress(member);
  if (!f) {
    traceError(kTag, "toRecord of a field that is not declared");
    return;
  }
  if (!sharedobj3) {
    traceWarn(kTag, "record key '" + f->key + "' set before the record exists");
    return;
  }
  fields_.firstUse(*f);
  sharedobj3->set(f->key, fields_.get(*f));
}

void Progress::toRecordKey(std::string_view key) {
  const FieldDecl* f = fields_.byName(key);
  if (!f) {
    traceError(kTag, "no field for record key '" + std::string(key) + "'");
    return;
  }
  if (!sharedobj3) return;
  fields_.firstUse(*f);
  sharedobj3->set(f->key, fields_.get(*f));
}

ObjectPtr Progress::completedTable() const {
  return sharedobj ? sharedobj->get("data").asObject() : nullptr;
}

// ---- range files ----

bool Progress::CreateFile(size_t range) {
  const LevelRange& band = kLevelRanges[range];
  ranges_[range] = Object::make();
  const std::string name = band.fileName();
  ReadResult r = storage_.readObject(name);
  switch (r.status) {
    case ReadStatus::Ok:
    case ReadStatus::RecoveredFromBackup:
      ranges_[range] = r.value.asObject();
      break;
    case ReadStatus::Missing:
      return true;
    case ReadStatus::Empty:
      break;
    case ReadStatus::Damaged:
      if (ObjectPtr rejected = r.rejected.asObject()) {
        // No good backup: the level records it holds are kept, the rest dropped (the whole
        // file is kept aside).
        for (const auto& [key, value] : rejected->entries())
          if (value.isObject()) ranges_[range]->set(key, value);
      }
      traceError(kTag, band.readerName() + ": " + r.error +
                           "; the band keeps what of it is level records, the damaged copies "
                           "are kept aside");
      break;
    case ReadStatus::BackupOnly:
      rangeHeld_[range] = true;
      ranges_[range] = r.value.asObject();
      traceError(kTag, band.readerName() + ": " + r.error +
                           "; the band is read from its backup, the file is left as it is");
      hold(name + " cannot be read nor moved aside: " + r.error);
      break;
    case ReadStatus::Failed:
      rangeHeld_[range] = true;
      traceError(kTag, band.readerName() + ": " + r.error +
                           "; the band starts empty, the file is left as it is");
      hold(name + " cannot be read nor moved aside: " + r.error);
      break;
  }
  return false;
}

void Progress::removeOldDownloads() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(storage_.dir(), ec)) {
    if (!e.path().filename().string().starts_with(kDownloadPrefix)) continue;
    std::error_code fileEc;
    // One of another run still going (a second start on the same folder) is newer.
    if (!e.is_regular_file(fileEc) || e.last_write_time(fileEc) >= started_ || fileEc) continue;
    if (std::filesystem::remove(e.path(), fileEc))
      traceInfo(kTag, "removed " + e.path().filename().string() + ", left by an earlier run");
  }
}

void Progress::readRangeFiles() {
  removeOldDownloads();
  std::vector<std::string> missing;
  for (size_t i = 0; i < kRangeCount; ++i)
    if (CreateFile(i)) missing.push_back(kLevelRanges[i].fileName());
  // The files a fresh folder lacks, made together.
  if (missing.empty()) return;
  StorageResult c = storage_.createMissing(missing);
  if (!c) traceError(kTag, "creating the range files failed: " + c.error);
}

ObjectPtr Progress::rangeObject(std::string_view objectKey) const {
  for (size_t i = 0; i < kRangeCount; ++i)
    if (kLevelRanges[i].objectKey() == objectKey) return ranges_[i];
  return nullptr;
}

void Progress::storeRange(size_t range, const ObjectPtr& record) {
  const LevelRange& band = kLevelRanges[range];
  if (!ranges_[range]) ranges_[range] = Object::make();
  if (record) {
    setGameRecord(ssst, record);
    ranges_[range]->set("Game" + std::to_string(ssst), Value(record));
  }
  if (rangeHeld_[range]) {
    traceDebug(kTag, band.writerName() + ": " + band.fileName() + " is not written this run");
    return;
  }
  saved(storage_.writeValue(band.fileName(), Value(ranges_[range])), band.fileName(),
        band.fileName() + " (" + band.writerName() + ")");
}

void Progress::WriteGameData() {
  if (shellFrame() < 9 || ssst == 0 || !sharedobj3) return;
  if (!isWaitingTimeArr || !isWaitingTimeArr->contains(Value(ssst))) return;
  ObjectPtr done = completedTable();
  if (done && done->get("Game" + std::to_string(ssst)).toBoolean()) return;
  const int range = rangeOf(ssst);
  if (range < 0) return;
  sharedobj3->set(kLevelRanges[static_cast<size_t>(range)].objectKey(),
                  Value(ranges_[static_cast<size_t>(range)]));
}

void Progress::storeData1(const ObjectPtr& record) {
  if (!record) return;
  const int range = rangeOf(ssst);
  if (range < 0) {
    traceWarn(kTag, "storeData1: level " + std::to_string(ssst) + " has no range file");
  } else {
    storeRange(static_cast<size_t>(range), record);
  }
  WriteGameData();
  // Once the record carries the band, its copy is the one restored at the next start: it must
  // not lag behind the range file.
  if (range >= 0 && sharedobj3) {
    const std::string key = kLevelRanges[static_cast<size_t>(range)].objectKey();
    if (sharedobj3->has(key)) {
      sharedobj3->set(key, Value(ranges_[static_cast<size_t>(range)]));
      MainStorage();
    }
  }
}

void Progress::keepLevelStep(const ObjectPtr& record) {
  if (!record || ssst <= 0) {
    stepRecord_.reset();
    return;
  }
  const double count = pcountOf(Value(record));
  const int tasks = tasksDoneOf(Value(record));
  if (record != stepRecord_ || ssst != stepLevel_) {
    // A level just handed over: what it holds now was read from, or filed to, its band.
    stepRecord_ = record;
    stepLevel_ = ssst;
    stepCount_ = count;
    stepTasks_ = tasks;
    return;
  }
  if (count == stepCount_ && tasks == stepTasks_) return;
  stepCount_ = count;
  stepTasks_ = tasks;
  const int range = rangeOf(ssst);
  if (range < 0) return;
  ++stepWrites_;
  storeRange(static_cast<size_t>(range), record);
}

ObjectPtr Progress::gameRecord(int32_t level) const {
  auto it = games_.find(level);
  return it == games_.end() ? nullptr : it->second;
}

void Progress::setGameRecord(int32_t level, ObjectPtr record) { games_[level] = std::move(record); }

}  // namespace lf::shell
