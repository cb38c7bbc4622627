// Level 4's screens as a player reads them, in the whole shell: the opened clock reads as the
// place for the needles beside its button, a needle dropped out of turn says why it goes back,
// and the shape board shows which cells the selected one may swap with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level04test {
namespace {

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

constexpr const char* kGame = "stage.root.MC1.MainRefMc.gameMc.";

bool has(const std::string& words, const std::string& what) {
  return words.find(what) != std::string::npos;
}

void shoot(Walkthrough& w, const std::string& file) {
  w.host().snapshots().setDir(StageSnapshots::folder("level04_screens"));
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), file), "");
  EXPECT_EQ(w.host().snapshots().verify(file), "") << file;
}

// The clock opened: its drop place's title and its button's both read. The big needle dropped
// before the small one goes back and says that the small one goes in first; the small one then
// goes in, and the big one after it.
TEST(level04_screens, the_clock_reads_whole_and_says_which_needle_goes_first) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(4, HostKind::Shell);
  w.playTo("needles");
  ASSERT_TRUE(w.host().run("tap game.zoom1\nadvance 100\ntap game.B.mc\nadvance 1000\n"
                           "assert-label game.B end\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, std::string(kGame) + "B\tdrop\tclock\n")) << words;
  EXPECT_TRUE(has(words, std::string(kGame) + "B.mc\tobject\tpress\n")) << words;
  shoot(w, "clock_open.png");
  ASSERT_TRUE(w.host().run("drag-item 1 game.B\nadvance 100\nassert-saved i1_Hit false\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "The small needle goes in first.")) << words;
  shoot(w, "clock_big_needle_first.png");
  ASSERT_TRUE(w.host().run("drag-item 2 game.B\nadvance 1000\nassert-saved i2_Hit true\n"
                           "drag-item 1 game.B\nadvance 2000\nassert-saved i1_Hit true\n"))
      << w.host().error();
}

// Each cell tapped first marks the cells it may swap with as "can swap", and no other; a second
// cell the table refuses says so and leaves no cell marked.
TEST(level04_screens, the_shape_board_shows_which_cells_can_swap) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(4, HostKind::Shell);
  w.playTo("mobile");
  ASSERT_TRUE(w.host().run("tap game.zoom20\nadvance 100\n")) << w.host().error();
  auto canSwap = [&](const std::string& words, int cell) {
    return has(words, std::string(kGame) + "puzz11.M" + std::to_string(cell) + "\ttap\tcan swap");
  };
  std::string words = wordsOnScreen(w);
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(canSwap(words, k)) << k << "\n" << words;
  struct Case {
    int first;
    std::vector<int> partners;
  };
  const Case cases[] = {{1, {4}}, {4, {2, 6, 7}}, {9, {6, 11, 7}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(w.host().run("tap game.puzz11.M" + std::to_string(c.first) + "\nadvance 50\n"))
        << w.host().error();
    words = wordsOnScreen(w);
    for (int k = 1; k <= 12; ++k) {
      const bool partner = std::find(c.partners.begin(), c.partners.end(), k) != c.partners.end();
      EXPECT_EQ(canSwap(words, k), partner) << "cell " << k << " with " << c.first << "\n" << words;
    }
    if (c.first == 4) shoot(w, "shape_board_4_selected.png");
    // A second cell the table does not list for the first: refused, said, no cell marked.
    const int refused = c.first == 1 ? 2 : 1;
    ASSERT_TRUE(w.host().run("tap game.puzz11.M" + std::to_string(refused) + "\nadvance 300\n"))
        << w.host().error();
    words = wordsOnScreen(w);
    EXPECT_TRUE(has(words, "These two cells do not swap with each other.")) << words;
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(canSwap(words, k)) << k << "\n" << words;
    ASSERT_TRUE(w.host().run("advance 2500\n")) << w.host().error();
  }
}

}  // namespace
}  // namespace lf::level04test
