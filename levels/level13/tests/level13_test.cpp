// Level 13 on the engine's shell double: the stacked trophy and piece slots (counts, the stacking
// flight, the slot used up at 0), the trophy places and their progress, the exit door opened by
// the three pieces and the level's end, and the counts restored by Continue.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level13/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level13test {
namespace {

using level13::GameMc_13;

class Level13 : public leveltest::LevelDouble {
 public:
  Level13() : LevelDouble(13) {}
  GameMc_13& mc() { return logicAs<GameMc_13>(); }
  level13::Data_13& data() { return mc().data(); }

  // Continues a made-up saved game: the view, the flags, the strip and the trophy and piece
  // counts, the task panel closed once.
  ::testing::AssertionResult resume(const std::string& label, const std::vector<std::string>& flags,
                                    const std::vector<int>& strip, int trophies, int pieces) {
    ObjectPtr rec = shell().gameRecord(13);
    rec->clear();
    rec->set("saved", Value("saved"));
    rec->set("labelname", Value(label));
    rec->set("task_show", Value(true));
    auto list = Array::make();
    for (int f : strip) list->push(Value(f));
    rec->set("invFrameHint", Value(list));
    for (const auto& f : flags) rec->set(f, Value(true));
    rec->set("Gobj1", Value(trophies));
    rec->set("Gobj2", Value(pieces));
    load();
    if (!logic().getChildByName("continuebtn")->visible())
      return ::testing::AssertionFailure() << "no saved game is offered";
    return play("tap game.continuebtn\nadvance 10");
  }
  ::testing::AssertionResult play(const std::string& lines) {
    if (run(lines)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << error() << " (in " << label() << ")";
  }
  std::string countOn(int item) {
    const int k = slotOf(item);
    auto t = k ? std::dynamic_pointer_cast<TextField>(mc().lookup("mcContent.mcContainer.i" + std::to_string(k) + ".txt"))
               : nullptr;
    return t && t->visible() ? t->text() : "";
  }
};

// A fresh game: the three trophies of the shelf go into one slot; the first flies by the centre,
// the next two join it; each pick-up is one progress step.
TEST(level13_stack, three_trophies_from_the_shelf_share_one_slot) {
  Level13 h;
  h.load();
  ASSERT_TRUE(h.play("tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 100\n"
                     "assert-label game main1\ntap game.taskcompl.btclose\nadvance 100"));
  ASSERT_TRUE(h.play("tap game.shelf.mc1\nadvance 2600"));
  EXPECT_EQ(h.data().Gobj[1], 1);
  EXPECT_EQ(h.countOn(1), "1");
  // The second trophy joins the slot in 0.4 s, without the centre zoom.
  ASSERT_TRUE(h.play("tap game.shelf.mc\nadvance 450\nassert-strip 1"));
  EXPECT_EQ(h.data().Gobj[1], 2);
  EXPECT_EQ(h.countOn(1), "2");
  ASSERT_TRUE(h.play("tap game.shelf.mc2\nadvance 450\nassert-strip 1"));
  EXPECT_EQ(h.countOn(1), "3");
  EXPECT_EQ(h.data().pcount, 12);
  EXPECT_TRUE(h.data().trophy_taken[1] && h.data().trophy_taken[2] && h.data().trophy_taken[3]);
  EXPECT_FALSE(h.mc().lookup("shelf.mc")->visible());
}

// Placing trophies takes the count down; the slot goes at 0. Only the third place (zoom18) is a
// progress step, and each place offers its item on its last frame.
TEST(level13_stack, trophies_placed_count_down_and_the_last_empties_the_slot) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom18", {"trophy1_taken", "trophy2_taken"}, {1}, 2, 0));
  const int before = h.data().pcount;
  ASSERT_TRUE(h.play("drag-item 1 game.t3\nadvance 1500"));
  EXPECT_TRUE(h.data().iHit[3]);
  EXPECT_EQ(h.data().Gobj[1], 1);
  EXPECT_EQ(h.countOn(1), "1");
  EXPECT_EQ(h.data().pcount, before + 4);
  // The cutter lies on the place, taken by a tap.
  ASSERT_TRUE(h.play("tap game.t3.oc\nadvance 2600\nassert-strip 18 1"));
  // A trophy dropped on a filled place goes back with its count.
  ASSERT_TRUE(h.play("drag-item 1 game.t3\nadvance 200"));
  EXPECT_EQ(h.data().Gobj[1], 1);
  // Input is back on after a drop that matched nothing.
  EXPECT_TRUE(h.mc().mouseEnabled());
  EXPECT_TRUE(h.mc().mouseChildren());
  // The last trophy, in zoom8, empties the slot and takes no progress step.
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\nassert-label game main4\ntap game.bmain3\nadvance 100\n"
                     "tap game.zoom8\nadvance 100"));
  const int at8 = h.data().pcount;
  ASSERT_TRUE(h.play("drag-item 1 game.t2\nadvance 1200\nassert-strip 18"));
  EXPECT_EQ(h.data().Gobj[1], 0);
  EXPECT_EQ(h.data().pcount, at8);
}

// The three pieces into the exit door in the order third, first, second: each slot takes the
// piece dropped on it, the door opens after the last one's animation, the third task is done,
// and closing the panel leads through the final animation to "cong".
TEST(level13_exit, three_pieces_in_any_order_open_the_door_and_end_the_level) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom25", {"piece1_taken", "piece2_taken", "piece3_taken", "task1", "task2",
                                  "task1_show", "task2_show"},
                       {9}, 3, 3));
  // Each free slot is marked for a piece, the door around them not.
  auto role = [&](const char* path) { return h.mc().lookup(path)->role(); };
  ASSERT_TRUE(h.play("advance 50"));
  for (const char* slot : {"hit.leaf1", "hit.leaf2", "hit.leaf3"}) EXPECT_EQ(role(slot), Role::Drop) << slot;
  EXPECT_NE(role("hit"), Role::Drop);
  ASSERT_TRUE(h.play("drag-item 9 game.hit.leaf3\nadvance 800"));
  EXPECT_TRUE(h.data().iHit[21]);
  EXPECT_FALSE(h.data().iHit[9]);
  EXPECT_EQ(h.countOn(9), "2");
  EXPECT_NE(role("hit.leaf3"), Role::Drop);  // a filled slot takes nothing more
  EXPECT_EQ(role("hit.leaf1"), Role::Drop);
  ASSERT_TRUE(h.play("drag-item 9 game.hit.leaf1\nadvance 800\ndrag-item 9 game.hit.leaf2\nadvance 800"));
  EXPECT_TRUE(h.data().iHit[9] && h.data().iHit[17]);
  EXPECT_EQ(h.slotOf(9), 0);
  // The door's opening (75 frames) ends the third task and shows the panel.
  ASSERT_TRUE(h.play("advance 3000"));
  EXPECT_TRUE(h.data().task3);
  ASSERT_TRUE(h.play("tap game.taskcompl.btclose\nadvance 100\nassert-label game finalAnimation\n"
                     "advance 3000\nassert-label game cong"));
  EXPECT_EQ(h.shell().completed, std::vector<int32_t>{13});
}

// Continue brings the counts back onto the stacked slots.
TEST(level13_continue, restores_the_counts_on_the_stacked_slots) {
  Level13 h;
  ASSERT_TRUE(h.resume("main1", {"trophy1_taken", "trophy2_taken", "piece1_taken"}, {9, 1}, 2, 1));
  EXPECT_EQ(h.countOn(1), "2");
  EXPECT_EQ(h.countOn(9), "1");
}

// The ways between the rooms and the close-ups' back buttons: each close-up leads back to its
// room, "zoom24" to "zoom25", the rooms to "main1".
TEST(level13_nav, down_buttons_lead_one_step_back_towards_main1) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom24", {}, {}, 0, 0));
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\nassert-label game zoom25\n"
                     "tap game.downbtn\nadvance 100\nassert-label game main1\n"
                     "tap game.main4\nadvance 100\ntap game.bmain3\nadvance 100\nassert-label game main3\n"
                     "tap game.cmain1\nadvance 100\ntap game.zoom18\nadvance 100\n"
                     "tap game.downbtn\nadvance 100\nassert-label game main4\n"
                     "tap game.downbtn\nadvance 100\nassert-label game main1"));
}

// Entry messages (4: a puzzle to solve, 5: an item to use) and the hot spots a room hides.
TEST(level13_scenes, messages_and_hidden_hot_spots_follow_the_flags) {
  struct Case {
    std::string view;
    std::vector<std::string> flags;
    int message;  // 0: none shown
  };
  const std::vector<Case> cases = {
      {"zoom6", {}, 0},
      {"zoom6", {"way_corrected"}, 5},
      {"zoom6", {"way_corrected", "i7_Hit"}, 0},
      {"zoom18", {}, 0},
      {"zoom1", {}, 5},
      {"zoom25", {"i9_Hit", "i17_Hit"}, 5},
      {"zoom25", {"i9_Hit", "i17_Hit", "i21_Hit"}, 0},
      {"zoom3", {}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view + " with " + std::to_string(c.flags.size()) + " flags");
    Level13 h;
    ASSERT_TRUE(h.resume(c.view, c.flags, {}, 0, 0));
    auto m = h.mc().clip("Mtxt");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->visible() ? m->currentFrame() : 0, c.message);
  }
  Level13 h;
  ASSERT_TRUE(h.resume("main1", {"ball_taken"}, {}, 0, 0));
  EXPECT_TRUE(h.mc().lookup("zoom11")->visible());
  Level13 both;
  ASSERT_TRUE(both.resume("main1", {"ball_taken", "bobin_taken"}, {}, 0, 0));
  EXPECT_FALSE(both.mc().lookup("zoom11")->visible());
  EXPECT_TRUE(both.mc().lookup("zoom25")->visible());
}

// A dial lock answers only once its clue is in: the right dials before it leave it shut, and
// every showing puts the dials back on their start faces. Solved, it uses up the item whose clue
// it needed and offers its reward.
TEST(level13_locks, the_bird_lock_opens_only_with_its_clue) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom3", {"tab_taken"}, {4}, 0, 0));
  ASSERT_TRUE(h.play("dial game.lock N 4 3 4 2\nadvance 1500"));
  EXPECT_FALSE(h.data().bird_corrected);
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\nassert-label game main2\ntap game.zoom3\nadvance 100"));
  EXPECT_EQ(h.mc().clip("lock.N1")->currentFrame(), 1);
  Level13 g;
  ASSERT_TRUE(g.resume("zoom3", {"tab_taken", "i5_Hit"}, {4}, 0, 0));
  EXPECT_EQ(g.mc().clip("lock.N1")->currentFrame(), 1);
  ASSERT_TRUE(g.play("dial game.lock N 4 3 4 2\nadvance 1500"));
  EXPECT_TRUE(g.data().bird_corrected);
  EXPECT_EQ(g.slotOf(4), 0);  // the tab is used up
  ASSERT_TRUE(g.play("tap game.lock.oc\nadvance 2600\nassert-strip 6"));
  EXPECT_TRUE(g.data().switchbox_taken);
}

// The colour lock's close-up holds the twin that tests on its padlock: the right dials (from
// their start face 4) open it only at the padlock's tap.
TEST(level13_locks, the_padlock_twin_tests_when_its_padlock_is_tapped) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom20", {"umberlla_taken", "umberllaclue_seen"}, {19}, 0, 0));
  EXPECT_EQ(h.mc().clip("lock.N1")->currentFrame(), 4);
  ASSERT_TRUE(h.play("dial game.lock N 3 2 4\nadvance 1000"));
  EXPECT_FALSE(h.data().color_corrected);
  ASSERT_TRUE(h.play("tap game.lock.lockMc\nadvance 1500"));
  EXPECT_TRUE(h.data().color_corrected);
  EXPECT_EQ(h.slotOf(19), 0);  // the umbrella is used up
  ASSERT_TRUE(h.play("tap game.lock.oc\nadvance 2600\nassert-strip 20"));
}

// The colour buttons count only once the colour clue is seen; S2 S1 S1 darkens them all and the
// next try starts afresh; S2 S1 S3 S4 opens the box on a piece.
TEST(level13_locks, the_colour_buttons_take_their_order_after_a_wrong_press) {
  Level13 before;
  ASSERT_TRUE(before.resume("zoom23", {}, {}, 0, 0));
  ASSERT_TRUE(before.play("tap game.buttons.S2\nadvance 50"));
  EXPECT_EQ(before.mc().clip("buttons.S2")->currentFrame(), 1);
  Level13 h;
  ASSERT_TRUE(h.resume("zoom23", {"colorclue_seen"}, {}, 0, 0));
  ASSERT_TRUE(h.play("tap game.buttons.S2\nadvance 50\ntap game.buttons.S1\nadvance 50"));
  EXPECT_EQ(h.mc().clip("buttons.S1")->currentFrame(), 2);
  ASSERT_TRUE(h.play("tap game.buttons.S1\nadvance 50"));
  for (const char* b : {"buttons.S1", "buttons.S2"}) EXPECT_EQ(h.mc().clip(b)->currentFrame(), 1) << b;
  ASSERT_TRUE(h.play("tap game.buttons.S2\nadvance 50\ntap game.buttons.S1\nadvance 50\n"
                     "tap game.buttons.S3\nadvance 50\ntap game.buttons.S4\nadvance 1500"));
  EXPECT_TRUE(h.data().color_Clicked);
  ASSERT_TRUE(h.play("tap game.buttons.oc\nadvance 2600\nassert-strip 9"));
  EXPECT_EQ(h.data().Gobj[2], 1);
}

// The path board: solved tile by tile (no clue needed, no sound on solving), it waits for the
// ball; the ball dropped on it runs through and leaves the key.
TEST(level13_locks, the_path_board_solved_then_the_ball_run_gives_the_key) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom6", {"ball_taken"}, {7}, 0, 0));
  ASSERT_TRUE(h.play("drag-item 7 game.ball_anim\nadvance 100\nassert-strip 7"));  // not solved yet
  ASSERT_TRUE(h.play("dial game.ball_anim N 1 3 2 4 2 4 2 3 2 1 1 1 1 2 4 3 4 3\nadvance 400"));
  EXPECT_TRUE(h.data().way_corrected);
  EXPECT_EQ(h.mc().clip("ball_anim")->currentFrame(), 2);
  ASSERT_TRUE(h.play("drag-item 7 game.ball_anim.hit\nadvance 3000\nassert-strip"));
  EXPECT_TRUE(h.data().iHit[7]);
  ASSERT_TRUE(h.play("tap game.ball_anim.oc\nadvance 2600\nassert-strip 8"));
  // Shown again after the run, the board stands open; the key, taken, is gone from it.
  Level13 again;
  ASSERT_TRUE(again.resume("zoom6", {"way_corrected", "i7_Hit", "key1_taken"}, {8}, 0, 0));
  EXPECT_EQ(again.mc().clip("ball_anim")->currentFrame(), 82);
  EXPECT_FALSE(again.mc().lookup("ball_anim.oc")->visible());
}

}  // namespace
}  // namespace lf::level13test

namespace lf::level13test {
namespace {

std::vector<std::string> playedSince(Level13& h, size_t from) {
  auto p = h.sound().played();
  return {p.begin() + static_cast<std::ptrdiff_t>(std::min(from, p.size())), p.end()};
}

// zoom18's trophy test charges the trophy's item hint while its place is empty and a trophy has
// been taken, also with no trophy left in the strip: the engine then lights only the strip's
// scroll arrow, no slot and no hand, and the game goes on.
TEST(level13_hints, the_trophy_hint_with_no_trophy_in_the_strip_draws_only_the_arrow) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom18", {"trophy1_taken", "trophy2_taken", "i1_Hit", "i2_Hit"}, {4, 10}, 0, 0));
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));
  ASSERT_EQ(h.shell().hintRequests.size(), 1u);
  EXPECT_EQ(h.shell().hintRequests[0].hintNumber, 53);
  EXPECT_EQ(h.shell().hintRequests[0].kind, 1);
  h.shell().answerHint(true);
  h.advance(1500);
  auto path = h.mc().lookup("InvenHintpath_mc");
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(std::dynamic_pointer_cast<MovieClip>(path)->currentFrame(), 7);
  EXPECT_EQ(h.mc().inventoryHintPointer(), nullptr);
  EXPECT_TRUE(h.play("assert-label game zoom18\ntap game.downbtn\nadvance 100\nassert-label game main4"));
}

// Every press sounds "arrowsnd" then "ClickSnd1", also when the view has nothing to show; while
// an item hint's hand moves (0.9 s) the button does not answer at all.
TEST(level13_hints, every_press_sounds_and_the_button_is_deaf_while_the_hand_moves) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom4", {"trophy1_taken", "trophy2_taken", "trophy3_taken", "i6_Hit",
                                 "shapes_corrected", "tab_taken", "paper_taken", "glass_taken",
                                 "i11_Hit", "key2_taken", "i12_Hit", "mcard_taken", "i5_Hit",
                                 "switchbox_taken", "ball_taken"}, {1}, 3, 0));
  size_t from = h.sound().played().size();
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));  // zoom4, every rule done: nothing
  EXPECT_TRUE(h.shell().hintRequests.empty());
  EXPECT_EQ(playedSince(h, from), (std::vector<std::string>{"arrowsnd", "ClickSnd1"}));

  // zoom1 with a trophy held, its hint paid before: the hand sets off from the slot at once.
  ASSERT_TRUE(h.resume("zoom1", {"trophy1_taken"}, {1}, 1, 0));
  h.shell().ZSarrShownHint = Array::make();
  h.shell().ZSarrShownHint->push(Value("1316"));
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 300"));
  EXPECT_TRUE(h.shell().hintRequests.empty());
  ASSERT_NE(h.mc().inventoryHintPointer(), nullptr);
  from = h.sound().played().size();
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));
  for (const auto& s : playedSince(h, from)) EXPECT_NE(s, "arrowsnd");
  EXPECT_NE(h.mc().inventoryHintPointer(), nullptr);  // the hand moves on, not drawn again
  h.advance(3000);
  from = h.sound().played().size();
  ASSERT_TRUE(h.play("tap game.hint_btn\nadvance 50"));
  const auto after = playedSince(h, from);
  EXPECT_NE(std::find(after.begin(), after.end(), "arrowsnd"), after.end());
}

}  // namespace
}  // namespace lf::level13test

namespace lf::level13test {
namespace {

// The picture twins of zoom24: the path board's takes silent taps and solves the one board (zoom6
// then waits for the ball); the colour buttons' takes none and shows the open box, its piece's
// picture gone once the piece is taken.
TEST(level13_twins, the_picture_twins_follow_the_puzzles_flags) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom24", {}, {}, 0, 0));
  const size_t from = h.sound().played().size();
  ASSERT_TRUE(h.play("dial game.board N 1 3 2 4 2 4 2 3 2 1 1 1 1 2 4 3 4 3\nadvance 400"));
  EXPECT_TRUE(h.data().way_corrected);
  EXPECT_EQ(h.mc().clip("board")->currentFrame(), 2);
  EXPECT_TRUE(h.mc().lookup("board.oc")->visible());  // the key's picture, never offered
  const auto played = h.sound().played();
  EXPECT_EQ(std::count(played.begin() + static_cast<std::ptrdiff_t>(from), played.end(), "ClickSnd1"), 0);
  EXPECT_EQ(h.mc().clip("box")->currentFrame(), 1);  // shut
  ASSERT_TRUE(h.play("tap game.downbtn\nadvance 100\ntap game.downbtn\nadvance 100\ntap game.zoom6\n"
                     "advance 100\nassert-frame game.ball_anim 2"));

  Level13 solved;
  ASSERT_TRUE(solved.resume("zoom24", {"way_corrected", "key1_taken", "color_Clicked"}, {}, 0, 0));
  EXPECT_FALSE(solved.mc().lookup("board.oc")->visible());
  EXPECT_EQ(solved.mc().clip("box")->currentFrame(), 16);
  EXPECT_TRUE(solved.mc().lookup("box.oc")->visible());
  Level13 taken;
  ASSERT_TRUE(taken.resume("zoom24", {"color_Clicked", "piece3_taken"}, {}, 0, 0));
  EXPECT_FALSE(taken.mc().lookup("box.oc")->visible());
}

}  // namespace
}  // namespace lf::level13test

namespace lf::level13test {
namespace {

// The watch, its lever fixed, is wound by a tap on `top` as often as the player likes: each
// winding sets lever_click at its end and rests on "end" again; shown wound, it rests there too.
TEST(level13_props, the_watch_winds_any_number_of_times) {
  Level13 h;
  ASSERT_TRUE(h.resume("zoom21", {"i20_Hit"}, {}, 0, 0));
  EXPECT_EQ(h.mc().clip("w_anim")->currentFrame(), 11);
  ASSERT_TRUE(h.play("tap game.w_anim.top\nadvance 1000"));
  EXPECT_FALSE(h.data().lever_click);  // set as the winding ends
  ASSERT_TRUE(h.play("advance 1800\nassert-saved lever_click true\nassert-frame game.w_anim 11"));
  ASSERT_TRUE(h.play("tap game.w_anim.top\nadvance 500"));
  EXPECT_GT(h.mc().clip("w_anim")->currentFrame(), 11);
  ASSERT_TRUE(h.play("advance 2500\nassert-frame game.w_anim 11\ntap game.w_anim.top\nadvance 100"));
  EXPECT_GT(h.mc().clip("w_anim")->currentFrame(), 11);

  Level13 wound;
  ASSERT_TRUE(wound.resume("zoom21", {"i20_Hit", "lever_click"}, {}, 0, 0));
  EXPECT_EQ(wound.mc().clip("w_anim")->currentFrame(), 11);
  EXPECT_TRUE(wound.play("tap game.w_anim.top\nadvance 3000\nassert-frame game.w_anim 11"));
}

}  // namespace
}  // namespace lf::level13test
