// Level 3's screens as a player reads them, in the whole shell: the dials drawn as buttons that
// turn, the corner's clue naming the chest it opens, the cut glass case reading as the case, and
// the wheels on the axles named only by the board's caption.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level03test {
namespace {

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

bool has(const std::string& words, const std::string& what) {
  return words.find(what) != std::string::npos;
}

// A first tap on a tile of the colour board marks it "selected"; the second tap swaps the two
// tiles and the mark goes.
TEST(level03_screens, a_tile_picked_by_a_first_tap_reads_selected_until_the_swap) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(3, HostKind::Shell);
  w.playTo("six-dials");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(w.host().run("tap game.iner6\nadvance 100\nassert-label game iner6\n"))
      << w.host().error();
  EXPECT_FALSE(has(wordsOnScreen(w), "selected")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.nik.S1\nadvance 100\n")) << w.host().error();
  const std::string picked = wordsOnScreen(w);
  EXPECT_TRUE(has(picked, "gameMc.nik.S1\tbutton\tselected\n")) << picked;  // (the tile the tap goes to)
  w.host().snapshots().setDir(StageSnapshots::folder("level03_screens"));
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), "tile_selected.png"), "");
  ASSERT_TRUE(w.host().run("tap game.nik.S18\nadvance 1000\n")) << w.host().error();
  EXPECT_FALSE(has(wordsOnScreen(w), "selected")) << wordsOnScreen(w);
}

// Each dial of the six-dial lock is a "turn" button that reads its face.
TEST(level03_screens, the_dials_are_buttons_that_turn) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(3, HostKind::Shell);
  w.playTo("read-book");
  ASSERT_TRUE(w.host().run("tap game.iner7\nadvance 100\nassert-label game iner7\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  for (int k = 1; k <= 6; ++k) {
    const std::string n = std::to_string(k);
    EXPECT_TRUE(has(words, "gameMc.zm1.N" + n + "\tbutton\tturn " + n)) << words;
  }
}

// The fourth room's corner gives the code of the chest whose arrows it sets, by the chest's
// own name.
TEST(level03_screens, the_corner_clue_names_the_arrow_chest) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(3, HostKind::Shell);
  w.playTo("book");
  ASSERT_TRUE(w.host().run("tap game.iner23\nadvance 100\n")) << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "\ttext\tchest (arrows): 5 3 4 6")) << words;
  EXPECT_FALSE(has(words, "\tpyramid")) << words;
}

// The glass case, cut open, reads as the case and its dials, never as the cutter used on it.
TEST(level03_screens, the_cut_glass_case_is_not_named_after_the_cutter) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(3, HostKind::Shell);
  w.playTo("knife");
  ASSERT_TRUE(w.host().run("tap game.main4\nadvance 100\ntap game.iner20\nadvance 100\n"
                           "drag-item 16 game.B\nadvance 7000\nassert-label game.B end\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_FALSE(has(words, "gameMc.B\tlabel\tGlass cutter")) << words;
  EXPECT_TRUE(has(words, "gameMc.B.caption\ttext\ttwo dials")) << words;
}

// The wheels put on the axles carry no number of their own: the board names them.
TEST(level03_screens, the_wheels_on_the_axles_are_named_by_the_board) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(3, HostKind::Shell);
  w.playTo("diamonds");
  ASSERT_TRUE(w.host().run("tap game.iner3\nadvance 100\ndrag-item 17 game.H\nadvance 100\n"
                           "drag-item 18 game.H\nadvance 100\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.H\tdrop\taxle (Wheel \u00D72)")) << words;
  EXPECT_FALSE(has(words, "wheel 1")) << words;
  EXPECT_FALSE(has(words, "wheel 2")) << words;
}

}  // namespace
}  // namespace lf::level03test
