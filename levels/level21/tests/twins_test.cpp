// The twins of locks 3 and 5 and of puzzles 1 and 2: the same lock or puzzle in the room of its
// close-up, played there by taps. Either clip solves both, and each, shown again, stands as the
// other left it. Played on the engine's shell double from the walkthrough's steps.
#include <gtest/gtest.h>

#include <string>

#include "levels/level21/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level21test {
namespace {

constexpr int kLevel = 21;

using Level21Run = leveltest::LevelRunOf<level21::GameMc_21, kLevel>;

// `n` taps on `path`.
std::string taps(const std::string& path, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += "tap " + path + "\n";
  return s;
}

// Lock 3 set from face 1 to 5 6 4 2 3 and tried; lock 5's dials from face 5 round to 1 4 3 2.
std::string lock3Code(const std::string& lock) {
  return taps(lock + ".N1", 4) + taps(lock + ".N2", 5) + taps(lock + ".N3", 3) +
         taps(lock + ".N4", 1) + taps(lock + ".N5", 2) + "tap " + lock + ".lockMc\nadvance 1500\n";
}
std::string lock5Code(const std::string& lock) {
  return taps(lock + ".N1", 4) + taps(lock + ".N2", 7) + taps(lock + ".N3", 6) +
         taps(lock + ".N4", 5) + "tap " + lock + ".lockMc\nadvance 1500\n";
}
// The snake's scales 1 2 4 3; puzzle 2's buttons in the order their marks are written.
std::string snakeOrder(const std::string& snake) {
  return "tap " + snake + ".n1\ntap " + snake + ".n2\ntap " + snake + ".n4\ntap " + snake +
         ".n3\nadvance 600\n";
}
std::string buttons2(const std::string& clip) {
  std::string s;
  for (int k = 1; k <= 7; ++k) s += "tap " + clip + ".n" + std::to_string(k) + "\n";
  return s + "advance 1500\n";
}

struct Twin {
  const char* name;
  const char* after;      // the walkthrough's last step played first
  std::string toRoom;     // from there to the twin's room, its twin ready to play
  const char* room;
  const char* twin;       // the twin's path
  int restFrame;          // the frame it rests on, ready
  std::string solve;      // taps on the twin that solve it
  const char* solved;     // its solved flag
  const char* item;       // the flag of the item behind it ("" none)
  const char* spot;       // the room's hot spot of the close-up
  const char* closeUp;    // the close-up's label
  const char* clip;       // the clip in the close-up
  std::string solveThere; // the same solved in the close-up
};

const Twin kTwins[] = {
    {"lock 3", "ballhitsolved", "tap game.main8\nadvance 100\ntap game.main7\nadvance 100\n"
     "tap game.main1\nadvance 100\ntap game.wall.main4\nadvance 100\n",
     "main4", "game.lock3", 1, lock3Code("game.lock3"), "num3_Corrected", "ring_taken2",
     "game.zoom22", "zoom22", "game.lock", lock3Code("game.lock")},
    {"lock 5", "Clue4_Saw",
     "tap game.main9\nadvance 100\ntap game.main8\nadvance 100\ntap game.main7\nadvance 100\n"
     "tap game.main1\nadvance 100\ntap game.zoom2\nadvance 100\ntap game.hand.main2\n"
     "advance 100\ntap game.door.main3\nadvance 100\n",
     "main3", "game.lock5", 1, lock5Code("game.lock5"), "num5_Corrected", "ring_taken1",
     "game.zoom18", "zoom18", "game.lock", lock5Code("game.lock")},
    // The snake's eyes placed in zoom7, back in main1 its twin shows the order.
    {"the snake", "diamondhitsolved",
     "tap game.zoom7\nadvance 100\ndrag-item 3 game.snake.i1\nadvance 1500\n"
     "drag-item 5 game.snake.i2\nadvance 1500\ntap game.downbtn\nadvance 100\n",
     "main1", "game.snake2", 2, snakeOrder("game.snake2"), "puzzlesolved1", "", "game.zoom7",
     "zoom7", "game.snake", snakeOrder("game.snake")},
    // The acid poured into the drum of main2 opens it on zoom13 and the twin beside it.
    {"puzzle 2", "key_taken1",
     "tap game.main1\nadvance 100\ntap game.zoom2\nadvance 100\ntap game.hand.main2\n"
     "advance 100\ndrag-item 8 game.hand\nadvance 3000\n",
     "main2", "game.hand.buttons2", 1, buttons2("game.hand.buttons2"), "puzzlesolved2",
     "paper_taken1", "game.hand.zoom13", "zoom13", "game.mc", buttons2("game.mc")},
};

// Plays the walkthrough to the twin's step and goes on to its room.
void goToTwin(Level21Run& r, const Twin& t) {
  ASSERT_TRUE(r.playTo(t.after));
  ASSERT_TRUE(r.run(t.toRoom));
  ASSERT_EQ(r.h().label(), t.room);
}

std::string frameIs(const std::string& path, int frame) {
  return "assert-frame " + path + " " + std::to_string(frame) + "\n";
}

// Solved by taps on the twin: the twin opens on what the close-up holds, and the close-up,
// entered after, stands open too, offering it while it is not taken. Taken there, the twin
// shown again offers nothing. The room no longer shows the close-up (the snake's, which holds
// nothing, goes as the order is solved).
TEST(level21_twins, solved_in_the_room_the_close_up_stands_open) {
  for (const Twin& t : kTwins) {
    SCOPED_TRACE(t.name);
    Level21Run r;
    ASSERT_NO_FATAL_FAILURE(goToTwin(r, t));
    ASSERT_TRUE(r.run(frameIs(t.twin, t.restFrame)));
    ASSERT_FALSE(r.mc().state().flag(t.solved));
    ASSERT_TRUE(r.run(t.solve));
    EXPECT_TRUE(r.run(std::string("assert-saved ") + t.solved + " true\n"));
    auto twin = r.mc().find<MovieClip>(std::string(t.twin).substr(5));
    ASSERT_TRUE(twin);
    const int last = twin->totalFrames();
    EXPECT_TRUE(r.run(frameIs(t.twin, last)));
    if (*t.item) {
      EXPECT_TRUE(r.run(std::string("assert-visible ") + t.twin + ".pt1 true\n"));
      ASSERT_TRUE(r.run(std::string("tap ") + t.spot + "\nadvance 100\n"));
      ASSERT_EQ(r.h().label(), t.closeUp);
      auto clip = r.mc().find<MovieClip>(std::string(t.clip).substr(5));
      ASSERT_TRUE(clip);
      EXPECT_TRUE(r.run(frameIs(t.clip, clip->totalFrames()) + "assert-visible " + t.clip +
                        ".pt1 true\ntap " + t.clip + ".pt1\nadvance 2500\nassert-saved " +
                        t.item + " true\ntap game.downbtn\nadvance 100\n"));
      ASSERT_EQ(r.h().label(), t.room);
      EXPECT_TRUE(r.run(frameIs(t.twin, last) + "assert-visible " + t.twin + ".pt1 false\n"));
    }
    // Nothing left in it, the room no longer offers the close-up.
    EXPECT_TRUE(r.run(std::string("assert-visible ") + t.spot + " false\n"));
  }
}

// What a twin gives, taken in the room, takes the close-up that held it out of the room at
// once: no spot (and no hint) leads to an empty close-up.
TEST(level21_twins, an_item_taken_from_a_twin_takes_its_close_up_away) {
  for (const Twin& t : kTwins) {
    if (!*t.item) continue;
    SCOPED_TRACE(t.name);
    Level21Run r;
    ASSERT_NO_FATAL_FAILURE(goToTwin(r, t));
    ASSERT_TRUE(r.run(t.solve + "assert-visible " + t.spot + " true\ntap " + t.twin +
                      ".pt1\nadvance 2500\nassert-saved " + t.item + " true\n"));
    EXPECT_TRUE(r.run(std::string("assert-label game ") + t.room + "\nassert-visible " + t.spot +
                      " false\nassert-visible " + t.twin + ".pt1 false\n"));
  }
}

// Solved in the close-up: the twin, shown in its room after, stands open with nothing to take,
// also after the game was left and continued.
TEST(level21_twins, solved_in_the_close_up_the_twin_stands_open) {
  for (const Twin& t : kTwins) {
    SCOPED_TRACE(t.name);
    Level21Run r;
    ASSERT_NO_FATAL_FAILURE(goToTwin(r, t));
    ASSERT_TRUE(r.run(std::string("tap ") + t.spot + "\nadvance 100\n" + t.solveThere));
    ASSERT_TRUE(r.run(std::string("assert-saved ") + t.solved + " true\n"));
    if (*t.item) {
      ASSERT_TRUE(r.run(std::string("tap ") + t.clip + ".pt1\nadvance 2500\nassert-saved " +
                        t.item + " true\n"));
    }
    r.mc().go(t.room);
    r.h().advance(2600);  // the snake passage opens on the way
    auto twin = r.mc().find<MovieClip>(std::string(t.twin).substr(5));
    ASSERT_TRUE(twin);
    const int last = twin->totalFrames();
    EXPECT_TRUE(r.run(frameIs(t.twin, last)));
    if (*t.item) {
      EXPECT_TRUE(r.run(std::string("assert-visible ") + t.twin + ".pt1 false\n"));
    }
    ASSERT_TRUE(r.leaveAndResume());
    r.mc().go(t.room);
    r.h().advance(100);
    EXPECT_TRUE(r.run(frameIs(t.twin, last)));
  }
}

// Lock 3's twin asks for the five balls in the ball door, not for the door's clue: in a game
// left while the door played, before it showed clue 5, the close-up's lock stays shut on the
// code and the twin opens on it. main4 itself says nothing of the missing clue.
TEST(level21_twins, lock_3_s_twin_opens_once_the_balls_are_in) {
  {
    Level21Run r;
    ASSERT_TRUE(r.playTo("ball_taken3"));
    r.mc().go("main4");
    r.h().advance(100);
    ASSERT_TRUE(r.run("assert-visible game.Mtxt false\n" + lock3Code("game.lock3")));
    EXPECT_FALSE(r.data().numCorrected[3]);
    EXPECT_TRUE(r.run("assert-frame game.lock3 1\n"));
  }
  Level21Run r;
  ASSERT_TRUE(r.playTo("ballhitsolved"));
  r.data().clueSaw[5].save(false);
  r.mc().go("main4");
  r.h().advance(100);
  ASSERT_TRUE(r.run("assert-visible game.Mtxt false\ntap game.zoom22\nadvance 100\n"
                    "assert-frame game.Mtxt 4\n" +
                    lock3Code("game.lock")));
  EXPECT_FALSE(r.data().numCorrected[3]);
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\n" + lock3Code("game.lock3")));
  EXPECT_TRUE(r.data().numCorrected[3]);
}

// Lock 5's twin, shown shut, counts the pot's clue as seen for this game only: zoom18 then says
// nothing of it and opens on the code before the paper is in the pot. The record never holds
// it: the game continued in zoom18 asks for the clue again until main3 is shown once more.
TEST(level21_twins, lock_5_s_twin_counts_its_clue_for_the_game_loaded) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("ball_taken5"));
  ASSERT_FALSE(r.data().clueSaw[4]);
  r.mc().go("main3");
  r.h().advance(100);
  EXPECT_TRUE(r.data().clue4Seen);
  ASSERT_TRUE(r.run("assert-saved Clue4_Saw false\ntap game.zoom18\nadvance 100\n"
                    "assert-visible game.Mtxt false\n"));
  ASSERT_TRUE(r.leaveAndResume());
  ASSERT_EQ(r.h().label(), "zoom18");
  EXPECT_FALSE(r.data().clue4Seen);
  ASSERT_TRUE(r.run("assert-visible game.Mtxt true\nassert-frame game.Mtxt 4\n" +
                    lock5Code("game.lock")));
  EXPECT_FALSE(r.data().numCorrected[5]);
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.zoom18\nadvance 100\n"
                    "assert-visible game.Mtxt false\n" +
                    lock5Code("game.lock") + "assert-saved num5_Corrected true\n"
                    "assert-saved Clue4_Saw false\n"));
}

// The snake's twin solved in main1 opens the snake passage there, holding input until it is
// open, as the close-up's order does; its scales make no sound.
TEST(level21_twins, the_snake_s_twin_opens_the_passage) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("diamondhitsolved"));
  ASSERT_TRUE(r.run(kTwins[2].toRoom + "assert-frame game.snake2 2\nassert-frame game.wall 1\n"));
  ASSERT_TRUE(r.run(snakeOrder("game.snake2")));
  EXPECT_TRUE(r.data().puzzlesolved[1]);
  EXPECT_TRUE(r.data().mckk);
  EXPECT_FALSE(r.mc().mouseEnabled());
  EXPECT_EQ(r.h().label(), "main1");
  r.h().advance(2500);
  EXPECT_TRUE(r.data().puzzlesolved[8]);
  EXPECT_FALSE(r.data().mckk);
  EXPECT_TRUE(r.mc().mouseEnabled());
  EXPECT_TRUE(r.run("assert-visible game.zoom7 false\ntap game.wall.main4\nadvance 100\n"
                    "assert-label game main4\n"));
}

// Puzzle 2's twin stands in the acid drum: shut, the drum shows neither it nor zoom13.
TEST(level21_twins, puzzle_2_s_twin_waits_for_the_acid) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("key_taken1"));
  r.mc().go("main2");
  r.h().advance(100);
  ASSERT_TRUE(r.run("assert-frame game.hand 1\n"));
  EXPECT_FALSE(r.mc().lookup("hand.buttons2"));
  EXPECT_FALSE(r.mc().lookup("hand.zoom13"));
}

}  // namespace
}  // namespace lf::level21test
