// The screens over a hosted level: the app going to the background and back (a level the player
// paused comes back paused, a playing one plays on with one play clock, and the deactivation may
// be reported twice, by an ad and by the system, with the same result), and the language panel
// the level opens, whose choice the level takes anew.
#include <gtest/gtest.h>

#include "engine/document.h"
#include "engine/game_mc.h"
#include "platform/display/event.h"
#include "tests/shell_hosting/harness.h"

namespace lf::shell::hostingtest {
namespace {

class shellscreens_hosted : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.toMap());
    run.openLevel(5);
    ASSERT_TRUE(run.waitHosted(5));
    ASSERT_TRUE(run.playIntoRoom());
    ASSERT_NE(level(), nullptr);
  }
  engine::GameMc* level() { return run.hosting().driver(); }
  int clock() { return level()->state().timeCount; }
  bool overlayShown() { return run.sh().clip<DisplayObject>("pauseMc")->visible(); }
  void toBackgroundAndBack(int times) {
    for (int i = 0; i < times; ++i) run.sh().deActivate();
    run.loop.advance(5000);
    run.sh().Activate();
    ASSERT_TRUE(run.press("popupMc.continu"));
  }

  TempFolder dir;
  HostingRun run{dir.path()};
};

TEST_F(shellscreens_hosted, a_paused_level_comes_back_paused) {
  for (int reports : {1, 2}) {
    SCOPED_TRACE(reports);
    Event press(ev::MouseDown);
    level()->pauseGame(press);  // the level's pause button
    ASSERT_TRUE(overlayShown());
    const int before = clock();
    toBackgroundAndBack(reports);
    EXPECT_TRUE(overlayShown()) << "the pause overlay is up again";
    EXPECT_FALSE(run.sh().clip<DisplayObject>("popupMc")->visible());
    run.loop.advance(3000);
    EXPECT_EQ(clock(), before) << "the play clock stays stopped while paused";
    // The overlay's own way back still works.
    ASSERT_TRUE(run.press("pauseMc.MC"));
    EXPECT_FALSE(overlayShown());
    run.loop.advance(2000);
    EXPECT_EQ(clock(), before + 2);
  }
}

TEST_F(shellscreens_hosted, a_playing_level_plays_on_with_one_play_clock) {
  for (int reports : {1, 2}) {
    SCOPED_TRACE(reports);
    run.loop.advance(1000);
    const int before = clock();
    toBackgroundAndBack(reports);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(clock(), before) << "no ticks while in the background";
    run.loop.advance(3000);
    EXPECT_EQ(clock(), before + 3) << "one tick a second, not two";
  }
}

TEST_F(shellscreens_hosted, a_language_chosen_over_the_level_is_handed_to_it) {
  auto* doc = dynamic_cast<engine::LevelDocument*>(run.sh().MainRefMc.get());
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->languge, "english");
  ASSERT_TRUE(run.tapLevel("gameMc.homebtn"));
  run.openLevel(5);
  ASSERT_TRUE(run.waitHosted(5));
  doc = dynamic_cast<engine::LevelDocument*>(run.sh().MainRefMc.get());
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(run.tapLevel("gameMc.lan_btn"));  // the level's language button, on its title
  EXPECT_FALSE(run.sh().MainRefMc->visible()) << "the panel shows in place of the level";
  ASSERT_TRUE(run.sh().clip<DisplayObject>("languagePanel")->visible());
  ASSERT_TRUE(run.tap("languagePanel.l4"));
  ASSERT_TRUE(run.tap("Titlecontinue5"));
  EXPECT_EQ(run.sh().languge, "french");
  EXPECT_EQ(doc->languge, "french") << "handed to the level again";
  EXPECT_TRUE(run.sh().MainRefMc->visible());
  EXPECT_FALSE(run.sh().clip<DisplayObject>("languagePanel")->visible());
  EXPECT_EQ(run.storedRecord().get("languge").toString(), "french");
}

}  // namespace
}  // namespace lf::shell::hostingtest
