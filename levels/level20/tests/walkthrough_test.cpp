// Level 20's walkthrough (levels/level20/walkthrough.script) played through the real input path
// on both hosts: the engine's shell double, and the whole shell opened from its level map; games
// are left at chosen points and continued. Hint points: levels/level20/hint_points.tsv.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level20/logic.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level20test {
namespace {

using leveltest::GameImage;
using leveltest::HostKind;

constexpr int kLevel = 20;

class Level20Run : public leveltest::LevelRun<level20::GameMc_20> {
 public:
  explicit Level20Run(HostKind kind) : LevelRun(kLevel, kind) {}
};

// Played with its hint points: each point's charge and what it shows are checked by the harness.
TEST(level20_walkthrough_double, to_the_exit_with_its_hints) {
  Level20Run r(HostKind::Double);
  r.w.setHints(true);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saveCheck"));
  r.w.playRest();
}

// Three feathers in one slot, two symbols in another and the hammer gone: the game left from the
// home button and continued after a restart shows the same screen (counts, strip, clock, view).
TEST(level20_walkthrough_double, resumes_with_feathers_and_symbols_counted) {
  Level20Run r(HostKind::Double);
  r.w.playTo("feathers");
  ASSERT_FALSE(HasFatalFailure());
  r.h().advance(5000);
  const int played = r.data().timeCount;
  GameImage before = r.h().image();
  ASSERT_TRUE(r.leaveAndResume());
  leveltest::expectSame(before, r.h().image());
  EXPECT_EQ(r.data().timeCount, played);
  ASSERT_TRUE(r.run("assert-label game main3\nassert-saved Gobj2 3\nassert-saved Gobj1 2\n"
                    "assert-strip 14 12 9 17\n"
                    "assert-text game.mcContent.mcContainer.i4.txt 3\n"
                    "assert-text game.mcContent.mcContainer.i3.txt 2\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// A game left between the exit panel's solve and zoom27: continued, zoom26's panel plays its own
// closing, which ends the level as the escape does (the record emptied, task 3, the panel).
TEST(level20_walkthrough_double, left_between_the_panels_solve_and_zoom27) {
  Level20Run r(HostKind::Double);
  r.w.playTo("screws");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.sanim.s1.n1\ntap game.sanim.s1.n2\ntap game.sanim.s1.n3\n"
                    "tap game.sanim.s1.n1\nassert-saved puzzlesolved15 true\n"
                    "assert-label game zoom26\n"));
  ASSERT_TRUE(r.leaveAndResume());
  ASSERT_TRUE(r.run("assert-label game zoom26\nadvance 2000\nassert-visible game.taskcompl true\n"
                    "assert-saved task3 true\nassert-saved pcount 100\n"
                    "tap game.taskcompl.btclose\nadvance 100\nassert-label game finalAnimation\n"
                    "advance 2900\nassert-label game cong\n"));
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// The bucket used up in its inner view while the strip moves under it: the ball taken before the
// key puts the bucket in slot 4; the key used closes the strip up, the remote comes in at the
// front and the bucket goes. Closed, the view leaves no slot showing the bucket, and the strip
// shows what it holds.
TEST(level20_walkthrough_double, the_bucket_used_up_leaves_no_slot_behind) {
  Level20Run r(HostKind::Double);
  r.w.playTo("board-clue");
  ASSERT_FALSE(HasFatalFailure());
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

// A game left at the last task panel, after the escape: continued, the panel shows again over
// zoom27 with the progress counted once, and its close ends the level, the completion stored.
TEST(level20_walkthrough_double, left_at_the_last_task_panel_it_continues_and_completes) {
  Level20Run r(HostKind::Double);
  r.w.playTo("screws");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.h().quitAndContinue());
  r.w.playTo("escape");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("assert-visible game.taskcompl true\n"));
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_TRUE(r.run("assert-label game zoom27\nassert-visible game.taskcompl true\n"
                    "assert-saved task3 true\nassert-saved pcount 100\nadvance 4000\n"
                    "assert-saved pcount 100\ntap game.taskcompl.btclose\nadvance 100\n"
                    "assert-label game finalAnimation\nadvance 2900\nassert-label game cong\n"));
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// The way-back hint of zoom1 (main2) points at zoom60 in main1: declined, the back button leads
// to main1 all the same; zoom1 entered again leads back to main2.
TEST(level20_walkthrough_double, a_declined_way_back_hint_still_sets_the_way_back) {
  Level20Run r(HostKind::Double);
  r.w.playTo("new-game");
  ASSERT_FALSE(HasFatalFailure());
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
  r.w.playTo("picture");
  ASSERT_FALSE(HasFatalFailure());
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
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
}

// The same walkthrough in the whole shell, the app sent to the background and killed with the
// feathers counted.
TEST(level20_walkthrough_shell, resumes_from_the_background_with_feathers_counted) {
  Level20Run r(HostKind::Shell);
  r.w.playTo("feathers");
  ASSERT_FALSE(HasFatalFailure());
  GameImage before = r.h().image();
  ASSERT_TRUE(r.h().quitAndContinue());
  leveltest::expectSame(before, r.h().image());
  ASSERT_TRUE(r.run("assert-saved Gobj2 3\nassert-text game.mcContent.mcContainer.i4.txt 3\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.app().storedRecord().get("completed").get("Game20").toBoolean());
}

}  // namespace
}  // namespace lf::level20test
