// Level 2's screens as a player reads them, on the whole shell through the real input path: what
// each view says a player can do there.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level02test {
namespace {

using level02_screens = leveltest::ScreensOf<2>;
using leveltest::wordsOnScreen;

using leveltest::StageSnapshots;

bool has(const std::string& words, const std::string& line) {
  return words.find(line) != std::string::npos;
}

// The catch game says how it is played and what wins it, beside its score.
TEST_F(level02_screens, the_catch_game_says_how_to_play_it_and_what_wins) {
  ASSERT_TRUE(reach("player", "tap game.canim.zoom33\nadvance 100\nassert-label game zoom33\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown,
                  "tv.game.rules\ttext\tCatch the falling boxes: the catcher follows the "
                  "pointer.\n"))
      << shown;
  EXPECT_TRUE(has(shown, "tv.game.goal\ttext\t110 points win\n")) << shown;
  EXPECT_TRUE(has(shown, "tv.game.txtScore\ttext\t0\n")) << shown;
  // The catcher, steered out from under the words into the play area, is named.
  ASSERT_TRUE(run("move 400 250\nadvance 1500\n"));
  EXPECT_TRUE(has(words(), "\tlabel\tcatcher\n")) << words();
  shoot("catch_game.png");
}

// The line the screen's words give the thing at `path` ("" when none).
std::string lineOf(const std::string& words, const std::string& path) {
  const std::string key = "gameMc." + path + "\t";
  for (size_t at = words.find(key); at != std::string::npos; at = words.find(key, at + 1))
    if (at >= 1 && words[at - 1] == '.') return words.substr(at, words.find('\n', at) - at);
  return "";
}

// Each keyhole names the shape its key carries ("Key (star)" goes into "keyhole (star)"), and
// the card lock is named by its room, as the catch game's clue names it before the lock has been
// seen.
TEST_F(level02_screens, keyholes_name_their_shapes_and_the_card_lock_its_room) {
  struct Case {
    const char* step;   // the walkthrough's step before
    const char* lines;  // into the view
    const char* path;
    const char* line;  // its role and words
  };
  const Case cases[] = {
      {"star-key", "tap game.zoom4\nadvance 100\n", "kanim.hit", "drop\tkeyhole (star)"},
      {"ladder-up", "tap game.zoom13\nadvance 100\n", "kanim.hit", "drop\tkeyhole (circle)"},
      {"buttons", "tap game.downbtn\nadvance 100\ntap game.zoom30\nadvance 100\n", "kanim.hit",
       "drop\tkeyhole (#)"},
      {"lock26", "", "zoom34", "look\tcard lock (third room)"},
      {"catch-game", "tap game.zoom32\nadvance 100\ntap game.canim.zoom33\nadvance 100\n", "tv.code",
       "text\tcard lock (third room): 2 3 5 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " " + c.path);
    auto& w = startOver();
    w.playTo(c.step);
    ASSERT_TRUE(w.host().run(c.lines)) << w.host().error();
    const std::string words = wordsOnScreen(w);
    EXPECT_EQ(lineOf(words, c.path), std::string("gameMc.") + c.path + "\t" + c.line) << words;
  }
  auto& w = startOver();
  w.playTo("lock26");
  ASSERT_TRUE(w.host().run("tap game.zoom34\nadvance 100\n")) << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "\tcard lock (third room)\n")) << words;
  w.host().snapshots().setDir(StageSnapshots::folder("level02_screens"));
  EXPECT_EQ(w.host().snapshots().take(w.host().stage(), "card_lock.png"), "");
}

// Each box's close-up calls the box by the name its room's spot gives it.
TEST_F(level02_screens, a_box_is_called_inside_its_close_up_as_its_room_calls_it) {
  struct Case {
    const char* step;  // the walkthrough's step after which the room holds the spot
    const char* spot;
    const char* title;
    const char* open;  // what opens the box, where its cover hides its name
  };
  const Case cases[] = {{"new-game", "zoom8", "battery box", ""},
                        {"new-game", "zoom14", "red box", "tap game.box.lid\nadvance 1500\n"},
                        {"lock26", "zoom27", "spray box", "tap game.box.lid\nadvance 1500\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spot);
    startOver();
    ASSERT_TRUE(reach(c.step));
    const std::string room = words();
    EXPECT_NE(lineOf(room, c.spot).find(std::string("\t") + c.title), std::string::npos) << room;
    ASSERT_TRUE(run(std::string("tap game.") + c.spot + "\nadvance 100\n" + c.open));
    const std::string view = words();
    const std::string box = lineOf(view, "box");
    EXPECT_EQ(box.substr(box.rfind('\t') + 1), c.title) << view;
  }
}

// An item offered in a view is marked as a thing to take and called by its name, wherever it
// lies: in a box, behind the keypad, in a lock of either form.
TEST_F(level02_screens, an_offered_item_is_marked_as_a_thing_to_take_with_its_name) {
  struct Case {
    const char* step;   // the walkthrough's step before
    const char* lines;  // to the moment the item is offered
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"new-game", "tap game.zoom8\nadvance 100\ntap game.box\nadvance 1500\n", "box.mc1",
       "Battery"},
      {"keypad-cover",
       "tap game.zoom60\nadvance 100\ntap game.keypad.Le8\ntap game.keypad.Le6\n"
       "tap game.keypad.Le7\ntap game.keypad.Le5\ntap game.keypad.ok\nadvance 1000\n",
       "keypad.mc", "Bowl With Grains"},
      {"paper", "tap game.zoom3\nadvance 100\ndial game.lock n 6 7 2\nadvance 1000\n",
       "lock.mc", "Key (star)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOver();
    ASSERT_TRUE(reach(c.step, c.lines));
    const std::string shown = words();
    EXPECT_EQ(lineOf(shown, c.path), std::string("gameMc.") + c.path + "\tobject\t" + c.name)
        << shown;
  }
}

// The places that take an item once another step is done say what they show then: the machine
// after the oil, the empty glass, the fuse box's keyhole and then the open fuse box; the box's
// name stays in the words beside the keyhole drawn over it.
TEST_F(level02_screens, a_place_for_an_item_says_what_it_shows_as_it_waits_for_one) {
  struct Case {
    const char* step;   // the walkthrough's step before
    const char* lines;  // into the view, to the moment the place waits
    const char* path;
    const char* line;   // its role and words
    const char* picture;
  };
  const Case cases[] = {
      {"oil", "tap game.zoom12\nadvance 100\n", "oanim", "drop\tmachine", "machine.png"},
      {"oil", "tap game.zoom12\nadvance 100\ndrag-item 10 game.oanim\nadvance 2000\n", "oanim",
       "drop\tmachine (oiled, jammed by a wire)", "machine_oiled.png"},
      {"oil",
       "tap game.zoom12\nadvance 100\ndrag-item 10 game.oanim\nadvance 2000\n"
       "drag-item 7 game.oanim\nadvance 1500\n",
       "oanim", "label\tmachine (running)", "machine_running.png"},
      {"door",
       "tap game.zoom15\nadvance 100\ntap game.glass.mc\nadvance 2500\ntap game.downbtn\n"
       "advance 100\ntap-item 13\nadvance 100\n",
       "tanim", "drop\tdrinking glass (empty)", "glass_empty.png"},
      {"door",
       "tap game.zoom15\nadvance 100\ntap game.glass.mc\nadvance 2500\ntap game.downbtn\n"
       "advance 100\ntap-item 13\nadvance 100\ndrag-item 12 game.tanim\nadvance 1500\n",
       "tanim", "label\tdrinking glass (full)", "glass_full.png"},
      {"fuse", "tap game.zoom21\nadvance 100\n", "banim.hit", "drop\tkeyhole", "fuse_box.png"},
      {"fuse", "tap game.zoom21\nadvance 100\ndrag-item 18 game.banim.hit\nadvance 1000\n",
       "banim", "drop\tfuse box", "fuse_box_open.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    startOver();
    ASSERT_TRUE(reach(c.step, c.lines));
    const std::string shown = words();
    EXPECT_EQ(lineOf(shown, c.path), std::string("gameMc.") + c.path + "\t" + c.line) << shown;
    shoot(c.picture);
  }
}

// The ball track says where its balls stand after each tap: the first ball pushed twice lies
// against the second, whose tap sends it back to the start.
TEST_F(level02_screens, the_ball_track_says_where_its_balls_stand) {
  ASSERT_TRUE(reach("tin", "tap game.zoom2\nadvance 100\n"));
  host().snapshots().setDir(StageSnapshots::folder("level02_screens"));
  struct Case {
    const char* tap;  // the ball tapped before ("" none)
    const char* words;
    const char* picture;
  };
  const Case cases[] = {{"", "balls apart", "balls_apart.png"},
                        {"ball", "balls halfway together", "balls_halfway.png"},
                        {"ball", "balls together", "balls_together.png"},
                        {"ball1", "balls apart", "balls_sent_back.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    if (*c.tap) {
      ASSERT_TRUE(run(std::string("tap game.mover.") + c.tap + "\nadvance 700\n"));
    }
    const std::string shown = words();
    EXPECT_EQ(lineOf(shown, "mover"),
              std::string("gameMc.mover\tlabel\tball track (") + c.words + ")")
        << shown;
    EXPECT_EQ(host().snapshots().take(host().stage(), c.picture), "");
  }
  ASSERT_TRUE(run("assert-saved puzzlesolved22 true\n"));
}

// The screwdriver lock is a code lock whose code the glass shows once the tin is poured into it:
// entered before that, it says the clue is elsewhere, never that an item is needed there, also
// when the player comes from the wire reel, which does wait for an item. Once the tin is in the
// glass the lock says nothing.
TEST_F(level02_screens, the_screwdriver_lock_says_its_clue_is_elsewhere_until_the_glass_shows_it) {
  ASSERT_TRUE(reach("door", "tap game.zoom19\nadvance 100\n"));
  EXPECT_TRUE(has(words(), "\ttext\tYou need an item here.\n")) << words();
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\ntap game.zoom16\nadvance 100\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, "Mtxt.txt.txt\ttext\tThe clue for this is somewhere else.\n")) << shown;
  EXPECT_FALSE(has(shown, "You need an item here.")) << shown;
  shoot("screwdriver_lock_before_the_tin.png");
  // The tin poured into the glass: the lock's clue is shown, the lock says nothing.
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));
  ASSERT_TRUE(reach("glass", "tap game.zoom16\nadvance 100\n"));
  shown = words();
  EXPECT_FALSE(has(shown, "Mtxt")) << shown;
}

}  // namespace
}  // namespace lf::level02test
