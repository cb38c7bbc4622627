// The offers feed and the update reward, and the new-game promotion with its movie, against
// the content server on loopback.
#include <gtest/gtest.h>

#include "platform/services/local_analytics.h"
#include "tests/shell_online/harness.h"

namespace lf::shell::online {
namespace {

using testing::Folder;
using testing::OnlineRun;
using testing::RunConfig;

class shellonline_feeds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start()) << server.error();
    server.writeFile("index.html", "up");
  }
  void start(std::string appVersion = "1.0.0") {
    RunConfig c;
    c.server = server.baseUrl();
    c.services.appVersion = std::move(appVersion);
    run = std::make_unique<OnlineRun>(dir.path(), std::move(c));
  }
  Shell& sh() { return *run->shell; }
  std::vector<std::string> titleItems() {
    std::vector<std::string> items;
    for (const AnalyticsRecord& r : readAnalyticsLog(dir.path()))
      if (r.event == "TITLE_MOREGAMES") items.push_back(r.params.value("item_id", ""));
    return items;
  }

  lf::test::ContentServerProcess server;
  Folder dir;
  std::unique_ptr<OnlineRun> run;
};

const char* kOffersPath = "externaloffers/multipleoffers/SeasonalOfferXML.xml";

TEST_F(shellonline_feeds, a_newer_version_prompts_and_the_update_reward_is_paid_once) {
  server.writeFile(kOffersPath,
                   R"(<offers><farrowmerev7 id="1.0"/><farrowmerev8 id="2.5"/></offers>)");
  // First run: no feed (the level map was never reached).
  start("2.0");
  ASSERT_GT(run->runToLabel("lang"), 0);
  EXPECT_TRUE(sh().version1.empty());
  sh().IEntered = true;
  sh().LangEnter = true;
  sh().toRecord(sh().IEntered);
  sh().toRecord(sh().LangEnter);
  sh().updateCoins();
  run.reset();

  // Second run: the feed announces 2.5 over the installed 2.0.
  start("2.0");
  ASSERT_TRUE(run->until([&] { return sh().version1 == "2.5"; }, 20000));
  EXPECT_TRUE(run->online().shown("updatePop"));
  EXPECT_TRUE(run->storedRecord().get("IsUpdateClicked").toBoolean());
  ASSERT_TRUE(run->tap("updatePop.goStoreBtn"));
  ASSERT_FALSE(run->services.links().calls().empty());
  EXPECT_EQ(run->services.links().calls().back().url, sh()._urlStr);
  ASSERT_TRUE(run->tap("updatePop.closeBtn"));
  EXPECT_FALSE(run->online().shown("updatePop"));
  run.reset();

  // Third run, 2.5 installed: the level map offers the reward; it pays 50 once.
  start("2.5");
  ASSERT_GT(run->runToLabel("gameselection"), 0);
  ASSERT_TRUE(run->until([&] { return sh().version1 == "2.5"; }, 5000));
  EXPECT_FALSE(run->online().shown("updatePop"));
  // The chapter popup of the first map entry comes with its own feed, sooner or later, and may
  // open over the reward panel that the map's set-up showed: the player closes it first.
  auto shownClip = [&](const char* name) {
    auto c = sh().clip(name);
    return c && c->visible() ? c : nullptr;
  };
  run->until([&] { return shownClip("chapterpop") != nullptr; }, 3000);
  if (auto pop = shownClip("chapterpop"), reward = shownClip("rewardPanel");
      pop && reward && sh().getChildIndex(pop) > sh().getChildIndex(reward)) {
    ASSERT_TRUE(run->tap("chapterpop.playbtn"));
  }
  run->online().offers.rewardTest();  // as the level map's set-up does
  ASSERT_TRUE(run->online().shown("rewardPanel"));
  const int32_t coins = sh().totalCoins;
  ASSERT_TRUE(run->tap("rewardPanel.claim"));
  EXPECT_EQ(sh().totalCoins, coins + 50);
  EXPECT_FALSE(run->online().shown("rewardPanel"));
  EXPECT_EQ(run->storedRecord().get("tcoin").toInt(), coins + 50);
  EXPECT_FALSE(run->storedRecord().get("IsUpdateClicked").toBoolean());
  run->online().offers.rewardTest();
  EXPECT_FALSE(run->online().shown("rewardPanel"));
  run->online().offers.ClaimBonus();  // a stray second claim pays nothing
  EXPECT_EQ(sh().totalCoins, coins + 50);
}

// The app's own version, as the executable's services give it, is one number the update check
// can compare: a newer announced version prompts, the same one does not.
TEST_F(shellonline_feeds, the_apps_own_version_is_compared_with_the_announced_one) {
  RunConfig c;
  c.server = server.baseUrl();
  run = std::make_unique<OnlineRun>(dir.path(), std::move(c));
  ASSERT_GT(run->runToLabel("lang"), 0);
  const std::string installed = sh().version;
  run->online().offers.processXML("<offers><farrowmerev8 id=\"" + installed + "\"/></offers>");
  EXPECT_FALSE(run->online().shown("updatePop")) << installed;
  run->online().offers.processXML(R"(<offers><farrowmerev8 id="1.1"/></offers>)");
  EXPECT_TRUE(run->online().shown("updatePop")) << installed;
  EXPECT_TRUE(sh().IsUpdateClicked);
}

TEST_F(shellonline_feeds, a_feed_without_this_architecture_or_not_xml_offers_nothing) {
  start("2.0");
  run->online().offers.processXML(R"(<offers><farrowmerev7 id="9.0"/></offers>)");
  EXPECT_EQ(sh().version1, "");
  EXPECT_FALSE(run->online().shown("updatePop"));
  sh().version1 = "kept";
  run->online().offers.processXML("<offers><farrowmerev8 id=");
  EXPECT_EQ(sh().version1, "kept");
}

const char* kNewGameFeed = "externaloffers/multipleoffers/newGamePromotion.xml";
const char* kNewGameMovie = "externaloffers/multipleoffers/newGamepromotionsize1new.lfm";

std::string newGameFeed(const std::string& changeId, int version = 2) {
  return R"(<feed><NewGameLaunch id="YES"/><NewGamelink id="https://store.example/newgame"/>)"
         R"(<NewGamelink1 id="https://store.example/newgame-bar"/><ChangeId id=")" +
         changeId +
         R"("/><MaxsessionId id="2"/><NewGameName id="Quill"/>)"
         R"(<PromoID id="com.ostrel.quillhaven"/><Quillhaven id=")" +
         std::to_string(version) + R"("/><FarrowmereEscape id=")" + std::to_string(version) +
         R"("/></feed>)";
}

TEST_F(shellonline_feeds, the_new_game_popup_is_cached_verified_shown_and_answered) {
  server.writeFile(kNewGameFeed, newGameFeed("5"));
  std::vector<uint8_t> bundle = testing::promoBundle();
  server.writeFile(kNewGameMovie, std::string(bundle.begin(), bundle.end()));
  start();
  ASSERT_GT(run->runToLabel("lang"), 0);
  // The start-up fetch loaded the icon copy.
  ASSERT_TRUE(run->until([&] { return run->online().newGame.iconmc != nullptr; }, 5000));
  sh().SessionNumber = 3;  // past the first day's gate

  // The first check downloads the movie, verified and stored; it cannot show it yet.
  sh().newgamepromotionHandler();
  EXPECT_TRUE(sh().stvalue);
  ASSERT_TRUE(run->until([&] { return sh().PromotionDownloaded == 1; }, 5000));
  EXPECT_EQ(sh().FullPromotion, 2);
  EXPECT_TRUE(run->storage.exists("newGamepromotionsize1new.lfm"));
  auto ng = sh().clip("NG");
  ASSERT_TRUE(ng);
  EXPECT_EQ(ng->numChildren(), 0);
  run->until([&] { return !run->online().newGame.checkInFlight(); }, 3000);

  // The next check shows it; a second call close behind it is dropped.
  sh().newgamepromotionHandler();
  sh().newgamepromotionHandler();
  ASSERT_TRUE(run->until([&] { return ng->numChildren() == 1; }, 5000));
  run->loop.advance(1000);
  EXPECT_EQ(ng->numChildren(), 1);
  EXPECT_EQ(sh().promoshowed, 1);
  EXPECT_EQ(sh().ChangeIdNewCheck, "5");
  EXPECT_EQ(run->online().newGame.dayText, "1ST");
  std::vector<std::string> items = titleItems();
  EXPECT_EQ(std::count(items.begin(), items.end(), "Quill 1STDAY promotionshow"), 1);
  // After the intro, the remind-later button; it closes the popup and counts a reminder.
  auto popup = std::dynamic_pointer_cast<MovieClip>(ng->getChildAt(0));
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->child("remind_mc")->visible());
  EXPECT_FALSE(popup->child("close_mc")->visible());
  ASSERT_TRUE(run->tap(popup->child("remind_mc")));
  EXPECT_EQ(ng->numChildren(), 0);
  EXPECT_EQ(sh().remind_me, 1);
  EXPECT_TRUE(sh().remindLater);
  EXPECT_EQ(sh().promoshowed, 2);
  items = titleItems();
  EXPECT_EQ(items.back(), "Quill 1STDAY remind_later 1");

  // Waiting for launches: SessionCheckFull 3 + MaxsessionId 2 + 1 = 6.
  run->until([&] { return !run->online().newGame.checkInFlight(); }, 3000);
  sh().SessionNumber = 5;
  sh().newgamepromotionHandler();
  run->until([&] { return !run->online().newGame.checkInFlight(); }, 3000);
  EXPECT_EQ(ng->numChildren(), 0);
  sh().SessionNumber = 6;
  sh().newgamepromotionHandler();
  ASSERT_TRUE(run->until([&] { return ng->numChildren() == 1; }, 5000));

  // Install: the link opens once; later dispatches open their own link only.
  popup = std::dynamic_pointer_cast<MovieClip>(ng->getChildAt(0));
  ASSERT_TRUE(run->tap(popup->lookup("newReleaseButton_mc.newReleaseButton")));
  EXPECT_EQ(ng->numChildren(), 0);
  EXPECT_TRUE(sh().get_now && sh().dont_showN);
  EXPECT_EQ(sh().id_Value, 255);
  auto& links = run->services.links();
  EXPECT_EQ(links.calls().back().url, "https://store.example/newgame");
  EXPECT_EQ(titleItems().back(), "Quill 1STDAY  installed remindme1 time");
  links.clearCalls();
  sh()._morestr1 = "https://store.example/tile";
  sh().promoval = 6;
  sh().promoyesfun();
  ASSERT_EQ(links.calls().size(), 2u);
  EXPECT_EQ(links.calls()[0].url, "https://store.example/tile");
  EXPECT_EQ(links.calls()[1].url, "https://store.example/newgame");
  sh().promoyesfun();
  ASSERT_EQ(links.calls().size(), 3u);
  EXPECT_EQ(links.calls()[2].url, "https://store.example/tile");
}

// The chapter popup of the run's first map entry, then the new-game popup: the one that opened
// last is the one on top.
TEST_F(shellonline_feeds, the_new_game_popup_opens_over_the_chapter_popup) {
  server.writeFile(kNewGameFeed, newGameFeed("5"));
  std::vector<uint8_t> bundle = testing::promoBundle();
  server.writeFile(kNewGameMovie, std::string(bundle.begin(), bundle.end()));
  start();
  ASSERT_GT(run->runToLabel("lang"), 0);
  ASSERT_TRUE(run->until([&] { return run->online().newGame.iconmc != nullptr; }, 5000));
  sh().SessionNumber = 3;
  sh().newgamepromotionHandler();
  ASSERT_TRUE(run->until([&] { return sh().PromotionDownloaded == 1; }, 5000));
  run->until([&] { return !run->online().newGame.checkInFlight(); }, 3000);
  ASSERT_TRUE(run->tap("Titlecontinue"));
  ASSERT_GT(run->runToLabel("gameselection"), 0);
  ASSERT_TRUE(run->online().shown("chapterpop"));
  std::string why;
  EXPECT_TRUE(lf::shell::testing::drawnOnTop(*run->stage, *sh().find<DisplayObject>("chapterpop.playbtn"), &why)) << why;
  sh().newgamepromotionHandler();
  auto ng = sh().clip("NG");
  ASSERT_TRUE(run->until([&] { return ng->numChildren() == 1; }, 5000));
  auto popup = std::dynamic_pointer_cast<MovieClip>(ng->getChildAt(0));
  ASSERT_TRUE(popup);
  auto install = popup->lookup("newReleaseButton_mc.newReleaseButton");
  ASSERT_TRUE(install);
  EXPECT_TRUE(run->online().shown("chapterpop")) << "the chapter popup stays beneath";
  EXPECT_TRUE(lf::shell::testing::drawnOnTop(*run->stage, *install, &why)) << why;
}

TEST_F(shellonline_feeds, an_altered_or_foreign_movie_is_never_stored_or_shown) {
  std::vector<uint8_t> bundle = testing::promoBundle();
  bundle[bundle.size() / 3] ^= 0x40;
  server.writeFile(kNewGameFeed, newGameFeed("7"));
  server.writeFile(kNewGameMovie, std::string(bundle.begin(), bundle.end()));
  start();
  ASSERT_GT(run->runToLabel("lang"), 0);
  sh().SessionNumber = 3;
  sh().newgamepromotionHandler();
  run->until([&] { return !run->online().newGame.checkInFlight(); }, 3000);
  run->loop.advance(500);
  EXPECT_FALSE(run->storage.exists("newGamepromotionsize1new.lfm"));
  EXPECT_EQ(sh().PromotionDownloaded, 0);
  EXPECT_EQ(run->online().newGame.iconmc, nullptr);

  // A cached file changed on disk: refused, deleted, no popup, the change id not taken.
  std::vector<uint8_t> good = testing::promoBundle();
  good[40] ^= 1;
  ASSERT_TRUE(run->storage.writeBytes("newGamepromotionsize1new.lfm", good));
  sh().PromotionDownloaded = 1;
  sh().FullPromotion = 2;
  sh().newgamepromotionHandler();
  run->until([&] { return !run->online().newGame.checkInFlight(); }, 3000);
  EXPECT_EQ(sh().clip("NG")->numChildren(), 0);
  EXPECT_FALSE(run->storage.exists("newGamepromotionsize1new.lfm"));
  EXPECT_EQ(sh().ChangeIdNewCheck, "");
}

TEST_F(shellonline_feeds, the_scheduler_picks_the_day_from_the_first_entry) {
  server.writeFile(kNewGameFeed, newGameFeed("1"));
  start();
  ASSERT_GT(run->runToLabel("lang"), 0);
  NewGamePromotion& ng = run->online().newGame;
  const std::pair<double, const char*> cases[] = {
      {86399000, "1ST"}, {86400000, "2ND"}, {172799000, "2ND"}, {172799001, "2+"}};
  for (auto [elapsed, day] : cases) {
    run->until([&] { return !ng.checkInFlight(); }, 3000);
    sh().stvalue = true;
    sh().entry = run->loop.epochMs() - elapsed;
    sh().newgamepromotionHandler();
    EXPECT_EQ(ng.dayText, day) << elapsed;
  }
  // A new announcement with reminders counted restarts the schedule.
  run->until([&] { return !ng.checkInFlight(); }, 3000);
  sh().remind_me = 2;
  sh().ChangeIdNewCheck = "0";
  sh().newgamepromotionHandler();
  run->until([&] { return !ng.checkInFlight(); }, 3000);
  EXPECT_FALSE(sh().stvalue);
  EXPECT_EQ(sh().entry, 0);
  EXPECT_EQ(sh().remind_me, 0);
}

}  // namespace
}  // namespace lf::shell::online
