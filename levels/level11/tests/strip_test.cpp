// Level 11's strip window: three slots show at once, the rest wait behind the scroll arrows,
// and the item hint glows the item only where the player sees it. Played through the real
// input path on the engine's shell double.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level11/logic.h"
#include "platform/display/draw.h"
#include "tests/levels/walkthrough.h"

namespace lf::level11test {
namespace {

using Level11Run = leveltest::LevelRunOf<level11::GameMc_11, 11>;

constexpr int kClapper = 2;

// The slots drawn on the screen, by number.
std::vector<int> drawnSlots(Level11Run& r) {
  std::vector<int> drawn;
  for (const DrawItem& it : buildDrawList(r.h().stage()))
    for (int k = 1; k <= 30; ++k)
      if (it.object == r.mc().slot(k).get()) drawn.push_back(k);
  return drawn;
}

// The clappers taken first, then the handle, the box, the stick and the cloth: each new item
// shifts the others on, and the clappers end in slot 5, below the strip's window.
void clapperInSlotFive(Level11Run& r) {
  ASSERT_TRUE(r.playTo("clappers"));
  struct PickUp {
    const char* view;
    bool cover;  // the item lies under a cover, tapped open first
  };
  for (const PickUp& p : {PickUp{"zoom6", true}, PickUp{"zoom8", false}, PickUp{"zoom19", false},
                          PickUp{"zoom30", true}}) {
    ASSERT_TRUE(r.run(std::string("tap game.") + p.view + "\nadvance 100\n" +
                      (p.cover ? "tap game.obj.mc\nadvance 700\n" : "") +
                      "tap game.obj.oc\nadvance 2500\ntap game.downbtn\nadvance 100\n"))
        << p.view << ": " << r.h().error();
  }
  ASSERT_EQ(r.h().strip(), (std::vector<int>{34, 15, 8, 6, kClapper}));
}

TEST(level11_strip, only_the_slots_in_its_window_are_drawn_and_tapped) {
  Level11Run r;
  clapperInSlotFive(r);
  ASSERT_FALSE(HasFatalFailure());
  // The window shows slots 1 to 3; slots 4 and 5 hold items but are neither drawn nor tapped.
  std::vector<int> drawn = drawnSlots(r);
  EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(r.mc().slot(5)->visible());
  EXPECT_FALSE(r.run("tap game.mcContent.mcContainer.i5\n"));
  EXPECT_NE(r.h().error().find("hidden"), std::string::npos) << r.h().error();
  // Each tap on the lower arrow moves the window one slot on.
  ASSERT_TRUE(r.run("tap game.mcScrollbar.mcDownRight\nadvance 600\n"));
  EXPECT_EQ(drawnSlots(r), (std::vector<int>{2, 3, 4}));
  ASSERT_TRUE(r.run("tap game.mcScrollbar.mcDownRight\nadvance 600\n"));
  EXPECT_EQ(drawnSlots(r), (std::vector<int>{3, 4, 5}));
  // The clappers now show and are dragged as a player drags them; the upper arrow goes back.
  ASSERT_TRUE(r.run("tap game.zoom5\nadvance 100\n"
                    "drag game.mcContent.mcContainer.i5 game.pinkAnim.i1\nadvance 400\n"
                    "assert-saved pinkhit1 true\n"));
  ASSERT_TRUE(r.run("tap game.mcScrollbar.mcUpLeft\nadvance 600\n"));
  EXPECT_EQ(drawnSlots(r), (std::vector<int>{2, 3, 4}));
}

// The clappers' item hint in zoom5: out of the window it glows the scroll direction and waits;
// each scroll asks again, and once the clappers' slot shows, the hand goes from it to the first
// empty bell.
TEST(level11_strip, the_item_hint_glows_the_arrow_exactly_while_the_item_is_out_of_view) {
  Level11Run r;
  clapperInSlotFive(r);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.zoom5\nadvance 100\ntap game.hint_btn\n"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_EQ(shell.hintRequests.size(), 1u);
  shell.answerHint(true);
  r.h().advance(700);
  ASSERT_TRUE(r.run("assert-marked 2\n"));
  auto path = r.mc().find<MovieClip>("InvenHintpath_mc");
  ASSERT_TRUE(path);
  struct Case {
    const char* taps;
    int frame;        // 7: out of view, the glow on a scroll mark; 8 on: in view
    const char* mark;  // where the glow sits on frame 7
  } cases[] = {
      {"", 7, "mcHintVis1"},
      {"tap game.mcScrollbar.mcDownRight\nadvance 600\n", 7, "mcHintVis1"},
      {"tap game.mcScrollbar.mcDownRight\nadvance 600\n", 10, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("after: ") + c.taps);
    ASSERT_TRUE(r.run(c.taps));
    const std::vector<int> drawn = drawnSlots(r);
    const bool shown = std::find(drawn.begin(), drawn.end(), 5) != drawn.end();
    EXPECT_EQ(path->currentFrame(), c.frame);
    EXPECT_EQ(shown, c.frame != 7);
    if (c.mark) {
      ASSERT_TRUE(r.mc().ghintGlow);
      auto holder = r.mc().ghintGlow->parent();
      ASSERT_TRUE(holder);
      EXPECT_EQ(holder->name(), c.mark);
      EXPECT_TRUE(r.mc().ghintGlow->visibleOnStage());
    }
  }
  ASSERT_TRUE(r.run("advance 300\nassert-hint-ends game.pinkAnim.i1\n"));
  // The down arrow goes no further than the last item: tapped on, the window keeps slot 5 (the
  // clappers) in view over the empty slots, and a new request (paid already) glows the item
  // itself.
  ASSERT_TRUE(r.run("tap game.mcScrollbar.mcDownRight\nadvance 600\n"
                    "tap game.mcScrollbar.mcDownRight\nadvance 600\n"
                    "tap game.mcScrollbar.mcDownRight\nadvance 600\ntap game.hint_btn\n"
                    "advance 700\n"));
  EXPECT_EQ(r.mc().viewFirst(), 3);
  const std::vector<int> drawn = drawnSlots(r);
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), 5), drawn.end());
  EXPECT_NE(path->currentFrame(), 7);
}

}  // namespace
}  // namespace lf::level11test
