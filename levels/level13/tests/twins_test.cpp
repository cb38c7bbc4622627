// Level 13's second twins of its dial locks, standing in the rooms, and the rooms' second pick-ups
// of the bag and the memory card, played through the real input path from points of the
// walkthrough: a twin opens the lock for both, and a second pick-up takes the same item.
#include <gtest/gtest.h>

#include <string>

#include "levels/level13/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level13test {
namespace {

using TwinRun = leveltest::LevelRunOf<level13::GameMc_13, 13>;

// The bird lock's padlock-check twin in main2: the code on its dials opens nothing until its
// padlock is tapped; then the lock is open in zoom3 too, and its reward is taken in the room.
TEST(level13_twins, bird_lock_twin_in_main2_tests_at_its_padlock) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("tab-video"));
  ASSERT_TRUE(r.run("assert-label game main2\n"
                    "dial game.twin1 N 4 3 4 2\n"
                    "advance 500\n"
                    "assert-saved bird_corrected false\n"
                    "tap game.twin1.lockMc\n"
                    "assert-saved bird_corrected true\n"
                    "advance 1800\n"
                    "tap game.twin1.oc\n"
                    "advance 2600\n"
                    "assert-saved switchbox_taken true\n"
                    "assert-label game main2\n"
                    "tap game.zoom3\nadvance 100\n"
                    "assert-frame game.lock 36\n"
                    "assert-visible game.lock.oc false\n"));
}

// The colour lock's auto-check twin in main4 opens as its last dial reaches the code.
TEST(level13_twins, colour_lock_twin_in_main4_opens_on_its_dials) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("umbrella"));
  ASSERT_TRUE(r.run("tap game.main4\nadvance 100\n"
                    "assert-label game main4\n"
                    "dial game.twin2 N 3 2 4\n"
                    "assert-saved color_corrected true\n"
                    "advance 1000\n"
                    "tap game.twin2.oc\n"
                    "advance 2600\n"
                    "assert-saved pin_taken true\n"));
}

// The second bag lies in main2 and the second memory card in main3: either pick-up takes the
// item, and the close-up's own pick-up is gone afterwards.
TEST(level13_twins, second_bag_and_memory_card_take_the_same_items) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("trophies"));
  ASSERT_TRUE(r.run("tap game.main3\nadvance 100\n"
                    "tap game.mcard2.oc\nadvance 2600\n"
                    "assert-saved mcard_taken true\n"
                    "assert-strip 5 1\n"
                    "tap game.zoom4\nadvance 100\ntap game.downbtn\nadvance 100\n"
                    "assert-visible game.zoom2 false\n"));
  TwinRun b;
  ASSERT_TRUE(b.playTo("main2-door"));
  ASSERT_TRUE(b.run("assert-label game main2\n"
                    "tap game.bag2.oc\nadvance 2600\n"
                    "assert-saved bag_taken true\n"
                    "tap game.zoom1\nadvance 100\ntap game.downbtn\nadvance 100\n"
                    "assert-visible game.zoom12 false\n"
                    "assert-visible game.bag2.oc false\n"));
}

}  // namespace
}  // namespace lf::level13test
