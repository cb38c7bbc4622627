// Level 8's screens as a player reads them around a step: the wash basin's two taps read which
// is which (its clue counts them), and the dog that took the water no longer reads as thirsty.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level08test {
namespace {

using leveltest::has;
using leveltest::shoot;
using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

constexpr const char* kShots = "level08_step_words";

// The clue reads "wash basin: 1 1 2 1 2 1": the taps read "tap 1" and "tap 2", each with the
// count it shows beside its name, before and after presses.
TEST(level08_step_words, the_wash_basins_taps_read_their_numbers) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(8, HostKind::Shell);
  w.playTo("phone");
  ASSERT_TRUE(w.host().run("tap game.zoom27\nadvance 100\ndrag-item 21 game.washpasin\n"
                           "advance 500\nassert-saved pot_hit1 true\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, ".washpasin.n1\tbutton\ttap 1\n")) << words;
  EXPECT_TRUE(has(words, ".washpasin.n2\tbutton\ttap 2\n")) << words;
  shoot(w, kShots, "wash_basin_taps.png");
  ASSERT_TRUE(w.host().run("tap game.washpasin.n1\nadvance 300\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, ".washpasin.n1\tbutton\ttap 1\n")) << words;
  EXPECT_TRUE(has(words, ".washpasin.n1.f\ttext\t2\n")) << words;
}

// Given the water, the dog reads as what it is, with what it took: its "thirsty" is over.
TEST(level08_step_words, the_dog_given_its_water_reads_no_longer_thirsty) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(8, HostKind::Shell);
  w.playTo("dog-food");
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, ".dog\tdrop\tdog (fed, thirsty)")) << words;
  ASSERT_TRUE(w.host().run("drag-item 14 game.dog\nadvance 2000\nassert-saved key_hit1 true\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_FALSE(has(words, "thirsty")) << words;
  EXPECT_TRUE(has(words, ".dog\tlabel\tdog (")) << words;
  shoot(w, kShots, "dog_given_water.png");
}

}  // namespace
}  // namespace lf::level08test
