// Level 11's walkthrough (levels/level11/walkthrough.script) played through the real input path
// on the engine's shell double: from the level map to "cong", and games left at chosen points
// (the six balls held in one slot, an inner view open after a pick-up there) and continued.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level11/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level11test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 11;

class Level11Run : public leveltest::LevelRun<level11::GameMc_11> {
 public:
  explicit Level11Run(HostKind kind) : LevelRun(kLevel, kind) {}
};

TEST(level11_walkthrough_double, plays_from_the_map_to_its_exit) {
  Level11Run r(HostKind::Double);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().label(), "cong");
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
}

// A game left in main1 with nothing taken was never saved: the level starts fresh, its clock
// back at 0.
TEST(level11_walkthrough_double, a_game_left_in_the_first_room_starts_fresh) {
  Level11Run r(HostKind::Double);
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(60000);
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.h().asDouble()->shell().MainMenu();
  ASSERT_TRUE(r.h().restart());
  ASSERT_TRUE(r.h().openLevel());
  EXPECT_FALSE(r.mc().getChildByName("continuebtn")->visible());
  EXPECT_EQ(r.data().timeCount, 0);
}

// The six balls held in one slot: the continued game shows the count 6 on it.
TEST(level11_walkthrough_double, six_balls_held_survive_a_resume) {
  Level11Run r(HostKind::Double);
  r.w.playTo("balls");
  ASSERT_FALSE(HasFatalFailure());
  leveltest::GameImage before = r.h().image();
  ASSERT_TRUE(r.h().quitAndContinue());
  leveltest::expectSame(before, r.h().image());
  EXPECT_EQ(r.data().Gobj[3], 6);
  ASSERT_TRUE(r.run("assert-text game.mcContent.mcContainer.i1.txt 6\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.data().pcount, 0);  // the completion reset the state
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// Left from inside iner3 after the bone was taken there: the game resumes in the close-up the
// bag was opened from, with the bone (27) held and the bag (18) gone, its content taken.
TEST(level11_walkthrough_double, resumes_from_an_inner_view_after_a_pick_up_there) {
  Level11Run r(HostKind::Double);
  r.w.playTo("stick");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom22\nadvance 100\ndrag-item 26 game.BAnim.f\nadvance 1000\n"
                    "tap game.BAnim.oc\nadvance 2500\ntap-item 18\nadvance 100\n"
                    "assert-label game iner3\ntap game.obj.mc\nadvance 100\n"
                    "tap game.obj.oc\nadvance 2500\nassert-saved bone_take1 true\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom22");
  std::vector<int> strip = r.h().strip();
  EXPECT_NE(std::find(strip.begin(), strip.end(), 27), strip.end());
  EXPECT_EQ(std::find(strip.begin(), strip.end(), 18), strip.end());
}

// The iner2 link before any item opened an inner view: its close buttons lead back to the view
// the link was tapped from, and no slot of the strip is hidden or shown.
TEST(level11_walkthrough_double, the_stick_view_by_its_link_closes_back_to_where_it_was_opened) {
  for (const char* close : {"closeBtn", "clstn"}) {
    SCOPED_TRACE(close);
    Level11Run r(HostKind::Double);
    r.w.playTo("new-game");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(r.run("tap game.zoom19\nadvance 100\ntap game.iner2\nadvance 100\n"
                      "assert-label game iner2\n"));
    ASSERT_TRUE(r.run(std::string("tap game.") + close + "\nadvance 100\nassert-label game zoom19\n"));
  }
}

// The hand of a ball's item hint goes to the first free place in the order 4, 5, 6, 1, 2, 3:
// with place 4 filled, to place 5 (frame 14).
TEST(level11_walkthrough_double, the_ball_hint_points_at_the_first_free_place) {
  Level11Run r(HostKind::Double);
  r.w.playTo("balls");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom16\nadvance 100\ndrag-item 9 game.pinkAnim1.i4\nadvance 400\n"
                    "assert-saved binkhit4 true\ntap game.hint_btn\n"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_EQ(shell.hintRequests.size(), 1u);
  EXPECT_EQ(shell.hintRequests[0].hintNumber, 901);
  shell.answerHint(true);
  r.h().advance(700);
  ASSERT_TRUE(r.run("assert-marked 9\nassert-frame game.InvenHintpath_mc 14\nadvance 1000\n"
                    "assert-hint-ends game.pinkAnim1.i5\n"));
}

// In the whole shell: left home half way (the six balls held), the app restarted, the game
// continued; it shows what it showed and plays on to the map with the completion stored.
TEST(level11_walkthrough_shell, left_home_half_way_and_resumed_after_a_restart) {
  Level11Run r(HostKind::Shell);
  r.w.playTo("balls");
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(5000);
  leveltest::GameImage before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  EXPECT_EQ(r.data().Gobj[3], 6);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.sh().completedTable()->get("Game11").toBoolean());
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.app().storedRecord().get("completed").get("Game11").toBoolean());
  ASSERT_TRUE(r.h().restart());
  ASSERT_TRUE(r.h().openLevel());
  EXPECT_FALSE(r.mc().getChildByName("continuebtn")->visible());
}

// The hint points of the table, paid through the shell's panel (each point's charge and what it
// shows are checked by the harness); a key shared by two hints is paid once.
TEST(level11_walkthrough_shell, hints_at_chosen_points) {
  Level11Run r(HostKind::Shell);
  r.w.setHints(true);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  std::vector<int> paid;
  for (const leveltest::HintCharge& c : r.w.charges())
    if (c.coins > 0) paid.push_back(c.hintNumber);
  EXPECT_EQ(paid, (std::vector<int>{5, 100, 200, 63, 901, 23}));
}

}  // namespace
}  // namespace lf::level11test
