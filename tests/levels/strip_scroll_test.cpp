// The strip's scroll arrows, tapped as fast as a script taps (no wait between the taps): each tap
// moves the window by one slot, the down arrow stops at the last item and is drawn faint there,
// and the up arrow always brings the window back, one slot a tap, to the top. An arrow that
// cannot move the strip further reads, in the captions, as words on a thing that takes no tap
// ("label"), a live one as a button. Played on level 8 through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/game_mc.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The first slot in the window after each of `taps` taps on `arrow` (given with no wait between
// them), and where it comes to rest after the strip's move.
void expectSteps(Walkthrough& w, const char* arrow, int taps, int from, int last) {
  engine::GameMc& mc = w.host().logic();
  const int dir = std::string(arrow) == "mcDownRight" ? 1 : -1;
  int expected = from;
  for (int k = 1; k <= taps; ++k) {
    SCOPED_TRACE(std::string(arrow) + " tap " + std::to_string(k));
    ASSERT_TRUE(w.host().run(std::string("tap game.mcScrollbar.") + arrow + "\n"))
        << w.host().error();
    expected = std::clamp(expected + dir, 1, last);
    EXPECT_EQ(mc.viewFirst(), expected);
    // The slot that starts the window is tappable at once (no "is hidden").
    EXPECT_GT(mc.viewPlace(expected), 0);
  }
  ASSERT_TRUE(w.host().run("advance 700\n")) << w.host().error();
  EXPECT_EQ(mc.viewFirst(), expected);
}

double alphaOf(Walkthrough& w, const char* arrow) {
  auto a = w.host().logic().lookup(std::string("mcScrollbar.") + arrow);
  return a ? a->alpha() : -1;
}

// How the captions read the two arrows now: "button" or "label" for each, as ▲ then ▼ ("" where
// the screen cannot be read).
std::string arrowRoles(Walkthrough& w) {
  if (!StageSnapshots::supported()) return "";
  const std::string words = wordsOnScreen(w);
  std::string out;
  for (const char* a : {"mcUpLeft\t", "mcDownRight\t"}) {
    const size_t at = words.find(std::string("mcScrollbar.") + a);
    if (at == std::string::npos) {
      out += "(none) ";
      continue;
    }
    const size_t role = words.find('\t', at) + 1;
    out += words.substr(role, words.find('\t', role) - role) + " ";
  }
  return out;
}

void expectRoles(Walkthrough& w, const char* roles) {
  if (!StageSnapshots::supported()) return;
  EXPECT_EQ(arrowRoles(w), roles) << wordsOnScreen(w);
}

void scrollBothWays(Walkthrough& w) {
  engine::GameMc& mc = w.host().logic();
  const int filled = static_cast<int>(w.host().strip().size());
  ASSERT_GE(filled, 6) << "too few items to scroll";
  const int last = filled - 2;  // the window's first slot when it shows the last item
  ASSERT_EQ(mc.viewFirst(), 1);
  ASSERT_TRUE(w.host().run("advance 100\n"));
  EXPECT_LT(alphaOf(w, "mcUpLeft"), 0.5) << "▲ at the top is not drawn faint";
  EXPECT_EQ(alphaOf(w, "mcDownRight"), 1);
  expectRoles(w, "label button ");
  // Down past the end, by five taps more than it takes.
  expectSteps(w, "mcDownRight", last - 1 + 5, 1, last);
  EXPECT_LT(alphaOf(w, "mcDownRight"), 0.5) << "▼ at the end is not drawn faint";
  EXPECT_EQ(alphaOf(w, "mcUpLeft"), 1);
  expectRoles(w, "button label ");
  // Every up tap after them moves the window back.
  expectSteps(w, "mcUpLeft", last - 1, last, last);
  EXPECT_EQ(mc.viewFirst(), 1);
  expectRoles(w, "label button ");
  // And down again from the top, one slot a tap: between the ends both arrows are buttons.
  expectSteps(w, "mcDownRight", 2, 1, last);
  expectRoles(w, "button button ");
}

TEST(levels_strip_scroll, arrows_move_one_slot_a_tap_stop_at_the_end_and_always_come_back) {
  Walkthrough w(8, HostKind::Double);
  // Its last drops scrolled the strip to its end by the arrows and took items from it.
  w.playTo("mirror");
  ASSERT_TRUE(w.host().run("tap game.mcScrollbar.mcUpLeft\nadvance 100\n")) << w.host().error();
  for (int k = 0; k < 30 && w.host().logic().viewFirst() > 1; ++k)
    ASSERT_TRUE(w.host().run("tap game.mcScrollbar.mcUpLeft\nadvance 100\n"));
  ASSERT_EQ(w.host().logic().viewFirst(), 1) << "▲ does not bring the window back to the top";
  scrollBothWays(w);
}

}  // namespace
}  // namespace lf::leveltest
