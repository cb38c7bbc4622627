// The whole fixture level from its first room to the level-complete frame, and what the
// completion leaves behind; what a level movie's unload leaves behind.
#include <gtest/gtest.h>

#include "platform/tween/tween.h"
#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;
using levelfx::Coin;
using levelfx::Key;
using levelfx::Paper;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }
std::string slotPath(int k) { return mc("mcContent.mcContainer.i" + std::to_string(k)); }

TEST(engine_end, a_playthrough_ends_through_final_animation_on_cong_and_reports_it) {
  LevelHarness h;
  h.load();
  ASSERT_TRUE(h.startFresh()) << h.error();
  const std::string take = "\nadvance 2400\n";
  ASSERT_TRUE(h.run("tap " + mc("zoom1") + "\ntap " + mc("keyObj.oc") + take + "tap " +
                    mc("coinObj1.oc") + take + "tap " + mc("downbtn") + "\ntap " + mc("zoom2")))
      << h.error();
  // The key opens the box, which holds the paper; the paper's own view uses it up.
  ASSERT_TRUE(h.run("drag " + slotPath(2) + " " + mc("B") + "\nwait-frame " + mc("B") +
                    " 10 1000\ntap " + mc("B.PaperPickup.oc") + take + "tap " + slotPath(1) +
                    "\ntap " + mc("paperView") + "\ntap " +
                    mc("closeBtn1")))
      << h.error();
  EXPECT_EQ(h.strip(), (std::vector<int>{Coin}));
  ASSERT_TRUE(h.run("tap " + mc("downbtn") + "\ntap " + mc("main2") + "\ntap " + mc("zoom3") +
                    "\ntap " + mc("batteryObj.oc") + take + "tap " + mc("taskcompl.btclose") +
                    "\ntap " + mc("coinObj2.oc") + "\nadvance 400\ntap " + mc("taskcompl.btclose")))
      << h.error();
  ASSERT_TRUE(h.data().task1 && h.data().task2);
  ASSERT_EQ(h.strip(), (std::vector<int>{Battery, Coin}));
  ASSERT_TRUE(
      h.run("drag " + slotPath(1) + " " + mc("door") + "\nwait-frame " + mc("door") + " 20 2000"))
      << h.error();
  // The open door stops the clock: the score's time is fixed here.
  int seconds = h.data().timeCount;
  EXPECT_EQ(h.mc().id, 0u);
  h.advance(3000);
  EXPECT_EQ(h.data().timeCount, seconds);
  ASSERT_TRUE(h.data().task3);
  ASSERT_TRUE(h.mc().child("taskcompl")->visible());
  EXPECT_EQ(h.mc().find("taskcompl.mpan.Tbtn")->currentFrame(), 3);
  EXPECT_EQ(h.mc().find("taskcompl.Mission3.a1")->currentFrame(), 2);
  EXPECT_EQ(h.shell().gameRecord(levelfx::kLevel)->get("saved").toString(), "saved");

  ASSERT_TRUE(h.run("tap " + mc("taskcompl.btclose")));
  EXPECT_EQ(h.label(), "finalAnimation");
  // The end animation takes input away until its last frame, then moves on 10 ms later.
  h.advance(100);
  EXPECT_FALSE(h.mc().mouseEnabled());
  ASSERT_TRUE(h.run("wait-label " + std::string(kMc) + " cong 3000")) << h.error();
  EXPECT_TRUE(h.mc().mouseEnabled());
  auto p = h.sound().played();
  EXPECT_NE(std::find(p.begin(), p.end(), "end"), p.end());
  EXPECT_NE(std::find(p.begin(), p.end(), "tick"), p.end());

  EXPECT_EQ(h.mc().find<TextField>("score")->text(), engine::GameMc::scoreText(seconds));
  EXPECT_EQ(h.shell().completed, (std::vector<int32_t>{levelfx::kLevel}));
  EXPECT_EQ(h.shell().ratingChecks, 1);
  // The level-complete frame empties the record and files it.
  EXPECT_TRUE(h.shell().gameRecord(levelfx::kLevel)->empty());
  EXPECT_FALSE(h.data().key_taken);
  EXPECT_EQ(h.data().timeCount, 0);
  EXPECT_EQ(h.loop().pendingTaskCount(h.owner()), 0u);

  // Play again starts the level afresh at its start screen.
  ASSERT_TRUE(h.run("tap " + mc("playagnbtn")));
  EXPECT_EQ(h.label(), "start");
  EXPECT_FALSE(h.mc().child("continuebtn")->visible());
  h.restartApp();
  EXPECT_TRUE(h.shell().gameRecord(levelfx::kLevel)->empty());
}

TEST(engine_end, the_menu_button_of_cong_leaves_through_the_shell) {
  LevelHarness h;
  auto extra = Object::make();
  for (const char* k : {"task1", "task2", "task3", "task1_show", "task2_show", "task3_show"})
    extra->set(k, Value(true));
  ASSERT_TRUE(h.startSaved({}, "zoom3", extra));
  ASSERT_TRUE(h.run("wait-label " + std::string(kMc) + " cong 3000"));
  ASSERT_TRUE(h.run("tap " + mc("MainMeneumc")));
  EXPECT_EQ(h.shell().mainMenuCalls, 1);
  EXPECT_FALSE(h.loaded());
  EXPECT_TRUE(h.shell().gameRecord(levelfx::kLevel)->empty());
}

TEST(engine_end, unloading_a_level_drops_its_delayed_calls_intervals_tweens_and_sounds) {
  LevelHarness h;
  h.load();
  ASSERT_TRUE(h.startFresh());
  ASSERT_TRUE(h.run("tap " + mc("zoom2") + "\ntap " + mc("downbtn") + "\ntap " + mc("zoom1") +
                    "\ntap " + mc("keyObj.oc") + "\nadvance 400"));
  // Mid-pick-up: the name's delayed call, the clock and the message's hide are pending, a tween
  // runs, the music plays; all of them are the level's.
  OwnerId owner = h.owner();
  EXPECT_GE(h.loop().pendingTaskCount(owner), 3u);
  EXPECT_GT(tween::activeCount(), 0u);
  bool music = false;
  for (const auto& ch : h.mc().sounds()->mixer().playing()) {
    music |= ch->className() == "bgSound";
    EXPECT_EQ(ch->owner(), owner) << ch->className();
  }
  EXPECT_TRUE(music);
  h.unload();
  EXPECT_EQ(h.loop().pendingTaskCount(owner), 0u);
  EXPECT_EQ(tween::activeCount(), 0u);
  EXPECT_EQ(h.sound().activeCount(), 0u);
  h.advance(5000);  // nothing of the level runs any more
  EXPECT_EQ(h.loop().pendingTaskCount(), 0u);
}

TEST(engine_end, the_score_is_1000_plus_100000_per_second_and_infinity_at_zero) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {{300, "1333"}, {1000, "1100"}, {150, "1667"},
               {200, "1500"}, {1, "101000"},  {0, "Infinity"}};
  for (const auto& c : cases) EXPECT_EQ(engine::GameMc::scoreText(c.seconds), c.text) << c.seconds;
}

TEST(engine_end, a_level_completed_at_second_zero_shows_infinity) {
  LevelHarness h;
  auto extra = Object::make();
  for (const char* k : {"task1", "task2", "task3", "task1_show", "task2_show", "task3_show"})
    extra->set(k, Value(true));
  extra->set("timeCount", Value(0));
  ASSERT_TRUE(h.startSaved({}, "zoom3", extra));
  h.mc().pausevar = true;  // the clock does not count on the way to "cong"
  ASSERT_TRUE(h.run("wait-label " + std::string(kMc) + " cong 3000"));
  EXPECT_EQ(h.mc().find<TextField>("score")->text(), "Infinity");
}

// A level that gives every game at least one second scores a game of 0 s as one of 1 s, and a
// longer game as it is.
TEST(engine_end, a_least_time_for_the_score_counts_zero_seconds_as_that) {
  for (const auto& [seconds, text] : {std::pair{0, "101000"}, std::pair{200, "1500"}}) {
    SCOPED_TRACE(seconds);
    LevelHarness h;
    auto extra = Object::make();
    for (const char* k : {"task1", "task2", "task3", "task1_show", "task2_show", "task3_show"})
      extra->set(k, Value(true));
    extra->set("timeCount", Value(seconds));
    ASSERT_TRUE(h.startSaved([](engine::EngineOptions& o) { o.clock.scoreLeastSeconds = 1; },
                             {}, "zoom3", extra));
    h.mc().pausevar = true;
    ASSERT_TRUE(h.run("wait-label " + std::string(kMc) + " cong 3000"));
    EXPECT_EQ(h.mc().find<TextField>("score")->text(), text);
  }
}

}  // namespace
}  // namespace lf::enginetest
