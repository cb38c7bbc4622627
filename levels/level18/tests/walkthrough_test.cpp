// Level 18's walkthrough (levels/level18/walkthrough.script) played through the real input path
// on both hosts, the engine's shell double and the whole shell opened from its level map, with
// its hint points (levels/level18/hint_points.tsv); then quit and continued before each of its
// steps. The level is not offered on the map of the app; the harness registers it.
#include <gtest/gtest.h>

#include "levels/level18/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level18test {
namespace {

using leveltest::HostKind;
using leveltest::Walkthrough;

constexpr int kLevel = 18;

class level18_walk : public ::testing::TestWithParam<HostKind> {};

TEST_P(level18_walk, every_view_from_the_map_with_its_hints) {
  Walkthrough w(kLevel, GetParam());
  w.setHints(true);
  w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(w.host().label(), "main1");
  EXPECT_EQ(w.host().logicAs<level18::GameMc_18>().data().pcount, 0);
}

TEST_P(level18_walk, quit_and_continued_before_every_step) {
  Walkthrough w(kLevel, GetParam());
  w.playQuitting(0, 1);
}

// The game left in an area view, by the home button of the exit panel or by the app going to
// the background, the app started again: Continue in the saved-game popup brings it back.
TEST_P(level18_walk, left_home_or_in_the_background_the_popup_continues_it) {
  for (bool home : {true, false}) {
    SCOPED_TRACE(home ? "home" : "background");
    leveltest::LevelRun<level18::GameMc_18> r(kLevel, GetParam());
    r.w.playTo("zoom5");
    ASSERT_FALSE(HasFatalFailure());
    const leveltest::GameImage before = r.h().image();
    if (home) {
      if (auto* d = r.h().asDouble()) {
        d->shell().MainMenu();
      } else {
        r.app().stage->backKey();
        ASSERT_TRUE(r.app().tap("exit_panel.exit_btn"));
        r.app().loop.advance(10);
      }
    } else {
      r.h().deactivate();
      r.h().advance(10);
    }
    ASSERT_TRUE(r.h().restart());
    ASSERT_TRUE(r.h().openLevel());
    ASSERT_TRUE(r.run("tap game.playbtn\nadvance 10\ntap game.sharedPopup.btnContinue\nadvance 10"));
    leveltest::expectSame(before, r.h().image());
    EXPECT_EQ(r.h().label(), "zoom1");
    r.w.playRest();
  }
}

// The three tasks done (the level cannot yet do them itself): the next start opens the task
// panel, whose close leads through the level end to "cong"; the shell stores the completion,
// the record is emptied, and home from the shell's overlay shows level 18 completed on the map.
TEST(level18_walkthrough_shell, all_tasks_done_ends_the_level_completed_on_the_map) {
  leveltest::LevelRun<level18::GameMc_18> r(kLevel, HostKind::Shell);
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
  for (int k = 1; k <= 3; ++k) r.data().task(k).save(true);
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_TRUE(r.mc().clip("taskcompl")->visible());
  ASSERT_TRUE(r.run("tap game.taskcompl.btclose\nadvance 100"));
  EXPECT_EQ(r.h().label(), "finalAnimation");
  ASSERT_TRUE(r.run("advance 3000"));
  ASSERT_EQ(r.h().label(), "cong");
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  EXPECT_FALSE(r.mc().sharedobj.data->has("task1"));
  ASSERT_TRUE(r.run("assert-stored Orvandel51Games.conf completed.Game18 true\n"
                    "tap root.reward_cong.clm\nadvance 3000\ntap game.More.CongHome\nadvance 10\n"
                    "assert-label root gameselection"));
  EXPECT_EQ(r.mapButtonFrame("titlemove.TotalLevel.L18"), 3);
}

INSTANTIATE_TEST_SUITE_P(level18_walkthrough, level18_walk,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return leveltest::hostName(p.param); });

}  // namespace
}  // namespace lf::level18test
