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

// Quitting and continuing before every step of the walkthrough changes nothing it asserts.
TEST(level14_walkthrough_double, a_quit_before_any_step_continues_the_same_game) {
  Level14Run r(HostKind::Double);
  r.w.playQuitting(0, 1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.data().batteryhit);
}

// The knife lock of zoom6 opens by taps on its wheels once the battery box was seen and both
// batteries are in the holder (set here through the state): code 6 7 5 12, wheels from 1. The
// lock stays shut on the right code while a condition is missing.
TEST(level14_walkthrough_double, the_knife_lock_opens_by_its_wheels_once_its_conditions_hold) {
  Level14Run r(HostKind::Double);
  r.w.playTo("funnel");
  ASSERT_FALSE(HasFatalFailure());
  auto taps = [](int wheel, int n) {
    std::string lines;
    for (int k = 0; k < n; ++k) lines += "tap game.lock.n" + std::to_string(wheel) + "\n";
    return lines;
  };
  const std::string code = taps(1, 5) + taps(2, 6) + taps(3, 4) + taps(4, 11);
  r.data().save("Bhit6", Value(true));
  ASSERT_TRUE(r.run("tap game.zoom6\nadvance 100\n" + code + "advance 1000\n"));
  EXPECT_FALSE(r.data().puzzlesolved[1]) << "opened without the batteries in their holder";
  r.data().save("batteryhit", Value(true));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.zoom6\nadvance 100\n" + code +
                    "advance 1000\nassert-saved puzzlesolved1 true\n"
                    "assert-frame game.lock 15\ntap game.lock.mc\nadvance 2500\n"));
  EXPECT_TRUE(r.data().knief_taken);
  EXPECT_EQ(r.h().strip().front(), 5);
}

}  // namespace
}  // namespace lf::level14test
