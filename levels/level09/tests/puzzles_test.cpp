// Level 9's clocks, coffee machine, fan stand, egg and exit door played through the real input
// path on the engine's shell double, from the walkthrough's steps; left in the middle and
// resumed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level09/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level09test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 9;

class Level9Run : public leveltest::LevelRunOf<level09::GameMc_9, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  int frameOf(const std::string& path) {
    auto c = mc().clip(path);
    return c ? c->currentFrame() : -1;
  }
  // Taps a hand of a clock n times.
  ::testing::AssertionResult turn(const std::string& hand, int n) {
    std::string lines;
    for (int k = 0; k < n; ++k) lines += "tap game.clocks." + hand + "\n";
    return run(lines);
  }
};

// Before the honey is warmed the hands take no taps; once it is, a clock set to another clock's
// pair lights that pair's light and sets no flag, its own pair sets its flag and lights its own
// light 300 ms later, and a solved clock whose hands move on goes dark but stays solved.
TEST(level09_clocks, hands_wait_for_the_honey_and_lights_follow_every_pair) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("lighter-lock"));
  ASSERT_TRUE(r.run("tap game.zoom18\nadvance 50\ndrag-item 16 game.A.A1\nadvance 2600\n"
                    "tap game.A.zoom16\nadvance 50\n"));
  ASSERT_EQ(r.h().label(), "zoom16");
  ASSERT_TRUE(r.turn("C1.n1", 3));
  EXPECT_EQ(r.frameOf("clocks.C1.n1"), 1);
  EXPECT_FALSE(r.mc().clip("skip")->visible()) << "the clocks' skip before the honey is warmed";
  EXPECT_TRUE(r.mc().clip("mcVideo_01")->visible());
  // The honey warmed in its inner view, opened from the clocks.
  ASSERT_TRUE(r.run("tap-item 11\nadvance 50\ndrag-item 15 game.A\nadvance 3600\n"
                    "tap game.closeBtn\nadvance 50\n"));
  ASSERT_EQ(r.h().label(), "zoom16");
  EXPECT_TRUE(r.mc().clip("skip")->visible());
  // The first clock on the second clock's pair (5, 1): light R, no flag.
  ASSERT_TRUE(r.turn("C1.n1", 4));
  r.h().advance(350);
  EXPECT_EQ(r.frameOf("clocks.C1.R"), 2);
  EXPECT_EQ(r.frameOf("clocks.C1.B"), 1);
  EXPECT_FALSE(r.data().puzzlesolved[10]);
  EXPECT_FALSE(r.data().puzzlesolved[11]);
  // On to its own pair (9, 5): its flag at once, its light B 300 ms later, R dark.
  ASSERT_TRUE(r.turn("C1.n1", 4));
  ASSERT_TRUE(r.turn("C1.n2", 4));
  EXPECT_TRUE(r.data().puzzlesolved[10]);
  EXPECT_EQ(r.frameOf("clocks.C1.B"), 1);
  r.h().advance(350);
  EXPECT_EQ(r.frameOf("clocks.C1.B"), 2);
  EXPECT_EQ(r.frameOf("clocks.C1.R"), 1);
  // A hand on its last position stays there; the clock goes dark and stays solved.
  ASSERT_TRUE(r.turn("C1.n1", 3));
  EXPECT_EQ(r.frameOf("clocks.C1.n1"), 9);
  ASSERT_TRUE(r.turn("C1.n2", 1));
  r.h().advance(350);
  EXPECT_EQ(r.frameOf("clocks.C1.B"), 1);
  EXPECT_TRUE(r.data().puzzlesolved[10]);
  EXPECT_FALSE(r.data().puzzlesolved[14]);
}

// Three clocks set, the game left and continued: the three flags come back, every light is
// dark, and the fourth clock then solves the puzzle, the player back at the glass panel half a
// second later.
TEST(level09_clocks, three_clocks_survive_a_quit_and_the_fourth_solves_the_puzzle) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("glass-panel"));
  ASSERT_TRUE(r.run("tap game.A.zoom16\nadvance 50\n"
                    "dial game.clocks.C1 n 9 5\ndial game.clocks.C2 n 5 1\n"
                    "dial game.clocks.C3 n 5 9\nadvance 400\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom16");
  for (int k : {10, 11, 12}) EXPECT_TRUE(r.data().puzzlesolved[k]) << k;
  EXPECT_FALSE(r.data().puzzlesolved[13]);
  for (const char* c : {"C1", "C2", "C3", "C4"})
    for (const char* l : {"B", "O", "P", "R"})
      EXPECT_EQ(r.frameOf(std::string("clocks.") + c + "." + l), 1) << c << "." << l;
  ASSERT_TRUE(r.run("dial game.clocks.C4 n 1 5\n"));
  EXPECT_TRUE(r.data().puzzlesolved[14]);
  r.h().advance(450);
  EXPECT_EQ(r.h().label(), "zoom16");
  r.h().advance(100);
  EXPECT_EQ(r.h().label(), "zoom18");
  EXPECT_EQ(r.frameOf("A"), 91);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{}));  // the honey bottle gone with frame 91
  // Entered again once solved, the clocks' panel forwards to the glass panel.
  ASSERT_TRUE(r.run("tap game.A.zoom16\nadvance 50\n"));
  EXPECT_EQ(r.h().label(), "zoom16");
  EXPECT_FALSE(r.mc().clip("skip")->visible());
  r.h().advance(550);
  EXPECT_EQ(r.h().label(), "zoom18");
}

// The coffee machine comes back at the rest its flags allow: after the powder with the second
// tap not yet given, at "end1" with that tap's spot waiting; after the water, at "end3" with
// input on.
TEST(level09_coffee_machine, entered_again_it_shows_its_latest_rest) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("coffee-lock"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\ntap game.zoom11\nadvance 50\n"
                    "drag-item 9 game.A\nadvance 100\n"));
  EXPECT_FALSE(r.data().iHit[9]) << "the powder went in before the machine's first tap";
  ASSERT_TRUE(r.run("tap game.A.oc\nadvance 1000\ndrag-item 9 game.A\nadvance 3500\n"
                    "drag-item 10 game.A\nadvance 100\n"));
  EXPECT_TRUE(r.data().iHit[9]);
  EXPECT_FALSE(r.data().iHit[10]) << "the water went in before the second tap";
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_EQ(r.h().label(), "zoom11");
  EXPECT_EQ(r.mc().clip("A")->currentLabel(), "end1");
  ASSERT_TRUE(r.run("tap game.A.oc1\nadvance 300\ndrag-item 10 game.A\nadvance 4800\n"
                    "tap game.downbtn\nadvance 50\ntap game.zoom11\nadvance 50\n"));
  EXPECT_EQ(r.frameOf("A"), 262);
  EXPECT_TRUE(r.mc().mouseEnabled());
}

// The fan on its stand takes a progress step and, as its animation passes frame 76, the player
// to zoom6 with input on.
TEST(level09_fan_stand, its_wind_leads_to_zoom6) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("fan"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\ntap game.zoom5\nadvance 50\n"));
  const int before = r.data().pcount;
  ASSERT_TRUE(r.run("drag-item 4 game.A.A1\nadvance 100\n"));
  EXPECT_EQ(r.data().pcount.get(), before + 2);
  EXPECT_FALSE(r.mc().mouseEnabled());
  ASSERT_TRUE(r.run("advance 3000\n"));
  EXPECT_EQ(r.h().label(), "zoom6");
  EXPECT_TRUE(r.mc().mouseEnabled());
}

// Left in the middle of the fan's animation and continued, the game comes back in zoom5 with the
// stand shown used, and stays there: the way to zoom6 belongs to the animation, not the entry.
TEST(level09_fan_stand, left_halfway_it_comes_back_used_and_stays) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("fan"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\ntap game.zoom5\nadvance 50\n"));
  const int before = r.data().pcount;
  ASSERT_TRUE(r.run("drag-item 4 game.A.A1\nadvance 1000\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom5");
  ASSERT_TRUE(r.run("advance 3000\n"));
  EXPECT_EQ(r.h().label(), "zoom5");
  EXPECT_EQ(r.frameOf("A"), 77);
  EXPECT_EQ(r.data().pcount.get(), before + 2);
  EXPECT_TRUE(r.mc().mouseEnabled());
}

// Five of the egg's marks found, the game left and continued: the five show found and the
// picture is not yet complete; the sixth completes it without leaving the view.
TEST(level09_egg, five_marks_survive_a_quit_and_the_sixth_completes_the_egg) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("egg-lock"));
  ASSERT_TRUE(r.run("tap game.zoom22\nadvance 50\ntap-item 19\nadvance 50\n"));
  const int before = r.data().pcount;
  for (int k = 1; k <= 5; ++k)
    ASSERT_TRUE(r.run("tap game.A.s" + std::to_string(k) + ".oc\nadvance 700\n"));
  EXPECT_EQ(r.data().pcount.get(), before + 10);  // one step a mark
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_TRUE(r.run("tap-item 19\nadvance 50\n"));
  ASSERT_EQ(r.h().label(), "iner9");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(r.frameOf("A.s" + std::to_string(k)), 17) << k;
  EXPECT_EQ(r.frameOf("A.s6"), 1);
  EXPECT_EQ(r.frameOf("A"), 1);
  EXPECT_FALSE(r.data().Ahit[8]);
  ASSERT_TRUE(r.run("tap game.A.s6.oc\nadvance 700\n"));
  EXPECT_TRUE(r.data().Ahit[8]);
  EXPECT_EQ(r.frameOf("A"), 2);
  EXPECT_EQ(r.h().label(), "iner9");
}

// The exit door before the egg's marks are found stays shut on its code; opened, it keeps
// input off through its opening and shows the mission panel with mission 2 done at frame 92.
TEST(level09_exit_door, waits_for_the_egg_and_holds_input_off_while_it_opens) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("egg-lock"));
  ASSERT_TRUE(r.run("tap game.zoom22\nadvance 50\ndial game.lock n 2 3 4 1 5\nadvance 500\n"));
  EXPECT_FALSE(r.data().puzzlesolved[9]);
  // Back in with the egg complete: the pieces start again from their first pictures.
  ASSERT_TRUE(r.run("tap-item 19\nadvance 50\n"
                    "tap game.A.s1.oc\nadvance 700\ntap game.A.s2.oc\nadvance 700\n"
                    "tap game.A.s3.oc\nadvance 700\ntap game.A.s4.oc\nadvance 700\n"
                    "tap game.A.s5.oc\nadvance 700\ntap game.A.s6.oc\nadvance 700\n"
                    "tap game.closeBtn\nadvance 50\ntap game.downbtn\nadvance 50\n"
                    "tap game.zoom22\nadvance 50\n"));
  EXPECT_EQ(r.frameOf("lock.n1"), 1);
  ASSERT_TRUE(r.run("dial game.lock n 2 3 4 1 5\n"));
  EXPECT_TRUE(r.data().puzzlesolved[9]);
  EXPECT_TRUE(r.h().strip().empty());  // the egg used up
  auto door = r.mc().clip("lock");
  ASSERT_TRUE(door);
  for (int t = 0; t < 200 && door->currentFrame() < 92; ++t) {
    EXPECT_FALSE(r.mc().mouseEnabled()) << "input on at frame " << door->currentFrame();
    r.h().advance(20);
  }
  EXPECT_EQ(door->currentFrame(), 92);
  EXPECT_TRUE(r.data().flag("task2"));
  EXPECT_TRUE(r.mc().clip("taskcompl")->visible());
}

// A route hint the player declines shows nothing and takes nothing, but the close-up's down
// button then leads to the route's room; the route paid later in another view is not asked
// for again.
TEST(level09_hint_requests, a_declined_route_leaves_the_down_button_on_its_room) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\ntap game.zoom2\nadvance 50\n"
                    "tap game.hint_btn\nadvance 50\n"));
  ASSERT_TRUE(shell.hintPanelShown());
  shell.answerHint(false);
  r.h().advance(100);
  EXPECT_EQ(r.h().label(), "zoom2");
  EXPECT_EQ(shell.hintCharges, 0);
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 50\n"));
  EXPECT_EQ(r.h().label(), "main1");
  // Paid from the fan lock's close-up, the same route is free from the oven's.
  ASSERT_TRUE(r.run("tap game.zoom3\nadvance 50\ntap game.hint_btn\nadvance 50\n"));
  ASSERT_TRUE(shell.hintPanelShown());
  shell.answerHint(true);
  r.h().advance(800);
  EXPECT_EQ(r.h().label(), "main1");
  const int charged = shell.hintCharges;
  EXPECT_GT(charged, 0);
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\ntap game.zoom2\nadvance 50\n"
                    "tap game.hint_btn\nadvance 50\n"));
  EXPECT_FALSE(shell.hintPanelShown());
  EXPECT_EQ(shell.hintCharges, charged);
  EXPECT_EQ(r.h().label(), "main1");
}

// The knife panel solved by hand: its skip and video buttons go as its opening reaches its
// second frame, long before the open frame.
TEST(level09_knife, the_skip_and_video_go_on_the_panels_second_frame) {
  Level9Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("clocks"));
  ASSERT_TRUE(r.run("tap game.zoom13\nadvance 50\n"));
  ASSERT_TRUE(r.mc().clip("skip")->visible());
  ASSERT_TRUE(r.run("dial game.aniv.aniv n 4 3 2 3 3 2 1 4 3 1 1 4\n"));
  EXPECT_TRUE(r.data().puzzlesolved[5]);
  EXPECT_EQ(r.frameOf("aniv.aniv"), 2);
  EXPECT_FALSE(r.mc().clip("skip")->visible());
  EXPECT_FALSE(r.mc().clip("mcVideo_01")->visible());
}

}  // namespace
}  // namespace lf::level09test
