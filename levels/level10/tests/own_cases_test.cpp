// Level 10's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): a lock left with
// its toy engine, the level's pause clip, the progress steps, and the lids and clue flaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level10/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level10test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 10;

using Level10Run = leveltest::LevelRunOf<level10::GameMc_10, kLevel>;

// ---- on the engine's shell double ----

// The four-dial lock opened and left with the toy engine still in it: main1 keeps the way to
// zoom3 until the engine is taken, and the level can still be finished.
TEST(level10_walkthrough_double, a_lock_left_with_its_engine_keeps_the_way_back) {
  Level10Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("dry-cloth"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 100\ntap game.main1\nadvance 100\n"
                    "tap game.zoom3\nadvance 100\ndial game.lock N 5 2 4 3\nadvance 1200\n"
                    "assert-saved num2_Corrected true\nassert-saved cloth_taken1 true\n"
                    "tap game.downbtn\nadvance 100\nassert-label game main1\n"
                    "assert-visible game.zoom3 true\n"));
  // Back in: the lock shows itself open with the engine still to take.
  ASSERT_TRUE(r.run("tap game.zoom3\nadvance 100\nassert-frame game.lock 15\n"
                    "assert-visible game.lock.pt1 true\n"));
  r.w.skipStep("toy-engine");
  ASSERT_TRUE(r.run("tap game.lock.pt1\nadvance 2500\nassert-saved task1 true\n"
                    "tap game.taskcompl.btclose\nadvance 100\ntap game.downbtn\nadvance 100\n"
                    "assert-visible game.zoom3 false\n"));
  ASSERT_TRUE(r.playTo("cong"));
}

// The level's own pause clip: the pause button shows it and stops the clock, silently; a tap
// on it puts it back on frame 1 and the clock counts again.
TEST(level10_walkthrough_double, the_pause_clip_gives_the_game_back) {
  Level10Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("detergent-clue"));
  ASSERT_TRUE(r.run("tap game.pausebut\nadvance 10\nassert-frame game.pauseMc 2\n"));
  EXPECT_TRUE(r.mc().pausevar);
  const int paused = r.data().timeCount;
  r.h().advance(3000);
  EXPECT_EQ(r.data().timeCount, paused);
  ASSERT_TRUE(r.run("tap game.pauseMc.resume\nadvance 10\nassert-frame game.pauseMc 1\n"));
  EXPECT_FALSE(r.mc().pausevar);
  r.h().advance(3000);
  EXPECT_GE(r.data().timeCount, paused + 2);
  // Play goes on under it.
  ASSERT_TRUE(r.playTo("lighter"));
}

// The progress bar: 2 a step while below 79, then 1; the bar shows pcount + 1.
TEST(level10_walkthrough_double, progress_steps_two_then_one) {
  Level10Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  struct Case {
    int from, to;
  };
  for (Case c : {Case{0, 2}, Case{76, 78}, Case{77, 79}, Case{78, 80}, Case{79, 80},
                 Case{80, 81}, Case{99, 100}}) {
    SCOPED_TRACE(c.from);
    r.data().pcount = c.from;
    r.mc().NProgresscheck();
    EXPECT_EQ(r.data().pcount, c.to);
    EXPECT_TRUE(r.run("assert-frame game.prog.lbar " + std::to_string(c.to + 1) + "\n"));
  }
}

// Puzzles that need no combination: a lid shuts and opens again with its item still inside; a
// clue flap turned twice shows frame 1 with its clue kept, a plain flap stays on its last frame,
// and every visit starts with the flaps down.
TEST(level10_walkthrough_double, lids_and_clue_flaps) {
  Level10Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  ASSERT_TRUE(r.run("tap game.lid1.mc\nadvance 1300\nassert-saved open1 true\n"
                    "tap game.lid1.mc\nadvance 300\nassert-saved open1 false\n"
                    "assert-frame game.lid1 1\n"
                    "tap game.lid1.mc\nadvance 1300\nassert-saved open1 true\n"
                    "assert-visible game.lid1.pt1 true\n"));
  r.w.skipStep("pot");
  ASSERT_TRUE(r.run("tap game.lid1.pt1\nadvance 2500\nassert-strip 5\n"));
  ASSERT_TRUE(r.playTo("six-dials"));
  ASSERT_TRUE(r.run("tap game.main5\nadvance 100\ntap game.main6\nadvance 100\n"
                    "tap game.zoom11\nadvance 100\n"
                    "tap game.flaps.N2\nassert-frame game.flaps.N2 2\nassert-saved Clue7_Saw true\n"
                    "tap game.flaps.N2\nassert-frame game.flaps.N2 1\nassert-saved Clue7_Saw true\n"
                    "tap game.flaps.N1\ntap game.flaps.N1\ntap game.flaps.N1\n"
                    "assert-frame game.flaps.N1 3\n"
                    "tap game.downbtn\nadvance 100\ntap game.zoom11\nadvance 100\n"
                    "assert-frame game.flaps.N1 1\nassert-frame game.flaps.N2 1\n"
                    "tap game.downbtn\nadvance 100\ntap game.main5\nadvance 100\n"
                    "tap game.main4\nadvance 100\n"));
  ASSERT_TRUE(r.playTo("cong"));
}

// ---- in the whole shell ----

}  // namespace
}  // namespace lf::level10test
