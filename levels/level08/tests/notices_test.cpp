// Level 8's own: the notices its close-ups show on entry while their job is not done, entered
// through the room's hot spot as a player enters them, and the fire's lid read as a control.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/level08/logic.h"
#include "tests/levels/level_double.h"
#include "tests/levels/walkthrough.h"

namespace lf::level08test {
namespace {

struct Level8Double : leveltest::LevelDouble {
  Level8Double() : LevelDouble(8) {}
  // The notice frame shown (4 "find the clue first", 5 "you need an item here"), 0 for none.
  int notice() {
    auto m = std::dynamic_pointer_cast<MovieClip>(logic().lookup("Mtxt"));
    return m && m->visible() ? m->currentFrame() : 0;
  }
};

// The phone waits for its receiver, an item of the strip: it says an item is needed, not that a
// clue is missing, and says nothing once the receiver is on it.
TEST(level08_notices, the_phone_asks_for_an_item_until_its_receiver_is_on) {
  Level8Double h;
  ASSERT_TRUE(h.startSaved("main2", {}, {19})) << h.error();
  ASSERT_TRUE(h.run("advance 3000\ntap game.zoom24\nadvance 100\n")) << h.error();
  EXPECT_EQ(h.notice(), 5);
  ASSERT_TRUE(h.run("drag-item 19 game.phone\nadvance 3000\nassert-saved receiver_hit1 true\n"
                    "tap game.downbtn\nadvance 100\ntap game.zoom24\nadvance 100\n"))
      << h.error();
  EXPECT_EQ(h.notice(), 0);
}

// Lit by the air pump, the fire's lid takes a tap that opens it on the drawer buttons' clue: it
// is drawn as a button, not as a thing to take.
TEST(level08_notices, the_fires_lid_reads_as_a_button_once_the_fire_is_lit) {
  leveltest::LevelRunOf<level08::GameMc_8, 8> r;
  ASSERT_TRUE(r.playTo("air-pump"));
  ASSERT_TRUE(r.run("tap game.zoom21\nadvance 100\ndrag-item 17 game.fire\nadvance 2000\n"
                    "assert-saved airpump_hit1 true\n"));
  const std::string words = leveltest::wordsOnScreen(r.w);
  EXPECT_NE(words.find("gameMc.fire.mc\tbutton\topen\n"), std::string::npos) << words;
  ASSERT_TRUE(r.run("tap game.fire.mc\nadvance 3500\nassert-saved numberseen true\n"));
}

}  // namespace
}  // namespace lf::level08test
