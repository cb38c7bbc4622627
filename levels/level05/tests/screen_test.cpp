// What level 5's screens tell a player who reads only them, played through taps on the engine's
// shell double: the opened rings say that they used up the Laptop and their clue paper, and a
// strip item that opens a view of its own shows no magnifier inside a view where a press on it
// opens nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/strip_words.h"
#include "levels/level05/logic.h"
#include "tests/levels/level_double.h"
#include "tests/levels/walkthrough.h"

namespace lf::level05test {
namespace {

using Level5Run = leveltest::LevelRunOf<level05::Symbol2_1, 5>;

bool holds(level05::Symbol2_1& mc, int item) {
  const Array& list = mc.data().invFrameHint.items();
  for (size_t k = 0; k < list.length(); ++k)
    if (static_cast<int>(list.get(k).toNumber()) == item) return true;
  return false;
}

// The role of the strip slot that shows `item` (None when no slot shows it).
Role slotRole(level05::Symbol2_1& mc, int item) {
  for (int k = 1; k <= mc.inventaryitemcount; ++k)
    if (auto s = std::dynamic_pointer_cast<MovieClip>(mc.lookup("mcContent.mcContainer.i" + std::to_string(k))))
      if (s->visible() && s->currentFrame() == item) return s->role();
  return Role::None;
}

std::string wordsShown(level05::Symbol2_1& mc) {
  const auto* shown = mc.messageShown();
  return shown ? shown->words : std::string();
}

constexpr const char* kUsedUp = "The Laptop and the rings' clue paper were used up.";

// The rings solved by their turns: the Laptop and the rings' clue paper leave the strip, and
// the opening says so; entering the opened rings again says nothing more.
TEST(level05_screen, the_opened_rings_say_they_used_up_the_laptop_and_the_paper) {
  Level5Run r;
  ASSERT_TRUE(r.playTo("laptop"));
  auto& mc = r.mc();
  ASSERT_TRUE(holds(mc, 17));
  ASSERT_TRUE(holds(mc, 21));
  ASSERT_TRUE(r.run("tap game.zoom17\nadvance 100\n"
                    "tap game.aaa.n1\ntap game.aaa.n2\ntap game.aaa.n2\ntap game.aaa.n2\n"
                    "tap game.aaa.n1\ntap game.aaa.n3\ntap game.aaa.n3\ntap game.aaa.n4\n"
                    "tap game.aaa.n4\ntap game.aaa.n2\ntap game.aaa.n1\ntap game.aaa.n1\n"
                    "tap game.aaa.n4\ntap game.aaa.n3\nadvance 1500\n"
                    "assert-saved puzzlesolved17 true\n"));
  EXPECT_FALSE(holds(mc, 17));
  EXPECT_FALSE(holds(mc, 21));
  EXPECT_EQ(wordsShown(mc), kUsedUp);
  ASSERT_TRUE(r.run("advance 4500\ntap game.downbtn\nadvance 100\ntap game.zoom17\nadvance 100\n"));
  EXPECT_NE(wordsShown(mc), kUsedUp);
}

// In iner8 a press on the Laptop or the rings' clue paper opens nothing; both slots still read
// as things with a view of their own (a magnifier), as they do in the room, and a tap there says
// to leave the view first; back in the room a tap opens the view.
TEST(level05_screen, strip_items_with_a_view_read_alike_everywhere_and_say_where_they_open) {
  Level5Run r;
  ASSERT_TRUE(r.playTo("cluepaper"));
  auto& mc = r.mc();
  // The four-dial lock of zoom15 (3 2 3 2) gives the Weight and the Laptop; iner8 beside it
  // then holds the rings' clue paper.
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom15\nadvance 100\n"
                    "dial game.lock N 3 2 3 2\nadvance 1500\ntap game.lock.oc\nadvance 2500\n"
                    "tap game.lock.oc1\nadvance 2500\ntap game.taskcompl.btclose\nadvance 100\n"
                    "tap game.iner8\nadvance 100\ntap game.paper.oc\nadvance 2500\n"
                    "assert-label game iner8\n"));
  EXPECT_EQ(slotRole(mc, 17), Role::Look);
  EXPECT_EQ(slotRole(mc, 21), Role::Look);
  ASSERT_TRUE(r.run("tap-item 17\nadvance 100\nassert-label game iner8\n"));
  EXPECT_EQ(wordsShown(mc), engine::kLeaveViewWords);
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\nassert-label game main1\n"));
  EXPECT_EQ(slotRole(mc, 17), Role::Look);
  EXPECT_EQ(slotRole(mc, 21), Role::Look);
}

// The Candle opens its own view on a tap; pressed and moved onto the candle holder it is
// dragged there as any item is (the holder takes only the lit candle, so it comes home), and no
// view opens on the way.
TEST(level05_screen, the_candle_pressed_and_moved_is_dragged_not_opened) {
  Level5Run r;
  ASSERT_TRUE(r.playTo("fire-stick"));
  auto& mc = r.mc();
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom10\nadvance 100\n"
                    "tap game.B.mc\nadvance 100\nassert-frame game.B 2\nassert-strip 11 10 2\n"));
  const Rect from = mc.lookup("mcContent.mcContainer.i2")->stageBounds();
  const Rect to = mc.lookup("B")->stageBounds();
  std::string steps = "press game.mcContent.mcContainer.i2\n";
  for (int k = 1; k <= 6; ++k) {
    const double t = k / 6.0;
    steps += "move " + std::to_string((from.x + from.width / 2) * (1 - t) + (to.x + to.width / 2) * t) +
             " " + std::to_string((from.y + from.height / 2) * (1 - t) + (to.y + to.height / 2) * t) +
             "\nadvance 16\nassert-label game zoom10\n";
  }
  ASSERT_TRUE(r.run(steps + "release game.B\nadvance 500\nassert-label game zoom10\n"
                    "assert-strip 11 10 2\nassert-saved i12_Hit false\n"
                    "tap-item 10\nadvance 100\nassert-label game iner3\n"));
  EXPECT_TRUE(holds(mc, 10));
}

}  // namespace
}  // namespace lf::level05test
