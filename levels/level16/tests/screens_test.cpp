// Level 16's screens as a player reads them, in the whole shell: zoom33's machine marked as the
// place for the Boxes while it takes them, the second Clue Paper's writing as it unfolds, and
// zoom22's button frame counting only what can go on, the names of locks and places as they
// stand, the entrances that wait for the Circle, and zoom27's floor saying what it plays while
// it holds input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level16test {
namespace {

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

constexpr int kLevel = 16;

using leveltest::has;

// zoom33's machine with the Head Piece in: it takes the four Boxes anywhere on it, so it is
// marked and says so from the Head Piece on, not only once a first Box is in; with the fourth
// it takes no more and its mark goes.
TEST(level16_screens, the_machine_is_marked_for_the_boxes_from_the_head_piece_on) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("stick-and-box");
  ASSERT_TRUE(w.host().run("tap game.zoom33.bzoom33\nadvance 100\nassert-label game zoom33\n"
                           "drag-item 25 game.HAnim.f\nadvance 1500\nassert-saved i25_Hit true\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.HAnim\tdrop\tstatue lights\n")) << words;
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\ntap game.zoom33.bzoom33\nadvance 100\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.HAnim\tdrop\tstatue lights\n")) << words;
  for (const char* boxes : {"Box", "Box \u00D72", "Box \u00D73"}) {
    ASSERT_TRUE(w.host().run("drag-item 27 game.HAnim.f\nadvance 100\n")) << w.host().error();
    words = wordsOnScreen(w);
    EXPECT_TRUE(has(words, std::string("gameMc.HAnim\tdrop\tstatue lights (") + boxes + ")\n"))
        << words;
  }
  ASSERT_TRUE(w.host().run("drag-item 27 game.HAnim.f\nadvance 1000\nassert-saved binksolved1 true\n"))
      << w.host().error();
  EXPECT_FALSE(has(wordsOnScreen(w), "gameMc.HAnim\tdrop")) << wordsOnScreen(w);
}

// The second Clue Paper in iner5: folded, it is the paper to tap; from the tap that unfolds it
// its writing stands, while it opens and after, and on every later opening.
TEST(level16_screens, the_second_clue_paper_shows_its_writing_as_it_unfolds) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("feather-fall");
  ASSERT_TRUE(w.host().run("tap-item 44\nadvance 100\nassert-label game iner5\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.paper.mc\tbutton\tclue paper\n")) << words;
  EXPECT_FALSE(has(words, "panel lights: 1 2 3")) << words;
  for (int ms : {100, 1000, 2000}) {
    ASSERT_TRUE(w.host().run(ms == 100 ? "tap game.paper.mc\nadvance 100\n" : "advance 900\n"))
        << w.host().error();
    words = wordsOnScreen(w);
    EXPECT_TRUE(has(words, "gameMc.paper.clue\ttext\tpanel lights: 1 2 3\n"))
        << ms << " ms after the tap:\n" << words;
  }
  ASSERT_TRUE(w.host().run("advance 1500\nassert-saved flut_saw1 true\ntap game.closeBtn\n"
                           "advance 100\ntap-item 44\nadvance 100\nassert-label game iner5\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "panel lights: 1 2 3")) << wordsOnScreen(w);
}

// zoom22's button frame, the second clip of zoom19's: its count goes back to none at a wrong
// tap (the order starts again), and once the frame is open, in zoom22 or in zoom19, it reads
// full, with no button left to press.
TEST(level16_screens, the_second_button_frame_counts_only_what_can_go_on) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  {
    Walkthrough w(kLevel, HostKind::Shell);
    w.playTo("clue-paper");
    ASSERT_TRUE(w.host().run("tap game.zoom1\nadvance 100\ntap game.MAnim.zoom18\nadvance 100\n"
                             "tap game.zoom22\nadvance 100\nassert-label game zoom22\n"
                             "tap game.lock.S1\ntap game.lock.S2\n"))
        << w.host().error();
    EXPECT_TRUE(has(wordsOnScreen(w), "lockMc.pos\ttext\t2 / 7\n")) << wordsOnScreen(w);
    ASSERT_TRUE(w.host().run("tap game.lock.S2\n")) << w.host().error();
    EXPECT_TRUE(has(wordsOnScreen(w), "lockMc.pos\ttext\t0 / 7\n")) << wordsOnScreen(w);
    ASSERT_TRUE(w.host().run("tap game.lock.S1\ntap game.lock.S2\ntap game.lock.S1\n"
                             "tap game.lock.S2\ntap game.lock.S1\ntap game.lock.S1\n"
                             "tap game.lock.S1\nassert-saved Frame_Clicked true\nadvance 2500\n"))
        << w.host().error();
    const std::string words = wordsOnScreen(w);
    EXPECT_TRUE(has(words, "lockMc.pos\ttext\t7 / 7\n")) << words;
    EXPECT_FALSE(has(words, "gameMc.lock.S1")) << words;
  }
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("two-button-frame");  // opened in zoom19
  ASSERT_TRUE(w.host().run("tap game.zoom22\nadvance 100\nassert-label game zoom22\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "lockMc.pos\ttext\t7 / 7\n")) << words;
  EXPECT_FALSE(has(words, "gameMc.lock.S1")) << words;
}

}  // namespace
// What the screen says of a lock or a place as it stands: the double lock names the part whose
// pieces stand, as its clue does, in both its views; the floor's copy of the symbol lock, open,
// is empty; the button frame is told apart by its place; the coil's sockets take the Symbols.
TEST(level16_screens, locks_and_places_are_named_by_what_they_are) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  struct Case {
    const char* after;  // the step played first
    const char* go;     // from where it ends
    const char* reads;
  };
  for (const Case& c : {
           Case{"new-game", "tap game.zoom44\nadvance 100\nassert-label game zoom44\n",
                "gameMc.lock\tlabel\tdouble lock (first part)"},
           Case{"pearl-on-the-dollar", "tap game.zoom23\nadvance 100\nassert-label game zoom23\n",
                "gameMc.lock\tlabel\tdouble lock (second part)"},
           Case{"six-piece-lock", "tap game.zoom28\nadvance 100\nassert-label game zoom28\n",
                "gameMc.lock.lock1\tlabel\topen (empty)"},
           Case{"six-piece-lock", "tap-item 14\nadvance 800\nassert-label game iner1\n",
                "gameMc.pinkAnim.f\tdrop\tsockets"},
           Case{"clue-paper",
                "tap game.zoom1\nadvance 100\ntap game.MAnim.zoom18\nadvance 100\ntap game.zoom19\n"
                "advance 100\nassert-label game zoom19\n",
                "gameMc.lock\tlabel\tbutton frame (door frame)"}}) {
    SCOPED_TRACE(c.reads);
    Walkthrough w(kLevel, HostKind::Shell);
    w.playTo(c.after);
    ASSERT_TRUE(w.host().run(c.go)) << w.host().error();
    EXPECT_TRUE(has(wordsOnScreen(w), c.reads)) << wordsOnScreen(w);
  }
}

// Before the Circle is in the panel, a tap on one of zoom29's entrances that wait for it (or on
// the spot around it) opens nothing and says that something else must be done first.
TEST(level16_screens, an_entrance_waiting_for_the_circle_says_so_when_tapped) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("eye-and-circle");
  ASSERT_TRUE(w.host().run("tap game.zoom1\nadvance 100\ntap game.MAnim.zoom29\nadvance 3000\n"
                           "assert-label game zoom29\n"))
      << w.host().error();
  EXPECT_FALSE(has(wordsOnScreen(w), "Something else must be done first.")) << wordsOnScreen(w);
  for (const char* path : {"game.zoom32.bzoom32", "game.zoom35"}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(w.host().run(std::string("tap ") + path + "\nadvance 100\nassert-label game zoom29\n"))
        << w.host().error();
    EXPECT_TRUE(has(wordsOnScreen(w), "Something else must be done first.")) << wordsOnScreen(w);
    ASSERT_TRUE(w.host().run("advance 2500\n")) << w.host().error();
  }
}

// The lever of zoom38 leads on to the floor of zoom39, where its Box falls: the view says so
// until the Box is taken.
TEST(level16_screens, the_floor_says_the_lever_let_its_box_fall) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  const std::string kFell = "The lever let a Box fall here.";
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("fourth-room");
  ASSERT_TRUE(w.host().run("tap game.zoom1\nadvance 100\ntap game.MAnim.zoom29\nadvance 100\n"
                           "tap game.zoom38.bzoom38\nadvance 100\ntap game.SAnim.mc\nadvance 200\n"
                           "drag-item 49 game.SAnim.f\nadvance 1300\nassert-label game zoom39\nadvance 1300\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), kFell)) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.fall.oc\nadvance 2500\nassert-saved square_taken4 true\n"))
      << w.host().error();
  EXPECT_FALSE(has(wordsOnScreen(w), kFell)) << wordsOnScreen(w);
}

// zoom27's floor holds input while the snake comes out and while the Mouse trap catches it
// (a press on Back then does nothing): the floor says what it plays all that time, and how it
// stands while it waits and once the snake is caught.
TEST(level16_screens, the_floor_of_zoom27_says_what_it_plays_while_it_holds_input) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("lever-machine");
  // The third room's first steps, to the Mouse trap.
  ASSERT_TRUE(w.host().run("tap game.MAnim.zoom18\nadvance 100\ntap game.zoom25\nadvance 100\n"
                           "tap game.P.oc\nadvance 2500\ntap game.downbtn\nadvance 100\n"
                           "tap game.zoom26\nadvance 100\ndrag-item 22 game.FAnim.f\n"
                           "advance 5500\ntap game.FAnim.oc\nadvance 2500\ntap game.downbtn\n"
                           "advance 100\nassert-saved koondu_taken1 true\n"))
      << w.host().error();
  const std::string floor = "gameMc.BAnim.caption\ttext\t";
  ASSERT_TRUE(w.host().run("tap game.zoom27\nadvance 1000\n")) << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), floor + "a snake comes out\n")) << wordsOnScreen(w);
  EXPECT_FALSE(w.host().run("tap game.downbtn\n"));  // input held
  ASSERT_TRUE(w.host().run("advance 1500\n")) << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), floor + "snake\n")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("drag-item 23 game.BAnim.f\nadvance 500\n")) << w.host().error();
  for (int ms = 500; ms < 3500; ms += 1000) {
    EXPECT_TRUE(has(wordsOnScreen(w), floor + "the trap catches the snake\n"))
        << ms << " ms on:\n" << wordsOnScreen(w);
    EXPECT_FALSE(w.host().run("tap game.downbtn\n")) << ms << " ms on";  // input held
    ASSERT_TRUE(w.host().run("advance 1000\n")) << w.host().error();
  }
  ASSERT_TRUE(w.host().run("advance 1000\nassert-saved i23_Hit true\nassert-frame game.BAnim 160\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), floor + "snake caught\n")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\n")) << w.host().error();
}

}  // namespace lf::level16test

namespace lf::level16test {
namespace {

// zoom43's altar: the Crystal ball pressed in the strip, dragged and let go on the middle of the
// altar's marked place, where a plain box lies over it, is set in the altar as one let go at the
// place's edge is.
TEST(level16_screens, the_crystal_ball_let_go_on_the_middle_of_the_altar_is_set_in_it) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("machine-of-zoom33");
  ASSERT_TRUE(w.host().run("tap game.zoom43.bzoom43\nadvance 2500\nassert-label game zoom43\n"))
      << w.host().error();
  ASSERT_TRUE(has(wordsOnScreen(w), "mcContainer.i1\ttap\tCrystal ball\n")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("press game.mcContent.mcContainer.i1\nadvance 50\nmove 640 137\n"
                           "advance 50\nmove 540 155\nadvance 50\nmove 440 172\nadvance 50\n"
                           "move 340 190\nadvance 50\nrelease game.mcContent.mcContainer.i1\n"
                           "advance 3000\nassert-saved i26_Hit true\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.CAnim.zoom45\tgo\tpassage\n")) << wordsOnScreen(w);
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), "level16_altar_middle.png"), "");
}

}  // namespace
}  // namespace lf::level16test

namespace lf::level16test {
namespace {

// zoom53 once the feathers have fallen: the six single Feathers and their bunch, which says how
// many of them it holds (those not yet taken one by one), so that it is not counted as a
// seventh Feather.
TEST(level16_screens, the_fallen_bunch_says_it_is_the_six_feathers) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("sixth-room");
  ASSERT_TRUE(w.host().run("tap game.zoom52\nadvance 100\ntap game.chest.mc\nadvance 2700\n"
                           "assert-label game zoom53\nadvance 2200\nassert-saved leves_fall true\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.fall.oc\tobject\tFeather \u00D76\n")) << words;
  EXPECT_TRUE(has(words, "gameMc.P6.oc\tobject\tFeather\n")) << words;
  ASSERT_TRUE(w.host().run("tap game.P.oc\nadvance 2500\ntap game.P2.oc\nadvance 2500\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.fall.oc\tobject\tFeather \u00D74\n")) << wordsOnScreen(w);
}

// The clues on the two Clue Papers are written on the paper: their words are inked
// inside the clip that draws them, wrapped onto a second line where one is too short.
TEST(level16_screens, the_clues_are_written_inside_their_papers) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  struct Case {
    const char* after;
    const char* go;
    const char* clip;  // the clue's clip, under the logic clip
  };
  for (const Case& c : {Case{"clue-paper", "tap-item 2\nadvance 1500\nassert-label game iner2\n", "clue"},
                        Case{"feather-fall", "tap-item 44\nadvance 100\ntap game.paper.mc\n"
                                             "advance 3000\nassert-label game iner5\n", "paper"}}) {
    SCOPED_TRACE(c.clip);
    Walkthrough w(kLevel, HostKind::Shell);
    w.playTo(c.after);
    ASSERT_TRUE(w.host().run(c.go)) << w.host().error();
    auto paper = w.host().logic().lookup(c.clip);
    ASSERT_TRUE(paper);
    std::vector<leveltest::ScreenCaption> clips;
    std::vector<leveltest::ScreenText> texts;
    ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips, nullptr, &texts), "");
    const Rect box = paper->stageBounds();
    bool found = false;
    for (const auto& t : texts) {
      if (!t.path.ends_with(std::string(".") + c.clip + ".clue")) continue;
      found = true;
      EXPECT_GE(t.rect.x, box.x) << t.text;
      EXPECT_GE(t.rect.y, box.y) << t.text;
      EXPECT_LE(t.rect.x + t.rect.width, box.x + box.width) << t.text;
      EXPECT_LE(t.rect.y + t.rect.height, box.y + box.height) << t.text;
      EXPECT_GT(t.rect.width, 0) << t.text;
    }
    EXPECT_TRUE(found) << wordsOnScreen(w);
    ASSERT_EQ(w.host().snapshots().take(w.host().stage(), std::string(c.clip) + "_clue.png"), "");
  }
}

// The Rat of zoom27 lies behind the snake: tapped before the Mouse trap has caught it, it stays
// (the floor with it) and the view says something comes first; once the trap is used, it is
// taken.
TEST(level16_screens, the_rat_is_taken_only_once_the_trap_caught_the_snake) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(kLevel, HostKind::Shell);
  w.playTo("lever-machine");
  ASSERT_TRUE(w.host().run("tap game.MAnim.zoom18\nadvance 100\nassert-label game zoom18\n"
                           "tap game.zoom27\nadvance 2500\ntap game.P.oc\nadvance 2500\n"
                           "assert-saved rat_taken1 false\nassert-label game zoom27\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "Something else must be done first.")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\nassert-visible game.zoom27 true\n"
                           "tap game.zoom25\nadvance 100\ntap game.P.oc\nadvance 2500\n"
                           "tap game.downbtn\nadvance 100\ntap game.zoom26\nadvance 100\n"
                           "drag-item 22 game.FAnim.f\nadvance 5500\ntap game.FAnim.oc\n"
                           "advance 2500\ntap game.downbtn\nadvance 100\ntap game.zoom27\n"
                           "advance 2500\ndrag-item 23 game.BAnim.f\nadvance 4000\n"
                           "assert-saved i23_Hit true\ntap game.P.oc\nadvance 2500\n"
                           "assert-saved rat_taken1 true\n"))
      << w.host().error();
}

}  // namespace
}  // namespace lf::level16test
