// Level 2's screens as a player reads them, on the whole shell through the real input path: what
// each view says a player can do there.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level02test {
namespace {

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

bool has(const std::string& words, const std::string& line) {
  return words.find(line) != std::string::npos;
}

// The catch game says how it is played and what wins it, beside its score.
TEST(level02_screens, the_catch_game_says_how_to_play_it_and_what_wins) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(2, HostKind::Shell);
  w.playTo("player");
  ASSERT_TRUE(w.host().run("tap game.canim.zoom33\nadvance 100\nassert-label game zoom33\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "tv.game.rules\ttext\tCatch the falling boxes: the catcher follows the "
                         "pointer.\n"))
      << words;
  EXPECT_TRUE(has(words, "tv.game.goal\ttext\t110 points win\n")) << words;
  EXPECT_TRUE(has(words, "tv.game.txtScore\ttext\t0\n")) << words;
  // The catcher, steered out from under the words into the play area, is named.
  ASSERT_TRUE(w.host().run("move 400 250\nadvance 1500\n")) << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "\tlabel\tcatcher\n")) << wordsOnScreen(w);
  w.host().snapshots().setDir(StageSnapshots::folder("level02_screens"));
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), "catch_game.png"), "");
}

}  // namespace
}  // namespace lf::level02test
