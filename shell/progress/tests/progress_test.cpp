// The main progress record and the range files, on a small stand-in for the shell: its own few
// fields beside the level-and-progress group, and a frame number the test sets.
#include "shell/progress/progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <unistd.h>

#include "platform/amf/amf3.h"
#include "platform/storage/durable.h"
#include "platform/trace/trace.h"
#include "shell/progress/tests/amf_bytes.h"
#include "shell/progress/tests/host_stub.h"

namespace lf::shell {
namespace {

using testing::AmfBytes;

class Folder {
 public:
  Folder() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() /
           ("lf-progress-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

std::vector<uint8_t> bytesOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void put(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

Value decoded(const std::filesystem::path& p) {
  auto b = bytesOf(p);
  if (b.empty()) return Value();
  auto r = amf::decode(b);
  return r.ok ? r.value : Value();
}

bool anyFileContains(const std::filesystem::path& dir, const std::string& part) {
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find(part) != std::string::npos) return true;
  return false;
}

// Collects warnings and errors.
class Traces {
 public:
  Traces() {
    prev_ = setTraceSink([this](TraceLevel l, std::string_view tag, std::string_view m) {
      if (l >= TraceLevel::Warn) lines.push_back(std::string(tag) + ": " + std::string(m));
    });
  }
  ~Traces() { setTraceSink(prev_); }
  bool has(const std::string& s) const {
    for (const auto& l : lines)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  TraceSink prev_;
};

class StandIn : public ProgressOnly {
 public:
  explicit StandIn(Storage& s) : ProgressOnly(s, 2) {
    using enum Mark;
    FieldTable& t = fields();
    t.text("languge", languge, "english", {P, Restore::StartupOnly});
    t.flag("effectsoundoff", effectsoundoff, true, {P, Restore::StartupOnly});
    t.integer("tcoin", totalCoins, 50, {P, Restore::Always, Phase::Declaration, "totalCoins"});
    t.flag("dontshow_hintvar", dontshow_hintvar, false, {P, Restore::Always});
    t.flag("hintvar", hintvar, false, {P, Restore::DefaultBack});
    t.list("SarrShownHint", SarrShownHint, [] { return Value(Array::make()); },
           {P, Restore::DefaultBack});
    t.real("lastVer", lastVer, 0, {P});
    t.list("arrWalkthroughEnabled", walkthroughs, [] { return Value(Array::make()); },
           {P, Restore::Migrated});
    t.list("arrRewInstEnabled", rewInst, [] { return Value(Array::make()); },
           {P, Restore::Migrated});
  }

  // The start-up order of the shell: start values, then the stored record.
  void startUp() {
    readRangeFiles();
    fields().applyStart(Phase::Declaration);
    readMainRecord();
  }

  int finishes = 0;
  std::vector<std::string> told;  // what the player was told could not be saved, and why
  double lastVer = 0;
  ArrayPtr walkthroughs, rewInst;

 protected:
  void finishRetrieve() override {
    ++finishes;
    toRecord(totalCoins);
    MainStorage();
  }
  void tellUnsaved(const std::string& why) override { told.push_back(why); }
};

// ---- the field table ----

TEST(shellprogress_fields, stored_values_convert_by_kind_or_are_refused) {
  bool flag = false;
  int32_t whole = 0;
  uint32_t count = 0;
  double real = 0;
  std::string text;
  int32_t asText = 0;
  ArrayPtr list;
  FieldTable t;
  t.flag("flag", flag, false);
  t.integer("whole", whole, 0);
  t.uinteger("count", count, 0);
  t.real("real", real, 0);
  t.text("text", text, "");
  t.intText("asText", asText, 0);
  t.list("list", list, [] { return Value(Array::make()); });

  struct Case {
    const char* key;
    Value stored;
    bool accepted;
    std::string afterwards;  // the field as the record would hold it
  };
  const Case cases[] = {
      {"flag", Value(true), true, "true"},
      {"flag", Value(1), false, "false"},
      {"flag", Value("true"), false, "false"},
      {"whole", Value(7.0), true, "7"},  // a Number for an int
      {"whole", Value(7.9), true, "7"},
      {"whole", Value(uint32_t{9}), true, "9"},
      {"whole", Value("7"), false, "0"},
      {"whole", Value::null(), false, "0"},
      {"count", Value(3), true, "3"},
      {"real", Value(2), true, "2"},  // an int for a Number
      {"real", Value(2.5), true, "2.5"},
      {"real", Value(false), false, "NaN"},
      {"text", Value("danish"), true, "danish"},
      {"text", Value(3), false, ""},
      {"asText", Value("4"), true, "4"},
      {"asText", Value(5), true, "5"},
      {"asText", Value("many"), false, "0"},
      {"list", Value(Object::make()), false, "null"},
      {"list", Value(Array::make({1, 2})), true, "[1,2]"},
  };
  for (const Case& c : cases) {
    const FieldDecl* f = t.byKey(c.key);
    ASSERT_NE(f, nullptr) << c.key;
    t.setDefault(*f);
    if (f->kind == FieldKind::List) list.reset();
    std::string why;
    EXPECT_EQ(t.set(*f, c.stored, &why), c.accepted) << c.key << " <- " << c.stored.debugString();
    if (!c.accepted) {
      EXPECT_FALSE(why.empty());
    }
    Value now = t.get(*f);
    std::string shown = now.isArray() ? now.debugString() : now.toString();
    shown.erase(std::remove(shown.begin(), shown.end(), ' '), shown.end());
    EXPECT_EQ(shown, c.afterwards) << c.key << " <- " << c.stored.debugString();
  }
  // The text form is what the record holds for a number kept as text.
  asText = 12;
  EXPECT_TRUE(t.get(*t.byKey("asText")).isString());
}

TEST(shellprogress_fields, lookups_by_key_name_and_address_and_fresh_start_tables) {
  Folder dir;
  Storage storage(dir.path);
  StandIn p(storage);
  const FieldDecl* coins = p.fields().byKey("tcoin");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins, p.fields().byName("totalCoins"));
  EXPECT_EQ(coins, p.fields().byAddress(&p.totalCoins));
  EXPECT_EQ(p.fields().byAddress(&p.L[17])->key, "L17");
  p.fields().applyStart(Phase::Declaration);
  EXPECT_EQ(p.totalCoins, 50);
  EXPECT_EQ(p.L[1], 1);
  EXPECT_EQ(p.L[252], 1);
  EXPECT_EQ(p.StarArray->length(), 102u);
  EXPECT_EQ(p.FinarrShownHint->length(), 257u);
  EXPECT_FALSE(p.FinarrShownHint->hasIndex(0));
  EXPECT_TRUE(p.FinarrShownHint->get(256).strictEquals(Value(0)));
  ArrayPtr before = p.StarArray;
  p.fields().applyStart(Phase::Declaration);
  EXPECT_NE(before, p.StarArray) << "every start value of a table is a new table";
  EXPECT_EQ(p.ssst, 0) << "the current level is not reset by the start values";
}

// More fields than the table makes room for at first: the lookups still find every field by its
// short key and name after the table has grown (several times).
TEST(shellprogress_fields, lookups_hold_after_the_table_grows) {
  FieldTable t;
  constexpr int kFields = 3000;
  std::vector<int32_t> slots(kFields);
  for (int n = 0; n < kFields; ++n) {
    const std::string key = "k" + std::to_string(n);
    const std::string name = n % 2 ? "n" + std::to_string(n) : std::string();
    t.integer(key, slots[static_cast<size_t>(n)], n,
              {Mark::P, Restore::Auto, Phase::Declaration, name});
  }
  for (int n = 0; n < kFields; ++n) {
    const std::string key = "k" + std::to_string(n);
    const FieldDecl* f = t.byKey(key);
    ASSERT_NE(f, nullptr) << key;
    EXPECT_EQ(f->key, key);
    EXPECT_EQ(t.byName(n % 2 ? "n" + std::to_string(n) : key), f) << key;
    EXPECT_EQ(t.byAddress(&slots[static_cast<size_t>(n)]), f) << key;
  }
  EXPECT_EQ(t.byKey("k3000"), nullptr);
  EXPECT_EQ(t.byName("n2"), nullptr);
}

// ---- the main record ----

// An old record, byte by byte: its keys in an order where a bad key comes before the coins.
std::vector<uint8_t> oldRecord() {
  AmfBytes a;
  a.object();
  a.name("StarArray").str("oops");  // wrong kind: costs this key only
  a.name("tcoin").integer(123);
  a.name("languge").str("danish");
  a.name("effectsoundoff").no();
  a.name("Fframe").dbl(3.0);     // a Number for an int field
  a.name("lastVer").integer(2);  // an int for a Number field
  a.name("levels_completed_totally").str("4");
  a.name("completed").object().name("Game3").yes().end();
  a.name("isWalkthroughEnabled_level_id_3").yes();
  a.name("isWalkthroughEnabled_level_id_177").no();
  a.name("isWaitingTimeRemove_level_7").yes();
  a.name("arrRewInstEnabled7").yes();
  a.name("L40").integer(3);
  a.name("SarrShownHint").array(2).end().str("41").str("42");
  // The range object the record carries; its level record reuses the first object's traits.
  a.name("Object1to20").objectSameTraits().name("Game5").objectSameTraits();
  // Strings are referenced by their order of first appearance: 21 is "Game5".
  a.name("saved").yes().name("labelname").strRef(21).end();
  a.end();
  a.end();
  return a.bytes;
}

TEST(shellprogress_record, a_hand_written_record_restores_key_by_key_with_migrations) {
  Folder dir;
  put(dir.path / Progress::kMainFile, oldRecord());
  Storage storage(dir.path);
  StandIn p(storage);
  Traces traces;
  p.startUp();

  EXPECT_EQ(p.totalCoins, 123) << "the bad key before it must not stop the restore";
  EXPECT_EQ(p.languge, "danish");
  EXPECT_FALSE(p.effectsoundoff);
  EXPECT_EQ(p.Fframe, 3);
  EXPECT_EQ(p.lastVer, 2.0);
  EXPECT_EQ(p.levels_completed_totally, 4);
  EXPECT_TRUE(p.completedTable()->get("Game3").toBoolean());
  EXPECT_EQ(p.L[40], 3);
  EXPECT_EQ(p.L[41], 1);
  EXPECT_EQ(p.StarArray->length(), 102u) << "the wrong-kind value leaves the start table";
  EXPECT_TRUE(traces.has("StarArray")) << "the skipped key is traced";

  // Lists rebuilt from the old per-level keys, and put into the record.
  EXPECT_TRUE(Value(p.walkthroughs).deepEquals(Value(Array::make({0, 3, 177}))));
  EXPECT_EQ(p.isWaitingTimeArr->length(), 2u);
  EXPECT_TRUE(p.isWaitingTimeArr->get(1).strictEquals(Value(7)));
  ASSERT_EQ(p.rewInst->length(), 501u);
  for (size_t n = 0; n <= 500; ++n)
    ASSERT_TRUE(p.rewInst->get(n).strictEquals(Value(n == 7 ? 7 : 0))) << n;
  EXPECT_EQ(p.sharedobj3->get("arrRewInstEnabled").asArray(), p.rewInst);
  EXPECT_TRUE(p.sharedobj3->has("arrRewInstEnabled7")) << "the old keys stay";

  // Default back: an absent key gets the start value in the record.
  EXPECT_TRUE(p.sharedobj3->get("hintvar").strictEquals(Value(false)));
  EXPECT_EQ(p.SarrShownHint->length(), 2u);
  EXPECT_EQ(p.SarrShownHint->get(1).toString(), "42");

  // The record's range object replaces the file's, and its record reads back.
  ObjectPtr band = p.rangeObject(0);
  ASSERT_TRUE(band);
  EXPECT_EQ(band, p.sharedobj3->get("Object1to20").asObject());
  EXPECT_TRUE(band->get("Game5").get("saved").toBoolean());
  EXPECT_EQ(band->get("Game5").get("labelname").toString(), "Game5");

  // The restore ends with the coin update, which writes the record with what it now holds.
  EXPECT_EQ(p.finishes, 1);
  Value stored = decoded(dir.path / Progress::kMainFile);
  EXPECT_EQ(stored.get("tcoin").toInt(), 123);
  EXPECT_TRUE(stored.get("arrWalkthroughEnabled").isArray());
}

// A large table made on first use: only when the record does not hold it and code needs it, or
// when the record must hold the field's value.
TEST(shellprogress_record, a_table_made_on_first_use_is_built_only_when_needed) {
  class Lazy : public StandIn {
   public:
    explicit Lazy(Storage& s) : StandIn(s) {
      fields().list("arrPuzzleEnabled", puzzles,
                    [this] {
                      ++made;
                      return Value(Array::make({"", Array::make({"", ""})}));
                    },
                    {Mark::P, Restore::Auto, Phase::FirstUse});
    }
    ArrayPtr puzzles;
    int made = 0;
  };
  const Value stored = Value(Array::make({"", Array::make({"", 1})}));
  struct Case {
    const char* what;
    Value inRecord;         // undefined: the record lacks the key
    int madeAtStart;        // tables made by the start
    bool recordHoldsTable;  // the record holds the start table after the start
  };
  const Case cases[] = {
      {"held by the record", stored, 0, false},
      {"absent", Value(), 0, false},
      {"of the wrong kind", Value("oops"), 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder dir;
    {
      Storage s(dir.path);
      ObjectPtr record = Object::make({{"data", Value(Object::make())}, {"tcoin", 9}});
      if (!c.inRecord.isUndefined()) record->set("arrPuzzleEnabled", c.inRecord);
      ASSERT_TRUE(s.writeValue(Progress::kMainFile, Value(record)));
    }
    Storage storage(dir.path);
    Lazy p(storage);
    p.startUp();
    EXPECT_EQ(p.made, c.madeAtStart);
    EXPECT_EQ(p.sharedobj3->get("arrPuzzleEnabled").isArray(), c.recordHoldsTable || c.inRecord.isArray());
    if (c.inRecord.isArray()) {
      EXPECT_TRUE(Value(p.puzzles).deepEquals(stored)) << "the record's table is the field's";
    } else if (c.recordHoldsTable) {
      EXPECT_EQ(p.sharedobj3->get("arrPuzzleEnabled").asArray(), p.puzzles);
      EXPECT_EQ(p.puzzles->length(), 2u);
    } else {
      EXPECT_EQ(p.puzzles, nullptr);
    }
    // The first use makes it when nothing gave it a value; later uses keep what it holds.
    p.fields().firstUse(&p.puzzles);
    ASSERT_NE(p.puzzles, nullptr);
    ArrayPtr used = p.puzzles;
    p.fields().firstUse(&p.puzzles);
    EXPECT_EQ(p.puzzles, used);
    EXPECT_EQ(p.made, c.inRecord.isArray() ? 0 : 1);
  }
  // A record write of the field before any use writes the table, not null.
  Folder dir;
  Storage storage(dir.path);
  Lazy p(storage);
  p.startUp();
  p.toRecord(p.puzzles);
  EXPECT_TRUE(p.sharedobj3->get("arrPuzzleEnabled").isArray());
  EXPECT_EQ(p.made, 1);
}

TEST(shellprogress_record, start_up_only_keys_stay_when_the_record_is_read_later) {
  Folder dir;
  put(dir.path / Progress::kMainFile, oldRecord());
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  ASSERT_EQ(p.languge, "danish");
  // A later read (the cloud restore) of a record with other values.
  p.frame = 9;
  p.sharedobj3->set("languge", "french");
  p.sharedobj3->set("effectsoundoff", true);
  p.sharedobj3->set("tcoin", 7);
  p.sharedobj3->remove("dontshow_hintvar");
  p.dontshow_hintvar = true;
  p.retriveDatas1();
  EXPECT_EQ(p.languge, "danish");
  EXPECT_FALSE(p.effectsoundoff);
  EXPECT_EQ(p.totalCoins, 7);
  EXPECT_FALSE(p.dontshow_hintvar) << "an absent don't-ask flag reads as false";
}

TEST(shellprogress_record, first_start_creates_an_empty_file_and_a_fresh_record) {
  Folder dir;
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  EXPECT_TRUE(std::filesystem::exists(dir.path / Progress::kMainFile));
  EXPECT_EQ(std::filesystem::file_size(dir.path / Progress::kMainFile), 0u);
  EXPECT_EQ(p.sharedobj3->keys(), std::vector<std::string>{"data"});
  EXPECT_EQ(p.totalCoins, 50);
  for (size_t i = 0; i < kRangeCount; ++i) {
    auto f = dir.path / kLevelRanges[i].fileName();
    EXPECT_TRUE(std::filesystem::exists(f)) << f;
    EXPECT_TRUE(p.rangeObject(i)->empty());
  }
  EXPECT_EQ(p.finishes, 0);
}

TEST(shellprogress_record, a_record_without_coins_empties_the_file_but_keeps_its_keys) {
  Folder dir;
  AmfBytes a;
  a.object().name("SessionNumber").integer(4).name("LangEnter").yes().end();
  put(dir.path / Progress::kMainFile, a.bytes);
  Storage storage(dir.path);
  StandIn p(storage);
  Traces traces;
  p.startUp();
  EXPECT_EQ(std::filesystem::file_size(dir.path / Progress::kMainFile), 0u);
  EXPECT_EQ(p.finishes, 0) << "no field is restored";
  // A first start's record from before the level map: no damage, nothing set aside.
  EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
  EXPECT_FALSE(anyFileContains(dir.path, ".damaged-"));
  EXPECT_EQ(p.sharedobj3->get("SessionNumber").toInt(), 4);
  p.MainStorage();
  EXPECT_EQ(decoded(dir.path / Progress::kMainFile).get("SessionNumber").toInt(), 4);
}

TEST(shellprogress_record, an_empty_file_is_a_normal_state) {
  Folder dir;
  put(dir.path / Progress::kMainFile, {});
  Storage storage(dir.path);
  StandIn p(storage);
  Traces traces;
  p.startUp();
  EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
  EXPECT_FALSE(anyFileContains(dir.path, ".damaged-"));
  EXPECT_EQ(p.sharedobj3->keys(), std::vector<std::string>{"data"});
}

// Earlier sessions: a record of 880 coins with lastVer 1.5, level 3 filed, then 990 coins (so
// the 880 record is the backup).
void earlierSessions(const Folder& dir) {
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  p.lastVer = 1.5;
  p.persist(p.lastVer);
  p.totalCoins = 880;
  p.persist(p.totalCoins);
  p.ssst = 3;
  p.storeData1(Object::make({{"saved", true}}));
  p.totalCoins = 990;
  p.persist(p.totalCoins);
}

TEST(shellprogress_record, a_damaged_file_is_set_aside_and_the_backup_restored) {
  Folder dir;
  earlierSessions(dir);
  auto good = bytesOf(dir.path / Progress::kMainFile);
  auto broken = good;
  broken.resize(broken.size() / 2);
  put(dir.path / Progress::kMainFile, broken);

  Storage storage(dir.path);
  StandIn p(storage);
  Traces traces;
  p.startUp();
  EXPECT_EQ(p.totalCoins, 880);
  EXPECT_TRUE(anyFileContains(dir.path, ".damaged-"));
  EXPECT_EQ(decoded(dir.path / Progress::kMainFile).get("tcoin").toInt(), 880);
}

TEST(shellprogress_record, with_main_file_and_backup_damaged_the_start_is_fresh_and_both_kept) {
  Folder dir;
  put(dir.path / Progress::kMainFile, {0x0A, 0x0B, 0x01, 0x0B, 't'});
  put(dir.path / (std::string(Progress::kMainFile) + ".bak"), {0x0A, 0x7F});
  Storage storage(dir.path);
  StandIn p(storage);
  Traces traces;
  p.startUp();
  EXPECT_EQ(p.totalCoins, 50);
  EXPECT_TRUE(traces.has("damaged"));
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path))
    if (e.path().filename().string().find(".damaged-") != std::string::npos) ++aside;
  EXPECT_EQ(aside, 2);
}

// Something the reader cannot read at all is moved aside whole, and saving goes on in a fresh
// file; only when it cannot be moved is it held for the run, and the player told once.
TEST(shellprogress_record, a_file_that_cannot_be_read_is_moved_aside_and_saving_goes_on) {
  namespace fs = std::filesystem;
  Folder dir;
  // A folder in the file's place, keeping a file.
  fs::create_directory(dir.path / Progress::kMainFile);
  put(dir.path / Progress::kMainFile / "keep", {1, 2, 3});
  Storage storage(dir.path);
  StandIn p(storage);
  Traces traces;
  p.startUp();
  EXPECT_TRUE(traces.has("moved aside"));
  p.totalCoins = 70;
  p.persist(p.totalCoins);
  EXPECT_EQ(decoded(dir.path / Progress::kMainFile).get("tcoin").toInt(), 70);
  const fs::path aside = dir.path / (std::string(Progress::kMainFile) + ".damaged-1");
  EXPECT_EQ(bytesOf(aside / "keep"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(p.told.empty()) << p.told.front();
  EXPECT_FALSE(p.progressHeld());
}

TEST(shellprogress_record, a_file_that_can_be_neither_read_nor_moved_is_held_and_told) {
  namespace fs = std::filesystem;
  if (::geteuid() == 0) GTEST_SKIP() << "root reads and moves whatever the modes say";
  Folder dir;
  earlierSessions(dir);
  const fs::path main = dir.path / Progress::kMainFile;
  const std::vector<uint8_t> goodMain = bytesOf(main);
  fs::permissions(main, fs::perms::none);
  fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
  {
    Storage storage(dir.path);
    StandIn p(storage);
    p.startUp();
    EXPECT_EQ(p.totalCoins, 880) << "the run plays on the backup";
    EXPECT_TRUE(p.progressHeld());
    ASSERT_EQ(p.told.size(), 1u);
    EXPECT_NE(p.told[0].find("cannot be read nor moved aside"), std::string::npos) << p.told[0];
    p.totalCoins = 70;
    p.persist(p.totalCoins);
    EXPECT_EQ(p.told.size(), 1u) << "told once";
  }
  fs::permissions(dir.path, fs::perms::owner_all);
  fs::permissions(main, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(bytesOf(main), goodMain) << "nothing was written over the unreadable file";
}

// A main file that is empty or cannot be read beside a good backup: the run plays on the
// backup's progress, says why, keeps what could not be read, and saves on in a fresh file.
TEST(shellprogress_record, a_lost_or_unreadable_main_file_starts_from_its_backup) {
  const std::string bakName = std::string(Progress::kMainFile) + ".bak";
  struct Case {
    const char* label;
    void (*spoil)(const std::filesystem::path& main);
    const char* trace;
  };
  const Case cases[] = {
      {"truncated to 0 bytes", [](const auto& m) { std::filesystem::resize_file(m, 0); },
       "is empty"},
      {"a folder in its place",
       [](const auto& m) {
         std::filesystem::remove(m);
         std::filesystem::create_directory(m);
       },
       "moved aside"},
      {"mode 000",
       [](const auto& m) {
         std::filesystem::permissions(m, std::filesystem::perms::none);
       },
       "moved aside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (std::string(c.label) == "mode 000" && ::geteuid() == 0) continue;  // root reads it anyway
    Folder dir;
    const auto main = dir.path / Progress::kMainFile;
    earlierSessions(dir);
    c.spoil(main);

    Storage storage(dir.path);
    StandIn p(storage);
    Traces traces;
    p.startUp();
    EXPECT_EQ(p.totalCoins, 880);
    EXPECT_EQ(p.lastVer, 1.5);
    EXPECT_TRUE(p.rangeObject(0)->has("Game3"));
    EXPECT_TRUE(traces.has(c.trace)) << (traces.lines.empty() ? "" : traces.lines.front());
    p.totalCoins = 70;
    p.persist(p.totalCoins);
    p.totalCoins = 71;
    p.persist(p.totalCoins);

    EXPECT_TRUE(anyFileContains(dir.path, std::string(Progress::kMainFile) + ".damaged-"));
    EXPECT_EQ(decoded(main).get("tcoin").toInt(), 71);
    const Value bak = decoded(dir.path / bakName);
    EXPECT_EQ(bak.get("tcoin").toInt(), 70);
    EXPECT_EQ(bak.get("lastVer").toNumber(), 1.5) << "the backup holds the restored record";
    EXPECT_TRUE(p.told.empty());
  }
}

// A record that decodes but that the reader cannot use is damage: set aside, and the good
// backup restored, never written over by it.
TEST(shellprogress_record, a_record_of_the_wrong_shape_is_set_aside_and_the_backup_restored) {
  struct Case {
    const char* label;
    std::vector<uint8_t> (*record)();
  };
  const Case cases[] = {
      {"coins as text",
       [] {
         AmfBytes a;
         a.object().name("tcoin").str("seventy").name("lastVer").dbl(9).end();
         return a.bytes;
       }},
      {"no coins",
       [] {
         AmfBytes a;
         a.object().name("languge").str("danish").name("lastVer").dbl(9).end();
         return a.bytes;
       }},
      {"a lone flag",
       [] {
         AmfBytes a;
         a.object().name("LangEnter").yes().end();
         return a.bytes;
       }},
      {"a flag of the wrong kind",
       [] {
         AmfBytes a;
         a.object().name("tcoin").integer(5).name("effectsoundoff").str("no").end();
         return a.bytes;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Folder dir;
    earlierSessions(dir);
    const std::vector<uint8_t> bad = c.record();
    put(dir.path / Progress::kMainFile, bad);

    Storage storage(dir.path);
    StandIn p(storage);
    p.startUp();
    EXPECT_EQ(p.totalCoins, 880);
    EXPECT_EQ(p.lastVer, 1.5);
    EXPECT_TRUE(p.rangeObject(0)->has("Game3"));
    EXPECT_EQ(bytesOf(dir.path / (std::string(Progress::kMainFile) + ".damaged-1")), bad);
    p.totalCoins = 70;
    p.persist(p.totalCoins);
    const Value bak = decoded(dir.path / (std::string(Progress::kMainFile) + ".bak"));
    EXPECT_EQ(bak.get("tcoin").toInt(), 880) << "the backup is the good record";
    EXPECT_EQ(decoded(dir.path / Progress::kMainFile).get("tcoin").toInt(), 70);
  }
}

// Without a good backup a record of the wrong shape is restored key by key: each value that
// breaks its key's rule costs that key only, and the trace names the key and the value.
TEST(shellprogress_record, without_a_backup_each_wrong_value_costs_its_key_and_is_told) {
  struct Case {
    const char* label;
    void (*value)(AmfBytes& a);
    const char* traced;
  };
  const Case cases[] = {
      {"coins far below 0", [](AmfBytes& a) { a.name("tcoin").dbl(-1e300); },
       "record key 'tcoin' holds -1e+300, not a coin count (a finite number, at least 0): "
       "totalCoins keeps its start value"},
      {"a completed entry of text",
       [](AmfBytes& a) {
         a.name("tcoin").integer(7);
         a.name("completed").object().name("Game3").str("yes").name("Game2").yes().end();
       },
       "record key 'completed' holds 'Game3' = String \"yes\", not a flag: the rest of it is "
       "taken"},
      {"a band copy's level record a number",
       [](AmfBytes& a) {
         a.name("tcoin").integer(7);
         a.name("completed").object().name("Game2").yes().end();
         a.name("Object1to20").object().name("Game3").integer(7).end();
       },
       "record key 'Object1to20' holds a band that is not its range file's shape: 'Game3' holds "
       "int, not a level record: the rest of it is taken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Folder dir;
    AmfBytes band;
    band.object().name("Game3").object().name("saved").yes().end().end();
    put(dir.path / "File1to20.conf", band.bytes);
    AmfBytes a;
    a.object();
    c.value(a);
    a.name("lastVer").dbl(9);
    a.end();
    put(dir.path / Progress::kMainFile, a.bytes);
    Traces traces;
    Storage storage(dir.path);
    StandIn p(storage);
    p.startUp();
    EXPECT_TRUE(traces.has(c.traced)) << (traces.lines.empty() ? "" : traces.lines.front());
    EXPECT_EQ(p.lastVer, 9) << "the other keys are taken";
    EXPECT_TRUE(p.rangeObject(0)->get("Game3").isObject()) << "the band file's record stands";
    EXPECT_TRUE(p.completedTable()->get("Game3").isUndefined());
    if (c.value != cases[0].value) {
      EXPECT_TRUE(p.completedTable()->get("Game2").toBoolean()) << "the sound entries are taken";
      EXPECT_EQ(p.totalCoins, 7);
    } else {
      EXPECT_EQ(p.totalCoins, 50);
    }
    p.persist(p.totalCoins);
    EXPECT_EQ(decoded(dir.path / Progress::kMainFile).get("lastVer").toNumber(), 9);
  }
}

// A failed write (a full disk) tells the player once; the next save tries again, and once one
// succeeds a later failure is told again.
TEST(shellprogress_record, a_failed_save_is_told_once_and_retried) {
  Folder dir;
  earlierSessions(dir);
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  const auto main = dir.path / Progress::kMainFile;
  const std::vector<uint8_t> before = bytesOf(main);
  Traces traces;
  durable::WriteFault prev =
      durable::setWriteFault([](const std::filesystem::path&) { return ENOSPC; });
  p.totalCoins = 70;
  p.persist(p.totalCoins);
  p.totalCoins = 71;
  p.persist(p.totalCoins);
  durable::setWriteFault(std::move(prev));
  ASSERT_EQ(p.told.size(), 1u);
  EXPECT_NE(p.told[0].find(std::strerror(ENOSPC)), std::string::npos) << p.told[0];
  EXPECT_TRUE(traces.has(std::strerror(ENOSPC)));
  EXPECT_EQ(bytesOf(main), before) << "the previous save is intact";

  p.totalCoins = 72;
  p.persist(p.totalCoins);
  EXPECT_EQ(decoded(main).get("tcoin").toInt(), 72);
  prev = durable::setWriteFault([](const std::filesystem::path&) { return EIO; });
  p.persist(p.totalCoins);
  durable::setWriteFault(std::move(prev));
  EXPECT_EQ(p.told.size(), 2u) << "a new failure after a good save is told again";
  p.persist(p.totalCoins);

  // A disk that still takes a small range file but refuses the record: the band's good writes
  // in between are no saving that works again, so the run of failures is told once.
  prev = durable::setWriteFault([](const std::filesystem::path& f) {
    return f.filename().string().find(Progress::kMainFile) != std::string::npos ? ENOSPC : 0;
  });
  for (int step = 1; step <= 3; ++step) {
    p.totalCoins = 72 + step;
    p.persist(p.totalCoins);
    p.ssst = 3;
    p.storeData1(Object::make({{"saved", true}, {"pcount", step}}));
  }
  EXPECT_EQ(decoded(dir.path / "File1to20.conf").get("Game3").get("pcount").toInt(), 3);
  EXPECT_EQ(p.told.size(), 3u) << "told once for the run of failures";
  durable::setWriteFault(std::move(prev));
  p.persist(p.totalCoins);
  EXPECT_EQ(decoded(main).get("tcoin").toInt(), 75);
  prev = durable::setWriteFault([](const std::filesystem::path&) { return EIO; });
  p.persist(p.totalCoins);
  durable::setWriteFault(std::move(prev));
  EXPECT_EQ(p.told.size(), 4u) << "the record was saved again, so a new failure is told";
}

// ---- range files and filing ----

// The body of a download left by an earlier run (a quit or a kill mid-download) goes at the
// next start; one newer than the start (another run on the same folder) stays.
TEST(shellprogress_record, bodies_of_earlier_downloads_are_removed_at_start) {
  namespace fs = std::filesystem;
  Folder dir;
  const fs::path old = dir.path / ".download.Game30.lfm.1";
  const fs::path other = dir.path / ".download.Game31.lfm.1";
  put(old, {1, 2, 3});
  fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(1));
  Storage storage(dir.path);
  StandIn p(storage);
  put(other, {4, 5, 6});
  fs::last_write_time(other, fs::file_time_type::clock::now() + std::chrono::seconds(5));
  p.startUp();
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(other));
}

TEST(shellprogress_ranges, bands_are_tested_in_order) {
  const std::pair<int, int> cases[] = {{0, 0},    {1, 0},    {20, 0},   {21, 1},  {100, 4},
                                       {101, 5},  {151, 6},  {152, 7},  {226, 9}, {227, 10},
                                       {252, 10}, {253, 11}, {256, 11}, {257, -1}};
  for (auto [level, band] : cases) EXPECT_EQ(rangeOf(level), band) << level;
  EXPECT_EQ(kLevelRanges[5].fileName(), "File101to125.conf");
  EXPECT_EQ(kLevelRanges[11].objectKey(), "Object253to256");
  EXPECT_EQ(kLevelRanges[0].writerName(), "Object1to20_storeData1");
  EXPECT_EQ(kLevelRanges[10].writerName(), "Object227to252_storeData227");
}

TEST(shellprogress_ranges, filing_writes_the_band_file_and_shares_the_record) {
  Folder dir;
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  auto mainBefore = bytesOf(dir.path / Progress::kMainFile);
  p.ssst = 21;
  ObjectPtr rec = Object::make({{"saved", true}, {"puzzlesolved1", true}});
  p.storeData1(rec);
  EXPECT_EQ(p.gameRecord(21), rec);
  EXPECT_EQ(p.rangeObject(1)->get("Game21").asObject(), rec) << "one object, not a copy";
  Value band = decoded(dir.path / "File21to40.conf");
  EXPECT_TRUE(band.get("Game21").get("puzzlesolved1").toBoolean());
  EXPECT_EQ(std::filesystem::file_size(dir.path / "File1to20.conf"), 0u);
  EXPECT_EQ(bytesOf(dir.path / Progress::kMainFile), mainBefore)
      << "level 21 was never opened from the map: the main record stays as it was";

  // Without a record nothing is touched.
  auto bandBytes = bytesOf(dir.path / "File21to40.conf");
  p.storeData1(nullptr);
  EXPECT_EQ(bytesOf(dir.path / "File21to40.conf"), bandBytes);
}

// The hosted level's record reaches its band at each progress step and at each task done (a
// level's last task done is its win, which a kill must not take back); other keys wait.
TEST(shellprogress_ranges, a_progress_step_or_a_task_done_writes_the_band_at_once) {
  Folder dir;
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  p.ssst = 3;
  ObjectPtr rec = Object::make({{"saved", true}, {"pcount", 10}});
  p.keepLevelStep(rec);  // handed over: nothing to write
  auto band = [&] { return decoded(dir.path / "File1to20.conf").get("Game3"); };
  EXPECT_EQ(p.stepWrites(), 0u);
  rec->set("Clue1_Saw", Value(true));
  p.keepLevelStep(rec);
  EXPECT_EQ(p.stepWrites(), 0u) << "a flag alone is no step";
  rec->set("task3", Value(true));
  p.keepLevelStep(rec);
  EXPECT_EQ(p.stepWrites(), 1u);
  EXPECT_TRUE(band().get("task3").toBoolean());
  p.keepLevelStep(rec);
  EXPECT_EQ(p.stepWrites(), 1u) << "the same record again is written once";
  rec->set("pcount", Value(12));
  p.keepLevelStep(rec);
  EXPECT_EQ(p.stepWrites(), 2u);
  EXPECT_EQ(band().get("pcount").toInt(), 12);
}

TEST(shellprogress_ranges, an_open_unfinished_level_rides_in_the_main_record) {
  struct Case {
    int frame;
    bool visited;
    bool completed;
    bool carried;
  };
  const Case cases[] = {{9, true, false, true},
                        {10, true, false, true},
                        {8, true, false, false},
                        {10, false, false, false},
                        {10, true, true, false}};
  for (const Case& c : cases) {
    Folder dir;
    Storage storage(dir.path);
    StandIn p(storage);
    p.startUp();
    p.frame = c.frame;
    p.ssst = 5;
    if (c.visited) p.isWaitingTimeArr->push(5);
    if (c.completed) p.completedTable()->set("Game5", true);
    p.storeData1(Object::make({{"saved", true}}));
    EXPECT_EQ(p.sharedobj3->has("Object1to20"), c.carried) << c.frame << c.visited << c.completed;
    // Once carried, the filing writes the main record too, so the copy a restart uses is
    // never older than the range file.
    Value stored = decoded(dir.path / Progress::kMainFile);
    EXPECT_EQ(stored.get("Object1to20").get("Game5").get("saved").toBoolean(), c.carried);
  }
}

TEST(shellprogress_ranges, the_carried_copy_wins_at_restart_and_is_never_stale) {
  Folder dir;
  {
    Storage storage(dir.path);
    StandIn p(storage);
    p.startUp();
    p.totalCoins = 60;
    p.persist(p.totalCoins);
    p.frame = 10;
    p.ssst = 5;
    p.isWaitingTimeArr->push(5);
    ObjectPtr rec = Object::make({{"saved", true}, {"roll1", 1}});
    p.storeData1(rec);
    p.totalCoins = 61;
    p.persist(p.totalCoins);  // the record on disk now carries the band with roll1 = 1
    rec->set("roll1", 2);     // the level moves on and files again; no other write follows
    p.storeData1(rec);
  }
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  EXPECT_EQ(p.rangeObject(0)->get("Game5").get("roll1").toInt(), 2);
}

TEST(shellprogress_ranges, a_damaged_band_is_set_aside_and_its_backup_used) {
  Folder dir;
  {
    Storage storage(dir.path);
    StandIn p(storage);
    p.startUp();
    p.ssst = 3;
    p.storeData1(Object::make({{"saved", true}}));
    p.ssst = 4;
    p.storeData1(Object::make({{"saved", true}}));  // the file with Game3 only is the backup
  }
  auto f = dir.path / "File1to20.conf";
  auto b = bytesOf(f);
  b.resize(b.size() - 3);
  put(f, b);
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  EXPECT_TRUE(p.rangeObject(0)->has("Game3"));
  EXPECT_TRUE(anyFileContains(dir.path, "File1to20.conf.damaged-"));
  // Filing another level keeps what the backup held.
  p.ssst = 6;
  p.storeData1(Object::make({{"saved", true}}));
  Value band = decoded(f);
  EXPECT_TRUE(band.get("Game3").isObject());
  EXPECT_TRUE(band.get("Game6").isObject());
}

TEST(shellprogress_ranges, a_band_of_the_wrong_shape_is_set_aside_and_its_backup_used) {
  Folder dir;
  {
    Storage storage(dir.path);
    StandIn p(storage);
    p.startUp();
    p.ssst = 3;
    p.storeData1(Object::make({{"saved", true}}));
    p.ssst = 4;
    p.storeData1(Object::make({{"saved", true}}));
  }
  auto f = dir.path / "File1to20.conf";
  AmfBytes a;
  a.object().name("Game3").integer(5).end();  // a level record that is no object
  put(f, a.bytes);
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  EXPECT_TRUE(p.rangeObject(0)->get("Game3").isObject());
  EXPECT_EQ(bytesOf(dir.path / "File1to20.conf.damaged-1"), a.bytes);
  EXPECT_TRUE(decoded(f).get("Game3").isObject()) << "the backup is the band file again";
}

TEST(shellprogress_ranges, a_failed_band_write_is_traced_and_the_filing_goes_on) {
  Folder dir;
  Storage storage(dir.path);
  StandIn p(storage);
  p.startUp();
  // The band's file cannot be written: the device fails every write of it.
  durable::WriteFault prev = durable::setWriteFault([](const std::filesystem::path& f) {
    return f.filename().string().find("File1to20.conf") != std::string::npos ? EIO : 0;
  });
  p.frame = 10;
  p.ssst = 5;
  p.isWaitingTimeArr->push(5);
  Traces traces;
  p.storeData1(Object::make({{"saved", true}}));
  durable::setWriteFault(std::move(prev));
  EXPECT_TRUE(traces.has("Object1to20_storeData1"));
  // The rest of the filing ran: the band rides in the main record, which was written.
  EXPECT_TRUE(decoded(dir.path / Progress::kMainFile).get("Object1to20").get("Game5").isObject());
}

}  // namespace
}  // namespace lf::shell
