// Level 254's objects and end in play, each started from a saved game at the point that matters,
// on the engine's shell double through the stage's real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level254/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level254test {
namespace {

using level254::Data_254;
using level254::GameMc_2;

std::string mc(std::string_view p) { return "game." + std::string(p); }

struct Level254Double : leveltest::LevelDouble {
  Level254Double() : LevelDouble(254) {}
  using enginetest::DoubleHost::writeSavedRecord;
  GameMc_2& logic254() { return logicAs<GameMc_2>(); }
  Data_254& data() { return logic254().data(); }
  std::shared_ptr<MovieClip> at(std::string_view path) { return logic().find<MovieClip>(path); }
  int frame(std::string_view path) {
    auto c = at(path);
    return c ? c->currentFrame() : 0;
  }
  bool message(int n) {
    auto m = at("Mtxt");
    return m && m->visible() && m->currentFrame() == n;
  }
  long plays(const std::string& sound) {
    auto p = this->sound().played();
    return std::count(p.begin(), p.end(), sound);
  }
};

class level254_objects : public ::testing::Test {
 protected:
  Level254Double h;
  bool tap(std::string_view p, double ms = 100) {
    return h.run("tap " + mc(p) + "\nadvance " + std::to_string(ms));
  }
  bool drag(int item, std::string_view target, double ms = 100) {
    return h.run("drag-item " + std::to_string(item) + " " + mc(target) + "\nadvance " +
                 std::to_string(ms));
  }
};

// The flags of play before the screwed cover: every item but the Wheel taken, the Rope on the
// magnet.
const std::vector<std::string> kBeforeCover{"tutovar",    "click_1",    "click_2",
                                            "click_3",    "obj_taken1", "obj_taken2",
                                            "obj_taken3", "obj_taken5", "obj_hit1"};
std::vector<std::string> with(std::vector<std::string> base, std::vector<std::string> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

TEST_F(level254_objects, the_cover_takes_its_two_items_in_order) {
  ASSERT_TRUE(h.startSaved("zoom3", kBeforeCover, {5, 1})) << h.error();
  EXPECT_TRUE(h.message(5));  // it waits for an item
  // The Magnet with rope first: refused, back in its slot.
  ASSERT_TRUE(drag(5, "mc3")) << h.error();
  EXPECT_FALSE(h.data().obj_hit[3]);
  EXPECT_EQ(h.strip(), (std::vector<int>{5, 1}));
  EXPECT_EQ(h.frame("mc3"), 1);
  // The Screw Driver opens it to state B, which asks for the next item.
  ASSERT_TRUE(drag(1, "mc3", 2000)) << h.error();
  EXPECT_TRUE(h.data().obj_hit[2]);
  EXPECT_EQ(h.at("mc3")->currentLabel(), "a2");
  EXPECT_TRUE(h.message(5));
  EXPECT_EQ(h.plays("screw"), 1);
  // The Magnet with rope plays on from state B to the Wheel, without stopping there again.
  ASSERT_TRUE(drag(5, "mc3", 1500)) << h.error();
  EXPECT_TRUE(h.data().obj_hit[3]);
  EXPECT_EQ(h.frame("mc3"), 71);
  EXPECT_EQ(h.plays("magnet"), 1);
  EXPECT_TRUE(h.strip().empty());
  EXPECT_EQ(h.data().pcount.get(), 0);  // drops give no progress
  ASSERT_TRUE(tap("mc3.mc", 2500)) << h.error();
  EXPECT_TRUE(h.data().obj_taken[4]);
  EXPECT_EQ(h.strip(), std::vector<int>{4});
  EXPECT_EQ(h.data().pcount.get(), 18);
}

TEST_F(level254_objects, the_cover_resumes_in_the_state_its_flags_give) {
  ASSERT_TRUE(h.startSaved("zoom3", with(kBeforeCover, {"obj_hit2", "obj_hit3"}), {})) << h.error();
  EXPECT_EQ(h.frame("mc3"), 71);  // state C at once, without the fishing sound
  EXPECT_EQ(h.plays("magnet"), 0);
  EXPECT_TRUE(h.at("mc3.mc")->visible());
}

// The openers and the code lock's wheels act on the press, before any release; the item in an
// opened object is taken by a tap, so a press alone leaves it.
TEST_F(level254_objects, openers_and_wheels_answer_the_press) {
  ASSERT_TRUE(h.startSaved("zoom6", {"tutovar"}, {})) << h.error();
  ASSERT_TRUE(h.run("press game.ropes.hit\nadvance 10")) << h.error();
  EXPECT_TRUE(h.data().click[3]);
  EXPECT_GT(h.frame("ropes"), 1);
  ASSERT_TRUE(h.run("release game.ropes\nadvance 2000")) << h.error();
  ASSERT_TRUE(h.run("press game.ropes.mc\nadvance 500")) << h.error();
  EXPECT_TRUE(h.at("ropes.mc")->visible());
  ASSERT_TRUE(h.run("release game.ropes.mc\nadvance 2500")) << h.error();
  EXPECT_FALSE(h.at("ropes.mc")->visible());
  EXPECT_TRUE(h.data().obj_taken[3]);
  h.unload();
  ASSERT_TRUE(h.startSaved("zoom5", {"tutovar", "click_4"}, {})) << h.error();
  ASSERT_TRUE(h.run("press game.lock.n1\nadvance 10")) << h.error();
  EXPECT_EQ(h.frame("lock.n1"), 2);
  ASSERT_TRUE(h.run("release game.lock.n1\nadvance 10")) << h.error();
  EXPECT_EQ(h.frame("lock.n1"), 2);  // the release turns nothing further
}

TEST_F(level254_objects, the_code_lock_needs_the_cupboard_and_its_wheels_only_go_forward) {
  ASSERT_TRUE(h.startSaved("zoom5", {"tutovar"}, {})) << h.error();
  EXPECT_TRUE(h.message(4));
  ASSERT_TRUE(h.run("dial game.lock n 2 4 6 6\nadvance 1000")) << h.error();
  EXPECT_FALSE(h.data().click[5]);  // the code, but the cupboard is shut
  EXPECT_EQ(h.label(), "zoom5");
  // Past its picture a wheel cannot come back; on its last picture it stays.
  for (int t = 0; t < 10; ++t) ASSERT_TRUE(tap("lock.n1", 0)) << h.error();
  EXPECT_EQ(h.frame("lock.n1"), 8);
  // Entered again: every wheel on picture 1; with the cupboard open the same presses solve it.
  h.unload();
  ASSERT_TRUE(h.startSaved("zoom5", {"tutovar", "click_4"}, {})) << h.error();
  EXPECT_FALSE(h.message(4));
  EXPECT_EQ(h.frame("lock.n1"), 1);
  EXPECT_FALSE(h.at("lock.clue1")->visible());
  ASSERT_TRUE(h.run("dial game.lock n 2 4 6 6")) << h.error();
  EXPECT_TRUE(h.data().click[5]);
  EXPECT_TRUE(h.at("lock.clue1")->visible());
  EXPECT_EQ(h.frame("lock.lockMc"), 2);
  EXPECT_FALSE(h.logic().mouseEnabled());  // input off until the room
  EXPECT_EQ(h.data().pcount.get(), 0);     // no progress step
  h.advance(790);
  EXPECT_EQ(h.label(), "zoom5");
  h.advance(20);
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.logic().mouseEnabled());
  // The machine of the room has stopped and played its stop sound, once.
  EXPECT_EQ(h.frame("machine"), 186);
  EXPECT_TRUE(h.data().obj_taken[6]);
  EXPECT_EQ(h.plays("Mstop"), 1);
  ASSERT_TRUE(tap("zoom5")) << h.error();
  EXPECT_EQ(h.frame("lock.n3"), 6);
  EXPECT_TRUE(h.at("lock.clue1")->visible());
  ASSERT_TRUE(tap("downbtn")) << h.error();
  EXPECT_EQ(h.plays("Mstop"), 1);
}

TEST_F(level254_objects, the_machine_runs_until_the_code_lock_is_solved) {
  ASSERT_TRUE(h.startSaved("main1", {"tutovar"}, {})) << h.error();
  h.advance(7000);  // more than one pass of its loop
  EXPECT_GE(h.plays("Mrun"), 1);
  EXPECT_NE(h.frame("machine"), 186);
  h.unload();
  h.sound().clearEvents();
  ASSERT_TRUE(h.startSaved("main1", {"tutovar", "click_4", "click_5", "obj_taken6"}, {}))
      << h.error();
  EXPECT_EQ(h.frame("machine"), 186);  // stopped at once, silent
  h.advance(1000);
  EXPECT_EQ(h.plays("Mstop"), 0);
  EXPECT_EQ(h.plays("Mrun"), 0);
}

// The two-button panel by the order of its buttons, 1 2 1: each case is a run of presses from a
// fresh entry, with the right presses it ends on (the indicator showing 6 + 2 x that) or solved.
TEST_F(level254_objects, the_two_button_panel_takes_its_buttons_in_order) {
  struct Case {
    std::vector<const char*> presses;
    int right;  // right presses standing at the end; 3: solved
  };
  const Case cases[] = {
      {{"n2"}, 0},                    // a wrong first press empties the entry
      {{"n1", "n1"}, 0},              // the second press is wrong
      {{"n1", "n1", "n2"}, 0},        // a wrong press does not count as the first of a new try
      {{"n1", "n2"}, 2},              //
      {{"n1", "n1", "n1", "n2", "n1"}, 3},
      {{"n1", "n2", "n1"}, 3},
  };
  const std::vector<std::string> ready{"tutovar", "click_4", "click_5"};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.presses));
    h.unload();
    ASSERT_TRUE(h.startSaved("zoom8", ready, {})) << h.error();
    EXPECT_FALSE(h.message(4));
    for (const char* b : c.presses) ASSERT_TRUE(tap(std::string("panel.") + b, 0)) << h.error();
    if (c.right == 3) {
      EXPECT_TRUE(h.data().click[7]);
      EXPECT_EQ(h.frame("panel.loadMc"), 20);
      EXPECT_EQ(h.data().pcount.get(), 18);
      h.advance(310);
      EXPECT_EQ(h.label(), "main1");
      continue;
    }
    EXPECT_FALSE(h.data().click[7]);
    EXPECT_EQ(h.frame("panel.loadMc"), c.right ? 6 + 2 * c.right : 1);
    // A right press shows its glow; an emptied entry shows none.
    EXPECT_EQ(h.at("panel.n1")->filters().empty(), c.right == 0);
    if (!c.right) {
      EXPECT_TRUE(h.at("panel.n2")->filters().empty());
    }
  }
  // Before the code lock is solved: message 4, and the buttons take nothing.
  h.unload();
  ASSERT_TRUE(h.startSaved("zoom8", {"tutovar", "click_4"}, {})) << h.error();
  EXPECT_TRUE(h.message(4));
  for (const char* b : {"n1", "n2", "n1"}) ASSERT_TRUE(tap(std::string("panel.") + b, 0));
  EXPECT_FALSE(h.data().click[7]);
  EXPECT_EQ(h.frame("panel.loadMc"), 1);
}

TEST_F(level254_objects, the_magnet_opens_its_view_from_any_scene_but_inside_it) {
  ASSERT_TRUE(h.startSaved("zoom1", {"tutovar", "obj_taken1", "obj_taken2"}, {2, 1})) << h.error();
  ASSERT_TRUE(h.run("tap-item 2\nadvance 100")) << h.error();
  ASSERT_EQ(h.label(), "iner1");
  EXPECT_FALSE(h.logic().slot(1)->visible());
  // Pressed inside the view, the Magnet does nothing.
  ASSERT_TRUE(h.run("press " + mc("mcContent.mcContainer.i2") + "\nrelease " + mc("imc1") +
                    "\nadvance 100"));
  EXPECT_EQ(h.label(), "iner1");
  // Closed without the Rope joined, the Magnet is back in its slot and the view's scene left.
  ASSERT_TRUE(tap("closeBtn")) << h.error();
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_EQ(h.strip(), (std::vector<int>{2, 1}));
  EXPECT_TRUE(h.logic().slot(1)->visible());
}

TEST_F(level254_objects, the_room_door_opens_once_both_locks_are_done_and_ends_the_level) {
  const std::vector<std::string> done{"tutovar",    "click_1",    "click_2",    "click_3",
                                      "click_4",    "click_5",    "click_7",    "obj_taken1",
                                      "obj_taken2", "obj_taken3", "obj_taken4", "obj_taken5",
                                      "obj_taken6", "obj_hit1",   "obj_hit2",   "obj_hit3",
                                      "obj_hit4"};
  ASSERT_TRUE(h.startSaved("zoom1", done, {})) << h.error();
  ASSERT_TRUE(tap("downbtn", 100)) << h.error();
  EXPECT_FALSE(h.logic().mouseEnabled());  // the door's opening blocks input
  h.advance(3000);
  EXPECT_EQ(h.frame("roomdoor"), 73);
  EXPECT_TRUE(h.data().task2);
  EXPECT_TRUE(h.logic().mouseEnabled());
  EXPECT_EQ(h.logic().find("taskcompl.Mission2.a1")->currentFrame(), 2);
  // 300 s of play: closing the panel ends the level with the score 1000 + 100000 / 300.
  h.data().timeCount = 300;
  ASSERT_TRUE(tap("taskcompl.btclose")) << h.error();
  ASSERT_EQ(h.label(), "cong");
  EXPECT_EQ(h.logic().find<TextField>("score")->text(), "1333");
  EXPECT_EQ(h.shell().completed, std::vector<int32_t>{254});
  EXPECT_FALSE(h.logic().sharedobj.data->has("saved"));
  // The end clip: its sounds, and the next-level button only from its frame 48 on (input is off
  // until then).
  h.advance(400);
  EXPECT_FALSE(h.run("tap game.endClip.next_level"));
  EXPECT_EQ(h.plays("levelcomplete"), 1);
  EXPECT_EQ(h.plays("clapping"), 1);
  EXPECT_EQ(h.shell().nextLevelCalls, 0);
  h.advance(1500);
  EXPECT_EQ(h.plays("tik"), 1);
  ASSERT_TRUE(tap("endClip.next_level")) << h.error();
  EXPECT_EQ(h.shell().nextLevelCalls, 1);
}

// One play clock per level: "cong" stops it, and play again arms one, not a second.
TEST_F(level254_objects, play_again_counts_time_once) {
  // A game won (its task done) goes from its start to "cong".
  ASSERT_TRUE(h.startSaved("main1", {"tutovar", "obj_hit4", "click_7", "task2"}, {})) << h.error();
  ASSERT_EQ(h.label(), "cong");
  h.advance(3000);
  EXPECT_EQ(h.data().timeCount.get(), 0);  // reset, and no clock on "cong"
  ASSERT_TRUE(tap("playagnbtn")) << h.error();
  ASSERT_EQ(h.label(), "start");
  ASSERT_TRUE(h.run("tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 50")) << h.error();
  ASSERT_EQ(h.label(), "main1");
  ASSERT_TRUE(tap("taskcompl.btclose")) << h.error();
  const int t0 = h.data().timeCount.get();
  h.advance(5000);
  EXPECT_EQ(h.data().timeCount.get() - t0, 5);
}

// The tutorial pieces stay idle: the panel ends the tutorial at the game frame and is hidden;
// the skip button and its confirmation never show; the demonstration clips rest.
TEST_F(level254_objects, the_tutorial_is_over_from_the_first_moment) {
  h.load();
  ASSERT_TRUE(h.run("tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 50")) << h.error();
  ASSERT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.data().tutovar);
  EXPECT_TRUE(h.logic().sharedobj.data->get("tutovar").toBoolean());
  EXPECT_FALSE(h.at("tutorial")->visible());
  EXPECT_FALSE(h.at("tutorialskip")->visible());
  EXPECT_FALSE(h.at("tutorialskip_mc")->visible());
  ASSERT_TRUE(h.run("tap game.taskcompl.btclose\nadvance 100\ntap game.zoom5\nadvance 500"));
  EXPECT_EQ(h.frame("tut_mc1"), 1);
  EXPECT_TRUE(h.logic().mouseEnabled());
}

// The start screen of a saved game: play opens the saved-game popup, whose play starts afresh;
// in play, the walkthrough button shows its price (none for this level) and asks the shell for
// level 254's video.
TEST_F(level254_objects, a_saved_game_offers_the_popup_and_the_walkthrough_asks_the_shell) {
  ObjectPtr rec = h.writeSavedRecord("zoom3", {1});
  rec->set("obj_taken1", Value(true));
  h.load();
  ASSERT_EQ(h.label(), "start");
  EXPECT_TRUE(h.at("continuebtn")->visible());
  EXPECT_TRUE(h.data().obj_taken[1]);
  ASSERT_TRUE(tap("playbtn")) << h.error();
  EXPECT_TRUE(h.at("sharedPopup")->visible());
  EXPECT_EQ(h.plays("arrowsnd"), 1);
  ASSERT_TRUE(tap("sharedPopup.btnPlay")) << h.error();
  EXPECT_EQ(h.label(), "inst");
  EXPECT_FALSE(h.data().obj_taken[1]);
  EXPECT_FALSE(h.logic().sharedobj.data->has("saved"));
  ASSERT_TRUE(h.run("tap game.backbtn\nadvance 50\ntap game.taskcompl.btclose\nadvance 100"));
  EXPECT_TRUE(h.strip().empty());
  EXPECT_EQ(h.logic().find<TextField>("walkthrough.coin5.txt")->text(), "0");  // free here
  ASSERT_TRUE(tap("walkthrough")) << h.error();
  EXPECT_EQ(h.shell().walkthroughRequests, std::vector<int32_t>{254});
}

// Hints the table of cases does not reach from the walkthrough: an item out of view, and the
// way back from the magnet view before the Rope is taken.
TEST_F(level254_objects, hints_for_an_item_out_of_view_and_from_the_magnet_view) {
  // The Screw Driver in the fourth slot, past the three in view: the end of the strip glows.
  ASSERT_TRUE(h.startSaved("zoom3",
                           {"tutovar", "click_1", "click_2", "click_3", "obj_taken1", "obj_taken2",
                            "obj_taken3"},
                           {3, 2, 4, 1}))
      << h.error();
  ASSERT_TRUE(tap("hint_btn")) << h.error();
  EXPECT_TRUE(h.at("InvenHintpath_mc")->visible());
  EXPECT_EQ(h.frame("InvenHintpath_mc"), 7);
  EXPECT_TRUE(h.logic().reomvFin);  // waiting for the strip to be scrolled
  EXPECT_TRUE(h.logic().mouseEnabled());
  // In the magnet view without the Rope: the Magnet's slot shows again, then the room pointer
  // to the ropes.
  h.unload();
  ASSERT_TRUE(h.startSaved("zoom1", {"tutovar", "click_2", "obj_taken2"}, {2})) << h.error();
  ASSERT_TRUE(h.run("tap-item 2\nadvance 100")) << h.error();
  ASSERT_EQ(h.label(), "iner1");
  ASSERT_FALSE(h.logic().slot(1)->visible());
  ASSERT_TRUE(tap("hint_btn")) << h.error();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.logic().slot(1)->visible());
  EXPECT_TRUE(h.at("BGHintpath_mc")->visible());
  EXPECT_EQ(h.frame("BGHintpath_mc"), 6);
  EXPECT_TRUE(h.shell().hintRequests.empty());
}

}  // namespace
}  // namespace lf::level254test
