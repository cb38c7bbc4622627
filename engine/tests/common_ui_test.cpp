// The common user-interface movie and its bridge: stand-alone until the shell fills it, then
// every operation reaches the shell.
#include "engine/common_ui.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"
#include "platform/time/loop.h"

namespace lf::engine {
namespace {

// The shell as the bridge reaches it; records what it is asked.
class RecordingShell : public Host {
 public:
  ObjectPtr gameRecord(int32_t) const override { return Object::make(); }
  void storeData1(const ObjectPtr&) override {}
  void responseFun() override {}
  void MainStorage() override {}
  DisplayObjectPtr getClass(std::string_view) override { return nullptr; }
  void Playsound(std::string_view) override {}
  void mutefun() override {}
  void bgmutefun() override {}
  std::shared_ptr<MovieClip> pauseMc() override { return nullptr; }
  void main_langfun() override { ++langPanels; }
  void shared_object(int32_t) override {}
  void MainMenu() override { ++mainMenus; }
  void checkRFun() override {}
  void rFun() override {}
  void ContactFun() override { ++contacts; }
  void shareGameFun() override { ++shares; }
  void earnCoins(int32_t s) override { earnStates.push_back(s); }
  void deductHint1PuzzleCoins(HelpCallback, int32_t, int32_t, int32_t) override {}
  void deductHintPuzzleCoins(int32_t, const Value&, HelpCallback done) override {
    hintCharge = std::move(done);
  }
  void deductSkipPuzzleCoinsAsk(int32_t, int32_t, HelpCallback) override {}
  void deductSkipPuzzleCoins(int32_t, const Value&, HelpCallback done) override {
    skipCharge = std::move(done);
  }
  void deductskipvideoCoins(int32_t, int32_t) override {}
  void deductWalkthroughCoins(int32_t) override {}
  void levelSkip_Main() override { ++levelSkips; }
  void rateusFun() override { ++ratings; }

  int mainMenus = 0, langPanels = 0, contacts = 0, shares = 0, levelSkips = 0, ratings = 0;
  std::vector<int32_t> earnStates;
  std::optional<HelpCallback> hintCharge, skipCharge;
};

class engine_common_ui : public ::testing::Test {
 protected:
  void SetUp() override {
    auto load = parseMovie(commonUiDescription(), kCommonUiMovie);
    ASSERT_TRUE(load) << load.error;
    movie = load.movie;
    lib = Library::create(movie);
    linkCommonUi(*lib);
  }
  void TearDown() override {
    // The bridge lives for the whole run; this test leaves it as it found it.
    auto b = CommonCode::getInstance();
    b->rootAccess = nullptr;
    b->isMobilePlatform = false;
    b->Language = "english";
  }
  std::shared_ptr<MovieClip> place(const char* symbol, const char* name) {
    auto c = lib->create(symbol);
    c->setName(name);
    stage->addChild(c);
    return c;
  }
  bool press(const DisplayObjectPtr& o) {
    auto p = findTapPoint(*stage, *o);
    if (!p) return false;
    stage->pointerMove(p->x, p->y);
    stage->pointerDown(p->x, p->y);
    stage->pointerUp(p->x, p->y);
    return true;
  }

  Loop loop;
  Loop::Scope scope{loop};
  std::shared_ptr<Stage> stage = Stage::create(800, 480, &loop);
  std::shared_ptr<const MovieDesc> movie;
  std::shared_ptr<Library> lib;
  RecordingShell shell;
};

TEST_F(engine_common_ui, the_description_holds_what_the_code_uses) {
  MovieUses u;
  for (const char* s : {"fGamePlayUI", "fGamePlayUI2", "fGamePlayUI3"})
    for (const char* p :
         {"coinT.earn_btn", "gemT.earn_btn", "walkthroughmc", "vmc.Vvalue", "coinT.txtCoins",
          "UIsetting", "settings_btn", "timeSlot", "timeText", "txtObject", "txtObject1"})
      u.paths.push_back({s, p, ""});
  for (const char* p : {"coin5", "hint_btn", "jk"}) {
    u.paths.push_back({"fGamePlayUI2", p, ""});
    u.paths.push_back({"fGamePlayUI3", p, ""});
  }
  for (const char* p : {"Levelskip", "btnMute", "btnMute1", "close_sound", "home_btn", "home_btn1",
                        "pause_btn", "rate_btn", "sharebtn.txt1", "supportbtn.txt1"})
    u.paths.push_back({"Settings_panel", p, ""});
  u.paths.push_back({"PauseUI", "MC", ""});
  u.paths.push_back({"Sharepop", "btnContinue", ""});
  u.paths.push_back({"Sharepop", "btnPlay", ""});
  u.paths.push_back({"Symbol14copy_106", "Vvalue", ""});
  u.paths.push_back({"Symbol5copy_83", "Svalue", ""});
  u.paths.push_back({"hint_mc", "mcCoinCount", ""});
  for (const char* p : {"Hhit1", "Hhit2", "Hhit3", "track", "thumb"})
    u.paths.push_back({"HScrollbar_2", p, ""});
  u.symbols = {"CommonCode",       "MHintani_mc",     "MHintani_mc1",    "Hand_Mc",
               "BtnLoad",          "btnNext",         "BtnHome",         "Symbol13_64",
               "Symbol21_32",      "Symbol35_65",     "Symbol1copy2_33", "Symbol17_17",
               "Symbol68copy8_81", "Symbol91copy2_3", "playbtn"};
  EXPECT_EQ(checkMovie(*movie, u), std::vector<std::string>{});
  auto doc = lib->createRoot();
  ASSERT_TRUE(doc);
}

TEST_F(engine_common_ui, stand_alone_first_then_every_operation_reaches_the_shell) {
  auto b = CommonCode::getInstance();
  ASSERT_EQ(b, CommonCode::getInstance());
  ASSERT_FALSE(b->isMobilePlatform);

  // Before the shell fills the bridge: help is granted at once, the home buttons do nothing.
  bool granted = false;
  b->skipThisHint(1, 1, [&](bool ok) { granted = ok; });
  EXPECT_TRUE(granted);
  granted = false;
  b->skipThisPuzzle([&](bool ok) { granted = ok; });
  EXPECT_TRUE(granted);
  auto settings = place("Settings_panel", "settings");
  EXPECT_FALSE(settings->child("home_btn")->visible());
  EXPECT_FALSE(settings->child("rate_btn")->visible());
  EXPECT_FALSE(settings->child("Levelskip")->visible());
  auto home = place("Symbol21_32", "home");
  EXPECT_FALSE(home->visible());
  auto bar = place("fGamePlayUI", "bar");
  EXPECT_FALSE(bar->child("vmc")->visible());
  b->funHome();
  EXPECT_EQ(shell.mainMenus, 0);
  settings->removeFromParent();
  home->removeFromParent();
  bar->removeFromParent();

  // The shell fills it (a level of 152 to 252 is about to start).
  b->rootAccess = &shell;
  b->isMobilePlatform = true;
  b->Language = "french";
  b->pausevar = true;
  settings = place("Settings_panel", "settings");
  EXPECT_TRUE(settings->child("home_btn")->visible());
  EXPECT_TRUE(settings->child("rate_btn")->visible());
  EXPECT_TRUE(settings->child("Levelskip")->visible());
  ASSERT_TRUE(press(settings->child("home_btn")));
  EXPECT_FALSE(b->pausevar);
  EXPECT_EQ(shell.mainMenus, 1);
  ASSERT_TRUE(press(settings->child("supportbtn")));
  ASSERT_TRUE(press(settings->child("sharebtn")));
  EXPECT_EQ(shell.contacts, 1);
  EXPECT_EQ(shell.shares, 1);
  b->pausevar = true;
  ASSERT_TRUE(press(settings->child("rate_btn")));  // closes the panel, then the rating step
  EXPECT_EQ(shell.ratings, 1);
  EXPECT_FALSE(b->pausevar);
  EXPECT_EQ(settings->parent(), nullptr);

  b->skipThisHint(1, 1, [&](bool ok) { granted = ok; });
  ASSERT_TRUE(shell.hintCharge);  // the shell's clue-card charge decides now
  granted = false;
  (*shell.hintCharge)(true);
  EXPECT_TRUE(granted);
  b->skipThisPuzzle([](bool) {});
  EXPECT_TRUE(shell.skipCharge);
  b->LevelSkip();
  EXPECT_EQ(shell.levelSkips, 1);

  bar = place("fGamePlayUI2", "bar");
  EXPECT_TRUE(bar->child("vmc")->visible());
  ASSERT_TRUE(press(bar->find("coinT.earn_btn")));
  EXPECT_EQ(shell.earnStates, (std::vector<int32_t>{Host::JUST_EARN_COINS}));
  auto text = place("Symbol17_17", "lang");
  EXPECT_EQ(text->currentLabel(), "french");
  auto langButton = place("Symbol1copy2_33", "langBtn");
  ASSERT_TRUE(press(langButton));
  EXPECT_EQ(shell.langPanels, 1);
  EXPECT_FALSE(place("BtnHome", "never")->visible());
}

TEST_F(engine_common_ui, the_pause_panel_and_the_continue_popup_lead_back_to_play) {
  auto b = CommonCode::getInstance();
  auto pause = place("PauseUI", "pause");
  pause->gotoAndStop(2);
  b->Menupausegame();
  ASSERT_TRUE(b->pausevar);
  ASSERT_TRUE(press(pause->child("MC")));
  EXPECT_EQ(pause->currentFrame(), 1);
  EXPECT_FALSE(b->pausevar);

  // The continue popup sends its parent to "game"; the load button the clip two levels up.
  auto holderInfo = std::make_shared<SymbolInfo>();
  holderInfo->name = "Holder";
  holderInfo->frames = 2;
  holderInfo->labels = {{"start", 1}, {"game", 2}};
  holderInfo->bounds = {0, 0, 800, 480};
  auto holder = std::make_shared<MovieClip>();
  holder->bindSymbol(holderInfo, nullptr);
  holder->construct();
  holder->stop();
  stage->addChild(holder);
  auto popup = lib->create("Sharepop");
  holder->addChild(popup);
  EXPECT_FALSE(popup->visible());
  popup->setVisible(true);
  ASSERT_TRUE(press(popup->child("btnContinue")));
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(holder->currentLabel(), "game");
}

}  // namespace
}  // namespace lf::engine
