// Level 256's walkthrough (levels/level256/walkthrough.script) through the real input path on
// both hosts, with its free hints at the points of hint_points.tsv; the map assembled in another
// order; and the game left at the points that matter (home, or the app to the background and
// killed), restarted, continued and finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level256/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level256test {
namespace {

using leveltest::HintCharge;
using leveltest::HostKind;

constexpr int kLevel = 256;

class Level256Run : public leveltest::LevelRun<level256::GameMc_2> {
 public:
  explicit Level256Run(HostKind kind) : LevelRun(kLevel, kind) {}


  int frame(const std::string& path) {
    auto c = mc().find<MovieClip>(path);
    return c ? c->currentFrame() : 0;
  }
};

class level256_walkthrough : public ::testing::TestWithParam<HostKind> {};

// Every hint point shows what the hint rules say, and nothing is charged or listed.
TEST_P(level256_walkthrough, to_the_exit_with_free_hints) {
  Level256Run r(GetParam());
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

// The map pieces in another order (3, 2, then 4), left with two of them on the board: they show
// again, the board waits for the third, and the third shows the whole map. The game then ends by
// the end screen's next-level button, which leaves the level once, for level 1.
TEST_P(level256_walkthrough, the_map_in_another_order_resumed_with_two_pieces_on_the_board) {
  Level256Run r(GetParam());
  r.w.playTo("cups");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom6\nadvance 100\ndrag-item 3 game.mc6\nadvance 1500\n"
                    "drag-item 2 game.mc6\nadvance 1500\n"));
  EXPECT_EQ(r.frame("mc6"), 1);
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "zoom6");
  EXPECT_EQ(r.frame("mc6.a1"), 32);
  EXPECT_EQ(r.frame("mc6.a3"), 32);
  EXPECT_EQ(r.frame("mc6.a2"), 1);
  EXPECT_EQ(r.frame("mc6"), 1);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{7, 6, 4}));
  ASSERT_TRUE(r.run("assert-visible game.Mtxt true\nassert-frame game.Mtxt 5\n"
                    "drag-item 4 game.mc6\nadvance 500\n"));
  EXPECT_EQ(r.frame("mc6"), 1);  // not before the third piece has settled
  ASSERT_TRUE(r.run("advance 1000\nassert-frame game.mc6 2\nassert-saved pcount 90\n"
                    "tap game.downbtn\nadvance 100\n"));
  r.w.skipStep("map");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.next_levelll\nadvance 100\n"));
  if (auto* d = r.h().asDouble()) {
    EXPECT_EQ(d->shell().firstLevelCalls + d->shell().nextFunCalls, 1);
  } else {
    EXPECT_EQ(r.sh().ssst, 1);
    EXPECT_TRUE(r.sh().completedTable()->get("Game256").toBoolean());
  }
}

// Left at the lock with two wheels turned: the game resumes in the room, and the lock starts
// again from position 1 on every wheel.
TEST_P(level256_walkthrough, left_at_the_lock_resumes_in_the_room) {
  Level256Run r(GetParam());
  r.w.playTo("reveal");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\ntap game.mc7.b1\nadvance 400\n"
                    "tap game.mc7.b1\nadvance 400\n"));
  EXPECT_EQ(r.frame("mc7.a1"), 12);
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "main1");
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\n"));
  EXPECT_EQ(r.frame("mc7.a1"), 1);
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

// Left while the door opens: the opening plays again on the return to the room, then the task
// panel opens; the progress stays at 100.
TEST_P(level256_walkthrough, left_during_the_door_opening) {
  Level256Run r(GetParam());
  r.w.playTo("lock");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(r.data().task2);
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_GT(r.frame("roomdoor"), 1);  // opening again
  EXPECT_FALSE(r.mc().getChildByName("taskcompl")->visible());
  ASSERT_TRUE(r.run("advance 6000\nassert-saved task2 true\nassert-visible game.taskcompl true\n"
                    "assert-saved pcount 100\n"));
  r.w.skipStep("door");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
}

INSTANTIATE_TEST_SUITE_P(hosts, level256_walkthrough,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const ::testing::TestParamInfo<HostKind>& p) {
                           return std::string(leveltest::hostName(p.param));
                         });

}  // namespace
}  // namespace lf::level256test
