// Coins given to the player: the daily gift and the bonus box across restarts and days, the
// level reward panel once per level, and the balance on screen and in the record throughout.
#include <gtest/gtest.h>

#include "tests/shell_economy/economy_run.h"

namespace lf::shell::econtest {
namespace {

constexpr double kDayMs = 86400000;

TEST(shelleconomy_e2e_gift, without_a_gift_both_gift_buttons_show_the_notice) {
  TempFolder dir;
  writeRecord(dir.path(), 50);
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  EXPECT_TRUE(shown(run, "GiftTimer"));
  EXPECT_EQ(text(run, "mcGiftBox.Nxt_Reward_txt"), "10");
  EXPECT_EQ(text(run, "titlemove.coinTxt"), "50");
  auto notice = sh.clip("mcGiftNotFound");
  ASSERT_TRUE(notice);
  notice->setVisible(false);
  ASSERT_TRUE(run.tap("bonus"));
  EXPECT_TRUE(notice->visible());
  notice->setVisible(false);
  sh.earnCoins(engine::Host::JUST_EARN_COINS);
  ASSERT_TRUE(run.tap("mcEarnCoins.bonus"));
  EXPECT_TRUE(notice->visible());
  EXPECT_EQ(sh.totalCoins, 50);
}

TEST(shelleconomy_e2e_gift, a_waiting_gift_hides_the_timer_and_shows_no_notice) {
  TempFolder dir;
  writeRecord(dir.path(), 50, {{"isGiftBoxAvaiable", Value(true)}});
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  EXPECT_FALSE(shown(run, "GiftTimer"));
  auto notice = run.shell->clip("mcGiftNotFound");
  notice->setVisible(false);
  ASSERT_TRUE(run.tap("bonus"));
  EXPECT_FALSE(notice->visible());
}

TEST(shelleconomy_e2e_bonusbox, a_pending_claim_pays_once_and_never_comes_back) {
  TempFolder dir;
  writeRecord(dir.path(), 50, {{"rewardcount", Value(1)}});
  {
    ShellRun run(dir.path());
    ASSERT_TRUE(runToMap(run));
    Shell& sh = *run.shell;
    auto box = sh.clip("BonusBox");
    ASSERT_TRUE(box && box->visible());
    EXPECT_EQ(box->currentFrame(), 19);
    EXPECT_EQ(text(run, "BonusBox.tx1"), "10");
    EXPECT_EQ(text(run, "BonusBox.tx2"), "20");
    EXPECT_EQ(text(run, "BonusBox.TtxtCoins1"), "50");
    ASSERT_TRUE(run.tap("BonusBox.clm1"));
    ASSERT_TRUE(run.tap("BonusBox.clm1"));  // a second tap while the coins fly
    EXPECT_EQ(sh.totalCoins, 50);           // paid on the coin clip's last frame
    ASSERT_TRUE(waitFor(
        run, [&] { return sh.totalCoins != 50; }, 1000));
    EXPECT_EQ(sh.totalCoins, 60);
    EXPECT_EQ(storedCoins(run), 60);
    EXPECT_EQ(text(run, "BonusBox.TtxtCoins1"), "60");
    EXPECT_EQ(text(run, "titlemove.coinTxt"), "60");
    run.loop.advance(300);
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(sh.rewardcount, 0);
    run.loop.advance(2000);
    EXPECT_EQ(sh.totalCoins, 60);
  }
  // Later runs, days later, neither show the box nor pay again.
  for (int day = 1; day <= 3; ++day) {
    testing::RunOptions o;
    o.start = false;
    ShellRun run(dir.path(), o);
    run.loop.setEpochBase(run.loop.epochMs() + day * kDayMs);
    ASSERT_TRUE(runToMap(run));
    EXPECT_FALSE(run.shell->clip("BonusBox")->visible()) << day;
    EXPECT_EQ(run.shell->totalCoins, 60) << day;
    EXPECT_FALSE(run.shell->isGiftBoxAvaiable);
  }
}

TEST(shelleconomy_e2e_bonusbox, a_watched_double_up_pays_the_gift_plus_10_once) {
  TempFolder dir;
  writeRecord(dir.path(), 50, {{"rewardcount", Value(1)}, {"RewardStance", Value(3)}});
  ShellRun run(dir.path());
  ASSERT_TRUE(runToMap(run));
  Shell& sh = *run.shell;
  EXPECT_EQ(text(run, "BonusBox.tx1"), "20");
  EXPECT_EQ(text(run, "BonusBox.tx2"), "30");
  ASSERT_TRUE(run.tap("BonusBox.watchvideo1"));
  ASSERT_TRUE(watchRewarded(run));
  EXPECT_EQ(sh.totalCoins, 80);
  EXPECT_EQ(storedCoins(run), 80);
  // The claim button stayed armed during the video; a claim now pays nothing more.
  run.tap("BonusBox.clm1");
  run.loop.advance(1500);
  EXPECT_FALSE(sh.clip("BonusBox")->visible());
  EXPECT_EQ(sh.totalCoins, 80);
  EXPECT_EQ(loggedItems(run, "REWARDED_AD_OPEN"),
            (std::vector<std::string>{"NoDaily_gift", "Shop_MC"}));
}

TEST(shelleconomy_e2e_bonusbox, a_double_up_video_that_fails_leaves_the_claim) {
  TempFolder dir;
  writeRecord(dir.path(), 50, {{"rewardcount", Value(1)}});
  testing::RunOptions o;
  o.services.ads.answers.fill = false;
  ShellRun run(dir.path(), o);
  ASSERT_TRUE(runToMap(run));
  ASSERT_TRUE(run.tap("BonusBox.watchvideo1"));
  run.loop.advance(500);
  EXPECT_EQ(run.shell->totalCoins, 50);
  ASSERT_TRUE(run.tap("BonusBox.clm1"));
  run.loop.advance(1000);
  EXPECT_EQ(run.shell->totalCoins, 60);
}

struct RewardRun {
  TempFolder dir;
  std::unique_ptr<ShellRun> run;
  std::unique_ptr<HostedLevel> level;
  void start(int32_t levelNumber, const testing::RunOptions& o = {}) {
    writeRecord(dir.path(), 50);
    run = std::make_unique<ShellRun>(dir.path(), o);
    ASSERT_TRUE(runToMap(*run));
    level = hostLevel(*run, levelNumber);
    ASSERT_TRUE(level);
    level->logic->gotoAndStop("cong");
    run->shell->reward_Fun();  // what a first completion of the level opens
  }
  Shell& sh() { return *run->shell; }
};

TEST(shelleconomy_e2e_reward, a_claim_pays_5_once_per_level) {
  RewardRun r;
  r.start(7);
  auto panel = r.sh().clip("reward_cong");
  ASSERT_TRUE(panel && panel->visible());
  EXPECT_EQ(panel->currentFrame(), 3);
  EXPECT_EQ(text(*r.run, "reward_cong.r2"), "5");
  EXPECT_EQ(text(*r.run, "reward_cong.r3"), "10");
  ASSERT_TRUE(r.run->tap("reward_cong.clm"));
  r.run->tap("reward_cong.doublereward");  // unbound by the claim
  EXPECT_FALSE(r.sh().Reward_ADS);
  ASSERT_TRUE(waitFor(
      *r.run, [&] { return r.sh().totalCoins != 50; }, 1000));
  EXPECT_EQ(r.sh().totalCoins, 55);
  Value rec = r.run->storedRecord();
  EXPECT_EQ(rec.get("tcoin").toInt(), 55);
  EXPECT_EQ(rec.get("rewcount").at(7).toInt(), 7);
  EXPECT_TRUE(rec.get("completed").get("Rew7").toBoolean());
  EXPECT_EQ(text(*r.run, "reward_cong.txtCoins"), "55");
  r.run->loop.advance(300);
  EXPECT_FALSE(panel->visible());
  // Opened again for the same level, a claim credits nothing.
  r.sh().reward_Fun();
  ASSERT_TRUE(r.run->tap("reward_cong.clm"));
  r.run->loop.advance(1000);
  EXPECT_EQ(r.sh().totalCoins, 55);
}

TEST(shelleconomy_e2e_reward, a_watched_video_pays_10_and_a_claim_meanwhile_adds_nothing) {
  RewardRun r;
  r.start(8);
  ASSERT_TRUE(r.run->tap("reward_cong.doublereward"));
  ASSERT_TRUE(watchRewarded(*r.run));
  EXPECT_EQ(r.sh().REWARD_COINS, 10);
  EXPECT_EQ(text(*r.run, "reward_cong.r3"), "10");
  r.run->tap("reward_cong.clm");  // during the coin clip
  r.run->loop.advance(1500);
  EXPECT_EQ(r.sh().totalCoins, 60);
  EXPECT_EQ(storedCoins(*r.run), 60);
  EXPECT_FALSE(r.sh().clip("reward_cong")->visible());
}

TEST(shelleconomy_e2e_reward, when_no_video_comes_the_plain_claim_still_pays) {
  RewardRun r;
  testing::RunOptions o;
  o.services.ads.answers.fill = false;
  r.start(9, o);
  ASSERT_TRUE(r.run->tap("reward_cong.doublereward"));
  r.run->loop.advance(500);
  EXPECT_EQ(r.sh().totalCoins, 50);
  EXPECT_TRUE(r.sh().Reward_ADS);
  ASSERT_TRUE(r.run->tap("reward_cong.clm"));
  r.run->loop.advance(1000);
  EXPECT_EQ(r.sh().totalCoins, 55);
}

// The app leaves (a quit, the background) while the doubled reward's coins are still counting:
// the 10 are credited with the level's mark before the record is written, and the coin clip's
// end, and the next start, add nothing.
TEST(shelleconomy_e2e_reward, a_claim_counting_when_the_app_leaves_is_credited_once) {
  RewardRun r;
  r.start(8);
  ASSERT_TRUE(r.run->tap("reward_cong.doublereward"));
  ASSERT_TRUE(watchRewarded(*r.run));
  ASSERT_EQ(r.sh().totalCoins, 50);  // the coin clip counts still
  r.run->services.lifecycle().signalDeactivate();
  r.run->loop.advance(0);
  EXPECT_EQ(storedCoins(*r.run), 60);
  Value rec = r.run->storedRecord();
  EXPECT_EQ(rec.get("rewcount").at(8).toInt(), 8);
  EXPECT_TRUE(rec.get("completed").get("Rew8").toBoolean());
  r.run->loop.advance(1500);
  EXPECT_EQ(r.sh().totalCoins, 60);
  r.level.reset();
  r.run.reset();
  ShellRun next(r.dir.path());
  ASSERT_TRUE(runToMap(next));
  EXPECT_EQ(next.shell->totalCoins, 60);
}

// A game left (the app to the background, then gone) with level 7's reward panel unclaimed:
// the next start credits the plain reward once, in one write with its mark, and a further start
// nothing. A completion whose record holds no owed reward (a main record rebuilt from the level
// bands, whose marks are lost) pays nothing: a reward is never paid twice.
TEST(shelleconomy_e2e_reward, a_reward_left_unclaimed_is_credited_once_at_the_next_start) {
  RewardRun r;
  r.start(7);
  ASSERT_TRUE(r.sh().clip("reward_cong")->visible());
  r.run->services.lifecycle().signalDeactivate();
  r.run->loop.advance(0);
  EXPECT_EQ(storedCoins(*r.run), 50);
  EXPECT_EQ(r.run->storedRecord().get("rewcount").at(7).toInt(), -7);  // owed
  r.level.reset();
  r.run.reset();
  for (int start = 1; start <= 2; ++start) {
    ShellRun next(r.dir.path());
    ASSERT_TRUE(runToMap(next));
    EXPECT_EQ(next.shell->totalCoins, 55) << "start " << start;
    EXPECT_EQ(storedCoins(next), 55) << "start " << start;
    Value rec = next.storedRecord();
    EXPECT_EQ(rec.get("rewcount").at(7).toInt(), 7);
    EXPECT_TRUE(rec.get("completed").get("Rew7").toBoolean());
    EXPECT_EQ(text(next, "titlemove.coinTxt"), "55");
  }
  TempFolder rebuilt;
  writeRecord(rebuilt.path(), 50,
              {{"completed", Value(Object::make({{"Game9", Value(true)}}))}});
  ShellRun run(rebuilt.path());
  ASSERT_TRUE(runToMap(run));
  EXPECT_EQ(run.shell->totalCoins, 50);
}

}  // namespace
}  // namespace lf::shell::econtest
