// Level 21's coin skips: the cover of zoom3 (puzzle 7, asked first) and the sliding board of
// zoom9 (puzzle 4, charged at once, with its solution video and its own free skip button), in
// the whole shell with its real panels and on the engine's shell double.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level21/logic.h"
#include "shell/economy/economy.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level21test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 21;

class Level21Run : public leveltest::LevelRunOf<level21::GameMc_21, kLevel> {
 public:
  using LevelRunOf::LevelRunOf;

  bool playing(const char* sound) {
    for (const auto& ch : mc().sounds()->mixer().playing())
      if (ch->className() == sound) return true;
    return false;
  }
};

// The second run in the whole shell: the cover skipped after the question (No first, then
// Yes), the board's video bought once and free the second time without solving the board, the
// board skipped with no question; each skip charged once, the paid cover opening with its
// sound and the board silently. The app killed then: the board comes back solved, skipee1
// from the record and skipee2 (never saved) gone. The level still reaches its end.
TEST(level21_skips_shell, the_cover_and_the_board_skipped_for_coins_and_the_video_bought) {
  Level21Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("num1_Corrected"));
  r.sh().totalCoins = 100;
  ASSERT_EQ(shell::skipPriceFor(kLevel), 20);
  ASSERT_EQ(shell::videoPriceFor(kLevel), 20);

  // The cover: the question first; No leaves it as it was.
  ASSERT_TRUE(r.run("tap game.zoom3\nadvance 100\nassert-label game zoom3\n"
                    "assert-visible game.skip1 true\nassert-visible game.skipcoin1 true\n"));
  ASSERT_TRUE(r.declineSkip("tap game.skip1\nadvance 100\n"));
  EXPECT_FALSE(r.data().puzzlesolved[7]);
  EXPECT_EQ(r.sh().totalCoins, 100);
  ASSERT_TRUE(r.acceptSkip("tap game.skip1\nadvance 100\n"));
  EXPECT_FALSE(r.data().puzzlesolved[7]) << "skipped before it was paid";
  ASSERT_TRUE(r.tapSkipPanel());
  EXPECT_EQ(r.sh().totalCoins, 80);
  EXPECT_TRUE(r.data().puzzlesolved[7]);
  EXPECT_TRUE(r.data().skipee2);
  EXPECT_FALSE(r.shown("skip1"));
  EXPECT_FALSE(r.shown("skipcoin1"));
  r.h().advance(550);
  EXPECT_TRUE(r.playing("Slide1")) << "the paid skip opens the cover with its sound";
  ASSERT_TRUE(r.run("advance 1000\nassert-frame game.mc 14\ntap game.mc.pt1\nadvance 2500\n"
                    "assert-saved diamond_taken1 true\ntap game.downbtn\nadvance 100\n"));
  r.w.skipStep("puzzlesolved7");
  ASSERT_TRUE(r.playTo("open1"));

  // The board: both prices shown; the video charged once, its link handed to the shell, free
  // the second time, and the board still to solve.
  ASSERT_TRUE(r.run("tap game.zoom9\nadvance 100\nassert-label game zoom9\n"
                    "assert-visible game.skip true\nassert-visible game.mcVideo_01 true\n"
                    "assert-text game.skip.skip135.txt 20\n"
                    "assert-text game.mcVideo_01.skip135.txt 20\n"
                    "tap game.mcVideo_01\nadvance 100\n"));
  ASSERT_TRUE(r.tapVideoPanel());
  EXPECT_EQ(r.sh().totalCoins, 60);
  ASSERT_TRUE(r.sh().arrskipvideoUrl);
  auto links = r.sh().arrskipvideoUrl->get(kLevel).asArray();
  ASSERT_TRUE(links);
  EXPECT_EQ(links->get(1).toString(), "https://video.lanternfold.example/level21/sliding-board");
  ASSERT_TRUE(r.run("tap game.mcVideo_01\nadvance 100\n"));
  ASSERT_TRUE(r.tapVideoPanel("btnConfirm2"));
  EXPECT_EQ(r.sh().totalCoins, 60);
  EXPECT_FALSE(r.data().puzzlesolved[4]) << "the video solved the board";
  ASSERT_TRUE(r.run("assert-frame game.mc 1\n"));

  // The skip: no question, straight to the charge.
  ASSERT_TRUE(r.run("tap game.skip\nadvance 100\n"));
  EXPECT_FALSE(r.panelShown(leveltest::kSkipQuestion)) << "the board's skip asks first";
  ASSERT_TRUE(r.tapSkipPanel());
  EXPECT_EQ(r.sh().totalCoins, 40);
  EXPECT_TRUE(r.data().puzzlesolved[4]);
  EXPECT_TRUE(r.data().skipee1);
  EXPECT_FALSE(r.shown("skip"));
  EXPECT_FALSE(r.shown("mcVideo_01"));
  r.h().advance(350);
  EXPECT_FALSE(r.playing("Slide1")) << "the paid board skip opens silently";
  ASSERT_TRUE(r.run("advance 1000\nassert-frame game.mc 19\n"));

  // Killed and continued: the board is solved, its diamond on offer, no skip shown; skipee1
  // comes back from the record, skipee2 does not.
  ASSERT_TRUE(r.h().quitAndContinue());
  ASSERT_TRUE(r.run("assert-label game zoom9\nassert-frame game.mc 19\n"
                    "assert-visible game.skip false\nassert-visible game.mcVideo_01 false\n"
                    "assert-saved skipee1 true\n"));
  EXPECT_TRUE(r.data().skipee1);
  EXPECT_FALSE(r.data().skipee2);
  ASSERT_TRUE(r.run("tap game.mc.pt1\nadvance 2500\nassert-saved diamond_taken4 true\n"
                    "tap game.downbtn\nadvance 100\n"));
  r.w.skipStep("puzzlesolved4");
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_EQ(r.sh().totalCoins, 40);
}

// On the shell double: both skips paid, the level played to its end and started again from
// the level-complete frame's Play again; in the same loaded movie both skips are then free (the
// cover after the question), open without a sound and reach the same end as a solve.
TEST(level21_skips_double, a_repeat_skip_after_a_fresh_start_is_free) {
  Level21Run r(HostKind::Double);
  auto& shell = r.h().asDouble()->shell();
  auto payCover = [&r, &shell] {
    ASSERT_TRUE(r.run("tap game.zoom3\nadvance 100\ntap game.skip1\nadvance 100\n"));
    ASSERT_EQ(shell.skipQuestions.back(), 1);
    r.mc().skipcoinfun(1);  // the shell's Yes
  };
  ASSERT_TRUE(r.playTo("num1_Corrected"));
  payCover();
  ASSERT_TRUE(shell.pendingSkip.has_value()) << "the first skip is free";
  ASSERT_TRUE(r.answerSkipCharge(true));
  ASSERT_TRUE(r.run("advance 1500\nassert-frame game.mc 14\ntap game.mc.pt1\nadvance 2500\n"
                    "tap game.downbtn\nadvance 100\n"));
  r.w.skipStep("puzzlesolved7");
  ASSERT_TRUE(r.playTo("open1"));
  ASSERT_TRUE(r.run("tap game.zoom9\nadvance 100\ntap game.skip\nadvance 100\n"));
  ASSERT_TRUE(r.answerSkipCharge(true));
  ASSERT_TRUE(r.run("advance 1500\nassert-frame game.mc 19\ntap game.mc.pt1\nadvance 2500\n"
                    "tap game.downbtn\nadvance 100\n"));
  r.w.skipStep("puzzlesolved4");
  ASSERT_TRUE(r.playTo("cong"));
  EXPECT_TRUE(r.data().skipee1);
  EXPECT_TRUE(r.data().skipee2);

  // A fresh start in the same movie: the game from its beginning, the skips remembered.
  ASSERT_TRUE(r.run("tap game.playagnbtn\nadvance 100\nassert-label game start\n"
                    "tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 50\n"
                    "assert-label game main1\ntap game.taskcompl.btclose\nadvance 100\n"));
  EXPECT_FALSE(r.data().puzzlesolved[4]);
  ASSERT_TRUE(r.run("tap game.zoom9\nadvance 100\nassert-visible game.skip true\n"
                    "tap game.skip\nadvance 100\n"));
  EXPECT_FALSE(shell.pendingSkip.has_value()) << "the repeat board skip was charged";
  EXPECT_TRUE(r.data().puzzlesolved[4]);
  r.h().advance(350);
  EXPECT_FALSE(r.playing("Slide1"));
  ASSERT_TRUE(r.run("advance 1000\nassert-frame game.mc 19\nassert-visible game.mc.pt1 true\n"
                    "tap game.downbtn\nadvance 100\n"));
  const size_t questions = shell.skipQuestions.size();
  payCover();
  EXPECT_EQ(shell.skipQuestions.size(), questions + 1) << "the repeat cover skip asks first";
  EXPECT_FALSE(shell.pendingSkip.has_value()) << "the repeat cover skip was charged";
  EXPECT_TRUE(r.data().puzzlesolved[7]);
  r.h().advance(550);
  EXPECT_FALSE(r.playing("Slide1")) << "the free cover skip opens silently";
  ASSERT_TRUE(r.run("advance 1000\nassert-frame game.mc 14\nassert-visible game.mc.pt1 true\n"));
}

// The board's own skip button solves it without a charge, with the opening sound of a solve;
// as the opening starts the logic clip's skip and video buttons go.
TEST(level21_skips_double, the_board_s_own_button_solves_it_free) {
  Level21Run r(HostKind::Double);
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(r.playTo("open1"));
  ASSERT_TRUE(r.run("tap game.zoom9\nadvance 100\nassert-visible game.mc.skipBtn true\n"
                    "tap game.mc.skipBtn\nadvance 100\n"));
  EXPECT_FALSE(shell.pendingSkip.has_value());
  EXPECT_TRUE(r.data().puzzlesolved[4]);
  EXPECT_FALSE(r.data().skipee1);
  EXPECT_TRUE(r.shown("skip")) << "hidden before the opening";
  r.h().advance(250);
  EXPECT_TRUE(r.playing("Slide1"));
  EXPECT_FALSE(r.shown("skip"));
  EXPECT_FALSE(r.shown("mcVideo_01"));
  ASSERT_TRUE(r.run("advance 1000\nassert-frame game.mc 19\ntap game.mc.pt1\nadvance 2500\n"
                    "assert-saved diamond_taken4 true\n"));
}

}  // namespace
}  // namespace lf::level21test
