// Level 10's drops over a target's whole box, its hints that lead to another room, the
// butterfly box's hint keys and the twins of its locks solved in the rooms, played through the
// real input path on the engine's shell double.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level10/logic.h"
#include "platform/display/stage.h"
#include "tests/levels/walkthrough.h"

namespace lf::level10test {
namespace {

class Level10Run : public leveltest::LevelRunOf<level10::GameMc_10, 10> {
 public:
  using LevelRunOf::LevelRunOf;

  // Drags the slot showing `item` and lets it go with the finger at stage point (x, y).
  void dropAt(int item, double x, double y) {
    std::vector<int> strip = h().strip();
    size_t slot = 0;
    while (slot < strip.size() && strip[slot] != item) ++slot;
    ASSERT_LT(slot, strip.size()) << "item " << item << " is not in the strip";
    auto s = mc().lookup("mcContent.mcContainer.i" + std::to_string(slot + 1));
    ASSERT_TRUE(s);
    const Rect b = s->stageBounds();
    Stage& st = h().stage();
    const double fx = b.x + b.width / 2, fy = b.y + b.height / 2;
    st.pointerMove(fx, fy);
    st.pointerDown(fx, fy);
    for (int k = 1; k <= 5; ++k) {
      st.pointerMove(fx + (x - fx) * k / 5, fy + (y - fy) * k / 5);
      h().advance(33);
    }
    st.pointerUp(x, y);
  }
};

// The cloth let go over the washing machine's lower left corner, far from its drop place `f`:
// the machine takes it. Let go just outside the machine's box, it comes back to its slot.
TEST(level10_rules, a_drop_on_the_edge_of_the_washing_machine_counts) {
  Level10Run r;
  ASSERT_TRUE(r.playTo("cloth"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 100\ntap game.lighter.pt1\nadvance 2500\n"));
  auto machine = r.mc().lookup("washingmachine");
  ASSERT_TRUE(machine);
  const Rect box = machine->stageBounds();
  // A slot is 60 wide and high, held by its middle: 40 to the left of the box it misses it.
  r.dropAt(2, box.x - 40, box.y + box.height - 10);
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(700);
  ASSERT_TRUE(r.run("assert-saved cloth_hit1 false\nassert-strip 6 2 5\n"));
  r.dropAt(2, box.x + 5, box.y + box.height - 10);
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(700);
  ASSERT_TRUE(r.run("assert-saved cloth_hit1 true\nassert-label game.washingmachine s1\n"
                    "assert-strip 6 5\n"));
}

// zoom1's puzzle hint belongs to the detergent lock of main3: the level goes there at once with
// its input off, and the charge is asked and the card shown there half a second later.
TEST(level10_rules, a_puzzle_hint_goes_to_its_room_first) {
  Level10Run r;
  ASSERT_TRUE(r.playTo("detergent-clue"));
  auto& shell = r.h().asDouble()->shell();
  const size_t asked = shell.hintRequests.size();
  ASSERT_TRUE(r.run("tap game.zoom1\nadvance 100\ntap game.hint_btn\nadvance 100\n"
                    "assert-label game main3\nassert-visible game.mcHintContainer false\n"));
  EXPECT_EQ(shell.hintRequests.size(), asked);
  EXPECT_FALSE(r.mc().mouseChildren());
  r.h().advance(450);
  ASSERT_EQ(shell.hintRequests.size(), asked + 1);
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 207);
  EXPECT_EQ(shell.hintRequests.back().kind, 4);
  EXPECT_TRUE(r.mc().mouseChildren());
  shell.answerHint(true);
  r.h().advance(700);
  ASSERT_TRUE(r.run("assert-label game main3\nassert-visible game.mcHintContainer true\n"
                    "assert-frame game.mcHintContainer 7\n"));
}

// zoom18 with both butterflies held: the first slot showing one is marked, each butterfly
// charged under its own key (21 in the first slot: 101; once it is in the box, 1: 100).
TEST(level10_rules, each_butterfly_of_the_box_is_charged_under_its_own_key) {
  Level10Run r;
  ASSERT_TRUE(r.playTo("butterfly2"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(r.run("tap game.zoom18\nadvance 100\ntap game.hint_btn\nadvance 50\n"));
  ASSERT_FALSE(shell.hintRequests.empty());
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 101);
  EXPECT_EQ(shell.hintRequests.back().kind, 1);
  shell.answerHint(true);
  ASSERT_TRUE(r.run("advance 1000\nassert-marked 21\ndrag-item 21 game.box.f\nadvance 200\n"
                    "assert-saved battery_hit2 true\ntap game.hint_btn\nadvance 50\n"));
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 100);
  shell.answerHint(true);
  EXPECT_TRUE(r.run("advance 1000\nassert-marked 1\n"));
}

// The butterfly lock's twin in main1 is solved there: its dials set, a tap on its cover opens
// it, and its butterfly is taken from it; the close-up's hot spot then goes.
TEST(level10_twins, the_butterfly_lock_is_solved_from_main1) {
  Level10Run r;
  ASSERT_TRUE(r.playTo("board"));
  ASSERT_TRUE(r.run("tap game.main4\nadvance 100\ntap game.main3\nadvance 100\n"
                    "tap game.main2\nadvance 100\ntap game.main1\nadvance 100\n"
                    "dial game.twin1 N 9 3 7 5\nadvance 1000\nassert-saved num1_Corrected false\n"
                    "tap game.twin1.lock1\nadvance 1200\nassert-saved num1_Corrected true\n"
                    "assert-frame game.twin1 17\ntap game.twin1.pt1\nadvance 2500\n"
                    "assert-saved butterfly_taken1 true\nassert-strip 1 16 15 29 4 10 8\n"
                    "assert-visible game.zoom2 false\n"));
}

// The ball lock's silent twin in main9: its dials click not, the level's input stays on while
// it waits to open, and open it uses the clue up and gives the ball.
TEST(level10_twins, the_ball_locks_silent_twin_is_solved_from_main9) {
  Level10Run r;
  ASSERT_TRUE(r.playTo("fuse-box"));
  ASSERT_TRUE(r.run("tap-item 22\nadvance 100\ntap game.closeBtn\nadvance 100\n"
                    "tap game.main9\nadvance 100\n"));
  // The lever box's silent twin beside it shows the box opened in zoom21.
  ASSERT_TRUE(r.run("assert-frame game.twin2 49\n"));
  auto& sound = r.h().asDouble()->sound();
  sound.clearEvents();
  ASSERT_TRUE(r.run("dial game.twin1 N 2 4 2 3 3 9\nassert-saved num9_Corrected true\n"));
  auto played = sound.played();
  EXPECT_EQ(std::count(played.begin(), played.end(), std::string("ClickSnd1")), 0);
  EXPECT_TRUE(r.mc().mouseChildren());
  ASSERT_TRUE(r.run("advance 1000\nassert-frame game.twin1 14\nassert-strip 35 10\n"
                    "tap game.twin1.pt1\nadvance 2500\nassert-saved ironball_taken1 true\n"
                    "assert-strip 24 35 10\n"));
  played = sound.played();
  EXPECT_EQ(std::count(played.begin(), played.end(), std::string("Slide1")), 0);
}

}  // namespace
}  // namespace lf::level10test
