// Shipped levels: found in the app package, loaded after the loading clip has run, handed the
// shell, the options and the language, their state filed when they are left and restored when
// they are opened again (also after a restart); a level that is not built shows the load error.
#include <gtest/gtest.h>

#include "engine/document.h"
#include "engine/game_mc.h"
#include "platform/services/local_analytics.h"
#include "tests/shell_hosting/harness.h"
#include "tests/shell_hosting/level/hosting_level.h"

namespace lf::shell::hostingtest {
namespace {

engine::GameMc* logicOf(HostingRun& run) {
  return dynamic_cast<engine::GameMc*>(run.levelClip("gameMc").get());
}

engine::LevelDocument* docOf(HostingRun& run) {
  return dynamic_cast<engine::LevelDocument*>(run.sh().MainRefMc.get());
}

int eventsNamed(const std::filesystem::path& folder, const std::string& name,
                const std::string& levelName = "") {
  int n = 0;
  for (const AnalyticsRecord& r : readAnalyticsLog(folder))
    if (r.event == name && (levelName.empty() || r.params.value("level_name", "") == levelName))
      ++n;
  return n;
}

TEST(shellhosting_shipped, a_shipped_level_is_handed_the_shell_and_keeps_its_state) {
  TempFolder dir;
  {
    HostingRun run(dir.path());
    ASSERT_TRUE(run.toMap());
    run.openLevel(5);
    // The loading clip plays first; the load starts at its last frame.
    auto bar = run.sh().clip("LoaderBar1");
    ASSERT_TRUE(bar && bar->visible());
    EXPECT_FALSE(run.sh().clip<DisplayObject>("LoaderBar")->visible());
    run.loop.advance(1000);
    EXPECT_EQ(run.sh().clip("MC1")->numChildren(), 0) << "loaded before the clip ended";
    ASSERT_TRUE(run.waitHosted(5));

    Shell& sh = run.sh();
    auto* doc = docOf(run);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->parentContainer, static_cast<engine::Host*>(&sh));
    EXPECT_EQ(doc->obj, sh.obj);
    EXPECT_TRUE(sh.obj->get("ycon").toBoolean());
    EXPECT_EQ(doc->languge, sh.languge);
    EXPECT_EQ(doc->WalkThrough_url_no, 5);
    EXPECT_EQ(doc->bbj, sh.gameRecord(5)) << "the level writes into the shell's own record";
    EXPECT_EQ(sh.clearLevelArray->get(5).toInt(), 5);
    EXPECT_EQ(sh.FinarrShownHint->get(5).toInt(), 1);
    EXPECT_EQ(eventsNamed(dir.path(), "LEVEL_START", "5"), 1);

    ASSERT_TRUE(run.playIntoRoom());
    ASSERT_TRUE(run.tapLevel("gameMc.lampbtn"));
    run.loop.advance(3100);  // three ticks of the play clock
    ASSERT_TRUE(run.tapLevel("gameMc.homebtn"));
    EXPECT_EQ(run.label(), "gameselection");
    EXPECT_EQ(run.hosting().loader()->state(), movie::Loader::State::Idle);
    // Filed in its range file on leaving.
    Value band = run.storedFile("File1to20.conf");
    EXPECT_TRUE(band.get("Game5").get("lamp_on").toBoolean());
    EXPECT_EQ(band.get("Game5").get("saved").toString(), "saved");
    EXPECT_GE(band.get("Game5").get("timeCount").toInt(), 3);

    // Opened again in the same run: the saved game is offered and restored.
    run.openLevel(5);
    ASSERT_TRUE(run.waitHosted(5));
    ASSERT_TRUE(run.levelClip("gameMc.continuebtn")->visible());
    ASSERT_TRUE(run.playIntoRoom(true));
    EXPECT_TRUE(logicOf(run)->state().get("lamp_on").toBoolean());
    EXPECT_EQ(eventsNamed(dir.path(), "LEVEL_START", "5"), 2);
    ASSERT_TRUE(run.tapLevel("gameMc.homebtn"));
  }
  // The app ends without going to the background first (killed): a later start reads the
  // filed state back from the range file, and the level is not taken for a first start.
  HostingRun again(dir.path());
  ASSERT_TRUE(again.toMap());
  again.openLevel(5);
  ASSERT_TRUE(again.waitHosted(5));
  ASSERT_TRUE(again.playIntoRoom(true));
  auto* logic = logicOf(again);
  ASSERT_NE(logic, nullptr);
  EXPECT_TRUE(logic->state().get("lamp_on").toBoolean());
  EXPECT_GE(logic->state().get("timeCount").toInt(), 3);
}

TEST(shellhosting_shipped, the_first_start_of_a_shipped_level_begins_afresh) {
  TempFolder dir;
  HostingRun run(dir.path());
  ASSERT_TRUE(run.toMap());
  // A record left by an older install, never started with this record.
  run.sh().rangeObject(0)->set("Game10", Value(Object::make({{"saved", Value("saved")},
                                                              {"lamp_on", Value(true)}})));
  run.openLevel(10);
  ASSERT_TRUE(run.waitHosted(10));
  EXPECT_FALSE(run.levelClip("gameMc.continuebtn")->visible());
  EXPECT_FALSE(logicOf(run)->state().get("lamp_on").toBoolean());
  EXPECT_EQ(run.sh().clearLevelArray->get(10).toInt(), 10);
}

TEST(shellhosting_shipped, a_movie_holding_another_number_binds_the_record_of_the_level_shown) {
  TempFolder dir;
  RunOptions o;
  o.shipped = {};
  HostingRun run(dir.path(), o);
  // Level 253's movie calls itself 52.
  movie::ShippedMovie m;
  m.name = "Game253";
  m.level = 253;
  m.description = lf::hostingtest::levelDescription(52);
  m.link = &lf::hostingtest::linkShippedLevel;
  run.registry.add(std::move(m));
  ASSERT_TRUE(run.toMap());
  run.openLevel(253);
  ASSERT_TRUE(run.waitHosted(253));
  auto* doc = docOf(run);
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->WalkThrough_url_no, 253);
  EXPECT_EQ(doc->bbj, run.sh().gameRecord(253));
  EXPECT_FALSE(run.sh().clearLevelArray->get(253).toBoolean()) << "253..256 are not marked";
}

TEST(shellhosting_shipped, a_level_that_is_not_built_shows_the_load_error) {
  TempFolder dir;
  HostingRun run(dir.path());
  ASSERT_TRUE(run.toMap());
  run.openLevel(17);  // no "Game17" in the package
  ASSERT_TRUE(run.waitRetry());
  Shell& sh = run.sh();
  EXPECT_TRUE(sh.clip<DisplayObject>("Homebtn")->visible());
  EXPECT_FALSE(sh.clip<DisplayObject>("loadTxt")->visible());
  EXPECT_EQ(sh.clip("MC1")->numChildren(), 0);
  // Home: back to the map 300 ms later; a shipped number's files are never deleted.
  ASSERT_TRUE(run.tap("Homebtn"));
  run.loop.advance(299);
  EXPECT_EQ(run.label(), "game page");
  run.loop.advance(2);
  EXPECT_EQ(run.label(), "gameselection");
}

// The map tells which levels play here: every tile shows its number (the star tiles too);
// one that is neither in the package nor on a configured server is greyed and locked, and its
// tap still opens the level page with the load error.
TEST(shellhosting_shipped, map_tiles_show_their_number_and_lock_what_cannot_be_played) {
  struct Tile {
    int level;
    bool playable;  // in the package (1, 5, 10, 253, 254, 256), or on the server (22..252)
  };
  auto expectTiles = [](HostingRun& run, const std::vector<Tile>& tiles, const char* what) {
    for (const Tile& t : tiles) {
      auto button = run.sh().clip("titlemove.TotalLevel.L" + std::to_string(t.level));
      ASSERT_TRUE(button) << t.level;
      auto txt = button->getChildByName("Txt");
      auto field = txt ? txt->as<TextField>() : nullptr;
      ASSERT_TRUE(field) << t.level;
      // The four last levels' buttons carry no number.
      EXPECT_EQ(field->text(), t.level <= 252 ? std::to_string(t.level) : "") << t.level;
      auto lock = button->getChildByName("lock");
      ASSERT_TRUE(lock) << t.level;
      EXPECT_EQ(lock->visible(), !t.playable) << what << " " << t.level;
      EXPECT_EQ(button->alpha() < 1, !t.playable) << what << " " << t.level;
    }
  };
  TempFolder dir;
  {
    HostingRun run(dir.path());  // no server
    ASSERT_TRUE(run.toMap());
    run.loop.advance(100);
    expectTiles(run, {{1, true}, {2, false}, {5, true}, {253, true}, {255, false}, {256, true}},
                "without a server");
    run.sh().clip("titlemove.TotalLevel")->gotoAndStop(2);
    run.loop.advance(50);
    expectTiles(run, {{22, false}, {30, false}}, "without a server");
    // A locked tile still opens its page, which says the level cannot be loaded.
    run.sh().clip("titlemove.TotalLevel")->gotoAndStop(1);
    run.loop.advance(50);
    ASSERT_TRUE(run.tap("titlemove.TotalLevel.L2"));
    ASSERT_TRUE(run.waitRetry());
  }
  RunOptions withServer;
  withServer.server = "http://127.0.0.1:9/";
  HostingRun run(dir.path(), withServer);
  ASSERT_TRUE(run.toMap());
  run.loop.advance(100);
  expectTiles(run, {{1, true}, {2, false}, {255, false}}, "with a server");
  run.sh().clip("titlemove.TotalLevel")->gotoAndStop(2);
  run.loop.advance(50);
  expectTiles(run, {{22, true}, {30, true}}, "with a server");
}

TEST(shellhosting_shipped, home_pressed_while_the_loading_clip_plays_loads_nothing) {
  TempFolder dir;
  HostingRun run(dir.path());
  ASSERT_TRUE(run.toMap());
  run.openLevel(1);
  run.loop.advance(1700);  // the home button shows after 1600 ms
  ASSERT_TRUE(run.tap("Homebtn"));
  run.loop.advance(3000);
  EXPECT_EQ(run.label(), "gameselection");
  EXPECT_EQ(run.sh().clip("LoaderBar1"), nullptr) << "the level page is gone";
  EXPECT_EQ(run.hosting().loader()->state(), movie::Loader::State::Idle);
  EXPECT_EQ(eventsNamed(dir.path(), "LEVEL_START"), 0);
}

}  // namespace
}  // namespace lf::shell::hostingtest
