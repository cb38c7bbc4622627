// Level 256's objects, hints and end in play, each started from a saved game at the point that
// matters, on the engine's shell double through the stage's real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level256/logic.h"
#include "tests/levels/level_double.h"

namespace lf::level256test {
namespace {

using level256::Data_256;
using level256::GameMc_2;

std::string mc(std::string_view p) { return "game." + std::string(p); }

struct Level256Double : leveltest::LevelDouble {
  Level256Double() : LevelDouble(256) {}
  GameMc_2& logic256() { return logicAs<GameMc_2>(); }
  Data_256& data() { return logic256().data(); }
  std::shared_ptr<MovieClip> at(std::string_view path) { return logic().find<MovieClip>(path); }
  int frame(std::string_view path) {
    auto c = at(path);
    return c ? c->currentFrame() : 0;
  }
  bool shown(std::string_view path) {
    auto c = at(path);
    return c && c->visible();
  }
  bool message(int n) { return shown("Mtxt") && frame("Mtxt") == n; }
  long plays(const std::string& s) {
    auto p = sound().played();
    return std::count(p.begin(), p.end(), s);
  }
};

class level256_objects : public ::testing::Test {
 protected:
  Level256Double h;
  bool tap(std::string_view p, double ms = 100) {
    return h.run("tap " + mc(p) + "\nadvance " + std::to_string(ms));
  }
  bool drag(int item, std::string_view target, double ms = 100) {
    return h.run("drag-item " + std::to_string(item) + " " + mc(target) + "\nadvance " +
                 std::to_string(ms));
  }
  bool hint(double ms = 50) { return tap("hint_btn", ms); }
  // Presses lock button b<k> n times, each turn left to come to rest.
  bool press(int k, int n) {
    for (int i = 0; i < n; ++i)
      if (!tap("mc7.b" + std::to_string(k), 400)) return false;
    return true;
  }
};

// Every item found and every piece on the board; the magnifier not yet used.
const std::vector<std::string> kAllFound{"click_1",    "click_4",    "obj_taken1", "obj_taken2",
                                         "obj_taken3", "obj_taken4", "obj_taken5", "obj_taken6",
                                         "obj_taken7", "obj_hit1",   "obj_hit2",   "obj_hit3",
                                         "obj_hit4",   "obj_hit5",   "obj_hit6"};
std::vector<std::string> with(std::vector<std::string> base, std::vector<std::string> more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

TEST_F(level256_objects, the_lock_opens_only_on_the_code_once_it_is_shown) {
  // The code set before the magnifier was used: the wheels stand on it, the lock stays shut.
  ASSERT_TRUE(h.startSaved("zoom7", kAllFound, {})) << h.error();
  EXPECT_TRUE(h.message(4));
  ASSERT_TRUE(press(1, 4) && press(2, 2) && press(3, 7) && press(4, 8)) << h.error();
  EXPECT_EQ(h.frame("mc7.a1"), 23);
  EXPECT_EQ(h.frame("mc7.a4"), 48);
  EXPECT_FALSE(h.data().num_corrected1);
  EXPECT_EQ(h.label(), "zoom7");
  // A turn plays with input off, and ten presses bring a wheel round to where it started.
  ASSERT_TRUE(tap("mc7.b2", 50)) << h.error();
  EXPECT_FALSE(h.logic().mouseEnabled());
  h.advance(350);
  EXPECT_TRUE(h.logic().mouseEnabled());
  EXPECT_EQ(h.frame("mc7.a2"), 17);
  ASSERT_TRUE(press(2, 9)) << h.error();
  EXPECT_EQ(h.frame("mc7.a2"), 12);
  EXPECT_EQ(h.plays("ClickSnd1"), 31);  // each press clicks

  // With the code shown the same presses open it: the lamp, the flag and the step at once, the
  // room 800 ms later, input off until then.
  h.unload();
  ASSERT_TRUE(h.startSaved("zoom7", with(kAllFound, {"obj_hit7"}), {})) << h.error();
  EXPECT_FALSE(h.message(4));
  EXPECT_EQ(h.frame("mc7.a1"), 1);  // the wheels are not saved
  const int pcount = h.data().pcount.get();
  ASSERT_TRUE(press(1, 4) && press(2, 2) && press(3, 7) && press(4, 7)) << h.error();
  ASSERT_TRUE(tap("mc7.b4", 300)) << h.error();
  EXPECT_TRUE(h.data().num_corrected1);
  EXPECT_EQ(h.frame("mc7.loadMc"), 2);
  EXPECT_EQ(h.data().pcount.get(), pcount + 10);
  EXPECT_FALSE(h.logic().mouseEnabled());
  h.advance(400);  // some 500 ms after the solve
  EXPECT_EQ(h.label(), "zoom7");
  h.advance(400);
  EXPECT_EQ(h.label(), "main1");
}

TEST_F(level256_objects, the_board_rests_in_the_state_its_flags_give) {
  struct Case {
    std::vector<std::string> flags;
    int frame;
  };
  const std::vector<std::string> two{"obj_hit3", "obj_hit5"};
  const Case cases[] = {
      {two, 1},                                                   // waits for the third piece
      {with(two, {"obj_hit4"}), 2},                               // the whole map
      {with(two, {"obj_hit4", "obj_hit6"}), 30},                  // sprayed: "end"
      {with(two, {"obj_hit4", "obj_hit6", "obj_hit7"}), 50},      // the code: "end1"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.flags));
    ASSERT_TRUE(h.startSaved("zoom6", c.flags, {})) << h.error();
    h.advance(100);
    EXPECT_EQ(h.frame("mc6"), c.frame);
    EXPECT_EQ(h.frame("mc6.a1"), 32);
    EXPECT_EQ(h.frame("mc6.a3"), 32);
    EXPECT_EQ(h.plays("spray"), 0);
    h.unload();
  }
}

TEST_F(level256_objects, the_board_takes_the_liquid_and_the_magnifier_only_in_their_turn) {
  ASSERT_TRUE(h.startSaved("zoom6", {"obj_hit3", "obj_hit5"}, {4, 6, 7})) << h.error();
  // The magnifier or the liquid on the empty board: refused, back in the strip.
  ASSERT_TRUE(drag(6, "mc6")) << h.error();
  ASSERT_TRUE(drag(7, "mc6")) << h.error();
  EXPECT_FALSE(h.data().obj_hit[6]);
  EXPECT_FALSE(h.data().obj_hit[7]);
  EXPECT_EQ(h.strip(), (std::vector<int>{4, 6, 7}));
  ASSERT_TRUE(drag(4, "mc6", 1300)) << h.error();
  ASSERT_EQ(h.frame("mc6"), 2);
  // The magnifier on the whole map before the spray: refused; then the liquid, the magnifier.
  ASSERT_TRUE(drag(6, "mc6")) << h.error();
  EXPECT_FALSE(h.data().obj_hit[7]);
  ASSERT_TRUE(drag(7, "mc6", 1200)) << h.error();
  EXPECT_EQ(h.at("mc6")->currentLabel(), "end");
  EXPECT_EQ(h.plays("spray"), 1);
  ASSERT_TRUE(drag(6, "mc6", 1000)) << h.error();
  EXPECT_EQ(h.at("mc6")->currentLabel(), "end1");
  EXPECT_TRUE(h.strip().empty());
}

// The chair, the box and the lock's buttons act on the press (the finger down, not yet up): the
// chair sets its flag and shows the way to "zoom2" as it starts to move, before it comes to rest.
TEST_F(level256_objects, the_chair_the_box_and_the_lock_act_on_the_press) {
  ASSERT_TRUE(h.startSaved("main1", {}, {})) << h.error();
  ASSERT_FALSE(h.shown("zoom2"));
  ASSERT_TRUE(h.run("press game.chair.chair\nadvance 50")) << h.error();
  EXPECT_TRUE(h.data().click[1]);
  EXPECT_TRUE(h.shown("zoom2"));
  EXPECT_GT(h.frame("chair"), 1);
  EXPECT_LT(h.frame("chair"), 33) << "still moving";
  ASSERT_TRUE(h.run("release game.chair\nadvance 1500")) << h.error();
  EXPECT_EQ(h.frame("chair"), 33);
  EXPECT_TRUE(h.shown("zoom2"));

  ASSERT_TRUE(tap("zoom4")) << h.error();
  ASSERT_TRUE(h.run("press game.box.hit\nadvance 50")) << h.error();
  EXPECT_TRUE(h.data().click[4]);
  EXPECT_GT(h.frame("box"), 1);
  ASSERT_TRUE(h.run("release game.box\nadvance 1500\ntap game.downbtn\nadvance 100")) << h.error();

  ASSERT_TRUE(tap("zoom7")) << h.error();
  ASSERT_EQ(h.frame("mc7.a1"), 1);
  ASSERT_TRUE(h.run("press game.mc7.b1\nadvance 400")) << h.error();
  EXPECT_EQ(h.frame("mc7.a1"), 7) << "the press turns wheel 1 to its second position";
  ASSERT_TRUE(h.run("release game.mc7.b1\nadvance 400")) << h.error();
  EXPECT_EQ(h.frame("mc7.a1"), 7) << "the release turns nothing more";
}

TEST_F(level256_objects, map_piece_2_lies_on_the_chair_in_the_room_and_in_its_close_up) {
  ASSERT_TRUE(h.startSaved("main1", {}, {})) << h.error();
  EXPECT_FALSE(h.shown("zoom2"));
  ASSERT_TRUE(tap("chair.chair", 1500)) << h.error();
  EXPECT_TRUE(h.data().click[1]);
  EXPECT_EQ(h.plays("table"), 1);
  EXPECT_TRUE(h.shown("zoom2"));
  ASSERT_TRUE(tap("chair.mc", 2500)) << h.error();  // taken in the room
  EXPECT_EQ(h.strip(), std::vector<int>{2});
  ASSERT_TRUE(tap("zoom3") && tap("downbtn")) << h.error();
  EXPECT_FALSE(h.shown("zoom2"));
  EXPECT_FALSE(h.shown("chair.mc"));
  // Entered moved with the piece still there, in its close-up: at rest at once, the piece there.
  h.unload();
  h.sound().clearEvents();
  ASSERT_TRUE(h.startSaved("zoom2", {"click_1"}, {})) << h.error();
  EXPECT_EQ(h.frame("chair"), 33);
  EXPECT_TRUE(h.shown("chair.mc"));
  EXPECT_EQ(h.plays("table"), 0);
}

TEST_F(level256_objects, the_sofa_and_the_cups_show_only_the_pieces_not_yet_taken) {
  ASSERT_TRUE(h.startSaved("zoom5", {"obj_hit2", "obj_taken6"}, {6})) << h.error();
  EXPECT_EQ(h.frame("mc5"), 18);
  EXPECT_FALSE(h.shown("mc5.mc"));
  EXPECT_TRUE(h.shown("mc5.mc1"));
  EXPECT_FALSE(h.message(5));
  ASSERT_TRUE(tap("downbtn")) << h.error();
  EXPECT_TRUE(h.shown("zoom5"));  // one of its two items still there
  EXPECT_EQ(h.frame("cupsMirror"), 172);
  EXPECT_FALSE(h.shown("cupsMirror.mc"));
  EXPECT_TRUE(h.shown("cupsMirror.mc1"));
  h.unload();
  ASSERT_TRUE(h.startSaved("zoom3", {}, {1})) << h.error();
  EXPECT_TRUE(h.message(5));
  h.advance(2600);
  EXPECT_FALSE(h.shown("Mtxt"));  // shown for 2500 ms
  ASSERT_TRUE(drag(1, "mc4", 2500)) << h.error();
  EXPECT_EQ(h.frame("mc4"), 66);
  EXPECT_EQ(h.plays("knife"), 1);
  EXPECT_EQ(h.data().pcount.get(), 10);
  EXPECT_TRUE(h.shown("mc4.mc"));
}

TEST_F(level256_objects, the_door_opens_on_every_entry_until_the_task_is_done) {
  ASSERT_TRUE(h.startSaved("main1", with(kAllFound, {"obj_hit7", "num_corrected1"}), {})) << h.error();
  EXPECT_FALSE(h.logic().mouseEnabled());  // the door opens with input off
  h.advance(5000);
  EXPECT_EQ(h.frame("roomdoor"), 142);
  EXPECT_TRUE(h.data().task2);
  EXPECT_TRUE(h.shown("taskcompl"));
  EXPECT_EQ(h.plays("Mescape") + h.plays("lock") + h.plays("Rezado"), 3);
  ASSERT_TRUE(tap("taskcompl.btclose")) << h.error();
  EXPECT_EQ(h.label(), "cong");
  EXPECT_EQ(h.shell().completed, std::vector<int32_t>{256});
  // Continued after the task: the game is won, and its start goes to the end, the door's
  // opening not played again.
  h.unload();
  h.sound().clearEvents();
  ASSERT_TRUE(h.startSaved("main1", with(kAllFound, {"obj_hit7", "num_corrected1", "task2",
                                                     "task2_show"}),
                           {}))
      << h.error();
  EXPECT_EQ(h.label(), "cong");
  EXPECT_EQ(h.plays("Mescape"), 0);
}

TEST_F(level256_objects, the_end_screen_scores_and_leaves_once) {
  // The task done in play (a game saved with it done is won and goes straight to "cong").
  ASSERT_TRUE(h.startSaved("main1", with(kAllFound, {"obj_hit7", "num_corrected1"}), {}))
      << h.error();
  h.advance(5000);  // the door opens: the task
  ASSERT_TRUE(h.shown("taskcompl"));
  h.data().timeCount = 300;
  ASSERT_TRUE(tap("taskcompl.btclose")) << h.error();
  ASSERT_EQ(h.label(), "cong");
  ASSERT_TRUE(h.run("assert-text game.score 1333")) << h.error();
  ASSERT_TRUE(tap("next_levelll")) << h.error();
  EXPECT_EQ(h.shell().firstLevelCalls + h.shell().nextFunCalls, 1);
}

// One play clock per level: "cong" stops it, and play again arms one, not a second.
TEST_F(level256_objects, play_again_counts_time_once) {
  // A game won (its task done) goes from its start to "cong".
  ASSERT_TRUE(h.startSaved("main1", {"num_corrected1", "task2"}, {})) << h.error();
  ASSERT_EQ(h.label(), "cong");
  ASSERT_TRUE(tap("playagnbtn")) << h.error();
  ASSERT_EQ(h.label(), "start");
  ASSERT_TRUE(h.run("tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 50")) << h.error();
  ASSERT_EQ(h.label(), "main1");
  ASSERT_TRUE(tap("taskcompl.btclose")) << h.error();
  const int t0 = h.data().timeCount.get();
  h.advance(5000);
  EXPECT_EQ(h.data().timeCount.get() - t0, 5);
}

TEST_F(level256_objects, the_language_button_clicks) {
  h.load();
  ASSERT_EQ(h.label(), "start");
  h.sound().clearEvents();
  ASSERT_TRUE(tap("lan_btn", 0)) << h.error();
  EXPECT_EQ(h.sound().played(), std::vector<std::string>{"ClickSnd1"});
}

TEST_F(level256_objects, the_pause_button_clicks_after_the_sounds_stop) {
  ASSERT_TRUE(h.startSaved("main1", {}, {})) << h.error();
  ASSERT_TRUE(tap("pausebut", 0)) << h.error();
  const auto& events = h.sound().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, SoundEvent::Kind::Play);
  EXPECT_EQ(events.back().className, "ClickSnd1");
}

// Hints the walkthrough does not reach: the close-ups whose item is taken, the room with all but
// the board's last step done, the board with the pieces apart in the strip.
TEST_F(level256_objects, hints_at_the_points_the_walkthrough_does_not_reach) {
  ASSERT_TRUE(h.startSaved("zoom1", {"obj_taken1"}, {1})) << h.error();
  ASSERT_TRUE(hint()) << h.error();
  EXPECT_TRUE(h.shown("DownHintpath_mc"));
  EXPECT_EQ(h.frame("DownHintpath_mc"), 2);
  h.unload();
  // Everything done but the magnifier: the room points at the board, in the strip the pieces
  // are gone.
  ASSERT_TRUE(h.startSaved("main1", kAllFound, {6})) << h.error();
  ASSERT_TRUE(hint()) << h.error();
  EXPECT_EQ(h.frame("BGHintpath_mc"), 6);
  h.unload();
  // The board with map pieces in slots 2 and 4 (items 3 and 4) and others around them: the
  // piece of slot 2 first.
  ASSERT_TRUE(h.startSaved("zoom6", {"click_1", "obj_taken1", "obj_taken3", "obj_taken4",
                                     "obj_taken5", "obj_hit1", "obj_hit3"},
                           {5, 3, 1, 4}))
      << h.error();
  ASSERT_TRUE(hint()) << h.error();
  EXPECT_TRUE(h.run("assert-marked 3")) << h.error();
}

TEST_F(level256_objects, the_hint_button_rests_while_the_hand_moves_but_the_level_answers) {
  ASSERT_TRUE(h.startSaved("zoom3", {"click_1", "obj_taken1", "obj_taken4"}, {4, 1})) << h.error();
  ASSERT_TRUE(hint(300)) << h.error();
  ASSERT_TRUE(h.run("assert-marked 1")) << h.error();
  EXPECT_TRUE(h.logic().mouseEnabled());
  const long glows = h.plays("glSound") + h.plays("glSound1");
  ASSERT_TRUE(hint(100)) << h.error();  // within the 0.9 s: no answer
  EXPECT_EQ(h.plays("glSound") + h.plays("glSound1"), glows);
  EXPECT_TRUE(h.shown("InvenHintpath_mc"));
  // The room still answers meanwhile: the way back works.
  ASSERT_TRUE(tap("downbtn")) << h.error();
  EXPECT_EQ(h.label(), "main1");
}

}  // namespace
}  // namespace lf::level256test
