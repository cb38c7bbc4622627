// Paid help asked for by a hosted level, through the real input path: the level's button, the
// shell's panel, the coin shop and a rewarded video when the balance is short, and the answer
// the level gets back.
#include <gtest/gtest.h>

#include "tests/shell_economy/economy_run.h"

namespace lf::shell::econtest {
namespace {

const char* kSkip = "mcSkipPuzzleContainer.mcSkipPuzzle";
const char* kHint1 = "mcHint11PuzzleContainer.mcHint11Puzzle";
const char* kCard = "mcHintPuzzleContainer.mcHintPuzzle";

std::vector<std::string> openedLinks(ShellRun& run) {
  std::vector<std::string> out;
  for (const LinkCall& c : run.services.links().calls()) out.push_back(c.url);
  return out;
}

struct HelpRun {
  TempFolder dir;
  std::unique_ptr<ShellRun> run;
  std::unique_ptr<HostedLevel> level;

  void start(int32_t coins, int32_t levelNumber,
             const std::vector<std::pair<std::string, Value>>& extra = {}) {
    writeRecord(dir.path(), coins, extra);
    run = std::make_unique<ShellRun>(dir.path());
    ASSERT_TRUE(runToMap(*run));
    level = hostLevel(*run, levelNumber);
    ASSERT_TRUE(level);
  }
  Shell& sh() { return *run->shell; }
  bool tap(const std::string& path) { return run->tap(path); }
  bool tapLevel(const std::string& b) { return econtest::tapLevel(*run, *level, b); }
  // The balance on every counter that shows it, and in the stored record.
  void expectBalance(int32_t coins) {
    EXPECT_EQ(sh().totalCoins, coins);
    EXPECT_EQ(storedCoins(*run), coins);
    EXPECT_EQ(level->logic->find<TextField>("txtCoins")->text(), std::to_string(coins));
  }
};

TEST(shelleconomy_e2e_skip, yes_then_confirm_charges_the_level_price_once) {
  HelpRun r;
  r.start(50, 10);
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  ASSERT_TRUE(shown(*r.run, "mcSkipyes"));
  ASSERT_TRUE(r.tap("mcSkipyes.yes_btn"));
  EXPECT_FALSE(shown(*r.run, "mcSkipyes"));
  EXPECT_EQ(r.level->log.skips, std::vector<int>{2});
  ASSERT_TRUE(shown(*r.run, "mcSkipPuzzleContainer"));
  auto panel = r.sh().clip(kSkip);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->currentFrame(), 1);  // enough coins
  EXPECT_EQ(text(*r.run, std::string(kSkip) + ".txt.num"), "20");
  EXPECT_EQ(text(*r.run, std::string(kSkip) + ".txtCoins"), "50");
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".btnConfirm"));
  r.expectBalance(30);
  EXPECT_FALSE(shown(*r.run, "mcSkipPuzzleContainer"));
  EXPECT_EQ(r.level->log.answers, (std::vector<std::pair<std::string, bool>>{{"skip", true}}));
  EXPECT_EQ(r.sh().SpentCount->get(10).toInt(), 20);
  // The hidden panel takes no second tap: nothing more is charged.
  EXPECT_FALSE(r.tap(std::string(kSkip) + ".btnConfirm"));
  r.expectBalance(30);
}

TEST(shelleconomy_e2e_skip, a_puzzle_solved_under_the_panel_is_not_charged_at_confirm) {
  HelpRun r;
  r.start(50, 10);
  EXPECT_FALSE(r.sh().panelCovers());
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  EXPECT_TRUE(r.sh().panelCovers());  // the question
  ASSERT_TRUE(r.tap("mcSkipyes.yes_btn"));
  ASSERT_TRUE(shown(*r.run, "mcSkipPuzzleContainer"));
  EXPECT_TRUE(r.sh().panelCovers());  // the charge panel
  r.level->logic->skipSolved = true;
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".btnConfirm"));
  r.expectBalance(50);
  EXPECT_FALSE(shown(*r.run, "mcSkipPuzzleContainer"));
  EXPECT_FALSE(r.sh().panelCovers());
  EXPECT_EQ(r.level->log.answers, (std::vector<std::pair<std::string, bool>>{{"skip", false}}));
}

TEST(shelleconomy_e2e_skip, no_and_close_change_neither_balance_nor_level) {
  HelpRun r;
  r.start(50, 3);
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  ASSERT_TRUE(r.tap("mcSkipyes.no_btn"));
  EXPECT_FALSE(shown(*r.run, "mcSkipyes"));
  EXPECT_TRUE(r.level->log.skips.empty());
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  ASSERT_TRUE(r.tap("mcSkipyes.yes_btn"));
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".btnClose"));
  EXPECT_FALSE(shown(*r.run, "mcSkipPuzzleContainer"));
  r.expectBalance(50);
  EXPECT_TRUE(r.level->log.answers.empty());
}

TEST(shelleconomy_e2e_skip, too_few_coins_go_through_the_shop_and_a_video_back_to_the_panel) {
  HelpRun r;
  r.start(19, 10);
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  ASSERT_TRUE(r.tap("mcSkipyes.yes_btn"));
  auto panel = r.sh().clip(kSkip);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->currentFrame(), 2);  // short of coins
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".btnConfirm"));
  ASSERT_TRUE(shown(*r.run, "mcEarnCoins"));
  EXPECT_TRUE(shown(*r.run, "mcSkipPuzzleContainer"));  // waits under the shop
  EXPECT_EQ(r.sh().totalCoins, 19);
  ASSERT_TRUE(r.tap("mcEarnCoins.mcWatchVideo"));
  ASSERT_TRUE(watchRewarded(*r.run));
  // +5: the shop closes and the skip panel is back in its enough-coins view.
  EXPECT_FALSE(shown(*r.run, "mcEarnCoins"));
  ASSERT_TRUE(shown(*r.run, "mcSkipPuzzleContainer"));
  EXPECT_EQ(panel->currentFrame(), 1);
  r.expectBalance(24);
  EXPECT_TRUE(r.level->log.answers.empty());
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".btnConfirm"));
  r.expectBalance(4);
  EXPECT_EQ(r.level->log.answers, (std::vector<std::pair<std::string, bool>>{{"skip", true}}));
  // A later video (from the level's earn button) pays 5 and opens no skip again.
  ASSERT_TRUE(r.tapLevel("earnBtn"));
  ASSERT_TRUE(r.tap("mcEarnCoins.mcWatchVideo"));
  ASSERT_TRUE(watchRewarded(*r.run));
  r.expectBalance(9);
  EXPECT_FALSE(shown(*r.run, "mcSkipPuzzleContainer"));
  EXPECT_EQ(r.level->log.answers.size(), 1u);
}

TEST(shelleconomy_e2e_skip, a_later_gain_never_reopens_a_skip_that_was_paid) {
  HelpRun r;
  r.start(19, 10);
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  ASSERT_TRUE(r.tap("mcSkipyes.yes_btn"));
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".btnConfirm"));
  ASSERT_TRUE(r.tap("mcEarnCoins.mcWatchVideo"));
  ASSERT_TRUE(watchRewarded(*r.run));
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".btnConfirm"));
  r.expectBalance(4);
  // Back on the level map a bonus box pays 20 after a video: enough for a skip, but the skip
  // was paid and its level is gone; nothing is shown or charged again.
  unhost(*r.run, *r.level);
  r.sh().rewardcount = 1;
  r.sh().gotoAndStop("gameselection");
  ASSERT_TRUE(shown(*r.run, "BonusBox"));
  ASSERT_TRUE(r.tap("BonusBox.watchvideo1"));
  ASSERT_TRUE(watchRewarded(*r.run));
  EXPECT_EQ(r.sh().totalCoins, 24);
  EXPECT_FALSE(shown(*r.run, "mcSkipPuzzleContainer"));
  EXPECT_EQ(r.level->log.answers, (std::vector<std::pair<std::string, bool>>{{"skip", true}}));
}

TEST(shelleconomy_e2e_skip, a_ticked_box_pays_at_once_after_yes_and_never_twice) {
  HelpRun r;
  r.start(60, 26);
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  ASSERT_TRUE(r.tap("mcSkipyes.yes_btn"));
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".chk_box"));
  EXPECT_TRUE(r.sh().dontshow_skipvar);
  EXPECT_TRUE(r.run->storedRecord().get("dontshow_skipvar").toBoolean());
  ASSERT_TRUE(r.tap(std::string(kSkip) + ".btnClose"));
  r.expectBalance(60);
  // The next skip is paid straight after Yes, without the panel.
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  ASSERT_TRUE(r.tap("mcSkipyes.yes_btn"));
  EXPECT_FALSE(shown(*r.run, "mcSkipPuzzleContainer"));
  r.expectBalance(35);
  EXPECT_EQ(r.level->log.answers, (std::vector<std::pair<std::string, bool>>{{"skip", true}}));
}

TEST(shelleconomy_e2e_hint, a_scene_hint_is_paid_once_and_free_after_a_restart) {
  HelpRun r;
  r.start(50, 4);
  r.level->logic->hintNumber = 3501;
  ASSERT_TRUE(r.tapLevel("hintBtn"));
  ASSERT_TRUE(shown(*r.run, "mcHint11PuzzleContainer"));
  EXPECT_EQ(r.sh().clip(kHint1)->currentFrame(), 1);
  EXPECT_EQ(text(*r.run, std::string(kHint1) + ".txtCoins"), "50");
  ASSERT_TRUE(r.tap(std::string(kHint1) + ".btnConfirm"));
  r.expectBalance(45);
  EXPECT_FALSE(shown(*r.run, "mcHint11PuzzleContainer"));
  EXPECT_TRUE(r.sh().SarrShownHint->contains(Value("43501")));
  Value rec = r.run->storedRecord();
  EXPECT_TRUE(rec.get("SarrShownHint").asArray()->contains(Value("43501")));
  EXPECT_TRUE(rec.get("hintvar").toBoolean());
  EXPECT_TRUE(rec.get("dontshow_hintvar").toBoolean());
  // The same hint again: free, at once (the player is no longer asked).
  ASSERT_TRUE(r.tapLevel("hintBtn"));
  r.expectBalance(45);
  // The same number as a close-up hint is another charge, kept in the other list.
  r.level->logic->hintKind = 2;
  ASSERT_TRUE(r.tapLevel("hintBtn"));
  r.expectBalance(40);
  EXPECT_TRUE(r.sh().ZSarrShownHint->contains(Value("43501")));
  EXPECT_EQ(r.level->log.answers, (std::vector<std::pair<std::string, bool>>{
                                      {"hint", true}, {"hint", true}, {"hint", true}}));

  // A restart keeps the paid hints free.
  r.level.reset();
  r.run.reset();
  ShellRun again(r.dir.path());
  ASSERT_TRUE(runToMap(again));
  auto level = hostLevel(again, 4);
  ASSERT_TRUE(level);
  level->logic->hintNumber = 3501;
  ASSERT_TRUE(tapLevel(again, *level, "hintBtn"));
  EXPECT_EQ(again.shell->totalCoins, 40);
  EXPECT_EQ(level->log.answers, (std::vector<std::pair<std::string, bool>>{{"hint", true}}));
  // A new hint is charged.
  level->logic->hintNumber = 3502;
  ASSERT_TRUE(tapLevel(again, *level, "hintBtn"));
  EXPECT_EQ(again.shell->totalCoins, 35);
  EXPECT_EQ(storedCoins(again), 35);
}

TEST(shelleconomy_e2e_hint, closing_answers_false_and_a_short_balance_earns_first) {
  HelpRun r;
  r.start(3, 4);
  r.level->logic->hintNumber = 7;
  ASSERT_TRUE(r.tapLevel("hintBtn"));
  EXPECT_EQ(r.sh().clip(kHint1)->currentFrame(), 2);  // too few coins
  ASSERT_TRUE(r.tap(std::string(kHint1) + ".btnClose1"));
  EXPECT_EQ(r.level->log.answers, (std::vector<std::pair<std::string, bool>>{{"hint", false}}));
  r.expectBalance(3);
  // Asked again: the panel's own video button pays 5; the panel closes without an answer and
  // the next request can pay.
  ASSERT_TRUE(r.tapLevel("hintBtn"));
  ASSERT_TRUE(r.tap(std::string(kHint1) + ".btnConfirm_ADS"));
  ASSERT_TRUE(watchRewarded(*r.run));
  r.expectBalance(8);
  EXPECT_FALSE(shown(*r.run, "mcHint11PuzzleContainer"));
  EXPECT_EQ(r.level->log.answers.size(), 1u);
  ASSERT_TRUE(r.tapLevel("hintBtn"));
  EXPECT_EQ(r.sh().clip(kHint1)->currentFrame(), 1);
  ASSERT_TRUE(r.tap(std::string(kHint1) + ".btnConfirm"));
  r.expectBalance(3);
  EXPECT_EQ(r.level->log.answers.back(), (std::pair<std::string, bool>{"hint", true}));
}

TEST(shelleconomy_e2e_card, every_confirmed_card_costs_five_and_the_shop_brings_coins) {
  HelpRun r;
  r.start(12, 8);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(r.tapLevel("cardBtn"));
    ASSERT_TRUE(shown(*r.run, "mcHintPuzzleContainer"));
    ASSERT_TRUE(r.tap(std::string(kCard) + ".btnConfirm"));
  }
  r.expectBalance(2);
  EXPECT_EQ(r.sh().SpentCount->get(8).toInt(), 10);
  // Short: confirm opens the shop; a video there pays 5, the shop and the card panel close.
  ASSERT_TRUE(r.tapLevel("cardBtn"));
  EXPECT_EQ(r.sh().clip(kCard)->currentFrame(), 2);
  ASSERT_TRUE(r.tap(std::string(kCard) + ".btnConfirm"));
  ASSERT_TRUE(shown(*r.run, "mcEarnCoins"));
  ASSERT_TRUE(r.tap("mcEarnCoins.mcWatchVideo"));
  ASSERT_TRUE(watchRewarded(*r.run));
  EXPECT_FALSE(shown(*r.run, "mcEarnCoins"));
  EXPECT_FALSE(shown(*r.run, "mcHintPuzzleContainer"));
  r.expectBalance(7);
  EXPECT_EQ(r.level->log.answers,
            (std::vector<std::pair<std::string, bool>>{{"card", true}, {"card", true}}));
  ASSERT_TRUE(r.tapLevel("cardBtn"));
  ASSERT_TRUE(r.tap(std::string(kCard) + ".btnClose1"));
  EXPECT_EQ(r.level->log.answers.back(), (std::pair<std::string, bool>{"card", false}));
  r.expectBalance(7);
}

TEST(shelleconomy_e2e_walkthrough, paid_once_per_level_then_opened_from_the_free_view) {
  HelpRun r;
  r.start(80, 7);
  ASSERT_TRUE(r.tapLevel("walkBtn"));
  auto panel = r.sh().clip("mcWalkthrough");
  ASSERT_TRUE(panel && panel->visible());
  EXPECT_EQ(panel->currentFrame(), 1);
  EXPECT_EQ(text(*r.run, "mcWalkthrough.txt1.num"), "75");
  ASSERT_TRUE(r.tap("mcWalkthrough.btnConfirm"));
  r.expectBalance(5);
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(openedLinks(*r.run), std::vector<std::string>{"https://walkthrough.test/level"});
  EXPECT_EQ(r.run->storedRecord().get("arrWalkthroughEnabled").at(7).toInt(), 7);
  // Asked again with 5 coins: the free view opens the (new) link and charges nothing.
  r.level->logic->walkLink = "https://walkthrough.test/level7";
  ASSERT_TRUE(r.tapLevel("walkBtn"));
  EXPECT_EQ(panel->currentFrame(), 3);
  ASSERT_TRUE(r.tap("mcWalkthrough.btnConfirm2"));
  r.expectBalance(5);
  EXPECT_EQ(openedLinks(*r.run).back(), "https://walkthrough.test/level7");
  // Neither counts as coins spent in the level.
  EXPECT_EQ(r.sh().SpentCount->get(7).toInt(), 0);
}

TEST(shelleconomy_e2e_walkthrough, an_empty_link_is_neither_offered_nor_charged) {
  HelpRun r;
  r.start(80, 9);
  r.level->logic->walkLink = "";
  ASSERT_TRUE(r.tapLevel("walkBtn"));
  EXPECT_FALSE(shown(*r.run, "mcWalkthrough"));
  r.expectBalance(80);
  EXPECT_TRUE(openedLinks(*r.run).empty());
  // With a link the panel opens; the link is emptied before the confirm: nothing is taken.
  r.level->logic->walkLink = "https://walkthrough.test/9";
  ASSERT_TRUE(r.tapLevel("walkBtn"));
  ASSERT_TRUE(shown(*r.run, "mcWalkthrough"));
  r.sh().arrWalkthroughUrl->set(9, Value(""));
  ASSERT_TRUE(r.tap("mcWalkthrough.btnConfirm"));
  r.expectBalance(80);
  EXPECT_TRUE(openedLinks(*r.run).empty());
  EXPECT_FALSE(r.sh().arrWalkthroughEnabled && r.sh().arrWalkthroughEnabled->contains(Value(9)));
}

TEST(shelleconomy_e2e_walkthrough, the_short_view_earns_and_the_panel_returns_paid_for) {
  HelpRun r;
  r.start(72, 12);
  ASSERT_TRUE(r.tapLevel("walkBtn"));
  auto panel = r.sh().clip("mcWalkthrough");
  EXPECT_EQ(panel->currentFrame(), 2);
  ASSERT_TRUE(r.tap("mcWalkthrough.btnConfirm"));
  ASSERT_TRUE(shown(*r.run, "mcEarnCoins"));
  ASSERT_TRUE(r.tap("mcEarnCoins.mcWatchVideo"));
  ASSERT_TRUE(watchRewarded(*r.run));
  EXPECT_FALSE(shown(*r.run, "mcEarnCoins"));
  ASSERT_TRUE(panel->visible());
  EXPECT_EQ(panel->currentFrame(), 1);
  r.expectBalance(77);
  ASSERT_TRUE(r.tap("mcWalkthrough.btnConfirm"));
  r.expectBalance(2);
}

// The clip at `path` is what a player sees at its middle (it, or something inside it).
::testing::AssertionResult onTop(ShellRun& run, const std::string& path) {
  auto target = run.shell->find<DisplayObject>(path);
  std::string why;
  if (target && testing::drawnOnTop(*run.stage, *target, &why)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << (target ? why : path + " is missing");
}

// Each help panel short of coins opens the coin shop over itself and stays open beneath; the
// shop's gift button opens the no-gift notice over the shop.
TEST(shelleconomy_e2e_panels, the_coin_shop_opens_over_the_help_panel_and_the_notice_over_the_shop) {
  struct Case {
    const char* name;
    int32_t coins;
    std::vector<std::string> taps;  // to the help panel's short view and its confirm
    const char* panel;
  };
  const Case cases[] = {
      {"walkthrough", 50, {"mcWalkthrough.btnConfirm"}, "mcWalkthrough"},
      {"skip", 19, {"mcSkipyes.yes_btn", std::string(kSkip) + ".btnConfirm"}, "mcSkipPuzzleContainer"},
      {"scene hint", 3, {std::string(kHint1) + ".btnConfirm"}, "mcHint11PuzzleContainer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HelpRun r;
    r.start(c.coins, 12);
    const std::string button = c.panel == std::string("mcWalkthrough")           ? "walkBtn"
                               : c.panel == std::string("mcSkipPuzzleContainer") ? "skipBtn"
                                                                                 : "hintBtn";
    ASSERT_TRUE(r.tapLevel(button));
    for (const std::string& t : c.taps) ASSERT_TRUE(r.tap(t)) << t;
    ASSERT_TRUE(shown(*r.run, "mcEarnCoins"));
    EXPECT_TRUE(shown(*r.run, c.panel)) << "the help panel stays open beneath";
    for (const char* control : {"mcEarnCoins.mcWatchVideo", "mcEarnCoins.bonus", "mcEarnCoins.btnClose"})
      EXPECT_TRUE(onTop(*r.run, control));
    ASSERT_TRUE(r.tap("mcEarnCoins.bonus"));
    ASSERT_TRUE(shown(*r.run, "mcGiftNotFound"));
    EXPECT_TRUE(onTop(*r.run, "mcGiftNotFound.txt"));
    EXPECT_TRUE(onTop(*r.run, "mcGiftNotFound.btnClose"));
    ASSERT_TRUE(r.tap("mcGiftNotFound.btnClose"));
    EXPECT_TRUE(onTop(*r.run, "mcEarnCoins.mcWatchVideo")) << "back to the shop";
    ASSERT_TRUE(r.tap("mcEarnCoins.btnClose"));
    EXPECT_FALSE(shown(*r.run, "mcEarnCoins"));
  }
}

TEST(shelleconomy_e2e_walkthrough, levels_above_252_open_it_free) {
  HelpRun r;
  r.start(0, 253);
  ASSERT_TRUE(r.tapLevel("walkBtn"));
  EXPECT_EQ(r.sh().clip("mcWalkthrough")->currentFrame(), 3);
  EXPECT_EQ(text(*r.run, "mcWalkthrough.txt1.num"), "0") << "the free view's price";
  ASSERT_TRUE(r.tap("mcWalkthrough.btnConfirm2"));
  r.expectBalance(0);
  EXPECT_EQ(openedLinks(*r.run).size(), 1u);
}

TEST(shelleconomy_e2e_video, a_short_balance_returns_to_the_same_video_after_a_gain) {
  HelpRun r;
  r.start(15, 6);
  r.level->logic->video = 2;
  ASSERT_TRUE(r.tapLevel("videoBtn"));
  auto panel = r.sh().clip("skipvideocontainer");
  ASSERT_TRUE(panel && panel->visible());
  EXPECT_EQ(panel->currentFrame(), 2);
  EXPECT_EQ(text(*r.run, "skipvideocontainer.txt1.num"), "20");
  ASSERT_TRUE(r.tap("skipvideocontainer.btnConfirm"));
  EXPECT_FALSE(panel->visible());
  ASSERT_TRUE(shown(*r.run, "mcEarnCoins"));
  EXPECT_EQ(r.sh().selectedState, Shell::VIDEO_PUZZLE_EARN_COINS);
  ASSERT_TRUE(r.tap("mcEarnCoins.mcWatchVideo"));
  ASSERT_TRUE(watchRewarded(*r.run));
  // 20 coins: the shop closes and the video panel is back, paid view, for video 2.
  EXPECT_FALSE(shown(*r.run, "mcEarnCoins"));
  ASSERT_TRUE(panel->visible());
  EXPECT_EQ(panel->currentFrame(), 1);
  EXPECT_EQ(r.sh().videoId1, 2);
  ASSERT_TRUE(r.tap("skipvideocontainer.btnConfirm"));
  r.expectBalance(0);
  EXPECT_EQ(openedLinks(*r.run), std::vector<std::string>{"https://video.test/puzzle"});
  // Video 2 is paid; video 1 of the same level is not.
  ASSERT_TRUE(r.tapLevel("videoBtn"));
  EXPECT_EQ(panel->currentFrame(), 3);
  ASSERT_TRUE(r.tap("skipvideocontainer.btnClose"));
  r.level->logic->video = 1;
  ASSERT_TRUE(r.tapLevel("videoBtn"));
  EXPECT_EQ(panel->currentFrame(), 2);
  EXPECT_EQ(r.sh().SpentCount->get(6).toInt(), 0);
}

// A confirm that arrives again for a request already paid (a repeated event, a second press that
// reaches the handler) takes nothing more and answers the level once.
TEST(shelleconomy_e2e_once, a_repeated_confirm_of_one_request_charges_once) {
  struct Case {
    const char* button;  // the level's button that asks
    const char* answer;  // the level's call-back that is answered
    int32_t price;
    void (Economy::*confirm)();
  };
  const Case cases[] = {
      {"cardBtn", "card", 5, &Economy::HintdeductCoins},
      {"hintBtn", "hint", 5, &Economy::Hint1deductCoins},
      {"walkBtn", "", 75, &Economy::deductCoinsWalkthrough},
      {"videoBtn", "", 20, &Economy::deductCoinsskipvideo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    HelpRun r;
    r.start(100, 12);
    r.level->logic->hintNumber = 3601;
    ASSERT_TRUE(r.tapLevel(c.button));
    Economy& economy = r.sh().economy();
    (economy.*c.confirm)();
    r.expectBalance(100 - c.price);
    (economy.*c.confirm)();
    (economy.*c.confirm)();
    r.expectBalance(100 - c.price);
    if (*c.answer) {
      EXPECT_EQ(r.level->log.answers,
                (std::vector<std::pair<std::string, bool>>{{c.answer, true}}));
    }
  }
  // The skip: yes, then the panel's confirm twice.
  HelpRun r;
  r.start(100, 12);
  ASSERT_TRUE(r.tapLevel("skipBtn"));
  ASSERT_TRUE(r.tap("mcSkipyes.yes_btn"));
  r.sh().economy().deductCoins();
  r.sh().economy().deductCoins();
  r.expectBalance(80);
  EXPECT_EQ(r.level->log.answers, (std::vector<std::pair<std::string, bool>>{{"skip", true}}));
}

TEST(shelleconomy_e2e_video, levels_up_to_5_pay_10) {
  HelpRun r;
  r.start(10, 4);
  ASSERT_TRUE(r.tapLevel("videoBtn"));
  EXPECT_EQ(text(*r.run, "skipvideocontainer.txt1.num"), "10");
  ASSERT_TRUE(r.tap("skipvideocontainer.btnConfirm"));
  r.expectBalance(0);
}

}  // namespace
}  // namespace lf::shell::econtest
