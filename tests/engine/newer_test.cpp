// The fixture level on the newer engine variant: free hints, one task, the end clip with its
// next-level button, the timed message, and its sound rules.
#include <gtest/gtest.h>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;
using levelfx::Key;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

ObjectPtr flags(std::initializer_list<const char*> names) {
  auto o = Object::make();
  for (const char* n : names) o->set(n, Value(true));
  return o;
}

engine::NewerGameMc& newer(LevelHarness& h) { return dynamic_cast<engine::NewerGameMc&>(h.mc()); }

int count(LevelHarness& h, const std::string& cls) {
  int n = 0;
  for (const auto& ch : h.mc().sounds()->mixer().playing()) n += ch->className() == cls;
  return n;
}

TEST(engine_newer, hints_are_free_and_nothing_is_listed) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key}, "zoom2", flags({"key_taken", "tutovar"}), true));
  ASSERT_TRUE(h.run("tap " + mc("hint_btn")));
  EXPECT_TRUE(h.shell().hintRequests.empty());
  EXPECT_EQ(h.mc().child("InvenHintpath_mc")->currentFrame(), 8);
  EXPECT_EQ(h.mc().ghintGlow->parent(), h.slot(1)->child("mj").get());
  ASSERT_TRUE(h.run("tap " + mc("downbtn") + "\ntap " + mc("hint_btn")));
  EXPECT_TRUE(h.mc().child("BGHintpath_mc")->visible());  // the room scan, free
  ASSERT_TRUE(h.run("tap " + mc("zoom1")));
  EXPECT_TRUE(h.shell().SarrShownHint->dense().empty());
  EXPECT_TRUE(h.shell().hintRequests.empty());
  // The close-up pointer gets its glow 20 ms after it shows.
  ASSERT_TRUE(h.run("tap " + mc("hint_btn")));
  auto pointer = h.mc().child("FreeZoomHintpath_mc");
  EXPECT_TRUE(pointer->visible());
  EXPECT_NE(h.mc().hintGlow->parent(), pointer->child("mcHintVis").get());
  h.advance(20);
  EXPECT_EQ(h.mc().hintGlow->parent(), pointer->child("mcHintVis").get());
}

TEST(engine_newer, while_the_tutorial_runs_only_item_hints_show_and_a_way_back_is_the_arrow) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({}, "zoom2", nullptr, true));
  ASSERT_FALSE(h.data().tutovar);
  ASSERT_TRUE(h.run("tap " + mc("hint_btn")));
  EXPECT_EQ(h.label(), "zoom2");  // no jump to the room
  auto down = h.mc().child("DownHintpath_mc");
  EXPECT_TRUE(down->visible());
  EXPECT_EQ(down->currentFrame(), 2);
  // A text card is not shown before the tutorial is over.
  LevelHarness p;
  ASSERT_TRUE(p.startSaved({levelfx::Paper}, "zoom1", nullptr, true));
  ASSERT_TRUE(p.run("tap " + mc("mcContent.mcContainer.i1") +
                    "\ntap " + mc("hint_btn")));
  EXPECT_FALSE(p.mc().child("mcHintContainer")->visible());
  p.data().tutovar = true;
  ASSERT_TRUE(p.run("tap " + mc("hint_btn")));
  EXPECT_TRUE(p.mc().child("mcHintContainer")->visible());
}

// The tutorial's skip: its button opens the confirmation; No leaves the tutorial running, Yes
// ends it (saved, so a continued game shows no skip) and clears the hint marks.
TEST(engine_newer, the_tutorial_skip_asks_and_its_yes_ends_the_tutorial) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({}, "main1", nullptr, true));
  auto skip = h.mc().child("tutorialskip");
  auto panel = h.mc().child("tutorialskip_mc");
  ASSERT_TRUE(skip->visible());
  EXPECT_FALSE(panel->visible());
  ASSERT_TRUE(h.run("tap " + mc("tutorialskip")));
  EXPECT_TRUE(panel->visible());
  ASSERT_TRUE(h.run("tap " + mc("tutorialskip_mc.nobtn")));
  EXPECT_FALSE(panel->visible());
  EXPECT_FALSE(h.data().tutovar);
  EXPECT_TRUE(skip->visible());

  ASSERT_TRUE(h.run("tap " + mc("hint_btn")));
  ASSERT_TRUE(h.run("tap " + mc("tutorialskip") + "\ntap " + mc("tutorialskip_mc.yesbtn")));
  EXPECT_FALSE(panel->visible());
  EXPECT_FALSE(skip->visible());
  EXPECT_TRUE(h.record()->get("tutovar").toBoolean());
  EXPECT_FALSE(h.record()->get("tut_new").toBoolean());
  EXPECT_FALSE(h.mc().child("BGHintpath_mc")->visible());

  LevelHarness again;
  ASSERT_TRUE(again.startSaved({}, "main1", flags({"tutovar"}), true));
  EXPECT_FALSE(again.mc().child("tutorialskip")->visible());
}

TEST(engine_newer, one_task_leads_straight_to_cong_whose_end_clip_offers_the_next_level) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery}, "zoom3", flags({"battery_taken", "tutovar"}), true));
  ASSERT_TRUE(h.run("drag " + mc("mcContent.mcContainer.i1") + " " + mc("door") + "\nwait-frame " +
                    mc("door") + " 20 2000"));
  ASSERT_TRUE(h.data().task2);
  EXPECT_FALSE(h.data().task3);
  EXPECT_EQ(h.mc().find("taskcompl.mpan.Tbtn")->currentFrame(), 3);
  ASSERT_TRUE(h.run("tap " + mc("taskcompl.btclose")));
  EXPECT_EQ(h.label(), "cong");
  EXPECT_EQ(h.shell().completed, (std::vector<int32_t>{levelfx::kLevel}));
  EXPECT_TRUE(h.shell().gameRecord(levelfx::kLevel)->empty());
  auto next = h.mc().find("endClip.next_level");
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->visible());
  h.advance(100);
  EXPECT_FALSE(h.mc().mouseEnabled());
  ASSERT_TRUE(h.run("wait-frame " + mc("endClip") + " 48 3000"));
  EXPECT_TRUE(h.mc().mouseEnabled());
  EXPECT_TRUE(next->visible());
  EXPECT_EQ(next->child("txt")->currentLabel(), "english");
  auto p = h.sound().played();
  for (const char* s : {"levelcomplete", "clapping", "tik"})
    EXPECT_NE(std::find(p.begin(), p.end(), s), p.end()) << s;
  ASSERT_TRUE(h.run("tap " + mc("endClip.next_level")));
  EXPECT_EQ(h.shell().nextLevelCalls, 1);
}

TEST(engine_newer, progress_steps_by_18_and_the_clock_writes_no_marker) {
  LevelHarness h;
  h.load("english", true);
  ASSERT_TRUE(h.startFresh()) << h.error();
  ASSERT_TRUE(h.run("tap " + mc("zoom1") + "\ntap " + mc("keyObj.oc") + "\nadvance 2400"));
  EXPECT_EQ(h.data().pcount, 18);
  EXPECT_EQ(h.mc().find("prog.lbar")->currentFrame(), 19);
  h.record()->remove("saved");
  h.advance(3000);
  EXPECT_GE(h.data().timeCount, 3);
  EXPECT_FALSE(h.record()->has("saved"));
}

TEST(engine_newer, a_timed_message_hides_after_1500_ms_counted_from_each_call) {
  LevelHarness h;
  h.load("english", true);
  ASSERT_TRUE(h.startFresh());
  auto m = h.mc().child("Mtxt");
  newer(h).MTxtFun(2);
  EXPECT_TRUE(m->visible());
  EXPECT_EQ(m->currentFrame(), 2);
  h.advance(1000);
  newer(h).MTxtFun(3);
  EXPECT_EQ(m->currentFrame(), 3);
  h.advance(499);
  EXPECT_TRUE(m->visible());
  h.advance(1);
  EXPECT_FALSE(m->visible());  // the first call's time is up
}

TEST(engine_newer, the_music_start_stops_other_sounds_and_start_buttons_use_the_documents_switch) {
  LevelHarness h;
  h.load("english", true);
  // getAccess already started the music: the game frame does not start a second loop.
  ASSERT_TRUE(h.startFresh());
  EXPECT_EQ(count(h, "bgSound"), 1);
  h.mc().playsound("KeyOpen");
  ASSERT_EQ(count(h, "KeyOpen"), 1);
  h.mc().levelsound();
  EXPECT_EQ(count(h, "KeyOpen"), 0);
  EXPECT_EQ(count(h, "bgSound"), 1);
  newer(h).playsoundKK("battery");
  EXPECT_EQ(count(h, "battery"), 1);
  EXPECT_EQ(count(h, "bgSound"), 1);
  // Effects switched off inside the level: the start screen's buttons still click, by the copy
  // of the switch taken at the hand-over.
  ASSERT_TRUE(h.run("tap " + mc("btnMute")));
  ASSERT_FALSE(h.shell().effectsoundoff);
  h.sound().clearEvents();
  h.mc().playsound1("arrowsnd");
  h.mc().playsound("arrowsnd");
  EXPECT_EQ(h.sound().played(), (std::vector<std::string>{"arrowsnd"}));
}

}  // namespace
}  // namespace lf::enginetest
