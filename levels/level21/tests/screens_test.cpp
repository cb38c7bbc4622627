// Level 21's screens as a player reads them, in the whole shell: what a thing that waits for an
// earlier step says or is called, the names of the drum, the doors and the flask once they have
// been used, the ring door's name once open, room 1's two snakes and the clue paper unfolding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level21test {
namespace {

using level21_screens = leveltest::ScreensOf<21>;

using leveltest::ScreenCaption;
using leveltest::ScreenText;

// The least height, in stage pixels, of the line a dial's face is drawn on for it to be read
// at a glance.
constexpr double kLeastFaceHeight = 16;

using leveltest::has;

TEST_F(level21_screens, what_waits_says_what_comes_first_and_used_things_keep_their_names) {
  struct Case {
    const char* name;
    const char* after;  // the walkthrough's step played first
    const char* go;     // from where that step ends
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
  };
  const std::vector<Case> cases = {
      // Both eyes in, the diamond door not yet open: a scale says where its order is read.
      {"snake before its clue", "puzzlesolved4",
       "tap game.zoom7\nadvance 100\ndrag-item 3 game.snake.i1\nadvance 1500\n"
       "drag-item 5 game.snake.i2\nadvance 3000\ntap game.snake.n1\nadvance 100\n",
       {"Read the scales' order on the diamond door first."},
       {"Something else must be done first."}},
      // Lock 1 before the rock's water has shown its code: it asks for that clue, as a lock
      // that opens by its code alone, never for an item.
      {"lock 1 before its clue", "diamond-door", "tap game.zoom5\nadvance 100\n",
       {"Find the clue that opens this lock first."},
       {"You need an item here."}},
      // The slabs tapped: while they slide aside the view says so, and the two diamonds are
      // there to take as soon as the slabs are gone, with no second visit.
      {"the slabs sliding", "puzzlesolved7",
       "tap game.zoom8\nadvance 100\ntap game.S.mc\nadvance 500\n",
       {"gameMc.S\tlabel\tstone slabs: sliding aside\n"},
       {}},
      {"the slabs slid aside", "puzzlesolved7",
       "tap game.zoom8\nadvance 100\ntap game.S.mc\nadvance 4000\n",
       {"gameMc.S.pt1\tobject\tDiamond\n", "gameMc.S.pt2\tobject\tDiamond (snake)\n"},
       {"sliding aside"}},
      // The corner board's tiles read by what each place shows (its tiles by their numbers, the
      // empty place as the ring its clue writes), not by where they stand, and the board says
      // what a tap does; a tile tapped beside the ring takes its place, and the words follow.
      {"the corner board", "paper_taken2",
       "tap game.main8\nadvance 100\ntap game.main7\nadvance 100\ntap game.main1\nadvance 100\n"
       "tap game.zoom2\nadvance 100\ntap game.hand.main6\nadvance 100\n"
       "tap game.handMc.zoom27\nadvance 100\ntap game.mc.i2\nadvance 300\n",
       {"gameMc.mc.i1\tbutton\ttile 1\n", "gameMc.mc.i2\tbutton\t\u25cb empty place\n",
        "gameMc.mc.i3\tbutton\ttile 2\n", "gameMc.mc.i6\tbutton\ttile 5\n",
        "gameMc.mc.how\ttext\t\u25cb is the empty place: a tile tapped beside it moves into it\n"},
       {"tile 6"}},
      // The star board says what its ring is and what a tap does.
      {"the star board", "diamond-door", "tap game.zoom9\nadvance 100\n",
       {"gameMc.mc.how\ttext\t\u25cb is the empty place: a piece tapped beside it moves into it\n"},
       {}},
      // Room 6 before the lamp: its corner is called dark.
      {"room 6 before the lamp", "scroll_taken2",
       "tap game.main1\nadvance 100\ntap game.zoom2\nadvance 100\ntap game.hand.main6\n"
       "advance 100\nassert-label game main6\n",
       {"gameMc.handMc.m\tdrop\tdark corner"},
       {}},
      // The acid in the drum: the drum opens on its close-up, one of its kind, and does not
      // take the bottle's name.
      {"the opened acid drum", "key_taken1",
       "tap game.main1\nadvance 100\ntap game.zoom2\nadvance 100\ntap game.hand.main2\n"
       "advance 100\ndrag-item 8 game.hand\nadvance 3000\nassert-saved conicalflask_hit1 true\n",
       {"gameMc.hand.zoom13\tlook\tinside the acid drum\n"},
       {"Acid Bottle", "acid drum 2"}},
      // The key door of room 7 opened: the flask is named in two words.
      {"the flask behind the key door", "ring_taken2",
       "tap game.main1\nadvance 100\ntap game.wall.main7\nadvance 100\ntap game.zoom35\n"
       "advance 100\ndrag-item 25 game.door\nadvance 1500\n",
       {"gameMc.door.pt1\tobject\tConical flask\n"},
       {"Conicalflask"}},
      // The flask taken: the bag's number says what it counts.
      {"the insect bag", "conicalflask_taken2", "",
       {"gameMc.bag1\tlabel\tinsect bag: insects caught\n", "gameMc.bag1.insectCountTxt\ttext\t0\n"},
       {}},
      // Room 8: its way on is the one "door", the door that takes the insect bottle is the
      // sealed door, before and after the bottle, never the bottle's name.
      {"room 8's doors", "insectbottle_taken1",
       "tap game.main1\nadvance 100\ntap game.wall.main7\nadvance 100\ntap game.main8\n"
       "advance 100\nassert-label game main8\n",
       {"gameMc.door1.mc\tbutton\tdoor\n", "gameMc.door\tdrop\tsealed door\n"},
       {"door 2", "door 1"}},
      {"room 8 after the bottle", "insectbottle_hit1", "",
       {"gameMc.door1.mc\tbutton\tdoor\n", "gameMc.i3.zoom37\tlook\tring sockets\n"},
       {"Insect bottle", "door 2"}},
      // The ring door entered again once open: the place keeps its name before the rings', with
      // the chip in it and once the chip is taken.
      {"the opened ring door entered again", "insectbottle_hit1",
       "tap game.i3.zoom37\nadvance 100\ndrag-item 11 game.door\nadvance 500\n"
       "drag-item 12 game.door\nadvance 500\ndrag-item 14 game.door\nadvance 2000\n"
       "tap game.downbtn\nadvance 100\ntap game.i3.zoom37\nadvance 100\n"
       "assert-label game zoom37\n",
       {"gameMc.door\tlabel\tring sockets (Ring \u00D73)\n", "gameMc.door.pt1\tobject\tChip\n"},
       {"\tRing \u00D73\n"}},
      {"the ring door after the chip", "insectbottle_hit1",
       "tap game.i3.zoom37\nadvance 100\ndrag-item 11 game.door\nadvance 500\n"
       "drag-item 12 game.door\nadvance 500\ndrag-item 14 game.door\nadvance 2000\n"
       "tap game.downbtn\nadvance 100\ntap game.i3.zoom37\nadvance 100\n"
       "tap game.door.pt1\nadvance 2500\nassert-saved slide_taken1 true\n",
       {"gameMc.door\tlabel\tring sockets (Ring \u00D73)\n"},
       {"\tRing \u00D73\n"}},
      // Room 1: the snake's close-up and the snake's scales beside it are two things, named
      // apart by what they are, not numbered.
      {"room 1's snakes", "new-game", "",
       {"gameMc.zoom7\tlook\tsnake\n", "gameMc.snake2\tlabel\tsnake scales\n"},
       {"snake 1", "snake 2"}},
      // The clue paper unfolding: its code shows from the first tap on, never an empty box.
      {"the clue paper as it unfolds", "light_hit1",
       "tap-item 28\nadvance 100\nassert-label game iner4\ntap game.mc.mc\nadvance 200\n"
       "assert-saved Clue3_Saw false\n",
       {"gameMc.mc.code\ttext\tlock in room six: 5\u00A04\u00A07\u00A03\u00A06\u00A02\n"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOver();
    ASSERT_TRUE(reach(c.after));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(run(c.go));
    const std::string shown = words();
    for (const std::string& s : c.shown) EXPECT_TRUE(has(shown, s)) << s << "\n" << shown;
    for (const std::string& s : c.notShown) EXPECT_FALSE(has(shown, s)) << s << "\n" << shown;
  }
}

// The room copies of the locks in rooms three and four are drawn large enough that their dials'
// faces can be read.
TEST_F(level21_screens, the_locks_drawn_in_their_rooms_read_their_faces) {
  ASSERT_TRUE(reach("scroll_taken2"));
  struct Room {
    const char* go;
    const char* lock;
    int dials;
  };
  for (const Room& r : {Room{"tap game.door.main3\nadvance 100\nassert-label game main3\n", "lock5", 4},
                        Room{"tap game.main2\nadvance 100\ntap game.main1\nadvance 100\n"
                             "tap game.wall.main4\nadvance 100\nassert-label game main4\n",
                             "lock3", 5}}) {
    SCOPED_TRACE(r.lock);
    ASSERT_TRUE(run(r.go));
    std::vector<ScreenCaption> clips;
    std::vector<ScreenText> texts;
    ASSERT_EQ(host().snapshots().captions(host().stage(), clips, nullptr, &texts), "");
    int faces = 0;
    for (const ScreenText& t : texts) {
      if (t.path.find(std::string("gameMc.") + r.lock + ".N") == std::string::npos ||
          !t.path.ends_with(".face"))
        continue;
      ++faces;
      EXPECT_GE(t.rect.height, kLeastFaceHeight) << t.path << " \"" << t.text << "\"";
    }
    EXPECT_EQ(faces, r.dials);
  }
}

// main1's copy of the rock, a third of the close-up's size: once the stone is on the rock it
// shows the code of the lock of zoom5, written at a readable size inside the copy.
TEST_F(level21_screens, the_rocks_copy_in_the_room_writes_its_code_readably) {
  ASSERT_TRUE(reach("stone_hit1", "assert-label game main1\nadvance 100\n"));
  auto rock = host().logic().lookup("rock");
  auto field = std::dynamic_pointer_cast<TextField>(host().logic().lookup("rock.code"));
  ASSERT_TRUE(rock && field);
  const Rect local = field->getBounds(field.get());
  ASSERT_GT(local.width, 0);
  const double drawnAt = field->size() * field->stageBounds().width / local.width;
  EXPECT_GE(drawnAt, 9.0);
  std::vector<ScreenCaption> clips;
  std::vector<ScreenText> texts;
  ASSERT_EQ(host().snapshots().captions(host().stage(), clips, nullptr, &texts), "");
  const Rect box = rock->stageBounds();
  bool found = false;
  for (const auto& t : texts) {
    if (!t.path.ends_with(".rock.code")) continue;
    found = true;
    EXPECT_TRUE(t.text.starts_with("lock in room one:")) << t.text;
    EXPECT_GT(t.rect.width, 0);
    EXPECT_GE(t.rect.x, box.x);
    EXPECT_LE(t.rect.x + t.rect.width, box.x + box.width);
    EXPECT_LE(t.rect.y + t.rect.height, box.y + box.height);
  }
  EXPECT_TRUE(found) << words();
  ASSERT_EQ(host().snapshots().take(host().stage(), "rock_copy_code.png"), "");
}
}  // namespace
}  // namespace lf::level21test
