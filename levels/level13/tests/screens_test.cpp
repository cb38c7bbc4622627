// Level 13's screens as a player reads them, in the whole shell: what a shut lock's notice says
// once its clue is found, the small number lock opened in its close-up, and the bag's clue as
// soon as the bag is open, what the small number lock and the video player wait for, the
// solved path board, and close-ups beside the items they hold read without numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level13test {
namespace {

using level13_screens = leveltest::ScreensOf<13>;

using leveltest::HostKind;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

using leveltest::has;
using leveltest::shoot;

// The big digit lock with its clue found (the Paper on the Glass) and the colour buttons with
// theirs (the small number lock open), still shut: the notice in each says where the code is,
// and never that the clue is still to be found.
TEST_F(level13_screens, a_shut_lock_whose_clue_is_found_does_not_ask_for_the_clue) {
  struct Case {
    const char* after;  // the step that found the clue
    const char* go;     // from where that step ends, to the lock
    const char* view;
  };
  for (const Case& c : {Case{"glass", "assert-saved i11_Hit true\ntap game.zoom10\nadvance 100\n",
                             "zoom10"},
                        Case{"second-number-lock",
                             "assert-saved colorclue_seen true\ntap game.zoom23\nadvance 100\n",
                             "zoom23"}}) {
    SCOPED_TRACE(c.view);
    startOver();
    ASSERT_TRUE(reach(c.after, c.go));
    ASSERT_EQ(host().label(), c.view);
    const std::string shown = words();
    EXPECT_TRUE(has(shown, "The code that opens this is on a clue.")) << shown;
    EXPECT_FALSE(has(shown, "Find the clue first.")) << shown;
  }
}

// The small number lock, set on 2 3 1 4 in its close-up, reads open there, with the order of
// the colour buttons it shows.
TEST_F(level13_screens, the_small_number_lock_reads_open_in_its_close_up) {
  ASSERT_TRUE(reach("watch",
                    "tap game.zoom22\nadvance 100\ndial game.lock N 3 4 2 5\nadvance 1000\n"
                    "assert-label game zoom22\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.lock.lockMc\tlabel\topen")) << shown;
  EXPECT_TRUE(has(shown, "colour buttons: 2 1 3 4")) << shown;
  EXPECT_FALSE(has(shown, "gameMc.lock.N1")) << shown;
}

// The bag's clue stands from the moment the bag is opened, before its opening has played, and
// again on a later visit.
TEST_F(level13_screens, the_bag_shows_its_clue_once_it_is_open) {
  ASSERT_TRUE(reach("piece-drawer", "tap-item 13\nadvance 100\nassert-label game iner3\n"));
  EXPECT_FALSE(has(words(), "design lock: 4 10 3 5"));
  ASSERT_TRUE(run("tap game.bagClip.top\nadvance 200\n"));
  EXPECT_TRUE(has(words(), "design lock: 4 10 3 5")) << words();
  ASSERT_TRUE(
      run("advance 4000\ntap game.closeBtn\nadvance 100\ntap-item 13\nadvance 100\n"
          "assert-label game iner3\n"));
  EXPECT_TRUE(has(words(), "design lock: 4 10 3 5")) << words();
}

}  // namespace
// The small number lock before the watch is wound: its right code, in the close-up and on its
// copy in the room, says what it waits for. Once the watch is wound the same code opens it.
TEST_F(level13_screens, the_small_number_lock_says_it_waits_for_the_watch) {
  const std::string kWatch = "This lock opens once the watch is wound.";
  ASSERT_TRUE(reach("colour-lock", "tap game.zoom22\nadvance 100\n"));
  EXPECT_TRUE(has(words(), kWatch)) << words();
  ASSERT_TRUE(run("advance 3000\ndial game.lock N 3 4 2 5\nadvance 300\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, kWatch)) << shown;
  EXPECT_FALSE(has(shown, "The code that opens this is on a clue.")) << shown;
  ASSERT_TRUE(
      run("assert-saved num2_corrected false\nadvance 3000\ntap game.downbtn\nadvance 100\n"
          "assert-label game main4\n"));
  ASSERT_TRUE(run("dial game.twin3 N 3 4 2 5\nadvance 300\n"));
  ASSERT_TRUE(run("tap game.twin3.lockMc\nadvance 100\nassert-saved num2_corrected false\n"));
  EXPECT_TRUE(has(words(), kWatch)) << words();
  ASSERT_TRUE(
      run("advance 3000\ntap game.zoom21\nadvance 100\ndrag-item 20 game.w_anim\nadvance 600\n"
          "tap game.w_anim.top\nadvance 2800\ntap game.downbtn\nadvance 100\n"
          "tap game.zoom22\nadvance 100\ndial game.lock N 3 4 2 5\nadvance 1000\n"
          "assert-saved num2_corrected true\n"));
}

// The video player before it is switched on says so, on entry and when the disc is dropped on
// it; switched on, it takes the disc.
TEST_F(level13_screens, the_video_player_asks_to_be_switched_on_first) {
  const std::string kSwitch = "Switch the video player on first.";
  ASSERT_TRUE(reach("second-letter-lock", "tap game.zoom16\nadvance 100\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, kSwitch)) << shown;
  EXPECT_FALSE(has(shown, "You need an item here.")) << shown;
  ASSERT_TRUE(
      run("advance 3000\ndrag-item 16 game.cd_anim\nadvance 100\nassert-saved i16_Hit false\n"));
  EXPECT_TRUE(has(words(), kSwitch)) << words();
  ASSERT_TRUE(run("advance 3000\ntap game.cd_anim.bt\nadvance 500\n"));
  EXPECT_FALSE(has(words(), kSwitch)) << words();
  ASSERT_TRUE(run("drag-item 16 game.cd_anim\nadvance 3000\nassert-saved i16_Hit true\n"));
}

// The path board, solved, reads solved where the ball goes, and after the ball's run.
// A close-up titled by the item it holds stands in its room beside that item to take: one thing
// of the title each, neither is numbered ("Memorycard", not "Memorycard 1"; "Bag", not "Bag 1").
TEST_F(level13_screens, a_close_up_beside_its_item_to_take_is_not_numbered) {
  ASSERT_TRUE(reach("trophies", "tap game.main3\nadvance 100\nassert-label game main3\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.zoom2\tlook\tMemorycard\n")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.mcard2.oc\tobject\tMemorycard\n")) << shown;
  EXPECT_FALSE(has(shown, "Memorycard 1")) << shown;
  Walkthrough later(13, HostKind::Shell);
  later.playTo("main2-door");
  ASSERT_EQ(later.host().label(), "main2");
  shown = wordsOnScreen(later);
  EXPECT_TRUE(has(shown, "gameMc.zoom12\tlook\tBag\n")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.bag2.oc\tobject\tBag\n")) << shown;
  EXPECT_FALSE(has(shown, "Bag 1")) << shown;
}

TEST_F(level13_screens, the_solved_path_board_reads_solved) {
  ASSERT_TRUE(reach("shape-lock", "tap game.zoom6\nadvance 100\n"));
  EXPECT_FALSE(has(words(), "solved")) << words();
  ASSERT_TRUE(run("dial game.ball_anim N 1 3 2 4 2 4 2 3 2 1 1 1 1 2 4 3 4 3\nadvance 400\n"));
  EXPECT_TRUE(has(words(), "gameMc.ball_anim.hit\tdrop\tpath board (solved)")) << words();
  ASSERT_TRUE(
      run("drag-item 7 game.ball_anim.hit\nadvance 3000\ntap game.ball_anim.oc\nadvance 2600\n"));
  EXPECT_TRUE(has(words(), "gameMc.ball_anim\tlabel\tpath board (solved)")) << words();
}

// The watch rests on one frame wound or not: its words say which, before and after the turn.
TEST_F(level13_screens, the_watch_says_whether_it_is_wound) {
  auto& w = startOver();
  w.playTo("colour-lock");
  w.skipStep("watch");
  ASSERT_TRUE(w.host().run("tap game.zoom21\nadvance 100\ndrag-item 20 game.w_anim\nadvance 600\n"
                           "assert-saved i20_Hit true\n"))
      << w.host().error();
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.w_anim\tlabel\twatch (not wound)\n")) << words;
  ASSERT_TRUE(w.host().run("tap game.w_anim.top\nadvance 2800\nassert-saved lever_click true\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  leveltest::shoot(w, "level13_screens", "watch_wound.png");
  EXPECT_TRUE(has(words, "gameMc.w_anim\tlabel\twatch (wound)\n")) << words;
  EXPECT_FALSE(has(words, "not wound")) << words;
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\ntap game.zoom21\nadvance 100\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.w_anim\tlabel\twatch (wound)\n")) << words;
}

// The picture beside the exit door draws the colour buttons as the clue counts them.
TEST_F(level13_screens, the_picture_numbers_the_colour_buttons) {
  auto& w = startOver();
  w.playTo("trophies");
  ASSERT_TRUE(w.host().run("tap game.zoom25\nadvance 100\ntap game.zoom24\nadvance 100\n"
                           "assert-label game zoom24\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  leveltest::shoot(w, "level13_screens", "picture_beside_the_exit_door.png");
  for (int k = 1; k <= 4; ++k)
    EXPECT_TRUE(has(words, "gameMc.box.S" + std::to_string(k) + "\tlabel\tcolour button " +
                               std::to_string(k) + "\n"))
        << words;
}


}  // namespace lf::level13test
