// Level 15's screens as a player reads them, in the whole shell: the tile board says when it is
// solved, the one gate reads as one, the machine names only the stone it holds, names its stone
// slot and draws its name clear of its button, the snake says what the pungi did to it, each move
// of the lever says in main1 what it did, the lever's indicators say how it stands and where the
// lever is, and a ring pressed before its order was seen says so.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/display/display.h"

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level15test {
namespace {

using level15_screens = leveltest::ScreensOf<15>;
using leveltest::wordsOnScreen;

using leveltest::ScreenCaption;

using leveltest::has;

TEST_F(level15_screens, each_step_says_what_it_did) {
  const std::string solved = "gameMc.B.state\ttext\tsolved";
  ASSERT_TRUE(reach("ring-orders", "tap game.zoom60\nadvance 100\n"));
  EXPECT_FALSE(has(words(), solved)) << words();
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));
  ASSERT_TRUE(reach("tile-board", "tap game.zoom60\nadvance 100\n"));
  EXPECT_TRUE(has(words(), solved)) << words();
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));

  // The lever set: main1 says what it did, and still does for a player who looks late.
  ASSERT_TRUE(reach("lever-set"));
  ASSERT_EQ(host().label(), "main1");
  EXPECT_TRUE(has(words(), "The lever is in: the gate opens halfway.")) << words();
  // One gate: its close-up and the way through it read as such, not as two numbered gates.
  {
    const std::string room = words();
    EXPECT_TRUE(has(room, "gameMc.zoom62\tlook\tgate\n")) << room;
    EXPECT_TRUE(has(room, "gameMc.gate.main3\tgo\tthrough the gate\n")) << room;
  }

  // The machine: the raw stone set reads in its name until the compartment opens on the polished
  // one; taken, the machine holds nothing. Its name is drawn clear of its button. (By the frame
  // the machine rests on: 14 the first stone set, 114 its compartment open, 115 its small stone
  // taken.)
  std::map<int, std::string> machineSays;
  std::string slotSays;
  bool nameClear = true, buttonSeen = false;
  walk().afterEachCommand([&](const std::string&) {
    std::vector<ScreenCaption> clips;
    if (!host().snapshots().captions(host().stage(), clips).empty()) return;
    const ScreenCaption* machine = nullptr;
    const ScreenCaption* button = nullptr;
    for (const auto& c : clips) {
      if (c.path == "stage.root.MC1.MainRefMc.gameMc.sanim") machine = &c;
      if (c.path == "stage.root.MC1.MainRefMc.gameMc.sanim.btn1") button = &c;
      if (c.path == "stage.root.MC1.MainRefMc.gameMc.sanim.f") slotSays = c.role + "\t" + c.text;
    }
    auto clip = machine ? dynamic_cast<const MovieClip*>(machine->object) : nullptr;
    if (!clip) return;
    machineSays[clip->currentFrame()] = machine->role + "\t" + machine->text;
    if (!button) return;
    buttonSeen = true;
    const Rect& r = machine->rect;
    const Rect& b = button->bounds;
    if (r.x < b.right() && b.x < r.right() && r.y < b.bottom() && b.y < r.bottom())
      nameClear = false;
  });
  ASSERT_TRUE(reach("machine"));
  walk().afterEachCommand(nullptr);
  EXPECT_EQ(machineSays[14], "\tmachine (Stone (raw))");  // words on a clip that takes no tap
  EXPECT_EQ(machineSays[114], "\tmachine");
  EXPECT_EQ(machineSays[115], "drop\tmachine");
  // The slot drawn on the machine says what it is (the whole machine takes the stone).
  EXPECT_EQ(slotSays, "\tstone slot");  // words on a clip that takes no tap
  EXPECT_TRUE(buttonSeen);
  EXPECT_TRUE(nameClear);

  // The pungi played: the snake says it is charmed.
  bool charmed = false;
  walk().afterEachCommand([&](const std::string&) {
    charmed = charmed || has(words(), "gameMc.manim.pos\ttext\tcharmed snake");
  });
  ASSERT_TRUE(reach("snake"));
  walk().afterEachCommand(nullptr);
  EXPECT_TRUE(charmed);

  // The lever pulled: main1 says the gate opens all the way; the indicators say how it stands.
  ASSERT_TRUE(reach("lever-pull"));
  ASSERT_EQ(host().label(), "main1");
  EXPECT_TRUE(has(words(), "The lever is down: the gate opens all the way.")) << words();
  ASSERT_TRUE(run("tap game.zoom61\nadvance 100\n"));
  const std::string shown = words();
  EXPECT_FALSE(has(shown, "The lever is down")) << shown;  // gone with the tap
  EXPECT_TRUE(has(shown, "gameMc.I1.pos\ttext\tlever: down")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.I2.pos\ttext\tlever: pulled")) << shown;
  // The indicators' view says where the lever to pull is, and the room's spot calls it what it is.
  EXPECT_TRUE(has(shown, "gameMc.where\ttext\tThe lever to pull is in the lever slot.")) << shown;
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));
  EXPECT_TRUE(has(words(), "gameMc.zoom61\tlook\tlever indicators")) << words();
}

// A ring's whole order pressed before the close-up showing that order was opened counts for
// nothing, and the ring says why, without the order; once that order was seen, the same presses
// solve it.
TEST_F(level15_screens, a_ring_pressed_before_its_order_was_seen_says_so) {
  const char* unseen = "This ring's order has not been seen yet.";
  ASSERT_TRUE(reach("new-game",
                    "tap game.zoom6\nadvance 100\ntap game.A.ring1.n1\nadvance 100\n"
                    "tap game.A.ring1.n2\nadvance 100\n"));
  EXPECT_FALSE(has(words(), unseen)) << words();  // not before the whole order
  ASSERT_TRUE(run("tap game.A.ring1.n3\nadvance 100\nassert-saved puzzlesolved8 false\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, unseen)) << shown;
  EXPECT_FALSE(has(shown, "Something else must be done first.")) << shown;
  ASSERT_TRUE(
      run("tap game.downbtn\nadvance 100\ntap game.zoom2\nadvance 100\n"
          "tap game.downbtn\nadvance 100\ntap game.zoom6\nadvance 100\n"
          "tap game.A.ring1.n1\nadvance 100\ntap game.A.ring1.n2\nadvance 100\n"
          "tap game.A.ring1.n3\nadvance 1500\nassert-saved puzzlesolved8 true\n"));
  EXPECT_FALSE(has(words(), unseen)) << words();
}

}  // namespace
}  // namespace lf::level15test

namespace lf::level15test {
namespace {

// A tile board says its rule on the refused move: a tile tapped after one that is not its
// neighbour refuses the pair in words (the tiles keep their numbers meanwhile); the picked tile
// tapped again is only let go.
TEST_F(level15_screens, a_tile_board_says_which_tiles_swap) {
  auto& w = startOver();
  w.playTo("ring-orders");
  ASSERT_TRUE(w.host().run("tap game.zoom60\nadvance 100\ntap game.B.i6\nadvance 100\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.B.i2\tbutton\t2\n")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.B.i6\nadvance 300\n")) << w.host().error();
  EXPECT_FALSE(has(wordsOnScreen(w), "A tile swaps only with a tile next to it.")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.B.i6\ntap game.B.i1\nadvance 300\n"
                           "assert-frame game.B.i6 2\nassert-frame game.B.i1 1\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "\ttext\tA tile swaps only with a tile next to it.")) << wordsOnScreen(w);
  w.host().snapshots().setDir(leveltest::StageSnapshots::folder("level15_screens"));
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), "tile_board_refused.png"), "");
}

// The dial lock opens by a tap on the lock, whose caption says so; the skips of the level show
// their price as the other levels' do.
TEST_F(level15_screens, the_dial_lock_says_a_tap_opens_it_and_the_skips_show_their_price) {
  auto& w = startOver();
  w.playTo("tile-board");
  ASSERT_TRUE(w.host().run("tap game.zoom1\nadvance 100\n")) << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.L.lock1\tbutton\ttry the code\n")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\n")) << w.host().error();
  w.playTo("third-room");
  ASSERT_TRUE(w.host().run("tap game.zoom13\nadvance 100\n"
                           "drag-item 5 game.sanim\nadvance 700\ndrag-item 5 game.sanim\nadvance 700\n"
                           "drag-item 5 game.sanim\nadvance 700\ndrag-item 5 game.sanim\nadvance 1000\n"
                           "assert-visible game.skip true\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.skip\tbutton\t20\n")) << wordsOnScreen(w);
  w.host().snapshots().setDir(leveltest::StageSnapshots::folder("level15_screens"));
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), "symbol_panel_skip.png"), "");
}

}  // namespace
}  // namespace lf::level15test
