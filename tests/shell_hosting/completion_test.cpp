// Completing a level: the files of other completed downloaded levels go, the overlay shows the
// score and the ways on, "next" opens the following level (after 256 comes 1), the rating prompt
// comes at every fifth level until stars were picked, and the level's events are logged.
#include <gtest/gtest.h>

#include <map>

#include "engine/game_mc.h"
#include "platform/display/draw.h"
#include "platform/services/local_links.h"
#include "tests/shell_hosting/suite.h"

namespace lf::shell::hostingtest {
namespace {

class shellhosting_completion : public ServedSuite {};

bool visible(HostingRun& run, const std::string& path) {
  auto o = run.sh().clip<DisplayObject>(path);
  return o && o->visible();
}

// Plays the hosted level into its room, lets `seconds` of play pass and completes it.
void complete(HostingRun& run, int seconds = 0, bool continueSaved = false) {
  ASSERT_TRUE(run.playIntoRoom(continueSaved));
  run.loop.advance(seconds * 1000.0 + 10);
  ASSERT_TRUE(run.tapLevel("gameMc.donebtn"));
  ASSERT_EQ(run.levelLabel(), "cong");
}

// The player puts the completion reward panel away (its own buttons belong to the coins).
void closeReward(HostingRun& run) {
  if (auto panel = run.sh().clip<DisplayObject>("reward_cong")) panel->setVisible(false);
}

std::shared_ptr<MovieClip> overlayClip(HostingRun& run, const std::string& path) {
  auto& more = run.hosting().overlay();
  return more ? more->find<MovieClip>(path) : nullptr;
}

std::string overlayText(HostingRun& run, const std::string& name) {
  auto& more = run.hosting().overlay();
  auto t = more ? more->find<TextField>(name) : nullptr;
  return t ? t->text() : "<none>";
}

bool pressOverlay(HostingRun& run, const std::string& name) {
  return run.tapLevel("gameMc.More." + name);
}

TEST_F(shellhosting_completion, completing_a_downloaded_level_cleans_up_and_next_opens_the_next) {
  TempFolder dir;
  {
    Storage s(dir.path());
    const std::vector<uint8_t> junk{1, 2};
    for (int n : {25, 28}) ASSERT_TRUE(s.writeBytes("Game" + std::to_string(n) + ".lfm", junk));
  }
  HostingRun run(dir.path(), served());
  ASSERT_TRUE(run.toMap());
  Shell& sh = run.sh();
  sh.DeleteCheckArray = Array::make({Value(25), Value(28), Value(5), Value(25)});
  run.openLevel(30);
  ASSERT_TRUE(run.waitHosted(30));
  ASSERT_TRUE(run.waitNet([&] { return run.stored(31); }));
  complete(run, 200);

  // Other completed downloaded levels lose their files; this one and the next keep theirs.
  EXPECT_FALSE(run.stored(25));
  EXPECT_FALSE(run.stored(28));
  EXPECT_TRUE(run.stored(30));
  EXPECT_TRUE(run.stored(31));
  EXPECT_EQ(sh.DeleteCheckArray->length(), 5u);
  EXPECT_EQ(sh.DeleteCheckArray->get(4).toInt(), 30);
  EXPECT_TRUE(sh.completedTable()->get("Game30").toBoolean());
  EXPECT_EQ(sh.levels_completed_totally, 1);
  Value rec = run.storedRecord();
  EXPECT_TRUE(rec.get("completed").get("Game30").toBoolean());
  EXPECT_EQ(rec.get("levels_completed_totally").toString(), "1");
  EXPECT_EQ(eventsNamed(dir.path(), "LEVEL_END", "level_name", "30"), 1);
  EXPECT_EQ(eventsNamed(dir.path(), "COINS_SPENT", "item_id", "0_in_L30"), 1);

  // The overlay sits on the level's logic clip: the score (1000 + 100000 / 200 s), the balance
  // and the level number.
  auto more = run.hosting().overlay();
  ASSERT_TRUE(more);
  EXPECT_EQ(more->parent(), run.levelClip("gameMc").get());
  EXPECT_EQ(overlayText(run, "Congscore"), "1500");
  EXPECT_EQ(overlayText(run, "txtCoins"), "50");
  EXPECT_EQ(overlayText(run, "leveltxt"), "30");
  EXPECT_TRUE(overlayClip(run, "next_level")->visible());
  EXPECT_FALSE(overlayClip(run, "moregames_btn")->visible());
  // Its tiles show three consecutive promotions and move on by one.
  EXPECT_EQ(overlayClip(run, "m1")->currentFrame(), 1);
  EXPECT_EQ(overlayClip(run, "m3")->currentFrame(), 3);
  EXPECT_EQ(rec.get("morframe1").toInt(), 2);
  EXPECT_EQ(rec.get("morframe3").toInt(), 4);

  // "Next": the level is left with its record emptied, and level 31 starts from its stored file.
  ASSERT_TRUE(pressOverlay(run, "next_level"));
  EXPECT_EQ(run.label(), "game page") << "the level map passes straight on";
  EXPECT_EQ(sh.ssst, 31);
  EXPECT_EQ(sh.ssnum, 31);
  EXPECT_EQ(sh.Fframe, 2);
  ASSERT_TRUE(run.waitHosted(31));
  EXPECT_FALSE(run.hosting().downloading()) << "the prefetched file is used";
  EXPECT_FALSE(run.hosting().overlay() && run.hosting().overlay()->onStage());
  EXPECT_FALSE(run.storedFile("File21to40.conf").get("Game30").get("saved").toBoolean());
}

TEST_F(shellhosting_completion, the_extra_levels_show_no_overlay_and_after_256_comes_1) {
  TempFolder dir;
  HostingRun run(dir.path());
  ASSERT_TRUE(run.toMap());
  Shell& sh = run.sh();
  run.openLevel(256);
  ASSERT_TRUE(run.waitHosted(256));
  complete(run);
  EXPECT_FALSE(run.hosting().overlay());
  EXPECT_EQ(sh.previewcount, 1);
  // The level's own end panel goes on.
  ASSERT_TRUE(run.tapLevel("gameMc.nextbtn"));
  EXPECT_EQ(sh.ssst, 1);
  EXPECT_EQ(sh.Fframe, 1);
  EXPECT_EQ(run.label(), "game page");
  ASSERT_TRUE(run.waitHosted(1));
}

TEST_F(shellhosting_completion, the_rating_prompt_comes_every_fifth_level_until_stars_are_picked) {
  TempFolder dir;
  HostingRun run(dir.path());
  ASSERT_TRUE(run.toMap());
  Shell& sh = run.sh();
  run.openLevel(1);
  ASSERT_TRUE(run.waitHosted(1));
  complete(run);
  EXPECT_TRUE(visible(run, "reward_cong")) << "the first completion's reward";
  EXPECT_FALSE(visible(run, "RatePanel"));
  closeReward(run);
  sh.MainMenu();

  run.openLevel(5);
  ASSERT_TRUE(run.waitHosted(5));
  complete(run);
  // One panel at a time: the reward first, the rate prompt once it is put away.
  EXPECT_TRUE(visible(run, "reward_cong"));
  EXPECT_FALSE(visible(run, "RatePanel"));
  closeReward(run);
  run.loop.advance(150);
  ASSERT_TRUE(visible(run, "RatePanel"));
  EXPECT_TRUE(visible(run, "RatePanel.initRate"));
  EXPECT_FALSE(visible(run, "RatePanel.playRate"));
  for (int k = 1; k <= 5; ++k) {
    auto star = sh.clip("RatePanel.initRate.stars.s" + std::to_string(k));
    EXPECT_EQ(star->currentFrame(), 1);
    EXPECT_EQ(star->caption(), "☆ " + std::to_string(k));
    // Five empty stars are what the player sees: nothing drawn over them.
    std::string why;
    EXPECT_TRUE(lf::shell::testing::drawnOnTop(*run.stage, *star, &why)) << why;
  }
  // Four stars: the store step, 140 ms later.
  ASSERT_TRUE(run.tap("RatePanel.initRate.stars.s4"));
  EXPECT_EQ(sh.clip("RatePanel.initRate.stars.s4")->currentFrame(), 2);
  EXPECT_EQ(sh.clip("RatePanel.initRate.stars.s5")->currentFrame(), 1);
  EXPECT_EQ(sh.clip("RatePanel.initRate.stars.s4")->caption(), "★ 4");
  EXPECT_EQ(sh.clip("RatePanel.initRate.stars.s5")->caption(), "☆ 5");
  EXPECT_TRUE(sh.stararete);
  EXPECT_EQ(run.storedRecord().get("starRating").toInt(), 5);
  run.loop.advance(139);
  EXPECT_FALSE(visible(run, "RatePanel.playRate"));
  run.loop.advance(2);
  EXPECT_TRUE(visible(run, "RatePanel.playRate"));
  sh.clip<DisplayObject>("RatePanel")->setVisible(false);
  closeReward(run);
  sh.MainMenu();

  run.openLevel(10);
  ASSERT_TRUE(run.waitHosted(10));
  complete(run);
  EXPECT_FALSE(visible(run, "RatePanel")) << "stars were picked once";
}

TEST_F(shellhosting_completion, few_stars_lead_to_the_feedback_panel) {
  TempFolder dir;
  HostingRun run(dir.path());
  ASSERT_TRUE(run.toMap());
  run.openLevel(5);
  ASSERT_TRUE(run.waitHosted(5));
  complete(run);
  closeReward(run);
  run.loop.advance(150);
  ASSERT_TRUE(run.tap("RatePanel.initRate.stars.s2"));
  EXPECT_EQ(run.sh().starRating, 3);
  EXPECT_FALSE(run.sh().Rate_Now);
  run.loop.advance(141);
  EXPECT_TRUE(visible(run, "FeedPanel"));
  EXPECT_FALSE(visible(run, "RatePanel"));
}

// The completion screen's level number and coin balance are words a player reads: large,
// light on its dark face, each with the label that says what it counts, readable on its box.
TEST_F(shellhosting_completion, the_level_number_and_the_balance_read_on_the_overlay) {
  TempFolder dir;
  HostingRun run(dir.path());
  ASSERT_TRUE(run.toMap());
  run.openLevel(1);
  ASSERT_TRUE(run.waitHosted(1));
  complete(run);
  closeReward(run);
  auto& more = run.hosting().overlay();
  ASSERT_TRUE(more);
  EXPECT_EQ(overlayText(run, "leveltxt"), "1");
  EXPECT_EQ(overlayText(run, "txtCoins"), std::to_string(run.sh().totalCoins));
  // Each text is read on what is drawn under it: the numbers on the overlay's face, each label
  // on its own box.
  std::map<const DisplayObject*, uint32_t> fills;
  std::map<std::string, const DrawItem*> texts;
  std::map<std::string, uint32_t> under;
  const std::vector<DrawItem> items = buildDrawList(*run.stage);
  for (const DrawItem& item : items) {
    if (item.kind == DrawItem::Kind::Clip) fills[item.object] = item.fill;
    if (item.kind == DrawItem::Kind::Text) {
      const DisplayObject* holder = item.object->parent();
      const std::string key = holder == more.get() ? item.object->name() : holder->name();
      texts[key] = &item;
      under[key] = fills.count(holder) ? fills[holder] : fills[more.get()];
    }
  }
  ASSERT_TRUE(fills.count(more.get()));
  for (const char* name : {"leveltxt", "txtCoins", "levelLbl", "coinsLbl"}) {
    ASSERT_TRUE(texts.count(name)) << name;
    const DrawItem& t = *texts[name];
    EXPECT_FALSE(t.text.empty()) << name;
    EXPECT_GE(lf::shell::testing::contrastRatio(t.textColor, under[name]), 4.5) << name;
  }
  // The numbers are light on the dark face.
  for (const char* name : {"leveltxt", "txtCoins"})
    EXPECT_EQ(under[name], fills[more.get()]) << name;
  EXPECT_GE(texts["leveltxt"]->textSize, 18) << "the level number";
  EXPECT_GE(texts["txtCoins"]->textSize, 18) << "the balance";
  EXPECT_EQ(texts["levelLbl"]->text, "Level");
  EXPECT_EQ(texts["coinsLbl"]->text, "Coins:");
}

TEST_F(shellhosting_completion, overlay_buttons_rate_retry_and_tiles) {
  TempFolder dir;
  HostingRun run(dir.path());
  ASSERT_TRUE(run.toMap());
  Shell& sh = run.sh();
  // One promoted app (the first tile's) has a store link and a short name.
  sh.moreArr = Array::make({Value(""), Value("https://apps.example.com/one")});
  sh.GmoregamesArr = Array::make({Value(""), Value("One")});
  run.openLevel(1);
  ASSERT_TRUE(run.waitHosted(1));
  complete(run);
  LocalLinks& links = run.services.links();
  links.clearCalls();

  // Rate: the event, then the store listing.
  ASSERT_TRUE(pressOverlay(run, "CongRate"));
  EXPECT_EQ(eventsNamed(dir.path(), "RATE", "item_id", "LevelSetting"), 1);
  ASSERT_EQ(links.calls().size(), 1u);
  EXPECT_NE(links.calls()[0].url.find(sh.services().config.packageId), std::string::npos);

  // The tile of an app with a link is shown under the app's short name and opens the link;
  // a tile whose app has none is not shown.
  EXPECT_TRUE(overlayClip(run, "m1")->visible());
  EXPECT_EQ(overlayClip(run, "m1")->caption(), "One");
  EXPECT_FALSE(overlayClip(run, "m2")->visible());
  EXPECT_FALSE(overlayClip(run, "m3")->visible());
  links.clearCalls();
  ASSERT_TRUE(pressOverlay(run, "m1"));
  ASSERT_EQ(links.calls().size(), 1u);
  EXPECT_EQ(links.calls()[0].url, "https://apps.example.com/one");
  EXPECT_EQ(eventsNamed(dir.path(), "MOREGAME_CONG", "item_id", "One"), 1);

  // Retry: the overlay goes, the level is back on its start screen with an empty record.
  ASSERT_TRUE(pressOverlay(run, "CongRetry"));
  EXPECT_EQ(run.levelLabel(), "start");
  EXPECT_FALSE(run.hosting().overlay()->parent());
  EXPECT_FALSE(sh.EnterMGames);
  EXPECT_FALSE(sh.gameRecord(1)->has("saved"));
  EXPECT_FALSE(run.levelClip("gameMc.continuebtn")->visible());
}

}  // namespace
}  // namespace lf::shell::hostingtest
