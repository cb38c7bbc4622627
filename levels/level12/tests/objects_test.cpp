// Level 12's puzzles played through the real input path from points of its walkthrough: the
// counter panel's counters that only rise, the sequence panel's wrong press, the panel lock that
// ignores its wheels before its device is powered.
#include <gtest/gtest.h>

#include <string>

#include "levels/level12/logic.h"
#include "levels/level12/objects.h"
#include "tests/levels/walkthrough.h"

namespace lf::level12test {
namespace {

using PuzzleRun = leveltest::LevelRunOf<level12::GameMc_12, 12>;

TEST(level12_objects, counter_panel_counters_only_rise) {
  EXPECT_EQ(level12::CounterPanel::meterFrame(0), 0);
  EXPECT_EQ(level12::CounterPanel::meterFrame(3), 15);
  PuzzleRun r;
  ASSERT_TRUE(r.playTo("counter-clue"));
  ASSERT_TRUE(r.run("tap game.zoom14\nadvance 100\n"));
  ASSERT_TRUE(r.taps("game.panel.N1", 2));
  ASSERT_TRUE(r.taps("game.panel.N2", 6));
  EXPECT_EQ(r.frame("panel.loadMc"), 10);  // two counters on their targets
  ASSERT_TRUE(r.taps("game.panel.N1", 1));
  EXPECT_EQ(r.frame("panel.loadMc"), 5);  // 3, 6, 0, 0: one on target
  ASSERT_TRUE(r.taps("game.panel.N2", 1));
  EXPECT_EQ(r.frame("panel.loadMc"), 5);  // no counts on zero: the meter stays
  ASSERT_TRUE(r.taps("game.panel.N3", 6));
  ASSERT_TRUE(r.taps("game.panel.N4", 4));
  r.h().advance(500);
  EXPECT_FALSE(r.data().count_solvd) << "solved with counters past their targets";
  // Shown again, the counters start at 0 and the right counts solve it.
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.zoom14\nadvance 100\n"));
  ASSERT_TRUE(r.taps("game.panel.N1", 2));
  ASSERT_TRUE(r.taps("game.panel.N2", 6));
  ASSERT_TRUE(r.taps("game.panel.N3", 6));
  ASSERT_TRUE(r.taps("game.panel.N4", 4));
  EXPECT_TRUE(r.data().count_solvd);
  EXPECT_EQ(r.frame("panel.loadMc"), 20);
  r.h().advance(500);
  EXPECT_EQ(r.frame("panel"), 2);
}

TEST(level12_objects, counter_panel_ignores_taps_before_its_first_clue) {
  PuzzleRun r;
  ASSERT_TRUE(r.playTo("glass"));
  ASSERT_TRUE(r.run("tap game.zoom14\nadvance 100\n"));
  ASSERT_TRUE(r.taps("game.panel.N1", 2));
  ASSERT_TRUE(r.taps("game.panel.N2", 6));
  ASSERT_TRUE(r.taps("game.panel.N3", 6));
  ASSERT_TRUE(r.taps("game.panel.N4", 4));
  EXPECT_FALSE(r.data().count_solvd);
  EXPECT_EQ(r.frame("panel.loadMc"), 1);
}

TEST(level12_objects, sequence_panel_wrong_press_puts_the_lamps_out) {
  PuzzleRun r;
  ASSERT_TRUE(r.playTo("switch-lock"));
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.main2\nadvance 100\n"
                    "tap game.zoom4\nadvance 100\n"));
  ASSERT_EQ(r.frame("BAnim"), 3);
  ASSERT_TRUE(r.run("tap game.BAnim.S1\ntap game.BAnim.S3\n"));
  EXPECT_EQ(r.frame("BAnim.N1"), 2);
  EXPECT_EQ(r.frame("BAnim.N2"), 2);
  ASSERT_TRUE(r.run("tap game.BAnim.S2\n"));
  EXPECT_EQ(r.frame("BAnim.N1"), 1);
  EXPECT_EQ(r.frame("BAnim.N2"), 1);
  EXPECT_EQ(r.frame("BAnim.loadMc"), 1);
  ASSERT_TRUE(r.run("tap game.BAnim.S1\n"));
  EXPECT_EQ(r.frame("BAnim.N1"), 2);  // a new try
  EXPECT_FALSE(r.data().num21_Corrected);
}

TEST(level12_objects, panel_lock_ignores_its_wheels_until_the_device_is_powered) {
  PuzzleRun r;
  ASSERT_TRUE(r.playTo("batteries"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 100\ntap game.zoom7\nadvance 100\n"
                    "dial game.lock N 2 3 5 4 2\nadvance 600\n"));
  EXPECT_EQ(r.frame("lock.N2"), 1);
  EXPECT_FALSE(r.data().num_Corrected[4]);
  EXPECT_EQ(r.h().label(), "zoom7");
}

}  // namespace
}  // namespace lf::level12test
