// Level 9's screens as a player reads them, in the whole shell: the clocks say what must come
// before their hands turn, and the fan's view is titled by the fan it shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level09test {
namespace {

using level09_screens = leveltest::ScreensOf<9>;
using leveltest::HostKind;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;
constexpr const char* kShots = "level09_screens";

constexpr const char* kStuck =
    "The hands will not turn yet: first warm the honey bottle with the lighter.";
constexpr const char* kTitle = "stage.root.MC1.MainRefMc.gameMc.caption\ttext\t";

using leveltest::has;
using leveltest::shoot;

// A hand tapped before the honey is warmed says which step comes first, for as long as it is
// tapped; once the lighter has warmed it, a tap turns the hand and says nothing of the kind.
TEST_F(level09_screens, the_clocks_say_that_the_honey_must_be_warmed_first) {
  ASSERT_TRUE(reach("lighter-lock",
                    "tap game.zoom18\nadvance 50\ndrag-item 16 game.A.A1\nadvance 2600\n"
                    "tap game.A.zoom16\nadvance 50\nassert-label game zoom16\n"
                    "tap game.clocks.C1.n1\nadvance 100\nassert-frame game.clocks.C1.n1 1\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, kStuck)) << shown;
  shoot("clocks_before_the_lighter.png");
  // Tapped again and again, the hands keep saying so: each tap's notice stands for its own time,
  // not cut short by the timer of the first.
  std::string taps;
  for (int i = 0; i < 12; ++i) taps += "tap game.clocks.C1.n1\nadvance 250\n";
  ASSERT_TRUE(run(taps + "advance 850\n"));
  shown = words();
  EXPECT_TRUE(has(shown, kStuck)) << shown;
  ASSERT_TRUE(
      run("advance 4000\ntap-item 11\nadvance 50\ndrag-item 15 game.A\n"
          "advance 3600\ntap game.closeBtn\nadvance 50\nassert-label game zoom16\n"
          "tap game.clocks.C1.n1\nadvance 100\nassert-frame game.clocks.C1.n1 2\n"));
  shown = words();
  EXPECT_FALSE(has(shown, kStuck)) << shown;
  // Each clock's four small squares are its lights, named so; the one of the pair the hands
  // show (1 5, the fourth clock's, on the second clock) reads "✓" while lit.
  EXPECT_TRUE(has(shown, ".clocks.C2.lights\ttext\tlights\n")) << shown;
  EXPECT_FALSE(has(shown, "\t\u2713")) << shown;
  ASSERT_TRUE(run("dial game.clocks.C2 n 1 5\nadvance 400\n"));
  shown = words();
  EXPECT_TRUE(has(shown, ".clocks.C2.O.lit\ttext\t\u2713\n")) << shown;
  EXPECT_FALSE(has(shown, ".clocks.C2.B.lit")) << shown;
  shoot("clocks_after_the_lighter.png");
}

// The honey lock's right code before the coffee machine has its powder and water stays shut
// and says what it waits for; the display copy of the fan lock in room 1 reads open, as the lock
// stands.
TEST_F(level09_screens, the_honey_lock_says_it_waits_for_the_coffee_machine) {
  ASSERT_TRUE(reach("coffee-lock"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, ".lock1copy.caption\ttext\tfan lock: open\n")) << shown;
  EXPECT_FALSE(has(shown, ".lock1copy.n1")) << shown;  // no pieces standing on 1 1 1
  shoot("room1_fan_lock_open.png");
  ASSERT_TRUE(
      run("tap game.main2\nadvance 50\ntap game.zoom12\nadvance 50\n"
          "dial game.lock n 1 4 2 3\nadvance 300\n"
          "assert-saved puzzlesolved4 false\n"));
  shown = words();
  EXPECT_TRUE(has(shown,
                  "the honey lock opens only once the coffee machine has its powder and "
                  "water"))
      << shown;
  shoot("honey_lock_before_the_water.png");
}

// The fan's view reads "Fan (no batteries)" until its second battery is in, and "Fan (with
// batteries)" from that drop on, before the fan is taken and after; the next view shows its own
// title.
TEST_F(level09_screens, the_fan_view_is_titled_by_the_fan_it_shows) {
  ASSERT_TRUE(reach("fan-lock",
                    "tap game.zoom9\nadvance 50\ntap-item 3\nadvance 50\n"
                    "assert-label game iner3\ntap game.A.A1.cover\nadvance 1000\n"
                    "drag-item 6 game.A\nadvance 100\nassert-saved i5_Hit true\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, std::string(kTitle) + "Fan (no batteries)\n")) << shown;
  ASSERT_TRUE(run("drag-item 6 game.A\nadvance 100\nassert-saved i6_Hit true\n"));
  shown = words();
  EXPECT_TRUE(has(shown, std::string(kTitle) + "Fan (with batteries)\n")) << shown;
  EXPECT_FALSE(has(shown, "Fan (no batteries)")) << shown;
  ASSERT_TRUE(
      run("advance 1500\ntap game.A.fanMc\nadvance 2500\n"
          "assert-saved fanbattaty_taken true\n"));
  shown = words();
  EXPECT_TRUE(has(shown, std::string(kTitle) + "Fan (with batteries)\n")) << shown;
  shoot("fan_with_batteries.png");
  ASSERT_TRUE(
      run("tap game.closeBtn\nadvance 50\ntap-item 20\nadvance 50\n"
          "assert-label game iner4\n"));
  shown = words();
  EXPECT_TRUE(has(shown, std::string(kTitle) + "Plate\n")) << shown;
}

}  // namespace
}  // namespace lf::level09test

namespace lf::level09test {
namespace {

// The honey lock waits for the coffee machine, not for a clue: entered with the plate's code
// drawn under it, it says what it waits for and never asks for the clue it shows.
TEST_F(level09_screens, the_honey_lock_with_its_code_shown_asks_for_no_clue) {
  auto& w = startOver();
  w.playTo("coffee-lock");
  ASSERT_TRUE(w.host().run("tap game.main2\nadvance 50\ntap game.zoom12\nadvance 50\n"
                           "assert-label game zoom12\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "honey lock: 1 4 2 3")) << words;
  EXPECT_FALSE(has(words, "Find the clue first.")) << words;
  EXPECT_TRUE(has(words,
                  "\ttext\tThe honey lock opens only once the coffee machine has its powder and water.\n"))
      << words;
  leveltest::shoot(w, kShots, "honey_lock_with_the_plate_code.png");
}

// The coffee machine says at each moment what it is doing: opening, taking the powder, opening
// for the water, making coffee, and at each rest what it holds.
TEST_F(level09_screens, the_coffee_machine_says_what_it_is_doing) {
  Walkthrough fresh(9, HostKind::Shell);
  fresh.playTo("coffee-lock");
  struct Moment {
    const char* lines;
    const char* says;
  };
  const Moment moments[] = {
      {"tap game.main2\nadvance 50\ntap game.zoom11\nadvance 50\ntap game.A.oc\nadvance 200\n",
       "coffee machine: opening"},
      {"advance 1000\n", "coffee machine: no powder yet"},
      {"drag-item 9 game.A\nadvance 300\n", "coffee machine: taking the powder"},
      {"advance 3500\n", "coffee machine: powder in"},
      {"tap game.A.oc1\nadvance 30\n", "coffee machine: opening for the water"},
      {"advance 300\n", "coffee machine: powder in, no water yet"},
      {"drag-item 10 game.A\nadvance 300\n", "coffee machine: making coffee"},
      {"advance 4800\n", "coffee machine: powder and water in"},
  };
  for (const Moment& m : moments) {
    ASSERT_TRUE(fresh.host().run(m.lines)) << fresh.host().error();
    const std::string words = wordsOnScreen(fresh);
    EXPECT_TRUE(has(words, std::string("\t") + m.says + "\n")) << m.says << "\n" << words;
    EXPECT_FALSE(has(words, "working")) << m.says << "\n" << words;
    if (std::string(m.says) == "coffee machine: taking the powder")
      leveltest::shoot(fresh, kShots, "coffee_machine_taking_the_powder.png");
  }
}

// A clock set to its own pair counts for good, and says so on every later visit, though its
// hands start again from 1 1 and its lights are dark: what it shows is what the game counts.
TEST_F(level09_screens, a_set_clock_reads_solved_after_a_restart) {
  auto& w = startOver();
  w.playTo("glass-panel");
  ASSERT_TRUE(w.host().run("tap game.A.zoom16\nadvance 50\n")) << w.host().error();
  EXPECT_FALSE(has(wordsOnScreen(w), ".clocks.C1.solved\ttext\tsolved\n")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("dial game.clocks.C1 n 9 5\nadvance 400\n"
                           "assert-saved puzzlesolved10 true\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), ".clocks.C1.solved\ttext\tsolved\n")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().leaveAndContinue("home"));
  ASSERT_TRUE(w.host().run("assert-saved puzzlesolved10 true\n")) << w.host().error();
  // (the game continues in the clocks' view, or at the glass panel that leads there)
  if (w.host().label() == "zoom18") {
    ASSERT_TRUE(w.host().run("tap game.A.zoom16\nadvance 50\n")) << w.host().error();
  }
  ASSERT_TRUE(w.host().run("assert-label game zoom16\nassert-frame game.clocks.C1.n1 1\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, ".clocks.C1.solved\ttext\tsolved\n")) << words;
  EXPECT_FALSE(has(words, ".clocks.C2.solved")) << words;
  leveltest::shoot(w, kShots, "clocks_after_a_restart.png");
}

}  // namespace
}  // namespace lf::level09test
