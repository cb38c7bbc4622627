// Level 14's screens as a player reads them, in the whole shell: where the player stands from the
// first screen on, what the mobile's buttons want and the clue once they are pressed, the
// shelf's rule, a room's hint once all its close-ups were looked at, and what the clock lock and
// the first room lock say when their right code meets a step still to do.
#include <gtest/gtest.h>

#include <string>

#include "engine/game_mc.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level14test {
namespace {

using level14_screens = leveltest::ScreensOf<14>;
using leveltest::wordsOnScreen;

using leveltest::has;

constexpr const char* kFindClue = "Find the clue first.";
constexpr const char* kBatteries = "This lock opens once the battery slot is filled.";
constexpr const char* kMobileClue = "first room lock: 1 4 2 3";
constexpr const char* kMobileRule = "gameMc.rule\ttext\tLight each of the four buttons once.";

// The first screen of a new game is a close-up of the third room's window, and says so; each
// room writes the name its arrows elsewhere give it.
TEST_F(level14_screens, every_room_and_the_first_screen_say_where_the_player_is) {
  ASSERT_TRUE(reach("new-game"));
  ASSERT_EQ(host().label(), "zoom1");
  std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.A.caption\ttext\twindow")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.roomName\ttext\tthird room: window")) << shown;
  struct Case {
    const char* go;
    const char* view;
    const char* name;
    const char* arrowElsewhere;  // an arrow of another room that leads here
  };
  for (const Case& c : {Case{"tap game.downbtn\n", "main3", "third room", "main3"},
                        Case{"tap game.main1B\n", "main1", "first room", "main1B"},
                        Case{"tap game.main2\n", "main2", "second room", "main2"}}) {
    SCOPED_TRACE(c.view);
    ASSERT_TRUE(run(std::string(c.go) + "advance 100\n"));
    ASSERT_EQ(host().label(), c.view);
    shown = words();
    EXPECT_TRUE(has(shown, std::string("gameMc.roomName\ttext\t") + c.name)) << shown;
  }
  // The arrows that lead to those rooms read the same names.
  shown = words();  // main2
  EXPECT_TRUE(has(shown, "gameMc.main1A\tgo\tfirst room")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.main3\tgo\tthird room")) << shown;
}

// One thing, one name: the first room's screen, where the Glass goes, reads "screen" in its
// close-up as its spot in the room does (the room's "picture" is the tile puzzle). Every hasp
// that tests the code when tapped reads "try the code", as in the other levels: the dice lock's
// in its close-up and the twins' in the rooms.
TEST_F(level14_screens, the_screen_keeps_its_name_and_every_hasp_reads_try_the_code) {
  auto& w = startOver();
  w.playTo("first-room");
  std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.zoom17\tlook\tscreen\n")) << words;
  EXPECT_TRUE(has(words, "gameMc.twin_Symbol25copy_64.lock1\tbutton\ttry the code\n")) << words;
  ASSERT_TRUE(w.host().run("tap game.zoom17\nadvance 100\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.A\tdrop\tscreen\n")) << words;
  EXPECT_FALSE(has(words, "picture")) << words;
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\ntap game.main2\nadvance 100\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.twin_asaaDcopy_249.lock1\tbutton\ttry the code\n"))
      << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.main3\nadvance 100\n")) << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "gameMc.twin_Symbol15copy5_269.lock1\tbutton\ttry the code\n"))
      << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("tap game.zoom9\nadvance 100\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.lock.lock1\tbutton\ttry the code\n")) << words;
  EXPECT_FALSE(has(words, "code lock")) << words;
}

// The mobile says what its buttons want (each lit once, in no order) and shows the first room
// lock's code in place of those words once all four have been pressed; the lit button still
// reads its number and says it is lit, one pressed and gone out carries a tick. Until then the
// lock's "Find the clue first." is true, and its right code says the same in the close-up and in
// the room.
TEST_F(level14_screens, the_mobiles_clue_comes_with_its_four_buttons) {
  ASSERT_TRUE(reach("mobile", "tap-item 24\nadvance 100\nassert-label game iner5\n"));
  EXPECT_FALSE(has(words(), kMobileClue));
  EXPECT_TRUE(has(words(), kMobileRule)) << words();
  ASSERT_TRUE(
      run("tap game.l3.oc\nadvance 200\ntap game.l1.oc\nadvance 200\n"
          "tap game.l2.oc\nadvance 200\n"));
  std::string shown = words();
  EXPECT_FALSE(has(shown, kMobileClue)) << shown;
  EXPECT_TRUE(has(shown, kMobileRule)) << shown;
  EXPECT_TRUE(has(shown, "gameMc.l2.caption\ttext\t2\n")) << shown;  // lit, it keeps its number
  EXPECT_TRUE(has(shown, "gameMc.l2.state\ttext\tlit")) << shown;
  EXPECT_FALSE(has(shown, "gameMc.l1.state")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.l1.done\ttext\t✓")) << shown;
  EXPECT_FALSE(has(shown, "gameMc.l4.done")) << shown;

  // Three buttons pressed: the lock still wants its clue, whichever clip takes the code.
  ASSERT_TRUE(
      run("tap game.closeBtn\nadvance 100\ntap game.main1B\nadvance 100\n"
          "tap game.zoom28\nadvance 100\n"));
  EXPECT_TRUE(has(words(), kFindClue));
  // From 5, wrapping after 6: 1 4 2 3.
  ASSERT_TRUE(
      run("advance 4000\n"
          "tap game.lock.n1\ntap game.lock.n1\n"
          "tap game.lock.n2\ntap game.lock.n2\ntap game.lock.n2\ntap game.lock.n2\n"
          "tap game.lock.n2\n"
          "tap game.lock.n3\ntap game.lock.n3\ntap game.lock.n3\n"
          "tap game.lock.n4\ntap game.lock.n4\ntap game.lock.n4\ntap game.lock.n4\n"
          "advance 100\nassert-saved puzzlesolved5 false\n"));
  EXPECT_TRUE(has(words(), kFindClue)) << words();
  const std::string twin = "game.twin_Symbol25copy_64";
  ASSERT_TRUE(
      run("advance 4000\ntap game.downbtn\nadvance 100\nadvance 4000\n"
          "tap " +
          twin + ".n1\ntap " + twin +
          ".n1\n"
          "tap " +
          twin + ".n2\ntap " + twin + ".n2\ntap " + twin +
          ".n2\n"
          "tap " +
          twin + ".n2\ntap " + twin +
          ".n2\n"
          "tap " +
          twin + ".n3\ntap " + twin + ".n3\ntap " + twin +
          ".n3\n"
          "tap " +
          twin + ".n4\ntap " + twin + ".n4\ntap " + twin +
          ".n4\n"
          "tap " +
          twin + ".n4\ntap " + twin +
          ".lock1\nadvance 100\n"
          "assert-saved puzzlesolved5 false\n"));
  EXPECT_TRUE(has(words(), kFindClue)) << words();

  // The fourth button: the clue shows, and the lock asks for it no more.
  ASSERT_TRUE(run("tap-item 24\nadvance 100\ntap game.l4.oc\nadvance 200\n"));
  EXPECT_TRUE(has(words(), kMobileClue)) << words();
  EXPECT_FALSE(has(words(), kMobileRule)) << words();
  ASSERT_TRUE(run("tap game.closeBtn\nadvance 100\ntap game.zoom28\nadvance 100\n"));
  EXPECT_FALSE(has(words(), kFindClue)) << words();
}

// The shelf says how its bears move: a tapped bear goes into the empty place, the ring; the funnel
// to take is named as it is spelt.
TEST_F(level14_screens, the_shelf_says_its_rule_and_the_funnel_reads_funnel) {
  ASSERT_TRUE(reach("bears-of-main3", "tap game.zoom10\nadvance 100\n"));
  EXPECT_TRUE(has(words(), "\tobject\tFunnel\n")) << words();
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));
  const char* rule = "gameMc.A.rule\ttext\tA tapped bear moves into the empty place \u25cb.";
  ASSERT_TRUE(reach("bears-on-shelf", "tap game.zoom24\nadvance 100\nassert-frame game.A 2\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, rule)) << shown;
  EXPECT_TRUE(has(shown, "gameMc.A.n1.caption\ttext\t\u25cb")) << shown;
  ASSERT_TRUE(run("tap game.A.n4\nadvance 100\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "gameMc.A.n1.caption\ttext\t3")) << shown;  // the bear of n4 moved
  EXPECT_TRUE(has(shown, "gameMc.A.n4.caption\ttext\t\u25cb")) << shown;
}

// A room with no close-up left to look at has nothing for its hint to mark: the hint says so,
// free, rather than a glow on the empty place where a close-up's back button would stand.
TEST_F(level14_screens, a_room_looked_through_says_so_at_the_hint) {
  walk().playTo("toy-key-1");  // ends in the second room, its last close-up done
  ASSERT_EQ(host().label(), "main2");
  for (const char* spot : {"zoom21", "zoom16", "zoom18", "zoom4", "zoom13", "zoom14"}) {
    auto o = host().logic().lookup(spot);
    EXPECT_TRUE(!o || !o->visibleOnStage()) << spot;
  }
  ASSERT_TRUE(run("tap game.hint_btn\nadvance 500\n"));
  const std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.Mtxt.engineWords\ttext\tEvery place here has been looked at."))
      << shown;
  EXPECT_TRUE(run("assert-visible game.DownHintpath_mc false\n"));
  EXPECT_FALSE(has(shown, "mcHint11Puzzle")) << shown;  // nothing charged
}

// The clock lock with its clue seen and the battery slot still empty: its close-up says the
// slot is what is left, on entry and on the right code, and so does its copy in the room. Once
// the batteries are in, the code set in the close-up opens it there, and the room shows it open.
TEST_F(level14_screens, the_clock_lock_says_it_waits_for_the_batteries_then_opens_where_it_is_set) {
  ASSERT_TRUE(reach("batteries",
                    "assert-saved Bhit6 true\nassert-saved batteryhit false\n"
                    "tap game.zoom6\nadvance 100\n"));
  std::string shown = words();
  EXPECT_TRUE(has(shown, kBatteries)) << shown;
  EXPECT_FALSE(has(shown, kFindClue)) << shown;
  ASSERT_TRUE(
      run("advance 4000\ndial game.lock n 6 7 5 12\nadvance 100\n"
          "assert-saved puzzlesolved1 false\n"));
  EXPECT_TRUE(has(words(), kBatteries)) << words();
  // The refusal is still there for a player who looks long after the tap, and goes with the
  // next tap (a wheel turned off the code).
  ASSERT_TRUE(run("advance 6000\n"));
  EXPECT_TRUE(has(words(), kBatteries)) << words();
  ASSERT_TRUE(run("tap game.lock.n1\nadvance 300\n"));
  EXPECT_FALSE(has(words(), kBatteries)) << words();
  ASSERT_TRUE(
      run("tap game.lock.n1\ntap game.lock.n1\ntap game.lock.n1\n"
          "tap game.lock.n1\ntap game.lock.n1\ntap game.lock.n1\n"
          "tap game.lock.n1\ntap game.lock.n1\ntap game.lock.n1\n"
          "tap game.lock.n1\ntap game.lock.n1\nadvance 100\n"));
  EXPECT_TRUE(has(words(), kBatteries)) << words();
  ASSERT_TRUE(
      run("advance 4000\ntap game.downbtn\nadvance 100\n"
          "dial game.twin_Symbol15copy5_269 n 6 7 5 12\n"
          "tap game.twin_Symbol15copy5_269.lock1\nadvance 100\n"
          "assert-saved puzzlesolved1 false\n"));
  EXPECT_TRUE(has(words(), kBatteries)) << words();

  // The batteries in: the code set in the close-up opens it there, and the room shows it open.
  ASSERT_TRUE(
      reach("battery-holder", "tap game.main3\nadvance 100\ntap game.zoom6\nadvance 100\n"));
  EXPECT_FALSE(has(words(), kBatteries)) << words();
  ASSERT_TRUE(run("dial game.lock n 6 7 5 12\nadvance 1500\nassert-saved puzzlesolved1 true\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "gameMc.lock.caption\ttext\topen")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.lock.lock1\tlabel\tclock lock: open")) << shown;
  EXPECT_TRUE(has(shown, "gameMc.lock.mc\tobject\tKnife")) << shown;
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "gameMc.twin_Symbol15copy5_269.caption\ttext\topen")) << shown;
}

// A lock reads as it is: the hasp of a lock that tests every turn is not drawn as a blank bar
// while shut; every wheel's caption is drawn whole, none under its neighbour; the two locks open
// in one room each name their open hasp ("clock lock: open"), not "open 1". The acid bottle taken
// in the bottle's view does not stand in the strip beside the Bottle it was made from.
TEST_F(level14_screens, locks_and_the_strip_read_what_they_are) {
  auto wheelsReadWhole = [&](int wheels) {
    std::vector<leveltest::ScreenCaption> clips;
    ASSERT_EQ(host().snapshots().captions(host().stage(), clips), "");
    std::vector<const leveltest::ScreenCaption*> wheel;
    for (int k = 1; k <= wheels; ++k)
      for (const auto& c : clips)
        if (c.path == "stage.root.MC1.MainRefMc.gameMc.lock.n" + std::to_string(k)) wheel.push_back(&c);
    ASSERT_EQ(wheel.size(), static_cast<size_t>(wheels));
    for (size_t k = 0; k < wheel.size(); ++k) {
      SCOPED_TRACE(wheel[k]->path);
      EXPECT_EQ(wheel[k]->text, "wheel " + std::to_string(k + 1));
      EXPECT_FALSE(wheel[k]->covered);
      // No other wheel lies over its words.
      const Rect& r = wheel[k]->rect;
      for (size_t j = 0; j < wheel.size(); ++j) {
        const Rect& b = wheel[j]->bounds;
        if (j == k) continue;
        EXPECT_FALSE(r.x < b.right() && b.x < r.right() && r.y < b.bottom() && b.y < r.bottom())
            << "under " << wheel[j]->path;
      }
    }
  };
  ASSERT_TRUE(reach("battery-holder",
                    "tap game.main3\nadvance 100\ntap game.zoom6\nadvance 100\n"
                    "assert-visible game.lock.lock1 false\n"));
  wheelsReadWhole(4);
  ASSERT_TRUE(run("tap game.downbtn\nadvance 100\ntap game.main2\nadvance 100\n"));
  walk().playTo("knife");  // the clock lock opened: its hasp shows it
  std::string shown = words();
  EXPECT_TRUE(has(shown, "gameMc.twin_Symbol15copy5_269.lock1\tlabel\tclock lock: open\n"))
      << shown;
  walk().playTo("bottle");  // both locks of main3 open
  shown = words();
  EXPECT_TRUE(has(shown, "gameMc.twin_Symbol15copy5_269.lock1\tlabel\tclock lock: open\n"))
      << shown;
  EXPECT_TRUE(has(shown, "gameMc.twin_Symbol15copy_321.lock1\tlabel\tdice lock: open\n")) << shown;
  EXPECT_FALSE(has(shown, "open 1")) << shown;

  ASSERT_TRUE(
      run("tap-item 6\nadvance 100\ndrag-item 8 game.A\nadvance 1000\n"
          "drag-item 9 game.A\nadvance 1500\ntap game.A.mc\nadvance 2500\n"));
  shown = words();
  EXPECT_TRUE(has(shown, "mcContainer.i1\ttap\tAcidbottle")) << shown;
  EXPECT_FALSE(has(shown, "\tlook\tBottle")) << shown;  // the Bottle's slot
}

}  // namespace
}  // namespace lf::level14test
