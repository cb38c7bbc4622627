// Level 19's own case, which the walkthrough harness's tables cannot say (its walkthrough, hint
// points and resume points are played by the harness, tests/levels/README.md): two puzzles
// skipped for coins and a video bought in the whole shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level19/logic.h"
#include "shell/economy/economy.h"
#include "tests/levels/walkthrough.h"
#include "tests/shell_hosting/suite.h"

namespace lf::level19test {
namespace {

using leveltest::HostKind;

constexpr int kLevel = 19;

using Level19Run = leveltest::LevelRunOf<level19::GameMc_19, kLevel>;

// The second run: the flower and the painting skipped for coins, each charged once and then
// solved with its own opening; the flower's video bought once, free the second time. The level
// still reaches its end.
TEST(level19_walkthrough_shell, two_puzzles_skipped_for_coins_and_a_video_bought) {
  Level19Run r(HostKind::Shell);
  ASSERT_TRUE(r.playTo("zoom60-cube"));
  r.sh().totalCoins = 100;
  ASSERT_EQ(shell::skipPriceFor(kLevel), 20);
  ASSERT_EQ(shell::videoPriceFor(kLevel), 20);

  ASSERT_TRUE(r.run("tap game.zoom16\nadvance 100\nassert-visible game.skip1 true\n"
                    "assert-visible game.mcVideo_01 true\nassert-text game.skip1.skip135.txt 20\n"
                    "assert-text game.mcVideo_01.skip135.txt 20\n"));
  // The video: charged once, its link handed to the shell; the second time it costs nothing.
  int coins = r.sh().totalCoins;
  ASSERT_TRUE(r.run("tap game.mcVideo_01\nadvance 100\n"));
  ASSERT_TRUE(r.tapVideoPanel());
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  ASSERT_TRUE(r.sh().arrskipvideoUrl);
  auto links = r.sh().arrskipvideoUrl->get(kLevel).asArray();
  ASSERT_TRUE(links);
  EXPECT_EQ(links->get(2).toString(), level19::kFlowerVideo);
  coins = r.sh().totalCoins;
  ASSERT_TRUE(r.run("tap game.mcVideo_01\nadvance 100\n"));
  ASSERT_TRUE(r.tapVideoPanel("btnConfirm2"));
  EXPECT_FALSE(r.panelShown(leveltest::kVideoPanel));
  EXPECT_EQ(r.sh().totalCoins, coins);
  EXPECT_FALSE(r.data().rotate_sol);
  // The flower's skip: No changes nothing; Yes, then the charge, solves it with its opening.
  ASSERT_TRUE(r.declineSkip("tap game.skip1\nadvance 100\n"));
  EXPECT_FALSE(r.data().rotate_sol);
  ASSERT_TRUE(r.acceptSkip("tap game.skip1\nadvance 100\n"));
  EXPECT_FALSE(r.data().rotate_sol) << "skipped before it was paid";
  ASSERT_TRUE(r.tapSkipPanel());
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  EXPECT_TRUE(r.data().rotate_sol);
  EXPECT_TRUE(r.data().skipee);
  EXPECT_FALSE(r.mc().find("skip1")->visible());
  EXPECT_FALSE(r.mc().find("mcVideo_01")->visible());
  ASSERT_TRUE(r.run("assert-frame game.aniv 1\nadvance 600\n"
                    "advance 1000\nassert-frame game.aniv 14\ntap game.aniv.oc\nadvance 2500\n"
                    "assert-saved cake_taken1 true\ntap game.downbtn\nadvance 100\n"));
  r.w.skipStep("zoom16-flower");

  // The painting's skip, charged once more; the view's own price badge says the same 20.
  coins = r.sh().totalCoins;
  ASSERT_TRUE(r.run("tap game.main2\nadvance 100\ntap game.zoom3\nadvance 100\n"
                    "assert-visible game.skip135 true\nassert-visible game.mcVideo_02 true\n"
                    "assert-text game.mcVideo_02.skip135.txt 20\nassert-text game.skip135.txt 20\n"
                    "assert-text game.skip.skip135.txt 20\n"));
  ASSERT_TRUE(r.acceptSkip("tap game.skip\nadvance 100\n"));
  ASSERT_TRUE(r.tapSkipPanel());
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  EXPECT_TRUE(r.data().diff_find);
  EXPECT_TRUE(r.data().skipee1);
  EXPECT_FALSE(r.mc().find("skip135")->visible());
  EXPECT_FALSE(r.mc().find("mcVideo_02")->visible());
  ASSERT_TRUE(r.run("advance 1500\nassert-frame game.a 14\ntap game.a.it39.oc\nadvance 2500\n"
                    "assert-saved year_taken1 true\ntap game.downbtn\nadvance 100\n"));
  r.w.skipStep("zoom3-painting");
  ASSERT_TRUE(r.playTo("cong"));
}

}  // namespace
}  // namespace lf::level19test
