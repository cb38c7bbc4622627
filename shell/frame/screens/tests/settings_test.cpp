// The settings panel, its two sound switches, the level map's effects switch and the sign-in
// popup.
#include <gtest/gtest.h>

#include "shell/frame/screens/tests/screens_run.h"

namespace lf::shell {
namespace {

using screens_test::playing;
using screens_test::plays;
using screens_test::toMap;
using testing::ShellRun;
using testing::TempFolder;

class shellscreens_settings : public ::testing::Test {
 protected:
  void SetUp() override {
    toMap(run);
    ASSERT_TRUE(run.press("titlemove.settingmc"));
  }
  MovieClip& clip(const std::string& path) { return *run.shell->find<MovieClip>(path); }
  bool stored(const char* key) { return run.storedRecord().get(key).toBoolean(); }
  TempFolder dir;
  ShellRun run{dir.path()};
};

TEST_F(shellscreens_settings, a_first_start_shows_every_switch_on) {
  EXPECT_TRUE(clip("settMC").visible());
  EXPECT_EQ(clip("settMC.btnMute").currentFrame(), 1);
  EXPECT_EQ(clip("settMC.btnSound").currentFrame(), 1);
  EXPECT_EQ(clip("btnMute").currentFrame(), 1);
  EXPECT_EQ(clip("settMC.txt1").currentFrameLabel(), "english");
}

TEST_F(shellscreens_settings, music_off_stops_every_sound_and_on_starts_the_menu_loop) {
  run.shell->Playsound("boxsound");
  ASSERT_EQ(playing(run, "Mainsound"), 1);
  ASSERT_EQ(playing(run, "boxsound"), 1);
  ASSERT_TRUE(run.tap("settMC.btnSound"));
  EXPECT_EQ(run.mixer.playingCount(), 0u);
  EXPECT_FALSE(stored("bgsoundoff"));
  run.soundBackend.clearEvents();
  ASSERT_TRUE(run.tap("settMC.btnSound"));
  EXPECT_EQ(plays(run, "click"), 1);
  EXPECT_TRUE(stored("bgsoundoff"));
  EXPECT_EQ(playing(run, "Mainsound"), 1);
}

TEST_F(shellscreens_settings, the_effects_switch_makes_no_click_and_lets_a_playing_effect_end) {
  run.shell->Playsound("boxsound");
  run.soundBackend.clearEvents();
  ASSERT_TRUE(run.tap("settMC.btnMute"));
  EXPECT_FALSE(run.shell->effectsoundoff);
  EXPECT_FALSE(stored("effectsoundoff"));
  EXPECT_EQ(playing(run, "boxsound"), 1);  // goes on to its end
  run.shell->Playsound("boxsound");
  run.shell->ClickSound();
  ASSERT_TRUE(run.tap("settMC.btnMute"));
  EXPECT_TRUE(stored("effectsoundoff"));
  EXPECT_EQ(plays(run, "click"), 0);
  EXPECT_EQ(plays(run, "boxsound"), 0);
}

TEST_F(shellscreens_settings, a_level_that_turns_effects_off_shows_on_the_next_opening) {
  run.shell->mutefun();
  ASSERT_TRUE(run.press("settMC.clos"));
  EXPECT_FALSE(clip("settMC").visible());
  ASSERT_TRUE(run.press("titlemove.settingmc"));
  EXPECT_EQ(clip("settMC.btnMute").currentFrame(), 2);
  const uint64_t writes = run.shell->mainWrites();
  run.shell->mutefun();
  run.shell->mutefun();
  EXPECT_FALSE(run.shell->effectsoundoff);
  EXPECT_EQ(run.shell->mainWrites() - writes, 2u);
  run.shell->bgmutefun();
  EXPECT_FALSE(stored("bgsoundoff"));
}

// The menu loop is started again only when its channel is silent: the level map's effects
// switch asks for it at every tap.
TEST_F(shellscreens_settings, the_level_map_switch_never_stacks_menu_loops) {
  ASSERT_TRUE(run.press("settMC.clos"));
  run.soundBackend.clearEvents();
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(run.tap("btnMute"));
  EXPECT_EQ(playing(run, "Mainsound"), 1);
  EXPECT_EQ(plays(run, "Mainsound"), 0);
  EXPECT_EQ(plays(run, "click"), 0);  // the switch plays no click
  EXPECT_TRUE(stored("effectsoundoff"));
  // With music off the same switch stops the menu channel.
  run.shell->bgsoundoff = false;
  ASSERT_TRUE(run.tap("btnMute"));
  EXPECT_EQ(playing(run, "Mainsound"), 0);
}

TEST_F(shellscreens_settings, the_panel_buttons) {
  // privacy: the notice over the panel, which stays open
  ASSERT_TRUE(run.tap("settMC.privacy"));
  EXPECT_TRUE(clip("privacy").visible());
  EXPECT_TRUE(clip("settMC").visible());
  run.shell->ClsPopup();
  // language: the panel closes, the language panel opens
  ASSERT_TRUE(run.press("settMC.languag"));
  EXPECT_FALSE(clip("settMC").visible());
  EXPECT_TRUE(clip("languagePanel").visible());
  EXPECT_TRUE(clip("Titlecontinue5").visible());
  ASSERT_TRUE(run.press("Titlecontinue5"));
  // how to play: the help page
  ASSERT_TRUE(run.press("settMC.playbtn"));
  EXPECT_EQ(run.shell->currentFrame(), 12);
}

TEST_F(shellscreens_settings, the_sign_in_popup_rests_hidden_and_closes_with_a_click) {
  auto popup = run.shell->find<MovieClip>("loginpopup");
  ASSERT_TRUE(popup);
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(popup->currentFrame(), 1);
  EXPECT_FALSE(popup->isPlaying());
  popup->setVisible(true);
  run.soundBackend.clearEvents();
  ASSERT_TRUE(run.tap("loginpopup.clbtn"));
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(plays(run, "click"), 1);
}

}  // namespace
}  // namespace lf::shell
