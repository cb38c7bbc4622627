// Level 8's lock of zoom16 in its form tested on a tap on its body lock1: that tap clears the
// hint marks as its dial taps do, played through the real input path on the shell double.
#include <gtest/gtest.h>

#include <string>

#include "levels/level08/logic.h"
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

}  // namespace
}  // namespace lf::level08test
