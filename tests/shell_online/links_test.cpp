// The link dispatcher, the exit panel's question, the developer tools, the support popup and the
// share button.
#include <gtest/gtest.h>

#include "tests/shell_online/harness.h"

namespace lf::shell::online {
namespace {

using testing::Folder;
using testing::OnlineRun;

// Each test gets its own folder and a run without HTTP, already on the "lang" screen.
class shellonline_links : public ::testing::Test {
 protected:
  void SetUp() override {
    run = std::make_unique<OnlineRun>(dir.path(), testing::noHttp());
    // A timeout returns -1 and fails here; a fatal failure in SetUp keeps the test body from
    // running.
    ASSERT_GT(run->runToLabel("lang"), 0);
  }
  // The developer tools setting isn't part of the run, so a test that changes it would otherwise
  // pass its choice on to the next one.
  void TearDown() override { setDeveloperTools(kDeveloperBuild); }
  Shell& sh() { return *run->shell; }
  LocalLinks& links() { return run->services.links(); }
  // Reads the recorded calls without clearing them, so a test calls clearCalls() before each step
  // whose links it wants to see alone.
  std::vector<std::string> urls() {
    std::vector<std::string> u;
    for (const LinkCall& c : links().calls()) u.push_back(c.url);
    return u;
  }
  // Declared before run and so destroyed after it: the folder is still there while the run shuts
  // down.
  Folder dir;
  std::unique_ptr<OnlineRun> run;
};

TEST_F(shellonline_links, each_code_opens_its_link) {
  LinkTable& t = run->online().links.table;
  sh()._morestr1 = "https://store.example/tile";
  sh().PromoURL = "https://store.example/new-release";
  // Codes 6 and 9 take their links from the shell fields set just above, 55 and 255 from the link
  // table.
  const std::pair<int, std::string> cases[] = {
      {6, "https://store.example/tile"},
      {9, "https://store.example/new-release"},
      {55, run->online().links.storePage(t.app55)},
      {255, t.developerPage},
  };
  for (const auto& [code, url] : cases) {
    links().clearCalls();
    sh().promoval = code;
    sh().promoyesfun();
    EXPECT_EQ(urls(), std::vector<std::string>{url}) << code;
  }
  links().clearCalls();
  // A code with no link, such as 31, opens nothing.
  sh().promoval = 31;
  sh().promoyesfun();
  EXPECT_TRUE(urls().empty());
  // The more-games button: the developer page only, never the new-game link.
  sh()._urlString = "https://store.example/newgame";
  // Besides opening the page, the button moves id_Value from 255 to 256.
  sh().id_Value = 255;
  sh().moregameclkfun();
  EXPECT_EQ(urls(), std::vector<std::string>{t.developerPage});
  EXPECT_EQ(sh().id_Value, 256);
  links().clearCalls();
  // exlink(4) records its argument in urlno and opens the PromoURL set at the top of the test.
  sh().exlink(4);
  EXPECT_EQ(sh().urlno, 4);
  EXPECT_EQ(urls(), std::vector<std::string>{"https://store.example/new-release"});
}

TEST_F(shellonline_links, the_exit_panel_question_opens_the_pictured_app) {
  auto picture = sh().clip("exit_panel.picture1");
  ASSERT_TRUE(picture);
  // The picture's frame picks the app, but frame and index don't keep one offset: frame 3 goes
  // with index 2, frame 7 with index 5. Frame 8 has no app, so yes closes the question and opens
  // nothing.
  const std::pair<int, std::string> cases[] = {
      {3, run->online().links.storePage(run->online().links.table.exitPictureApps[2])},
      {7, run->online().links.storePage(run->online().links.table.exitPictureApps[5])},
      {8, ""}};
  for (const auto& [frame, url] : cases) {
    links().clearCalls();
    picture->gotoAndStop(frame);
    sh().onclickeeFF();
    EXPECT_TRUE(run->online().shown("promoyes2"));
    // The question has to be back on its first frame each time it opens, including after an
    // earlier yes.
    EXPECT_EQ(sh().clip("promoyes2")->currentFrame(), 1);
    ASSERT_TRUE(run->tap("promoyes2.yes"));
    EXPECT_FALSE(run->online().shown("promoyes2"));
    EXPECT_EQ(urls(), url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url});
  }
  // The picture is still on frame 8 from the last case, so this part shows that no closes the
  // question; an app frame would be needed to tell its links from those of yes.
  sh().onclickeeFF();
  links().clearCalls();
  ASSERT_TRUE(run->tap("promoyes2.no"));
  EXPECT_FALSE(run->online().shown("promoyes2"));
  EXPECT_TRUE(urls().empty());
}

TEST_F(shellonline_links, the_server_switch_exists_only_with_developer_tools) {
  setDeveloperTools(true);
  sh().gotoAndStop("gameselection");
  const std::string base = sh().services().config.contentServer;
  struct Step {
    int offline;
    std::string path;
  };
  // One entry per tap, in order, since each tap moves on from the state the last one left: local
  // server, then the dummy project, then the assets folder, where offlinecount becomes 15.
  const Step steps[] = {{0, run->online().links.table.localServer + "Farrowmere%20Escape/file/"},
                        {0, base + "dummy_projects/dummy-farrowmere/"},
                        {15, base + "farrowmere_assets/assets3/"}};
  for (const Step& s : steps) {
    ASSERT_TRUE(run->tap("servmc"));
    EXPECT_EQ(sh().offlinecount, s.offline);
    EXPECT_EQ(sh().server_path, s.path);
    EXPECT_EQ(sh().server_path.back(), '/');
  }
  // Three taps make a full round, so the switch is back on its first frame.
  EXPECT_EQ(sh().clip("servmc")->currentFrame(), 1);

  // Without them (a player's build), both clips are hidden and take nothing.
  setDeveloperTools(false);
  // Leaves the map and enters it again, so that its clips are set up with the tools now off.
  sh().gotoAndStop("lang");
  sh().gotoAndStop("gameselection");
  auto sw = sh().clip("servmc");
  ASSERT_TRUE(sw);
  EXPECT_FALSE(sw->visible());
  EXPECT_FALSE(sw->mouseEnabled());
  const std::string before = sh().server_path;
  sw->setVisible(true);  // even shown, nothing is bound
  // The result of the tap is ignored, as the clip may offer no tap point; what counts is that
  // server_path stays the same.
  run->tap("servmc");
  EXPECT_EQ(sh().server_path, before);
  sh().totalCoins = 40;
  run->tap("makeZero");
  // Calls the handler directly as well, so the 40 coins must survive even when the button is
  // bypassed.
  run->online().links.makezeroFun();
  EXPECT_EQ(sh().totalCoins, 40);
  EXPECT_FALSE(sh().clip("makeZero")->visible());
}

TEST_F(shellonline_links, the_support_popup_mails_in_the_current_language) {
  sh().languge = "german";
  sh().version = "3.1";
  // ContactDetails() picks the texts for the current language, so it runs after languge is set and
  // before the popup opens.
  sh().ContactDetails();
  sh().ContactFun();
  EXPECT_TRUE(run->online().shown("mailpop"));
  // German shows the txt1 clip in place of txt.
  EXPECT_TRUE(run->online().shown("mailpop.txt1"));
  EXPECT_FALSE(run->online().shown("mailpop.txt"));
  ASSERT_TRUE(run->tap("mailpop.mailostrel"));
  ASSERT_FALSE(links().calls().empty());
  const LinkCall& call = links().calls().back();
  EXPECT_EQ(call.kind, LinkKind::Mail);
  EXPECT_FALSE(call.refused);
  EXPECT_EQ(call.url, run->online().mail.link());
  // The link carries its texts percent-encoded, so the expected German subject is encoded before
  // the search.
  EXPECT_NE(call.url.find(percentEncode("Betreff: Problem/Feedback")), std::string::npos);
  EXPECT_NE(call.url.find(percentEncode("For Version") == "" ? "x" : percentEncode("3.1")),
            std::string::npos);
  // Another language, another mail; an unknown one keeps the last texts.
  sh().languge = "english";
  sh().ContactDetails();
  EXPECT_EQ(sh().subj, "Regarding Issue/Feedback");
  sh().languge = "nowhere";
  sh().ContactDetails();
  EXPECT_EQ(sh().subj, "Regarding Issue/Feedback");
  ASSERT_TRUE(run->tap("mailpop.btnClose"));
  EXPECT_FALSE(run->online().shown("mailpop"));
}

TEST(shellonline_share, the_map_share_button_hands_the_sheet_the_store_link_and_pays_nothing) {
  // Share support is read from the configuration a run is built with, so each case builds a new
  // run, on a fresh folder that holds no earlier record.
  for (bool supported : {true, false}) {
    SCOPED_TRACE(supported);
    Folder dir;
    testing::RunConfig c = testing::noHttp();
    c.services.links.shareSupported = supported;
    OnlineRun run(dir.path(), c);
    ASSERT_GT(run.runToLabel("lang"), 0);
    run.shell->gotoAndStop("gameselection");
    // Taken before the tap and compared at the end, to show that sharing leaves the balance alone.
    const int32_t coins = run.shell->totalCoins;
    run.services.links().clearCalls();
    ASSERT_TRUE(run.tap("titlemove.sharebtn"));
    const std::vector<LinkCall>& calls = run.services.links().calls();
    if (!supported) {
      EXPECT_TRUE(calls.empty()) << "without a share sheet the button does nothing";
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, LinkKind::Share);
    EXPECT_EQ(calls[0].text, "Download now");
    const ShellConfig& cfg = run.shell->services().config;
    // The shared link is the configured store link with the package id appended.
    EXPECT_EQ(calls[0].sharedUrl, cfg.storeLink + cfg.packageId);
    EXPECT_EQ(run.shell->totalCoins, coins);
  }
}

}  // namespace
}  // namespace lf::shell::online
