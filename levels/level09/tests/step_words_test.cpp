// Level 9's screens as a player reads them after a step changed something: the fan with its
// batteries in reads so in the strip as in its view.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level09test {
namespace {

using leveltest::has;
using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

void shoot(Walkthrough& w, const std::string& file) {
  w.host().snapshots().setDir(StageSnapshots::folder("level09_step_words"));
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), file), "");
  EXPECT_EQ(w.host().snapshots().verify(file), "") << file;
}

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
  shoot(w, "fan_slot_with_batteries.png");
  ASSERT_TRUE(w.host().quitAndContinue());
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, slotFanIn)) << words;
}

}  // namespace
}  // namespace lf::level09test
