// Level 21 played on the engine's shell double from its walkthrough's steps: the dial lock of
// zoom5 and its clue, the progress steps, a game left and continued.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "levels/level21/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level21test {
namespace {

using leveltest::GameImage;
constexpr int kLevel = 21;

using Level21Run = leveltest::LevelRunOf<level21::GameMc_21, kLevel>;

// The taps that set lock 1 (zoom5) to 4 3 2 from face 1 and try it.
const char* kLockCode =
    "tap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\n"
    "tap game.lock.N2\ntap game.lock.N2\ntap game.lock.N3\n"
    "tap game.lock.lockMc\nadvance 1500\n";

// The lock opens only on a tap on its picture with every dial right and the water seen; a
// wrong code, or the right one before the clue, does nothing, and the close-up shown again
// starts from face 1.
TEST(level21_locks, lock_1_wants_its_code_and_its_clue) {
  struct Case {
    const char* what;
    const char* after;  // the walkthrough's last step played first
    const char* taps;
    bool opens;
  };
  const Case cases[] = {
      {"the right code before the water", "stone_taken1", kLockCode, false},
      {"one dial a face short", "stone_hit1",
       "tap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\ntap game.lock.N2\n"
       "tap game.lock.N3\ntap game.lock.lockMc\nadvance 1500\n",
       false},
      {"a dial turned once round past its six faces", "stone_hit1",
       "tap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\n"
       "tap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\ntap game.lock.N1\n"
       "tap game.lock.N2\ntap game.lock.N2\ntap game.lock.N3\n"
       "tap game.lock.lockMc\nadvance 1500\n",
       true},
      {"the code and the water", "stone_hit1", kLockCode, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Level21Run r;
    ASSERT_TRUE(r.playTo(c.after));
    ASSERT_TRUE(r.run(std::string("tap game.zoom5\nadvance 100\n") + c.taps));
    EXPECT_EQ(static_cast<bool>(r.data().numCorrected[1]), c.opens);
    if (c.opens) continue;
    // Left and shown again: every dial back on face 1.
    ASSERT_TRUE(
        r.run("tap game.downbtn\nadvance 100\ntap game.zoom5\nadvance 100\n"
              "assert-frame game.lock.N1 1\nassert-frame game.lock.N2 1\n"
              "assert-frame game.lock.N3 1\n"));
  }
}

// The snake's order counts only once the diamond door has shown clue 2: pressed before, the
// scales click and nothing stays; shown again after the clue, the order starts empty.
TEST(level21_snake, the_order_waits_for_the_door_s_clue) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("puzzlesolved4"));
  const std::string order =
      "tap game.snake.n1\ntap game.snake.n2\ntap game.snake.n4\ntap game.snake.n3\n";
  ASSERT_TRUE(
      r.run("tap game.zoom7\nadvance 100\ndrag-item 3 game.snake.i1\nadvance 1500\n"
            "drag-item 5 game.snake.i2\nadvance 1500\nassert-frame game.snake 2\n" +
            order + "advance 1000\nassert-label game zoom7\nassert-frame game.snake.n1 1\n"));
  EXPECT_FALSE(r.data().puzzlesolved[1]);
  ASSERT_TRUE(
      r.run("tap game.downbtn\nadvance 100\ntap game.zoom2\nadvance 100\n"
            "drag-item 1 game.hand\nadvance 500\ndrag-item 2 game.hand\nadvance 500\n"
            "drag-item 4 game.hand\nadvance 500\ndrag-item 6 game.hand\nadvance 1500\n"
            "tap game.downbtn\nadvance 100\ntap game.zoom7\nadvance 100\n"
            "assert-frame game.snake 2\nassert-frame game.snake.n1 1\n" +
            order + "advance 600\nassert-label game main1\n"));
  EXPECT_TRUE(r.data().puzzlesolved[1]);
}

// The snake's eyes are taken anywhere on the snake, each into its own socket: the first eye
// dropped on the second socket fills the first, the second eye dropped on the first fills the
// second.
TEST(level21_snake, an_eye_dropped_anywhere_on_the_snake_goes_into_its_socket) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("puzzlesolved4"));
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\ndrag-item 3 game.snake.i2\n"
                    "advance 1500\nassert-saved snakediamond_hit1 true\n"
                    "assert-saved snakediamond_hit2 false\nassert-frame game.snake 1\n"
                    "drag-item 5 game.snake.i1\nadvance 1500\n"
                    "assert-saved snakediamond_hit2 true\nassert-frame game.snake 2\n"));
}

// The snake passage holds input from the solved order to its end, whatever lets input go in
// between; a game left while it plays plays it again on the next showing of main1.
TEST(level21_snake, the_passage_holds_input_until_it_is_open) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left while it plays" : "played through");
    Level21Run r;
    ASSERT_TRUE(r.playTo("diamondhitsolved"));
    ASSERT_TRUE(
        r.run("tap game.zoom7\nadvance 100\ndrag-item 3 game.snake.i1\nadvance 1500\n"
              "drag-item 5 game.snake.i2\nadvance 1500\ntap game.snake.n1\n"
              "tap game.snake.n2\ntap game.snake.n4\ntap game.snake.n3\nadvance 600\n"
              "assert-label game main1\n"));
    EXPECT_TRUE(r.data().mckk);
    r.data().enabletrue();
    EXPECT_FALSE(r.mc().mouseEnabled());
    EXPECT_FALSE(r.data().puzzlesolved[8]);
    if (leave) {
      ASSERT_TRUE(r.leaveAndResume());
      EXPECT_EQ(r.h().label(), "main1");
      EXPECT_FALSE(r.data().puzzlesolved[8]);
      EXPECT_FALSE(r.mc().mouseEnabled());
    }
    r.h().advance(2500);
    EXPECT_TRUE(r.data().puzzlesolved[8]);
    EXPECT_FALSE(r.data().mckk);
    EXPECT_TRUE(r.mc().mouseEnabled());
    ASSERT_TRUE(
        r.run("assert-visible game.wall.main4 true\ntap game.wall.main7\nadvance 100\n"
              "assert-label game main7\n"));
  }
}

// The ball door of zoom40 opens once its five sockets are filled, even with a ball still held
// (a sixth one): the ball's slot stays, with the balls left counted.
TEST(level21_balls, the_ball_door_opens_with_five_in_whatever_is_still_held) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("ball_taken3"));
  r.data().Gobj[1].save(6);
  std::string drops;
  for (int k = 0; k < 5; ++k) drops += "drag-item 10 game.door\nadvance 500\n";
  ASSERT_TRUE(
      r.run("tap game.main1\nadvance 100\ntap game.wall.main7\nadvance 100\n"
            "tap game.main8\nadvance 100\ntap game.door1.main9\nadvance 100\n"
            "tap game.zoom40\nadvance 100\n" +
            drops +
            "advance 2000\n"
            "assert-saved ballhitsolved true\nassert-saved Clue5_Saw true\n"
            "assert-saved Gobj1 1\nassert-strip 11 10 14 25\n"
            "assert-text game.mcContent.mcContainer.i2.txt 1\n"));
}

// Progress: three a step below 90, five from 90 on.
TEST(level21_progress, three_a_step_below_90_then_five) {
  struct Case {
    int from, to;
  };
  for (const Case c :
       {Case{0, 3}, Case{87, 90}, Case{88, 91}, Case{89, 92}, Case{90, 95}, Case{91, 96}}) {
    Level21Run r;
    ASSERT_TRUE(r.playTo("new-game"));
    r.data().pcount = c.from;
    r.mc().NProgresscheck();
    EXPECT_EQ(r.data().pcount, c.to) << "from " << c.from;
  }
}

// Left in the middle of the first room with five items held: continued after a restart, the
// same screen, the strip and the emptied close-ups come back.
TEST(level21_resume, the_first_room_comes_back_after_a_restart) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("open1"));
  GameImage before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  ASSERT_TRUE(
      r.run("assert-label game main1\nassert-strip 5 4 1 3 2\nassert-saved pcount 18\n"
            "assert-saved num1_Corrected true\nassert-visible game.zoom5 false\n"
            "assert-visible game.zoom3 false\nassert-visible game.zoom8 false\n"
            "assert-visible game.zoom2 true\n"));
}

// Before the conical flask is taken, the insects stay on view but a tap catches none, their
// close-up says the flask comes first, and the bag is not shown.
TEST(level21_insects, before_the_flask_a_tap_catches_nothing) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("ring_taken2"));
  ASSERT_TRUE(
      r.run("tap game.main1\nadvance 100\ntap game.wall.zoom1\nadvance 100\n"
            "assert-label game zoom1\nassert-visible game.I.pt1 true\n"
            "assert-visible game.Mtxt true\nassert-frame game.Mtxt 1\n"
            "assert-visible game.bag1 false\ntap game.I.pt1\nadvance 700\n"
            "assert-saved insect_taken1 false\nassert-saved insectCount 0\n"
            "assert-visible game.I.pt1 true\n"));
}

// The taps that catch insects 9 and 10 in main6's lit corner, from main1.
const char* kLastInsects =
    "tap game.zoom2\nadvance 100\ntap game.hand.main6\nadvance 100\n"
    "tap game.handMc.zoom29\nadvance 100\ntap game.I.pt1\nadvance 700\n"
    "tap game.downbtn\nadvance 100\ntap game.handMc.zoom30\nadvance 100\n"
    "tap game.I.pt1\nadvance 1000\n";

// The tenth insect gives one insect bottle: asked for again while the bottle flies, the bag gives
// no second one, and the progress bar counts it once.
TEST(level21_insects, the_full_bag_gives_one_bottle_however_often_it_is_asked) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("insects-main4"));
  ASSERT_TRUE(r.run(kLastInsects));
  ASSERT_FALSE(r.data().insectbottle_taken1);  // in flight
  {
    engine::LevelOwner own(r.mc());
    r.mc().countfinal();
    r.mc().countfinal();
  }
  ASSERT_TRUE(
      r.run("advance 4000\nassert-saved insectbottle_taken1 true\nassert-strip 26 12 11 14\n"
            "assert-saved pcount 84\nassert-frame game.bag1 2\n"
            "assert-visible game.bag1.pt1 false\n"));
  {
    engine::LevelOwner own(r.mc());
    r.mc().countfinal();
  }
  ASSERT_TRUE(r.run("advance 4000\nassert-strip 26 12 11 14\nassert-saved pcount 84\n"));
}

// A game left while the bottle flies (ten in the bag, the bottle not landed) gives it when
// continued, once; continued again with the bottle held, the full bag gives none.
TEST(level21_insects, a_bottle_left_in_flight_comes_on_continuing) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("insects-main4"));
  ASSERT_TRUE(r.run(kLastInsects));
  ASSERT_FALSE(r.data().insectbottle_taken1);
  ASSERT_TRUE(r.leaveAndResume());
  ASSERT_TRUE(
      r.run("advance 4000\nassert-saved insectCount 10\nassert-saved insectbottle_taken1 true\n"
            "assert-strip 26 12 11 14\nassert-saved pcount 84\n"
            "assert-visible game.bag1 true\nassert-frame game.bag1 2\n"
            "assert-text game.bag1.insectCountTxt 10\n"));
  ASSERT_TRUE(r.leaveAndResume());
  ASSERT_TRUE(
      r.run("advance 4000\nassert-strip 26 12 11 14\nassert-saved pcount 84\n"
            "assert-visible game.bag1.pt1 false\n"));
}

// The chip in, main4's socket plays on to main3, whose finale ends the third task with its panel.
// A game left while the finale plays replays it on continuing, and the panel shows once; the
// chip's step is counted once.
TEST(level21_finale, a_finale_left_halfway_plays_again_on_continuing) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("slide_taken1"));
  ASSERT_TRUE(
      r.run("tap game.main7\nadvance 100\ntap game.main1\nadvance 100\n"
            "tap game.wall.main4\nadvance 100\ndrag-item 21 game.hand\nadvance 3000\n"
            "assert-label game main3\nadvance 1000\nassert-saved task3 false\n"));
  ASSERT_TRUE(r.leaveAndResume());
  ASSERT_TRUE(
      r.run("assert-label game main3\nadvance 4000\nassert-saved task3 true\n"
            "assert-saved pcount 100\nassert-visible game.taskcompl true\n"
            "assert-frame game.finale 108\n"));
}

// The pause button stops the clock under the level's own pause clip; its Continue takes the clip
// away, the clock runs on and the game takes taps again.
TEST(level21_pause, the_pause_clip_gives_the_game_back) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("stone_taken1"));
  ASSERT_TRUE(
      r.run("tap game.pausebut\nadvance 50\nassert-visible game.pauseMc true\n"
            "assert-frame game.pauseMc 2\n"));
  const int paused = r.data().timeCount;
  r.h().advance(3000);
  EXPECT_EQ(r.data().timeCount, paused);
  ASSERT_TRUE(r.run("tap game.pauseMc.resume\nadvance 50\nassert-frame game.pauseMc 1\n"));
  r.h().advance(3000);
  EXPECT_GE(r.data().timeCount, paused + 2);
  ASSERT_TRUE(r.run("tap game.zoom4\nadvance 100\nassert-label game zoom4\n"));
}

// The rooms' own sounds on entry: the drum of main2 while it is shut, the snake's hiss in main3
// and the heartbeat in main4 while the chip is not in.
TEST(level21_sounds, the_rooms_sound_on_entry) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("scroll_taken2"));
  auto playing = [&r](const char* name) {
    for (const auto& ch : r.mc().sounds()->mixer().playing())
      if (ch->className() == name) return true;
    return false;
  };
  struct Case {
    const char* taps;
    const char* sound;
  };
  const Case cases[] = {
      {"tap game.main1\nadvance 100\ntap game.zoom2\nadvance 100\ntap game.hand.main2\n"
       "advance 50\n",
       "Mdrum"},
      {"tap game.door.main3\nadvance 50\n", "Msnake_hiss"},
      {"tap game.main2\nadvance 100\ntap game.main1\nadvance 100\ntap game.wall.main4\n"
       "advance 50\n",
       "Mheartbeat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    ASSERT_TRUE(r.run(c.taps));
    EXPECT_TRUE(playing(c.sound));
  }
}

// The entry messages of the close-ups that wait: 5 where an item or an earlier step is due, 4
// where a clue is still to be seen, none once it is done; the snake says 5 while an eye
// socket is empty. Each close-up entered from its room at a point of the walkthrough.
TEST(level21_messages, close_ups_that_wait_say_so_on_entry) {
  struct Case {
    const char* after;  // the walkthrough's last step played first
    const char* room;
    const char* view;
    int message;  // the frame of Mtxt shown; 0: none
  };
  const Case cases[] = {
      {"new-game", "main1", "zoom2", 5},        {"new-game", "main1", "zoom4", 5},
      {"new-game", "main1", "zoom5", 5},        {"new-game", "main1", "zoom7", 5},
      {"new-game", "main1", "zoom3", 0},        {"stone_hit1", "main1", "zoom5", 0},
      {"light_hit1", "main6", "handMc.zoom12", 4}, {"light_hit1", "main6", "handMc.zoom27", 4},
      {"Clue3_Saw", "main6", "handMc.zoom12", 0}, {"ball_taken5", "main7", "zoom35", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.after) + ", " + c.view);
    Level21Run r;
    ASSERT_TRUE(r.playTo(c.after));
    ASSERT_EQ(r.h().label(), c.room);
    ASSERT_TRUE(r.run(std::string("tap game.") + c.view + "\nadvance 100\n"));
    auto msg = r.mc().find<MovieClip>("Mtxt");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->visible(), c.message > 0);
    if (c.message > 0) {
      EXPECT_EQ(msg->currentFrame(), c.message);
    }
  }
  // Both eyes in the snake: its order's clue comes next.
  Level21Run r;
  ASSERT_TRUE(r.playTo("puzzlesolved4"));
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\ndrag-item 3 game.snake.i1\nadvance 1500\n"
                    "drag-item 5 game.snake.i2\nadvance 1500\ntap game.downbtn\nadvance 100\n"
                    "tap game.zoom7\nadvance 100\nassert-visible game.Mtxt true\n"
                    "assert-frame game.Mtxt 4\n"));
}

// The box of the sixth ball in main10: a tap opens it, the ball joins the stack (task 1 still
// waits for balls 1 to 5, and its words say which five), and continued after a restart the box stands open and empty.
TEST(level21_balls, the_sixth_ball_s_box_gives_a_ball_no_task_counts) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("Clue4_Saw"));
  ASSERT_EQ(r.h().label(), "main10");
  const int balls = r.data().Gobj[1];
  ASSERT_TRUE(r.run("assert-frame game.box 1\ntap game.box.mc\nadvance 1000\n"
                    "assert-saved open12 true\ntap game.box.pt1\nadvance 2500\n"
                    "assert-saved ball_taken6 true\n"));
  EXPECT_EQ(r.data().Gobj[1], balls + 1);
  EXPECT_FALSE(r.data().task1);
  // The task panel, its first task still open, says which five balls it counts: the ones the
  // boards and doors give, not the box's.
  ASSERT_TRUE(r.run("tap game.task_mc\nadvance 300\nassert-visible game.taskcompl true\n"
                    "assert-frame game.taskcompl.Mission1.a1 1\n"
                    "assert-text game.taskcompl.txt.task1.txt \"Find the five balls behind the boards "
                    "and doors.\"\ntap game.taskcompl.btclose\nadvance 100\n"));
  ASSERT_TRUE(r.leaveAndResume());
  ASSERT_TRUE(r.run("assert-label game main10\nassert-frame game.box 14\n"
                    "assert-visible game.box.pt1 false\n"));
  EXPECT_EQ(r.data().Gobj[1], balls + 1);
}

// main10's short animation rests on its first frame; played on from its second it holds input
// until its fifth and stops on its last; shown again, it starts over on its first.
TEST(level21_twins, the_short_animation_holds_input_while_it_plays) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("new-game"));
  r.mc().go("main10");
  r.h().advance(100);
  auto anim = std::dynamic_pointer_cast<MovieClip>(r.mc().lookup("anim"));
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->currentFrame(), 1);
  r.h().advance(500);
  EXPECT_EQ(anim->currentFrame(), 1);
  anim->gotoAndPlay(2);
  r.h().advance(50);
  EXPECT_FALSE(r.mc().mouseEnabled());
  r.h().advance(500);
  EXPECT_EQ(anim->currentFrame(), 6);
  EXPECT_TRUE(r.mc().mouseEnabled());
  r.mc().go("main9");
  r.h().advance(100);
  r.mc().go("main10");
  r.h().advance(100);
  ASSERT_TRUE(r.run("assert-frame game.anim 1\n"));
}

// The language label of zoom9 shows the frame of the game's language, whichever it is.
TEST(level21_twins, the_language_label_follows_the_game_s_language) {
  const std::pair<const char*, int> cases[] = {{"english", 1}, {"german", 5}, {"indonesia", 25}};
  for (const auto& [lang, frame] : cases) {
    SCOPED_TRACE(lang);
    Level21Run r;
    ASSERT_TRUE(r.playTo("new-game"));
    ASSERT_TRUE(r.mc().document());
    r.mc().document()->languge = lang;
    r.mc().go("zoom9");
    r.h().advance(100);
    ASSERT_TRUE(r.run("assert-label game zoom9\nassert-frame game.langLabel " +
                      std::to_string(frame) + "\n"));
  }
}

// The score of the level-complete frame: 1000 plus 100000 over the seconds played, rounded;
// with no second counted it reads "Infinity", the text the shell's overlay expects.
TEST(level21_end, the_score_follows_the_play_time) {
  const std::pair<int, const char*> cases[] = {{200, "1500"}, {0, "Infinity"}, {3, "34333"}};
  for (const auto& [seconds, score] : cases) {
    SCOPED_TRACE(seconds);
    Level21Run r;
    ASSERT_TRUE(r.playTo("new-game"));
    r.data().timeCount = seconds;
    r.mc().gotoAndStop("cong");
    r.h().advance(50);
    auto text = r.mc().find<TextField>("score");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), score);
  }
}

// Puzzle 3 of zoom24 takes the keys' names as text: keys 1 6 3 8 and then 1 (where 12 is due)
// all light; the next key, whatever it is, puts every key out and starts the order again, and
// the exact order opens it.
TEST(level21_play, puzzle_3_takes_key_1_where_12_is_due_and_fails_on_the_next) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("Clue6_Saw"));
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.wall.main7\nadvance 100\n"
                    "tap game.main5\nadvance 100\ntap game.zoom24\nadvance 100\n"
                    "assert-label game zoom24\n"));
  auto lit = [&r] {
    int n = 0;
    for (int k = 1; k <= 12; ++k) n += r.frame("mc.n" + std::to_string(k)) > 1 ? 1 : 0;
    return n;
  };
  for (int key : {1, 6, 3, 8, 1}) ASSERT_TRUE(r.run("tap game.mc.n" + std::to_string(key) + "\n"));
  EXPECT_EQ(lit(), 4) << "keys 1 6 3 8 lit (1 twice)";
  EXPECT_GT(r.frame("mc.n1"), 1);
  ASSERT_TRUE(r.run("tap game.mc.n12\n"));
  EXPECT_EQ(lit(), 0) << "the key after it does not start the order again";
  EXPECT_FALSE(r.data().puzzlesolved[3]);
  for (int key : {1, 6, 3, 8, 12, 7, 10, 5})
    ASSERT_TRUE(r.run("tap game.mc.n" + std::to_string(key) + "\n"));
  ASSERT_TRUE(r.run("advance 1500\nassert-saved puzzlesolved3 true\n"));
}

}  // namespace
}  // namespace lf::level21test
