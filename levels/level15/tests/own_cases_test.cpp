// Level 15's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the saved-game
// marker under `saveCheck`, and the room marks set by the lever and the gate.
#include <gtest/gtest.h>

#include <vector>

#include "levels/level15/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level15test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 15;

class level15_walk : public ::testing::TestWithParam<HostKind> {};

// A game that reached the game frame is marked saved by "savedt" under `saveCheck`, and quit and
// continued it comes back in the last view entered with its seen flags.
TEST_P(level15_walk, a_game_marked_by_saveCheck_continues) {
  leveltest::LevelRun<level15::GameMc_15> r(kLevel, GetParam());
  ASSERT_TRUE(r.playTo("new-game"));
  EXPECT_EQ(r.mc().sharedobj.data->get("saveCheck").asString(), "savedt");
  ASSERT_TRUE(r.playTo("dial-lock"));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_TRUE(r.data().puzzlesolved[22]);
}

// The room marks set and cleared in order on entry: lever slot 13 in main1, zoom63 (25) and
// zoom64 (28) in main3, by the flags of the lever, the second red lever and the gate.
TEST(level15_walkthrough_double, room_marks_follow_the_lever_and_the_gate) {
  const struct {
    bool lever_hit, redlever_hit2, gateOpen, leverPulled;
    int mark13, mark25, mark28;
  } cases[] = {
      {false, false, false, false, 0, 1, 1},
      {true, false, false, false, 1, 1, 1},
      {true, true, false, false, 0, 0, 1},
      {true, true, true, false, 1, 0, 0},
      {true, true, false, true, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lever_hit << c.redlever_hit2 << c.gateOpen
                                    << c.leverPulled);
    leveltest::LevelRun<level15::GameMc_15> r(kLevel, HostKind::Double);
    ASSERT_TRUE(r.playTo("new-game"));
    r.data().lever_hit.save(c.lever_hit);
    r.data().redlever_hit2.save(c.redlever_hit2);
    r.data().puzzlesolved[25].save(c.gateOpen);
    r.data().puzzlesolved[19].save(c.leverPulled);
    // The rooms entered afresh with these flags (main3, then main1).
    r.mc().go("main3");
    ASSERT_TRUE(r.run("advance 100\n"));
    const int mark25 = r.mc().seeHintArr[25], mark28 = r.mc().seeHintArr[28];
    r.mc().go("main1");
    ASSERT_TRUE(r.run("advance 100\n"));
    const auto& marks = r.mc().seeHintArr;
    EXPECT_EQ(marks[13], c.mark13);
    EXPECT_EQ(mark25, c.mark25);
    EXPECT_EQ(mark28, c.mark28);
  }
}

INSTANTIATE_TEST_SUITE_P(level15_walkthrough, level15_walk,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return leveltest::hostName(p.param); });

}  // namespace
}  // namespace lf::level15test
