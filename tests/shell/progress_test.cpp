// Progress across starts of the real shell: what survives a restart, stored records written by
// hand (older records among them), and damaged files, wrong values and kills that must not
// cost what was saved before.
#include "shell/progress/progress.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>

#include "platform/amf/amf3.h"
#include "platform/storage/durable.h"
#include "shell/frame/tests/shell_run.h"
#include "shell/progress/tests/amf_bytes.h"

namespace lf::shell {
namespace {

using testing::AmfBytes;
using testing::ShellRun;
using testing::TempFolder;
using testing::TraceCapture;

// The match is anchored at the start of the file name and leaves the rest open, so a file set
// aside as name + ".damaged-" plus whatever suffix is found without knowing that suffix.
bool anyAside(const std::filesystem::path& dir, const std::string& name) {
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind(name + ".damaged-", 0) == 0) return true;
  return false;
}

// A first start that reaches the language page, confirms English and leaves the coins in the
// record, as the language page and the first visit of the level map do.
void firstStart(const std::filesystem::path& dir) {
  // An ASSERT here returns from this helper alone, and the calling test goes on. A failed first
  // start therefore also shows up later, when the caller's own run does not reach "gameselection".
  ShellRun run(dir);
  ASSERT_GT(run.runToLabel("lang"), 0);
  // This flag decides where later starts go: with it stored as true they reach "gameselection",
  // without it they stop at "lang". persist comes after the assignment because it is the new value
  // that has to be filed.
  run.shell->LangEnter = true;
  run.shell->persist(run.shell->LangEnter);
  run.shell->updateCoins();
}

// Two runs share one folder, and the inner scope ends the first before the second starts. What the
// second run shows must therefore have come from the files.
TEST(shell_e2e_progress, progress_survives_a_restart) {
  TempFolder dir;
  // Declared outside the inner scope so that the object saved by the first run is still there to
  // compare with what the second run reads back.
  ObjectPtr level5;
  {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("lang"), 0);
    Shell& sh = *run.shell;
    engine::Host& host = sh;
    sh.languge = "danish";
    sh.str3 = "3";
    sh.toRecord(sh.languge);
    sh.toRecord(sh.str3);
    sh.LangEnter = true;
    sh.persist(sh.LangEnter);
    host.bgmutefun();  // music off
    sh.totalCoins = 73;
    sh.updateCoins();
    // Level 5 opened from the map, then played: its record is filed in its band.
    sh.ssst = 5;
    // Being in this list is what makes level 5 count as opened. storeData1 then puts the level in
    // the main record's band copy as well as in its range file.
    sh.isWaitingTimeArr->push(5);
    sh.persist(sh.isWaitingTimeArr);
    level5 = Object::make({{"saved", true}, {"puzzlesolved1", true}, {"labelname", "zoom3"}});
    host.storeData1(level5);
    // Level 21, filed but never opened from the map, lives in its range file only.
    sh.ssst = 21;
    // ssst picks the key and the band: 21 becomes "Game21" in the band of levels 21 to 40, which
    // is rangeObject(1). The number was not pushed to isWaitingTimeArr, so the main record gets no
    // copy of that band.
    host.storeData1(Object::make({{"saved", true}, {"open2", true}}));
  }
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("gameselection"), 0);
  Shell& sh = *run.shell;
  EXPECT_EQ(sh.totalCoins, 73);
  EXPECT_EQ(sh.languge, "danish");
  EXPECT_EQ(sh.str3, "3");
  EXPECT_TRUE(sh.effectsoundoff);
  EXPECT_FALSE(sh.bgsoundoff);
  EXPECT_TRUE(sh.isWaitingTimeArr->contains(Value(5)));
  ObjectPtr back = sh.rangeObject(0)->get("Game5").asObject();
  ASSERT_TRUE(back);
  EXPECT_TRUE(Value(back).deepEquals(Value(level5)));
  // This compares pointers, not contents. If the band and the record's copy were two equal
  // objects, a later change to one would be lacking in the other.
  EXPECT_EQ(sh.rangeObject(0), sh.sharedobj3->get("Object1to20").asObject())
      << "the record's copy of the band is the one in use";
  EXPECT_TRUE(sh.rangeObject(1)->get("Game21").get("open2").toBoolean());
  // Together with the check above it, this shows that level 21 came back from its range file
  // without help from the main record.
  EXPECT_FALSE(sh.sharedobj3->has("Object21to40"));
  EXPECT_TRUE(run.soundBackend.played().empty()) << "music stays off";
}

// An older player's record, written byte by byte from the format.
std::vector<uint8_t> olderRecord() {
  AmfBytes a;
  a.object();
  a.name("tcoin").integer(240);
  a.name("languge").str("french");
  a.name("str3").str("4");
  a.name("dummyLang").str("french");
  a.name("bgsoundoff").no();
  a.name("LangEnter").yes();
  a.name("newGift").yes();
  // A start counts itself, so the 6 stored here is expected back as 7.
  a.name("SessionNumber").integer(6);
  a.name("Fframe").dbl(2.0);
  a.name("lastVer").integer(3);
  a.name("stvalue").yes();
  a.name("entry").integer(1000);  // an int for a Number
  // Text where a number is wanted, but text that reads as one: "2" is restored as 2, unlike the
  // StarArray text below, which is refused.
  a.name("levels_completed_totally").str("2");
  // Stored as 4 so that the reset to 10 at the start can be told apart from a value simply read
  // back.
  a.name("MoreCount").integer(4);
  a.name("StarArray").str("not a table");  // a bad value: costs this key only
  a.name("dontshow_skipvar").integer(1);   // another: the flag reads as false
  a.name("completed").object().name("Game1").yes().name("Game2").yes().end();
  // Older records keep one flag per level. The two flags here turn into the list 0, 1, 2, and the
  // walkthrough flag for level 2 turns into 0, 2; the leading 0 comes from the start itself, as no
  // key names it.
  a.name("isWaitingTimeRemove_level_1").yes();
  a.name("isWaitingTimeRemove_level_2").yes();
  a.name("isWalkthroughEnabled_level_id_2").yes();
  // The number in the key is the index: "L30" with 2 ends up as L[30] == 2.
  a.name("L30").integer(2);
  // In AMF3 an array's named part comes before its counted items. array(1) announces one item,
  // end() closes the empty named part, and the item "1a" follows.
  a.name("RSarrShownHint").array(1).end().str("1a");
  a.end();
  return a.bytes;
}

TEST(shell_e2e_progress, a_hand_written_older_record_is_restored_and_migrated) {
  TempFolder dir;
  testing::writeBytes(dir.path() / Progress::kMainFile, olderRecord());
  // A band file of the same age, also written by hand.
  AmfBytes band;
  // The hand-written record has no Object1to20, so Game2 and its roll1 of 2 can reach the shell
  // from this file alone.
  band.object().name("Game2").object().name("saved").yes().name("roll1").integer(2).end().end();
  testing::writeBytes(dir.path() / "File1to20.conf", band.bytes);

  // Capturing has to begin before the shell is built, since the complaints about the two bad
  // values are made while the record is being read.
  TraceCapture traces;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("gameselection"), 0);
  Shell& sh = *run.shell;
  EXPECT_EQ(sh.totalCoins, 240);
  // The stored record has no hint count of its own; the total is expected to follow the 240 coins.
  EXPECT_EQ(sh.TotalHintCount, 240);
  EXPECT_EQ(sh.languge, "french");
  EXPECT_EQ(sh.str3, "4");
  EXPECT_FALSE(sh.bgsoundoff);
  EXPECT_EQ(sh.SessionNumber, 7u);
  EXPECT_EQ(sh.Fframe, 2);
  EXPECT_EQ(sh.MyFrame, 2);
  EXPECT_EQ(sh.lastVer, 3.0);
  EXPECT_EQ(sh.entry, 1000.0);
  EXPECT_EQ(sh.levels_completed_totally, 2);
  EXPECT_EQ(sh.MoreCount, 10) << "reset at every start";
  // The bad text is dropped and the table keeps its start length, so code that indexes it still
  // finds 102 entries.
  EXPECT_EQ(sh.StarArray->length(), 102u);
  EXPECT_FALSE(sh.dontshow_skipvar);
  EXPECT_TRUE(traces.contains("StarArray"));
  EXPECT_TRUE(traces.contains("dontshow_skipvar"));
  EXPECT_TRUE(sh.completedTable()->get("Game2").toBoolean());
  EXPECT_EQ(sh.L[30], 2);
  EXPECT_EQ(sh.RSarrShownHint->get(0).toString(), "1a");
  // Migrations from the per-level keys of older records.
  EXPECT_TRUE(Value(sh.isWaitingTimeArr).deepEquals(Value(Array::make({0, 1, 2}))));
  EXPECT_TRUE(Value(sh.arrWalkthroughEnabled).deepEquals(Value(Array::make({0, 2}))));
  ASSERT_EQ(sh.arrRewInstEnabled->length(), 501u);
  // strictEquals also compares the kind, so an undefined or false entry would not pass for the
  // number 0.
  EXPECT_TRUE(sh.arrRewInstEnabled->get(9).strictEquals(Value(0)));
  // Defaults put back into the record, and all of it written by the coin update.
  Value stored = run.storedRecord();
  // From here on the checks read the file, not the shell's memory: a default that was filled in
  // but never written would fail them.
  EXPECT_TRUE(stored.get("SarrShownHint").isArray());
  EXPECT_TRUE(stored.get("clearLevelArray").isArray());
  EXPECT_EQ(stored.get("FinarrShownHint").asArray()->length(), 257u);
  EXPECT_TRUE(stored.get("socVarC").isBool());
  EXPECT_EQ(stored.get("isWaitingTimeArr").asArray()->length(), 3u);
  EXPECT_EQ(stored.get("tcoin").toInt(), 240);
  EXPECT_EQ(sh.rangeObject(0)->get("Game2").get("roll1").toInt(), 2);
}

TEST(shell_e2e_faults, a_damaged_main_file_falls_back_to_its_previous_copy) {
  TempFolder dir;
  firstStart(dir.path());
  {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("gameselection"), 0);
    run.shell->totalCoins = 410;
    run.shell->updateCoins();
    // The second save is needed for the backup. The first writes 410; the second writes 420 and
    // leaves the 410 version as the previous copy, which is the value expected after the damage.
    run.shell->totalCoins = 420;
    run.shell->updateCoins();
  }
  auto path = dir.path() / Progress::kMainFile;
  auto bytes = testing::fileBytes(path);
  ASSERT_FALSE(bytes.empty());
  // Keeping two thirds leaves a file that begins like a good record but ends in the middle, as a
  // broken-off write would.
  bytes.resize(bytes.size() * 2 / 3);
  testing::writeBytes(path, bytes);

  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("gameselection"), 0) << "the backup still says the language was set";
  EXPECT_EQ(run.shell->totalCoins, 410);
  EXPECT_TRUE(anyAside(dir.path(), Progress::kMainFile));
}

// There is no backup here, so an empty file counts as no progress at all: language page, 50 start
// coins, nothing set aside and no trace that mentions progress. Where a good backup exists, the
// zero-length case further down expects its contents instead.
TEST(shell_e2e_faults, an_empty_main_file_is_a_fresh_start_and_nothing_is_moved) {
  TempFolder dir;
  testing::writeBytes(dir.path() / Progress::kMainFile, {});
  TraceCapture traces;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("lang"), 0);
  EXPECT_FALSE(anyAside(dir.path(), Progress::kMainFile));
  EXPECT_EQ(run.shell->totalCoins, 50);
  for (const auto& line : traces.lines())
    EXPECT_EQ(line.find("progress"), std::string::npos) << line;
}

TEST(shell_e2e_faults, a_damaged_range_file_keeps_the_other_levels_of_its_band) {
  TempFolder dir;
  firstStart(dir.path());
  {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("gameselection"), 0);
    for (int level : {22, 23}) {
      run.shell->ssst = level;
      // Each pass writes the range file once, so after level 23 the backup holds level 22 alone.
      // Neither level was pushed to isWaitingTimeArr, so the main record has no copy that could
      // hide a failure to read the backup.
      run.shell->storeData1(Object::make({{"saved", true}, {"lvl", level}}));
    }
  }
  auto path = dir.path() / "File21to40.conf";
  auto bytes = testing::fileBytes(path);
  // Four bytes off the end break the last values of the file, which is enough for the whole file
  // to be refused and set aside.
  bytes.resize(bytes.size() - 4);
  testing::writeBytes(path, bytes);

  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("gameselection"), 0);
  EXPECT_TRUE(run.shell->rangeObject(1)->has("Game22")) << "the backup held level 22";
  EXPECT_TRUE(anyAside(dir.path(), "File21to40.conf"));
  run.shell->ssst = 24;
  // A save writes the whole band. Had the start gone on with an empty band, this one would leave
  // level 24 alone in the file and level 22 would be gone.
  run.shell->storeData1(Object::make({{"saved", true}}));
  Value band = run.storedFile("File21to40.conf");
  EXPECT_TRUE(band.get("Game22").isObject());
  EXPECT_TRUE(band.get("Game24").isObject());
}

TEST(shell_e2e_faults, a_wrong_value_does_not_put_start_values_over_the_rest) {
  TempFolder dir;
  AmfBytes a;
  a.object();
  // It stands before the coins on purpose: reading must go on past a refused key, or tcoin and
  // SessionNumber would keep their start values and be written back as such.
  a.name("LangEnter").str("yes");  // wrong kind, early in the record
  a.name("tcoin").integer(333);
  a.name("SessionNumber").integer(9);
  a.end();
  testing::writeBytes(dir.path() / Progress::kMainFile, a.bytes);
  {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("lang"), 0) << "LangEnter kept its start value";
    EXPECT_EQ(run.shell->totalCoins, 333);
    EXPECT_EQ(run.shell->SessionNumber, 10u);
  }
  testing::RunOptions idle;
  // The files are read through a shell that is not started. A started one would count another
  // session and turn the expected 10 into 11.
  idle.start = false;
  Value stored = ShellRun(dir.path(), idle).storedRecord();
  EXPECT_EQ(stored.get("tcoin").toInt(), 333) << "the writes after the start keep the coins";
  EXPECT_EQ(stored.get("SessionNumber").toInt(), 10);
}

TEST(shell_e2e_faults, a_failed_range_write_leaves_the_rest_of_the_step_running) {
  TempFolder dir;
  firstStart(dir.path());
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("gameselection"), 0);
  Shell& sh = *run.shell;
  // The hook is asked for each file about to be written and returns an errno to fail with, or 0 to
  // let the write go ahead. Searching within the name also covers names that merely contain it.
  durable::WriteFault prev = durable::setWriteFault([](const std::filesystem::path& f) {
    return f.filename().string().find("File1to20.conf") != std::string::npos ? EIO : 0;
  });
  sh.ssst = 7;
  // With level 7 opened, storeData1 has two places to put it. The range file fails, and the main
  // record's copy still has to receive it.
  sh.isWaitingTimeArr->push(7);
  TraceCapture traces;
  sh.storeData1(Object::make({{"saved", true}}));
  // Put back before the checks and the deactivation, so that the writes counted below meet no
  // fault.
  durable::setWriteFault(std::move(prev));
  EXPECT_TRUE(traces.contains("File1to20.conf"));
  EXPECT_TRUE(run.storedRecord().get("Object1to20").get("Game7").isObject());
  // Taken just before the deactivation because the counter runs on from the start; the difference
  // of 2 belongs to that one step.
  const uint64_t writes = sh.mainWrites();
  run.services.lifecycle().signalDeactivate();
  run.loop.advance(1);
  EXPECT_EQ(sh.mainWrites() - writes, 2u);
  EXPECT_TRUE(sh.clip("popupMc")->visible());
}

// Earlier runs: past the language page, 70 coins, levels 1 to 5 completed and level 6 saved
// while open; every file written twice, so that each one's backup holds the same progress.
void progressed(const std::filesystem::path& dir) {
  firstStart(dir);
  ShellRun run(dir);
  ASSERT_GT(run.runToLabel("gameselection"), 0);
  Shell& sh = *run.shell;
  for (int level = 1; level <= 5; ++level)
    sh.completedTable()->set("Game" + std::to_string(level), true);
  // The loop above changed the table in memory. This files it in the record under its key, ahead
  // of the saves below that write the record out.
  sh.toRecordKey("completed");
  sh.ssst = 6;
  // Opening level 6 gives its state a second home in the main record, so the tests can spoil
  // either the range file or the record's copy and still expect roll 4.
  sh.isWaitingTimeArr->push(6);
  for (int i = 0; i < 2; ++i) {
    sh.storeData1(Object::make({{"saved", true}, {"roll", 4}}));
    sh.totalCoins = 70;
    sh.updateCoins();
  }
}

// The bytes decode without error; only the kinds of the values are wrong. This exercises the
// checks made after decoding, which the cut and random files do not reach.
std::vector<uint8_t> wrongShape(bool mainRecord) {
  AmfBytes a;
  a.object();
  if (mainRecord) {
    // LangEnter is good here, so the start could get past the language page with this record. The
    // coins must still come out as 70, which its text cannot give.
    a.name("tcoin").str("seventy").name("LangEnter").yes();
  } else {
    a.name("Game6").integer(5);
  }
  a.end();
  return a.bytes;
}

// Every way a file of the folder can be spoilt, for each of the main file, its backup and a
// range file: the game starts and plays after it, no progress that a good file held is lost,
// and what the run after the damage did is there at the next start.
TEST(shell_e2e_faults, a_damaged_folder_loses_nothing_a_good_file_held) {
  namespace fs = std::filesystem;
  struct Damage {
    const char* label;
    // A plain function pointer works because the lambdas capture nothing, and it is also what
    // allows the loop below to recognise one entry by comparing spoil.
    void (*spoil)(const fs::path& file, bool mainRecord);
  };
  const Damage damages[] = {
      {"zero length", [](const fs::path& f, bool) { fs::resize_file(f, 0); }},
      {"truncated",
       [](const fs::path& f, bool) { fs::resize_file(f, fs::file_size(f) * 2 / 3); }},
      {"random bytes",
       [](const fs::path& f, bool) {
         // The fixed seed gives the same 500 bytes in each case and each test run, so a failure
         // can be repeated.
         std::mt19937 rng(99);
         std::vector<uint8_t> b(500);
         for (auto& x : b) x = static_cast<uint8_t>(rng());
         testing::writeBytes(f, b);
       }},
      {"a number", [](const fs::path& f, bool) { testing::writeBytes(f, {0x04, 0x07}); }},
      {"an array", [](const fs::path& f, bool) { testing::writeBytes(f, {0x09, 0x03, 0x01, 0x04, 0x02}); }},
      {"an object with wrong-typed fields",
       [](const fs::path& f, bool mainRecord) { testing::writeBytes(f, wrongShape(mainRecord)); }},
      {"an object without coins",
       [](const fs::path& f, bool) {
         // A well-formed record that merely lacks tcoin. Accepting it as it stands would bring
         // back the start value for the coins in place of 70.
         AmfBytes a;
         a.object().name("LangEnter").yes().end();
         testing::writeBytes(f, a.bytes);
       }},
      {"a folder in its place",
       [](const fs::path& f, bool) {
         // The file has to go first, since a directory cannot be created over an existing file of
         // that name.
         fs::remove(f);
         fs::create_directory(f);
       }},
      {"mode 000", [](const fs::path& f, bool) { fs::permissions(f, fs::perms::none); }},
  };
  const struct {
    std::string name;
    bool mainRecord;
  } files[] = {{Progress::kMainFile, true},
               {std::string(Progress::kMainFile) + ".bak", true},
               {"File1to20.conf", false}};
  for (const auto& file : files) {
    for (const Damage& d : damages) {
      SCOPED_TRACE(file.name + ", " + d.label);
      // Index 8 is the "mode 000" entry, the last of the nine. An entry added or moved ahead of it
      // has to be matched by a change of this index.
      if (d.spoil == damages[8].spoil && ::geteuid() == 0) continue;  // root reads it anyway
      TempFolder dir;
      progressed(dir.path());
      d.spoil(dir.path() / file.name, file.mainRecord);
      {
        ShellRun run(dir.path());
        ASSERT_GT(run.runToLabel("gameselection"), 0) << "the language page was passed before";
        Shell& sh = *run.shell;
        // Whichever file was spoilt, these are the values that progressed() saved twice: 70 coins,
        // levels 1 to 5 completed and roll 4 for level 6.
        EXPECT_EQ(sh.totalCoins, 70);
        for (int level = 1; level <= 5; ++level)
          EXPECT_TRUE(sh.completedTable()->get("Game" + std::to_string(level)).toBoolean())
              << level;
        EXPECT_EQ(sh.rangeObject(0)->get("Game6").get("roll").toInt(), 4);
        EXPECT_FALSE(sh.clip("saveFail")->visible()) << "everything could be saved";
        // This run's own progress.
        sh.ssst = 7;
        sh.isWaitingTimeArr->push(7);
        // Saving after the damage matters as much as reading: a start that recovered only in
        // memory, or could not replace the spoilt file, would lose level 7 or the 75 coins at the
        // next start.
        sh.storeData1(Object::make({{"saved", true}, {"roll", 9}}));
        sh.totalCoins = 75;
        sh.updateCoins();
      }
      ShellRun again(dir.path());
      ASSERT_GT(again.runToLabel("gameselection"), 0);
      Shell& sh = *again.shell;
      EXPECT_EQ(sh.totalCoins, 75);
      EXPECT_TRUE(sh.completedTable()->get("Game5").toBoolean());
      // Level 6 is checked again after level 7 was saved beside it, since that save rewrote the
      // band both levels share.
      EXPECT_EQ(sh.rangeObject(0)->get("Game6").get("roll").toInt(), 4);
      EXPECT_EQ(sh.rangeObject(0)->get("Game7").get("roll").toInt(), 9);
      for (const auto& e : fs::directory_iterator(dir.path()))
        fs::permissions(e.path(), fs::perms::owner_all);  // so that the folder can be removed
    }
  }
}

// The main record gone or of a wrong shape beside its good backup, and a range file ahead of
// the record's copy of its band: each start finds all that a good file held, sets the bad file
// aside, never makes it the backup, and what the run after it did is there at the next start.
TEST(shell_e2e_faults, a_damaged_main_record_loses_nothing_its_backup_or_band_held) {
  namespace fs = std::filesystem;
  const fs::path mainName = Progress::kMainFile;
  // The stored main record with one value changed.
  using Edit = void (*)(const ObjectPtr& record);
  // The edit works on the object that the decoded value points to, so encoding that same value
  // writes the change. The rest of the record stays as the shell stored it, which keeps each case
  // down to one wrong value.
  auto edited = [](const fs::path& file, Edit edit) {
    amf::DecodeResult d = amf::decode(testing::fileBytes(file));
    ASSERT_TRUE(d.ok && d.value.isObject());
    edit(d.value.asObject());
    testing::writeBytes(file, amf::encode(d.value));
  };
  struct Case {
    const char* label;
    // The helper is handed in as a parameter because a lambda that captured it could not be stored
    // in a function pointer.
    void (*spoil)(const fs::path& dir, decltype(edited)& edit);
    bool setAside;  // a damaged copy of the main record is kept
    int roll;       // level 6's "roll" at the next start
  };
  const Case cases[] = {
      {"the main record deleted", [](const fs::path& d, decltype(edited)&) {
         // With the file gone there is nothing to set aside, hence false, while the progress must
         // still come from the backup.
         fs::remove(d / Progress::kMainFile);
       }, false, 4},
      {"the main record a link that leads nowhere",
       [](const fs::path& d, decltype(edited)&) {
         fs::remove(d / Progress::kMainFile);
         // The name exists but opening it fails, because the folder "gone" is never made. Unlike a
         // missing file, this one is expected to be set aside.
         fs::create_symlink(d / "gone" / Progress::kMainFile, d / Progress::kMainFile);
       },
       true, 4},
      {"a band copy's level record a number (Object1to20.Game6 = 7)",
       [](const fs::path& d, decltype(edited)& edit) {
         edit(d / Progress::kMainFile, [](const ObjectPtr& r) {
           // The record still decodes and its coins are good. One level of the wrong kind is
           // enough to have the whole file set aside and level 6 restored with roll 4.
           r->get("Object1to20").asObject()->set("Game6", 7);
         });
       },
       true, 4},
      {"a band copy's level record an array (Object1to20.Game6 = [1,2])",
       [](const fs::path& d, decltype(edited)& edit) {
         edit(d / Progress::kMainFile, [](const ObjectPtr& r) {
           r->get("Object1to20").asObject()->set("Game6", Value(Array::make({1, 2})));
         });
       },
       true, 4},
      {"a band copy that is no object (Object1to20 = 7)",
       [](const fs::path& d, decltype(edited)& edit) {
         edit(d / Progress::kMainFile, [](const ObjectPtr& r) { r->set("Object1to20", 7); });
       },
       true, 4},
      {"a completed entry of text (completed.Game3 = \"yes\")",
       [](const fs::path& d, decltype(edited)& edit) {
         edit(d / Progress::kMainFile, [](const ObjectPtr& r) {
           r->get("completed").asObject()->set("Game3", "yes");
         });
       },
       true, 4},
      {"coins below 0 (tcoin = -1e300)",
       [](const fs::path& d, decltype(edited)& edit) {
         // A proper finite number, so a check of its kind alone would let it through; it is the
         // range that rules it out.
         edit(d / Progress::kMainFile, [](const ObjectPtr& r) { r->set("tcoin", -1e300); });
       },
       true, 4},
      {"coins not a number (tcoin = NaN)",
       [](const fs::path& d, decltype(edited)& edit) {
         // NaN is stored as a double like other numbers and compares false with everything, so a
         // test such as "less than 0" does not catch it.
         edit(d / Progress::kMainFile,
              [](const ObjectPtr& r) { r->set("tcoin", std::numeric_limits<double>::quiet_NaN()); });
       },
       true, 4},
      {"the range file ahead of the record's copy (pcount 50 beside 28)",
       [](const fs::path& d, decltype(edited)&) {
         // The half-done save of a full disk: the band's file took the step, the record not.
         ShellRun run(d);
         ASSERT_GT(run.runToLabel("gameselection"), 0);
         Shell& sh = *run.shell;
         sh.ssst = 6;
         // This save has no fault, so both the range file and the record's copy hold pcount 28
         // before the two are driven apart.
         sh.storeData1(Object::make({{"saved", true}, {"roll", 4}, {"pcount", 28}}));
         durable::WriteFault prev = durable::setWriteFault([](const fs::path& f) {
           return f.filename().string().find(Progress::kMainFile) != std::string::npos ? ENOSPC
                                                                                       : 0;
         });
         // The range file takes roll 5 and pcount 50 while the main file is refused and stays at
         // 28. The next start must use the newer roll 5, which is why this case expects 5 and not
         // 4.
         sh.storeData1(Object::make({{"saved", true}, {"roll", 5}, {"pcount", 50}}));
         durable::setWriteFault(std::move(prev));
         ASSERT_EQ(run.storedRecord().get("Object1to20").get("Game6").get("pcount").toInt(), 28);
       },
       false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    progressed(dir.path());
    c.spoil(dir.path(), edited);
    {
      TraceCapture traces;
      ShellRun run(dir.path());
      ASSERT_GT(run.runToLabel("gameselection"), 0) << "the language page was passed before";
      Shell& sh = *run.shell;
      EXPECT_EQ(sh.totalCoins, 70);
      // The kind is checked and not just the truth of the entry, so that a text such as "yes"
      // carried over from the spoilt record would fail.
      for (int level = 1; level <= 5; ++level)
        EXPECT_TRUE(sh.completedTable()->get("Game" + std::to_string(level)).isBool()) << level;
      EXPECT_TRUE(sh.completedTable()->get("Game3").toBoolean());
      EXPECT_EQ(sh.rangeObject(0)->get("Game6").get("roll").toInt(), c.roll);
      EXPECT_EQ(sh.sharedobj3->get("Object1to20").get("Game6").get("roll").toInt(), c.roll)
          << "the record carries what is in use";
      EXPECT_EQ(anyAside(dir.path(), Progress::kMainFile), c.setAside);
      EXPECT_FALSE(sh.clip("saveFail")->visible());
      // Read while the run is still open, after its start has repaired and written the record. If
      // the spoilt file had been moved to the backup's place, its bad value would show up in the
      // checks that follow.
      Value bak = run.storedFile(mainName.string() + ".bak");
      ASSERT_TRUE(bak.isObject()) << "a good record is the backup";
      EXPECT_EQ(bak.get("tcoin").toInt(), 70);
      EXPECT_TRUE(bak.get("completed").get("Game3").isBool());
      EXPECT_TRUE(bak.get("Object1to20").get("Game6").isObject());
      sh.ssst = 7;
      sh.isWaitingTimeArr->push(7);
      sh.storeData1(Object::make({{"saved", true}, {"roll", 9}}));
      sh.totalCoins = 75;
      sh.updateCoins();
    }
    ShellRun again(dir.path());
    ASSERT_GT(again.runToLabel("gameselection"), 0);
    Shell& sh = *again.shell;
    EXPECT_EQ(sh.totalCoins, 75);
    EXPECT_TRUE(sh.completedTable()->get("Game5").toBoolean());
    // The expected roll is that of the case, so the range file's newer step must also outlive the
    // saves made for level 7.
    EXPECT_EQ(sh.rangeObject(0)->get("Game6").get("roll").toInt(), c.roll);
    EXPECT_EQ(sh.rangeObject(0)->get("Game7").get("roll").toInt(), 9);
  }
}

// A full disk: the player is told in the game's panel, in the player's language, once; the
// previous save stays whole, and the next save after room is made goes through.
TEST(shell_e2e_faults, a_full_disk_is_told_and_the_previous_save_kept) {
  TempFolder dir;
  progressed(dir.path());
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("gameselection"), 0);
  Shell& sh = *run.shell;
  // Changed after the start, so the French text expected below shows that the message is chosen
  // when the failure is told.
  sh.languge = "french";
  const auto main = dir.path() / Progress::kMainFile;
  // The raw bytes are kept, not decoded values, so that even a partly rewritten file would be
  // noticed.
  const std::vector<uint8_t> before = testing::fileBytes(main);
  auto panel = sh.clip("saveFail");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->visible());

  TraceCapture traces;
  durable::WriteFault prev =
      durable::setWriteFault([](const std::filesystem::path&) { return ENOSPC; });
  sh.totalCoins = 80;
  sh.updateCoins();
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(sh.find<TextField>("saveFail.msg.t")->text(), "Impossible d'enregistrer la progression");
  EXPECT_TRUE(traces.contains(std::strerror(ENOSPC)));
  ASSERT_TRUE(run.tap("saveFail.clbtn"));
  EXPECT_FALSE(panel->visible());
  // A second failing save with new coins: the panel was closed by the tap and must stay closed,
  // while the 81 stays in memory for later.
  sh.totalCoins = 81;
  sh.updateCoins();
  EXPECT_FALSE(panel->visible()) << "told once, not at every save";
  durable::setWriteFault(std::move(prev));
  EXPECT_EQ(testing::fileBytes(main), before) << "the previous save is intact";

  // The coins are not set again. The 81 from the failed save has to be written now, which shows
  // that a failed write does not count as done.
  sh.updateCoins();
  EXPECT_EQ(run.storedRecord().get("tcoin").toInt(), 81) << "the next save tries again";
}

// The real shell saving coins and a level's state over and over, killed at random moments.
TEST(shell_e2e_faults, a_kill_while_saving_keeps_what_was_saved) {
  // The seed repeats the delays, each below 30 milliseconds; where in a save the kill falls still
  // depends on how fast the child runs.
  std::mt19937 rng(777);
  for (int round = 0; round < 4; ++round) {
    TempFolder dir;
    firstStart(dir.path());
    // The pipe lets the child say that its first round of saves is complete. Without it the kill
    // could come before anything was saved, and there would be no value to expect.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      ShellRun run(dir.path());
      // The child leaves by _exit so that it does not go on to run the rest of the test program.
      // The codes 2 and 3 tell a failed start from a failed signal when the status is printed.
      if (run.runToLabel("gameselection") < 0) ::_exit(2);
      Shell& sh = *run.shell;
      sh.ssst = 3;
      sh.isWaitingTimeArr->push(3);
      ObjectPtr rec = Object::make({{"saved", true}});
      // The loop has no end of its own; the kill stops it. Coins and step carry the same k, so
      // both files have one known lower bound.
      for (int32_t k = 500;; ++k) {
        sh.totalCoins = k;
        sh.updateCoins();
        rec->set("step", k);
        sh.storeData1(rec);
        // Sent after both saves of the first pass, so from then on 500 is on disk in the main
        // record and in the level's state.
        if (k == 500) {
          char c = 1;
          if (::write(fds[1], &c, 1) != 1) ::_exit(3);
        }
      }
    }
    ::close(fds[1]);
    char c = 0;
    // This waits for the child's byte. The parent has already closed its own write end, so if the
    // child dies early the read returns 0 and the test fails instead of hanging.
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(rng() % 30000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that left through _exit would not have been interrupted while saving, so the round
    // counts only if the signal ended it.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;

    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("gameselection"), 0);
    // The kill may come many saves later, so the exact value is unknown. Falling back by a save is
    // allowed, falling below the first confirmed 500 is not.
    EXPECT_GE(run.shell->totalCoins, 500);
    EXPECT_GE(run.shell->rangeObject(0)->get("Game3").get("step").toInt(), 500);
  }
}

}  // namespace
}  // namespace lf::shell
