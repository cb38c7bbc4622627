// Level 6's end: a game whose three tasks were all shown goes on to the level end at its start;
// finished in no time, its score is the text the overlay expects, "Infinity". The exit door of
// zoom40 ends the level only once the three tasks are done.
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

// The coin machine's run done (task 3) with the first room's door still shut: a tap on the exit
// door does nothing, and the level goes on. With the door opened too (task 1) the game is won.
TEST(level06_end, the_exit_door_of_zoom40_waits_for_the_first_rooms_door) {
  const std::vector<std::string> machine = {"task2", "task3", "sw_on1", "Frame_Clicked1",
                                            "i31_Hit", "coin_taken1"};
  {
    leveltest::LevelDouble h(6);
    ASSERT_TRUE(h.startSaved("zoom40", machine)) << h.error();
    ASSERT_TRUE(h.run("assert-label game zoom40\nassert-visible game.fin true\n")) << h.error();
    ASSERT_TRUE(h.run("tap game.fin.mc\nadvance 3500\nassert-saved puzzlesolved5 false\n"
                      "assert-frame game.fin 1\nassert-label game zoom40\n"))
        << h.error();
    EXPECT_TRUE(h.shell().completed.empty());
  }
  {
    leveltest::LevelDouble h(6);
    std::vector<std::string> done = machine;
    done.push_back("task1");
    // Every task done, the game is won: its start goes on to the end with nothing to tap.
    ASSERT_TRUE(h.startSaved("zoom40", done)) << h.error();
    ASSERT_TRUE(h.run("assert-label game finalAnimation\nadvance 3500\nassert-label game cong\n"))
        << h.error();
    EXPECT_EQ(h.shell().completed, std::vector<int32_t>{6});
  }
}

}  // namespace
}  // namespace lf::level06test
