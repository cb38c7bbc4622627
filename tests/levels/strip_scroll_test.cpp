// The strip's scroll arrows, tapped as fast as a script taps (no wait between the taps): each tap
// moves the window by one slot, the down arrow stops at the last item and is drawn faint there,
// and the up arrow always brings the window back, one slot a tap, to the top. Played on level 8
// through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/game_mc.h"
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

void scrollBothWays(Walkthrough& w) {
  engine::GameMc& mc = w.host().logic();
  const int filled = static_cast<int>(w.host().strip().size());
  ASSERT_GE(filled, 6) << "too few items to scroll";
  const int last = filled - 2;  // the window's first slot when it shows the last item
  ASSERT_EQ(mc.viewFirst(), 1);
  ASSERT_TRUE(w.host().run("advance 100\n"));
  EXPECT_LT(alphaOf(w, "mcUpLeft"), 0.5) << "▲ at the top is not drawn faint";
  EXPECT_EQ(alphaOf(w, "mcDownRight"), 1);
  // Down past the end, by five taps more than it takes.
  expectSteps(w, "mcDownRight", last - 1 + 5, 1, last);
  EXPECT_LT(alphaOf(w, "mcDownRight"), 0.5) << "▼ at the end is not drawn faint";
  EXPECT_EQ(alphaOf(w, "mcUpLeft"), 1);
  // Every up tap after them moves the window back.
  expectSteps(w, "mcUpLeft", last - 1, last, last);
  EXPECT_EQ(mc.viewFirst(), 1);
  // And down again from the top, one slot a tap.
  expectSteps(w, "mcDownRight", 2, 1, last);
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
