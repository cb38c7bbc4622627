// The play clock, pause, the sound switches and music, and the app going to the background.
#include <gtest/gtest.h>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

int musicLoops(LevelHarness& h) {
  int n = 0;
  for (const auto& ch : h.mc().sounds()->mixer().playing())
    if (ch->className() == "bgSound") ++n;
  return n;
}

class engine_clock : public ::testing::Test {
 protected:
  void SetUp() override {
    h.load();
    ASSERT_TRUE(h.startFresh()) << h.error();
  }
  std::string clockText() { return h.mc().find<TextField>("timeText")->text(); }
  LevelHarness h;
};

TEST_F(engine_clock, counts_seconds_shows_minutes_and_seconds_and_saves_them) {
  EXPECT_EQ(clockText(), "0:0");
  h.advance(1000);
  EXPECT_EQ(clockText(), "00:01");
  EXPECT_EQ(h.record()->get("timeCount").toInt(), 1);
  EXPECT_EQ(h.record()->get("saved").toString(), "saved");  // every tick writes the marker
  h.advance(58000);
  EXPECT_EQ(clockText(), "00:59");
  h.advance(1000);
  EXPECT_EQ(clockText(), "01:00");
  EXPECT_EQ(h.data().timeCount, 60);
  // Exactly one clock: nothing else of the level is pending in a quiet room.
  EXPECT_EQ(h.loop().pendingTaskCount(h.owner()), 1u);
}

TEST_F(engine_clock, pause_stops_the_clock_and_the_sounds_and_its_overlay_leads_back) {
  h.advance(3000);
  ASSERT_EQ(musicLoops(h), 1);
  ASSERT_TRUE(h.run("tap " + mc("pausebut")));
  EXPECT_TRUE(h.mc().pausevar);
  EXPECT_TRUE(h.shell().pauseOverlay->visible());
  EXPECT_EQ(musicLoops(h), 0);
  h.advance(5000);
  EXPECT_EQ(h.data().timeCount, 3);
  // The way back: the overlay is tapped away, the clock counts on and the music comes back.
  ASSERT_TRUE(h.run("tap pauseMc"));
  EXPECT_FALSE(h.shell().pauseOverlay->visible());
  EXPECT_FALSE(h.mc().pausevar);
  EXPECT_EQ(musicLoops(h), 1);
  h.advance(2000);
  EXPECT_EQ(h.data().timeCount, 5);
}

TEST(engine_pause, a_levels_own_pause_clip_leads_back_to_play) {
  LevelHarness h;
  h.load();
  h.mc().options().clock.pauseStyle = engine::PauseStyle::OwnClip;
  ASSERT_TRUE(h.startFresh()) << h.error();
  auto own = h.mc().child("pauseMc");
  ASSERT_TRUE(own);
  ASSERT_TRUE(h.run("tap " + mc("pausebut")));
  EXPECT_TRUE(h.mc().pausevar);
  EXPECT_EQ(own->currentFrame(), 2);
  EXPECT_FALSE(h.shell().pauseOverlay->visible());
  h.mc().soundreset();  // the shell's resume keeps a level paused behind its own pause clip
  EXPECT_TRUE(h.mc().pausevar);
  int t = h.data().timeCount;
  h.advance(3000);
  EXPECT_EQ(h.data().timeCount, t);
  ASSERT_TRUE(h.run("tap " + mc("pauseMc")));
  EXPECT_EQ(own->currentFrame(), 1);
  EXPECT_FALSE(h.mc().pausevar);
  h.advance(1000);
  EXPECT_EQ(h.data().timeCount, t + 1);
}

TEST_F(engine_clock, one_music_loop_at_a_time_and_the_music_button_switches_it) {
  EXPECT_EQ(musicLoops(h), 1);
  h.mc().levelsound();
  h.mc().soundreset();
  EXPECT_EQ(musicLoops(h), 1);
  // Off: every sound stops at once, the shell's switch flips.
  h.mc().playsound("KeyOpen");
  ASSERT_TRUE(h.run("tap " + mc("btnSound")));
  for (const auto& ch : h.mc().sounds()->mixer().playing())
    EXPECT_EQ(ch->className(), "ClickSnd1");  // only the button's own click, started after
  EXPECT_FALSE(h.shell().bgsoundoff);
  EXPECT_EQ(h.mc().child("btnSound")->currentFrame(), 2);
  h.mc().soundreset();
  EXPECT_EQ(musicLoops(h), 0);
  // On again: a new loop.
  ASSERT_TRUE(h.run("tap " + mc("btnSound")));
  EXPECT_TRUE(h.shell().bgsoundoff);
  EXPECT_EQ(musicLoops(h), 1);
}

// A movie whose document does not start the music at the hand-over has it from the game frame
// on, or, where its game frame leaves it to the level, from the music button: one loop, never
// a second over it.
TEST(engine_music, the_music_starts_with_the_game_as_one_loop) {
  for (bool starts : {true, false}) {
    SCOPED_TRACE(starts);
    LevelHarness h;
    h.load();
    h.mc().options().frames.gameFrameStartsMusic = starts;
    ASSERT_TRUE(h.startFresh()) << h.error();
    EXPECT_EQ(musicLoops(h), starts ? 1 : 0);
    // Off and on again with the music button: one loop either way.
    ASSERT_TRUE(h.run("tap " + mc("btnSound") + "\ntap " + mc("btnSound"))) << h.error();
    EXPECT_TRUE(h.shell().bgsoundoff);
    EXPECT_EQ(musicLoops(h), 1);
  }
}

TEST_F(engine_clock, effects_follow_the_shell_switch_that_the_effects_button_flips) {
  h.sound().clearEvents();
  ASSERT_TRUE(h.run("tap " + mc("btnMute")));
  EXPECT_FALSE(h.shell().effectsoundoff);
  EXPECT_EQ(h.mc().child("btnMute")->currentFrame(), 2);
  h.sound().clearEvents();
  h.mc().playsound("KeyOpen");
  EXPECT_TRUE(h.sound().played().empty());
  ASSERT_TRUE(h.run("tap " + mc("btnMute")));
  EXPECT_TRUE(h.shell().effectsoundoff);
  EXPECT_EQ(h.mc().child("btnMute")->currentFrame(), 1);
  h.mc().playsound("KeyOpen");
  auto p = h.sound().played();
  EXPECT_NE(std::find(p.begin(), p.end(), "KeyOpen"), p.end());
}

TEST_F(engine_clock, background_and_back_leaves_one_clock_and_one_set_of_handlers) {
  h.advance(2000);
  h.shell().deActivate();
  h.shell().deActivate();  // an ad and the system may both report it
  EXPECT_TRUE(h.mc().pausevar);
  EXPECT_EQ(h.loop().pendingTaskCount(h.owner()), 0u);
  h.advance(5000);
  EXPECT_EQ(h.data().timeCount, 2);
  ASSERT_TRUE(h.run("tap " + mc("zoom1")));
  EXPECT_EQ(h.label(), "main1");  // navigation is off in the background

  h.shell().continueFun();
  EXPECT_FALSE(h.mc().pausevar);
  EXPECT_EQ(h.loop().pendingTaskCount(h.owner()), 1u);
  h.advance(3000);
  EXPECT_EQ(h.data().timeCount, 5);
  ASSERT_TRUE(h.run("tap " + mc("zoom1")));
  EXPECT_EQ(h.label(), "zoom1");
  ASSERT_TRUE(h.run("tap " + mc("keyObj.oc")));
  h.advance(2400);
  EXPECT_EQ(h.strip(), (std::vector<int>{levelfx::Key}));
  // The slot answers its press once: one drag, and the drop puts it home.
  auto s = h.slot(1);
  double y = s->y();
  ASSERT_TRUE(h.run("press " + mc("mcContent.mcContainer.i1") + "\nmove 300 300"));
  EXPECT_NE(s->y(), y);
  ASSERT_TRUE(h.run("release " + mc("downbtn")));
  EXPECT_DOUBLE_EQ(s->y(), y);
}

}  // namespace
}  // namespace lf::enginetest
