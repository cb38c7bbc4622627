// Level 2's objects in play, each started from a saved game at the point that matters, through
// the stage's input path on the engine's shell double.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level02/catch_game.h"
#include "levels/level02/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level02test {
namespace {

std::string mc(std::string_view p) { return "game." + std::string(p); }

struct Level2Double : leveltest::LevelDouble {
  Level2Double() : LevelDouble(2) {}
  level02::GameMc_2& mc() { return logicAs<level02::GameMc_2>(); }
  level02::Data_2& data() { return mc().data(); }
  // A saved game in `label` with `flags` set, the strip `frames` and the counters given.
  bool startWith(const std::string& label, const std::vector<std::string>& flags,
                 const std::vector<int>& frames = {},
                 const std::vector<std::pair<std::string, int>>& counts = {}) {
    ObjectPtr rec = writeSavedRecord(label, frames);
    for (const auto& f : flags) rec->set(f, Value(true));
    for (const auto& [k, v] : counts) rec->set(k, Value(v));
    load();
    return run("tap game.continuebtn\nadvance 10\n");
  }
};

class level02_objects : public ::testing::Test {
 protected:
  Level2Double h;
  bool tap(std::string_view p, double ms = 100) {
    return h.run("tap " + mc(p) + "\nadvance " + std::to_string(ms));
  }
  bool drag(int item, std::string_view target, double ms = 100) {
    return h.run("drag-item " + std::to_string(item) + " " + mc(target) + "\nadvance " +
                 std::to_string(ms));
  }
  bool keys(std::string_view digits) {
    for (char d : digits)
      if (!tap(std::string("keypad.Le") + d, 0)) return false;
    return true;
  }
};

// ---- the keypad of zoom60 ----

TEST_F(level02_objects, keypad_opens_on_its_code_and_on_nothing_else) {
  ASSERT_TRUE(h.startWith("zoom60", {"puzzlesolved1"})) << h.error();
  auto keypad = h.mc().clip("keypad");
  ASSERT_EQ(keypad->currentLabel(), "end");
  struct Case {
    const char* keys;
    bool opens;
  };
  // The code the level's clue shows is 8-6-7-5; the other code the lock once tested, a fifth
  // digit after the code, a short entry and an empty one open nothing.
  for (const Case& c : {Case{"2862", false}, Case{"86755", false}, Case{"867", false},
                        Case{"", false}, Case{"8675", true}}) {
    ASSERT_TRUE(tap("keypad.reset", 0)) << h.error();
    ASSERT_TRUE(keys(c.keys)) << h.error();
    ASSERT_TRUE(tap("keypad.ok", 0)) << h.error();
    EXPECT_EQ(h.data().puzzlesolved[11].get(), c.opens) << c.keys;
    // The flag is in the record before the compartment's run starts.
    EXPECT_EQ(h.record()->get("puzzlesolved11").toBoolean(), c.opens) << c.keys;
  }
  h.advance(1500);
  EXPECT_EQ(keypad->currentLabel(), "end1");
  ASSERT_TRUE(tap("keypad.mc", 2500)) << h.error();
  EXPECT_TRUE(h.data().grains);
  EXPECT_EQ(h.strip(), std::vector<int>{29});
}

TEST_F(level02_objects, keypad_takes_a_fifth_digit_and_refuses_the_sixth) {
  ASSERT_TRUE(h.startWith("zoom60", {"puzzlesolved1"})) << h.error();
  ASSERT_TRUE(keys("867555")) << h.error();
  auto* pad = dynamic_cast<level02::Keypad*>(h.mc().clip("keypad").get());
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->entry(), "86755");
}

TEST_F(level02_objects, keypad_shown_again_rests_as_far_as_its_flags_go) {
  ASSERT_TRUE(h.startWith("zoom60", {"puzzlesolved1", "puzzlesolved11", "grains"}, {29}))
      << h.error();
  auto keypad = h.mc().clip("keypad");
  EXPECT_EQ(keypad->currentLabel(), "end1");
  EXPECT_FALSE(keypad->getChildByName("mc")->visible());  // the bowl was taken
}

// ---- the catch game of zoom33 ----

class level02_catch : public level02_objects {
 protected:
  level02::CatchGame* game() {
    return dynamic_cast<level02::CatchGame*>(h.mc().clip("tv.game").get());
  }
  // An object of the game put where the test wants it.
  void drop(double x, double y) {
    auto apple = std::make_shared<MovieClip>();
    apple->setPosition(x, y);
    game()->child("mcGameStage")->addChild(apple);
    game()->apples.push_back(apple);
  }
  void SetUp() override {
    ASSERT_TRUE(h.startWith("zoom33", {"puzzlesolved6", "puzzlesolved7", "puzzlesolved8", "puzzlesolved9"}))
        << h.error();
    ASSERT_NE(game(), nullptr);
    // The ticks of the test only: the spawns are left out by making them impossible.
    game()->randomChance = -1;
  }
};

TEST_F(level02_catch, the_eleventh_catch_wins_on_the_next_tick) {
  auto* g = game();
  g->player->setPosition(300, 200);
  for (int k = 1; k <= 10; ++k) {
    drop(300, 200);
    g->tick(300, 200);
  }
  EXPECT_EQ(g->score, 100);
  g->tick(300, 200);
  EXPECT_FALSE(h.data().puzzlesolved[20]);  // 100 is not past the mark
  drop(300, 200);
  g->tick(300, 200);
  EXPECT_EQ(g->score, 110);
  EXPECT_FALSE(h.data().puzzlesolved[20]);
  g->tick(300, 200);
  EXPECT_TRUE(h.data().puzzlesolved[20]);
  EXPECT_TRUE(h.record()->get("puzzlesolved20").toBoolean());
  EXPECT_EQ(h.mc().clip("tv")->currentLabel(), "end");
}

TEST_F(level02_catch, two_objects_near_the_catcher_are_two_catches) {
  auto* g = game();
  g->player->setPosition(300, 200);
  drop(280, 190);
  drop(330, 210);
  drop(400, 200);  // 100 away
  g->tick(300, 200);
  EXPECT_EQ(g->score, 20);
  EXPECT_EQ(g->apples.size(), 1u);
}

TEST_F(level02_catch, the_catcher_steps_towards_the_pointer_and_faces_its_side) {
  struct Case {
    double px, py;  // the pointer, with the catcher at (100, 100)
    double x, y;    // where the catcher is after one tick
    const char* facing;
  };
  for (const Case& c : {Case{105, 100, 100, 100, "right"},  // closer than a step: turns only
                        Case{108, 100, 108, 100, "right"},  // a step to the right lands on it
                        Case{92, 100, 100, 100, "left"},    // leftwards it stays right of it
                        Case{91, 80, 92, 92, "left"},
                        Case{100, 100, 100, 100, "left"}}) {  // on it: no move, no turn
    auto* g = game();
    g->player->setPosition(100, 100);
    g->tick(c.px, c.py);
    EXPECT_EQ(g->player->x(), c.x) << c.px << "," << c.py;
    EXPECT_EQ(g->player->y(), c.y) << c.px << "," << c.py;
    EXPECT_EQ(g->player->currentLabel(), c.facing) << c.px << "," << c.py;
  }
}

TEST_F(level02_catch, objects_fall_and_leave_past_the_bottom) {
  auto* g = game();
  g->player->setPosition(0, 0);
  drop(300, 495);
  g->tick(0, 0);
  ASSERT_EQ(g->apples.size(), 1u);  // at 500: not yet past the bottom
  EXPECT_EQ(g->apples[0]->y(), 500);
  g->tick(0, 0);
  EXPECT_TRUE(g->apples.empty());
  drop(300, 10);
  g->tick(0, 0);
  ASSERT_EQ(g->apples.size(), 1u);
  EXPECT_EQ(g->apples[0]->y(), 15);
}

// The game's area is the TV's picture (330 high): an object shows while it lies inside it
// and falls on out of sight below it, never over the buttons under the TV.
TEST_F(level02_catch, objects_show_only_inside_the_game_area) {
  auto* g = game();
  g->player->setPosition(0, 0);
  g->randomChance = 2;
  for (int k = 0; k < 150; ++k) g->tick(0, 0);  // spawns every tick; the first reach 500
  auto stage = g->child("mcGameStage");
  const Rect area = stage->placeholder();
  int shown = 0, below = 0;
  for (const auto& a : g->apples) {
    const Rect b = a->getBounds(stage.get());
    if (a->visible()) {
      ++shown;
      EXPECT_LE(b.y + b.height, area.y + area.height + 0.01) << a->y();
    } else {
      ++below;
      EXPECT_GT(b.y + b.height, area.y + area.height) << a->y();
    }
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(below, 0);
}

TEST_F(level02_catch, spawns_land_in_the_play_area_from_the_seeded_source) {
  auto* g = game();
  g->randomChance = 2;  // one every tick
  g->player->setPosition(-500, -500);
  for (int k = 0; k < 200; ++k) g->tick(-500, -500);
  ASSERT_FALSE(g->apples.empty());
  for (const auto& a : g->apples) {
    EXPECT_GE(a->x(), 50);
    EXPECT_LT(a->x(), 600);
  }
}

// A win by play hides the paid skip at once: a press on it can no longer charge for a puzzle
// that is solved.
TEST_F(level02_catch, a_win_by_play_takes_the_skip_away) {
  auto* g = game();
  ASSERT_TRUE(h.mc().clip("skip")->visible());
  g->score = 110;
  g->tick(0, 0);
  ASSERT_TRUE(h.data().puzzlesolved[20]);
  EXPECT_FALSE(h.mc().clip("skip")->visible());
  EXPECT_FALSE(h.mc().clip("skip.skip135")->visible());
}

TEST_F(level02_catch, leaving_the_close_up_drops_the_game) {
  auto keep = std::dynamic_pointer_cast<level02::CatchGame>(h.mc().clip("tv.game"));
  ASSERT_TRUE(keep);
  keep->score = 60;
  ASSERT_TRUE(tap("downbtn")) << h.error();
  EXPECT_FALSE(keep->running());
  ASSERT_TRUE(h.run("tap game.zoom32\nadvance 100\ntap game.canim.zoom33\nadvance 100\n"))
      << h.error();
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(game()->score, 0);
  EXPECT_TRUE(game()->running());
}

// ---- switches and mechanisms ----

TEST_F(level02_objects, six_buttons_open_only_in_order_and_after_the_spray) {
  ASSERT_TRUE(h.startWith("zoom29", {"liquid"})) << h.error();
  auto indicator = [this] { return h.mc().clip("buttons.loadMc")->currentFrame(); };
  EXPECT_EQ(indicator(), 1);
  for (int k = 1; k <= 6; ++k) ASSERT_TRUE(tap("buttons.n" + std::to_string(k), 0)) << h.error();
  h.advance(2000);
  EXPECT_FALSE(h.data().puzzlesolved[18]);  // no spray yet
  EXPECT_EQ(indicator(), 1);                // and the indicator has not moved
  h.data().liquid_hit1.save(true);
  ASSERT_TRUE(tap("buttons.n1", 0)) << h.error();  // past the end: the entry empties
  ASSERT_TRUE(tap("buttons.n1", 0)) << h.error();
  EXPECT_EQ(indicator(), 5);
  ASSERT_TRUE(tap("buttons.n1", 0)) << h.error();  // wrong: back to rest
  EXPECT_EQ(indicator(), 1);
  // A seventh press lies past the end and empties the entry; then 1, 2 and 1 again: the wrong
  // press does not count as the first of a new try, the player starts again from the first.
  for (int k : {1, 2, 1, 1, 2, 3, 4, 5})
    ASSERT_TRUE(tap("buttons.n" + std::to_string(k), 0)) << h.error();
  EXPECT_FALSE(h.data().puzzlesolved[18]);
  EXPECT_EQ(indicator(), 13);
  for (int k : {6})
    ASSERT_TRUE(tap("buttons.n" + std::to_string(k), 0)) << h.error();
  EXPECT_TRUE(h.data().puzzlesolved[18]);
  h.advance(2000);
  EXPECT_EQ(h.mc().clip("buttons")->currentLabel(), "end");
}

// Each tap carries the ball on along the track, where the screen shows it; only the ball that a
// tap moves is drawn as a button, and a tap on the second ball sends the first one back.
TEST_F(level02_objects, the_ball_slides_on_each_tap_and_only_a_ball_that_moves_is_a_button) {
  ASSERT_TRUE(h.startWith("zoom2", {})) << h.error();
  auto mover = h.mc().clip("mover");
  auto at = [&] { return mover->getChildByName("ball")->x(); };
  auto role = [&](const char* n) { return mover->getChildByName(n)->role(); };
  const double rest = at();
  EXPECT_EQ(role("ball"), Role::Button);
  EXPECT_EQ(role("ball1"), Role::None);
  ASSERT_TRUE(tap("mover.ball1", 700)) << h.error();  // the second ball does nothing yet
  EXPECT_EQ(mover->currentFrame(), 1);
  ASSERT_TRUE(tap("mover.ball", 400)) << h.error();
  EXPECT_EQ(mover->currentFrame(), 6);
  const double halfway = at();
  EXPECT_GT(halfway, rest);
  EXPECT_EQ(role("ball"), Role::Button);
  ASSERT_TRUE(tap("mover.ball", 700)) << h.error();
  EXPECT_EQ(mover->currentFrame(), 20);
  EXPECT_GT(at(), halfway);
  EXPECT_TRUE(h.data().puzzlesolved[22].get());
  EXPECT_EQ(role("ball"), Role::None);
  EXPECT_EQ(role("ball1"), Role::Button);
  ASSERT_TRUE(tap("mover.ball1", 700)) << h.error();
  EXPECT_EQ(mover->currentFrame(), 1);
  EXPECT_EQ(at(), rest);
  EXPECT_EQ(role("ball1"), Role::None);
  ASSERT_TRUE(tap("mover.ball", 400)) << h.error();  // and it slides again
  EXPECT_EQ(mover->currentFrame(), 6);
}

TEST_F(level02_objects, the_mover_rests_again_on_every_visit) {
  ASSERT_TRUE(h.startWith("zoom2", {"puzzlesolved22"})) << h.error();
  EXPECT_EQ(h.mc().clip("mover")->currentFrame(), 1);
}

TEST_F(level02_objects, the_fuse_box_sets_task_two_once_and_goes_to_main1) {
  ASSERT_TRUE(h.startWith("zoom21", {"brass_hit"}, {28})) << h.error();
  EXPECT_EQ(h.mc().clip("banim")->currentLabel(), "end0");
  ASSERT_TRUE(drag(28, "banim", 1000)) << h.error();
  EXPECT_TRUE(h.data().task2);
  EXPECT_TRUE(h.data().puzzlesolved[4]);
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.mc().clip("taskcompl")->visible());
}

TEST_F(level02_objects, the_exit_door_opens_again_on_every_visit_without_a_second_panel) {
  ASSERT_TRUE(h.startWith("zoom35", {"acesscard_hit", "task3", "task3_show"})) << h.error();
  EXPECT_GT(h.mc().clip("aanim")->currentFrame(), 1);  // opening again
  h.advance(3000);
  EXPECT_EQ(h.mc().clip("aanim")->currentFrame(), h.mc().clip("aanim")->totalFrames());
  EXPECT_FALSE(h.mc().clip("taskcompl")->visible());
}

// ---- the dial locks ----

TEST_F(level02_objects, a_lock_tests_on_every_dial_tap_or_only_on_its_handle) {
  // zoom16 holds the clip that tests on a tap of the handle.
  ASSERT_TRUE(h.startWith("zoom16", {"redtin_hit", "glass"}, {13})) << h.error();
  auto wrongs = [&] {
    const auto played = h.sound().played();
    return std::count(played.begin(), played.end(), "wrongcode");
  };
  // A try of a wrong code on the handle says so.
  ASSERT_TRUE(tap("lock.lock1", 0)) << h.error();
  EXPECT_FALSE(h.data().puzzlesolved[15]);
  EXPECT_EQ(wrongs(), 1);
  ASSERT_TRUE(h.run("dial game.lock n 8 6 2 1\nadvance 1000")) << h.error();
  EXPECT_FALSE(h.data().puzzlesolved[15]);
  EXPECT_EQ(wrongs(), 1) << "turning the dials is no try";
  ASSERT_TRUE(tap("lock.lock1", 0)) << h.error();
  EXPECT_TRUE(h.data().puzzlesolved[15]);
  EXPECT_EQ(wrongs(), 1) << "the right code is no wrong one";
  EXPECT_TRUE(h.strip().empty());  // the glass leaves the strip at once
  h.advance(1500);
  EXPECT_TRUE(h.mc().clip("lock.mc")->visible());
}

TEST_F(level02_objects, a_lock_ignores_its_code_while_a_required_flag_is_false) {
  ASSERT_TRUE(h.startWith("zoom34", {})) << h.error();
  ASSERT_TRUE(h.run("dial game.lock n 2 3 5 4\nadvance 1000")) << h.error();
  EXPECT_FALSE(h.data().puzzlesolved[19]);
  // A dial stepped past its target keeps going and stays on its last frame.
  for (int k = 0; k < 20; ++k) ASSERT_TRUE(tap("lock.n1", 0)) << h.error();
  auto n1 = h.mc().clip("lock.n1");
  EXPECT_EQ(n1->currentFrame(), n1->totalFrames());
}

// ---- items used in the inner views ----

TEST_F(level02_objects, batteries_count_on_one_slot_and_leave_it_with_the_last) {
  ASSERT_TRUE(h.startWith("main1", {"battery1", "battery2", "torch", "puzzlesolved10"}, {5, 24},
                          {{"Gobj1", 2}}))
      << h.error();
  ASSERT_TRUE(h.run("tap-item 24\nadvance 100")) << h.error();
  ASSERT_EQ(h.label(), "iner3");
  ASSERT_TRUE(drag(5, "banim", 600)) << h.error();
  EXPECT_EQ(h.data().Gobj[1].get(), 1);
  EXPECT_EQ(h.record()->get("Gobj1").toInt(), 1);
  EXPECT_EQ(h.strip(), std::vector<int>{5});  // the torch's slot stays hidden in its view
  ASSERT_TRUE(drag(5, "banim", 1000)) << h.error();
  EXPECT_EQ(h.data().Gobj[1].get(), 0);
  EXPECT_EQ(h.slotOf(5), 0);  // the battery slot is gone
  // The strip closes up: the torch moves into the battery's slot, hidden there while its view
  // is still open (the torch is in the view, not also in the strip); the close shows it.
  EXPECT_EQ(h.label(), "iner3");
  EXPECT_EQ(h.strip(), std::vector<int>{});
  EXPECT_EQ(h.mc().slot(1)->currentFrame(), 24);
  EXPECT_FALSE(h.mc().slot(1)->visible());
  EXPECT_EQ(h.mc().clip("banim")->currentLabel(), "end2");
  ASSERT_TRUE(h.run("tap game.closeBtn\nadvance 100")) << h.error();
  EXPECT_EQ(h.strip(), std::vector<int>{24});
  EXPECT_EQ(h.slotOf(24), 1);
}

// The machine's other clip, put in zoom12 in place of the one the movie shows there: the oil,
// then the cutter, then the key, taken without a click; shown again it rests with the key gone.
TEST_F(level02_objects, the_other_machine_clip_takes_oil_and_cutter_and_gives_the_key) {
  auto swapMachine = [this] {
    auto shown = h.mc().clip("oanim");
    ASSERT_NE(shown, nullptr);
    shown->parent()->removeChild(shown);
    ASSERT_NE(h.place("Symbol39_134", "oanim", 250, 120), nullptr);
  };
  ASSERT_TRUE(h.startWith("zoom12", {"oil", "cutter", "puzzlesolved27"}, {10, 7})) << h.error();
  swapMachine();
  auto machine = h.mc().clip("oanim");
  EXPECT_EQ(machine->currentFrame(), 1);
  ASSERT_TRUE(drag(10, "oanim", 3000)) << h.error();
  EXPECT_TRUE(h.data().oil_hit);
  EXPECT_EQ(machine->currentLabel(), "end0");
  ASSERT_TRUE(drag(7, "oanim", 4000)) << h.error();
  EXPECT_TRUE(h.data().cutter_hit1);
  EXPECT_EQ(machine->currentFrame(), machine->totalFrames());
  EXPECT_EQ(h.strip(), std::vector<int>{7});  // the cutter is back for its other use
  auto before = h.sound().played();
  EXPECT_EQ(std::count(before.begin(), before.end(), "gear"), 2);  // the rule's and frame 60's
  EXPECT_EQ(std::count(before.begin(), before.end(), "waterdrip"), 0);
  ASSERT_TRUE(tap("oanim.mc", 2500)) << h.error();
  EXPECT_TRUE(h.data().okey);
  auto after = h.sound().played();
  EXPECT_EQ(std::count(after.begin(), after.end(), "ClickSnd1"),
            std::count(before.begin(), before.end(), "ClickSnd1"));
  ASSERT_TRUE(h.startWith("zoom12", {"oil_hit", "cutter_hit1", "okey"}, {})) << h.error();
  swapMachine();
  machine = h.mc().clip("oanim");
  EXPECT_EQ(machine->currentFrame(), machine->totalFrames());
  EXPECT_FALSE(machine->getChildByName("mc")->visible());
}

TEST_F(level02_objects, the_cutter_stays_until_its_second_use_of_two) {
  ASSERT_TRUE(h.startWith("zoom19", {"cutter", "oil_hit", "cutter_hit1"}, {7})) << h.error();
  ASSERT_TRUE(drag(7, "canim.hit", 1000)) << h.error();
  EXPECT_TRUE(h.data().cutter_hit2);
  EXPECT_EQ(h.strip(), std::vector<int>{7});
}

TEST_F(level02_objects, closing_a_view_takes_out_what_it_used_up) {
  ASSERT_TRUE(h.startWith("main1", {"camera", "puzzlesolved21"}, {3})) << h.error();
  ASSERT_TRUE(h.run("tap-item 3\nadvance 100\ntap game.banim.mc\nadvance 2500\n"
                    "tap game.closeBtn\nadvance 100"))
      << h.error();
  EXPECT_EQ(h.label(), "main1");
  EXPECT_EQ(h.strip(), std::vector<int>{23});
}

TEST_F(level02_objects, a_press_while_a_slot_is_held_opens_nothing) {
  ASSERT_TRUE(h.startWith("main1", {"camera", "lader"}, {3, 2})) << h.error();
  ASSERT_TRUE(h.run("press game.mcContent.mcContainer.i2\nadvance 10")) << h.error();
  ASSERT_TRUE(h.mc().clicked);
  ASSERT_TRUE(h.run("press game.mcContent.mcContainer.i1\nadvance 10")) << h.error();
  EXPECT_EQ(h.label(), "main1");  // the camera's view did not open
}

// The inventory hint for an item below the strip's three view areas points at a scroll arrow:
// the lower one, since the item's slot does not come before the slot on the fourth area.
TEST_F(level02_objects, an_item_out_of_the_view_areas_gets_the_scroll_arrow) {
  ASSERT_TRUE(h.startWith("main1", {}, {10, 11, 12, 13, 14})) << h.error();
  h.mc().showInventoryHint(14);
  auto path = h.mc().clip("InvenHintpath_mc");
  EXPECT_FALSE(h.mc().GetFin);
  EXPECT_EQ(path->currentFrame(), 7);
  EXPECT_EQ(h.mc().mchitcheck, 4);
  EXPECT_EQ(h.mc().kMLL, 0);
  h.mc().showInventoryHint(10);
  EXPECT_TRUE(h.mc().GetFin);
  EXPECT_EQ(path->currentFrame(), 8);
  EXPECT_EQ(h.mc().kMLL, 1);
}

}  // namespace
}  // namespace lf::level02test
