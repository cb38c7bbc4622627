// The level-selection screen's more-games panel, chapter popup and news button, and the
// rating, contact, update and warning prompts, driven by taps through the stage.
#include <gtest/gtest.h>

#include "platform/services/local_analytics.h"
#include "shell/progress/hosting/hosting.h"
#include "tests/shell_online/harness.h"

namespace lf::shell::online {
namespace {

using testing::Folder;
using testing::OnlineRun;

class shellonline_panels : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  // A run on the test's folder, up to the screen the start-up chain shows first.
  void start(const char* firstScreen = "lang") {
    run.reset();
    run = std::make_unique<OnlineRun>(dir.path(), testing::noHttp());
    ASSERT_GT(run->runToLabel(firstScreen), 0);
    sh().effectsoundoff = true;  // effects on
  }
  // The map, its chapter popup closed if this is the run's first entry of it.
  void toMap() {
    sh().gotoAndStop("lang");
    sh().gotoAndStop("gameselection");
    if (shown("chapterpop")) {
      ASSERT_TRUE(run->tap("chapterpop.playbtn"));
    }
    run->takeClicks();
  }
  Shell& sh() { return *run->shell; }
  LocalLinks& links() { return run->services.links(); }
  std::vector<std::string> urls() {
    std::vector<std::string> u;
    for (const LinkCall& c : links().calls()) u.push_back(c.url);
    links().clearCalls();
    return u;
  }
  std::vector<std::pair<std::string, std::string>> events() {
    std::vector<std::pair<std::string, std::string>> e;
    for (const AnalyticsRecord& r : readAnalyticsLog(dir.path()))
      e.emplace_back(r.event, r.params.value("item_id", ""));
    return e;
  }
  bool shown(const std::string& path) { return run->online().shown(path); }
  std::string storePage(const std::string& app) { return run->online().links.storePage(app); }

  Folder dir;
  std::unique_ptr<OnlineRun> run;
};

// ---- the more-games panel ----

TEST_F(shellonline_panels, the_more_games_panel_steps_through_its_pages_and_binds_their_tiles) {
  toMap();
  auto panel = std::dynamic_pointer_cast<MovieClip>(sh().moregame_mc);
  ASSERT_TRUE(panel);
  auto holder = sh().clip("nmoremc");
  ASSERT_TRUE(holder);
  EXPECT_EQ(sh().MoreCount, 10);

  // The first showing of a run is page 10, with tile 14 alone.
  sh().moregamesvisibleFun();
  EXPECT_EQ(panel->parent(), holder.get());
  EXPECT_TRUE(holder->visible() && panel->visible());
  EXPECT_EQ(panel->currentFrame(), 10);
  EXPECT_EQ(sh().MoreCount, 1);
  EXPECT_EQ(sh().sharedobj3->get("MoreCount").toInt(), 1);
  ASSERT_TRUE(run->tap(panel->lookup("Get_mc14")));
  EXPECT_EQ(urls(), std::vector<std::string>{sh().NmoregamesArr->get(14).toString()});
  EXPECT_EQ(events().back(), std::make_pair(std::string("MOREGAME"), std::string("LFAPP14")));
  EXPECT_EQ(run->online().moreGames.sdinck, "LFAPP14");
  EXPECT_EQ(run->takeClicks(), 1);
  EXPECT_TRUE(panel->visible());  // a tile leaves the panel open

  // Then 1, 2, ... : page 7 binds tiles 7 to 10.
  const std::pair<int, std::vector<int>> pages[] = {
      {1, {1}}, {2, {2}}, {3, {13}}, {4, {3}}, {5, {4}}, {6, {5, 6}}, {7, {7, 8, 9, 10}}};
  for (const auto& [page, tiles] : pages) {
    sh().moregamesvisibleFun();
    EXPECT_EQ(panel->currentFrame(), page);
    for (int tile : tiles) {
      ASSERT_TRUE(run->tap(panel->lookup("Get_mc" + std::to_string(tile)))) << tile;
      EXPECT_EQ(urls(), std::vector<std::string>{sh().NmoregamesArr->get(tile).toString()});
    }
    // The tiles of earlier pages are gone with their page.
    EXPECT_FALSE(panel->getChildByName("Get_mc14"));
  }
  for (int page : {8, 9, 10}) {
    sh().moregamesvisibleFun();
    EXPECT_EQ(panel->currentFrame(), page);
  }
  // The eleventh showing is page 10 again: the count wrapped to 1 after page 10.
  EXPECT_EQ(sh().MoreCount, 1);
  EXPECT_EQ(sh().sharedobj3->get("MoreCount").toInt(), 1);

  run->takeClicks();
  ASSERT_TRUE(run->tap(panel->lookup("btclose")));
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_EQ(run->takeClicks(), 1);
}

// ---- the chapter popup ----

TEST_F(shellonline_panels, the_chapter_popup_shows_on_the_first_map_entry_of_each_run) {
  sh().totalCoins = 75;
  // The run's first entry of the map: the language page's continue.
  ASSERT_TRUE(run->tap("Titlecontinue"));
  ASSERT_EQ(run->label(), "gameselection");
  ASSERT_TRUE(shown("chapterpop"));
  EXPECT_EQ(sh().clip<TextField>("chapterpop.coinTxt")->text(), "75");
  EXPECT_FALSE(sh().clip("chapterpop.gpbtn.txt")->mouseEnabled());

  // The other app's button: its store page; the popup stays.
  ASSERT_TRUE(run->tap("chapterpop.gpbtn"));
  const LinkTable& t = run->online().links.table;
  EXPECT_EQ(urls(), std::vector<std::string>{storePage(t.chapterApp)});
  EXPECT_EQ(events().back(), std::make_pair(std::string("CHAPTER_MOREGAMES"), t.chapterItem));
  EXPECT_TRUE(shown("chapterpop"));
  // Play closes it and the panel behind it (opened before it).
  sh().clip("chapterpop")->setVisible(false);
  sh().clip("mgpanel")->setVisible(true);
  sh().clip("chapterpop")->setVisible(true);
  ASSERT_TRUE(run->tap("chapterpop.playbtn"));
  EXPECT_FALSE(shown("chapterpop"));
  EXPECT_FALSE(shown("mgpanel"));

  // A later entry of the run (the settings panel's play, then the help page's skip) leaves it
  // hidden; the next run's first entry shows it again.
  ASSERT_TRUE(run->tap("titlemove.settingmc"));
  ASSERT_TRUE(run->tap("settMC.playbtn"));
  ASSERT_NE(run->label(), "gameselection");
  ASSERT_TRUE(run->tap("skipbtn"));
  ASSERT_EQ(run->label(), "gameselection");
  EXPECT_FALSE(shown("chapterpop"));
  start("gameselection");
  EXPECT_TRUE(shown("chapterpop"));
  EXPECT_EQ(sh().clip<TextField>("chapterpop.coinTxt")->text(), "75");  // the stored balance
}

TEST_F(shellonline_panels, the_news_button_sets_the_news_panel_up_afresh_each_time) {
  toMap();
  auto panel = sh().clip("news_panel");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->visible());
  auto first = panel->getChildByName("gamebar1");
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(run->tap("titlemove.Titlepanel.news_btn"));
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->currentFrame(), 1);
    auto bar = panel->getChildByName("gamebar1");
    ASSERT_TRUE(bar);
    EXPECT_NE(bar, first) << "the set-up did not run again";
    first = bar;
    ASSERT_TRUE(run->tap("news_panel.btnClose"));
    EXPECT_FALSE(panel->visible());
  }
}

// ---- rating and contact prompts ----

class shellonline_prompts : public shellonline_panels {
 protected:
  // The rating flow of a completed fifth level, with `stars` tapped.
  void rate(int stars) {
    sh().stararete = false;
    sh().hosting().RateStrategy(10);
    ASSERT_TRUE(shown("RatePanel"));
    ASSERT_TRUE(run->tap("RatePanel.initRate.stars.s" + std::to_string(stars)));
    run->loop.advance(200);
    run->takeClicks();
    urls();
  }
};

TEST_F(shellonline_prompts, the_rate_prompt_closes_or_takes_a_good_rating_to_the_store) {
  toMap();
  const std::string store = sh().services().config.storeLink + sh().services().config.packageId;
  // The first face's close button, before any star.
  sh().hosting().RateStrategy(10);
  ASSERT_TRUE(shown("RatePanel"));
  ASSERT_TRUE(run->tap("RatePanel.initRate.btnClose"));
  EXPECT_FALSE(shown("RatePanel"));
  EXPECT_EQ(run->takeClicks(), 1);
  EXPECT_FALSE(sh().stararete);

  // Both refusals on the second face close it and open nothing.
  for (const char* refusal : {"RatePanel.playRate.no_btn", "RatePanel.playRate.no_btn1"}) {
    rate(5);
    ASSERT_TRUE(shown("RatePanel.playRate")) << refusal;
    ASSERT_TRUE(run->tap(refusal));
    EXPECT_FALSE(shown("RatePanel")) << refusal;
    EXPECT_TRUE(urls().empty()) << refusal;
    EXPECT_EQ(run->takeClicks(), 1);
  }
  EXPECT_FALSE(run->storedRecord().get("Rate_Now").toBoolean());

  // Yes: recorded and written at once, then the store page.
  rate(4);
  ASSERT_TRUE(run->tap("RatePanel.playRate.yes_btn"));
  EXPECT_FALSE(shown("RatePanel"));
  EXPECT_TRUE(sh().Rate_Now);
  EXPECT_TRUE(run->storedRecord().get("Rate_Now").toBoolean());
  EXPECT_EQ(urls(), std::vector<std::string>{store});
  EXPECT_EQ(run->takeClicks(), 1);
}

TEST_F(shellonline_prompts, the_contact_prompt_leads_to_the_contact_page_or_away) {
  toMap();
  rate(2);
  ASSERT_TRUE(shown("FeedPanel"));
  ASSERT_TRUE(run->tap("FeedPanel.latr_btn"));
  EXPECT_FALSE(shown("FeedPanel"));
  EXPECT_FALSE(shown("contactPage"));
  EXPECT_EQ(run->takeClicks(), 1);

  rate(3);
  ASSERT_TRUE(shown("FeedPanel"));
  ASSERT_TRUE(run->tap("FeedPanel.email_btn"));
  EXPECT_FALSE(shown("FeedPanel"));
  EXPECT_TRUE(shown("contactPage"));
  EXPECT_EQ(run->takeClicks(), 2);  // the prompt's and the contact page's
  EXPECT_TRUE(urls().empty());
}

// ---- update prompts ----

TEST_F(shellonline_prompts, the_map_offers_the_update_reward_and_its_claim_pays_once) {
  EXPECT_EQ(sh().clip<TextField>("updatePop.version")->text(), sh().CurrentVer);
  sh().IsUpdateClicked = true;
  sh().version1 = sh().CurrentVer;
  sh().totalCoins = 10;
  toMap();  // the map's own reward test
  ASSERT_TRUE(shown("rewardPanel"));
  ASSERT_TRUE(run->tap("rewardPanel.claim"));
  EXPECT_EQ(sh().totalCoins, 60);
  EXPECT_FALSE(shown("rewardPanel"));
  EXPECT_EQ(run->storedRecord().get("tcoin").toInt(), 60);
  EXPECT_FALSE(run->storedRecord().get("IsUpdateClicked").toBoolean());
  EXPECT_EQ(sh().clip<TextField>("titlemove.coinTxt")->text(), "60");
  sh().clip("rewardPanel")->setVisible(true);
  run->tap("rewardPanel.claim");
  EXPECT_EQ(sh().totalCoins, 60);
}

TEST_F(shellonline_prompts, the_update_again_panel_records_its_close_and_frees_the_banner_area) {
  toMap();
  auto panel = sh().clip("Updateagainpanel");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->visible());
  panel->setVisible(true);
  sh().clip("addbase")->setVisible(true);
  sh().ssst = 17;
  ASSERT_TRUE(run->tap("Updateagainpanel.clbtn"));
  EXPECT_FALSE(panel->visible());
  EXPECT_FALSE(shown("addbase"));
  EXPECT_TRUE(sh().Updateagain);
  EXPECT_TRUE(sh().sharedobj3->get("Updateagain").toBoolean());
  EXPECT_EQ(sh().sharedobj3->get("saveUpdategame").toInt(), 17);
  EXPECT_EQ(run->takeClicks(), 1);

  // On the level page with no level loaded: the holder goes back to the top.
  sh().gotoAndStop("game page");
  auto holder = sh().clip("MC1");
  ASSERT_TRUE(holder);
  holder->setY(40);
  panel->setVisible(true);
  ASSERT_TRUE(run->tap("Updateagainpanel.clbtn"));
  EXPECT_EQ(holder->y(), 0);
  EXPECT_FALSE(sh().levelHosted());
}

TEST_F(shellonline_prompts, the_slow_loading_notice_closes_silently_and_resets_on_frame_2) {
  sh().gotoAndStop("game page");
  auto weak = sh().clip("weak");
  ASSERT_TRUE(weak);
  EXPECT_FALSE(weak->visible());
  weak->setVisible(true);
  run->takeClicks();
  ASSERT_TRUE(run->tap("weak.btnClose"));
  EXPECT_FALSE(weak->visible());
  EXPECT_EQ(run->takeClicks(), 0);
  weak->setVisible(true);
  weak->gotoAndStop(2);
  EXPECT_EQ(weak->currentFrame(), 1);
  EXPECT_FALSE(weak->visible());
}

}  // namespace
}  // namespace lf::shell::online
