// Level 8's screens as a player reads them, in the whole shell: each dial lock drawn as one
// lock, the bread gone with its mirror piece, and the dog saying why it will not drink the
// plant's water.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level08test {
namespace {

using level08_screens = leveltest::ScreensOf<8>;
using leveltest::wordsOnScreen;
constexpr const char* kShots = "level08_screens";

using leveltest::has;
using leveltest::shoot;

// The two forms of a dial lock stand one over the other: the screen shows one lock, its four
// dials and its "try the code", and none of the hidden form's dials.
TEST_F(level08_screens, a_dial_lock_is_drawn_as_one_lock) {
  ASSERT_TRUE(reach("lever-refiller", "tap game.zoom10\nadvance 100\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, ".lockB.lock1\tbutton\tdoor frame lock: try the code\n")) << shown;
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(
        has(shown, ".lockB.N" + std::to_string(k) + "\tbutton\tturn " + std::to_string(k) + "\n"))
        << shown;
    EXPECT_FALSE(has(shown, ".lockA.N" + std::to_string(k) + "\t")) << shown;
  }
  EXPECT_FALSE(has(shown, ".lockA.lock1\t")) << shown;
  shoot("door_frame_lock.png");
}

// The bread leaves the strip as its mirror piece is taken, while its view still stands, as a
// later start finds it.
TEST_F(level08_screens, the_bread_goes_as_its_mirror_piece_is_taken) {
  ASSERT_TRUE(reach("scissor",
                    "tap game.zoom5\nadvance 100\ntap game.cupboard.mc\nadvance 500\n"
                    "tap game.cupboard.pt1\nadvance 2500\ntap game.cupboard.pt2\n"
                    "advance 2500\ntap game.downbtn\nadvance 100\ntap-item 4\nadvance 100\n"
                    "assert-label game iner1\ndrag-item 3 game.food\nadvance 2000\n"
                    "tap game.food.pt1\nadvance 2500\nassert-saved mirror_taken6 true\n"
                    "assert-label game iner1\n"));
  const std::vector<int> strip = host().strip();
  EXPECT_EQ(std::count(strip.begin(), strip.end(), 4), 0);  // the Bread
  EXPECT_FALSE(has(words(), "\tBread\n")) << words();
}

// The plant's water dropped on the hungry dog: it says it will not drink it.
TEST_F(level08_screens, the_dog_says_it_will_not_drink_the_plants_water) {
  ASSERT_TRUE(reach("basin",
                    "assert-label game main2\ntap game.zoom33\nadvance 100\n"
                    "drag-item 22 game.dog\nadvance 300\nassert-saved key_hit1 false\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "The dog will not drink this water.")) << shown;
  shoot("dog_refuses_the_water.png");
}

// Room 1's table close-up holds the display twin of the table of zoom9 (it shows that table's
// clue once the magnifier has found it there): it says it is that table.
TEST_F(level08_screens, room_ones_table_says_it_is_the_second_rooms) {
  ASSERT_TRUE(reach("new-game", "assert-label game main1\ntap game.zoom1\nadvance 100\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, ".table\tlabel\tthe same table as in the second room\n")) << shown;
}

// Room 1's shelf holds the display twins of the table of zoom30 and of the fire of zoom21 (each
// shows its clue once the real one has): each says which it is.
TEST_F(level08_screens, room_ones_shelf_says_whose_twins_it_holds) {
  auto& w = startOver();
  w.playTo("new-game");
  ASSERT_TRUE(w.host().run("assert-label game main1\ntap game.zoom2\nadvance 100\n"
                           "assert-label game zoom2\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, ".table\tlabel\tthe same table as in the second room\n")) << words;
  EXPECT_TRUE(has(words, ".fire\tlabel\tthe same fire as in the third room\n")) << words;
  leveltest::shoot(w, kShots, "shelf_twins.png");
}

// The bowl reads the opened packet in it until the Pedigree is taken out, and empty after: its
// words and the strip agree on where the food is.
TEST_F(level08_screens, the_bowl_reads_empty_once_its_opened_pedigree_is_taken) {
  auto& w = startOver();
  w.playTo("second-buttons");
  ASSERT_TRUE(w.host().run("tap-item 26\nadvance 100\nassert-label game iner4\n"
                           "drag-item 18 game.bowl\nadvance 1000\n"
                           "drag-item 1 game.bowl\nadvance 2000\n"
                           "assert-saved scissor_hit2 true\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "\tbowl: Pedigree, packet cut open")) << words;
  leveltest::shoot(w, kShots, "bowl_cut_open.png");
  ASSERT_TRUE(w.host().run("tap game.bowl.pt1\nadvance 2500\nassert-saved pedigree_taken2 true\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_FALSE(has(words, "packet cut open")) << words;
  EXPECT_TRUE(has(words, "\tbowl: empty")) << words;
  leveltest::shoot(w, kShots, "bowl_emptied.png");
}

}  // namespace
}  // namespace lf::level08test
