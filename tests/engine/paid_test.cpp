// The level side of the paid help other than scene hints: the puzzle skip and its video, the
// walkthrough button and the hint list.
#include <gtest/gtest.h>

#include <utility>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

ObjectPtr flags(std::initializer_list<const char*> names) {
  auto o = Object::make();
  for (const char* n : names) o->set(n, Value(true));
  return o;
}

TEST(engine_skip, the_buttons_show_only_while_the_puzzle_is_ready_and_unsolved) {
  LevelHarness h;
  h.load();
  ASSERT_TRUE(h.startFresh());
  ASSERT_TRUE(h.run("tap " + mc("main2") + "\ntap " + mc("zoom3")));
  EXPECT_FALSE(h.mc().child("skip")->visible());
  EXPECT_FALSE(h.mc().child("mcVideo_01")->visible());
  EXPECT_EQ(h.mc().find<TextField>("skip.skip135.txt")->text(), "25");
  EXPECT_EQ(h.mc().find<TextField>("mcVideo_01.skip135.txt")->text(), "10");

  LevelHarness solved;
  ASSERT_TRUE(solved.startSaved({}, "zoom3", flags({"battery_taken", "battery_hit"})));
  EXPECT_FALSE(solved.mc().child("skip")->visible());
  EXPECT_EQ(solved.mc().child("door")->currentFrame(), 20);
}

TEST(engine_skip, a_paid_skip_solves_the_puzzle_500_ms_after_the_answer_and_stays_solved) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery}, "zoom3", flags({"battery_taken", "coin_taken2"})));
  ASSERT_TRUE(h.mc().child("skip")->visible());
  ASSERT_TRUE(h.run("tap " + mc("skip")));
  ASSERT_TRUE(h.shell().pendingSkip);
  EXPECT_FALSE(h.data().battery_hit);  // nothing before the shell answers
  (*h.shell().pendingSkip)(true);
  EXPECT_FALSE(h.mc().child("skip")->visible());
  EXPECT_FALSE(h.mc().child("mcVideo_01")->visible());
  EXPECT_TRUE(h.record()->get("skipee").toBoolean());
  EXPECT_TRUE(h.record()->get("battery_hit").toBoolean());
  auto door = h.mc().child("door");
  h.advance(499);
  EXPECT_EQ(door->currentFrame(), 1);
  h.advance(1);
  EXPECT_EQ(door->currentFrame(), 2);
  ASSERT_TRUE(h.run("wait-frame " + mc("door") + " 20 2000"));
  EXPECT_TRUE(h.data().task3);

  // From the saved record the puzzle stays solved.
  h.shell().MainMenu();
  h.restartApp();
  h.load();
  ASSERT_TRUE(h.run("tap " + mc("continuebtn") + "\nadvance 10"));
  EXPECT_EQ(h.mc().child("door")->currentFrame(), 20);
  EXPECT_FALSE(h.mc().child("skip")->visible());
}

// A skip whose puzzle opens from a later frame plays the puzzle on from there.
TEST(engine_skip, a_skip_plays_its_puzzle_from_the_rows_frame) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved([](engine::EngineOptions& o) { o.skips.puzzles[0].from = 5; }, {Battery},
                           "zoom3", flags({"battery_taken", "coin_taken2"})));
  ASSERT_TRUE(h.run("tap " + mc("skip")));
  ASSERT_TRUE(h.shell().pendingSkip);
  (*h.shell().pendingSkip)(true);
  auto door = h.mc().child("door");
  h.advance(500);
  EXPECT_EQ(door->currentFrame(), 5);
  ASSERT_TRUE(h.run("wait-frame " + mc("door") + " 20 2000"));
}

TEST(engine_skip, a_skip_paid_before_solves_without_a_charge) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery}, "zoom3", flags({"battery_taken", "skipee"})));
  ASSERT_TRUE(h.run("tap " + mc("skip")));
  EXPECT_FALSE(h.shell().pendingSkip);
  EXPECT_TRUE(h.data().battery_hit);
  h.advance(500);
  EXPECT_EQ(h.mc().child("door")->currentFrame(), 2);
}

TEST(engine_skip, the_shells_yes_to_its_question_charges_the_skip) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery}, "zoom3", flags({"battery_taken"})));
  h.mc().skipcoinfun(1);
  ASSERT_TRUE(h.shell().pendingSkip);
  (*h.shell().pendingSkip)(true);
  EXPECT_TRUE(h.data().battery_hit);
}

// While the shell's charge panel (or its pause screen) covers the level, a game that runs by the
// frame holds still; a puzzle solved meanwhile is no longer worth a skip, so the shell's confirm
// charges nothing.
TEST(engine_skip, a_puzzle_solved_under_the_charge_panel_is_no_longer_wanted) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery}, "zoom3", flags({"battery_taken"})));
  EXPECT_FALSE(h.mc().playHeld());
  ASSERT_TRUE(h.run("tap " + mc("skip")));
  ASSERT_TRUE(h.shell().pendingSkip);
  EXPECT_TRUE(h.mc().playHeld());
  EXPECT_TRUE(h.mc().skipWanted());
  h.data().battery_hit.save(true);  // won under the panel
  EXPECT_FALSE(h.mc().skipWanted());
  // The shell charges nothing and answers no: input comes back, nothing is paid.
  engine::HelpCallback done = *std::exchange(h.shell().pendingSkip, std::nullopt);
  done(false);
  EXPECT_FALSE(h.mc().playHeld());
  EXPECT_TRUE(h.mc().mouseEnabled());
  EXPECT_FALSE(h.record()->get("skipee").toBoolean());

  ASSERT_TRUE(h.run("tap " + mc("pausebut")));
  EXPECT_TRUE(h.mc().playHeld());
  ASSERT_TRUE(h.run("tap pauseMc"));
  EXPECT_FALSE(h.mc().playHeld());
}

// Each skip row is its own puzzle: the shell's number picks the row it charges, the confirm
// re-checks that row's puzzle, and carrying it out touches no other row's flags.
TEST(engine_skip, each_row_offers_and_carries_out_its_own_puzzle) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({}, "zoom1", flags({"skipee"})));
  ASSERT_TRUE(h.mc().child("skip")->visible());  // no ready flag: offered at once
  EXPECT_TRUE(h.mc().find("skip.skip135")->visible());
  ASSERT_TRUE(h.run("tap " + mc("skip")));
  // This row asks first, whatever another row's paid flag says.
  EXPECT_EQ(h.shell().skipQuestions, (std::vector<int32_t>{3}));
  EXPECT_FALSE(h.shell().pendingSkip);
  EXPECT_FALSE(h.data().ring_solved);

  h.mc().skipcoinfun(2);  // a number no row has: nothing is charged
  EXPECT_FALSE(h.shell().pendingSkip);
  h.mc().skipcoinfun(3);  // the question's Yes
  ASSERT_TRUE(h.shell().pendingSkip);
  EXPECT_TRUE(h.mc().skipWanted());
  h.data().battery_hit.save(true);  // another row's puzzle solved: this one is still wanted
  EXPECT_TRUE(h.mc().skipWanted());
  (*h.shell().pendingSkip)(true);
  EXPECT_TRUE(h.record()->get("ring_solved").toBoolean());
  EXPECT_FALSE(h.mc().child("skip")->visible());
  EXPECT_FALSE(h.mc().find("skip.skip135")->visible());
  auto rings = h.mc().child("rings");
  h.advance(499);
  EXPECT_EQ(rings->currentFrame(), 1);
  h.advance(1);
  EXPECT_EQ(rings->currentFrame(), 2);
  EXPECT_FALSE(rings->isPlaying());

  // Once solved the view offers it no more.
  LevelHarness again;
  ASSERT_TRUE(again.startSaved({}, "zoom1", flags({"ring_solved"})));
  EXPECT_FALSE(again.mc().child("skip")->visible());
}

// Left before the answer's delay is over, the view's puzzle clip is gone: nothing plays, and
// the puzzle is solved all the same.
TEST(engine_skip, a_skip_paid_as_its_view_is_left_solves_without_playing_elsewhere) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery}, "zoom3", flags({"battery_taken", "skipee"})));
  auto door = h.mc().child("door");
  ASSERT_TRUE(h.run("tap " + mc("skip")));
  ASSERT_TRUE(h.run("tap " + mc("downbtn")));
  h.advance(600);
  EXPECT_EQ(door->currentFrame(), 1);
  EXPECT_TRUE(h.data().battery_hit);
}

TEST(engine_skip, the_video_and_walkthrough_buttons_write_their_links_before_asking) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery}, "zoom3", flags({"battery_taken"})));
  ASSERT_TRUE(h.run("tap " + mc("mcVideo_01")));
  EXPECT_EQ(h.shell().videoRequests, (std::vector<int32_t>{1}));
  auto row = h.shell().arrskipvideoUrl->get(levelfx::kLevel).asArray();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->get(1).toString(), "https://video.example.com/level30-door");
  EXPECT_FALSE(h.data().battery_hit);  // a video solves nothing

  EXPECT_EQ(h.mc().find<TextField>("walkthrough.coin5.txt")->text(), "30");
  ASSERT_TRUE(h.run("tap " + mc("walkthrough")));
  EXPECT_EQ(h.shell().walkthroughRequests, (std::vector<int32_t>{levelfx::kLevel}));
  EXPECT_EQ(h.shell().arrWalkthroughUrl->get(levelfx::kLevel).toString(),
            "https://video.example.com/level30");
  // A button linked with a page of its own writes that page, not the level's.
  EXPECT_EQ(h.mc().find<TextField>("walkthrough2.coin5.txt")->text(), "30");
  ASSERT_TRUE(h.run("tap " + mc("walkthrough2")));
  EXPECT_EQ(h.shell().walkthroughRequests,
            (std::vector<int32_t>{levelfx::kLevel, levelfx::kLevel}));
  EXPECT_EQ(h.shell().arrWalkthroughUrl->get(levelfx::kLevel).toString(),
            levelfx::kOwnWalkthroughLink);
  ASSERT_TRUE(h.run("tap " + mc("walkthrough")));
  EXPECT_EQ(h.shell().arrWalkthroughUrl->get(levelfx::kLevel).toString(),
            "https://video.example.com/level30");
}

// A hint-list entry and its card, placed on the logic clip as level content places them: the
// card's frame 2 writes `words`.
void placeHintList(LevelHarness& h, const std::string& words = "The code is 4 1 2.") {
  auto card = std::make_shared<MovieClip>();
  auto info = std::make_shared<SymbolInfo>();
  info->name = "HintCard";
  info->frames = 2;
  info->bounds = {0, 0, 200, 100};
  Placement text;
  text.name = "words";
  text.first = text.last = 2;
  text.text = TextStyle{.text = words, .size = 14};
  text.box = {0, 30, 200, 30};
  info->placements.push_back(text);
  card->bindSymbol(info, nullptr);
  card->setName("hint1");
  card->setPosition(200, 300);
  auto reduced = std::make_shared<MovieClip>();
  reduced->setName("reduced");
  card->addChild(reduced);
  card->construct();
  card->gotoAndStop(1);
  h.mc().addChild(card);
  auto entry = std::make_shared<MovieClip>();
  entry->setName("roll1");
  entry->setPlaceholder({0, 0, 60, 40});
  entry->setPosition(20, 300);
  h.mc().addChild(entry);
  entry->addEventListener(ev::Click, &h.mc(), &engine::GameMc::roll1fun1);
}

TEST(engine_hint_list, an_entry_is_paid_once_and_opens_and_closes_for_free_afterwards) {
  LevelHarness h;
  h.load();
  ASSERT_TRUE(h.startFresh());
  placeHintList(h);
  auto card = h.mc().child("hint1");
  // Asked first: the shell's clue-card charge answers.
  ASSERT_TRUE(h.run("tap " + mc("roll1")));
  ASSERT_TRUE(h.shell().pendingCard);
  EXPECT_EQ(h.data().hintnum, 1);
  (*h.shell().pendingCard)(true);
  EXPECT_EQ(card->currentFrame(), 2);
  EXPECT_FALSE(card->child<DisplayObject>("reduced")->visible());
  EXPECT_TRUE(h.record()->get("roll1").toBoolean());
  // Paid: the entry only toggles the card.
  h.shell().pendingCard.reset();
  int coins = h.shell().totalCoins;
  ASSERT_TRUE(h.run("tap " + mc("roll1")));
  EXPECT_EQ(card->currentFrame(), 1);
  ASSERT_TRUE(h.run("tap " + mc("roll1")));
  EXPECT_EQ(card->currentFrame(), 2);
  EXPECT_FALSE(h.shell().pendingCard);
  EXPECT_EQ(h.shell().totalCoins, coins);
}

TEST(engine_hint_list, without_the_question_the_price_is_taken_directly) {
  LevelHarness h;
  h.load();
  ASSERT_TRUE(h.startFresh());
  placeHintList(h);
  h.shell().dontshow_hintvar = true;
  h.shell().totalCoins = 7;
  ASSERT_TRUE(h.run("tap " + mc("roll1")));
  EXPECT_FALSE(h.shell().pendingCard);
  EXPECT_EQ(h.shell().totalCoins, 2);
  EXPECT_EQ(h.mc().child("hint1")->currentFrame(), 2);
  EXPECT_TRUE(h.data().roll[1]);
  EXPECT_EQ(h.mc().find<TextField>("txtCoins")->text(), "2");
  // Too few coins for another: the shell's charge is asked (its too-few panel).
  h.data().roll[1] = false;
  ASSERT_TRUE(h.run("tap " + mc("roll1")));
  EXPECT_TRUE(h.shell().pendingCard);
  EXPECT_EQ(h.shell().totalCoins, 2);
}

// An entry whose card writes nothing on its open frame is not charged, asked or taken directly,
// and the card stays shut.
TEST(engine_hint_list, an_entry_whose_card_writes_nothing_takes_no_coins) {
  for (bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "asked first" : "taken directly");
    LevelHarness h;
    h.load();
    ASSERT_TRUE(h.startFresh());
    placeHintList(h, "");
    h.shell().dontshow_hintvar = !asked;
    h.shell().totalCoins = 7;
    ASSERT_TRUE(h.run("tap " + mc("roll1")));
    EXPECT_FALSE(h.shell().pendingCard);
    EXPECT_EQ(h.shell().totalCoins, 7);
    EXPECT_EQ(h.mc().child("hint1")->currentFrame(), 1);
    EXPECT_FALSE(h.data().roll[1]);
  }
}

// The coin count reads the balance from the first frame of play, not the movie's "0" until the
// delayed refresh comes; a balance changed meanwhile is what the refresh then shows.
TEST(engine_coins, the_count_reads_the_balance_from_the_first_frame_of_play) {
  LevelHarness h;
  h.load();
  ASSERT_GT(h.mc().options().frames.coinRefreshDelayMs, 10);
  h.shell().totalCoins = 37;
  ASSERT_TRUE(h.startFresh());
  EXPECT_EQ(h.mc().find<TextField>("txtCoins")->text(), "37");
  h.shell().totalCoins = 42;
  h.advance(static_cast<int>(h.mc().options().frames.coinRefreshDelayMs));
  EXPECT_EQ(h.mc().find<TextField>("txtCoins")->text(), "42");
}

}  // namespace
}  // namespace lf::enginetest
