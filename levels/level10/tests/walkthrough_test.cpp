// Level 10's walkthrough (levels/level10/walkthrough.script) played through the real input path
// on both hosts: the engine's shell double, and the whole shell opened from its level map; games
// are left at chosen points (the shoelaces held, an inner view open, after the escape) and
// continued.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level10/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level10test {
namespace {

using leveltest::GameImage;
using leveltest::HostKind;

constexpr int kLevel = 10;
constexpr const char* kButton = "titlemove.TotalLevel.L10";

class Level10Run : public leveltest::LevelRun<level10::GameMc_10> {
 public:
  explicit Level10Run(HostKind kind) : LevelRun(kLevel, kind) {}

  int buttonFrame() { return mapButtonFrame(kButton); }
};

// ---- on the engine's shell double ----

// The whole walkthrough, then the record emptied and the completion reported once.
TEST(level10_walkthrough_double, plays_to_its_exit) {
  Level10Run r(HostKind::Double);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.w.playRest();
}

// Left with the shoelaces held in their one slot (count 2): the continued game shows the same
// strip and count, and the stick takes them 2, 1, 0 as before.
TEST(level10_walkthrough_double, the_shoelaces_held_survive_a_resume) {
  Level10Run r(HostKind::Double);
  r.w.playTo("shoelaces");
  ASSERT_FALSE(HasFatalFailure());
  GameImage before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  EXPECT_EQ(r.data().Gobj[1], 2);
  ASSERT_TRUE(r.run("assert-strip 17 30 20 23 16 15 10 8\n"
                    "assert-text game.mcContent.mcContainer.i1.txt 2\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

// The four-dial lock opened and left with the toy engine still in it: main1 keeps the way to
// zoom3 until the engine is taken, and the level can still be finished.
TEST(level10_walkthrough_double, a_lock_left_with_its_engine_keeps_the_way_back) {
  Level10Run r(HostKind::Double);
  r.w.playTo("dry-cloth");
  ASSERT_FALSE(HasFatalFailure());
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
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
}

// The level's own pause clip: the pause button shows it and stops the clock, silently; a tap
// on it puts it back on frame 1 and the clock counts again.
TEST(level10_walkthrough_double, the_pause_clip_gives_the_game_back) {
  Level10Run r(HostKind::Double);
  r.w.playTo("detergent-clue");
  ASSERT_FALSE(HasFatalFailure());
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
  r.w.playTo("lighter");
  ASSERT_FALSE(HasFatalFailure());
}

// The progress bar: 2 a step while below 79, then 1; the bar shows pcount + 1.
TEST(level10_walkthrough_double, progress_steps_two_then_one) {
  Level10Run r(HostKind::Double);
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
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

// Left after the escape has played but before the task panel was closed: the continued game
// shows the escape's end at once, takes no second progress step and ends as before.
TEST(level10_walkthrough_double, a_continue_after_the_escape_counts_its_step_once) {
  Level10Run r(HostKind::Double);
  r.w.playTo("final-box");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("drag-item 35 game.box.f\nadvance 2800\nassert-label game main10\n"
                    "assert-saved task3 true\nassert-saved pcount 100\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  r.h().advance(3000);
  EXPECT_EQ(r.data().pcount, 100);
  ASSERT_TRUE(r.run("assert-frame game.prog.lbar 101\nassert-visible game.taskcompl true\n"
                    "tap game.taskcompl.btclose\nadvance 100\nassert-label game finalAnimation\n"
                    "advance 2900\nassert-label game cong\n"));
}

// Puzzles that need no combination: a lid shuts and opens again with its item still inside; a
// clue flap turned twice shows frame 1 with its clue kept, a plain flap stays on its last frame,
// and every visit starts with the flaps down.
TEST(level10_walkthrough_double, lids_and_clue_flaps) {
  Level10Run r(HostKind::Double);
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.lid1.mc\nadvance 1300\nassert-saved open1 true\n"
                    "tap game.lid1.mc\nadvance 300\nassert-saved open1 false\n"
                    "assert-frame game.lid1 1\n"
                    "tap game.lid1.mc\nadvance 1300\nassert-saved open1 true\n"
                    "assert-visible game.lid1.pt1 true\n"));
  r.w.skipStep("pot");
  ASSERT_TRUE(r.run("tap game.lid1.pt1\nadvance 2500\nassert-strip 5\n"));
  r.w.playTo("six-dials");
  ASSERT_FALSE(HasFatalFailure());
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
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
}

// ---- in the whole shell ----

// The app sent to the background from an inner view and killed there: the game resumes in the
// room the stick's inner view was opened from (main7), the stick back in the strip.
TEST(level10_walkthrough_shell, resumes_from_an_inner_view_in_its_opener) {
  Level10Run r(HostKind::Shell);
  r.w.playTo("shoelaces");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap-item 16\nadvance 100\nassert-label game iner5\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "main7");
  EXPECT_EQ(r.h().strip(), (std::vector<int>{17, 30, 20, 23, 16, 15, 10, 8}));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.completeToMap();
}

// Left half-way by the shell's home, the app restarted: the game comes back as it was, plays to
// its end, and the next start is a fresh one.
TEST(level10_walkthrough_shell, left_half_way_and_resumed_after_a_restart) {
  Level10Run r(HostKind::Shell);
  r.w.playTo("stick");
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(5000);
  GameImage before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.completeToMap();
  ASSERT_TRUE(r.h().restart());
  ASSERT_TRUE(r.h().openLevel());
  EXPECT_FALSE(r.mc().getChildByName("continuebtn")->visible());
}

// The hint points of the table, paid through the shell's panel (each point's charge and what it
// shows are checked by the harness); a key paid once is free later.
TEST(level10_walkthrough_shell, hints_at_chosen_points) {
  Level10Run r(HostKind::Shell);
  r.w.setHints(true);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  std::vector<int> paid;
  for (const leveltest::HintCharge& c : r.w.charges())
    if (c.coins > 0) paid.push_back(c.hintNumber);
  EXPECT_EQ(paid, (std::vector<int>{2001, 1, 207, 20, 170}));
  r.completeToMap();
}

}  // namespace
}  // namespace lf::level10test
