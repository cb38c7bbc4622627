// Level 12's screens as a player reads them, in the whole shell: the screen the CD player's disc
// leads to before the picture tube has run, and the switch that runs the tube, each saying what
// ties the card lock's clue to it; the clues, the battery slots and the screen's way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level12test {
namespace {

using level12_screens = leveltest::ScreensOf<12>;
using leveltest::HostKind;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

using leveltest::has;
using leveltest::shoot;

constexpr const char* kDark = "screen: dark until the disc is in and the picture tube is on";
constexpr const char* kCardClue = "card lock: 4 6 5 9 10";

// The disc in: the view moves to the screen, which says what it still waits for; the switch of
// the second room names the tube it turns on; once the tube has run, the screen shows the card
// lock's code and is dark no more.
TEST_F(level12_screens, the_screen_says_what_it_waits_for_and_the_switch_what_it_turns_on) {
  ASSERT_TRUE(reach("pouch"));
  // The CD player's step, with a look at the screen the disc leads to.
  walk().skipStep("cd-player");
  ASSERT_TRUE(
      run("tap game.zoom16\nadvance 100\ntap game.BAnim.mc\nadvance 1000\n"
          "drag-item 7 game.BAnim.f\nadvance 800\nassert-label game zoom17\n"
          "assert-saved Box_hit false\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, kDark)) << shown;
  EXPECT_FALSE(has(shown, kCardClue)) << shown;
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));

  // The switch that runs the tube, in its close-up and as its twin in the second room.
  ASSERT_TRUE(reach("sequence"));
  ASSERT_EQ(host().label(), "zoom10");
  shown = words();
  EXPECT_TRUE(has(shown, "gameMc.box.mc\tbutton\tpicture tube switch")) << shown;
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\nassert-label game main2\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "gameMc.boxTwin.mc\tbutton\tpicture tube switch")) << shown;
  ASSERT_TRUE(run("tap game.zoom10\nadvance 100\nassert-label game zoom10\n"));

  // The tube has run: the screen shows the card lock's code, dark no more.
  ASSERT_TRUE(reach("box-switch", "tap game.zoom17\nadvance 100\nassert-label game zoom17\n"));
  shown = words();
  EXPECT_TRUE(has(shown, kCardClue)) << shown;
  EXPECT_FALSE(has(shown, kDark)) << shown;
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));
  walk().playRest();
}

// Each clue names the thing it is entered in by the name that thing shows, each battery slot is
// marked where it takes the battery and says once it holds one, and the screen that the picture
// tube of the second room leads to names the room its way back leads to.
TEST_F(level12_screens,
       clues_name_where_they_are_entered_and_slots_and_ways_back_say_what_they_are) {
  struct Case {
    const char* name;
    const char* after;  // the walkthrough's step played first
    const char* go;     // from where that step ends
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
  };
  const std::vector<Case> cases = {
      // The pouch's view and the pieces' board are named by the items they hold.
      {"the pouch's view", "counter-panel", "tap-item 5\nadvance 100\nassert-label game iner2\n",
       {"\ttext\tCd Pouch\n"},
       {"CD pouch"}},
      {"the pieces' board", "glass", "tap-item 8\nadvance 100\nassert-label game iner1\n",
       {"\ttext\tGlass Piece board\n"},
       {"paper board"}},
      // The first room's way to the third stands while the third room has something to do; once
      // the switch lock and the sequence panel are solved it goes, and the room says why.
      {"the way to the third room", "switch-lock", "tap game.main1\nadvance 100\n",
       {"gameMc.zoom24\tgo\tthird room\n"},
       {"Nothing is left to do in the third room."}},
      {"the way to the third room gone", "sequence",
       "tap game.downbtn\nadvance 100\ntap game.main1\nadvance 100\nassert-label game main1\n",
       {"\tNothing is left to do in the third room.\n"},
       {"gameMc.zoom24\t"}},
      // Both batteries held: the sequence panel's slot and the switch lock's are drop places.
      {"the slots before their batteries", "batteries",
       "tap game.main2\nadvance 100\ntap game.zoom4\nadvance 100\n",
       {"gameMc.BAnim.cell\tdrop\tbattery slot\n"},
       {"battery slot: battery in"}},
      {"the switch lock's slot", "batteries",
       "tap game.zoom24\nadvance 100\ntap game.zoom9\nadvance 100\n",
       {"gameMc.BAnim.B1.f\tdrop\tbattery slot\n"},
       {}},
      // The paper board read before the sequence panel has its battery: the panel lock's
      // wheels say what they wait for.
      {"the panel lock before the battery", "batteries",
       "tap-item 8\nadvance 100\ntap game.board.i1.piece.mc\nadvance 100\n"
       "tap game.board.i2.piece.mc\nadvance 100\ntap game.board.i3.piece.mc\nadvance 100\n"
       "tap game.board.i4.piece.mc\nadvance 100\ntap game.board.i5.piece.mc\nadvance 100\n"
       "tap game.closeBtn\nadvance 100\ntap game.main2\nadvance 100\ntap game.zoom7\n"
       "advance 100\nassert-saved Clue_saw4 true\ntap game.lock.N1\nadvance 100\n"
       "assert-frame game.lock.N1 1\n",
       {"\ttext\tThis lock turns once the sequence panel has its battery.\n"},
       {"Something else must be done first."}},
      // The switch lock open: the third room writes the twin's code by the twin's name and the
      // panel's order by the panel's; the twin is called apart from the panel.
      {"the third room's clues", "switch-lock", "assert-label game main3\n",
       {"gameMc.clue\ttext\tsequence wheels: 4 3 2 1 (they open the sequence panel)\n",
        "gameMc.switchTwin.clue\ttext\tsequence panel: 1 3 4 2\n"},
       {"sequence panel: 4 3 2 1"}},
      {"the second room's twin", "switch-lock",
       "tap game.main1\nadvance 100\ntap game.main2\nadvance 100\n",
       {"gameMc.sequenceTwin.caption\ttext\tsequence wheels\n",
        "gameMc.sequenceTwin.B1.caption\ttext\tbattery slot: battery in\n",
        "gameMc.zoom4\tlook\tsequence panel\n"},
       {"sequenceTwin.caption\ttext\tsequence panel"}},
      {"the powered panel", "switch-lock",
       "tap game.main1\nadvance 100\ntap game.main2\nadvance 100\ntap game.zoom4\nadvance 100\n",
       {"gameMc.BAnim.B1.caption\ttext\tbattery slot: battery in\n", "\tbutton\tbutton 1\n"},
       {"\tdrop\t"}},
      // The picture tube of the second room moves on to the screen of the first: its way back
      // says where it leads, and leads there.
      {"the screen after the tube", "sequence",
       "tap game.box.mc\nadvance 1300\nassert-label game zoom17\n",
       {"gameMc.downbtn\tback\t\u2190 Back (first room)\n", kCardClue},
       {"\u2190 Back\n"}},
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

// The picture tube switch works once the sequence panel is solved: tapped before, in its
// close-up or as its twin in the second room, it says so and does nothing. Used from the
// twin once the cup is open, the cup's spot says it passes on to the picture tube.
TEST_F(level12_screens, the_tube_switch_waits_for_the_sequence_panel_and_its_spot_names_the_tube) {
  constexpr const char* kWaits = "This switch works once the sequence panel is solved.";
  {
    auto& w = startOver();
    w.playTo("pouch");
    ASSERT_TRUE(w.host().run("tap game.main2\nadvance 100\nassert-label game main2\n"
                             "tap game.zoom10\nadvance 100\nassert-label game zoom10\n"
                             "tap game.box.mc\nadvance 600\nassert-saved Puz_solvd8 false\n"
                             "assert-label game zoom10\n"))
        << w.host().error();
    std::string words = wordsOnScreen(w);
    leveltest::shoot(w, "level12_screens", "tube_switch_before_the_sequence.png");
    EXPECT_TRUE(has(words, kWaits)) << words;
    ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\nassert-label game main2\n"
                             "tap game.boxTwin.mc\nadvance 600\nassert-saved Puz_solvd8 false\n"))
        << w.host().error();
    words = wordsOnScreen(w);
    EXPECT_TRUE(has(words, kWaits)) << words;
    EXPECT_TRUE(has(words, "gameMc.zoom10\tlook\tcup\n")) << words;
  }
  {
    auto& w = startOver();
    w.playTo("sequence");
    ASSERT_TRUE(w.host().run("assert-saved num21_Corrected true\ntap game.downbtn\nadvance 100\n"
                             "assert-label game main2\ntap game.boxTwin.mc\nadvance 600\n"
                             "assert-saved Puz_solvd8 true\nassert-label game main2\n"))
        << w.host().error();
    std::string words = wordsOnScreen(w);
    EXPECT_FALSE(has(words, kWaits)) << words;
    EXPECT_TRUE(has(words, "gameMc.zoom10\tlook\tpicture tube\n")) << words;
    leveltest::shoot(w, "level12_screens", "second_room_cup_spot_to_the_tube.png");
    ASSERT_TRUE(w.host().run("tap game.zoom10\nadvance 1300\nassert-label game zoom17\n"
                             "assert-saved Box_hit true\n"))
        << w.host().error();
  }
}

// The Glass Piece board says what it wants, and each piece turned says so.
TEST_F(level12_screens, the_glass_piece_board_says_what_it_wants) {
  Walkthrough fresh(12, HostKind::Shell);
  fresh.playTo("sequence-power");
  fresh.skipStep("board");
  ASSERT_TRUE(fresh.host().run("tap-item 8\nadvance 100\nassert-label game iner1\n")) << fresh.host().error();
  std::string words = wordsOnScreen(fresh);
  leveltest::shoot(fresh, "level12_screens", "glass_piece_board.png");
  EXPECT_TRUE(has(words, "Tap each Glass Piece to turn it the right way. All five are needed.")) << words;
  EXPECT_FALSE(has(words, "\ttext\t?\n")) << words;
  ASSERT_TRUE(fresh.host().run("tap game.board.i1.piece.mc\nadvance 600\nassert-saved Puz_solvd3 true\n"))
      << fresh.host().error();
  words = wordsOnScreen(fresh);
  EXPECT_TRUE(has(words, "gameMc.board.i1.piece.caption\ttext\tturned\n")) << words;
}

// The task panel that a continue opens by itself (a task done whose panel was never closed) goes
// at the player's next press off it, and stays closed after the next quit.
TEST_F(level12_screens, the_task_panel_a_continue_opens_goes_at_the_next_press_and_stays_closed) {
  auto& w = startOver();
  w.playTo("counter-panel");
  w.skipStep("pouch");
  ASSERT_TRUE(w.host().run("tap-item 5\nadvance 100\ntap game.pouch.mc\nadvance 100\n"
                           "tap game.pouch.oc\nadvance 2500\nassert-saved task1 true\n"
                           "assert-visible game.taskcompl true\n"))
      << w.host().error();
  ASSERT_TRUE(w.host().leaveAndContinue("background", true));
  ASSERT_TRUE(w.host().run("advance 100\nassert-visible game.taskcompl true\n"
                           "tap game.btnMute\nadvance 100\nassert-visible game.taskcompl false\n"
                           "assert-saved task1_show true\ntap game.btnMute\nadvance 100\n"))
      << w.host().error();
  ASSERT_TRUE(w.host().leaveAndContinue("background", true));
  ASSERT_TRUE(w.host().run("advance 100\nassert-visible game.taskcompl false\n")) << w.host().error();
}

}  // namespace
}  // namespace lf::level12test
