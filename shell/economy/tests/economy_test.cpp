// The economy's tables and ids, and the shell movie's clips the economy reaches by name.
#include "shell/economy/economy.h"

#include <gtest/gtest.h>

#include "platform/movie/movie.h"
#include "shell/frame/shell.h"
#include "shell/frame/start.h"
#include "shell/frame/tables.h"

namespace lf::shell {
namespace {

// Rows sit on both sides of each price step, so a step moved by one level fails. Level 5 costs 10
// for both kinds and level 6 costs 20; at level 26 the skip price rises to 25 while the video
// price stays at 20.
TEST(shelleconomy_prices, skip_and_video_prices_follow_the_level_tiers) {
  struct Row {
    int32_t level, skip, video;
  };
  for (Row r : {Row{1, 10, 10}, Row{5, 10, 10}, Row{6, 20, 20}, Row{25, 20, 20}, Row{26, 25, 20},
                Row{252, 25, 20}, Row{253, 25, 20}, Row{256, 25, 20}}) {
    // The level is added to the message because an EXPECT failure does not end the loop, and the
    // values alone would not tell which row failed.
    EXPECT_EQ(skipPriceFor(r.level), r.skip) << r.level;
    EXPECT_EQ(videoPriceFor(r.level), r.video) << r.level;
  }
}

// Fixes the text form of a hint id. Putting a separator between the two numbers would change the
// ids, and ids already stored in a list of shown hints would no longer match.
TEST(shelleconomy_hints, an_id_joins_level_and_hint_number_without_a_separator) {
  EXPECT_EQ(hintId(4, 3501), "43501");
  // So hint 11 of level 4 and hint 1 of level 41 are one id.
  EXPECT_EQ(hintId(4, 11), hintId(41, 1));
  // Here the joined texts differ: "412" against "411".
  EXPECT_NE(hintId(4, 12), hintId(41, 1));
}

// The codes are plain integers defined in two classes, engine::Host and Shell, so the compiler
// accepts a clash between them. A new code has to be added to this array to be covered.
TEST(shelleconomy_codes, every_earn_state_code_is_distinct) {
  const int32_t codes[] = {engine::Host::JUST_EARN_COINS,   Shell::SKIP_PUZZLE_EARN_COINS,
                           Shell::ENABLE_WALKTHROUGH_COINS, Shell::HINT_PUZZLE_EARN_COINS,
                           Shell::Hint1_PUZZLE_EARN_COINS,  Shell::VIDEO_PUZZLE_EARN_COINS};
  // Starting j at i + 1 compares each pair once and never a code with itself: six codes give 15
  // pairs. The message prints both indexes side by side, so "13" means codes[1] and codes[3].
  for (size_t i = 0; i < std::size(codes); ++i)
    for (size_t j = i + 1; j < std::size(codes); ++j) EXPECT_NE(codes[i], codes[j]) << i << j;
}

// Clips are reached by text paths at run time, so renaming one in the movie still compiles. This
// test collects the names and lets checkMovie() look for them in the movie description.
TEST(shelleconomy_movie, the_description_holds_the_clips_the_economy_uses) {
  auto movie = shellMovie();
  // ASSERT and not EXPECT, since movie is dereferenced below and the test cannot go on without it.
  ASSERT_TRUE(movie);
  MovieUses uses;
  const char* paths[] = {
      // the coin shop
      "mcEarnCoins.txtCoins", "mcEarnCoins.btnClose", "mcEarnCoins.mcWatchVideo",
      "mcEarnCoins.bonus", "mcEarnCoins.pros1", "mcEarnCoins.adgo", "mcEarnCoins.vid",
      "mcEarnCoins.shop", "mcEarnCoins.txt2", "mcEarnCoins.txt8", "mcEarnCoins.txt11",
      "mcEarnCoins.btnConfirm_ADS",
      // the skip panel and its question
      "mcSkipPuzzleContainer.mcSkipPuzzle.btnConfirm",
      "mcSkipPuzzleContainer.mcSkipPuzzle.btnConfirm1",
      "mcSkipPuzzleContainer.mcSkipPuzzle.btnClose", "mcSkipPuzzleContainer.mcSkipPuzzle.chk_box",
      "mcSkipPuzzleContainer.mcSkipPuzzle.txt.num", "mcSkipPuzzleContainer.mcSkipPuzzle.txt1",
      "mcSkipPuzzleContainer.mcSkipPuzzle.txtCoins", "mcSkipyes.txt", "mcSkipyes.yes_btn",
      "mcSkipyes.no_btn",
      // walkthrough and puzzle videos
      "mcWalkthrough.txt1.num", "mcWalkthrough.txt2", "mcWalkthrough.txt3",
      "mcWalkthrough.btnConfirm", "mcWalkthrough.btnConfirm2", "mcWalkthrough.btnClose",
      "mcWalkthrough.chk_box", "mcWalkthrough.txtCoins", "skipvideocontainer.txt1.num",
      "skipvideocontainer.btnConfirm", "skipvideocontainer.btnConfirm2",
      "skipvideocontainer.btnClose", "skipvideocontainer.chk_box", "skipvideocontainer.txtCoins",
      // the two hint panels
      "mcHint11PuzzleContainer.mcHint11Puzzle.txt", "mcHint11PuzzleContainer.mcHint11Puzzle.txt3",
      "mcHint11PuzzleContainer.mcHint11Puzzle.txt5", "mcHint11PuzzleContainer.mcHint11Puzzle.txt9",
      "mcHint11PuzzleContainer.mcHint11Puzzle.chk_box",
      "mcHint11PuzzleContainer.mcHint11Puzzle.btnConfirm",
      "mcHint11PuzzleContainer.mcHint11Puzzle.btnConfirm_ADS",
      "mcHint11PuzzleContainer.mcHint11Puzzle.btnClose1",
      "mcHint11PuzzleContainer.mcHint11Puzzle.pros",
      "mcHint11PuzzleContainer.mcHint11Puzzle.txtCoins",
      "mcHintPuzzleContainer.mcHintPuzzle.chk_box", "mcHintPuzzleContainer.mcHintPuzzle.btnConfirm",
      "mcHintPuzzleContainer.mcHintPuzzle.btnConfirm_ADS",
      "mcHintPuzzleContainer.mcHintPuzzle.btnClose1", "mcHintPuzzleContainer.mcHintPuzzle.pros",
      "mcHintPuzzleContainer.mcHintPuzzle.txtCoins",
      // gift, bonus box and the level reward panel
      "mcGiftNotFound.txt", "BonusBox.clm1", "BonusBox.watchvideo1", "BonusBox.coin1",
      "BonusBox.pros", "BonusBox.tx1", "BonusBox.tx2", "BonusBox.extx3", "BonusBox.TtxtCoins1",
      "reward_cong.clm", "reward_cong.doublereward", "reward_cong.coin", "reward_cong.coin1",
      "reward_cong.coinA", "reward_cong.pros", "reward_cong.r2", "reward_cong.r3",
      "reward_cong.txt1", "reward_cong.txt2", "reward_cong.txt3", "reward_cong.extx3",
      "reward_cong.txtCoins",
      // ads and consent
      "PopMc.pros", "PopMc.txt1", "PopMc.txt2", "adspanel", "consentrtpopup.pros"};
  for (const char* p : paths) uses.paths.push_back({"", p, ""});
  // These paths also name "gameselection", so they are listed apart from the ones above.
  for (const char* p : {"bonus", "GiftTimer", "mcGiftBox.Nxt_Reward_txt"})
    uses.paths.push_back({"", p, "gameselection"});
  uses.paths.push_back({"AdScreen", "btnClose", ""});
  uses.paths.push_back({"AdScreen", "adTitle", ""});
  uses.paths.push_back({"AdScreen", "countdown", ""});
  uses.paths.push_back({"ConsentForm", "btnClose", ""});
  uses.symbols = {"AdScreen", "ConsentForm"};
  // A language name serves as a frame label, as in ExitPanel::setUp(), which sends its title to
  // sh->languge. Each language therefore needs its own label in all three symbols.
  for (const char* lang : tables::kLanguages) {
    uses.labels.push_back({"PriceText", lang});
    uses.labels.push_back({"TextButton", lang});
    uses.labels.push_back({"LangCloseButton", lang});
  }
  // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
  // entries that checkMovie() returned.
  EXPECT_EQ(checkMovie(*movie, uses), std::vector<std::string>{});

  // The clips the economy scripts: the frames their scripts sit on exist.
  auto frames = [&movie](const char* symbol) {
    // A missing symbol counts as 0 frames, so it fails the comparisons below without dereferencing
    // end().
    auto it = movie->symbols.find(symbol);
    return it == movie->symbols.end() ? 0 : it->second->frames;
  };
  // Frame scripts are attached by number, so the length matters: the claim view sits on the last
  // of the 19 frames, and a shorter clip would have no place for it.
  EXPECT_EQ(frames("Symbol1copy26_575"), 19);  // the bonus box: clap at 13, claim view at 19
  EXPECT_EQ(frames("Symbol3copy_217"), 16);    // its coin clip
  EXPECT_EQ(frames("Symbol3copy2_216"), 16);   // the reward panel's plain claim
  EXPECT_EQ(frames("Symbol42copy6_222"), 18);  // the reward panel's doubled claim
  EXPECT_EQ(frames("Symbol6_210"), 21);
  EXPECT_EQ(frames("LevelRewardPanel"), 3);
  EXPECT_EQ(frames("WalkthroughPanel"), 3);
  EXPECT_EQ(frames("PuzzleVideoPanel"), 3);
}

}  // namespace
}  // namespace lf::shell
