// Level 9's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the strip and the
// spots along the walk, the fire extinguisher and the oven, games left between the batteries and
// with the oven open or a battery in the fan, the fan lock, the progress steps, a play time of 0,
// the one music loop, and both puzzles skipped for coins with a video bought.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level09/logic.h"
#include "shell/economy/economy.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level09test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 9;

using Level9Run = leveltest::LevelRunOf<level09::GameMc_9, kLevel>;

TEST(level09_walkthrough_double, plays_from_the_map_to_the_exit) {
  Level9Run r(HostKind::Double);
  r.w.playTo("first-pickups");
  EXPECT_EQ(r.h().label(), "main1");
  // Every item taken flies into the strip, the newest first.
  EXPECT_EQ(r.h().strip(), (std::vector<int>{10, 1, 13, 14, 16, 20}));
  for (const char* f : {"light_taken", "tawol_taken", "glows1_taken", "glows2_taken",
                        "cylinder_taken", "water_taken"})
    EXPECT_TRUE(r.data().flag(f)) << f;
  r.w.playTo("oven");
  // The extinguisher and a glove used on the oven, the pizza taken; room 2 hides the spots
  // whose items are all taken.
  EXPECT_EQ(r.h().label(), "main2");
  EXPECT_EQ(r.h().strip(), (std::vector<int>{2, 10, 14, 16, 20}));
  for (const char* spot : {"zoom14", "zoom8", "zoom2", "zoom17"})
    EXPECT_FALSE(r.mc().getChildByName(spot)->visible()) << spot;
  EXPECT_TRUE(r.mc().getChildByName("zoom18")->visible());
  r.w.playTo("batteries");
  // Both batteries in one slot, counted 2 in its text; the container's spot is gone.
  EXPECT_EQ(r.h().label(), "main1");
  EXPECT_EQ(r.h().strip(), (std::vector<int>{6, 2, 10, 14, 16, 20}));
  EXPECT_EQ(r.data().Gobj[1].get(), 2);
  auto count = r.mc().slot(1)->find<TextField>("txt");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->text(), "2");
  EXPECT_FALSE(r.mc().getChildByName("zoom4")->visible());
  r.w.playTo("fan-lock");
  // Lock 1 opened: the pizza used up, the fan taken, its spot in room 1 gone.
  EXPECT_EQ(r.h().strip(), (std::vector<int>{3, 6, 10, 14, 16, 20}));
  EXPECT_FALSE(r.mc().getChildByName("zoom3")->visible());
  r.w.playTo("fan");
  // Both batteries in the fan, the fan with batteries taken: the battery slot and the plain fan
  // have left the strip.
  EXPECT_EQ(r.h().strip(), (std::vector<int>{4, 10, 14, 16, 20}));
  EXPECT_EQ(r.data().Gobj[1].get(), 0);
  r.w.playTo("fan-stand");
  // The fan used on its stand: the fan gone, the clue paper taken in zoom6.
  EXPECT_EQ(r.h().strip(), (std::vector<int>{7, 10, 14, 16, 20}));
  r.w.playTo("coffee-machine");
  // Powder and water in the machine; the clue paper and the plate used up by their locks.
  EXPECT_EQ(r.h().strip(), (std::vector<int>{14, 16}));
  r.w.playTo("clocks");
  // The honey bottle leaves with the glass panel's last frame; the cheese is taken there.
  EXPECT_EQ(r.h().strip(), (std::vector<int>{17}));
  EXPECT_FALSE(r.data().skipee);
  r.w.playTo("exit-door");
  EXPECT_TRUE(r.h().strip().empty());
  r.w.playTo("cong");
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  r.w.playRest();
}

// The fire extinguisher on the oven: returned while the oven is shut, used once it stands open
// at "end" (the oven then plays on from frame 17), with no progress step of its own.
TEST(level09_walkthrough_double, the_fire_extinguisher_waits_for_the_open_oven) {
  Level9Run r(HostKind::Double);
  r.w.playTo("first-pickups");
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\ntap game.zoom2\nadvance 50\n"));
  ASSERT_TRUE(r.run("drag-item 1 game.A.A1\nadvance 100\n"));
  EXPECT_FALSE(r.data().iHit[1]);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{10, 1, 13, 14, 16, 20}));
  auto oven = r.mc().clip("A.A1");
  ASSERT_TRUE(oven);
  oven->gotoAndStop("end");
  const int before = r.data().pcount;
  ASSERT_TRUE(r.run("drag-item 1 game.A.A1\nadvance 100\n"));
  EXPECT_TRUE(r.data().iHit[1]);
  EXPECT_EQ(r.data().pcount.get(), before);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{10, 13, 14, 16, 20}));
  EXPECT_GE(oven->currentFrame(), 17);
}

// Left with one battery taken: the continue keeps the count at 1, and the second battery then
// stacks onto the same slot.
TEST(level09_walkthrough_double, a_quit_between_the_batteries_keeps_the_count) {
  Level9Run r(HostKind::Double);
  r.w.playTo("oven");
  ASSERT_TRUE(r.run("tap game.main1\nadvance 50\ntap game.zoom4\nadvance 50\n"
                    "tap game.box.door\nadvance 1000\ntap game.box.lid.lid\nadvance 1000\n"
                    "tap game.box.lid.b1.oc\nadvance 2500\n"));
  ASSERT_EQ(r.data().Gobj[1].get(), 1);
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.data().Gobj[1].get(), 1);
  EXPECT_EQ(r.h().label(), "zoom4");
  ASSERT_TRUE(r.run("tap game.box.lid.b2.oc\nadvance 2500\n"));
  EXPECT_EQ(r.data().Gobj[1].get(), 2);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{6, 2, 10, 14, 16, 20}));
}

// The oven left open with the fire out: re-entering zoom2 after a continue shows it at "end1",
// not shut, and the glove still lifts the pizza out.
TEST(level09_walkthrough_double, the_oven_comes_back_in_its_latest_state) {
  Level9Run r(HostKind::Double);
  r.w.playTo("first-pickups");
  ASSERT_TRUE(r.run("tap game.main2\nadvance 50\ntap game.zoom2\nadvance 50\n"
                    "tap game.A.A1.door\nadvance 1000\ndrag-item 1 game.A.A1\nadvance 2000\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_EQ(r.h().label(), "zoom2");
  auto oven = r.mc().clip("A.A1");
  ASSERT_TRUE(oven);
  EXPECT_EQ(oven->currentLabel(), "end1");
  ASSERT_TRUE(r.run("drag-item 13 game.A.A1\nadvance 1500\ntap game.A.A1.mc\nadvance 2500\n"));
  EXPECT_TRUE(r.data().pizza_taken);
}

// Lock 1 before the pizza's clue is seen: its pieces turn but it stays shut on its code; a piece
// on its last picture stays there (no wrap-around).
TEST(level09_walkthrough_double, the_fan_lock_waits_for_its_clue_and_never_wraps) {
  Level9Run r(HostKind::Double);
  r.w.playTo("batteries");
  ASSERT_TRUE(r.run("tap game.zoom3\nadvance 50\n"));
  ASSERT_TRUE(r.run("tap game.lock.n1\n"
                    "tap game.lock.n2\ntap game.lock.n2\ntap game.lock.n2\n"
                    "tap game.lock.n3\ntap game.lock.n3\ntap game.lock.n3\n"
                    "tap game.lock.n3\ntap game.lock.n3\nadvance 1000\n"));
  EXPECT_FALSE(r.data().puzzlesolved[1]);
  auto piece = r.mc().clip("lock.n3");
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->currentFrame(), 6);
  ASSERT_TRUE(r.run("tap game.lock.n3\nadvance 50\n"));
  EXPECT_EQ(piece->currentFrame(), 6);
  EXPECT_FALSE(r.data().puzzlesolved[1]);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{6, 2, 10, 14, 16, 20}));
}

// A battery dropped on the fan before its cover is open comes back with the count unchanged;
// left with the first battery in the fan, a continue keeps it there (count 1, cover open) and the
// second battery then finishes the fan.
TEST(level09_walkthrough_double, the_first_battery_in_the_fan_survives_a_quit) {
  Level9Run r(HostKind::Double);
  r.w.playTo("fan-lock");
  ASSERT_TRUE(r.run("tap game.zoom9\nadvance 50\ntap-item 3\nadvance 50\n"
                    "drag-item 6 game.A\nadvance 100\n"));
  EXPECT_FALSE(r.data().iHit[5]);
  EXPECT_EQ(r.data().Gobj[1].get(), 2);
  ASSERT_TRUE(r.run("tap game.A.A1.cover\nadvance 1000\ndrag-item 6 game.A\nadvance 100\n"));
  ASSERT_TRUE(r.data().iHit[5]);
  ASSERT_EQ(r.data().Gobj[1].get(), 1);
  ASSERT_TRUE(r.h().quitAndContinue());
  EXPECT_EQ(r.h().label(), "zoom9");
  EXPECT_EQ(r.data().Gobj[1].get(), 1);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{3, 6, 10, 14, 16, 20}));
  ASSERT_TRUE(r.run("tap-item 3\nadvance 50\ndrag-item 6 game.A\nadvance 1500\n"
                    "tap game.A.fanMc\nadvance 2500\ntap game.closeBtn\nadvance 50\n"));
  EXPECT_TRUE(r.data().fanbattaty_taken);
  EXPECT_EQ(r.h().strip(), (std::vector<int>{4, 10, 14, 16, 20}));
}

// Each battery place of the fan keeps its battery: it rests on its last frame once filled, and
// shows it so when the fan is opened again, with one battery in and with both (the cover shut).
TEST(level09_walkthrough_double, the_fans_battery_places_keep_their_batteries) {
  Level9Run r(HostKind::Double);
  r.w.playTo("fan-lock");
  const std::string reopen = "tap game.closeBtn\nadvance 50\ntap-item 3\nadvance 50\n";
  ASSERT_TRUE(r.run("tap game.zoom9\nadvance 50\ntap-item 3\nadvance 50\n"
                    "tap game.A.A1.cover\nadvance 1000\nassert-frame game.A.A1.b1 1\n"
                    "drag-item 6 game.A\nadvance 1000\nassert-saved i5_Hit true\n"
                    "assert-frame game.A.A1.b1 10\nassert-frame game.A.A1.b2 1\n" +
                    reopen +
                    "assert-frame game.A.A1 13\nassert-frame game.A.A1.b1 10\n"
                    "assert-frame game.A.A1.b2 1\n"
                    "drag-item 6 game.A\nadvance 1500\nassert-saved i6_Hit true\n"
                    "assert-frame game.A.A1 30\nassert-frame game.A.A1.b1 10\n"
                    "assert-frame game.A.A1.b2 10\n" +
                    reopen +
                    "assert-frame game.A.A1 30\nassert-frame game.A.A1.b1 10\n"
                    "assert-frame game.A.A1.b2 10\nassert-visible game.A.fanMc true\n"));
}

// Each step adds 2.7 to a whole count (2 a step); the bar shows frame pcount, and its last frame
// once the exit door is open whatever the count.
TEST(level09_walkthrough_double, progress_steps_of_two_and_full_at_the_exit_door) {
  Level9Run r(HostKind::Double);
  r.w.playTo("new-game");
  for (int k = 0; k < 3; ++k) r.mc().NProgresscheck();
  EXPECT_EQ(r.data().pcount.get(), 6);
  auto bar = r.mc().clip("prog.lbar");
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->currentFrame(), 6);
  r.data().puzzlesolved[9] = true;
  r.mc().NProgresscheck1();
  EXPECT_EQ(bar->currentFrame(), 101);
}

// The level's end at once, with no second of play counted: the score reads "Infinity" and
// nothing divides by zero.
TEST(level09_walkthrough_double, a_play_time_of_zero_scores_infinity) {
  Level9Run r(HostKind::Double);
  r.w.playTo("new-game");
  r.data().timeCount = 0;
  r.mc().gotoAndStop("cong");
  r.h().advance(50);
  auto score = r.mc().textAt("score");
  ASSERT_TRUE(score);
  EXPECT_EQ(score->text(), "Infinity");
}

// The music starts when the shell hands the level over (it plays on the start screen), and the
// game frame starting it again keeps the one loop: never two loops on top of each other.
TEST(level09_walkthrough_double, the_music_plays_from_the_start_screen_as_one_loop) {
  Level9Run r(HostKind::Double);
  auto loops = [&r] {
    int n = 0;
    if (auto* s = r.mc().sounds())
      for (const auto& ch : s->mixer().playing())
        if (ch->className() == "bgSound") ++n;
    return n;
  };
  r.w.playApproach();
  ASSERT_EQ(r.h().label(), "start");
  EXPECT_EQ(loops(), 1);
  r.w.playTo("new-game");
  EXPECT_EQ(loops(), 1);
  r.mc().levelsound();
  EXPECT_EQ(loops(), 1);
}

// The second run: the clocks skipped for coins through the question and the skip panel (its
// box ticked), the knife panel's video 1 bought (video 2 left unpaid), then the knife panel
// skipped straight from the question's yes; each costs 20 coins, and the level still reaches its
// exit. The clock skip leaves the four clock flags unset.
TEST(level09_walkthrough_shell, both_puzzles_skipped_for_coins_and_a_video_bought) {
  Level9Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("glass-panel"));
  r.sh().totalCoins = 100;
  ASSERT_EQ(shell::skipPriceFor(kLevel), 20);
  ASSERT_EQ(shell::videoPriceFor(kLevel), 20);

  ASSERT_TRUE(r.run("tap game.A.zoom16\nadvance 50\n"));
  ASSERT_TRUE(r.mc().clip("skip")->visible());
  auto price = r.mc().find<TextField>("skip.skip135.txt");
  ASSERT_TRUE(price);
  EXPECT_EQ(price->text(), "20");
  // No first: nothing happens.
  ASSERT_TRUE(r.declineSkip("tap game.skip\nadvance 100\n"));
  EXPECT_FALSE(r.data().puzzlesolved[14]);
  int coins = r.sh().totalCoins;
  ASSERT_TRUE(r.acceptSkip("tap game.skip\nadvance 100\n"));
  EXPECT_FALSE(r.data().puzzlesolved[14]) << "skipped before it was paid";
  ASSERT_TRUE(r.tapSkipPanel("chk_box"));
  ASSERT_TRUE(r.tapSkipPanel());
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  EXPECT_TRUE(r.data().puzzlesolved[14]);
  EXPECT_TRUE(r.data().skipee);
  for (int k : {10, 11, 12, 13}) EXPECT_FALSE(r.data().puzzlesolved[k]) << k;
  EXPECT_FALSE(r.mc().clip("skip")->visible());
  EXPECT_FALSE(r.mc().clip("mcVideo_01")->visible());
  ASSERT_TRUE(r.run("advance 600\nassert-label game zoom18\nassert-frame game.A 91\n"
                    "tap game.A.cheese.mc\nadvance 2500\nassert-saved chees_taken true\n"
                    "tap game.downbtn\nadvance 50\n"));
  r.w.skipStep("clocks");

  // The knife panel's video: charged once, its link recorded; the panel still to be solved.
  ASSERT_TRUE(r.run("tap game.zoom13\nadvance 50\n"));
  ASSERT_TRUE(r.mc().clip("skip")->visible());
  ASSERT_TRUE(r.mc().clip("skip135")->visible());
  ASSERT_TRUE(r.run("tap game.mcVideo_01\nadvance 100\n"));
  coins = r.sh().totalCoins;
  ASSERT_TRUE(r.tapVideoPanel());
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  ASSERT_TRUE(r.sh().arrskipvideoUrl);
  auto links = r.sh().arrskipvideoUrl->get(kLevel).asArray();
  ASSERT_TRUE(links);
  EXPECT_EQ(links->get(1).toString(), level09::kKnifePanelVideo);
  // Video 1 is remembered as paid, video 2 is not.
  ASSERT_TRUE(r.sh().arrPuzzleEnabled);
  auto paid = r.sh().arrPuzzleEnabled->get(kLevel).asArray();
  ASSERT_TRUE(paid);
  EXPECT_TRUE(paid->get(1).looseEquals(Value(kLevel)));
  EXPECT_FALSE(paid->get(2).looseEquals(Value(kLevel)));
  EXPECT_FALSE(r.data().puzzlesolved[5]);
  // The skip, the box ticked before: charged from the question's yes, no panel.
  coins = r.sh().totalCoins;
  ASSERT_TRUE(r.acceptSkip("tap game.skip\nadvance 100\n"));
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  EXPECT_TRUE(r.data().puzzlesolved[5]);
  EXPECT_FALSE(r.mc().clip("skip135")->visible());
  ASSERT_TRUE(r.run("advance 1500\ntap game.aniv.aniv.mc\nadvance 2500\n"
                    "assert-saved knief_taken true\ntap game.downbtn\nadvance 50\n"));
  r.w.skipStep("knife-panel");
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.app().storedFile("Orvandel51Games.conf").get("completed").get("Game9").toBoolean());
}

}  // namespace
}  // namespace lf::level09test
