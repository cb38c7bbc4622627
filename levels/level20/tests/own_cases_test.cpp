// Level 20's own cases, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): the bucket used up
// in its inner view while the strip moves, a declined way-back hint, the level's pause clip, and
// the exit panel's linked dials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level20/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level20test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 20;

using Level20Run = leveltest::LevelRunOf<level20::GameMc_20, kLevel>;

// The exit panel's dials turn together until each is turned onto its number by its own tap: the
// panel says so, and each dial's caption says whether it is still linked.
TEST(level20_walkthrough_double, the_exit_dials_say_which_turn_together) {
  Level20Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("screws"));
  engine::GameMc& mc = r.h().logic();
  auto titles = [&mc] {
    std::string t;
    for (const char* d : {"sanim.s1.n1", "sanim.s1.n2", "sanim.s1.n3"}) {
      auto c = mc.lookup(d);
      t += (c ? c->title() : "<none>") + std::string("|");
    }
    return t;
  };
  auto link = std::dynamic_pointer_cast<TextField>(mc.lookup("sanim.s1.link"));
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->visibleOnStage());
  EXPECT_EQ(link->text(), "Linked dials turn together; a dial you turn onto its number is linked no more.");
  EXPECT_EQ(titles(), "linked|linked|linked|");
  // Dial 1 turns all three to 2; dial 2 then reaches its 3 and is linked no more, while the
  // others turn on with it: set on its number, it takes no tap and reads "set".
  ASSERT_TRUE(r.run("tap game.sanim.s1.n1\nassert-frame game.sanim.s1.n2 2\nassert-frame game.sanim.s1.n3 2\n"
                    "tap game.sanim.s1.n2\nassert-frame game.sanim.s1.n1 3\nassert-frame game.sanim.s1.n3 3"));
  EXPECT_EQ(titles(), "linked|set|linked|");
  ASSERT_TRUE(r.run("tap game.sanim.s1.n3\nassert-frame game.sanim.s1.n2 3\nassert-frame game.sanim.s1.n1 4"));
  EXPECT_EQ(titles(), "linked|set|set|");
}

// The bucket used up in its inner view while the strip moves under it: the ball taken before the
// key puts the bucket in slot 4; the key used closes the strip up, the remote comes in at the
// front and the bucket goes. Closed, the view leaves no slot showing the bucket, and the strip
// shows what it holds.
TEST(level20_walkthrough_double, the_bucket_used_up_leaves_no_slot_behind) {
  Level20Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("board-clue"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 100\ntap game.zoom7\nadvance 100\n"
                    "tap game.P.mc\nadvance 2500\ntap game.downbtn\nadvance 100\n"));
  ASSERT_TRUE(r.run("tap game.zoom3\nadvance 100\n"
                    "dial game.lock n 3 2 5 4\ntap game.lock.lock1\nadvance 1200\n"
                    "tap game.lock.mc\nadvance 2500\ntap game.downbtn\nadvance 100\n"));
  ASSERT_TRUE(r.run("assert-strip 3 6 17 4\ntap-item 4\nadvance 100\nassert-label game iner1\n"
                    "drag-item 3 game.kanim\nadvance 1200\ntap game.kanim.mc\nadvance 2500\n"
                    "tap game.closeBtn\nadvance 100\nassert-label game main2\n"
                    "assert-strip 22 6 17\n"
                    "assert-visible game.mcContent.mcContainer.i4 false\n"));
  for (int k = 1; k <= 3; ++k)
    EXPECT_TRUE(r.mc().lookup("mcContent.mcContainer.i" + std::to_string(k))->visible()) << k;
}

// The way-back hint of zoom1 (main2) points at zoom60 in main1: declined, the back button leads
// to main1 all the same; zoom1 entered again leads back to main2.
TEST(level20_walkthrough_double, a_declined_way_back_hint_still_sets_the_way_back) {
  Level20Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("new-game"));
  ASSERT_TRUE(r.run("tap game.main2\nadvance 100\ntap game.zoom1\nadvance 100\n"
                    "tap game.hint_btn\nadvance 50\n"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(shell.hintPanelShown());
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 4);
  EXPECT_EQ(shell.hintRequests.back().kind, 2);
  shell.answerHint(false);
  ASSERT_TRUE(r.run("assert-label game zoom1\ntap game.downbtn\nadvance 100\n"
                    "assert-label game main1\ntap game.main2\nadvance 100\ntap game.zoom1\n"
                    "advance 100\ntap game.downbtn\nadvance 100\nassert-label game main2\n"));
}

// The pause button stops the clock under the level's own pause clip; a press on its Continue
// button takes the clip away and the clock runs on.
TEST(level20_walkthrough_double, the_pause_clip_gives_the_game_back) {
  Level20Run r(HostKind::Double);
  ASSERT_TRUE(r.playTo("picture"));
  ASSERT_TRUE(r.run("tap game.pausebut\nadvance 50\nassert-visible game.pauseMc true\n"
                    "assert-frame game.pauseMc 2\n"));
  const int paused = r.data().timeCount;
  r.h().advance(3000);
  EXPECT_EQ(r.data().timeCount, paused);
  ASSERT_TRUE(r.run("tap game.pauseMc.resume\nadvance 50\nassert-frame game.pauseMc 1\n"));
  r.h().advance(3000);
  EXPECT_GE(r.data().timeCount, paused + 2);
  // The game goes on under the resumed clip.
  ASSERT_TRUE(r.run("tap game.zoom4\nadvance 100\nassert-label game zoom4\n"
                    "tap game.downbtn\nadvance 100\n"));
  ASSERT_TRUE(r.playTo("cong"));
}

}  // namespace
}  // namespace lf::level20test
