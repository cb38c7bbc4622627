// Level 16's walkthrough (levels/level16/walkthrough.script) played through the real input path
// on both hosts, the engine's shell double and the whole shell opened from its level map; then
// quit and continued before each of its steps. The level is not offered on the map of the app;
// the harness registers it.
#include <gtest/gtest.h>

#include "levels/level16/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level16test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 16;

class level16_walk : public ::testing::TestWithParam<HostKind> {};

TEST_P(level16_walk, from_the_map_to_the_exit) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, GetParam());
  r.w.playTo("feathers-in-zoom57");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.data().pcount, 108);
  // The final task panel is up: the saved game is still there, with the level's end in it.
  EXPECT_EQ(r.mc().sharedobj.data->get("saveCheck").asString(), "savedt");
  EXPECT_TRUE(r.mc().sharedobj.data->get("i46_Hit").toBoolean());
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().label(), "cong");
  // The level-complete frame takes the saved game away: the map offers no continue.
  EXPECT_FALSE(r.mc().sharedobj.data->has("saveCheck"));
  r.w.playRest();
}

// The other way out, with the game left on the way: home to the map after zoom33's machine, the
// app to the background and killed after the Crystal ball, each time continued; the second Pearl
// in zoom46 ends the level. Killed again with the final task panel up, the game continues in
// zoom46 with the panel up, and its close ends the level, filed as completed.
TEST_P(level16_walk, the_pearl_ends_it_after_leaving_and_a_kill_at_the_final_panel) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, GetParam());
  r.w.playTo("machine-of-zoom33");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "zoom29");
  EXPECT_TRUE(r.data().blueb_taken1);
  r.w.playTo("crystal-ball");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom45");
  ASSERT_TRUE(r.run(
      "tap game.zoom46\nadvance 100\nassert-frame game.Mtxt 5\ndrag-item 16 game.DAnim.f\n"
      "advance 2700\nassert-saved i16_Hit true\nassert-saved pcount 100\n"
      "assert-saved task3 true\nassert-visible game.taskcompl true\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_TRUE(r.run("advance 100\nassert-label game zoom46\nassert-visible game.taskcompl true\n"
                    "tap game.taskcompl.btclose\nadvance 100\nassert-label game finalAnimation\n"
                    "wait-label game cong 10000\n"));
  EXPECT_FALSE(r.mc().sharedobj.data->has("saveCheck"));
  if (GetParam() == HostKind::Shell) {
    EXPECT_TRUE(r.run("assert-stored Orvandel51Games.conf completed.Game16 true\n"));
  }
}

// zoom33 holding Boxes: before the Head Piece is set its hint is the Head Piece's glow (125);
// once it is set, the glow on the first Box of the strip (127).
TEST(level16_walkthrough_double, the_box_glow_of_zoom33_waits_for_the_head_piece) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, HostKind::Double);
  r.w.playTo("stick-and-box");
  ASSERT_FALSE(HasFatalFailure());
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(r.run("tap game.zoom33\nadvance 100\ntap game.hint_btn\nadvance 50"));
  ASSERT_EQ(shell.hintRequests.size(), 1u);
  EXPECT_EQ(shell.hintRequests[0].hintNumber, 125);
  EXPECT_EQ(shell.hintRequests[0].kind, 1);
  shell.answerHint(true);
  ASSERT_TRUE(r.run("advance 1500\nassert-marked 25\ndrag-item 25 game.HAnim.f\nadvance 1500\n"
                    "tap game.hint_btn\nadvance 50"));
  ASSERT_EQ(shell.hintRequests.size(), 2u);
  EXPECT_EQ(shell.hintRequests[1].hintNumber, 127);
  shell.answerHint(true);
  EXPECT_TRUE(r.run("advance 1500\nassert-marked 27"));
}

// Played with its hint points: each point's charge and what it shows are checked by the harness.
TEST(level16_walkthrough_double, the_rooms_with_their_hints) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, HostKind::Double);
  r.w.setHints(true);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
}

// Two symbols in one slot and the eye pieces and the Rope in theirs: the game quit and continued
// shows the same screen (counts, strip, view), and the counts go on from there.
TEST_P(level16_walk, resumes_with_the_symbols_counted) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, GetParam());
  r.w.playTo("symbols-of-main1");
  ASSERT_FALSE(HasFatalFailure());
  const leveltest::GameImage before = r.h().image();
  ASSERT_TRUE(r.h().quitAndContinue());
  leveltest::expectSame(before, r.h().image());
  ASSERT_TRUE(r.run("assert-saved Gobj1 2\nassert-strip 4 14 13 12\n"));
  r.w.playTo("fourth-room");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.data().Gobj[1], 0);  // all six symbols went into the coil
  EXPECT_EQ(r.data().Gobj[2], 3);  // the fourth Box falls in zoom39
}

// The fourth eye piece saves the statue solved as it drops: a game quit before the statue turns
// (500 ms later) continues with the statue turned and its Pearl to take, and plays on to the end.
TEST_P(level16_walk, a_quit_before_the_statue_turns_keeps_the_eye_pieces) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, GetParam());
  r.w.playTo("third-room");
  ASSERT_FALSE(HasFatalFailure());
  r.w.skipStep("eye-pieces-in-the-statue");
  ASSERT_TRUE(r.run(
      "tap game.zoom60\nadvance 100\n"
      "drag-item 11 game.pinkAnim.f\nadvance 100\ndrag-item 10 game.pinkAnim.f\nadvance 100\n"
      "drag-item 13 game.pinkAnim.f\nadvance 100\ndrag-item 12 game.pinkAnim.f\nadvance 100\n"));
  EXPECT_EQ(r.mc().sharedobj.data->get("dinksolved1").toBoolean(), true);
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_TRUE(r.run("advance 100\nassert-label game zoom60\nassert-frame game.pinkAnim 27\n"
                    "tap game.pinkAnim.oc\nadvance 2500\nassert-saved pearl_taken1 true\n"
                    "tap game.downbtn\nadvance 100\nassert-label game main1\n"));
  r.w.playTo("fourth-room");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.data().pcount, 80);
}

// The keys that nothing in the level writes stay out of the record however far it is played.
TEST_P(level16_walk, keys_nothing_writes_stay_out_of_the_record) {
  leveltest::LevelRun<level16::GameMc_16> r(kLevel, GetParam());
  r.w.playTo("feathers-in-zoom57");
  ASSERT_FALSE(HasFatalFailure());
  for (const char* key : {"Gobj4", "clue_taken10", "Clue_saw3", "Frame_Clicked1",
                          "Frame_Clicked2", "binkhit1", "binkhit4", "binkhit7"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(r.mc().sharedobj.data->get(key).isUndefined());
  }
  EXPECT_EQ(r.mc().sharedobj.data->get("saveCheck").asString(), "savedt");
}

INSTANTIATE_TEST_SUITE_P(level16_walkthrough, level16_walk,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return leveltest::hostName(p.param); });

}  // namespace
}  // namespace lf::level16test
