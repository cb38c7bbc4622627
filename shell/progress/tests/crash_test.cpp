// A child process saves progress over and over (the main record after each coin change, a
// level's record in its band) and is killed at a random moment; the next start must find what
// was saved before the kill: a whole record, never the start values.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/amf/amf3.h"
#include "platform/storage/storage.h"
#include "shell/progress/tests/host_stub.h"

namespace lf::shell {
namespace {

class Saver : public ProgressOnly {
 public:
  explicit Saver(Storage& s) : ProgressOnly(s, 10) {
    fields().integer("tcoin", totalCoins, 50,
                     {Mark::P, Restore::Always, Phase::Declaration, "totalCoins"});
    fields().list("arrPuzzleEnabled", puzzles,
                  [] {
                    ArrayPtr t = Array::make({""});
                    for (int r = 0; r < 1710; ++r)
                      t->push(Value(Array::make({"", "", "", "", "", "", ""})));
                    return Value(t);
                  },
                  {Mark::P});
  }
  ArrayPtr puzzles;
};

void startUp(Saver& s) {
  s.readRangeFiles();
  s.fields().applyStart(Phase::Declaration);
  s.readMainRecord();
}

[[noreturn]] void saveForever(const std::filesystem::path& dir, int ready) {
  Storage storage(dir);
  Saver s(storage);
  startUp(s);
  s.toRecord(s.puzzles);  // the record holds the table itself: every change rides along
  s.ssst = 5;
  ObjectPtr rec = Object::make({{"saved", true}});
  for (int32_t k = 1000;; ++k) {
    s.totalCoins = k;
    s.puzzles->get(9).asArray()->set(2, "paid " + std::to_string(k));
    s.persist(s.totalCoins);
    rec->set("roll1", k);
    s.storeData1(rec);
    if (k == 1000) {
      char c = 1;
      if (::write(ready, &c, 1) != 1) ::_exit(3);
    }
  }
}

TEST(shellprogress_crash, a_kill_during_saving_loses_nothing_saved_before) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 8; ++round) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("lf-crash-" + std::to_string(::getpid()) + "-" + std::to_string(round));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      saveForever(dir, fds[1]);
    }
    ::close(fds[1]);
    char c = 0;
    ASSERT_EQ(::read(fds[0], &c, 1), 1) << "the child saved once";
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(rng() % 40000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    Storage storage(dir);
    Saver s(storage);
    startUp(s);
    EXPECT_GE(s.totalCoins, 1000) << "round " << round;
    Value row = s.puzzles->get(9).asArray()->get(2);
    EXPECT_EQ(row.toString(), "paid " + std::to_string(s.totalCoins)) << "one whole record";
    EXPECT_GE(s.rangeObject(0)->get("Game5").get("roll1").toInt(), 1000) << "round " << round;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace lf::shell
