// Level 9's second copies in its rooms: the plain forms of three locks solved there, the second
// pick-ups, the display copy of lock 1, the clue paper where the fan blows it, the pizza's
// picture and the glass panel's sound, played through the real input path on the shell double.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level09/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level09test {
namespace {

using Level9Run = leveltest::LevelRunOf<level09::GameMc_9, 9>;

// The coffee lock's plain form in main1 opens on its pictures alone, before the plate is
// cleaned: no click, no padlock, input left on; the coffee powder is taken from it and the
// plate stays in the strip.
TEST(level09_copies, the_plain_coffee_lock_is_solved_from_main1) {
  Level9Run r;
  ASSERT_TRUE(r.playTo("brush-lock"));
  ASSERT_TRUE(r.run("tap game.main1\nadvance 50\nassert-saved i8_Hit false\n"));
  r.h().asDouble()->sound().clearEvents();
  ASSERT_TRUE(r.run("dial game.lock3copy n 1 4 2 3\nassert-saved puzzlesolved3 true\n"));
  EXPECT_EQ(r.timesPlayed("ClickSnd1"), 0);
  EXPECT_TRUE(r.mc().mouseChildren());
  const int before = r.data().pcount;
  ASSERT_TRUE(r.run("advance 1000\nassert-frame game.lock3copy 16\ntap game.lock3copy.mc\n"
                    "advance 2500\nassert-saved coffe_taken true\n"));
  EXPECT_EQ(r.timesPlayed("Slide"), 0);
  const int step = r.data().pcount - before;
  EXPECT_GT(step, 0);
  // Its close-up, emptied, is no longer offered.
  EXPECT_TRUE(r.run("assert-strip 9 8 10 14 16 20\nassert-visible game.zoom9 false\n"));
}

// The fire extinguisher's and the water bottle's second copies in main1 give them with one
// progress step each, where the towel of zoom17 takes two; the copies go once taken.
TEST(level09_copies, the_second_fire_extinguisher_takes_one_step) {
  Level9Run r;
  ASSERT_TRUE(r.playTo("rooms"));
  int before = r.data().pcount;
  ASSERT_TRUE(r.run("tap game.copy1.oc\nadvance 2500\nassert-saved cylinder_taken true\n"
                    "assert-strip 1\n"));
  const int one = r.data().pcount - before;
  before = r.data().pcount;
  ASSERT_TRUE(r.run("tap game.copy10.oc\nadvance 2500\nassert-saved water_taken true\n"
                    "assert-visible game.copy1.oc false\nassert-visible game.copy10.oc false\n"));
  EXPECT_EQ(r.data().pcount - before, one);
  before = r.data().pcount;
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\ntap game.zoom17\nadvance 50\n"
                    "tap game.towel.oc\nadvance 2500\n"));
  EXPECT_EQ(r.data().pcount - before, 2 * one);
}

// Lock 1's display copy in main1 shows the lock shut, then open with the fan in it, which can be
// taken there.
TEST(level09_copies, lock1s_display_copy_gives_the_fan) {
  Level9Run r;
  ASSERT_TRUE(r.playTo("batteries"));
  ASSERT_TRUE(r.run("assert-label game main1\nassert-frame game.lock1copy 1\n"
                    "tap game.zoom3\nadvance 50\ntap-item 2\nadvance 50\ntap game.closeBtn\n"
                    "advance 50\ndial game.lock n 2 4 6\nadvance 1500\n"
                    "assert-saved puzzlesolved1 true\ntap game.downbtn\nadvance 50\n"
                    "assert-frame game.lock1copy 16\ntap game.lock1copy.mc\nadvance 2500\n"
                    "assert-saved fan_taken true\nassert-visible game.lock1copy.mc false\n"));
}

// The clue paper lies in main2 only once the fan has blown it; taken there, the floor's hot spot
// goes at once. The pizza's picture beside the oven is gone, the pizza being taken.
TEST(level09_copies, the_clue_paper_lies_in_main2_once_blown_there) {
  Level9Run r;
  ASSERT_TRUE(r.playTo("fan"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\nassert-visible game.paper false\n"
                    "assert-visible game.pizza false\n"
                    "tap game.zoom5\nadvance 50\ndrag-item 4 game.A.A1\nadvance 3000\n"
                    "assert-label game zoom6\ntap game.downbtn\nadvance 50\n"
                    "assert-label game main2\nassert-visible game.paper true\n"
                    "assert-visible game.zoom6 true\ntap game.paper.oc\nadvance 2500\n"
                    "assert-saved cluepaper_taken true\nassert-visible game.zoom6 false\n"));
}

// The pizza's picture shows beside the oven until the pizza is taken.
TEST(level09_copies, the_pizzas_picture_goes_with_the_pizza) {
  Level9Run r;
  ASSERT_TRUE(r.playTo("first-pickups"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\nassert-visible game.pizza true\n"
                    "tap game.main1\nadvance 50\n"));
  ASSERT_TRUE(r.playTo("oven"));
  ASSERT_TRUE(r.run("assert-saved pizza_taken true\nassert-label game main2\n"
                    "assert-visible game.pizza false\n"));
}

// The clocks solved, the glass panel is shown open with its sound.
TEST(level09_copies, the_glass_panel_slides_open_with_its_sound) {
  Level9Run r;
  ASSERT_TRUE(r.playTo("glass-panel"));
  ASSERT_TRUE(r.run("tap game.A.zoom16\nadvance 50\ndial game.clocks.C1 n 9 5\n"
                    "dial game.clocks.C2 n 5 1\ndial game.clocks.C3 n 5 9\nadvance 400\n"));
  r.h().asDouble()->sound().clearEvents();
  ASSERT_TRUE(r.run("dial game.clocks.C4 n 1 5\nadvance 3000\nassert-frame game.A 91\n"));
  EXPECT_EQ(r.timesPlayed("Slide1"), 1);
}

}  // namespace
}  // namespace lf::level09test
