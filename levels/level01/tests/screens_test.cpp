// Level 1's screens as a player reads them, in the whole shell: each code lock drawn as one lock,
// the television named as the place for the remote, and the places that take an item only after
// another step saying so when the item comes too early, the clock saying it runs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/display/draw.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level01test {
namespace {

using level01_screens = leveltest::ScreensOf<1>;

using leveltest::has;

// The lines of `words` (path, role, words) whose role and words are `roleAndWords`.
int linesEnding(const std::string& words, const std::string& roleAndWords) {
  std::istringstream in(words);
  int n = 0;
  for (std::string line; std::getline(in, line);)
    if (line.ends_with("\t" + roleAndWords)) ++n;
  return n;
}

// Every lock built in two forms reads as one lock in its close-up: one set of wheels, and a try
// button only on a lock that does not open by itself.
TEST_F(level01_screens, each_code_lock_reads_as_one_lock_in_its_close_up) {
  struct Case {
    const char* after;  // the step that found its clue
    const char* go;     // from where that step ends, into the lock's close-up
    const char* title;
    int wheels;
    bool tryButton;
  };
  const std::vector<Case> cases = {
      {"clue-1", "tap game.main5\ntap game.main1\ntap game.main2\ntap game.zoom5\n", "chest lock",
       4, true},
      {"first-key", "tap game.main5\ntap game.main4\ntap game.zoom9\n", "window lock", 4, true},
      {"clock", "tap game.main5\ntap game.main3\ntap game.zoom16\n", "alarm lock", 4, true},
      {"car", "tap game.downbtn\ntap game.main1\ntap game.main5\ntap game.main3\ntap game.zoom19\n",
       "box lock", 3, false},
      {"board", "tap game.main1\ntap game.main5\ntap game.main4\ntap game.zoom21\n", "desk lock",
       4, true},
      {"balls-in-glass", "tap game.zoom23\n", "shelf lock", 4, true},
      {"tv-video", "tap game.main5\ntap game.main1\ntap game.main2\ntap game.zoom26\n",
       "wardrobe lock", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    startOver();
    ASSERT_TRUE(reach(c.after, std::string(c.go) + "advance 100\n"));
    const std::string shown = words();
    EXPECT_EQ(linesEnding(shown, std::string("label\t") + c.title), 1) << shown;
    for (int k = 1; k <= c.wheels + 4; ++k)
      EXPECT_EQ(linesEnding(shown, "button\tturn " + std::to_string(k)), k <= c.wheels ? 1 : 0)
          << k << "\n"
          << shown;
    EXPECT_EQ(linesEnding(shown, "button\ttry the code"), c.tryButton ? 1 : 0) << shown;
  }
}

// The window lock, opened, shows its Lever once; taken, it is in the strip once.
TEST_F(level01_screens, the_opened_window_lock_shows_one_lever) {
  ASSERT_TRUE(reach("first-key",
                    "tap game.main5\ntap game.main4\ntap game.zoom9\n"
                    "dial game.mc9 N 4 3 2 1\ntap game.mc9.lockMc\n"
                    "wait-frame game.mc9 16 6000\n"));
  EXPECT_EQ(linesEnding(words(), "tap\tLever"), 1) << words();
  ASSERT_TRUE(run("tap game.mc9.pt1\nadvance 2500\nassert-strip 7\n"));
  EXPECT_FALSE(has(words(), "gameMc.mc9.pt1")) << words();
}

// The television, where the remote goes, carries its caption as a drop place.
TEST_F(level01_screens, the_television_is_named_where_the_remote_goes) {
  ASSERT_TRUE(reach("tv-remote", "tap game.zoom24\nadvance 100\n"));
  EXPECT_TRUE(has(words(), "gameMc.tv\tdrop\ttelevision")) << words();
}

// The water dropped on the padlock before the lever, the cut maize on the stove before the
// lighter: the drop is refused with the words that something else comes first, and nothing is
// taken.
TEST_F(level01_screens, an_item_dropped_before_its_turn_says_something_comes_first) {
  struct Case {
    const char* after;
    const char* lines;  // into the view (its entry notice gone), the drop
    const char* flag;   // still unset
  };
  for (const Case& c :
       {Case{"water", "tap game.main5\ntap game.main4\ntap game.zoom10\nadvance 4000\n"
                      "drag-item 10 game.lock\nadvance 100\n",
             "water_hit1"},
        Case{"cut-maize", "tap game.zoom4\nadvance 4000\ndrag-item 18 game.gasstove.m\nadvance 100\n",
             "maize_hit1"}}) {
    SCOPED_TRACE(c.after);
    startOver();
    ASSERT_TRUE(reach(c.after, c.lines));
    EXPECT_TRUE(has(words(), "Something else must be done first.")) << words();
    ASSERT_TRUE(run(std::string("assert-saved ") + c.flag + " false\n"));
  }
}

// The TV's buttons pressed before the shelf lock's clue, in a game continued in the TV's view:
// the engine's words stand on the message bar as its first frame draws it (black), in an ink
// that reads there.
TEST_F(level01_screens, the_words_for_a_button_pressed_too_early_read_on_the_message_bar) {
  ASSERT_TRUE(reach("balls-in-glass"));
  // The TV's clue and the remote as the walkthrough takes them, without clue 10 first.
  ASSERT_TRUE(
      run("tap game.main1\ntap game.main5\ntap game.main4\ntap game.zoom24\n"
          "tap game.tv.mc1\ntap game.tv.mc\ntap game.downbtn\n"
          "tap game.zoom25\ndial game.codelock25 N 5 6 5 8 5\n"
          "wait-frame game.codelock25 12 6000\ntap game.codelock25.pt1\n"
          "advance 2500\ntap game.taskcompl.btclose\ntap game.downbtn\n"
          "tap game.zoom24\ndrag-item 16 game.tv\nassert-frame game.tv 2\n"
          "advance 6000\n"));
  ASSERT_TRUE(host().quitAndContinue());
  ASSERT_TRUE(run("assert-frame game.tv 2\ntap game.tv.n1\nadvance 100\n"));
  EXPECT_TRUE(has(words(), "Mtxt.engineWords\ttext\tSomething else must be done first."))
      << words();
  const DrawItem* bar = nullptr;
  const DrawItem* words = nullptr;
  const std::vector<DrawItem> items = buildDrawList(host().stage());
  for (const DrawItem& it : items) {
    if (it.name == "Mtxt") bar = &it;
    if (it.name == "engineWords") words = &it;
  }
  ASSERT_TRUE(bar && words);
  EXPECT_GE(contrastRatio(words->textColor, bar->fill), 3.0)
      << std::hex << words->textColor << " on " << bar->fill;
  EXPECT_EQ(host().snapshots().take(host().stage(), "tv_too_early.png"), "");
}

// Both hands on the clock: from the moment the second goes in, the clock says it is running,
// until it stops on the alarm lock's code.
TEST_F(level01_screens, the_clock_says_it_runs_once_both_hands_are_on) {
  ASSERT_TRUE(reach("first-ball",
                    "tap game.zoom14\ntap game.minuteHand.pt1\nadvance 2500\ntap game.downbtn\n"
                    "tap game.main1\ntap game.main5\ntap game.main4\ntap game.zoom15\n"
                    "tap game.hourHand.pt1\nadvance 2500\ntap game.downbtn\ntap game.zoom13\n"
                    "tap game.clock.mc\nwait-frame game.clock 22 6000\n"
                    "drag-item 12 game.clock\ndrag-item 11 game.clock\nadvance 1000\n"));
  EXPECT_TRUE(has(words(), "gameMc.clock.running\ttext\tthe clock is running")) << words();
  EXPECT_FALSE(has(words(), "alarm lock: 10 3 3 10"));
  ASSERT_TRUE(run("wait-frame game.clock 118 6000\n"));
  EXPECT_FALSE(has(words(), "the clock is running")) << words();
  EXPECT_TRUE(has(words(), "alarm lock: 10 3 3 10")) << words();
}

}  // namespace
}  // namespace lf::level01test
