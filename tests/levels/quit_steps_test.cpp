// A quit while an animation runs whose end sets a step keeps that step: the game is left (the app
// to the background, killed there, started again, the level continued from the map) during a
// lock's opening run, during an item's flight to the strip and during level 1's TV video, and
// each comes back with its step done, not to be done again.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

::testing::AssertionResult lines(LevelHost& h, const std::string& text) {
  if (h.run(text)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << h.error() << " (in " << h.label() << ")";
}

TEST(levels_quit_steps, level01_a_quit_in_a_lock_run_a_flight_or_the_tv_video_keeps_its_step) {
  Walkthrough w(1, HostKind::Shell);
  w.playTo("opener");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  LevelHost& h = w.host();

  // The wheel panel of zoom7 dialled to its code, left while it runs open.
  ASSERT_TRUE(lines(h, "tap game.main5\ntap game.main3\ntap game.zoom7\n"
                       "dial game.mc7 N 1 2 1 1 2 1 2 1 1 1 2 2\nwait-frame game.mc7 3 3000\n"));
  ASSERT_LT(h.logic().lookup("mc7")->as<MovieClip>()->currentFrame(), 14) << "the run is over";
  ASSERT_TRUE(h.quitAndContinue());
  // Continued there, it stands open with the key in it: no wheel to set again.
  EXPECT_TRUE(lines(h, "assert-label game zoom7\nwait-frame game.mc7 14 6000\n"));

  // The key tapped, left while it flies to the strip.
  ASSERT_TRUE(lines(h, "tap game.mc7.pt1\nadvance 600\n"));
  ASSERT_TRUE(h.strip().empty()) << "the key landed before the quit";
  ASSERT_TRUE(h.quitAndContinue());
  EXPECT_TRUE(lines(h, "assert-strip 6\nassert-saved key_taken1 true\n"));
  EXPECT_TRUE(lines(h, "advance 3000\nassert-strip 6\n")) << "the key was taken twice";
  ASSERT_TRUE(lines(h, "tap game.downbtn\n"));
  w.skipStep("wheel-panel");

  // The TV's buttons pressed in their order; left while the video plays.
  w.playTo("tv-remote");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(lines(h, "tap game.zoom24\ndrag-item 16 game.tv\ntap game.tv.n4\ntap game.tv.n3\n"
                       "tap game.tv.n1\ntap game.tv.n2\nwait-frame game.tv 4 1000\nadvance 500\n"
                       "assert-saved Clue8_Saw false\n"));
  ASSERT_TRUE(h.quitAndContinue());
  // Continued: the video's clue is seen, the TV shows its end, and input is on.
  EXPECT_TRUE(lines(h, "assert-saved Clue8_Saw true\nassert-saved puzzlesolved2 true\n"
                       "assert-label game zoom24\nassert-frame game.tv 4\n"));
  EXPECT_TRUE(h.logic().mouseChildren()) << "input stays off after the video's quit";
  ASSERT_TRUE(lines(h, "tap game.downbtn\n"));
  w.skipStep("tv-video");
  w.playRest();
}

}  // namespace
}  // namespace lf::leveltest
