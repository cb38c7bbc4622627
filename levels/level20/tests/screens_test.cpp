// Level 20's screens as a player reads them, in the whole shell: the bird's clue paper names the
// exit door's slot, the slot says what it is and what it holds, a tap on an exit dial moves it
// one face whenever it comes, the bookcase lock asks for its clue, not for an item, and the
// bucket keeps its name once the Key is in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level20test {
namespace {

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

using leveltest::has;
using leveltest::shoot;

// The folder of this test's snapshots.
constexpr const char* kShots = "level20_screens";

// The bird's clue paper gives the exit slot's dials and names that slot; the desk lock it once
// named is open by then. The slot reads as the slot it is, screwed shut and then with its screws
// out, and each symbol put in it reads as one.
TEST(level20_screens, the_bird_clue_names_the_exit_slot_and_the_slot_shows_what_it_holds) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(20, HostKind::Shell);
  w.playTo("bird");
  ASSERT_TRUE(w.host().run("assert-saved puzzlesolved13 true\ntap-item 21\nadvance 100\n"
                           "tap game.P.hit\nadvance 1000\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "exit door slot: 5\u00a03\u00a04")) << words;
  EXPECT_FALSE(has(words, "desk lock")) << words;
  shoot(w, kShots, "bird_clue.png");
  ASSERT_TRUE(w.host().run("tap game.closeBtn\nadvance 100\ntap game.downbtn\nadvance 100\n"
                           "tap game.zoom26\nadvance 100\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "exit door slot (screwed shut)")) << words;
  ASSERT_TRUE(w.host().run("drag-item 12 game.sanim.s1\nadvance 2500\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "exit door slot (screws out)")) << words;
  EXPECT_FALSE(has(words, "placed symbol")) << words;
  ASSERT_TRUE(w.host().run("drag-item 9 game.sanim.s1\nadvance 200\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "placed symbol")) << words;
  shoot(w, kShots, "exit_slot_one_symbol.png");
}

// Each tap on an exit dial moves it one face, however soon after the last one it comes, and the
// code read off the clue paper, tapped 300 ms apart, opens the door.
TEST(level20_screens, exit_dial_taps_300_ms_apart_each_move_one_face_and_open_the_door) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(20, HostKind::Shell);
  w.playTo("screws");
  ASSERT_TRUE(w.host().run("assert-frame game.sanim.s1.n1 1\n"
                           "tap game.sanim.s1.n1\nadvance 300\nassert-frame game.sanim.s1.n1 2\n"
                           "tap game.sanim.s1.n2\nadvance 300\nassert-frame game.sanim.s1.n2 3\n"
                           "assert-frame game.sanim.s1.n1 3\n"
                           "tap game.sanim.s1.n3\nadvance 300\nassert-frame game.sanim.s1.n3 4\n"
                           "assert-frame game.sanim.s1.n1 4\nassert-frame game.sanim.s1.n2 3\n"
                           "tap game.sanim.s1.n1\nadvance 300\nassert-saved puzzlesolved15 true\n"
                           "advance 400\nassert-label game zoom27\n"))
      << w.host().error();
}

// The bookcase lock (zoom19) waits for the code on the Bread, opened: before that it asks for
// its clue, and says nothing of an item.
TEST(level20_screens, the_bookcase_lock_asks_for_its_clue_before_the_bread_is_opened) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(20, HostKind::Shell);
  w.playTo("screwdriver");
  ASSERT_TRUE(w.host().run("assert-saved opener_hit false\ntap game.zoom19\nadvance 100\n"
                           "assert-label game zoom19\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "Find the clue that opens this lock first.")) << words;
  EXPECT_FALSE(has(words, "inventory")) << words;
}

}  // namespace
// The bucket's view keeps its own name first once the Key went in, and again after a restart.
TEST(level20_screens, the_bucket_keeps_its_name_after_the_key) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(20, HostKind::Shell);
  w.playTo("key");
  ASSERT_TRUE(w.host().run("tap-item 4\nadvance 100\nassert-label game iner1\ndrag-item 3 game.kanim\n"
                           "advance 1200\nassert-saved platinumkey_hit true\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.kanim\tlabel\tBucket (Key)")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().quitAndContinue());
  ASSERT_TRUE(w.host().run("tap-item 4\nadvance 100\nassert-label game iner1\n")) << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.kanim\tlabel\tBucket (Key)")) << wordsOnScreen(w);
}

}  // namespace lf::level20test
