// The start-up chain from the first screen, on virtual time: the screens in order with their
// waits, the files a first start leaves, and where a later start ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/storage/durable.h"
#include "shell/frame/tests/shell_run.h"
#include "shell/progress/progress.h"

namespace lf::shell {
namespace {

using testing::ShellRun;
using testing::TempFolder;

struct Step {
  std::string label;
  double atMs;
  uint64_t frame;  // display frames run when the screen was reached
};

// Walks the chain in 1 ms steps, noting each screen as it is reached.
std::vector<Step> walk(ShellRun& run, const std::string& last, double maxMs = 20000) {
  std::vector<Step> steps{{run.label(), run.loop.now(), run.loop.frameCount()}};
  const double end = run.loop.now() + maxMs;
  while (run.loop.now() < end && steps.back().label != last) {
    run.loop.advance(1);
    if (run.label() != steps.back().label)
      steps.push_back({run.label(), run.loop.now(), run.loop.frameCount()});
  }
  return steps;
}

TEST(shell_e2e_startup, a_first_run_walks_the_chain_to_the_language_page) {
  TempFolder dir;
  ShellRun run(dir.path());
  std::vector<Step> steps = walk(run, "lang");
  std::vector<std::string> labels;
  for (const Step& s : steps) labels.push_back(s.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"", "declaration", "purchase", "ganalytics", "admob",
                                              "promote", "coremob", "preloader", "lang"}));
  ASSERT_EQ(steps.size(), 9u);
  // The splash moves the shell on when it reaches its frame 80: 78 display frames after it
  // started on frame 2.
  EXPECT_EQ(steps[1].frame - steps[0].frame, 78u);
  const double waits[] = {10, 500, 6000, 10, 10, 10, 600};
  for (size_t i = 0; i < 7; ++i)
    EXPECT_DOUBLE_EQ(steps[i + 2].atMs - steps[i + 1].atMs, waits[i]) << steps[i + 2].label;

  // Thirteen files: the main record and the twelve range files.
  std::vector<std::string> names{Progress::kMainFile};
  for (const LevelRange& r : kLevelRanges) names.push_back(r.fileName());
  for (const std::string& n : names) EXPECT_TRUE(std::filesystem::exists(dir.path() / n)) << n;
  for (const LevelRange& r : kLevelRanges)
    EXPECT_EQ(std::filesystem::file_size(dir.path() / r.fileName()), 0u);
  Value rec = run.storedRecord();
  EXPECT_TRUE(rec.get("ReadPrivacy").toBoolean());
  EXPECT_EQ(rec.get("SessionNumber").toInt(), 1);

  // The shell holds its start values.
  EXPECT_EQ(run.shell->totalCoins, 50);
  EXPECT_EQ(run.shell->languge, "english");
  EXPECT_TRUE(run.shell->effectsoundoff && run.shell->bgsoundoff);
}

TEST(shell_e2e_startup, a_later_run_ends_on_the_level_map) {
  TempFolder dir;
  {
    ShellRun first(dir.path());
    ASSERT_GT(first.runToLabel("lang"), 0);
    // What the language page's continue and the first visit of the map leave in the record.
    Shell& sh = *first.shell;
    sh.LangEnter = true;
    sh.persist(sh.LangEnter);
    sh.updateCoins();
  }
  ShellRun second(dir.path());
  std::vector<Step> steps = walk(second, "gameselection");
  ASSERT_EQ(steps.back().label, "gameselection");
  ASSERT_EQ(steps.size(), 9u);
  EXPECT_DOUBLE_EQ(steps[8].atMs - steps[7].atMs, 600);
  EXPECT_EQ(second.shell->SessionNumber, 2u);
  EXPECT_TRUE(second.shell->LangEnter);
  second.loop.advance(2000);
  EXPECT_EQ(second.label(), "gameselection");
}

// A first start on a fresh folder, through the language page to the level map, as a player
// makes it: every fsync counted (files and the folder), and the main record's writes among them.
TEST(shell_e2e_startup, a_first_start_to_the_map_writes_the_record_at_most_twice) {
  TempFolder dir;
  std::vector<std::string> synced;
  durable::SyncObserver prev = durable::setSyncObserver(
      [&](const std::filesystem::path& p) { synced.push_back(p.filename().string()); });
  size_t mainWrites = 0;
  {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("lang"), 0);
    ASSERT_TRUE(run.tap("Titlecontinue"));
    ASSERT_GT(run.runToLabel("gameselection"), 0);
    for (const std::string& f : synced)
      if (f == std::string(".") + Progress::kMainFile + ".tmp") ++mainWrites;
    EXPECT_LE(mainWrites, 2u);
    EXPECT_LE(synced.size(), 12u);
    std::string all;
    for (const std::string& f : synced) all += f + " ";
    std::printf("a fresh start to the map: %zu fsyncs (%zu writes of the main record): %s\n",
                synced.size(), mainWrites, all.c_str());
    EXPECT_TRUE(run.shell->LangEnter);
  }
  durable::setSyncObserver(std::move(prev));
  ShellRun again(dir.path());
  ASSERT_GT(again.runToLabel("gameselection"), 0) << "the language page was passed";
  EXPECT_EQ(again.shell->totalCoins, 50);
}

TEST(shell_e2e_startup, background_and_back_on_the_level_map) {
  TempFolder dir;
  {
    ShellRun first(dir.path());
    ASSERT_GT(first.runToLabel("lang"), 0);
    first.shell->LangEnter = true;
    first.shell->persist(first.shell->LangEnter);
    first.shell->updateCoins();
  }
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("gameselection"), 0);
  ASSERT_TRUE(run.press("chapterpop.playbtn"));  // the popup of the run's first map entry
  const uint64_t writes = run.shell->mainWrites();
  run.services.lifecycle().signalDeactivate();
  run.loop.advance(1);
  EXPECT_EQ(run.shell->mainWrites() - writes, 2u);
  EXPECT_TRUE(run.shell->clip("popupMc")->visible());
  EXPECT_EQ(run.soundBackend.activeCount(), 0u);
  run.services.lifecycle().signalActivate();
  run.loop.advance(1);
  ASSERT_TRUE(run.press("popupMc.continu"));
  EXPECT_FALSE(run.shell->clip("popupMc")->visible());
  EXPECT_EQ(run.soundBackend.activeCount(), 1u);
  EXPECT_FALSE(run.quitRequested());
}

}  // namespace
}  // namespace lf::shell
