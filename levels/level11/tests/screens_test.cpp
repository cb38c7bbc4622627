// Level 11's slot groups as a player reads them, in the whole shell: each place is numbered from
// the start under one name that stays as it fills, is marked for an item while it takes one, and
// once filled is marked no more and names what it holds.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level11test {
namespace {

using leveltest::has;
using leveltest::shoot;
using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

constexpr const char* kShots = "level11_screens";

std::string line(const std::string& part, const std::string& role, const std::string& words) {
  return "gameMc." + part + "\t" + role + "\t" + words;
}

// The bells of zoom5: four places, one of them filled; then all four, the lock shown.
TEST(level11_screens, the_bells_are_numbered_from_the_start_and_a_filled_one_names_its_clapper) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(11, HostKind::Shell);
  w.playTo("clappers");
  w.skipStep("bells");
  ASSERT_TRUE(w.host().run("tap game.zoom5\nadvance 100\nassert-label game zoom5\n")) << w.host().error();
  std::string words = wordsOnScreen(w);
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(has(words, line("pinkAnim.i" + std::to_string(k), "drop", "bell " + std::to_string(k))))
        << words;
  ASSERT_TRUE(w.host().run("drag-item 2 game.pinkAnim.i3\nadvance 400\nassert-saved pinkhit3 true\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  shoot(w, kShots, "bells_one_filled.png");
  EXPECT_TRUE(has(words, line("pinkAnim.i3", "label", "bell 3 (Bell Clapper)"))) << words;
  EXPECT_FALSE(has(words, line("pinkAnim.i3", "drop", ""))) << words;
  for (int k : {1, 2, 4})
    EXPECT_TRUE(has(words, line("pinkAnim.i" + std::to_string(k), "drop", "bell " + std::to_string(k))))
        << words;
  ASSERT_TRUE(w.host().run("drag-item 2 game.pinkAnim.i1\nadvance 400\ndrag-item 2 game.pinkAnim.i2\n"
                           "advance 400\ndrag-item 2 game.pinkAnim.i4\nadvance 1600\n"
                           "assert-saved pinksolved1 true\n"))
      << w.host().error();
  // Solved, the bell lock stands over the first three; the last still names its clapper, and
  // nothing is marked for an item, also when the view is entered again.
  for (const char* again : {"", "tap game.downbtn\nadvance 100\ntap game.zoom5\nadvance 100\n"}) {
    ASSERT_TRUE(w.host().run(again)) << w.host().error();
    words = wordsOnScreen(w);
    EXPECT_TRUE(has(words, line("pinkAnim.i4", "label", "bell 4 (Bell Clapper)"))) << words;
    EXPECT_TRUE(has(words, "gameMc.pinkAnim.lock.caption\ttext\tbell lock\n")) << words;
    EXPECT_FALSE(has(words, "\tdrop\t")) << words;
  }
  w.playRest();
}

// The ball sockets of zoom16 and the wheel slots of zoom32 read their numbers before any is
// filled.
TEST(level11_screens, the_ball_sockets_and_wheel_slots_are_numbered_before_they_fill) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(11, HostKind::Shell);
  w.playTo("balls");
  w.skipStep("ball-slots");
  ASSERT_TRUE(w.host().run("tap game.zoom16\nadvance 100\nassert-label game zoom16\n")) << w.host().error();
  std::string words = wordsOnScreen(w);
  for (int k = 1; k <= 6; ++k)
    EXPECT_TRUE(has(words, line("pinkAnim1.i" + std::to_string(k), "drop",
                                "ball socket " + std::to_string(k))))
        << words;
  ASSERT_TRUE(w.host().run("drag-item 9 game.pinkAnim1.i5\nadvance 400\n")) << w.host().error();
  words = wordsOnScreen(w);
  shoot(w, kShots, "ball_sockets_one_filled.png");
  EXPECT_TRUE(has(words, line("pinkAnim1.i5", "label", "ball socket 5 (Ball)"))) << words;
  EXPECT_TRUE(has(words, line("pinkAnim1.i6", "drop", "ball socket 6"))) << words;
  ASSERT_TRUE(w.host().run("drag-item 9 game.pinkAnim1.i1\nadvance 300\ndrag-item 9 game.pinkAnim1.i2\n"
                           "advance 300\ndrag-item 9 game.pinkAnim1.i3\nadvance 300\n"
                           "drag-item 9 game.pinkAnim1.i4\nadvance 300\ndrag-item 9 game.pinkAnim1.i6\n"
                           "advance 1800\nassert-saved binksolved1 true\ntap game.downbtn\nadvance 100\n"))
      << w.host().error();
  w.playTo("bow");
  w.skipStep("wheels");
  ASSERT_TRUE(w.host().run("tap game.zoom32\nadvance 100\nassert-label game zoom32\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, line("pinkAnim3.i1", "drop", "wheel slot 1"))) << words;
  EXPECT_TRUE(has(words, line("pinkAnim3.i2", "drop", "wheel slot 2"))) << words;
  shoot(w, kShots, "wheel_slots.png");
}

}  // namespace
}  // namespace lf::level11test
