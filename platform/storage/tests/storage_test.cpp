/*
 * Checks the file store from the outside: tests write records through Storage, spoil the files on
 * disk behind its back, and then compare the status, the value and the folder listing of the next
 * read or write. Most tests build two generations, so that the main file holds the second value
 * and the ".bak" file the first; the coin count or plain integer then tells which copy came back.
 * Damaged files are expected under numbered ".damaged-N" names with their bytes intact. A new
 * Storage on the same folder stands for a new run of the program, which knows only what the files
 * say. TraceCapture and the decoding helpers supply the evidence, and the fixture gives each test
 * its own temporary folder.
 */
#include "platform/storage/storage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/amf/amf3.h"
#include "platform/storage/durable.h"
#include "platform/storage/tests/storage_test_util.h"
#include "platform/trace/trace.h"

namespace lf {
namespace {

using test::listDir;
using test::readRaw;
using test::TempDir;
using test::writeRaw;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Collects trace lines while alive.
class TraceCapture {
 public:
  // Swaps in a sink that keeps only warnings and worse, so a test may demand an empty list even
  // when routine messages are traced. The lambda holds this object's address, so the object must
  // stay where it was built for as long as the sink is installed.
  TraceCapture() {
    prev_ = setTraceSink([this](TraceLevel level, std::string_view tag, std::string_view msg) {
      if (level >= TraceLevel::Warn) lines.push_back(std::string(tag) + ": " + std::string(msg));
    });
  }
  // Puts back the sink that was active before. Captures must therefore end in the reverse order of
  // their start, which scoped locals do by themselves.
  ~TraceCapture() { setTraceSink(std::move(prev_)); }
  // Joins the lines into one text, so that a test can search for a fragment without knowing which
  // line holds it; with no lines the result is an empty string.
  std::string all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
  std::vector<std::string> lines;

 private:
  TraceSink prev_;
};

// Builds a record that mixes numbers, text, flags, a nested object and nested arrays, so a round
// trip covers several kinds of value at once. Only "tcoin" varies, which makes it the mark of a
// generation: sampleRecord(2) and sampleRecord(3) differ there and nowhere else. The arrays carry
// an empty text at index 0, with the real entries from index 1.
Value sampleRecord(int coins) {
  ObjectPtr completed = Object::make({{"Game3", true}, {"Rew3", true}});
  ArrayPtr stars = Array::make({"", 0, 3, 2});
  ArrayPtr rows = Array::make({"", Array::make({"", "", "", "", "", "", ""})});
  return Value(Object::make({{"tcoin", coins},
                             {"languge", "english"},
                             {"bgsoundoff", true},
                             {"lastVer", 1.25},
                             {"completed", completed},
                             {"StarArray", stars},
                             {"arrPuzzleEnabled", rows},
                             {"levels_completed_totally", "1"}}));
}

// Decodes a file directly, past Storage and its recovery, so that looking at a file cannot repair
// or move it. Bytes that do not decode give a default Value, which then fails the caller's
// comparison.
Value readAmf(const std::filesystem::path& p) {
  amf::DecodeResult d = amf::decode(readRaw(p));
  return d.ok ? d.value : Value();
}

// Also reads past Storage, but reports bytes that do not decode as a test failure with the path
// and the reason. The failure is not fatal: the calling test runs on with whatever value the
// decoder returned.
std::vector<uint8_t> decodeFileOrDie(const std::filesystem::path& p, Value* out) {
  std::vector<uint8_t> bytes = readRaw(p);
  amf::DecodeResult d = amf::decode(bytes);
  EXPECT_TRUE(d.ok) << p << ": " << d.error;
  *out = d.value;
  return bytes;
}

// The members are initialised in the order they are declared, and each needs the one before: the
// folder path comes from tmp_, and the store from the path. "store" is a subfolder that does not
// exist yet, which lets tests check that reading creates nothing and that the first write makes
// it. The aliases below give one fixture several suite names, so that tests can be grouped and
// filtered by topic.
class StorageTest : public ::testing::Test {
 protected:
  TempDir tmp_;
  std::filesystem::path dir_ = tmp_.path() / "store";
  Storage store_{dir_};
};
using storage_round_trip = StorageTest;
using storage_empty = StorageTest;
using storage_missing = StorageTest;
using storage_read = StorageTest;
using storage_damage = StorageTest;
using storage_names = StorageTest;
using storage_write_failure = StorageTest;
using storage_check = StorageTest;

// ---------------------------------------------------------------------------------------------

TEST_F(storage_round_trip, value_and_object) {
  Value rec = sampleRecord(50);
  ASSERT_TRUE(store_.writeValue("Orvandel51Games.conf", rec));
  EXPECT_TRUE(store_.exists("Orvandel51Games.conf"));
  // The size on disk equals the size of the bare encoding, so the file holds the encoded value and
  // nothing else. The damage tests rely on this when they build spoilt files from amf::encode.
  EXPECT_EQ(store_.size("Orvandel51Games.conf"), amf::encode(rec).size());

  ReadResult r = store_.readValue("Orvandel51Games.conf");
  ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
  EXPECT_TRUE(r.value.deepEquals(rec)) << r.value.debugString();

  // A fresh instance reads the same file (no state is needed beyond the folder).
  Storage other(dir_);
  ReadResult o = other.readObject("Orvandel51Games.conf");
  ASSERT_EQ(o.status, ReadStatus::Ok) << o.error;
  EXPECT_TRUE(o.value.deepEquals(rec));
  EXPECT_THAT(listDir(dir_), ElementsAre("Orvandel51Games.conf"));
}

TEST_F(storage_round_trip, each_write_keeps_the_previous_as_backup) {
  // Each write moves the generations on by one: after 1 there is no backup, after 2 the backup is
  // 1, and after 3 the main file is 3 and the backup 2. The value 1 is then gone.
  for (int coins : {1, 2, 3}) ASSERT_TRUE(store_.writeValue("Main.conf", sampleRecord(coins)));
  Value main, bak;
  decodeFileOrDie(dir_ / "Main.conf", &main);
  decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
  EXPECT_EQ(main.get("tcoin").toInt(), 3);
  EXPECT_EQ(bak.get("tcoin").toInt(), 2);
  // No temp file is left behind.
  EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf", "Main.conf.bak"));
}

// A save writes its new content to a new temp file, never into the old backup's file: a backup
// that is a hard link of the main file (a save interrupted between keeping the backup and the
// switch) would change the main file in place, and one that cannot be opened for writing (mode
// 000, read-only) would make the save fail.
TEST_F(storage_round_trip, the_old_backup_is_never_written_into) {
  namespace fs = std::filesystem;
  // The spoilers are plain function pointers, so the lambdas in the table must capture nothing;
  // the folder is passed in instead.
  struct Case {
    const char* label;
    void (*spoil)(const fs::path& dir);
  };
  const Case cases[] = {
      {"a hard link of the main file",
       [](const fs::path& d) {
         // The old backup has to go first, because a hard link cannot be created over an existing
         // name. Afterwards both names lead to one file holding 2, so writing through the backup's
         // name would change the main file as well.
         fs::remove(d / "Main.conf.bak");
         fs::create_hard_link(d / "Main.conf", d / "Main.conf.bak");
       }},
      {"mode 000",
       [](const fs::path& d) { fs::permissions(d / "Main.conf.bak", fs::perms::none); }},
      {"read-only",
       [](const fs::path& d) { fs::permissions(d / "Main.conf.bak", fs::perms::owner_read); }},
      {"a stale temp file of mode 000",
       [](const fs::path& d) {
         // The stale temp is a whole, decodable copy that cannot be opened for writing. The save
         // has to get rid of it by name, which needs rights on the folder and not on the file.
         fs::copy_file(d / "Main.conf.bak", d / ".Main.conf.tmp");
         fs::permissions(d / ".Main.conf.tmp", fs::perms::none);
       }},
  };
  // Permissions bind only a user other than root: as root the cases run in a child process
  // as "nobody".
  const auto runCases = [&] {
    // Every case starts from main 2 and backup 1, and then spoils the backup or the temp. The save
    // of 3 must succeed without a warning, so these states count as ordinary and not as damage.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      fs::remove_all(dir_);
      Storage store(dir_);
      ASSERT_TRUE(store.writeValue("Main.conf", sampleRecord(1)));
      ASSERT_TRUE(store.writeValue("Main.conf", sampleRecord(2)));
      c.spoil(dir_);
      TraceCapture traces;
      ASSERT_TRUE(store.writeValue("Main.conf", sampleRecord(3)));
      EXPECT_EQ(traces.all(), "");
      // Checks the state before each further save. At coins 4 the main file must be 3 and the
      // backup 2, from the save after the spoiling; then 4 is written, and at coins 5 they must be
      // 4 and 3. This shows that the rotation goes on as usual and not just that one save got
      // through.
      for (int coins : {4, 5}) {
        Value main, bak;
        decodeFileOrDie(dir_ / "Main.conf", &main);
        decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
        EXPECT_EQ(main.get("tcoin").toInt(), coins - 1);
        EXPECT_EQ(bak.get("tcoin").toInt(), coins - 2);
        ASSERT_TRUE(store.writeValue("Main.conf", sampleRecord(coins)));
      }
      EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf", "Main.conf.bak"));
    }
  };
  if (::geteuid() != 0) {
    // A failed ASSERT inside the lambda leaves only the lambda, so the code after the call still
    // runs. That matters in the child below, which must go on to report its exit code.
    runCases();
    return;
  }
  constexpr uid_t kNobody = 65534;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The temporary folder is handed over while the process is still root, since the child must be
    // able to create "store" in it. The group is changed before the user, because after setuid the
    // process no longer has the right to change its group.
    const bool dropped = ::chown(tmp_.path().c_str(), kNobody, kNobody) == 0 &&
                         ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    // The child leaves through _exit, so it does not run the destructors or the rest of the test
    // program that it inherited; the temporary folder stays for the parent to remove. Code 2 means
    // the user could not be changed, 1 that a check failed, and 0 that all passed.
    if (!dropped) ::_exit(2);
    runCases();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A crash in the child is told apart from a failed check: WEXITSTATUS has a meaning only when
  // the child exited by itself.
  EXPECT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the cases failed as a user other than root (see above)";
}

TEST_F(storage_round_trip, bytes) {
  // Zeros, a line feed and a carriage return stand among the bytes, so text handling or stopping
  // at a zero would show up as a difference.
  std::vector<uint8_t> a = {0, 1, 2, 0, 255, 10, 13};
  std::vector<uint8_t> b(70000);
  // Because 7 and 256 share no factor, the pattern runs through all 256 byte values before it
  // repeats: index 1 gives 7, index 36 gives 252, and index 37 gives 259, stored as 3.
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7);
  ASSERT_TRUE(store_.writeBytes("Game30.bundle", a));
  ASSERT_TRUE(store_.writeBytes("Game30.bundle", b));
  BytesResult r = store_.readBytes("Game30.bundle");
  ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
  EXPECT_EQ(r.bytes, b);
  EXPECT_EQ(readRaw(dir_ / "Game30.bundle.bak"), a);
  EXPECT_EQ(store_.size("Game30.bundle"), b.size());

  // Writing no bytes is a valid write: the file exists and reads as Empty, not as Missing, and the
  // content it replaced becomes the backup.
  ASSERT_TRUE(store_.writeBytes("Game30.bundle", {}));
  EXPECT_EQ(store_.readBytes("Game30.bundle").status, ReadStatus::Empty);
  EXPECT_EQ(readRaw(dir_ / "Game30.bundle.bak"), b);
}

TEST_F(storage_round_trip, folder_is_created_on_demand) {
  // Two missing levels below a missing folder. The three calls that only ask must leave the disk
  // untouched, and the write must then create the whole chain of folders.
  Storage deep(dir_ / "a" / "b");
  EXPECT_FALSE(deep.exists("x.conf"));
  EXPECT_EQ(deep.readValue("x.conf").status, ReadStatus::Missing);
  EXPECT_FALSE(std::filesystem::exists(dir_));
  ASSERT_TRUE(deep.writeValue("x.conf", Value(7)));
  EXPECT_EQ(deep.readValue("x.conf").value.toInt(), 7);
}

TEST_F(storage_round_trip, remove_takes_main_and_backup_only) {
  ASSERT_TRUE(store_.writeValue("A.conf", Value(1)));
  ASSERT_TRUE(store_.writeValue("A.conf", Value(2)));
  ASSERT_TRUE(store_.writeValue("B.conf", Value(3)));
  writeRaw(dir_ / "A.conf.damaged-1", {0x42});

  // The backup has to go together with the main file, because a read that finds a good backup
  // without a main file restores it, and the removed record would come back. The damaged copy
  // stays, as it may be the last trace of lost data.
  ASSERT_TRUE(store_.remove("A.conf"));
  EXPECT_FALSE(store_.exists("A.conf"));
  EXPECT_EQ(store_.readValue("A.conf").status, ReadStatus::Missing);
  EXPECT_THAT(listDir(dir_), ElementsAre("A.conf.damaged-1", "B.conf"));
  EXPECT_TRUE(store_.remove("A.conf")) << "removing a missing file is no error";
  EXPECT_TRUE(store_.remove("Never.conf"));
}

TEST_F(storage_round_trip, stale_temps_from_a_crash_are_ignored_and_cleaned) {
  ASSERT_TRUE(store_.writeValue("Main.conf", sampleRecord(9)));
  writeRaw(dir_ / ".Main.conf.tmp", {0x0A, 0x0B});  // a write cut short
  writeRaw(dir_ / ".Main.conf.bak.tmp", {0x06});

  // The leftovers are removed by a read, for both the main file's temp and the backup's temp. No
  // warning or damaged copy results, since the record itself was never touched.
  Storage fresh(dir_);
  ReadResult r = fresh.readObject("Main.conf");
  ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
  EXPECT_EQ(r.value.get("tcoin").toInt(), 9);
  EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf"));

  // This leftover is longer than the record that is written next. If the save reused it without
  // cutting it, old bytes would follow the new record, and trailing bytes count as damage.
  writeRaw(dir_ / ".Main.conf.tmp", std::vector<uint8_t>(5000, 0xEE));
  ASSERT_TRUE(fresh.writeValue("Main.conf", sampleRecord(10)));
  EXPECT_EQ(fresh.readObject("Main.conf").value.get("tcoin").toInt(), 10);
  EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf", "Main.conf.bak"));
}

// ---------------------------------------------------------------------------------------------

TEST_F(storage_empty, file_is_a_normal_state) {
  ASSERT_TRUE(store_.createOrEmpty("File1to20.conf"));
  EXPECT_TRUE(store_.exists("File1to20.conf"));
  EXPECT_EQ(store_.size("File1to20.conf"), 0u);
  // The capture starts after the file is made, so it covers just the two reads. Both must stay
  // silent, with no error text, because an empty file is an expected state here.
  TraceCapture trace;
  EXPECT_EQ(store_.readValue("File1to20.conf").status, ReadStatus::Empty);
  ReadResult o = store_.readObject("File1to20.conf");
  EXPECT_EQ(o.status, ReadStatus::Empty);
  EXPECT_TRUE(o.error.empty());
  EXPECT_TRUE(trace.lines.empty()) << trace.all();
  EXPECT_THAT(listDir(dir_), ElementsAre("File1to20.conf"));
}

TEST_F(storage_empty, creating_the_missing_files_leaves_the_others_as_they_are) {
  ASSERT_TRUE(store_.writeValue("File21to40.conf", sampleRecord(4)));
  const std::vector<std::string> names = {"File1to20.conf", "File21to40.conf", "File41to60.conf"};
  // The name in the middle already holds a record and must survive, so the call can be repeated at
  // each start without emptying what has been saved.
  ASSERT_TRUE(store_.createMissing(names));
  EXPECT_EQ(store_.readValue("File1to20.conf").status, ReadStatus::Empty);
  EXPECT_EQ(store_.readValue("File41to60.conf").status, ReadStatus::Empty);
  EXPECT_EQ(store_.readObject("File21to40.conf").value.get("tcoin").toInt(), 4);
  EXPECT_THAT(listDir(dir_), ElementsAre("File1to20.conf", "File21to40.conf", "File41to60.conf"));
  // A created file is written like any other afterwards, keeping no empty backup.
  ASSERT_TRUE(store_.writeValue("File1to20.conf", sampleRecord(7)));
  EXPECT_EQ(store_.readObject("File1to20.conf").value.get("tcoin").toInt(), 7);
  // A name the store refuses fails the whole call before anything is made.
  const std::vector<std::string> bad = {"File61to80.conf", "../out.conf"};
  TraceCapture trace;
  // The good name stands before the refused one on purpose. If names were checked one at a time
  // while files were made, "File61to80.conf" would exist by the time "../out.conf" was refused.
  // The capture above also keeps the expected warning out of the test's output.
  EXPECT_FALSE(store_.createMissing(bad));
  EXPECT_FALSE(store_.exists("File61to80.conf"));
}

TEST_F(storage_empty, emptying_a_good_file_keeps_it_as_backup) {
  ASSERT_TRUE(store_.writeValue("Main.conf", sampleRecord(5)));
  // Emptying counts as a write, so the record with 5 coins moves to the backup. The second
  // emptying and the write of 6 both replace an empty file, and so the backup must still hold 5
  // after each of them.
  ASSERT_TRUE(store_.createOrEmpty("Main.conf"));
  EXPECT_EQ(store_.size("Main.conf"), 0u);
  Value bak;
  decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
  EXPECT_EQ(bak.get("tcoin").toInt(), 5);

  // An empty file never becomes the backup: the good copy stays.
  ASSERT_TRUE(store_.createOrEmpty("Main.conf"));
  ASSERT_TRUE(store_.writeValue("Main.conf", sampleRecord(6)));
  decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
  EXPECT_EQ(bak.get("tcoin").toInt(), 5);
  EXPECT_EQ(store_.readValue("Main.conf").value.get("tcoin").toInt(), 6);
}

TEST_F(storage_missing, file) {
  EXPECT_FALSE(store_.exists("Orvandel51Games.conf"));
  // A missing file has no size at all, while an empty one has size 0, so callers can tell the two
  // apart.
  EXPECT_EQ(store_.size("Orvandel51Games.conf"), std::nullopt);
  ReadResult r = store_.readValue("Orvandel51Games.conf");
  EXPECT_EQ(r.status, ReadStatus::Missing);
  EXPECT_FALSE(r.hasValue());
  EXPECT_EQ(store_.readObject("Orvandel51Games.conf").status, ReadStatus::Missing);
  EXPECT_EQ(store_.readBytes("Game40.bundle").status, ReadStatus::Missing);
  EXPECT_FALSE(std::filesystem::exists(dir_)) << "reading creates nothing";
}

// A main file that is gone (deleted, or a link that leads nowhere) beside a good backup: the
// backup is restored, and the link set aside. Only a folder with neither is a fresh start; a
// backup that is not good is set aside then, so that the fresh start's saves never replace it.
TEST_F(storage_missing, a_missing_main_file_restores_its_good_backup) {
  namespace fs = std::filesystem;
  // Each case states the status of the read and the exact folder listing after it, so a copy that
  // is lost, or one file too many, fails the test as surely as a wrong value does.
  struct Case {
    const char* label;
    void (*spoil)(const fs::path& dir);
    ReadStatus status;
    std::vector<std::string> after;  // the folder's files after the read
  };
  const Case cases[] = {
      {"deleted", [](const fs::path& d) { fs::remove(d / "Main.conf"); },
       ReadStatus::RecoveredFromBackup, {"Main.conf", "Main.conf.bak"}},
      {"a dangling link",
       [](const fs::path& d) {
         fs::remove(d / "Main.conf");
         fs::create_symlink(d / "nowhere", d / "Main.conf");
       },
       ReadStatus::RecoveredFromBackup, {"Main.conf", "Main.conf.bak", "Main.conf.damaged-1"}},
      {"deleted, the backup damaged",
       [](const fs::path& d) {
         fs::remove(d / "Main.conf");
         writeRaw(d / "Main.conf.bak", {0x0a, 0x0b});
       },
       ReadStatus::Missing, {"Main.conf.damaged-1"}},
      {"deleted with its backup", [](const fs::path& d) {
         fs::remove(d / "Main.conf");
         fs::remove(d / "Main.conf.bak");
       },
       ReadStatus::Missing, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(dir_);
    {
      // The writing store is gone before the files are spoilt, so the store that reads later
      // cannot lean on anything the first one remembered.
      Storage first(dir_);
      ASSERT_TRUE(first.writeValue("Main.conf", sampleRecord(1)));
      ASSERT_TRUE(first.writeValue("Main.conf", sampleRecord(2)));
    }
    c.spoil(dir_);
    Storage store(dir_);
    ReadResult r = store.readValue("Main.conf");
    EXPECT_EQ(r.status, c.status) << r.error;
    if (c.status == ReadStatus::RecoveredFromBackup) {
      // The backup held the first record, so recovery gives 1 and the second record is lost. The
      // main file is then decoded directly, to prove that the restored value is on disk and not
      // just in the result.
      EXPECT_EQ(r.value.get("tcoin").toInt(), 1);
      Value main;
      decodeFileOrDie(dir_ / "Main.conf", &main);
      EXPECT_EQ(main.get("tcoin").toInt(), 1) << "the backup is the main file again";
    }
    // After a recovery both files are present: restoring copies the backup's content and does not
    // use the backup up.
    EXPECT_EQ(listDir(dir_), c.after);
    // The next save keeps the restored record as its backup.
    ASSERT_TRUE(store.writeValue("Main.conf", sampleRecord(3)));
    if (c.status == ReadStatus::RecoveredFromBackup) {
      Value bak;
      decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
      EXPECT_EQ(bak.get("tcoin").toInt(), 1);
    }
  }
}

TEST_F(storage_read, keeps_a_value_of_any_kind) {
  ASSERT_TRUE(store_.writeValue("Main.conf", Value("just text")));
  ReadResult r = store_.readValue("Main.conf");
  ASSERT_EQ(r.status, ReadStatus::Ok);
  EXPECT_EQ(r.value.asString(), "just text");
}

// ---------------------------------------------------------------------------------------------
// Damage: the main file is spoilt after two good writes, so the backup holds the first.

struct DamageCase {
  const char* label;
  std::vector<uint8_t> (*spoil)(const std::vector<uint8_t>& good);
  bool objectOnly;  // damage that only readObject sees
};

// Cuts at half the size, rounded down, so a file of 101 bytes keeps its first 50. The start is
// genuine, and the damage shows only when the data runs out.
std::vector<uint8_t> truncatedHalf(const std::vector<uint8_t>& g) {
  return {g.begin(), g.begin() + static_cast<std::ptrdiff_t>(g.size() / 2)};
}
// Keeps the one byte that names the kind of value. The input must not be empty, which holds for
// any encoded value.
std::vector<uint8_t> markerOnly(const std::vector<uint8_t>& g) { return {g.front()}; }
// The seed is fixed, so each run tests the same 3000 bytes and a failure can be repeated.
std::vector<uint8_t> randomBytes(const std::vector<uint8_t>&) {
  std::mt19937 rng(1234);
  std::vector<uint8_t> b(3000);
  for (auto& x : b) x = static_cast<uint8_t>(rng());
  b[0] = 0x0A;  // starts like an object, so the decoder has to look further
  return b;
}
// AMF3 keeps seven bits in each length byte, and the lowest bit of the result marks text stored in
// place. Here 0x8F 0x51 gives 15 * 128 + 81 = 2001, and dropping the low bit leaves a length of
// 1000.
std::vector<uint8_t> stringLengthPastEnd(const std::vector<uint8_t>&) {
  // A string claiming 1000 bytes with 4 present.
  return {0x06, 0x8F, 0x51, 'a', 'b', 'c', 'd'};
}
// The key's length comes from 0x83 0x11: 3 * 128 + 17 = 401, which is 200 after the low bit is
// dropped, while just the five letters of "tcoin" follow.
std::vector<uint8_t> keyLengthPastEnd(const std::vector<uint8_t>&) {
  // An anonymous object whose first key claims 200 bytes.
  return {0x0A, 0x0B, 0x01, 0x83, 0x11, 't', 'c', 'o', 'i', 'n'};
}
// The count takes three bytes: 12 * 16384 + 26 * 128 + 65 = 200001, which stands for 100000
// entries. A decoder that reserved room for the claimed count before looking at the data would pay
// for entries that are not there.
std::vector<uint8_t> arrayCountPastEnd(const std::vector<uint8_t>&) {
  // An array claiming 100000 dense entries, with two present.
  return {0x09, 0x8C, 0x9A, 0x41, 0x01, 0x04, 0x01, 0x04, 0x02};
}
// The record in front is complete and decodes, so this damage is found only by checking that the
// value used up every byte.
std::vector<uint8_t> trailingGarbage(const std::vector<uint8_t>& g) {
  std::vector<uint8_t> b = g;
  b.push_back(0x00);
  return b;
}
// A perfectly valid encoding, as is the array below; nothing but the kind is wrong, so a read that
// takes any value has no ground to refuse it.
std::vector<uint8_t> holdsText(const std::vector<uint8_t>&) {
  return amf::encode(Value("a text, not a record"));
}
std::vector<uint8_t> holdsArray(const std::vector<uint8_t>&) {
  return amf::encode(Value(Array::make({1, 2, 3})));
}

// The first seven cases do not decode at all or leave bytes over; the last two decode and are
// refused by the object read alone.
const DamageCase kDamageCases[] = {
    {"truncated to half", truncatedHalf, false},
    {"truncated to the marker", markerOnly, false},
    {"random bytes", randomBytes, false},
    {"string length past the end", stringLengthPastEnd, false},
    {"object key length past the end", keyLengthPastEnd, false},
    {"array count past the end", arrayCountPastEnd, false},
    {"trailing bytes", trailingGarbage, false},
    {"text where an object is expected", holdsText, true},
    {"array where an object is expected", holdsArray, true},
};

TEST_F(storage_damage, table_recovers_from_backup) {
  for (const DamageCase& c : kDamageCases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(dir_);
    Storage s(dir_);
    const Value v1 = sampleRecord(100), v2 = sampleRecord(200), other = sampleRecord(7);
    // A second, healthy file shares the folder, to show that repairing one name leaves the others
    // alone.
    ASSERT_TRUE(s.writeValue("Other.conf", other));
    ASSERT_TRUE(s.writeValue("Main.conf", v1));
    ASSERT_TRUE(s.writeValue("Main.conf", v2));
    // The main file holds exactly the encoding of v2, so spoiling a fresh encoding is the same as
    // spoiling the file's own bytes.
    const std::vector<uint8_t> spoilt = c.spoil(amf::encode(v2));
    writeRaw(dir_ / "Main.conf", spoilt);

    if (c.objectOnly) {
      // Storage itself hands back whatever decodes; only the object read calls it damage.
      EXPECT_EQ(s.readValue("Main.conf").status, ReadStatus::Ok);
    }
    TraceCapture trace;
    ReadResult r = s.readObject("Main.conf");
    ASSERT_EQ(r.status, ReadStatus::RecoveredFromBackup) << r.error;
    EXPECT_TRUE(r.value.deepEquals(v1)) << r.value.debugString();
    EXPECT_THAT(r.error, HasSubstr("'Main.conf' is damaged: "));
    // The text must be longer than its fixed start, so every case has to name some reason,
    // whatever its wording.
    EXPECT_GT(r.error.size(), std::string("'Main.conf' is damaged: ").size()) << "a reason";
    if (c.objectOnly) {
      EXPECT_THAT(r.error, HasSubstr("where an object is expected"));
    }
    EXPECT_THAT(r.movedAside, ElementsAre("Main.conf.damaged-1"));
    EXPECT_THAT(trace.all(), HasSubstr("'Main.conf' is damaged"));

    // The damaged bytes are kept, the main file holds the backup again, nothing else is lost.
    EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1"), spoilt);
    EXPECT_THAT(listDir(dir_),
                ElementsAre("Main.conf", "Main.conf.bak", "Main.conf.damaged-1", "Other.conf"));
    // A new store reads the name as Ok and not as recovered again, so the repair was finished on
    // disk by the first read.
    Storage fresh(dir_);
    ReadResult again = fresh.readObject("Main.conf");
    ASSERT_EQ(again.status, ReadStatus::Ok) << again.error;
    EXPECT_TRUE(again.value.deepEquals(v1));
    EXPECT_TRUE(fresh.readObject("Other.conf").value.deepEquals(other));
  }
}

// A main file that is empty or cannot be read, beside a backup: an empty one lost its content
// when the backup decodes (restored); an unreadable one is moved aside whole and the backup
// restored, so that saving goes on; one that cannot even be moved is left alone and its backup
// read.
TEST_F(storage_damage, an_empty_or_unreadable_main_file_beside_a_backup) {
  namespace fs = std::filesystem;
  // The function gets the main file's path. A value of 0 means that the read gives none, which
  // works because the values written here are 1, 2 and 3.
  struct Case {
    const char* label;
    void (*spoil)(const fs::path& main);
    std::vector<uint8_t> backup;  // empty: the good one the writes left
    bool lockFolder;              // the folder made read-only: nothing can be moved
    ReadStatus status;
    int value;  // of the read; 0 for none
    std::vector<std::string> after;
  };
  const std::vector<uint8_t> damagedBak = {0x0A, 0x7F};
  // These three are named, not written into the table, so that the loop can compare a case's
  // function with them and adapt its checks. They capture nothing, as the conversion to a function
  // pointer requires.
  const auto empty = [](const fs::path& m) { fs::resize_file(m, 0); };
  const auto folder = [](const fs::path& m) {
    fs::remove(m);
    fs::create_directory(m);
    writeRaw(m / "inside", {7, 7});
  };
  const auto closed = [](const fs::path& m) { fs::permissions(m, fs::perms::none); };
  const std::vector<std::string> restored = {"Main.conf", "Main.conf.bak", "Main.conf.damaged-1"};
  // The backup decides what an empty main file means: beside a good backup it has lost its
  // content, beside a damaged one it is simply empty and stays. A folder in the file's place is
  // never an acceptable state, so with a damaged backup both are moved, the folder as number 1 and
  // the backup as number 2.
  const Case cases[] = {
      {"empty main file", empty, {}, false, ReadStatus::RecoveredFromBackup, 1, restored},
      {"empty main file, damaged backup", empty, damagedBak, false, ReadStatus::Empty, 0,
       {"Main.conf", "Main.conf.damaged-1"}},
      {"a folder in its place", folder, {}, false, ReadStatus::RecoveredFromBackup, 1, restored},
      {"a folder in its place, damaged backup", folder, damagedBak, false, ReadStatus::Damaged, 0,
       {"Main.conf.damaged-1", "Main.conf.damaged-2"}},
      {"mode 000", closed, {}, false, ReadStatus::RecoveredFromBackup, 1, restored},
      {"mode 000 in a read-only folder", closed, {}, true, ReadStatus::BackupOnly, 1,
       {"Main.conf", "Main.conf.bak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.spoil == closed && ::geteuid() == 0) continue;  // root reads it anyway
    fs::permissions(tmp_.path(), fs::perms::owner_all);
    // Removing a folder's entries needs write permission on the folder, so full rights are given
    // back before remove_all, in case the folder is still locked.
    if (fs::exists(dir_)) fs::permissions(dir_, fs::perms::owner_all);
    fs::remove_all(dir_);
    ASSERT_TRUE(Storage(dir_).writeValue("Main.conf", Value(1)));
    ASSERT_TRUE(Storage(dir_).writeValue("Main.conf", Value(2)));
    if (!c.backup.empty()) writeRaw(dir_ / "Main.conf.bak", c.backup);
    // Kept for the locked case, where the backup must be byte for byte the same after the refused
    // write.
    const std::vector<uint8_t> bak = readRaw(dir_ / "Main.conf.bak");
    c.spoil(dir_ / "Main.conf");
    // Read and search rights let the store list the folder and open the backup, but creating,
    // renaming or deleting anything in it fails. That is what leads to BackupOnly: the value can
    // be read, yet nothing can be repaired.
    if (c.lockFolder) fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);

    Storage s(dir_);
    TraceCapture trace;
    const ReadResult r = s.readValue("Main.conf");
    EXPECT_EQ(r.status, c.status) << r.error;
    EXPECT_EQ(r.hasValue(), c.value != 0);
    if (c.value != 0) {
      EXPECT_EQ(r.value.toInt(), c.value);
    }
    EXPECT_FALSE(trace.lines.empty()) << "the trace says why";
    EXPECT_EQ(listDir(dir_), c.after);

    // What could not be read is kept whole where it was moved.
    if (c.spoil == folder) {
      // The file inside the folder must have come along, so the folder was moved as a whole and
      // not removed or emptied.
      EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1" / "inside"), (std::vector<uint8_t>{7, 7}));
    } else if (c.spoil == closed && !c.lockFolder) {
      // The moved file still has mode 000 and must be opened up before the test can read it. It
      // holds 2, the value that the store itself could not get at.
      fs::permissions(dir_ / "Main.conf.damaged-1", fs::perms::owner_all);
      EXPECT_EQ(readAmf(dir_ / "Main.conf.damaged-1").toInt(), 2) << "moved, not rewritten";
    }

    // Another read finds the same; a write goes on in the fresh file, and never replaces what
    // could not be read nor moved.
    EXPECT_EQ(Storage(dir_).readValue("Main.conf").status,
              c.status == ReadStatus::RecoveredFromBackup ? ReadStatus::Ok
              : c.status == ReadStatus::Damaged           ? ReadStatus::Missing
                                                          : c.status);
    const bool written = s.writeValue("Main.conf", Value(3)).ok;
    EXPECT_EQ(written, !c.lockFolder);
    if (c.lockFolder) {
      EXPECT_EQ(readRaw(dir_ / "Main.conf.bak"), bak) << "the backup stays";
      // The folder and the file are opened up again, so that the next case or the clean-up of the
      // temporary folder can remove them.
      fs::permissions(dir_, fs::perms::owner_all);
      fs::permissions(dir_ / "Main.conf", fs::perms::owner_all);
    } else {
      EXPECT_EQ(Storage(dir_).readValue("Main.conf").value.toInt(), 3);
      if (c.status == ReadStatus::RecoveredFromBackup) {
        // The generations are now 3 and 1. The value 2 was in the file that was set aside, so it
        // must not turn up as the backup.
        EXPECT_EQ(readAmf(dir_ / "Main.conf.bak").toInt(), 1) << "the restored value is the backup";
      }
    }
    if (c.status == ReadStatus::Empty) {
      EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1"), damagedBak) << "the damaged backup is kept";
    }
  }
}

TEST_F(storage_damage, each_damaged_copy_gets_its_own_number) {
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(1)));
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(2)));
  writeRaw(dir_ / "Main.conf", {0x06, 0x09});
  EXPECT_EQ(store_.readValue("Main.conf").status, ReadStatus::RecoveredFromBackup);
  // The second spoilt file has other bytes than the first, so the two damaged copies can be told
  // apart and a copy written over the earlier one would be noticed.
  writeRaw(dir_ / "Main.conf", {0x06, 0x0B});
  ReadResult r = store_.readValue("Main.conf");
  EXPECT_EQ(r.status, ReadStatus::RecoveredFromBackup);
  EXPECT_THAT(r.movedAside, ElementsAre("Main.conf.damaged-2"));
  EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1"), (std::vector<uint8_t>{0x06, 0x09}));
  EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-2"), (std::vector<uint8_t>{0x06, 0x0B}));
  // The value 1 comes back a second time, which shows that one backup can serve repeated
  // recoveries.
  EXPECT_EQ(r.value.toInt(), 1);
}

TEST_F(storage_damage, without_a_good_backup_is_damaged) {
  struct Case {
    const char* label;
    bool withBackup;
  };
  for (Case c : {Case{"no backup", false}, Case{"damaged backup", true}}) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(dir_);
    Storage s(dir_);
    ASSERT_TRUE(s.writeValue("Other.conf", Value(5)));
    // Main.conf is written just once, so no backup exists unless the case puts a damaged one
    // there. That separates the two reasons the error text has to tell apart.
    ASSERT_TRUE(s.writeValue("Main.conf", Value(1)));
    const std::vector<uint8_t> badMain = {0x0A, 0x0B, 0x01, 0x09};
    const std::vector<uint8_t> badBak = {0x09, 0x05};
    writeRaw(dir_ / "Main.conf", badMain);
    if (c.withBackup) writeRaw(dir_ / "Main.conf.bak", badBak);

    TraceCapture trace;
    ReadResult r = s.readValue("Main.conf");
    ASSERT_EQ(r.status, ReadStatus::Damaged);
    EXPECT_FALSE(r.hasValue());
    EXPECT_THAT(r.error, HasSubstr("'Main.conf' is damaged"));
    EXPECT_THAT(r.error, HasSubstr(c.withBackup ? "backup is damaged" : "no backup"));
    EXPECT_FALSE(trace.lines.empty());
    EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1"), badMain);
    if (c.withBackup) {
      // The order and the numbers are fixed: the main file is moved first and gets 1, then the
      // backup gets 2. A caller can therefore rely on the first entry being the main file.
      EXPECT_THAT(r.movedAside, ElementsAre("Main.conf.damaged-1", "Main.conf.damaged-2"));
      EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-2"), badBak);
    } else {
      EXPECT_THAT(r.movedAside, ElementsAre("Main.conf.damaged-1"));
    }
    // The caller decides what comes next: the name is free, the next write starts afresh.
    EXPECT_FALSE(s.exists("Main.conf"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Main.conf.bak"));
    ASSERT_TRUE(s.writeValue("Main.conf", Value(3)));
    EXPECT_EQ(s.readValue("Main.conf").value.toInt(), 3);
    EXPECT_EQ(s.readValue("Other.conf").value.toInt(), 5);
  }
}

TEST_F(storage_damage, a_damaged_file_is_never_made_the_backup) {
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(1)));
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(2)));
  writeRaw(dir_ / "Main.conf", {0x06, 0x21});
  // A new run writes before it reads: the damaged file is kept aside, the good backup stays.
  Storage next(dir_);
  TraceCapture trace;
  // This store has not read the file yet, so the write itself must look at what it is about to
  // replace. Turning the file into the backup unseen would destroy the one good copy, the value 1.
  ASSERT_TRUE(next.writeValue("Main.conf", Value(3)));
  EXPECT_THAT(trace.all(), HasSubstr("damaged"));
  EXPECT_EQ(next.readValue("Main.conf").value.toInt(), 3);
  Value bak;
  decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
  EXPECT_EQ(bak.toInt(), 1);
  EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1"), (std::vector<uint8_t>{0x06, 0x21}));
}

// ---------------------------------------------------------------------------------------------
// A reader's check: a value that decodes but that its reader refuses is damage too.

// The reader of these tests takes an object whose "tcoin" is a number.
std::string coinsCheck(const Value& v) {
  if (!v.isObject()) return "not an object";
  if (!v.asObject()->has("tcoin")) return "no coins";
  if (!v.get("tcoin").isNumeric()) return "coins that are not a number";
  return {};
}

// A value that encodes and decodes without error but that coinsCheck turns down.
struct RefusedCase {
  const char* label;
  Value value;
};
// Together the cases reach each refusal of coinsCheck: "seventy" is not a number, two objects have
// no "tcoin", and 12 is not an object at all.
const RefusedCase kRefusedCases[] = {
    {"coins of the wrong kind",
     Value(Object::make({{"tcoin", "seventy"}, {"completed", Object::make({{"Game1", true}})}}))},
    {"no coins", Value(Object::make({{"languge", "english"}, {"SessionNumber", 4}}))},
    {"a lone flag", Value(Object::make({{"LangEnter", true}}))},
    {"a number", Value(12)},
};

TEST_F(storage_check, a_refused_main_file_is_set_aside_and_the_good_backup_restored) {
  for (const RefusedCase& c : kRefusedCases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(dir_);
    {
      Storage s(dir_);
      ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(70)));
      ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(80)));
    }
    const std::vector<uint8_t> refused = amf::encode(c.value);
    writeRaw(dir_ / "Main.conf", refused);

    Storage s(dir_);
    // The check belongs to one store and one name. The store that wrote the two records had none,
    // so the reading store must be given it before its first read.
    s.setCheck("Main.conf", coinsCheck);
    TraceCapture trace;
    ReadResult r = s.readValue("Main.conf");
    ASSERT_EQ(r.status, ReadStatus::RecoveredFromBackup) << r.error;
    EXPECT_TRUE(r.value.deepEquals(sampleRecord(70))) << r.value.debugString();
    EXPECT_THAT(r.error, HasSubstr("its reader refuses it"));
    EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1"), refused);
    // Read directly from disk: the main file must hold the restored record, not the refused one.
    EXPECT_TRUE(readAmf(dir_ / "Main.conf").deepEquals(sampleRecord(70)));

    // The next write keeps the good value as the backup.
    ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(90)));
    EXPECT_TRUE(readAmf(dir_ / "Main.conf.bak").deepEquals(sampleRecord(70)));
  }
}

// A new run that writes before it reads must not make the refused file its backup.
TEST_F(storage_check, a_refused_file_written_over_is_kept_aside_not_as_the_backup) {
  for (const RefusedCase& c : kRefusedCases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(dir_);
    {
      Storage s(dir_);
      ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(70)));
      ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(80)));
    }
    const std::vector<uint8_t> refused = amf::encode(c.value);
    writeRaw(dir_ / "Main.conf", refused);
    Storage s(dir_);
    s.setCheck("Main.conf", coinsCheck);
    // No read comes first, so the write has to apply the check to the old file. The refused value
    // goes to the damaged copy, the backup keeps 70, and the main file takes 50.
    ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(50)));
    EXPECT_TRUE(readAmf(dir_ / "Main.conf.bak").deepEquals(sampleRecord(70)));
    EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1"), refused);
  }
}

// The caller's own value that fails the check is written, but is never made the backup; nor is
// it copied aside as damage when the next write replaces it.
TEST_F(storage_check, a_written_value_the_check_refuses_never_becomes_the_backup) {
  // The check is set before the first write here, so the store sees all three values. The middle
  // one is refused but was written on purpose by this same store: replacing it leaves the backup
  // at 70 and makes no damaged copy, unlike the foreign file in the test above.
  store_.setCheck("Main.conf", coinsCheck);
  ASSERT_TRUE(store_.writeValue("Main.conf", sampleRecord(70)));
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(Object::make({{"LangEnter", true}}))));
  ASSERT_TRUE(store_.writeValue("Main.conf", sampleRecord(90)));
  EXPECT_TRUE(readAmf(dir_ / "Main.conf.bak").deepEquals(sampleRecord(70)));
  EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf", "Main.conf.bak"));
}

TEST_F(storage_check, without_a_good_backup_the_refused_value_is_handed_back_aside) {
  const Value noCoins(Object::make({{"languge", "danish"}}));
  {
    Storage s(dir_);
    // Written by a store without a check, which accepts anything. The fixture's store, which has
    // the check, then meets the value as a file from an earlier run.
    ASSERT_TRUE(s.writeValue("Main.conf", noCoins));
  }
  store_.setCheck("Main.conf", coinsCheck);
  ReadResult r = store_.readValue("Main.conf");
  ASSERT_EQ(r.status, ReadStatus::Damaged) << r.error;
  EXPECT_FALSE(r.hasValue());
  // The refused value travels in its own field while hasValue() stays false, so a caller that
  // looks only at the value cannot take it for an accepted one.
  EXPECT_TRUE(r.rejected.deepEquals(noCoins)) << "the reader may still use what it can";
  EXPECT_TRUE(readAmf(dir_ / "Main.conf.damaged-1").deepEquals(noCoins));
  EXPECT_FALSE(store_.exists("Main.conf"));
}

// A value its reader calls incomplete (a record written before it held everything) is damage
// only where a good backup can stand in for it; alone it is read as it is, nothing is set
// aside, and it never becomes the backup, read or written over.
TEST_F(storage_check, an_incomplete_value_is_damage_only_beside_a_good_backup) {
  const Value noCoins(Object::make({{"languge", "danish"}}));
  const std::vector<uint8_t> incomplete = amf::encode(noCoins);
  // Gives a store both rules. coinsCheck refuses the value, and the second function marks the same
  // value as merely incomplete, which softens the refusal when no good backup exists. It calls
  // asObject() without testing the kind, which fits here because the values in this test are all
  // objects.
  auto checked = [&](Storage& s) {
    s.setCheck("Main.conf", coinsCheck);
    s.setIncomplete("Main.conf", [](const Value& v) { return !v.asObject()->has("tcoin"); });
  };
  {
    SCOPED_TRACE("alone");
    // The file is placed by hand and no store has written yet, so the folder has to be made first.
    std::filesystem::create_directories(dir_);
    writeRaw(dir_ / "Main.conf", incomplete);
    Storage s(dir_);
    checked(s);
    TraceCapture trace;
    ReadResult r = s.readValue("Main.conf");
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
    EXPECT_TRUE(r.value.deepEquals(noCoins));
    EXPECT_TRUE(r.movedAside.empty());
    EXPECT_TRUE(trace.lines.empty()) << trace.all();
    // The incomplete record is replaced without a trace on disk: as a backup it could later be
    // restored over a full record, and as a damaged copy it would report damage that never
    // happened.
    ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(70)));
    EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf")) << "no backup, no damaged copy";
  }
  {
    SCOPED_TRACE("beside a good backup");
    {
      Storage s(dir_);
      // The block before left 70 in the main file, so this write makes 70 the backup. That is the
      // value recovered once the incomplete record replaces 80.
      ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(80)));
    }
    writeRaw(dir_ / "Main.conf", incomplete);
    Storage s(dir_);
    checked(s);
    ReadResult r = s.readValue("Main.conf");
    ASSERT_EQ(r.status, ReadStatus::RecoveredFromBackup) << r.error;
    EXPECT_TRUE(r.value.deepEquals(sampleRecord(70)));
    EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1"), incomplete);
  }
  {
    SCOPED_TRACE("written over before it is read");
    std::filesystem::remove_all(dir_);
    {
      Storage s(dir_);
      // A single write in an emptied folder leaves no backup, so the incomplete file stands alone
      // when the next store writes over it.
      ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(70)));
    }
    writeRaw(dir_ / "Main.conf", incomplete);
    Storage s(dir_);
    checked(s);
    ASSERT_TRUE(s.writeValue("Main.conf", sampleRecord(90)));
    EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf"));
  }
}

// ---------------------------------------------------------------------------------------------

TEST_F(storage_names, refused) {
  // The list covers empty and dot names, path separators, hidden files and the endings that the
  // store uses for its own files. The name with a zero byte is given its length, 13, because
  // otherwise the view would end at "nul", which is an ordinary name.
  const std::string_view bad[] = {
      "",
      ".",
      "..",
      "../up.conf",
      "a/b.conf",
      "/abs.conf",
      ".hidden",
      ".Main.conf.tmp",
      std::string_view("nul\0byte.conf", 13),
      "back\\slash",
      "a..b",
      "Main.conf.bak",
      "Main.conf.damaged-1",
  };
  // The letters are harmless, so this name can be refused for its length alone. The string must
  // outlive the list of names, which holds only a view of it.
  const std::string tooLong(201, 'x');
  std::vector<std::string_view> names(std::begin(bad), std::end(bad));
  names.push_back(tooLong);

  ASSERT_TRUE(store_.writeValue("Keep.conf", Value(1)));
  for (std::string_view name : names) {
    SCOPED_TRACE(testing::PrintToString(std::string(name)));
    TraceCapture trace;
    // The static check and the store's methods must agree, so each name goes through both.
    EXPECT_TRUE(Storage::checkName(name).has_value());
    StorageResult w = store_.writeValue(name, Value(2));
    EXPECT_FALSE(w.ok);
    EXPECT_FALSE(w.error.empty());
    EXPECT_FALSE(store_.writeBytes(name, std::vector<uint8_t>{1}).ok);
    EXPECT_FALSE(store_.createOrEmpty(name).ok);
    EXPECT_FALSE(store_.remove(name).ok);
    EXPECT_FALSE(store_.exists(name));
    EXPECT_EQ(store_.size(name), std::nullopt);
    ReadResult r = store_.readValue(name);
    // A refused name gives Failed and not Missing; otherwise a caller would take a bad name for a
    // fresh start.
    EXPECT_EQ(r.status, ReadStatus::Failed);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(store_.readBytes(name).status, ReadStatus::Failed);
    EXPECT_TRUE(store_.pathOf(name).empty());
    // Nine calls on store_ stand above in this round, so the threshold fits one warning for each
    // of them; the static checkName call is not counted on.
    EXPECT_GE(trace.lines.size(), 9u) << "every refusal is traced";
  }
  EXPECT_THAT(listDir(dir_), ElementsAre("Keep.conf"));
  // Looks one level up, where a name such as "../up.conf" would have landed.
  EXPECT_THAT(listDir(tmp_.path()), ElementsAre("store"));
}

TEST_F(storage_names, accepted) {
  // Names close to the refused ones: a space, letters outside ASCII, ".bak" in the middle and a
  // single dot without a usual ending. The text with the two hex escapes is split because the "b"
  // and "e" that follow would be read as further hex digits.
  for (std::string_view name : {"Orvandel51Games.conf", "File253to256.conf", "Game7.bundle",
                                "analytics.jsonl", "with space",
                                "\xC3\xBC"
                                "ber.conf",
                                "x.bak.conf", "v1.2"}) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(Storage::checkName(name), std::nullopt);
    ASSERT_TRUE(store_.writeValue(name, Value(name)));
    EXPECT_EQ(store_.readValue(name).value.asString(), name);
    EXPECT_EQ(store_.pathOf(name), dir_ / std::string(name));
  }
}

// ---------------------------------------------------------------------------------------------
// Failing writes: each fails in a way root hits too, and the old content stays.

TEST_F(storage_write_failure, temp_path_is_a_directory) {
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(1)));
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(2)));
  // A directory cannot be opened as a file for writing, by root either, so this blocks the save
  // before the main file is touched.
  std::filesystem::create_directory(dir_ / ".Main.conf.tmp");

  TraceCapture trace;
  StorageResult w = store_.writeValue("Main.conf", Value(3));
  EXPECT_FALSE(w.ok);
  EXPECT_THAT(w.error, HasSubstr(".Main.conf.tmp"));
  // The trace must contain the same text as the returned error, so the log alone is enough to see
  // which path failed.
  EXPECT_THAT(trace.all(), HasSubstr(w.error));
  EXPECT_FALSE(store_.writeBytes("Main.conf", std::vector<uint8_t>{1, 2}).ok);
  EXPECT_FALSE(store_.createOrEmpty("Main.conf").ok);

  EXPECT_EQ(store_.readValue("Main.conf").value.toInt(), 2);
  Value bak;
  decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
  // Three failed writes have gone by, and the backup is still 1. A store that renewed the backup
  // before it had the new content on disk would show 2 here.
  EXPECT_EQ(bak.toInt(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / ".Main.conf.tmp")) << "not ours to delete";

  std::filesystem::remove(dir_ / ".Main.conf.tmp");
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(3)));
  EXPECT_EQ(store_.readValue("Main.conf").value.toInt(), 3);
}

// A folder where the file should be is moved aside whole (it cannot be read, but nothing of
// it is lost), and the write goes on in a fresh file.
TEST_F(storage_write_failure, main_path_is_a_directory) {
  // No file was ever saved under this name, so the store meets the folder on its very first write
  // and has no backup to fall back on.
  std::filesystem::create_directories(dir_ / "Main.conf");
  writeRaw(dir_ / "Main.conf" / "inside", {5});
  TraceCapture trace;
  StorageResult w = store_.writeValue("Main.conf", Value(1));
  ASSERT_TRUE(w.ok) << w.error;
  EXPECT_THAT(trace.all(), HasSubstr("moved aside to 'Main.conf.damaged-1'"));
  EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1" / "inside"), (std::vector<uint8_t>{5}));
  EXPECT_EQ(store_.readValue("Main.conf").value.toInt(), 1);
  EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf", "Main.conf.damaged-1"))
      << "no backup of what could not be read, no temp left";
}

// A folder in the backup's place: the good file being replaced still becomes the backup, and
// the folder is moved aside whole.
TEST_F(storage_write_failure, backup_path_is_a_directory) {
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(1)));
  std::filesystem::create_directories(dir_ / "Main.conf.bak");
  writeRaw(dir_ / "Main.conf.bak" / "inside", {5});
  TraceCapture trace;
  StorageResult w = store_.writeValue("Main.conf", Value(2));
  ASSERT_TRUE(w.ok) << w.error;
  EXPECT_EQ(store_.readValue("Main.conf").value.toInt(), 2);
  Value bak;
  decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
  // With the folder out of the way the backup's name is free for the value 1. Failing the write,
  // or saving without a backup, would both lose protection that can still be had.
  EXPECT_EQ(bak.toInt(), 1) << "the previous good file is the backup";
  EXPECT_THAT(trace.all(), HasSubstr("moved aside to 'Main.conf.damaged-1'"));
  EXPECT_EQ(readRaw(dir_ / "Main.conf.damaged-1" / "inside"), (std::vector<uint8_t>{5}));
  EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf", "Main.conf.bak", "Main.conf.damaged-1"));
}

TEST_F(storage_write_failure, folder_gone) {
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(1)));
  // The folder is removed and a plain file takes its place: it cannot be created again.
  std::filesystem::remove_all(dir_);
  // The path of the folder itself is now a file of one byte. The store was used before, so it must
  // notice the change at the next write and not assume that the folder is still there.
  writeRaw(dir_, {1});
  TraceCapture trace;
  StorageResult w = store_.writeValue("Main.conf", Value(2));
  EXPECT_FALSE(w.ok);
  EXPECT_THAT(w.error, HasSubstr("storage folder"));
  EXPECT_FALSE(trace.lines.empty());
  EXPECT_FALSE(store_.writeBytes("Main.conf", std::vector<uint8_t>{1}).ok);
  // Failed and not Missing: the folder cannot be looked into, so the store cannot say that no
  // record exists, and a caller must not start afresh on that answer.
  EXPECT_EQ(store_.readValue("Main.conf").status, ReadStatus::Failed);
  EXPECT_EQ(readRaw(dir_), (std::vector<uint8_t>{1}));
}

TEST_F(storage_write_failure, of_the_backup_still_saves) {
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(1)));
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(2)));
  // Something that is neither unlinked nor replaced sits where the backup is prepared.
  std::filesystem::create_directories(dir_ / ".Main.conf.bak.tmp" / "x");
  TraceCapture trace;
  // The new value matters more than the backup, so the save succeeds with a warning. The backup
  // stays at 1 and skips the value 2, which is lost when 3 replaces it.
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(3)));
  EXPECT_THAT(trace.all(), HasSubstr("cannot keep the backup"));
  EXPECT_EQ(store_.readValue("Main.conf").value.toInt(), 3);
  Value bak;
  decodeFileOrDie(dir_ / "Main.conf.bak", &bak);
  EXPECT_EQ(bak.toInt(), 1) << "the older backup stays whole";
}

// A full disk (or a failing device) fails the write with the device's reason; the last save
// stays whole, and the next write, once there is room, goes through.
TEST_F(storage_write_failure, a_full_disk_keeps_the_previous_save) {
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(1)));
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(2)));
  // Both files are kept as raw bytes, so the comparison after each failed write covers the whole
  // content and not just the decoded number.
  const std::vector<uint8_t> main = readRaw(dir_ / "Main.conf"), bak = readRaw(dir_ / "Main.conf.bak");
  for (int err : {ENOSPC, EIO}) {
    SCOPED_TRACE(err);
    // The hook makes writes fail with the given error number without filling a disk. It is taken
    // out again right after the one write and before any check, so neither the checks nor later
    // tests run under it.
    durable::WriteFault prev = durable::setWriteFault([err](const std::filesystem::path&) { return err; });
    const StorageResult r = store_.writeValue("Main.conf", Value(3));
    durable::setWriteFault(std::move(prev));
    EXPECT_FALSE(r.ok);
    EXPECT_THAT(r.error, HasSubstr(std::strerror(err)));
    EXPECT_EQ(readRaw(dir_ / "Main.conf"), main);
    // The backup is the last save or the one before (a failed write may have spent the older
    // backup's blocks, leaving the last save as the backup too).
    EXPECT_TRUE(readRaw(dir_ / "Main.conf.bak") == bak || readRaw(dir_ / "Main.conf.bak") == main);
    EXPECT_THAT(listDir(dir_), ElementsAre("Main.conf", "Main.conf.bak")) << "no temp left";
  }
  // The hook is gone, so this write works normally. It shows that the two failures left nothing
  // behind in the store that blocks later saves.
  ASSERT_TRUE(store_.writeValue("Main.conf", Value(3)));
  EXPECT_EQ(Storage(dir_).readValue("Main.conf").value.toInt(), 3);
}

// ---------------------------------------------------------------------------------------------

// Whether files can be kept in a folder, as the app checks its storage folder at start.
TEST_F(storage_write_failure, a_folder_where_nothing_can_be_kept_is_named_with_the_reason) {
  writeRaw(tmp_.path() / "plain", {1});
  // A link whose target does not exist. It has its own message, because a plain complaint that the
  // folder is missing would puzzle someone who can see the name in the listing.
  std::filesystem::create_symlink("/nonexistent/lf-storage", tmp_.path() / "dangling");
  std::filesystem::create_directories(tmp_.path() / "closed");
  std::filesystem::permissions(tmp_.path() / "closed", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
  // Each case names a part of the expected reason. The closed folder depends on who runs the test:
  // root is not bound by the permission bits, so for root the folder counts as usable.
  const struct {
    std::filesystem::path dir;
    const char* says;  // empty: usable
  } cases[] = {
      {"", "no folder given"},
      {tmp_.path() / "plain", "cannot create the folder"},
      {tmp_.path() / "plain" / "below", "cannot create the folder"},
      {tmp_.path() / "closed", ::geteuid() == 0 ? "" : "cannot write in the folder"},
      {tmp_.path() / "new" / "deeper", ""},
      {tmp_.path() / "dangling", "a link to '/nonexistent/lf-storage', which does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    // An empty answer means that files can be kept there. The check tries it out on disk, so it
    // creates missing folders such as "new/deeper" and must clear away its own probe file.
    const std::string why = durable::checkWritableFolder(c.dir);
    if (std::string(c.says).empty()) {
      EXPECT_EQ(why, "");
      EXPECT_TRUE(listDir(c.dir).empty()) << "the probe file is removed";
    } else {
      EXPECT_THAT(why, HasSubstr(c.says));
    }
  }
  std::filesystem::permissions(tmp_.path() / "closed", std::filesystem::perms::owner_all);
}

TEST(storage_default_dir, follows_xdg_data_home_then_home) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The texts are copied before the first setenv, because changing the environment may make the
  // pointers from getenv invalid. The pointers serve later only to tell whether the variables were
  // set at all.
  std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

  ::setenv("XDG_DATA_HOME", "/data/x", 1);
  ::setenv("HOME", "/home/p", 1);
  // XDG_DATA_HOME wins over HOME when it holds an absolute path. In the three cases after it the
  // answer must fall back to ".local/share" below HOME.
  EXPECT_EQ(defaultStorageDir(), std::filesystem::path("/data/x/lanternfold"));
  ::setenv("XDG_DATA_HOME", "", 1);  // empty or relative values are ignored
  EXPECT_EQ(defaultStorageDir(), std::filesystem::path("/home/p/.local/share/lanternfold"));
  ::setenv("XDG_DATA_HOME", "rel", 1);
  EXPECT_EQ(defaultStorageDir(), std::filesystem::path("/home/p/.local/share/lanternfold"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultStorageDir(), std::filesystem::path("/home/p/.local/share/lanternfold"));

  // Puts the environment back for the tests that follow in the same process. XDG_DATA_HOME needs
  // no second branch, since the last case above has already unset it. The checks in this test are
  // not fatal, so a failed one does not skip these lines.
  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome)
    ::setenv("HOME", savedHome.c_str(), 1);
  else
    ::unsetenv("HOME");
}

}  // namespace
}  // namespace lf
