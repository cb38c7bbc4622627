// Level 12's screens as a player reads them, in the whole shell: the screen the CD player's disc
// leads to before the picture tube has run, and the switch that runs the tube, each saying what
// ties the card lock's clue to it.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level12test {
namespace {

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

bool has(const std::string& words, const std::string& what) {
  return words.find(what) != std::string::npos;
}

constexpr const char* kDark = "screen: dark until the disc is in and the picture tube is on";
constexpr const char* kCardClue = "card lock: 4 6 5 9 10";

// The disc in: the view moves to the screen, which says what it still waits for; the switch of
// the second room names the tube it turns on; once the tube has run, the screen shows the card
// lock's code and is dark no more.
TEST(level12_screens, the_screen_says_what_it_waits_for_and_the_switch_what_it_turns_on) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(12, HostKind::Shell);
  w.playTo("pouch");
  // The CD player's step, with a look at the screen the disc leads to.
  w.skipStep("cd-player");
  ASSERT_TRUE(w.host().run("tap game.zoom16\nadvance 100\ntap game.BAnim.mc\nadvance 1000\n"
                           "drag-item 7 game.BAnim.f\nadvance 800\nassert-label game zoom17\n"
                           "assert-saved Box_hit false\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, kDark)) << words;
  EXPECT_FALSE(has(words, kCardClue)) << words;
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\n")) << w.host().error();

  // The switch that runs the tube, in its close-up and as its twin in the second room.
  w.playTo("sequence");
  ASSERT_EQ(w.host().label(), "zoom10");
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.box.mc\tbutton\tpicture tube switch")) << words;
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\nassert-label game main2\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.boxTwin.mc\tbutton\tpicture tube switch")) << words;
  ASSERT_TRUE(w.host().run("tap game.zoom10\nadvance 100\nassert-label game zoom10\n")) << w.host().error();

  // The tube has run: the screen shows the card lock's code, dark no more.
  w.playTo("box-switch");
  ASSERT_TRUE(w.host().run("tap game.zoom17\nadvance 100\nassert-label game zoom17\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, kCardClue)) << words;
  EXPECT_FALSE(has(words, kDark)) << words;
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\n")) << w.host().error();
  w.playRest();
}

}  // namespace
}  // namespace lf::level12test
