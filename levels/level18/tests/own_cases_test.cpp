// Level 18's own case, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): with the three
// tasks done, the next start ends the level, completed on the map.
#include <gtest/gtest.h>

#include "levels/level18/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level18test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 18;

// The three tasks done (the level cannot yet do them itself): the next start opens the task
// panel, whose close leads through the level end to "cong"; the shell stores the completion,
// the record is emptied, and home from the shell's overlay shows level 18 completed on the map.
TEST(level18_walkthrough_shell, all_tasks_done_ends_the_level_completed_on_the_map) {
  leveltest::LevelRun<level18::GameMc_18> r(kLevel, HostKind::Shell);
  ASSERT_TRUE(r.playTo("new-game"));
  for (int k = 1; k <= 3; ++k) r.data().task(k).save(true);
  ASSERT_TRUE(r.h().quitAndContinue());
  // Won: the start goes on to the level-end animation with nothing to tap.
  EXPECT_EQ(r.h().label(), "finalAnimation");
  ASSERT_TRUE(r.run("advance 3000"));
  ASSERT_EQ(r.h().label(), "cong");
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  EXPECT_FALSE(r.mc().sharedobj.data->has("task1"));
  ASSERT_TRUE(r.run("assert-stored Orvandel51Games.conf completed.Game18 true\n"
                    "tap root.reward_cong.clm\nadvance 3000\ntap game.More.CongHome\nadvance 10\n"
                    "assert-label root gameselection"));
  EXPECT_EQ(r.mapButtonFrame("titlemove.TotalLevel.L18"), 3);
}

}  // namespace
}  // namespace lf::level18test
