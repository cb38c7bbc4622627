// Level 19's walkthrough (levels/level19/walkthrough.script) played through the real input path,
// on the engine's shell double and in the whole shell opened from its level map, with the game
// left and continued at chosen points. The script itself checks the progress count at each
// step, 100 at the end.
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
constexpr const char* kSkipPanel = "mcSkipPuzzleContainer";
constexpr const char* kVideoPanel = "skipvideocontainer";

class Level19Run : public leveltest::LevelRun<level19::GameMc_19> {
 public:
  explicit Level19Run(HostKind kind) : LevelRun(kLevel, kind) {}
};

// To "cong": the completion filed, the record of the finished game gone; then the map.
TEST(level19_walkthrough_double, from_the_map_to_its_end) {
  Level19Run r(HostKind::Double);
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
  EXPECT_FALSE(r.mc().sharedobj.data->has("saveCheck"));
  r.w.playRest();
}

// The hint points of hint_points.tsv along the walkthrough (what each hint shows and charges is
// checked by the harness): a close-up once opened is free, a paid id is free the second time.
void hintsAtChosenPoints(HostKind kind) {
  Level19Run r(kind);
  r.w.setHints(true);
  r.w.playTo("cong");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  std::vector<int> paid;
  for (const leveltest::HintCharge& c : r.w.charges())
    if (c.coins > 0) paid.push_back(c.hintNumber);
  EXPECT_EQ(paid, (std::vector<int>{2, 7, 10, 23, 42, 208, 128}));
}

TEST(level19_walkthrough_double, hints_at_chosen_points) { hintsAtChosenPoints(HostKind::Double); }
TEST(level19_walkthrough_shell, hints_at_chosen_points) { hintsAtChosenPoints(HostKind::Shell); }

// Left from the home button with the cube half done and continued after a restart: the same
// screen (strip, counts, view), the cube from its start again; then on to the end.
TEST(level19_walkthrough_double, resumes_from_home_in_the_middle) {
  Level19Run r(HostKind::Double);
  r.w.playTo("zoom28-gift");
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(r.run("tap game.main3\nadvance 100\ntap game.zoom60\nadvance 100\n"
                    "tap game.cube.M1\ntap game.cube.M7\nadvance 150\n"
                    "assert-frame game.cube.M1 1\n"));
  r.h().advance(3000);
  const int played = r.data().timeCount;
  ASSERT_TRUE(r.leaveAndResume());
  EXPECT_EQ(r.data().timeCount, played);
  ASSERT_TRUE(r.run("assert-label game zoom60\nassert-frame game.cube.M1 5\n"
                    "assert-saved Gobj3 5\nassert-saved pcount 68\n"
                    "tap game.downbtn\nadvance 100\ntap game.main2\nadvance 100\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// Killed within half a second of the 26th decoration: continued, zoom17 goes on to the bells,
// and the level ends as it does without the kill, the last steps counted once.
TEST(level19_walkthrough_double, killed_after_the_last_decoration) {
  Level19Run r(HostKind::Double);
  r.w.playTo("decorations-trees");
  ASSERT_FALSE(HasFatalFailure());
  r.w.skipStep("last-decoration");
  ASSERT_TRUE(r.run("drag-item 2 game.Cake.f\nadvance 200\nassert-saved hit_sol true\n"
                    "assert-label game zoom17\n"));
  ASSERT_TRUE(r.leaveAndResume());
  ASSERT_TRUE(r.run("assert-label game zoom17\nassert-saved pcount 98\n"
                    "advance 600\nassert-label game zoom45\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{kLevel});
}

// The whole shell: the app sent to the background and killed with the box of zoom14 filled,
// continued, played to the end and back to the map with the completion stored.
TEST(level19_walkthrough_shell, resumes_from_the_background) {
  Level19Run r(HostKind::Shell);
  r.w.playTo("zoom14-box");
  ASSERT_FALSE(HasFatalFailure());
  leveltest::GameImage before = r.h().image();
  ASSERT_TRUE(r.h().quitAndContinue());
  leveltest::expectSame(before, r.h().image());
  ASSERT_TRUE(r.run("assert-saved pinksolved1 true\nassert-label game main2\n"));
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
  r.w.playRest();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(r.app().storedRecord().get("completed").get("Game19").toBoolean());
}

// The second run: the flower and the painting skipped for coins, each charged once and then
// solved with its own opening; the flower's video bought once, free the second time. The level
// still reaches its end.
TEST(level19_walkthrough_shell, two_puzzles_skipped_for_coins_and_a_video_bought) {
  Level19Run r(HostKind::Shell);
  r.w.playTo("zoom60-cube");
  ASSERT_FALSE(HasFatalFailure());
  r.sh().totalCoins = 100;
  ASSERT_EQ(shell::skipPriceFor(kLevel), 20);
  ASSERT_EQ(shell::videoPriceFor(kLevel), 20);

  ASSERT_TRUE(r.run("tap game.zoom16\nadvance 100\nassert-visible game.skip1 true\n"
                    "assert-visible game.mcVideo_01 true\nassert-text game.skip1.skip135.txt 20\n"
                    "assert-text game.mcVideo_01.skip135.txt 20\n"));
  // The video: charged once, its link handed to the shell; the second time it costs nothing.
  int coins = r.sh().totalCoins;
  ASSERT_TRUE(r.run("tap game.mcVideo_01\nadvance 100\n"));
  ASSERT_TRUE(r.sh().clip(kVideoPanel)->visible());
  ASSERT_TRUE(r.app().tap(std::string(kVideoPanel) + ".btnConfirm"));
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  ASSERT_TRUE(r.sh().arrskipvideoUrl);
  auto links = r.sh().arrskipvideoUrl->get(kLevel).asArray();
  ASSERT_TRUE(links);
  EXPECT_EQ(links->get(2).toString(), level19::kFlowerVideo);
  coins = r.sh().totalCoins;
  ASSERT_TRUE(r.run("tap game.mcVideo_01\nadvance 100\n"));
  ASSERT_TRUE(r.sh().clip(kVideoPanel)->visible());
  ASSERT_TRUE(r.app().tap(std::string(kVideoPanel) + ".btnConfirm2"));
  EXPECT_FALSE(r.sh().clip(kVideoPanel)->visible());
  EXPECT_EQ(r.sh().totalCoins, coins);
  EXPECT_FALSE(r.data().rotate_sol);
  // The flower's skip: No changes nothing; Yes, then the charge, solves it with its opening.
  ASSERT_TRUE(r.run("tap game.skip1\nadvance 100\n"));
  ASSERT_TRUE(r.app().tap("mcSkipyes.no_btn"));
  r.h().advance(600);
  EXPECT_FALSE(r.data().rotate_sol);
  ASSERT_TRUE(r.run("tap game.skip1\nadvance 100\n"));
  ASSERT_TRUE(r.app().tap("mcSkipyes.yes_btn"));
  r.h().advance(100);
  ASSERT_TRUE(r.sh().clip(kSkipPanel)->visible());
  EXPECT_FALSE(r.data().rotate_sol) << "skipped before it was paid";
  ASSERT_TRUE(r.app().tap(std::string(kSkipPanel) + ".mcSkipPuzzle.btnConfirm"));
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  EXPECT_TRUE(r.data().rotate_sol);
  EXPECT_TRUE(r.data().skipee);
  EXPECT_FALSE(r.mc().find("skip1")->visible());
  EXPECT_FALSE(r.mc().find("mcVideo_01")->visible());
  ASSERT_TRUE(r.run("assert-frame game.aniv 1\nadvance 600\n"
                    "advance 1000\nassert-frame game.aniv 14\ntap game.aniv.oc\nadvance 2500\n"
                    "assert-saved cake_taken1 true\ntap game.downbtn\nadvance 100\n"));
  r.w.skipStep("zoom16-flower");

  // The painting's skip, charged once more.
  coins = r.sh().totalCoins;
  ASSERT_TRUE(r.run("tap game.main2\nadvance 100\ntap game.zoom3\nadvance 100\n"
                    "assert-visible game.skip135 true\nassert-visible game.mcVideo_02 true\n"
                    "assert-text game.mcVideo_02.skip135.txt 20\ntap game.skip\nadvance 100\n"));
  ASSERT_TRUE(r.app().tap("mcSkipyes.yes_btn"));
  r.h().advance(100);
  ASSERT_TRUE(r.app().tap(std::string(kSkipPanel) + ".mcSkipPuzzle.btnConfirm"));
  EXPECT_EQ(coins - r.sh().totalCoins, 20);
  EXPECT_TRUE(r.data().diff_find);
  EXPECT_TRUE(r.data().skipee1);
  EXPECT_FALSE(r.mc().find("skip135")->visible());
  EXPECT_FALSE(r.mc().find("mcVideo_02")->visible());
  ASSERT_TRUE(r.run("advance 1500\nassert-frame game.a 14\ntap game.a.it39.oc\nadvance 2500\n"
                    "assert-saved year_taken1 true\ntap game.downbtn\nadvance 100\n"));
  r.w.skipStep("zoom3-painting");
  r.w.playTo("cong");
  ASSERT_FALSE(HasFatalFailure());
}

}  // namespace
}  // namespace lf::level19test
