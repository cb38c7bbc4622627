// Scene navigation by the name of the innermost tapped object, and the game frame's resume.
#include <gtest/gtest.h>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

class engine_nav : public ::testing::Test {
 protected:
  void SetUp() override {
    h.load();
    ASSERT_TRUE(h.startFresh()) << h.error();
  }
  bool tap(const std::string& name) { return h.run("tap " + mc(name)); }
  LevelHarness h;
};

TEST_F(engine_nav, hotspots_arrows_and_back_buttons_lead_where_their_names_say) {
  EXPECT_EQ(h.label(), "main1");
  ASSERT_TRUE(tap("zoom1"));
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_EQ(h.mc().backFrame, "main1");
  EXPECT_EQ(h.record()->get("labelname").toString(), "zoom1");
  ASSERT_TRUE(tap("downbtn"));
  EXPECT_EQ(h.label(), "main1");
  ASSERT_TRUE(tap("main2"));
  EXPECT_EQ(h.label(), "main2");
  ASSERT_TRUE(tap("zoom3"));
  EXPECT_EQ(h.label(), "zoom3");
  ASSERT_TRUE(tap("downbtn"));  // zoom3's back arrow leads to main2
  EXPECT_EQ(h.label(), "main2");
  ASSERT_TRUE(tap("main1"));
  EXPECT_EQ(h.label(), "main1");
  // A tap on an object whose name leads nowhere changes nothing.
  ASSERT_TRUE(tap("zoom1") && tap("keyObj.oc"));
  EXPECT_EQ(h.label(), "zoom1");
}

// A room refreshed after a step done in the room itself hides the close-up that step emptied
// and passes over its hint, as entering the room again would; the other spot stays.
TEST_F(engine_nav, a_refreshed_room_hides_the_spots_its_state_now_hides) {
  ASSERT_EQ(h.label(), "main1");
  ASSERT_TRUE(h.mc().child("zoom2")->visible());
  h.mc().state().save("paper_taken", Value(true));
  EXPECT_TRUE(h.mc().child("zoom2")->visible());  // nothing changes by itself
  h.mc().refreshSpots("main1");
  EXPECT_FALSE(h.mc().child("zoom2")->visible());
  EXPECT_TRUE(h.mc().child("zoom1")->visible());
  ASSERT_GT(h.mc().seeHintArr.size(), 2u);
  EXPECT_EQ(h.mc().seeHintArr[2], 1);
  EXPECT_NE(h.mc().seeHintArr[1], 1);
}

TEST_F(engine_nav, the_task_button_opens_the_task_panel) {
  ASSERT_FALSE(h.mc().child("taskcompl")->visible());
  ASSERT_TRUE(tap("task_mc"));
  EXPECT_TRUE(h.mc().child("taskcompl")->visible());
  EXPECT_EQ(h.mc().find("taskcompl.mpan.Tbtn")->currentFrame(), 2);  // closed once before
}

TEST_F(engine_nav, a_tap_through_a_hint_mark_reaches_the_hotspot_beneath) {
  // The room hint of main1 marks zoom1; its marks take no input, so the tap that lands on the
  // mark goes to the hotspot under it.
  h.shell().SarrShownHint->push(Value("301"));
  ASSERT_TRUE(tap("hint_btn"));
  auto path = h.mc().child("BGHintpath_mc");
  ASSERT_TRUE(path->visible());
  auto spot = path->child("mcHintVis");
  ASSERT_TRUE(spot);
  Rect r = spot->stageBounds();
  ASSERT_TRUE(h.run("move " + std::to_string(r.center().x) + " " + std::to_string(r.center().y)));
  auto under = h.stage().hitTarget(r.center().x, r.center().y);
  ASSERT_TRUE(under);
  EXPECT_EQ(under->name(), "zoom1");
  h.stage().pointerDown(r.center().x, r.center().y);
  h.stage().pointerUp(r.center().x, r.center().y);
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_FALSE(path->visible());  // entering a view clears the hint marks
}

TEST_F(engine_nav, entering_a_close_up_of_the_hint_order_lists_its_scene_hint) {
  ASSERT_TRUE(tap("zoom2"));
  ASSERT_EQ(h.shell().SarrShownHint->length(), 1u);
  EXPECT_EQ(h.shell().SarrShownHint->get(0).toString(), "302");
  EXPECT_EQ(h.mc().HID, 2);
  EXPECT_TRUE(h.shell().sharedobj3->get("SarrShownHint").isArray());
  ASSERT_TRUE(tap("downbtn") && tap("zoom2"));
  EXPECT_EQ(h.shell().SarrShownHint->length(), 2u);  // listed again on every entry
  // A close-up that waits for an item shows its message for 2500 ms.
  auto msg = h.mc().child("Mtxt");
  EXPECT_TRUE(msg->visible());
  EXPECT_EQ(msg->currentFrame(), 4);
  h.advance(2499);
  EXPECT_TRUE(msg->visible());
  h.advance(1);
  EXPECT_FALSE(msg->visible());
}

TEST_F(engine_nav, an_empty_part_of_the_strip_only_clears_the_hint_marks) {
  ASSERT_TRUE(tap("zoom1") && tap("hint_btn"));
  auto pointer = h.mc().child("FreeZoomHintpath_mc");
  ASSERT_TRUE(pointer->visible());
  ASSERT_TRUE(tap("mcContent.mcContainer"));
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_FALSE(pointer->visible());
}

TEST(engine_resume, a_saved_game_resumes_in_its_scene_and_a_finished_one_at_the_level_end) {
  {
    LevelHarness h;
    ASSERT_TRUE(h.startSaved({}, "zoom3")) << h.error();
    EXPECT_EQ(h.label(), "zoom3");
    EXPECT_EQ(h.mc().backFrame, "main2");
  }
  {
    LevelHarness h;
    auto extra = Object::make();
    for (const char* k : {"task1", "task2", "task3", "task1_show", "task2_show", "task3_show"})
      extra->set(k, Value(true));
    ASSERT_TRUE(h.startSaved({}, "zoom3", extra)) << h.error();
    EXPECT_EQ(h.label(), "finalAnimation");
  }
}

}  // namespace
}  // namespace lf::enginetest
