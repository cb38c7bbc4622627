// Level 7's walkthrough (levels/level07/walkthrough.script) played through the real input path
// on both hosts: the engine's shell double, and the whole shell opened from its level map; games
// are left at chosen points and continued. Hint points: levels/level07/hint_points.tsv.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level07/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level07test {
namespace {

using leveltest::GameImage;
using leveltest::HostKind;

constexpr int kLevel = 7;

class Level7Run : public leveltest::LevelRun<level07::GameMc_7> {
 public:
  explicit Level7Run(HostKind kind) : LevelRun(kLevel, kind) {}
};

// Played with its hint points: each point's charge and what it shows are checked by the harness.
TEST(level07_walkthrough_double, to_the_exit_with_its_hints) {
  Level7Run r(HostKind::Double);
  r.w.setHints(true);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  r.w.playRest();
}

// Two diamonds stacked and zoom7's box waiting for its hammer: the game left from the home
// button and continued after a restart shows the same screen (count, rests, strip, clock, view),
// and zoom7 still rests on "a", taking the hammer.
TEST(level07_walkthrough_double, resumes_with_diamonds_stacked_and_zoom7_half_done) {
  Level7Run r(HostKind::Double);
  r.w.playTo("diamond3");
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(5000);
  const int played = r.data().timeCount;
  GameImage before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  EXPECT_EQ(r.data().timeCount, played);
  ASSERT_TRUE(r.run("assert-label game main2\nassert-saved Gobj2 2\nassert-strip 17 3\n"
                    "assert-text game.mcContent.mcContainer.i1.txt 2\n"
                    "tap game.zoom7\nadvance 100\nassert-label game.KAnim a\n"
                    "tap game.downbtn\nadvance 100\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// The same in the whole shell, the app sent to the background and killed there.
TEST(level07_walkthrough_shell, resumes_from_the_background_with_diamonds_stacked) {
  Level7Run r(HostKind::Shell);
  r.w.playTo("diamond3");
  ASSERT_FALSE(HasFatalFailure());
  GameImage before = r.h().image();
  ASSERT_TRUE(r.h().quitAndContinue());
  leveltest::expectSame(before, r.h().image());
  ASSERT_TRUE(r.run("assert-saved Gobj2 2\ntap game.zoom7\nadvance 100\nassert-label game.KAnim a\n"
                    "tap game.downbtn\nadvance 100\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.app().storedRecord().get("completed").get("Game7").toBoolean());
}

}  // namespace
}  // namespace lf::level07test
