// Level 13's walkthrough (levels/level13/walkthrough.script) played through the real input path
// on both hosts: the engine's shell double, and the whole shell opened from its level map; a game
// left before any step is continued and finished. Hint points: levels/level13/hint_points.tsv.
#include <gtest/gtest.h>

#include <vector>

#include "levels/level13/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level13test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 13;

TEST(level13_walkthrough_double, to_the_exit) {
  leveltest::LevelRun<level13::GameMc_13> r(kLevel, HostKind::Double);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_EQ(r.h().label(), "cong");
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.w.playRest();
}

// Played with its hint points (levels/level13/hint_points.tsv): each point's charge and what it
// shows are checked by the harness.
TEST(level13_walkthrough_double, to_the_exit_with_its_hints) {
  leveltest::LevelRun<level13::GameMc_13> r(kLevel, HostKind::Double);
  r.w.setHints(true);
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// A game left at any step (home button, restart, continue) finishes the level from there.
TEST(level13_walkthrough_double, every_step_resumes) {
  leveltest::LevelRun<level13::GameMc_13> r(kLevel, HostKind::Double);
  r.w.playQuitting(0, 1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// Left in the middle with the trophy slot in the strip, once from the home button and once with
// the app sent to the background: restarted and continued, the counts and flags come back, and
// the level is finished from there.
TEST(level13_walkthrough_double, resumes_with_the_trophy_slot_counted) {
  for (bool home : {true, false}) {
    SCOPED_TRACE(home ? "home button" : "app to the background");
    leveltest::LevelRun<level13::GameMc_13> r(kLevel, HostKind::Double);
    r.w.playTo("glass");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(home ? r.leaveAndResume() : r.h().quitAndContinue());
    ASSERT_TRUE(r.run("assert-label game main3\nassert-saved Gobj1 2\nassert-saved glassclue_seen true\n"
                      "assert-strip 10 15 5 1\nassert-text game.mcContent.mcContainer.i4.txt 2"));
    EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{});
    r.w.playRest();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  }
}

// From the shell's level map to "cong" and back to the map, the completion stored; a fresh
// start offers no continue button.
TEST(level13_walkthrough_shell, from_the_map_to_the_exit_with_the_completion_stored) {
  leveltest::LevelRun<level13::GameMc_13> r(kLevel, HostKind::Shell);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(r.h().label(), "cong");
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("assert-stored Orvandel51Games.conf completed.Game13 true"));
  ASSERT_TRUE(r.h().restart());
  ASSERT_TRUE(r.h().openLevel());
  EXPECT_FALSE(r.mc().getChildByName("continuebtn")->visible());
}

// The hint points in the whole shell: its charge panel, its coins and its shown-hint lists.
TEST(level13_walkthrough_shell, to_the_exit_with_its_hints) {
  leveltest::LevelRun<level13::GameMc_13> r(kLevel, HostKind::Shell);
  r.w.setHints(true);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().label(), "cong");
  r.w.playRest();
}

}  // namespace
}  // namespace lf::level13test
