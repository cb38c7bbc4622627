// Level 13's walkthrough (levels/level13/walkthrough.script) played through the real input path
// on the engine's shell double, to the exit.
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
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_EQ(r.mc().currentLabel(), "cong");
}

// A game left at any step (home button, restart, continue) finishes the level from there.
TEST(level13_walkthrough_double, every_step_resumes) {
  leveltest::LevelRun<level13::GameMc_13> r(kLevel, HostKind::Double);
  r.w.playQuitting(0, 1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

}  // namespace
}  // namespace lf::level13test
