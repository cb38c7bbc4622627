// Level 11's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): a game left in an
// inner view after a pick-up there, the stick view's link, the ball hint's first free place, the
// bell clappers each dropped on its own bell place, and the corner that keeps the dials' code.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/script/level_commands.h"
#include "levels/level11/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level11test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 11;

using Level11Run = leveltest::LevelRunOf<level11::GameMc_11, kLevel>;

// Left from inside iner3 after the bone was taken there: the game resumes in the close-up the
// bag was opened from, with the bone (27) held and the bag (18) gone, its content taken.
TEST(level11_walkthrough_double, resumes_from_an_inner_view_after_a_pick_up_there) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("stick"));
  ASSERT_TRUE(r.run("tap game.zoom22\nadvance 100\ndrag-item 26 game.BAnim.f\nadvance 1000\n"
                    "tap game.BAnim.oc\nadvance 2500\ntap-item 18\nadvance 100\n"
                    "assert-label game iner3\ntap game.obj.mc\nadvance 100\n"
                    "tap game.obj.oc\nadvance 2500\nassert-saved bone_take1 true\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom22");
  std::vector<int> strip = r.h().strip();
  EXPECT_NE(std::find(strip.begin(), strip.end(), 27), strip.end());
  EXPECT_EQ(std::find(strip.begin(), strip.end(), 18), strip.end());
}

// The corner of main1 (zoom30) holds the code of the mechanism's ten dials: with its cloth
// taken before the dials are open, the corner stays in the room and still shows the code; once
// the dials are open too, it goes.
TEST(level11_walkthrough_double, the_corner_keeps_the_dials_code_until_they_are_open) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("handle"));
  ASSERT_TRUE(r.run("assert-label game main1\ntap game.zoom30\nadvance 100\ntap game.obj.mc\n"
                    "advance 800\ntap game.obj.oc\nadvance 2500\nassert-saved cloth_taken1 true\n"
                    "tap game.downbtn\nadvance 100\nassert-visible game.zoom30 true\n"
                    "tap game.zoom30\nadvance 100\nassert-label game zoom30\n"
                    "assert-text game.clue lever lock: 3 2 4 2 2 2 1 3 4 3\ntap game.downbtn\nadvance 100\n"));
  // The dials as the walkthrough opens them.
  ASSERT_TRUE(r.run("tap game.zoom7\nadvance 100\ndrag-item 6 game.HAnim.f\nadvance 300\n"
                    "assert-saved i6_Hit true\n"));
  const int code[] = {3, 2, 4, 2, 2, 2, 1, 3, 4, 3};
  std::string turns;
  for (int k = 1; k <= 10; ++k)
    for (int t = 1; t < code[k - 1]; ++t)
      turns += "tap game.HAnim.dials.N" + std::to_string(k) + "\n";
  ASSERT_TRUE(r.run(turns + "advance 1000\nassert-saved num8_Corrected true\n"));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main1\n"
                    "assert-visible game.zoom30 false\n"));
}

// The iner2 link before any item opened an inner view: it reads as the Stick's own view (what a
// press on the Stick opens later), and its one close button leads back to the view the link was
// tapped from, and no slot of the strip is hidden or shown.
TEST(level11_walkthrough_double, the_stick_view_by_its_link_closes_back_to_where_it_was_opened) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  ASSERT_TRUE(r.run("tap game.zoom19\nadvance 100\n"));
  const std::string corner = leveltest::wordsOnScreen(r.w);
  EXPECT_TRUE(leveltest::has(corner, "gameMc.iner2\tlook\tstick\n")) << corner;
  ASSERT_TRUE(r.run("tap game.iner2\nadvance 100\n"
                    "assert-label game iner2\nassert-visible game.closeBtn false\n"
                    "tap game.clstn\nadvance 100\nassert-label game zoom19\n"));
}

// Each inner view shows one close button, however it was opened: the Stick's view by the
// Stick's press and by the corner's link, the Bag's view by the Bag's press.
TEST(level11_walkthrough_double, each_inner_view_shows_one_close_button) {
  auto closes = [](const std::string& words) {
    size_t n = 0;
    for (size_t at = words.find("\tclose\t"); at != std::string::npos;
         at = words.find("\tclose\t", at + 1))
      ++n;
    return n;
  };
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("main3-items"));
  ASSERT_TRUE(r.run("tap-item 15\nadvance 100\nassert-label game iner2\n"));
  std::string words = leveltest::wordsOnScreen(r.w);
  EXPECT_EQ(closes(words), 1u) << words;
  EXPECT_TRUE(leveltest::has(words, "gameMc.closeBtn\tclose\t")) << words;
  ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 100\n"));
  ASSERT_TRUE(r.playTo("stick"));
  ASSERT_TRUE(r.run("tap game.zoom22\nadvance 100\ndrag-item 26 game.BAnim.f\nadvance 1000\n"
                    "tap game.BAnim.oc\nadvance 2500\ntap-item 18\nadvance 100\n"
                    "assert-label game iner3\n"));
  words = leveltest::wordsOnScreen(r.w);
  EXPECT_EQ(closes(words), 1u) << words;
  EXPECT_TRUE(leveltest::has(words, "gameMc.closeBtn\tclose\t")) << words;
}

// What a player reads in two views: the Stick's own view is titled by the stick the knife and
// the rope go on; the lever lock writes the name of each of its ten wheels, the tenth too.
TEST(level11_walkthrough_double, the_stick_view_and_the_lever_locks_wheels_say_what_they_are) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("handle"));
  ASSERT_TRUE(r.run("assert-label game main1\ntap game.zoom7\nadvance 100\n"
                    "drag-item 6 game.HAnim.f\nadvance 300\nassert-saved i6_Hit true\n"));
  const std::string lock = leveltest::wordsOnScreen(r.w);
  for (int k = 1; k <= 10; ++k)
    EXPECT_NE(lock.find("dials.N" + std::to_string(k) + "\tbutton\twheel " + std::to_string(k) + "\n"),
              std::string::npos)
        << k << "\n" << lock;
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.zoom19\nadvance 100\ntap game.iner2\n"
                    "advance 100\nassert-label game iner2\n"));
  const std::string stick = leveltest::wordsOnScreen(r.w);
  EXPECT_NE(stick.find("SAnim.caption\ttext\tstick\n"), std::string::npos) << stick;
  EXPECT_EQ(stick.find("\tcorner"), std::string::npos) << stick;
}

// Once the snake has moved, main1's down button is the way on to main2, and it says so: a room
// whose close-ups are all done is not left with a lone "back".
TEST(level11_walkthrough_double, main1s_way_to_main2_is_named_by_the_room_it_leads_to) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("snake"));
  ASSERT_TRUE(r.run("assert-label game main2\ntap game.downbtn\nadvance 100\nassert-label game main1\n"));
  const std::string room = leveltest::wordsOnScreen(r.w);
  EXPECT_NE(room.find("gameMc.downbtn\tgo\tsecond room\n"), std::string::npos) << room;
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main2\n"));
}

// Each later room's down button is the way to the room before it, named by that room: in main3
// it leads to the second room, in main2 to the first, never a lone "back" that reads as
// leaving a close-up.
TEST(level11_walkthrough_double, each_rooms_down_button_names_the_room_it_leads_to) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("main3"));
  struct Way {
    const char* room;
    const char* reads;
    const char* to;
  };
  for (const Way& w : {Way{"main3", "second room", "main2"}, Way{"main2", "first room", "main1"}}) {
    SCOPED_TRACE(w.room);
    ASSERT_TRUE(r.run(std::string("assert-label game ") + w.room + "\n"));
    const std::string room = leveltest::wordsOnScreen(r.w);
    EXPECT_TRUE(leveltest::has(room, std::string("gameMc.downbtn\tgo\t") + w.reads + "\n")) << room;
    ASSERT_TRUE(r.run(std::string("tap game.downbtn\nadvance 100\nassert-label game ") + w.to + "\n"));
  }
}

// The hand of a ball's item hint goes to the first free place in the order 4, 5, 6, 1, 2, 3:
// with place 4 filled, to place 5 (frame 14).
TEST(level11_walkthrough_double, the_ball_hint_points_at_the_first_free_place) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("balls"));
  ASSERT_TRUE(r.run("tap game.zoom16\nadvance 100\ndrag-item 9 game.pinkAnim1.i4\nadvance 400\n"
                    "assert-saved binkhit4 true\ntap game.hint_btn\n"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_EQ(shell.hintRequests.size(), 1u);
  EXPECT_EQ(shell.hintRequests[0].hintNumber, 901);
  shell.answerHint(true);
  r.h().advance(700);
  ASSERT_TRUE(r.run("assert-marked 9\nassert-frame game.InvenHintpath_mc 14\nadvance 300\n"
                    "assert-hint-ends game.pinkAnim1.i5\n"));
}

// Each clapper dropped squarely on a bell place fills that place, also while the place before
// it is still free: in the order 4, 3, 2, 1 each drop fills only the place it was dropped on.
TEST(level11_walkthrough_double, a_clapper_fills_the_bell_place_it_is_dropped_on) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("clappers"));
  ASSERT_TRUE(r.run("tap game.zoom5\nadvance 100\n"));
  for (int k = 4; k >= 1; --k) {
    SCOPED_TRACE(k);
    const std::string place = std::to_string(k);
    ASSERT_TRUE(r.run("drag-item 2 game.pinkAnim.i" + place + "\nadvance 400\n"));
    for (int p = 1; p <= 4; ++p)
      EXPECT_EQ(r.data().flag("pinkhit" + std::to_string(p)), p >= k) << "place " << p;
  }
  ASSERT_TRUE(r.run("advance 1200\nassert-saved pinksolved1 true\nassert-strip\n"));
}

}  // namespace
}  // namespace lf::level11test

namespace lf::level11test {
namespace {

// Pulled, the lever of zoom7 lets the water run for some seconds before the butterfly part
// shows: meanwhile the mechanism says the water runs (not a bare "lever", as if nothing
// happened), and at its end the part is there to take in the same view.
TEST(level11_walkthrough_double, the_pulled_lever_says_the_water_runs_until_the_part_shows) {
  Level11Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("handle"));
  ASSERT_TRUE(r.run("assert-label game main1\ntap game.zoom7\nadvance 100\n"
                    "drag-item 6 game.HAnim.f\nadvance 300\n"
                    "dial game.HAnim.dials N 3 2 4 2 2 2 1 3 4 3\nadvance 1000\n"
                    "assert-saved num8_Corrected true\n"));
  EXPECT_NE(leveltest::wordsOnScreen(r.w).find("HAnim.caption\ttext\tlever\n"), std::string::npos);
  ASSERT_TRUE(r.run("tap game.HAnim.han\nadvance 1500\n"));
  const std::string running = leveltest::wordsOnScreen(r.w);
  EXPECT_NE(running.find("HAnim.caption\ttext\twater running\n"), std::string::npos) << running;
  EXPECT_EQ(running.find("HAnim.part"), std::string::npos) << running;
  ASSERT_TRUE(r.run("advance 4500\nassert-label game zoom7\n"));
  const std::string done = leveltest::wordsOnScreen(r.w);
  EXPECT_NE(done.find("HAnim.part.oc\tobject\tButterfly Part\n"), std::string::npos) << done;
  EXPECT_EQ(done.find("water running"), std::string::npos) << done;
}

}  // namespace
}  // namespace lf::level11test
