// A child process saves a record over and over and is killed at random moments; after each
// kill the file must hold a whole record the child wrote: the last one it finished or the one
// it was writing.
//
// The writers are forked by a small runner process, forked once at the start: forking from
// the test process itself, whose heap grows with every check, costs far more per round under
// the sanitizers.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "platform/amf/amf3.h"
#include "platform/storage/storage.h"
#include "platform/storage/tests/storage_test_util.h"

namespace lf {
namespace {

constexpr char kName[] = "Orvandel51Games.conf";

// Stamps the counter at the start, in the middle and at the end of the record, so that a
// record made of two writes' pieces cannot pass for either.
void stamp(const Value& rec, int32_t counter) {
  ObjectPtr o = rec.asObject();
  o->set("counter", counter);
  o->set("tcoin", counter * 3);
  o->set("bgsoundoff", counter % 2 == 0);
  o->get("arrPuzzleEnabled")
      .asArray()
      ->get(60)
      .asArray()
      ->set(3, "paid #" + std::to_string(counter));
  o->set("tail", counter);
}

// A record of about 100 KB shaped like the main progress record. Long texts keep the value
// count (and so the time per write under the sanitizers) low.
Value recordFor(int32_t counter) {
  ObjectPtr rec = Object::make();
  rec->set("counter", 0);
  rec->set("tcoin", 0);
  rec->set("lastVer", 2.5);
  rec->set("languge", "english");
  rec->set("bgsoundoff", true);
  ArrayPtr rows = Array::make({""});
  for (int i = 1; i <= 120; ++i) {
    ArrayPtr row = Array::make();
    for (int j = 0; j < 7; ++j) {
      std::string text = "row " + std::to_string(i) + " col " + std::to_string(j) + " ";
      text.resize(110, static_cast<char>('a' + (i * 7 + j) % 26));
      row->push(Value(text));
    }
    rows->push(Value(row));
  }
  rec->set("arrPuzzleEnabled", Value(rows));
  ArrayPtr spent = Array::make({""});
  for (int i = 0; i < 300; ++i) spent->push(Value(i % 7));
  rec->set("SpentCount", Value(spent));
  rec->set("tail", 0);  // last key: a cut file loses it first
  Value v(rec);
  stamp(v, counter);
  return v;
}

// The writer: saves the record with counters start, start+1, ... and reports each finished
// write on reportFd, until it is killed. `rec` comes built from the runner, so the first
// write starts at once.
[[noreturn]] void writerLoop(const std::filesystem::path& dir, const Value& rec, int32_t start,
                             int reportFd) {
  Storage s(dir);
  for (int32_t c = start; c < start + 100000; ++c) {
    stamp(rec, c);
    if (!s.writeValue(kName, rec)) ::_exit(3);
    if (::write(reportFd, &c, sizeof c) != sizeof c) ::_exit(4);
  }
  ::_exit(0);
}

void sleepMicros(long us) {
  timespec ts{us / 1000000, (us % 1000000) * 1000};
  while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

bool readFull(int fd, void* p, size_t n) {
  auto* b = static_cast<char*>(p);
  while (n > 0) {
    ssize_t r = ::read(fd, b, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    b += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

struct Command {
  int32_t start;  // first counter the writer writes
  long sleepUs;   // how long it may write before the kill
};
struct Outcome {
  int32_t finished;  // last counter whose write returned, or start - 1
  int32_t killed;    // 1 when the writer died by the kill
};

// The runner: for each command, forks a writer, lets it run, kills it and reports.
[[noreturn]] void runnerLoop(const std::filesystem::path& dir, int cmdFd, int outFd) {
  const Value rec = recordFor(0);
  Command cmd{};
  while (readFull(cmdFd, &cmd, sizeof cmd)) {
    int fds[2];
    if (::pipe(fds) != 0) ::_exit(5);
    const pid_t pid = ::fork();
    if (pid < 0) ::_exit(6);
    if (pid == 0) {
      ::close(fds[0]);
      writerLoop(dir, rec, cmd.start, fds[1]);
    }
    ::close(fds[1]);
    sleepMicros(cmd.sleepUs);
    ::kill(pid, SIGKILL);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) ::_exit(7);
    Outcome out{cmd.start - 1, WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 1 : 0};
    int32_t c = 0;
    while (::read(fds[0], &c, sizeof c) == sizeof c) out.finished = c;
    ::close(fds[0]);
    if (::write(outFd, &out, sizeof out) != sizeof out) ::_exit(8);
  }
  ::_exit(0);
}

TEST(storage_crash, killed_writer_leaves_old_or_new_record) {
  test::TempDir tmp;
  const std::filesystem::path dir = tmp.path() / "store";
  // The record a counter stands for: one record, restamped for each comparison.
  const Value model = recordFor(0);
  auto expect = [&](int32_t c) -> const Value& {
    stamp(model, c);
    return model;
  };

  // The kill moments spread over about three writes. Timing only tunes the spread (a
  // sanitized build writes slowly); no check depends on it.
  long maxSleep = 0;
  {
    Storage s(dir);
    ASSERT_GT(amf::encode(expect(0)).size(), 90000u);
    ASSERT_TRUE(s.writeValue(kName, expect(0)));
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.writeValue(kName, expect(0)));
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
            .count();
    maxSleep = std::clamp<long>(us, 2000, 50000);
  }

  int cmdPipe[2], outPipe[2];
  ASSERT_EQ(::pipe(cmdPipe), 0);
  ASSERT_EQ(::pipe(outPipe), 0);
  const pid_t runner = ::fork();
  ASSERT_GE(runner, 0);
  if (runner == 0) {
    ::close(cmdPipe[1]);
    ::close(outPipe[0]);
    runnerLoop(dir, cmdPipe[0], outPipe[1]);
  }
  ::close(cmdPipe[0]);
  ::close(outPipe[1]);
  struct RunnerGuard {  // ends the runner however the test ends
    int cmdFd, outFd;
    pid_t pid;
    ~RunnerGuard() {
      ::close(cmdFd);
      ::close(outFd);
      int status = 0;
      ::waitpid(pid, &status, 0);
    }
  } guard{cmdPipe[1], outPipe[0], runner};

  std::mt19937 rng(20240611);
  int32_t last = 0;  // the counter read after the previous round
  int roundsMidWrite = 0, roundsAdvanced = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Command cmd{last + 1, std::uniform_int_distribution<long>(0, maxSleep)(rng)};
    ASSERT_EQ(::write(guard.cmdFd, &cmd, sizeof cmd), static_cast<ssize_t>(sizeof cmd));
    Outcome out{};
    ASSERT_TRUE(readFull(guard.outFd, &out, sizeof out)) << "the runner died";
    ASSERT_EQ(out.killed, 1) << "the writer stopped by itself";
    const int32_t finished = std::max(out.finished, last);

    if (std::filesystem::exists(dir / ".Orvandel51Games.conf.tmp")) ++roundsMidWrite;

    Storage s(dir);
    ReadResult r = s.readObject(kName);
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.error;
    const int32_t got = r.value.get("counter").toInt();
    ASSERT_TRUE(got == finished || got == finished + 1)
        << "read " << got << ", last finished write " << finished;
    ASSERT_TRUE(r.value.deepEquals(expect(got))) << "record " << got << " is not whole";

    // The backup, when there is one, is an earlier whole record.
    if (std::filesystem::exists(dir / "Orvandel51Games.conf.bak")) {
      amf::DecodeResult bak = amf::decode(test::readRaw(dir / "Orvandel51Games.conf.bak"));
      ASSERT_TRUE(bak.ok) << bak.error;
      const int32_t b = bak.value.get("counter").toInt();
      ASSERT_LE(b, got);  // equal when the kill fell between the two renames
      ASSERT_TRUE(bak.value.deepEquals(expect(b))) << "backup " << b << " is not whole";
    }
    // Reading cleaned any temp the kill left; nothing was set aside as damaged.
    for (const std::string& f : test::listDir(dir)) {
      ASSERT_TRUE(f == "Orvandel51Games.conf" || f == "Orvandel51Games.conf.bak") << f;
    }

    if (got > last) ++roundsAdvanced;
    last = got;
  }
  EXPECT_GT(roundsAdvanced, 0) << "the writer never finished a record";
  EXPECT_GT(roundsMidWrite, 0) << "no kill landed inside a write";
  RecordProperty("rounds_advanced", roundsAdvanced);
  RecordProperty("rounds_mid_write", roundsMidWrite);
  RecordProperty("last_counter", last);
}

}  // namespace
}  // namespace lf
