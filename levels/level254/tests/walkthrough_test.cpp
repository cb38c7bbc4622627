// Level 254's walkthrough (levels/level254/walkthrough.script) through the real input path on
// both hosts, with its free hints at the points of hint_points.tsv; and the game left at the
// points that matter (home, or the app to the background and killed), restarted, continued and
// finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level254/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level254test {
namespace {

using leveltest::HintCharge;
using leveltest::HostKind;
using leveltest::Walkthrough;

constexpr int kLevel = 254;

class Level254Run : public leveltest::LevelRun<level254::GameMc_2> {
 public:
  explicit Level254Run(HostKind kind) : LevelRun(kLevel, kind) {}
};

class level254_walkthrough : public ::testing::TestWithParam<HostKind> {};

// Every hint point shows what the hint rules say, and nothing is charged or listed.
TEST_P(level254_walkthrough, to_the_exit_with_free_hints) {
  Level254Run r(GetParam());
  r.w.setHints(true);
  r.w.playApproach();
  ASSERT_FALSE(HasFatalFailure());
  const int coins = r.host().totalCoins;
  auto listed = [&r] {
    auto size = [](const ArrayPtr& a) { return a ? a->dense().size() : 0; };
    return size(r.host().SarrShownHint) + size(r.host().ZSarrShownHint);
  };
  const size_t before = listed();
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(r.w.hintPoints().empty());
  EXPECT_EQ(r.w.charges().size(), r.w.hintPoints().size());
  for (const HintCharge& c : r.w.charges()) EXPECT_EQ(c.hintNumber, 0) << c;
  EXPECT_EQ(r.host().totalCoins, coins);
  EXPECT_EQ(listed(), before);
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));  // "cong" empties the record
  r.w.playRest();
}

// Left inside the magnet view after taking the Magnet with rope: the game resumes in the scene
// the view was opened from, with the Magnet gone.
TEST_P(level254_walkthrough, resumed_from_the_magnet_view) {
  Level254Run r(GetParam());
  r.w.playTo("magnet");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom4\nadvance 100\ntap-item 2\nadvance 100\n"
                    "drag-item 3 game.imc1\nadvance 1000\ntap game.imc1.mc\nadvance 2500\n"));
  ASSERT_EQ(r.h().label(), "iner1");
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "zoom4");
  EXPECT_EQ(r.h().strip(), (std::vector<int>{5, 1}));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\n"));
  r.w.skipStep("magnet-view");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

// Left with the screwed cover open (state B): it shows state B again with message 5.
TEST_P(level254_walkthrough, resumed_with_the_cover_open) {
  Level254Run r(GetParam());
  r.w.playTo("magnet-view");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom3\nadvance 100\ndrag-item 1 game.mc3\nadvance 2000\n"));
  ASSERT_TRUE(r.data().obj_hit[2]);
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom3");
  ASSERT_TRUE(r.run("assert-label game.mc3 a2\nassert-visible game.Mtxt true\n"
                    "assert-frame game.Mtxt 5\n"));
  ASSERT_TRUE(r.run("drag-item 5 game.mc3\nadvance 1500\ntap game.mc3.mc\nadvance 2500\n"
                    "tap game.downbtn\nadvance 100\n"));
  r.w.skipStep("cover");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

// Left after the door opened with the task panel still open, both ways: the panel opens at the
// start of play, and closing it ends the level.
TEST_P(level254_walkthrough, resumed_with_the_last_task_panel_open) {
  Level254Run r(GetParam());
  r.w.playTo("panel");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.data().task2);
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_TRUE(r.mc().getChildByName("taskcompl")->visible());
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_TRUE(r.mc().getChildByName("taskcompl")->visible());
  EXPECT_FALSE(r.data().task2_show);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().label(), "cong");
  r.w.playRest();
}

// In the whole shell: "cong" files the completion and the shell shows no overlay of its own; the
// end clip's next-level button leaves for level 255.
TEST(level254_walkthrough_shell, the_end_clip_leads_on_to_level_255) {
  Level254Run r(HostKind::Shell);
  r.w.playTo("cong");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  auto& app = *r.h().asShell();
  EXPECT_TRUE(app.sh().completedTable()->get("Game254").toBoolean());
  auto more = app.hosting().overlay();
  EXPECT_TRUE(!more || !more->visibleOnStage());
  ASSERT_TRUE(r.run("tap game.endClip.next_level\nadvance 100\n"));
  EXPECT_EQ(app.sh().ssst, 255);
}

INSTANTIATE_TEST_SUITE_P(hosts, level254_walkthrough,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const ::testing::TestParamInfo<HostKind>& p) {
                           return std::string(leveltest::hostName(p.param));
                         });

}  // namespace
}  // namespace lf::level254test
