// Level 12's walkthrough (levels/level12/walkthrough.script) played through the real input path
// on both hosts: the engine's shell double, and the whole shell opened from its level map; games
// are left at chosen points (both batteries held, an inner view open) and continued. Hint points:
// levels/level12/hint_points.tsv.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level12/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level12test {
namespace {

using leveltest::GameImage;
using leveltest::HostKind;

constexpr int kLevel = 12;
constexpr const char* kButton = "titlemove.TotalLevel.L12";

class Level12Run : public leveltest::LevelRun<level12::GameMc_12> {
 public:
  explicit Level12Run(HostKind kind) : LevelRun(kLevel, kind) {}

  int buttonFrame() { return mapButtonFrame(kButton); }
};

// ---- on the engine's shell double ----

// Both batteries held in their one slot: the continued game shows the count 2 on it.
TEST(level12_walkthrough_double, both_batteries_held_survive_a_resume) {
  Level12Run r(HostKind::Double);
  r.w.playTo("batteries");
  ASSERT_FALSE(HasFatalFailure());
  GameImage before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  EXPECT_EQ(r.data().Gobj[1], 2);
  ASSERT_TRUE(r.run("assert-strip 2 12 11 10 9 8\n"
                    "assert-text game.mcContent.mcContainer.i1.txt 2\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.w.playRest();
}

// A game left in main1 with nothing taken was never saved: the level starts fresh, its clock
// back at 0.
TEST(level12_walkthrough_double, a_game_left_in_the_first_room_starts_fresh) {
  Level12Run r(HostKind::Double);
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(3000);
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.h().asDouble()->shell().MainMenu();
  ASSERT_TRUE(r.h().restart());
  ASSERT_TRUE(r.h().openLevel());
  EXPECT_FALSE(r.mc().getChildByName("continuebtn")->visible());
  EXPECT_EQ(r.data().timeCount, 0);
}

// Left after the way out has played but before the task panel was closed: the continued game
// shows the open door at once, takes no second progress step and ends as before.
TEST(level12_walkthrough_double, a_continue_after_the_exit_counts_its_step_once) {
  Level12Run r(HostKind::Double);
  r.w.playTo("card");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom20\nadvance 100\ndrag-item 6 game.CAnim.C1.f\nadvance 3500\n"
                    "assert-saved task3 true\nassert-saved pcount 100\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  r.h().advance(3500);
  EXPECT_EQ(r.data().pcount, 100);
  ASSERT_TRUE(r.run("assert-frame game.prog.lbar 101\nassert-visible game.taskcompl true\n"
                    "tap game.taskcompl.btclose\nadvance 100\nassert-label game finalAnimation\n"
                    "advance 2900\nassert-label game cong\n"));
}

// ---- in the whole shell ----

// The app sent to the background from an inner view and killed there: the game resumes in the
// view the inner view was opened from (zoom16), with the pouch
// back in the strip.
TEST(level12_walkthrough_shell, resumes_from_an_inner_view_in_its_opener) {
  Level12Run r(HostKind::Shell);
  r.w.playTo("counter-panel");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom16\nadvance 100\ntap-item 5\nadvance 100\n"
                    "assert-label game iner2\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom16");
  EXPECT_EQ(r.h().strip(), (std::vector<int>{5, 12, 11, 10, 9, 8}));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.completeToMap();
}

TEST(level12_walkthrough_shell, left_half_way_and_resumed_after_a_restart) {
  Level12Run r(HostKind::Shell);
  r.w.playTo("board");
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
// shows are checked by the harness); shared ids are paid once.
TEST(level12_walkthrough_shell, hints_at_chosen_points) {
  Level12Run r(HostKind::Shell);
  r.w.setHints(true);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  std::vector<int> paid;
  for (const leveltest::HintCharge& c : r.w.charges())
    if (c.coins > 0) paid.push_back(c.hintNumber);
  EXPECT_EQ(paid, (std::vector<int>{1, 1, 4, 201, 102, 206, 16, 106}));
  r.completeToMap();
}

}  // namespace
}  // namespace lf::level12test
