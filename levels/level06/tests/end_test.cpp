// Level 6's end: a game whose three tasks were all shown goes on to the level end at its start;
// finished in no time, its score is the text the overlay expects, "Infinity".
#include <gtest/gtest.h>

#include "levels/level06/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level06test {
namespace {

TEST(level06_end, a_game_ended_at_0_seconds_scores_infinity) {
  leveltest::LevelDouble h(6);
  ASSERT_TRUE(h.startSaved("main4", {"task1", "task2", "task3", "task1_show", "task2_show",
                                     "task3_show"}))
      << h.error();
  ASSERT_TRUE(h.run("assert-label game finalAnimation\nwait-frame game.endAnimation 47 5000\n"))
      << h.error();
  h.logicAs<level06::GameMc_6>().data().timeCount = 0;
  ASSERT_TRUE(h.run("wait-label game cong 500\nassert-text game.score Infinity\n")) << h.error();
}

}  // namespace
}  // namespace lf::level06test
