// Level 20's screens as a player reads them, in the whole shell: the bird's clue paper names the
// exit door's slot, the slot says what it is and what it holds, a tap on an exit dial moves it
// one face whenever it comes, the bookcase lock asks for its clue, not for an item, and the
// bucket keeps its name once the Key is in.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level20test {
namespace {

using level20_screens = leveltest::ScreensOf<20>;
using leveltest::wordsOnScreen;
constexpr const char* kShots = "level20_screens";

using leveltest::has;
using leveltest::shoot;

// The bird's clue paper gives the exit slot's dials and names that slot; the desk lock it once
// named is open by then. The slot reads as the slot it is, screwed shut and then with its screws
// out, and each symbol put in it reads as one.
TEST_F(level20_screens, the_bird_clue_names_the_exit_slot_and_the_slot_shows_what_it_holds) {
  ASSERT_TRUE(reach("bird",
                    "assert-saved puzzlesolved13 true\ntap-item 21\nadvance 100\n"
                    "tap game.P.hit\nadvance 1000\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, "exit door slot: 5\u00a03\u00a04")) << shown;
  EXPECT_FALSE(has(shown, "desk lock")) << shown;
  shoot("bird_clue.png");
  ASSERT_TRUE(
      run("tap game.closeBtn\nadvance 100\ntap game.downbtn\nadvance 100\n"
          "tap game.zoom26\nadvance 100\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "exit door slot (screwed shut)")) << shown;
  ASSERT_TRUE(run("drag-item 12 game.sanim.s1\nadvance 2500\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "exit door slot (screws out)")) << shown;
  EXPECT_FALSE(has(shown, "placed symbol")) << shown;
  ASSERT_TRUE(run("drag-item 9 game.sanim.s1\nadvance 200\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "placed symbol")) << shown;
  shoot("exit_slot_one_symbol.png");
}

// Each tap on an exit dial moves it one face, however soon after the last one it comes, and the
// code read off the clue paper, tapped 300 ms apart, opens the door.
TEST_F(level20_screens, exit_dial_taps_300_ms_apart_each_move_one_face_and_open_the_door) {
  ASSERT_TRUE(reach("screws",
                    "assert-frame game.sanim.s1.n1 1\n"
                    "tap game.sanim.s1.n1\nadvance 300\nassert-frame game.sanim.s1.n1 2\n"
                    "tap game.sanim.s1.n2\nadvance 300\nassert-frame game.sanim.s1.n2 3\n"
                    "assert-frame game.sanim.s1.n1 3\n"
                    "tap game.sanim.s1.n3\nadvance 300\nassert-frame game.sanim.s1.n3 4\n"
                    "assert-frame game.sanim.s1.n1 4\nassert-frame game.sanim.s1.n2 3\n"
                    "tap game.sanim.s1.n1\nadvance 300\nassert-saved puzzlesolved15 true\n"
                    "advance 400\nassert-label game zoom27\n"));
}

// The bookcase lock (zoom19) waits for the code on the Bread, opened: before that it asks for
// its clue, and says nothing of an item.
TEST_F(level20_screens, the_bookcase_lock_asks_for_its_clue_before_the_bread_is_opened) {
  ASSERT_TRUE(reach("screwdriver",
                    "assert-saved opener_hit false\ntap game.zoom19\nadvance 100\n"
                    "assert-label game zoom19\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "Find the clue that opens this lock first.")) << shown;
  EXPECT_FALSE(has(shown, "inventory")) << shown;
}

// What a step did shows as it is done, and each place for an item is marked on what is drawn
// there: the ball put on the pump shows the door's code at once, not when the pump's view is
// opened again; the lamp and the bird, each filling its holder, carry the dashed frame
// themselves (drawn under them, on the holder, it would not be seen), and the bird's four spots
// say that they are the feathers' places, then what each holds.
TEST_F(level20_screens, a_step_shows_at_once_and_each_place_for_an_item_is_marked_where_it_is_seen) {
  struct Case {
    const char* name;
    const char* after;  // the walkthrough's step played first
    const char* go;
    std::vector<std::string> shown, notShown;
    const char* shot;
  };
  const std::vector<Case> cases = {
      {"the ball on the pump", "ball",
       "tap-item 5\nadvance 100\ndrag-item 6 game.banim\nadvance 100\n",
       {"gameMc.banim.clue\ttext\tdoor lock: 9\u00a02\u00a06\u00a03\n"},
       {},
       "pump_ball_at_once.png"},
      {"the lamp before the bulb", "bulb", "tap game.zoom11\nadvance 100\n",
       {"gameMc.lanim.l1\tdrop\tlamp\n"},
       {"gameMc.lanim\tdrop"},
       "lamp_marked.png"},
      {"the bird before its feathers", "symbol3", "tap game.zoom25\nadvance 100\n",
       {"gameMc.fanim.f1.f2\tdrop\tboard\n", "gameMc.fanim.f1.f2.fe1\tlabel\tfeather spot 1\n",
        "gameMc.fanim.f1.f2.fe4\tlabel\tfeather spot 4\n"},
       {"gameMc.fanim\tdrop"},
       "bird_marked.png"},
      {"the bird's first feather", "symbol3",
       "tap game.zoom25\nadvance 100\ndrag-item 17 game.fanim\nadvance 1000\n",
       {"gameMc.fanim.f1.f2\tdrop\tboard\n",
        "gameMc.fanim.f1.f2.fe1\tlabel\tfeather spot 1 (Feather)\n",
        "gameMc.fanim.f1.f2.fe2\tlabel\tfeather spot 2\n"},
       {},
       "bird_one_feather.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& w = startOver();
    w.playTo(c.after);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(w.host().run(c.go)) << w.host().error();
    const std::string words = wordsOnScreen(w);
    for (const std::string& t : c.shown) EXPECT_TRUE(has(words, t)) << t << "\n" << words;
    for (const std::string& t : c.notShown) EXPECT_FALSE(has(words, t)) << t << "\n" << words;
    leveltest::shoot(w, kShots, c.shot);
  }
}

}  // namespace
// The bucket's view keeps its own name first once the Key went in, and again after a restart.
TEST_F(level20_screens, the_bucket_keeps_its_name_after_the_key) {
  ASSERT_TRUE(reach("key",
                    "tap-item 4\nadvance 100\nassert-label game iner1\ndrag-item 3 game.kanim\n"
                    "advance 1200\nassert-saved platinumkey_hit true\n"));
  EXPECT_TRUE(has(words(), "gameMc.kanim\tlabel\tBucket (Key)")) << words();
  ASSERT_TRUE(host().quitAndContinue());
  ASSERT_TRUE(run("tap-item 4\nadvance 100\nassert-label game iner1\n"));
  EXPECT_TRUE(has(words(), "gameMc.kanim\tlabel\tBucket (Key)")) << words();
}

// The Screw Driver taken from lock 6 does task 2, and the task panel opens by itself over the
// view. The player's next press (the way back, not the panel) puts it away, as a notice goes: the
// Screw Driver then dragged onto the exit panel of zoom26 through the panel's old place is taken
// there, and the panel, shown, does not come back at the next start.
TEST_F(level20_screens, a_task_panel_opened_by_itself_goes_at_the_next_press) {
  ASSERT_TRUE(reach("scroll-clue",
                    "tap game.zoom14\nadvance 100\ndial game.lock n 5 3 4\n"
                    "tap game.lock.lock1\nadvance 1500\ntap game.lock.mc\nadvance 2500\n"
                    "assert-saved task2 true\nassert-visible game.taskcompl true\n"));
  ASSERT_TRUE(
      run("tap game.downbtn\nadvance 100\nassert-visible game.taskcompl false\n"
          "assert-saved task2_show true\ntap game.downbtn\nadvance 100\n"
          "tap game.zoom26\nadvance 100\nassert-label game zoom26\n"));
  ASSERT_TRUE(
      run("press game.mcContent.mcContainer.i1\nadvance 50\nmove 640 137\n"
          "advance 50\nmove 540 155\nadvance 50\nmove 440 172\nadvance 50\n"
          "move 340 190\nadvance 50\nrelease game.mcContent.mcContainer.i1\n"
          "advance 2500\nassert-label game.sanim.s1 end\n"));
  shoot("task_panel_gone_drop_taken.png");
}

// A task panel that opened by itself and is pressed on is the player's to close: it stays until
// its close is tapped.
TEST_F(level20_screens, a_task_panel_pressed_on_stays_until_closed) {
  ASSERT_TRUE(reach("scroll-clue",
                    "tap game.zoom14\nadvance 100\ndial game.lock n 5 3 4\n"
                    "tap game.lock.lock1\nadvance 1500\ntap game.lock.mc\nadvance 2500\n"
                    "assert-visible game.taskcompl true\ntap game.taskcompl.txt1\n"
                    "advance 100\nassert-visible game.taskcompl true\n"
                    "tap game.taskcompl.btclose\nadvance 100\n"
                    "assert-visible game.taskcompl false\n"));
}

// A task panel up over a view, opened by itself or with the Tasks button, takes every press on
// its area: none reaches the view under it (here the bird table's spot of the third room and the
// toolbox lock), wherever on the panel it falls.
TEST_F(level20_screens, a_task_panel_takes_every_press_on_its_area) {
  auto& w = startOver();
  w.playTo("scroll-clue");
  auto pressesMissingThePanel = [&w] {
    Stage& st = w.host().stage();
    auto panel = w.host().logic().lookup("taskcompl");
    if (!panel) return std::string("no task panel");
    const Rect box = panel->stageBounds();
    if (box.width < 100 || box.height < 100) return std::string("the panel has no area");
    std::string missed;
    for (double y = box.y + 2; y < box.y + box.height - 1; y += 6)
      for (double x = box.x + 2; x < box.x + box.width - 1; x += 6) {
        auto hit = st.hitTarget(x, y);
        bool onPanel = false;
        for (const DisplayObject* d = hit.get(); d && !onPanel; d = d->parent())
          onPanel = d == panel.get();
        if (!onPanel)
          missed += std::to_string(int(x)) + "," + std::to_string(int(y)) + " " +
                    (hit ? hit->name() : std::string("nothing")) + "\n";
      }
    return missed;
  };
  // Opened by itself, as the Screw Driver finishes task 2 in the toolbox lock's view.
  ASSERT_TRUE(w.host().run("tap game.zoom14\nadvance 100\ndial game.lock n 5 3 4\n"
                           "tap game.lock.lock1\nadvance 1500\ntap game.lock.mc\nadvance 2500\n"
                           "assert-visible game.taskcompl true\n"))
      << w.host().error();
  EXPECT_EQ(pressesMissingThePanel(), "");
  // Opened with the Tasks button in the third room, over the bird table's spot.
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\nassert-label game main3\n"
                           "tap game.task_mc\nadvance 300\nassert-visible game.taskcompl true\n"))
      << w.host().error();
  EXPECT_EQ(pressesMissingThePanel(), "");
}

}  // namespace lf::level20test
