// Level 3's screens as a player reads them, in the whole shell: the dials drawn as buttons that
// turn, the corner's clue naming the chest it opens, the cut glass case reading as the case, and
// the wheels on the axles named only by the board's caption.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level03test {
namespace {

using level03_screens = leveltest::ScreensOf<3>;
using leveltest::wordsOnScreen;

using leveltest::has;

// A first tap on a tile of the colour board marks it "selected"; the second tap swaps the two
// tiles and the mark goes.
TEST_F(level03_screens, a_tile_picked_by_a_first_tap_reads_selected_until_the_swap) {
  ASSERT_TRUE(reach("six-dials", "tap game.iner6\nadvance 100\nassert-label game iner6\n"));
  EXPECT_FALSE(has(words(), "selected")) << words();
  ASSERT_TRUE(run("tap game.nik.S1\nadvance 100\n"));
  const std::string picked = words();
  EXPECT_TRUE(has(picked, "gameMc.nik.S1\tbutton\tselected\n")) << picked;  // (the tile the tap goes to)
  shoot("tile_selected.png");
  ASSERT_TRUE(run("tap game.nik.S18\nadvance 1000\n"));
  EXPECT_FALSE(has(words(), "selected")) << words();
}

// Each dial of the six-dial lock is a "turn" button that reads its face.
TEST_F(level03_screens, the_dials_are_buttons_that_turn) {
  ASSERT_TRUE(reach("read-book", "tap game.iner7\nadvance 100\nassert-label game iner7\n"));
  const std::string shown = words();
  for (int k = 1; k <= 6; ++k) {
    const std::string n = std::to_string(k);
    EXPECT_TRUE(has(shown, "gameMc.zm1.N" + n + "\tbutton\tturn " + n)) << shown;
  }
}

// The fourth room's corner gives the code of the chest whose arrows it sets, by the chest's
// own name.
TEST_F(level03_screens, the_corner_clue_names_the_arrow_chest) {
  ASSERT_TRUE(reach("book", "tap game.iner23\nadvance 100\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "\ttext\tchest (arrows): 5 3 4 6")) << shown;
  EXPECT_FALSE(has(shown, "\tpyramid")) << shown;
}

// The glass case, cut open, reads as the case and its dials, never as the cutter used on it.
TEST_F(level03_screens, the_cut_glass_case_is_not_named_after_the_cutter) {
  ASSERT_TRUE(reach("knife",
                    "tap game.main4\nadvance 100\ntap game.iner20\nadvance 100\n"
                    "drag-item 16 game.B\nadvance 7000\nassert-label game.B end\n"));
  const std::string shown = words();
  EXPECT_FALSE(has(shown, "gameMc.B\tlabel\tGlass cutter")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.B.caption\ttext\ttwo dials")) << shown;
}

// The wheels put on the axles carry no number of their own: the board names them.
TEST_F(level03_screens, the_wheels_on_the_axles_are_named_by_the_board) {
  ASSERT_TRUE(reach("diamonds",
                    "tap game.iner3\nadvance 100\ndrag-item 17 game.H\nadvance 100\n"
                    "drag-item 18 game.H\nadvance 100\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.H\tdrop\taxle (Wheel \u00D72)")) << shown;
  EXPECT_FALSE(has(shown, "wheel 1")) << shown;
  EXPECT_FALSE(has(shown, "wheel 2")) << shown;
}

}  // namespace
}  // namespace lf::level03test

namespace lf::level03test {
namespace {

// main2's two ways to the first room are told apart by what they are: the arrow named by the
// room, the way back as the way back; neither carries a number.
TEST_F(level03_screens, the_two_ways_to_the_first_room_read_apart) {
  ASSERT_TRUE(reach("new-game", "tap game.main2\nadvance 100\nassert-label game main2\n"));
  const std::string room = words();
  EXPECT_TRUE(has(room, "gameMc.main1\tgo\tfirst room\n")) << room;
  EXPECT_TRUE(has(room, "gameMc.downbtn\tback\t← Back\n")) << room;
  EXPECT_FALSE(has(room, "first room 1")) << room;
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\nassert-label game main1\n"));
}

// The sack keeps its name from the room through the cut, its state in brackets; so does the
// cushion, which the knife cuts after.
TEST_F(level03_screens, the_sack_and_the_cushion_keep_their_names_through_the_cut) {
  ASSERT_TRUE(reach("brush", "assert-label game main2\n"));
  EXPECT_TRUE(has(words(), "gameMc.iner26\tlook\tsack\n")) << words();
  ASSERT_TRUE(run("tap game.iner26\nadvance 100\nassert-label game iner26\n"));
  EXPECT_TRUE(has(words(), "gameMc.A.caption\ttext\tsack\n")) << words();
  ASSERT_TRUE(run("drag-item 14 game.A\nadvance 300\n"));
  EXPECT_TRUE(has(words(), "gameMc.A.caption\ttext\tsack (cutting the cord)\n")) << words();
  ASSERT_TRUE(run("advance 2000\nassert-saved i14_Hit1 true\n"));
  EXPECT_TRUE(has(words(), "gameMc.A.caption\ttext\tsack (cord cut, nothing inside)\n")) << words();
  // The Knife stays in the strip: the sack does not read as holding it.
  EXPECT_FALSE(has(words(), "Knife)")) << words();

  ASSERT_TRUE(
      run("tap game.closeBtn\nadvance 100\ntap game.main3\nadvance 100\n"
          "tap game.iner13\nadvance 100\nassert-label game iner13\n"));
  EXPECT_TRUE(has(words(), "gameMc.B.caption\ttext\tcushion\n")) << words();
  // The place the knife goes is the cushion, not the sack of the other room.
  EXPECT_TRUE(has(words(), "gameMc.B\tdrop\tcushion\n")) << words();
  EXPECT_FALSE(has(words(), "sack")) << words();
  ASSERT_TRUE(run("drag-item 14 game.B\nadvance 300\n"));
  EXPECT_TRUE(has(words(), "gameMc.B.caption\ttext\tcushion (cutting)\n")) << words();
  ASSERT_TRUE(run("advance 3000\nassert-saved i14_Hit true\n"));
  EXPECT_TRUE(has(words(), "gameMc.B.caption\ttext\tcushion (open)\n")) << words();
}

// The six dials wait for the book's clue and the escape plan's: entered before, they say which
// is still missing, first both, then the book's alone once the escape plan was seen.
TEST_F(level03_screens, the_six_dials_say_which_clue_is_still_missing) {
  ASSERT_TRUE(reach("new-game", "tap game.iner7\nadvance 100\nassert-label game iner7\n"));
  EXPECT_TRUE(has(words(), "These dials need two clues: the book's and the escape plan's."))
      << words();
  ASSERT_TRUE(
      run("tap game.closeBtn\nadvance 100\ntap game.main2\nadvance 100\n"
          "tap game.iner12\nadvance 100\nassert-saved escape_Seen true\n"
          "tap game.closeBtn\nadvance 100\ntap game.main1\nadvance 100\n"
          "tap game.iner7\nadvance 100\nassert-label game iner7\n"));
  const std::string book = words();
  EXPECT_TRUE(has(book, "These dials still need the clue in the book."))
      << book;
  EXPECT_FALSE(has(book, "escape plan")) << book;
  shoot("six_dials_need_the_book.png");
}

// The Scroll, taken from under the pot and unrolled in its own view, shows what the map holds.
TEST_F(level03_screens, the_unrolled_scroll_shows_what_the_map_holds) {
  ASSERT_TRUE(reach("main3-tools",
                    "assert-label game main3\ntap game.pot.mc\nadvance 1500\n"
                    "tap game.pot.oc\nadvance 2500\nassert-saved scroll_taken true\n"
                    "tap-item 3\nadvance 100\nassert-label game iner18\n"
                    "tap game.scroll.mc\nadvance 1500\nassert-saved scroll_Seen true\n"));
  const std::string view = words();
  EXPECT_TRUE(has(view, "gameMc.scroll.caption\ttext\tan old map of the house\n")) << view;
  EXPECT_TRUE(has(view, "gameMc.scroll.map\ttext\tthe rooms of the house, with nothing marked on them\n"))
      << view;
  shoot("scroll_unrolled.png");
}

// The lever of iner4, tapped before the four wheels are on the board, stays up and says why.
TEST_F(level03_screens, the_lever_tapped_before_the_wheels_says_what_it_waits_for) {
  ASSERT_TRUE(reach("new-game",
                    "tap game.iner4\nadvance 100\nassert-label game iner4\n"
                    "tap game.lever.mc\nadvance 1000\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "\ttext\tThe lever will not move until the four wheels are in place.\n"))
      << shown;
  EXPECT_TRUE(has(shown, "gameMc.lever.caption\ttext\tlever: up\n")) << shown;
  ASSERT_TRUE(run("assert-saved lever_Move false\nassert-label game iner4\n"));
  shoot("lever_before_the_wheels.png");
}

// The picture puzzle's skip and video buttons each read their price; no price stands alone
// beside them.
TEST_F(level03_screens, the_picture_puzzle_shows_each_price_on_its_button_alone) {
  ASSERT_TRUE(reach("glass-case",
                    "tap game.iner22\nadvance 100\n"
                    "assert-label game iner22\nassert-visible game.skip135 true\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.skip\tbutton\t10\n")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.mcVideo_01\tbutton\t10\n")) << shown;
  EXPECT_FALSE(has(shown, "gameMc.skip135")) << shown;
  shoot("picture_puzzle_prices.png");
}

}  // namespace
}  // namespace lf::level03test

namespace lf::level03test {
namespace {

// The colour tiles read by the place each stands in, listed in the order of the places: a swap
// changes what the words say as it changes the picture.
TEST_F(level03_screens, the_colour_tiles_read_by_their_places) {
  auto& w = startOver();
  w.playTo("six-dials");
  ASSERT_TRUE(w.host().run("tap game.iner6\nadvance 100\nassert-label game iner6\n"))
      << w.host().error();
  const std::string before = wordsOnScreen(w);
  EXPECT_TRUE(has(before, "gameMc.nik.S1\tbutton\tplace 1\n")) << before;
  EXPECT_TRUE(has(before, "gameMc.nik.S18\tbutton\tplace 18\n")) << before;
  ASSERT_TRUE(w.host().run("tap game.nik.S1\nadvance 100\ntap game.nik.S18\nadvance 1000\n"))
      << w.host().error();
  const std::string after = wordsOnScreen(w);
  EXPECT_NE(before, after);
  EXPECT_TRUE(has(after, "gameMc.nik.S18\tbutton\tplace 1\n")) << after;
  EXPECT_TRUE(has(after, "gameMc.nik.S1\tbutton\tplace 18\n")) << after;
  // Listed by place: the tile now in place 1 comes first, the one in place 18 after place 17's.
  EXPECT_LT(after.find("gameMc.nik.S18\t"), after.find("gameMc.nik.S2\t")) << after;
  EXPECT_LT(after.find("gameMc.nik.S17\t"), after.find("gameMc.nik.S1\t")) << after;
}

// Wheels and diamonds to take, and the diamonds in their sockets, read by the item's name as the
// strip names them ("Wheel", "Diamond"), never numbered like things of one title.
TEST_F(level03_screens, wheels_and_diamonds_read_by_the_names_the_strip_gives) {
  auto& w = startOver();
  std::set<std::string> numbered, named;
  w.afterEachCommand([&](const std::string&) {
    std::vector<leveltest::ScreenCaption> clips;
    if (!w.host().snapshots().captions(w.host().stage(), clips).empty()) return;
    for (const auto& c : clips) {
      if (c.role == "text") continue;
      for (const char* name : {"wheel", "diamond", "Wheel", "Diamond"})
        for (int k = 1; k <= 4; ++k)
          if (c.text == std::string(name) + " " + std::to_string(k)) numbered.insert(c.path + " " + c.text);
      if (c.text == "Wheel" || c.text == "Diamond") named.insert(c.text);
    }
  });
  w.playTo("wheels");
  w.afterEachCommand(nullptr);
  std::string seen;
  for (const auto& n : numbered) seen += n + "\n";
  EXPECT_TRUE(numbered.empty()) << seen;
  EXPECT_EQ(named, (std::set<std::string>{"Diamond", "Wheel"}));
}

// The Book, which opens a view of its own, reads as such in the strip in every view; inside a
// close-up, where it opens none, its tap says so.
TEST_F(level03_screens, the_book_reads_look_in_every_view) {
  auto& w = startOver();
  w.playTo("book");
  ASSERT_TRUE(w.host().run("assert-label game main4\n")) << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "\tlook\tBook\n")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.iner23\nadvance 100\n")) << w.host().error();
  const std::string inside = wordsOnScreen(w);
  EXPECT_TRUE(has(inside, "\tlook\tBook\n")) << inside;
  EXPECT_FALSE(has(inside, "\ttap\tBook\n")) << inside;
  ASSERT_TRUE(w.host().run("tap-item 1\nadvance 100\nassert-label game iner23\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "\ttext\tLeave this view to look at it.\n")) << wordsOnScreen(w);
}

}  // namespace
}  // namespace lf::level03test
