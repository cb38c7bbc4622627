// Level 14's walkthrough as far as it goes (levels/level14/walkthrough.script), played through
// the real input path on the engine's shell double, straight and with a quit before every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level14/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level14test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 14;

class Level14Run : public leveltest::LevelRun<level14::GameMc_14> {
 public:
  explicit Level14Run(HostKind kind) : LevelRun(kLevel, kind) {}
};

TEST(level14_walkthrough_double, a_new_game_opens_at_zoom1_and_the_bears_complete_task_1) {
  Level14Run r(HostKind::Double);
  r.w.playTo("funnel");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.data().task1);
  EXPECT_FALSE(r.data().task2);
  EXPECT_TRUE(r.data().Ahit[3]);
  EXPECT_EQ(r.data().pcount, 16);
}

// A game left with the bears of main1 held resumes in the room it was left in, with the same
// strip and count.
TEST(level14_walkthrough_double, a_continued_game_keeps_its_view_strip_and_count) {
  Level14Run r(HostKind::Double);
  r.w.playTo("carrot-and-liquid");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_EQ(r.h().strip(), (std::vector<int>{9, 23, 19, 18}));
  EXPECT_EQ(r.data().pcount, 8);
  r.w.playTo("funnel");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.data().pcount, 16);
}

}  // namespace
}  // namespace lf::level14test
