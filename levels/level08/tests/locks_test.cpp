// Level 8's dial locks, played through the real input path on the shell double: the lock of
// zoom16 in its form tested on a tap on its body lock1, whose tap clears the hint marks as its
// dial taps do; the two forms of zoom10's lock, which open together.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level08/logic.h"
#include "tests/levels/level_double.h"
#include "tests/levels/walkthrough.h"

namespace lf::level08test {
namespace {

class Level8Run : public leveltest::LevelRunOf<level08::GameMc_8, 8> {
 public:
  using LevelRunOf::LevelRunOf;
  // Whether a hint mark of the view shows.
  bool marked() {
    for (const char* m :
         {"BGHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc", "InvenHintpath_mc"})
      if (auto c = mc().lookup(m); c && c->visible()) return true;
    return false;
  }
};

TEST(level08_locks, a_tap_on_lock1_clears_the_hint_marks) {
  Level8Run r;
  ASSERT_TRUE(r.playTo("magnifier"));
  auto& shell = r.h().asDouble()->shell();
  // The clue paper and the eraser held, not yet used: zoom16 marks the paper in the strip.
  ASSERT_TRUE(r.run("tap game.zoom14\nadvance 100\ntap game.paper.pt1\nadvance 2500\n"
                    "tap game.downbtn\nadvance 100\ntap game.zoom15\nadvance 100\n"
                    "tap game.eraser.pt1\nadvance 2500\ntap game.downbtn\nadvance 100\n"
                    "tap game.zoom16\nadvance 100\ntap game.hint_btn\nadvance 50\n"));
  if (shell.hintPanelShown()) shell.answerHint(true);
  r.h().advance(1000);
  ASSERT_TRUE(r.marked());
  ASSERT_TRUE(r.run("tap game.lockB.lock1\nadvance 50\n"));
  EXPECT_FALSE(r.marked());
  EXPECT_TRUE(r.run("assert-saved num3_Corrected false\n"));
}

// Opened through its form tested on the body, zoom10's lock shows open in its other form at
// once: its body opens with the other's, and after the one opening both stand open offering the
// mirror piece; the piece taken from one leaves the other, and it is given once.
TEST(level08_locks, both_forms_of_a_dial_lock_open_together) {
  Level8Run r;
  ASSERT_TRUE(r.playTo("lever-refiller"));
  ASSERT_TRUE(r.run("tap game.zoom10\nadvance 100\ndial game.lockB N 2 4 5 3\n"
                    "assert-frame game.lockA 1\ntap game.lockB.lock1\n"
                    "assert-saved num1_Corrected true\nassert-frame game.lockA.lock1 2\n"
                    "advance 1000\n"
                    "assert-frame game.lockA 2\nassert-frame game.lockB 2\n"
                    "assert-visible game.lockA.pt1 true\nassert-visible game.lockB.pt1 true\n"
                    "tap game.lockB.pt1\nadvance 100\nassert-visible game.lockA.pt1 false\n"
                    "advance 2500\nassert-saved mirror_taken3 true\n"));
  const std::vector<int> strip = r.h().strip();
  EXPECT_EQ(std::count(strip.begin(), strip.end(), 8), 1);  // given once
}

// The wash basin of zoom27 takes its taps once the pot is under it and the wall of zoom26 was
// seen; a tap before then says what is missing and counts nothing.
TEST(level08_locks, a_basin_tap_before_the_pot_or_the_wall_says_why) {
  struct Level8Double : leveltest::LevelDouble {
    Level8Double() : LevelDouble(8) {}
  } h;
  auto notice = [&h] {
    auto m = std::dynamic_pointer_cast<MovieClip>(h.logic().lookup("Mtxt"));
    return m && m->visible() ? m->currentFrame() : 0;
  };
  ASSERT_TRUE(h.startSaved("zoom27", {}, {21})) << h.error();
  ASSERT_EQ(notice(), 0);
  ASSERT_TRUE(h.run("tap game.washpasin.n1\n")) << h.error();
  EXPECT_EQ(notice(), 5);  // the pot is missing
  ASSERT_TRUE(h.run("advance 4000\ndrag-item 21 game.washpasin\nadvance 3000\n"
                    "assert-saved pot_hit1 true\n")) << h.error();
  ASSERT_EQ(notice(), 0);
  ASSERT_TRUE(h.run("tap game.washpasin.n1\n")) << h.error();
  EXPECT_EQ(notice(), 4);  // the wall of zoom26 is still to see
  // The pot in and the wall seen, the same taps count and are not refused.
  ASSERT_TRUE(h.startSaved("zoom27", {"pot_hit1", "Clue6_Saw"})) << h.error();
  ASSERT_TRUE(h.run("advance 3000\ntap game.washpasin.n1\ntap game.washpasin.n1\n"
                    "tap game.washpasin.n2\ntap game.washpasin.n1\ntap game.washpasin.n2\n"
                    "tap game.washpasin.n1\n")) << h.error();
  EXPECT_EQ(notice(), 0);
  EXPECT_TRUE(h.run("advance 3000\nassert-saved puzzlesolved3 true\n")) << h.error();
}

}  // namespace
}  // namespace lf::level08test
