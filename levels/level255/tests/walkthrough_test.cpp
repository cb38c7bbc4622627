// Level 255's walkthrough (levels/level255/walkthrough.script) through the real input path on
// both hosts, with its free hints at the points of hint_points.tsv; and the game left at the
// points that matter (home, or the app to the background and killed), restarted, continued and
// finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level255/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level255test {
namespace {

using leveltest::HintCharge;
using leveltest::HostKind;

constexpr int kLevel = 255;

class Level255Run : public leveltest::LevelRun<level255::GameMc_2> {
 public:
  explicit Level255Run(HostKind kind) : LevelRun(kLevel, kind) {}


  std::string stackCount() {
    auto t = mc().find<TextField>("mcContent.mcContainer.i1.txt");
    return t ? t->text() : "(none)";
  }
};

class level255_walkthrough : public ::testing::TestWithParam<HostKind> {};

// Every hint point shows what the hint rules say, and nothing is charged or listed.
TEST_P(level255_walkthrough, to_the_exit_with_free_hints) {
  Level255Run r(GetParam());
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

// Left home with three screws held: the stack comes back with its count, every slot where it was.
TEST_P(level255_walkthrough, resumed_with_three_screws_held) {
  Level255Run r(GetParam());
  r.w.playTo("screw-spot");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(r.h().strip(), (std::vector<int>{6, 3, 5}));
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_EQ(r.h().strip(), (std::vector<int>{6, 3, 5}));
  EXPECT_EQ(r.data().Gobj[1].get(), 3);
  EXPECT_EQ(r.stackCount(), "3");
  EXPECT_EQ(r.data().pcount.get(), 70);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.data().pcount.get(), 0);  // "cong" reset it: the walkthrough checked 100 there
  r.w.playRest();
}

// The app to the background and killed with two screws in their holders: the switch box shows
// them waiting, the other two holders empty, the stack with its two screws left.
TEST_P(level255_walkthrough, resumed_with_two_screws_in_their_holders) {
  Level255Run r(GetParam());
  r.w.playTo("screw-2");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom6");
  ASSERT_TRUE(r.run("assert-label game.mc6.b1 a1\nassert-label game.mc6.b2 a1\n"
                    "assert-label game.mc6.b3 s1\nassert-label game.mc6.b4 s1\n"));
  EXPECT_EQ(r.stackCount(), "2");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

// Left in the television's view: it is no resume point, so the game resumes in the room.
TEST_P(level255_walkthrough, left_at_the_television_resumes_in_the_room) {
  Level255Run r(GetParam());
  r.w.playTo("plug");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\n"));
  ASSERT_EQ(r.h().label(), "zoom7");
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "main1");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

// Left after the door opened with the task panel open, both ways: the open door is not read
// back, so the room's door opens again and the panel with it; closing it ends the level.
TEST_P(level255_walkthrough, resumed_with_the_door_open_and_its_panel_showing) {
  Level255Run r(GetParam());
  r.w.playTo("lock");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.data().task2);
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_FALSE(r.data().task2);
  EXPECT_FALSE(r.mc().getChildByName("taskcompl")->visible());
  ASSERT_TRUE(r.run("advance 3000\n"));
  EXPECT_TRUE(r.data().task2);
  EXPECT_TRUE(r.mc().getChildByName("taskcompl")->visible());
  EXPECT_TRUE(r.mc().mouseEnabled());
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_TRUE(r.run("advance 3000\n"));
  EXPECT_TRUE(r.mc().getChildByName("taskcompl")->visible());
  EXPECT_FALSE(r.data().task2_show);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().label(), "cong");
  r.w.playRest();
}

// In the whole shell: "cong" files the completion, and the end clip's next-level button leaves
// for level 256.
TEST(level255_walkthrough_shell, the_end_clip_leads_on_to_level_256) {
  Level255Run r(HostKind::Shell);
  r.w.playTo("cong");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  auto& app = *r.h().asShell();
  EXPECT_TRUE(app.sh().completedTable()->get("Game255").toBoolean());
  ASSERT_TRUE(r.run("tap root.RatePanel.initRate.btnClose\nadvance 100\n"
                    "tap game.endClip.next_level\nadvance 100\n"));
  EXPECT_EQ(app.sh().ssst, 256);
}

INSTANTIATE_TEST_SUITE_P(hosts, level255_walkthrough,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const ::testing::TestParamInfo<HostKind>& p) {
                           return std::string(leveltest::hostName(p.param));
                         });

}  // namespace
}  // namespace lf::level255test
