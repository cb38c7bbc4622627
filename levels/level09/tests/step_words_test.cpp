// Level 9's screens as a player reads them after a step changed something: the fan with its
// batteries in reads so in the strip as in its view, the plate's code stays readable at the
// honey lock once the coffee lock took the plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level09test {
namespace {

using leveltest::has;
using leveltest::shoot;
using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

constexpr const char* kShots = "level09_step_words";

// The fan's slot reads "Fan (no batteries)" until both batteries are in, then "Fan (with
// batteries)" as its view does, the view closed without taking the fan and after a restart.
TEST(level09_step_words, the_fan_slot_reads_as_the_fan_its_view_shows) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(9, HostKind::Shell);
  w.playTo("fan-lock");
  const std::string slotFan = "\tlook\tFan (no batteries)\n";
  const std::string slotFanIn = "\tlook\tFan (with batteries)\n";
  ASSERT_TRUE(w.host().run("tap game.zoom9\nadvance 50\ntap-item 3\nadvance 50\n"
                           "assert-label game iner3\ntap game.A.A1.cover\nadvance 1000\n"
                           "drag-item 6 game.A\nadvance 100\ntap game.closeBtn\nadvance 100\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, slotFan)) << words;
  ASSERT_TRUE(w.host().run("tap-item 3\nadvance 50\ndrag-item 6 game.A\nadvance 100\n"
                           "assert-saved i6_Hit true\ntap game.closeBtn\nadvance 100\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, slotFanIn)) << words;
  EXPECT_FALSE(has(words, "Fan (no batteries)")) << words;
  shoot(w, kShots, "fan_slot_with_batteries.png");
  ASSERT_TRUE(w.host().quitAndContinue());
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, slotFanIn)) << words;
}

// The plate carries the honey lock's code too, and the coffee lock takes it: from then until the
// honey lock opens, the code stands under the honey lock.
TEST(level09_step_words, the_plates_code_stays_at_the_honey_lock_after_the_plate_is_gone) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  const std::string code = "\ttext\thoney lock: 1 4 2 3 · coffee lock: 1 4 2 3\n";
  Walkthrough w(9, HostKind::Shell);
  w.playTo("brush-lock");
  ASSERT_TRUE(w.host().run("assert-label game main2\ntap game.zoom12\nadvance 100\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_FALSE(has(words, code)) << words;
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 50\n")) << w.host().error();
  w.playTo("coffee-machine");
  const std::vector<int> strip = w.host().strip();
  EXPECT_EQ(std::count(strip.begin(), strip.end(), 20), 0) << "the plate is still in the strip";
  ASSERT_TRUE(w.host().run("tap game.zoom12\nadvance 100\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, code)) << words;
  shoot(w, kShots, "honey_lock_with_the_plates_code.png");
  ASSERT_TRUE(w.host().run("dial game.lock n 1 4 2 3\nadvance 1500\n"
                           "assert-saved puzzlesolved4 true\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_FALSE(has(words, code)) << words;
}

}  // namespace
}  // namespace lf::level09test
