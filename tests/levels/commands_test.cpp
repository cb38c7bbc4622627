// The level commands of the walkthrough language on a hosted level (level 1 on the engine's
// shell double, from a saved game made up for the case): what each checks and how it fails.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_mc.h"
#include "platform/ui/scroll_bar.h"
#include "tests/levels/level_double.h"

namespace lf::leveltest {
namespace {

using ::testing::HasSubstr;

struct Case {
  const char* line;
  bool passes;
  const char* message;  // a part of the failure
};

TEST(levels_commands, check_the_strip_the_saved_fields_and_the_marked_item) {
  LevelDouble h(1);
  ASSERT_TRUE(h.startSaved("main1", {"Clue2_Saw"}, {6, 7})) << h.error();
  const Case cases[] = {
      {"assert-strip 6 7", true, ""},
      {"assert-strip 6", false, "the strip holds 6 7, expected 6"},
      {"assert-strip", false, "the strip holds 6 7, expected empty"},
      {"assert-strip 6 x", false, "ITEMS must be item numbers, not 'x'"},
      {"assert-saved Clue2_Saw true", true, ""},
      {"assert-saved Clue3_Saw true", false, "Clue3_Saw is 'false', expected 'true'"},
      {"assert-saved nothing true", false, "the level saves no field under 'nothing'"},
      {"assert-marked 0", true, ""},
      {"assert-marked 6", false, "the inventory hint marks item 0, expected 6"},
      {"drag-item 9 game.zoom6", false, "item 9 is not in the strip (6 7)"},
      {"tap-item 9", false, "item 9 is not in the strip"},
      {"assert-exists level.gameMc.zoom6", true, ""},
      {"assert-exists game.zoom6", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(h.run(c.line), c.passes) << h.error();
    if (!c.passes) {
      EXPECT_THAT(h.error(), HasSubstr(c.message));
    }
  }
  // The slots count from 1 in the strip's order.
  EXPECT_EQ(h.slotOf(7), 2);
  h.unload();
  EXPECT_FALSE(h.run("assert-strip"));
  EXPECT_THAT(h.error(), HasSubstr("no level is hosted"));
  EXPECT_FALSE(h.run("tap game.zoom6"));
  EXPECT_THAT(h.error(), HasSubstr("there is no game now"));
}

// tap-item and drag-item reach a slot outside the strip's window as a player does: taps on the
// scroll arrow towards it (the bar's thumb moves with them), each move waited out, until the slot
// shows; the strip stays where they left it.
TEST(levels_commands, the_item_commands_scroll_the_strip_to_their_slot_by_its_arrows) {
  LevelDouble h(1);
  ASSERT_TRUE(h.startSaved("main1", {}, {2, 3, 4, 5, 6, 7})) << h.error();
  engine::GameMc& mc = h.logic();
  auto bar = std::dynamic_pointer_cast<ui::ScrollBar>(mc.lookup("mcScrollbar"));
  ASSERT_TRUE(bar);
  ASSERT_EQ(mc.viewFirst(), 1);
  ASSERT_EQ(h.slotOf(7), 6);
  ASSERT_TRUE(h.run("tap-item 7")) << h.error();
  EXPECT_EQ(mc.viewFirst(), 4);  // the fewest taps: slot 6 ends the window
  EXPECT_GT(bar->scrollPosition(), 0);
  ASSERT_EQ(mc.currentLabel(), "main1");
  ASSERT_TRUE(h.run("drag-item 2 game.hint_btn")) << h.error();
  EXPECT_EQ(mc.viewFirst(), 1);
  EXPECT_DOUBLE_EQ(bar->scrollPosition(), 0);
}

}  // namespace
}  // namespace lf::leveltest
