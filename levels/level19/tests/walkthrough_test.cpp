// Level 19's walkthrough (levels/level19/walkthrough.script) played through the real input path
// on both hosts, the engine's shell double and the whole shell opened from its level map; then
// quit and continued before each of its steps. The level is not offered on the map of the app;
// the harness registers it.
#include <gtest/gtest.h>

#include "levels/level19/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level19test {
namespace {

using leveltest::HostKind;
using leveltest::Walkthrough;

constexpr int kLevel = 19;

class Walk : public ::testing::TestWithParam<HostKind> {};

TEST_P(Walk, every_pick_up_clue_lock_puzzle_and_use_before_the_cake_from_the_map) {
  Walkthrough w(kLevel, GetParam());
  w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(w.host().label(), "main3");
  const level19::Data_19& d = w.host().logicAs<level19::GameMc_19>().data();
  // 37 pick-ups and seven item uses of two steps each; the four leaves end task 1, the five
  // trees task 2.
  EXPECT_EQ(d.pcount, 88);
  EXPECT_TRUE(d.nnn_taken1);
  EXPECT_TRUE(d.swap_puz);
  EXPECT_TRUE(d.rotate_sol);
  EXPECT_TRUE(d.diff_find);
  for (int lock = 1; lock <= 6; ++lock) EXPECT_TRUE(d.num_Corrected[lock]) << lock;
  EXPECT_TRUE(d.match_taken1);
  EXPECT_TRUE(d.ooo_taken1);
  EXPECT_TRUE(d.task1);
  EXPECT_TRUE(d.task2);
  // The counted slots: the three balls, four leaves, four of five trees.
  EXPECT_EQ(d.Gobj[1], 3);
  EXPECT_EQ(d.Gobj[2], 4);
  EXPECT_EQ(d.Gobj[3], 5);
  EXPECT_EQ(d.Gobj[4], 4);
}

TEST_P(Walk, quit_and_continued_before_every_step) {
  Walkthrough w(kLevel, GetParam());
  w.playQuitting(0, 1);
}

INSTANTIATE_TEST_SUITE_P(level19_walkthrough, Walk,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return leveltest::hostName(p.param); });

}  // namespace
}  // namespace lf::level19test
