// The level-complete screen as a player reaches it: the level played to its end in the whole
// shell, the first completion's reward taken.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// No promoted app has a store link here, so the three promotion tiles (which would open
// nothing) are not shown, and nothing on the screen reads "More games" with a number.
TEST(shell_end_screen, shows_no_promotion_tile_without_a_link_and_numbers_nothing) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(w.host().run("advance 1000\nassert-visible root.reward_cong true\n"
                           "assert-visible game.More.m1 false\nassert-visible game.More.m2 false\n"
                           "assert-visible game.More.m3 false\n"))
      << w.host().error();
  const std::string over = wordsOnScreen(w);
  EXPECT_EQ(over.find("More games"), std::string::npos) << over;
  ASSERT_TRUE(w.host().run("tap root.reward_cong.clm\nadvance 3000\n"
                           "assert-visible root.reward_cong false\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_NE(words.find("More.CongHome\ttap\tHome\n"), std::string::npos) << words;
  EXPECT_EQ(words.find("More games"), std::string::npos) << words;
  w.host().snapshots().setDir(StageSnapshots::folder("shell_end_screen"));
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), "level_complete.png"), "");
}

}  // namespace
}  // namespace lf::leveltest
