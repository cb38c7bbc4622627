// Save and restore of the level state: quitting in the middle and starting again, the saved-game
// popup, a fresh start, and the rule that only the level-complete frame empties the record.
#include <gtest/gtest.h>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;
using levelfx::Coin;
using levelfx::Key;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

// Plays a fresh game to the middle: key and coin from zoom1, the battery in zoom3 (task 1),
// then a few seconds in zoom3.
void playToTheMiddle(LevelHarness& h) {
  h.load();
  ASSERT_TRUE(h.startFresh()) << h.error();
  ASSERT_TRUE(h.run("tap " + mc("zoom1") + "\ntap " + mc("keyObj.oc") + "\nadvance 2400\n" +
                    "tap " + mc("coinObj1.oc") + "\nadvance 2400\n" + "tap " + mc("downbtn") +
                    "\ntap " + mc("main2") + "\ntap " + mc("zoom3") + "\n" + "tap " +
                    mc("batteryObj.oc") + "\nadvance 2400\n" + "tap " + mc("taskcompl.btclose") +
                    "\nadvance 3000"))
      << h.error();
  ASSERT_EQ(h.label(), "zoom3");
  ASSERT_TRUE(h.data().task1_show);
}

struct Snapshot {
  std::vector<int> strip;
  int timeCount, pcount, coins;
  bool key, battery, task1, task1_show;
};

Snapshot snap(LevelHarness& h) {
  auto& d = h.data();
  return {h.strip(),   d.timeCount,     d.pcount, d.Gobj[1],
          d.key_taken, d.battery_taken, d.task1,  d.task1_show};
}

void expectSame(const Snapshot& a, const Snapshot& b) {
  EXPECT_EQ(a.strip, b.strip);
  EXPECT_EQ(a.timeCount, b.timeCount);
  EXPECT_EQ(a.pcount, b.pcount);
  EXPECT_EQ(a.coins, b.coins);
  EXPECT_EQ(a.key, b.key);
  EXPECT_EQ(a.battery, b.battery);
  EXPECT_EQ(a.task1, b.task1);
  EXPECT_EQ(a.task1_show, b.task1_show);
}

// After a restart: the start screen offers Continue, Play asks through the popup, and the
// popup's Continue resumes the game.
void resumeThroughThePopup(LevelHarness& h) {
  h.load();
  ASSERT_EQ(h.label(), "start");
  EXPECT_TRUE(h.mc().child("continuebtn")->visible());
  ASSERT_TRUE(h.run("tap " + mc("playbtn")));
  auto popup = h.mc().child("sharedPopup");
  ASSERT_TRUE(popup->visible());
  EXPECT_EQ(popup->child("btnContinue")->currentLabel(), "english");
  ASSERT_TRUE(h.run("tap " + mc("sharedPopup.btnContinue") + "\nadvance 10")) << h.error();
}

// Which markers tell a game under way: the first alone; with a second, both; with the second
// told to stand alone, only it (the first then decides nothing but the clock's first text).
TEST(engine_save, the_markers_that_tell_a_game_under_way) {
  struct Case {
    bool withCheck, checkAlone, saved, savedt, underWay;
  } cases[] = {
      {false, false, true, false, true},  {false, false, false, true, false},
      {true, false, true, false, false},  {true, false, true, true, true},
      {true, true, true, false, false},   {true, true, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.withCheck << c.checkAlone << c.saved << c.savedt);
    LevelHarness h;
    h.load();
    auto& o = h.mc().options().save;
    if (c.withCheck) o.check = engine::Marker{.key = "saveCheck", .value = "savedt"};
    o.checkAlone = c.checkAlone;
    auto rec = Object::make();
    if (c.saved) rec->set("saved", Value("saved"));
    if (c.savedt) rec->set("saveCheck", Value("savedt"));
    h.mc().sharedobj.data = rec;
    EXPECT_EQ(h.mc().hasSavedGame(), c.underWay);
  }
}

TEST(engine_save, leaving_through_main_menu_and_starting_again_restores_the_game) {
  LevelHarness h;
  playToTheMiddle(h);
  Snapshot before = snap(h);
  ASSERT_EQ(before.strip, (std::vector<int>{Battery, Coin, Key}));
  h.shell().MainMenu();
  EXPECT_FALSE(h.loaded());

  h.restartApp();  // the record comes back from the range file on disk
  resumeThroughThePopup(h);
  EXPECT_EQ(h.label(), "zoom3");
  expectSame(snap(h), before);
  EXPECT_EQ(h.mc().find("prog.lbar")->currentFrame(), before.pcount + 1);
  EXPECT_FALSE(h.mc().child("taskcompl")->visible());  // task 1 was shown already
  EXPECT_FALSE(h.mc().child("batteryObj")->child("oc")->visible());
  // The clock goes on from the saved time.
  h.advance(1000);
  EXPECT_EQ(h.data().timeCount, before.timeCount + 1);
  int t = before.timeCount + 1;
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  EXPECT_EQ(h.mc().find<TextField>("timeText")->text(), two(t / 60) + ":" + two(t % 60));
}

TEST(engine_save, going_to_the_background_files_the_game_so_a_killed_app_resumes_it) {
  LevelHarness h;
  playToTheMiddle(h);
  Snapshot before = snap(h);
  h.shell().deActivate();
  h.restartApp();  // the app dies in the background
  h.load();
  ASSERT_TRUE(h.run("tap " + mc("continuebtn") + "\nadvance 10"));
  EXPECT_EQ(h.label(), "zoom3");
  expectSame(snap(h), before);
}

TEST(engine_save, a_new_game_over_a_saved_one_resets_everything_and_files_an_empty_record) {
  LevelHarness h;
  playToTheMiddle(h);
  h.shell().MainMenu();
  h.restartApp();
  h.load();
  ASSERT_TRUE(h.run("tap " + mc("playbtn") + "\ntap " + mc("sharedPopup.btnPlay")));
  EXPECT_EQ(h.label(), "inst");
  // The shell holds the emptied record at once, before any new progress, and so does its file.
  EXPECT_TRUE(h.shell().gameRecord(levelfx::kLevel)->empty());
  h.restartApp();
  EXPECT_TRUE(h.shell().gameRecord(levelfx::kLevel)->empty());
  h.load();
  EXPECT_FALSE(h.mc().child("continuebtn")->visible());
  ASSERT_TRUE(h.run("tap " + mc("playbtn")));
  EXPECT_EQ(h.label(), "inst");  // no popup without a saved game
  ASSERT_TRUE(h.run("tap " + mc("backbtn") + "\nadvance 10"));
  EXPECT_EQ(h.label(), "main1");
  EXPECT_TRUE(h.strip().empty());
  EXPECT_EQ(h.data().timeCount, 0);
  EXPECT_EQ(h.data().pcount, 0);
  EXPECT_FALSE(h.data().key_taken);
  EXPECT_FALSE(h.data().task1);
  EXPECT_EQ(h.data().Gobj[1], 0);
  EXPECT_EQ(h.data().currentlabel.text(), "main1");
  EXPECT_TRUE(h.mc().child("taskcompl")->visible());  // a fresh game opens the task panel
}

TEST(engine_save, a_second_hand_over_restores_the_same_game_again) {
  LevelHarness h;
  playToTheMiddle(h);
  Snapshot before = snap(h);
  h.shell().MainMenu();
  h.load();
  // A language change on the start screen hands the level over once more.
  h.doc().getAccess(h.shell(), Object::make(), "french");
  EXPECT_EQ(h.doc().languge, "french");
  EXPECT_TRUE(h.mc().child("continuebtn")->visible());
  ASSERT_TRUE(h.run("tap " + mc("continuebtn") + "\nadvance 10"));
  expectSame(snap(h), before);
}

// A pick-up's progress step shows as its flight starts but goes into the record with the item's
// flag as it lands: a quit at any instant of the flight, then a continue, counts it once.
TEST(engine_save, a_quit_during_a_pick_up_flight_counts_its_progress_step_once) {
  for (double quitAfterMs : {0.0, 400.0, 1500.0, 2290.0, 2400.0}) {
    SCOPED_TRACE("quit after " + std::to_string(quitAfterMs) + " ms");
    LevelHarness h;
    h.load();
    ASSERT_TRUE(h.startFresh()) << h.error();
    ASSERT_TRUE(h.run("tap " + mc("zoom1") + "\ntap " + mc("keyObj.oc"))) << h.error();
    EXPECT_EQ(h.data().pcount, 4);  // the bar moves at once
    h.advance(quitAfterMs);
    h.shell().MainMenu();

    h.restartApp();
    h.load();
    ASSERT_TRUE(h.run("tap " + mc("continuebtn") + "\nadvance 10")) << h.error();
    ASSERT_EQ(h.label(), "zoom1");
    if (!h.data().key_taken) {
      EXPECT_EQ(h.data().pcount, 0);
      ASSERT_TRUE(h.run("tap " + mc("keyObj.oc") + "\nadvance 2400")) << h.error();
    }
    EXPECT_TRUE(h.data().key_taken);
    EXPECT_EQ(h.data().pcount, 4);
    EXPECT_EQ(h.record()->get("pcount").toInt(), 4);
    EXPECT_EQ(h.strip(), (std::vector<int>{Key}));
  }
}

TEST(engine_save, quitting_on_the_last_task_panel_keeps_the_level) {
  LevelHarness h;
  auto extra = Object::make();
  for (const char* k : {"key_taken", "coin_taken1", "coin_taken2", "battery_taken", "box_hit",
                        "paper_taken", "paper_Seen", "task1", "task2", "task1_show", "task2_show"})
    extra->set(k, Value(true));
  ASSERT_TRUE(h.startSaved({Battery}, "zoom3", extra));
  ASSERT_TRUE(h.run("drag " + mc("mcContent.mcContainer.i1") + " " + mc("door")));
  ASSERT_TRUE(h.run("wait-frame " + mc("door") + " 20 2000"));
  ASSERT_TRUE(h.data().task3);
  ASSERT_TRUE(h.mc().child("taskcompl")->visible());
  h.shell().MainMenu();
  ObjectPtr kept = h.shell().gameRecord(levelfx::kLevel);
  EXPECT_EQ(kept->get("saved").toString(), "saved");
  EXPECT_TRUE(kept->get("task3").toBoolean());

  h.restartApp();
  h.load();
  ASSERT_TRUE(h.run("tap " + mc("continuebtn") + "\nadvance 10"));
  // Its tasks all done, the game is won: the start goes on to the level's end with every task
  // shown, and no panel is left to close.
  EXPECT_EQ(h.label(), "finalAnimation");
  EXPECT_FALSE(h.mc().child("taskcompl")->visible());
  EXPECT_TRUE(h.data().task_show);
  // Quitting during the level-end animation still keeps the record.
  h.shell().MainMenu();
  EXPECT_EQ(h.shell().gameRecord(levelfx::kLevel)->get("saved").toString(), "saved");
}

}  // namespace
}  // namespace lf::enginetest
