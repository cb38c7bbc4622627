// Level 256's own case, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the map pieces in
// another order, left with two on the board, and the end screen's next-level button leaving the
// level once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level256/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level256test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 256;

class Level256Run : public leveltest::LevelRunOf<level256::GameMc_2, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  int frame(const std::string& path) {
    auto c = mc().find<MovieClip>(path);
    return c ? c->currentFrame() : 0;
  }
};

class level256_walkthrough : public ::testing::TestWithParam<HostKind> {};

// The map pieces in another order (3, 2, then 4), left with two of them on the board: they show
// again, the board waits for the third, and the third shows the whole map. The game then ends by
// the end screen's next-level button, which leaves the level once, for level 1.
TEST_P(level256_walkthrough, the_map_in_another_order_resumed_with_two_pieces_on_the_board) {
  Level256Run r(GetParam());
  ASSERT_TRUE(r.playTo("cups"));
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
  ASSERT_TRUE(r.playTo("cong"));
  ASSERT_TRUE(r.run("tap game.next_levelll\nadvance 100\n"));
  if (auto* d = r.h().asDouble()) {
    EXPECT_EQ(d->shell().firstLevelCalls + d->shell().nextFunCalls, 1);
  } else {
    EXPECT_EQ(r.sh().ssst, 1);
    EXPECT_TRUE(r.sh().completedTable()->get("Game256").toBoolean());
  }
}

INSTANTIATE_TEST_SUITE_P(hosts, level256_walkthrough,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const ::testing::TestParamInfo<HostKind>& p) {
                           return std::string(leveltest::hostName(p.param));
                         });

}  // namespace
}  // namespace lf::level256test
