// Level 10's screens as a player reads them, in the whole shell: each flap of the flap board
// reads its state from the first tap on, and the final box's toggles set to their code before
// the lamp has given it say that the clue is still to be found; an item dropped on its place
// before its time says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/draw.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level10test {
namespace {

using level10_screens = leveltest::ScreensOf<10>;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;
constexpr const char* kShots = "level10_screens";

// The words of the clip at `path` below the logic clip ("" when it shows none).
std::string captionOf(const std::string& words, const std::string& path) {
  const std::string head = "stage.root.MC1.MainRefMc.gameMc." + path + "\t";
  const size_t at = words.find(head);
  if (at == std::string::npos) return "";
  const size_t role = words.find('\t', at + head.size());
  const size_t end = words.find('\n', role);
  return words.substr(role + 1, end - role - 1);
}

using leveltest::has;
using leveltest::shoot;

// A plain flap reads shut, half open after its first tap and open with nothing behind it after
// its second, where it stays; a clue flap opens on its digit at the first tap and shuts at the
// second.
TEST_F(level10_screens, every_flap_reads_its_state_from_the_first_tap) {
  ASSERT_TRUE(reach("six-dials",
                    "tap game.main5\nadvance 100\ntap game.main6\nadvance 100\n"
                    "tap game.zoom11\nadvance 100\nassert-label game zoom11\n"));
  std::string shown = words();
  EXPECT_TRUE(has(captionOf(shown, "flaps.N1"), "(shut)")) << shown;
  EXPECT_TRUE(has(captionOf(shown, "flaps.N2"), "(shut)")) << shown;
  struct Tap {
    const char* flap;
    const char* reads;
  };
  const Tap taps[] = {{"N1", "(half open)"}, {"N1", "(open, empty)"}, {"N1", "(open, empty)"},
                      {"N2", "(open)"},      {"N2", "(shut)"}};
  for (const Tap& t : taps) {
    ASSERT_TRUE(run(std::string("tap game.flaps.") + t.flap + "\nadvance 100\n"));
    shown = words();
    EXPECT_TRUE(has(captionOf(shown, std::string("flaps.") + t.flap), t.reads))
        << t.flap << " after a tap\n"
        << shown;
    if (std::string(t.flap) == "N1" && std::string(t.reads) == "(half open)")
      shoot("flap_half_open.png");
  }
  ASSERT_TRUE(run("tap game.flaps.N4\nadvance 100\n"));
  shown = words();
  EXPECT_TRUE(has(captionOf(shown, "flaps.N4"), "(open)")) << shown;
  EXPECT_TRUE(has(shown, "flaps.N4.clue\ttext\t4")) << shown;
  shoot("flap_board.png");
}

// The nine toggles on the lamp's code before the lamp was lit: the box stays shut and says that
// the clue is to be found; lit, the same code opens it.
TEST_F(level10_screens, the_box_toggles_before_their_clue_say_it_is_missing) {
  ASSERT_TRUE(reach("bulb",
                    "assert-saved Clue12_Saw false\n"
                    "tap game.main4\nadvance 100\ntap game.main5\nadvance 100\n"
                    "tap game.main6\nadvance 100\ntap game.main7\nadvance 100\n"
                    "tap game.main8\nadvance 100\ntap game.main9\nadvance 100\n"
                    "tap game.main10\nadvance 100\ntap game.zoom25\nadvance 100\n"
                    "dial game.lock N 3 2 2 3 3 2\nadvance 4000\n"
                    "assert-saved num10_Corrected true\n"
                    "dial game.box.toggles N 1 2 1 2 1 2 1 2 1\nadvance 1000\n"
                    "assert-saved num11_Corrected false\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, "Find the clue first.")) << shown;
  EXPECT_FALSE(has(shown, "Something else must be done first.")) << shown;
  shoot("box_toggles_before_the_lamp.png");
}

// The words a step puts in a small view read whole inside it: the small box's 28-toggle code
// breaks into lines inside the box, and the ball with the magnet, drawn in the room's small hole,
// is named in full.
TEST_F(level10_screens, the_small_box_code_and_the_holes_item_read_whole_in_their_boxes) {
  ASSERT_TRUE(reach("stick",
                    "tap game.main8\nadvance 100\ntap game.main9\nadvance 100\n"
                    "drag-item 32 game.box.f\nadvance 1900\ntap game.box.pt1\n"
                    "advance 2500\ntap-item 27\nadvance 100\nassert-label game iner10\n"
                    "drag-item 20 game.box.f\nadvance 1500\nassert-saved Clue14_Saw true\n"));
  std::vector<leveltest::ScreenCaption> clips;
  std::vector<leveltest::ScreenText> texts;
  ASSERT_EQ(host().snapshots().captions(host().stage(), clips, nullptr, &texts), "");
  Rect box{}, clue{};
  for (const auto& c : clips)
    if (c.path == "stage.root.MC1.MainRefMc.gameMc.box") box = c.bounds;
  for (const auto& t : texts)
    if (t.path == "stage.root.MC1.MainRefMc.gameMc.box.clue") clue = t.rect;
  ASSERT_GT(box.width, 0);
  ASSERT_GT(clue.width, 0) << "the code is not drawn";
  EXPECT_GE(clue.x, box.x);
  EXPECT_LE(clue.x + clue.width, box.x + box.width);
  EXPECT_LE(clue.y + clue.height, box.y + box.height);
  shoot("small_box_code.png");
  ASSERT_TRUE(run("tap game.closeBtn\nadvance 100\nassert-label game main9\n"));
  walk().skipStep("small-box");
  ASSERT_TRUE(reach("rope",
                    "tap game.main8\nadvance 100\ntap game.main7\nadvance 100\n"
                    "drag-item 33 game.hole.f\nadvance 1600\n"
                    "assert-saved ironball_hit1 true\n"));
  const std::string shown = words();
  EXPECT_EQ(captionOf(shown, "hole.pt1"), "Ball with magnet") << shown;
  shoot("hole_ball_with_magnet.png");
}

// The second shoelace dropped on the stick before the hook is on it: the stick keeps it and says
// that something else comes first; after the hook it takes it.
TEST_F(level10_screens, the_second_shoelace_before_the_hook_says_something_comes_first) {
  ASSERT_TRUE(reach("shoelaces",
                    "tap-item 16\nadvance 100\nassert-label game iner5\n"
                    "drag-item 17 game.stick.f\nadvance 1300\n"
                    "assert-saved shoelace_hit1 true\n"
                    "drag-item 17 game.stick.f\nadvance 400\n"
                    "assert-saved shoelace_hit2 false\nassert-saved Gobj1 1\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "Something else must be done first.")) << shown;
  shoot("stick_second_shoelace_too_early.png");
  ASSERT_TRUE(
      run("drag-item 30 game.stick.f\nadvance 400\n"
          "drag-item 17 game.stick.f\nadvance 1100\n"
          "assert-saved shoelace_hit2 true\nassert-saved Gobj1 0\n"));
}

// The pot that wets the duster holds water, and its name in the strip says so.
TEST_F(level10_screens, the_pot_in_the_strip_reads_as_a_pot_of_water) {
  ASSERT_TRUE(reach("pot"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "mcContent.mcContainer.i1\ttap\tPot of water\n")) << shown;
  shoot("pot_of_water.png");
}

// The badge drawn on the clip `name` inside the clip `parent` ("<not drawn>" when it is not on
// the screen).
std::string badgeAt(Walkthrough& w, const std::string& name, const std::string& parent) {
  for (const DrawItem& it : buildDrawList(w.host().stage()))
    if (it.name == name && it.object && it.object->parent() && it.object->parent()->name() == parent)
      return it.badge;
  return "<not drawn>";
}

// A lock's cover takes no tap and says what it is; the dials write their own face, with no
// badge drawn over it.
TEST_F(level10_screens, lock_covers_say_what_they_are_and_dials_keep_their_numeral_clear) {
  auto& w = startOver();
  w.playTo("lighter");
  ASSERT_TRUE(w.host().run("tap game.main3\nadvance 100\nassert-label game main3\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_EQ(captionOf(words, "lock.lock1"), "cover") << words;
  EXPECT_TRUE(has(words, "lock.lock1\tlabel\tcover\n")) << words;
  EXPECT_EQ(badgeAt(w, "N1", "lock"), "");
  EXPECT_EQ(badgeAt(w, "N10", "lock"), "");
  leveltest::shoot(w, kShots, "detergent_lock_cover.png");
  ASSERT_TRUE(w.host().run("tap game.main2\nadvance 100\n")) << w.host().error();
  w.playTo("flaps");
  ASSERT_TRUE(w.host().run("tap game.main7\nadvance 100\ntap game.main8\nadvance 100\n"
                           "tap game.zoom17\nadvance 100\nassert-label game zoom17\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_EQ(captionOf(words, "box.dials.lock1"), "cover") << words;
  EXPECT_EQ(badgeAt(w, "N1", "dials"), "");
  leveltest::shoot(w, kShots, "fuse_box_cover.png");
}

// The clue flaps' digits are the fuse box lock's code, and the board says so.
TEST_F(level10_screens, the_flap_board_names_the_lock_its_digits_open) {
  auto& w = startOver();
  w.playTo("six-dials");
  ASSERT_TRUE(w.host().run("tap game.main5\nadvance 100\ntap game.main6\nadvance 100\n"
                           "tap game.zoom11\nadvance 100\ntap game.flaps.N2\nadvance 100\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "flaps.caption\ttext\tflap board: the fuse box lock's code\n")) << words;
  EXPECT_TRUE(has(words, "flaps.N2.clue\ttext\t5\n")) << words;
}

// The milk poured on the lit stove stands on it, boiling, from the pour on; before, the lit
// stove holds nothing.
TEST_F(level10_screens, the_milk_poured_on_the_stove_is_drawn_boiling_there) {
  auto& w = startOver();
  w.playTo("last-key");
  ASSERT_TRUE(w.host().run("tap-item 8\nadvance 100\nassert-label game iner4\n"
                           "tap game.lid.mc\nadvance 1500\ntap game.lid.pt1\nadvance 2500\n"
                           "tap game.closeBtn\nadvance 100\ntap game.main8\nadvance 100\n"
                           "tap game.main7\nadvance 100\ntap game.main6\nadvance 100\n"
                           "tap game.main5\nadvance 100\ntap game.main4\nadvance 100\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_FALSE(has(words, "boiling milk")) << words;
  ASSERT_TRUE(w.host().run("drag-item 31 game.stove.f\nadvance 6500\n"
                           "assert-saved milk_hit1 true\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "stove.milk\tlabel\tboiling milk\n")) << words;
  leveltest::shoot(w, kShots, "stove_milk_boiling.png");
  // Seen again after leaving, it still stands there.
  ASSERT_TRUE(w.host().run("tap game.main5\nadvance 100\ntap game.main4\nadvance 100\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "stove.milk\tlabel\tboiling milk\n")) << wordsOnScreen(w);
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The message a close-up shows on entry leaves the title of what it shows free: the fuse box's
// before its clues are seen.
TEST_F(level10_screens, the_clue_message_leaves_the_fuse_boxs_title_free) {
  auto& w = startOver();
  w.playTo("six-dials");
  ASSERT_TRUE(w.host().run("tap game.main5\nadvance 100\ntap game.main6\nadvance 100\n"
                           "tap game.main7\nadvance 100\ntap game.main8\nadvance 100\n"
                           "tap game.zoom17\nadvance 100\nassert-label game zoom17\n"))
      << w.host().error();
  std::vector<leveltest::ScreenCaption> clips;
  std::vector<leveltest::ScreenText> texts;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips, nullptr, &texts), "");
  Rect title{}, message{};
  for (const auto& t : texts) {
    if (t.path == "stage.root.MC1.MainRefMc.gameMc.box.caption") title = t.rect;
    if (t.text == "Find the clue first.") message = t.rect;
  }
  ASSERT_GT(title.width, 0) << "the box's title is not drawn";
  ASSERT_GT(message.width, 0) << "the message is not drawn";
  EXPECT_FALSE(overlap(title, message));
  leveltest::shoot(w, kShots, "fuse_box_message.png");
}

// The butterfly lock's twin in main1, opened there: the Butterfly lies where the dials stood and
// is named in full, over no dial.
TEST_F(level10_screens, the_opened_twin_shows_its_item_whole_and_clear_of_its_dials) {
  auto& w = startOver();
  w.playTo("board");
  ASSERT_TRUE(w.host().run("tap game.main4\nadvance 100\ntap game.main3\nadvance 100\n"
                           "tap game.main2\nadvance 100\ntap game.main1\nadvance 100\n"
                           "dial game.twin1 N 9 3 7 5\ntap game.twin1.lock1\nadvance 3000\n"
                           "assert-saved num1_Corrected true\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_EQ(captionOf(words, "twin1.pt1"), "Butterfly") << words;
  EXPECT_FALSE(has(words, "twin1.N4\t")) << words;
  leveltest::shoot(w, kShots, "butterfly_twin_open.png");
}

}  // namespace
}  // namespace lf::level10test
