// Faults of the content server while a level downloads: every one ends on the retry display with
// nothing stored, and the retry succeeds once the server is healthy again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/shell_hosting/suite.h"

namespace lf::shell::hostingtest {
namespace {

class shellhosting_faults : public ServedSuite {
 protected:
  void TearDown() override { serveLevel(30, 30); }
};

// Level files in the storage folder, whole, partial or temporary.
std::vector<std::string> strayFiles(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with("Game") || name.starts_with(".download")) out.push_back(name);
  }
  return out;
}

struct Fault {
  const char* name;
  const char* mode;  // a server fault mode, or "" when the served bytes are what is wrong
  std::function<void()> serve;  // what is served instead of the good file
  double stallMs;               // the download's stall limit (real time); 0: the default
};

TEST_F(shellhosting_faults, every_fault_shows_the_retry_and_stores_nothing_until_a_good_retry) {
  const Fault faults[] = {
      {"not found", "status:404", nullptr, 0},
      {"server error", "status:500", nullptr, 0},
      {"truncated", "truncate:200", nullptr, 0},
      {"wrong length", "wronglength", nullptr, 0},
      {"connection closed", "close", nullptr, 0},
      {"tampered", "",
       [] {
         std::vector<uint8_t> b = bundleBytes(30);
         b[40] ^= 0x01;
         serveBytes(30, b);
       },
       0},
      {"another level's file", "", [] { serveLevel(30, 31); }, 0},
      {"an error page", "", [] { serveBytes(30, {'<', 'h', 't', 'm', 'l', '>'}); }, 0},
      {"stall", "stall:4000", nullptr, 800},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    TempFolder dir;
    RunOptions o = served();
    if (f.stallMs > 0) o.downloadStallMs = static_cast<int>(f.stallMs);
    HostingRun run(dir.path(), o);
    ASSERT_TRUE(run.toMap());
    if (*f.mode) {
      ASSERT_TRUE(server->setFault(levelPath(30), f.mode));
    }
    if (f.serve) f.serve();
    run.openLevel(30);
    ASSERT_TRUE(run.waitRetry());
    EXPECT_FALSE(run.sh().clip<DisplayObject>("loadTxt")->visible());
    EXPECT_TRUE(run.sh().clip<DisplayObject>("Homebtn")->visible());
    EXPECT_FALSE(run.stored(30));
    EXPECT_EQ(strayFiles(dir.path()), std::vector<std::string>{});
    EXPECT_EQ(run.sh().clip("MC1")->numChildren(), 0);
    EXPECT_EQ(run.sh().L[30], 1);

    // The server is healthy again: one press of the retry button fetches and loads the level.
    ASSERT_TRUE(server->clearFaults());
    serveLevel(30, 30);
    ASSERT_TRUE(run.tap("refresBtn"));
    EXPECT_FALSE(run.retryShown());
    EXPECT_FALSE(run.sh().clip<DisplayObject>("Homebtn")->visible());
    ASSERT_TRUE(run.waitHosted(30));
    EXPECT_TRUE(run.stored(30));
    run.loop.advance(1600);
    EXPECT_TRUE(run.sh().clip<DisplayObject>("Homebtn")->visible()) << "back 1600 ms later";
  }
}

TEST_F(shellhosting_faults, a_failed_background_fetch_leaves_no_file_of_that_level) {
  TempFolder dir;
  ASSERT_TRUE(server->setFault(levelPath(31), "truncate:100"));
  HostingRun run(dir.path(), served());
  ASSERT_TRUE(run.toMap());
  run.openLevel(30);
  ASSERT_TRUE(run.waitHosted(30));
  ASSERT_TRUE(run.waitNet([&] { return !run.hosting().prefetching(); }));
  EXPECT_FALSE(run.stored(31));
  EXPECT_EQ(run.sh().L[31], 1);
  EXPECT_EQ(run.levelLabel(), "start") << "the fetch raises no notice";
  EXPECT_FALSE(run.retryShown());
}

// A background fetch that stops moving is dropped after the stall limit, counted in real time
// however fast the loop's clock runs: no file, no notice, and the request is free for a later
// fetch.
TEST_F(shellhosting_faults, a_stalled_background_fetch_is_dropped) {
  TempFolder dir;
  ASSERT_TRUE(server->setFault(levelPath(31), "stall:8000"));
  RunOptions o = served();
  o.downloadStallMs = 2500;
  HostingRun run(dir.path(), o);
  ASSERT_TRUE(run.toMap());
  run.openLevel(30);
  ASSERT_TRUE(run.waitHosted(30));
  ASSERT_TRUE(run.hosting().prefetching());
  const auto started = std::chrono::steady_clock::now();
  run.loop.advance(31000);  // past a watchdog on the loop's clock
  run.loop.pumpPosted();
  EXPECT_TRUE(run.hosting().prefetching()) << "31 s of loop time is no stall";
  ASSERT_TRUE(run.waitNet([&] { return !run.hosting().prefetching(); }, 8000));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000));
  EXPECT_FALSE(run.stored(31));
  EXPECT_FALSE(run.retryShown());
  EXPECT_EQ(run.sh().clip("MC1")->numChildren(), 1) << "the running level is untouched";
}

}  // namespace
}  // namespace lf::shell::hostingtest
