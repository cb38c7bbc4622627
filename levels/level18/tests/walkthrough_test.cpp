// Level 18's walkthrough (levels/level18/walkthrough.script) played through the real input path
// on both hosts, the engine's shell double and the whole shell opened from its level map, with
// its hint points (levels/level18/hint_points.tsv); then quit and continued before each of its
// steps. The level is not offered on the map of the app; the harness registers it.
#include <gtest/gtest.h>

#include "levels/level18/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level18test {
namespace {

using leveltest::HostKind;
using leveltest::Walkthrough;

constexpr int kLevel = 18;

class Walk : public ::testing::TestWithParam<HostKind> {};

TEST_P(Walk, every_view_from_the_map_with_its_hints) {
  Walkthrough w(kLevel, GetParam());
  w.setHints(true);
  w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(w.host().label(), "main1");
  EXPECT_EQ(w.host().logicAs<level18::GameMc_18>().data().pcount, 0);
}

TEST_P(Walk, quit_and_continued_before_every_step) {
  Walkthrough w(kLevel, GetParam());
  w.playQuitting(0, 1);
}

INSTANTIATE_TEST_SUITE_P(level18_walkthrough, Walk,
                         ::testing::Values(HostKind::Double, HostKind::Shell),
                         [](const auto& p) { return leveltest::hostName(p.param); });

}  // namespace
}  // namespace lf::level18test
