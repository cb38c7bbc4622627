// Dragging items from the strip and using them on targets, through the real input path.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;
using levelfx::Coin;
using levelfx::Key;
using levelfx::Paper;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }
std::string slotPath(int k) { return mc("mcContent.mcContainer.i" + std::to_string(k)); }

bool played(LevelHarness& h, const std::string& name) {
  auto p = h.sound().played();
  return std::find(p.begin(), p.end(), name) != p.end();
}

TEST(engine_drag, a_drop_on_the_target_sets_and_saves_the_flag_and_plays_the_target) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery, Key}, "zoom2")) << h.error();
  ASSERT_EQ(h.label(), "zoom2");
  int before = h.data().pcount;
  ASSERT_TRUE(h.run("drag " + slotPath(2) + " " + mc("B"))) << h.error();
  EXPECT_TRUE(h.data().box_hit);
  EXPECT_TRUE(h.record()->get("box_hit").toBoolean());
  EXPECT_EQ(h.data().pcount, before + 4);
  EXPECT_TRUE(played(h, "KeyOpen"));
  auto box = h.mc().child("B");
  EXPECT_EQ(box->currentFrame(), 2);
  EXPECT_TRUE(box->isPlaying());
  // The key is used up: the strip closes up.
  EXPECT_EQ(h.strip(), (std::vector<int>{Battery}));
  // The box plays its opening with input off and offers the paper at its end.
  EXPECT_FALSE(h.mc().mouseEnabled());
  ASSERT_TRUE(h.run("wait-frame " + mc("B") + " 10 1000")) << h.error();
  EXPECT_TRUE(h.mc().mouseEnabled());
  EXPECT_TRUE(h.reachable(mc("B.PaperPickup.oc")));
}

// Two rules that the same drop fits, neither needing the other: both run, and the item leaves
// the strip once (the slot it leaves shows the next item, which stays).
TEST(engine_drag, one_drop_runs_every_rule_it_fits_and_its_item_leaves_once) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key, Battery}, "zoom2")) << h.error();
  engine::UseRule second{.item = Key,
                         .label = "zoom2",
                         .target = "B",
                         .resultFlag = "ring_seen",
                         .state = {},
                         .progress = false,
                         .sound = "battery",
                         .playFrom = {}};
  h.mc().useRules.push_back(second);
  const int before = h.data().pcount;
  ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("B"))) << h.error();
  EXPECT_TRUE(h.data().box_hit);
  EXPECT_TRUE(h.data().ring_seen);
  EXPECT_TRUE(h.record()->get("ring_seen").toBoolean());
  EXPECT_TRUE(played(h, "KeyOpen"));
  EXPECT_TRUE(played(h, "battery"));
  EXPECT_EQ(h.data().pcount, before + 4);  // the box's step; the second rule takes none
  EXPECT_EQ(h.strip(), (std::vector<int>{Battery}));
  EXPECT_TRUE(h.slot(1)->visible());
}

// A rule that only the drop itself made fit (its flag set by a rule of that drop) waits for the
// next drop: the same drop never gives a step the player has not earned.
TEST(engine_drag, a_rule_that_the_drop_itself_enabled_waits_for_the_next_drop) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Battery, Key}, "zoom2")) << h.error();
  h.mc().useRules = {
      {.item = Key,
       .label = "zoom2",
       .target = "B",
       .resultFlag = "box_hit",
       .sound = "KeyOpen",
       .consume = false},
      {.item = Key,
       .label = "zoom2",
       .target = "B",
       .resultFlag = "glow_seen",
       .state = {},  // whatever the box shows
       .need = {"box_hit"},
       .sound = "battery",
       .playFrom = {}},
  };
  const int before = h.data().pcount;
  ASSERT_TRUE(h.run("drag " + slotPath(2) + " " + mc("B"))) << h.error();
  EXPECT_TRUE(h.data().box_hit);
  EXPECT_FALSE(h.data().glow_seen);
  EXPECT_FALSE(played(h, "battery"));
  EXPECT_EQ(h.data().pcount, before + 4);
  EXPECT_EQ(h.strip(), (std::vector<int>{Battery, Key}));
  // The box opens; the next drop of the key fits the second rule now, and only it.
  ASSERT_TRUE(h.run("wait-frame " + mc("B") + " 10 1000")) << h.error();
  ASSERT_TRUE(h.run("drag " + slotPath(2) + " " + mc("B"))) << h.error();
  EXPECT_TRUE(h.data().glow_seen);
  EXPECT_TRUE(played(h, "battery"));
  EXPECT_EQ(h.data().pcount, before + 8);
  EXPECT_EQ(h.strip(), (std::vector<int>{Battery}));
}

// A rule that cannot take its item yet says so, with the engine's words where the rule names no
// notice of its own (a rule that sets nothing says the same), and keeps the item; once what it
// waits for is done, the same drop is taken.
TEST(engine_drag, a_drop_too_early_on_a_place_that_takes_it_later_says_so) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key}, "zoom2")) << h.error();
  ASSERT_TRUE(h.run("advance 3000")) << h.error();
  for (const int notYet : {0, engine::kEngineNotYet}) {
    SCOPED_TRACE(notYet);
    h.mc().useRules = {{.item = Key,
                        .label = "zoom2",
                        .target = "B",
                        .resultFlag = "box_hit",
                        .need = {"glow_seen"},
                        .notYet = notYet,
                        .sound = "KeyOpen"}};
    ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("B"))) << h.error();
    EXPECT_FALSE(h.data().box_hit);
    EXPECT_EQ(h.strip(), (std::vector<int>{Key}));
    const auto* shown = h.mc().messageShown();
    EXPECT_TRUE(shown && shown->words == engine::kNotYetWords);
    ASSERT_TRUE(h.run("advance 3000\ntap " + mc("mcContent"))) << h.error();
  }
  // The target standing before the state its rule waits for (a lid to open first) says the
  // same; moved past that state, or its rule done, it says nothing.
  struct Quiet {
    const char* name;
    std::function<void()> set;
    bool says;
  };
  engine::UseRule later{.item = Key, .label = "zoom2", .target = "B", .resultFlag = "box_hit",
                        .state = engine::ClipState::at(5), .sound = "KeyOpen"};
  for (const Quiet& q : {Quiet{"before its state", [] {}, true},
                         Quiet{"past its state", [&] { h.mc().child("B")->gotoAndStop(8); }, false},
                         Quiet{"done", [&] { h.mc().useRules[0].resultFlag = "ring_seen";
                                             h.data().ring_seen.save(true); }, false}}) {
    SCOPED_TRACE(q.name);
    h.mc().useRules = {later};
    q.set();
    ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("B"))) << h.error();
    EXPECT_EQ(h.strip(), (std::vector<int>{Key}));
    const auto* shown = h.mc().messageShown();
    EXPECT_EQ(shown != nullptr, q.says);
    h.mc().child("B")->gotoAndStop(1);
    ASSERT_TRUE(h.run("advance 3000\ntap " + mc("mcContent"))) << h.error();
  }
  h.mc().useRules = {{.item = Key, .label = "zoom2", .target = "B", .resultFlag = "box_hit",
                      .need = {"glow_seen"}, .sound = "KeyOpen"}};
  // Dropped elsewhere in the view, the item says nothing.
  ASSERT_TRUE(h.run("advance 3000")) << h.error();
  ASSERT_TRUE(h.run("press " + slotPath(1) + "\nmove 500 420\nmove 150 400\nrelease " + mc("mcContent")));
  EXPECT_EQ(h.mc().messageShown(), nullptr);
  h.data().glow_seen.save(true);
  ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("B"))) << h.error();
  EXPECT_TRUE(h.data().box_hit);
}

// An item dropped on a place marked for another item says it does not go there and comes home;
// where a rule of its own names the same place (one whose condition fails) it says nothing of
// the kind, and dropped off every place it says nothing.
TEST(engine_drag, a_drop_on_another_items_place_says_it_does_not_go_there) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key}, "zoom2")) << h.error();
  ASSERT_TRUE(h.run("advance 3000")) << h.error();
  const engine::UseRule battery{.item = Battery, .label = "zoom2", .target = "B",
                                .resultFlag = "box_hit", .sound = "KeyOpen"};
  h.mc().useRules = {battery};
  h.mc().markDropPlaces();
  ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("B"))) << h.error();
  EXPECT_FALSE(h.data().box_hit);
  EXPECT_EQ(h.strip(), (std::vector<int>{Key}));
  const auto* shown = h.mc().messageShown();
  EXPECT_TRUE(shown && shown->words == engine::kNotHereWords);
  ASSERT_TRUE(h.run("advance 3000\ntap " + mc("mcContent"))) << h.error();
  ASSERT_EQ(h.mc().messageShown(), nullptr);

  // Off the place: nothing is said.
  ASSERT_TRUE(h.run("press " + slotPath(1) + "\nmove 500 420\nmove 150 400\nrelease " + mc("mcContent")));
  EXPECT_EQ(h.mc().messageShown(), nullptr);

  // The place is the Key's too, by a rule whose own condition fails: not "does not go here".
  h.mc().useRules = {battery, {.item = Key, .label = "zoom2", .target = "B", .resultFlag = "ring_seen",
                               .when = [](engine::GameMc&) { return false; }}};
  ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("B"))) << h.error();
  shown = h.mc().messageShown();
  EXPECT_FALSE(shown && shown->words == engine::kNotHereWords);
  EXPECT_FALSE(h.data().ring_seen);
}

TEST(engine_drag, a_drop_elsewhere_returns_the_item_home_and_changes_nothing) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key}, "zoom2")) << h.error();
  auto s = h.slot(1);
  double x = s->x(), y = s->y();
  ASSERT_TRUE(h.run("press " + slotPath(1) + "\nmove 500 420\nmove 150 400"));
  EXPECT_NE(s->y(), y);  // it follows the pointer
  ASSERT_TRUE(h.run("release " + mc("mcContent")));
  EXPECT_DOUBLE_EQ(s->x(), x);
  EXPECT_DOUBLE_EQ(s->y(), y);
  EXPECT_FALSE(h.data().box_hit);
  EXPECT_EQ(h.strip(), (std::vector<int>{Key}));
  EXPECT_EQ(h.mc().child("B")->currentFrame(), 1);
}

// An item with a view of its own: a tap on it (a release within a few pixels of the press, as
// a finger's tap wobbles) opens the view; a press that moves on drags it as any other item, to a
// place that takes it or back home, and opens nothing.
TEST(engine_drag, an_item_with_its_own_view_opens_it_on_a_tap_and_is_dragged_by_a_drag) {
  const std::string home = slotPath(1);
  {
    LevelHarness h;
    ASSERT_TRUE(h.startSaved({Paper}, "zoom2")) << h.error();
    h.mc().useRules = {{.item = Paper, .label = "zoom2", .target = "B", .resultFlag = "box_hit"}};
    auto s = h.slot(1);
    const double x = s->x(), y = s->y();
    // Pressed, moved in steps onto the box and let go there: the box takes it.
    const Rect box = h.mc().child("B")->stageBounds();
    const Rect from = s->stageBounds();
    std::string steps = "press " + home;
    for (int k = 1; k <= 5; ++k) {
      const double t = k / 5.0;
      steps += "\nmove " +
               std::to_string((from.x + from.width / 2) * (1 - t) + (box.x + box.width / 2) * t) +
               " " +
               std::to_string((from.y + from.height / 2) * (1 - t) + (box.y + box.height / 2) * t);
    }
    ASSERT_TRUE(h.run(steps + "\nrelease " + mc("B"))) << h.error();
    EXPECT_EQ(h.label(), "zoom2");
    EXPECT_TRUE(h.data().box_hit);
    EXPECT_DOUBLE_EQ(s->x(), x);
    EXPECT_DOUBLE_EQ(s->y(), y);
  }
  {
    LevelHarness h;
    ASSERT_TRUE(h.startSaved({Paper}, "zoom2")) << h.error();
    auto s = h.slot(1);
    const double x = s->x(), y = s->y();
    // Dragged onto nothing that takes it: home again, no view.
    ASSERT_TRUE(h.run("press " + home + "\nmove 500 300\nmove 300 250\nrelease " + mc("mcContent")));
    EXPECT_EQ(h.label(), "zoom2");
    EXPECT_TRUE(s->visible());
    EXPECT_DOUBLE_EQ(s->x(), x);
    EXPECT_DOUBLE_EQ(s->y(), y);
    // A press and a release a few pixels on is a tap: the view opens, its slot hidden.
    ASSERT_TRUE(h.run("press " + home));
    const Point at = h.stage().pointer();
    h.stage().pointerMove(at.x + 3, at.y + 4);
    h.stage().pointerUp(at.x + 3, at.y + 4);
    ASSERT_TRUE(h.run("advance 50"));
    EXPECT_EQ(h.label(), "iner1");
    EXPECT_FALSE(s->visible());
    EXPECT_DOUBLE_EQ(s->x(), x);
    EXPECT_DOUBLE_EQ(s->y(), y);
  }
}

// The task panel open over the box takes the drop there, as it takes a tap: the key let go on
// the panel over the box stays in the strip and the box stays shut; closed, the same drop opens
// the box.
TEST(engine_drag, a_drop_on_an_open_panel_over_the_target_does_not_reach_the_target) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key}, "zoom2")) << h.error();
  ASSERT_TRUE(h.run("tap " + mc("task_mc"))) << h.error();
  ASSERT_TRUE(h.mc().child("taskcompl")->visible());
  EXPECT_FALSE(h.reachable(mc("B")));  // covered: a tap goes to the panel
  ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("B"))) << h.error();
  EXPECT_FALSE(h.data().box_hit);
  EXPECT_EQ(h.strip(), (std::vector<int>{Key}));
  EXPECT_EQ(h.mc().child("B")->currentFrame(), 1);
  EXPECT_TRUE(h.mc().child("taskcompl")->visible());
  ASSERT_TRUE(h.run("tap " + mc("taskcompl.btclose") + "\ndrag " + slotPath(1) + " " + mc("B")))
      << h.error();
  EXPECT_TRUE(h.data().box_hit);
  EXPECT_TRUE(h.strip().empty());
}

// ---------------------------------------------------------------- edge cases

struct DragCase {
  const char* name;
  std::vector<int> saved;
  const char* label;
  std::function<void(LevelHarness&)> check;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class engine_drag_cases : public ::testing::TestWithParam<DragCase> {};

TEST_P(engine_drag_cases, case) {
  const DragCase& c = GetParam();
  LevelHarness h;
  ASSERT_TRUE(h.startSaved(c.saved, c.label)) << h.error();
  ASSERT_EQ(h.label(), c.label);
  c.check(h);
}

INSTANTIATE_TEST_SUITE_P(
    engine_drag, engine_drag_cases,
    ::testing::Values(
        DragCase{"an_inner_view_item_opens_its_view_and_comes_back_on_close",
                 {Battery, Paper},
                 "zoom2",
                 [](LevelHarness& h) {
                   // Its slot shows a close-up's magnifier, the plain item's none.
                   ASSERT_TRUE(h.run("advance 50"));
                   EXPECT_EQ(h.slot(2)->role(), lf::Role::Look);
                   EXPECT_EQ(h.slot(1)->role(), lf::Role::None);
                   // A press alone opens nothing yet: a tap may still become a drag.
                   ASSERT_TRUE(h.run("press " + slotPath(2)));
                   EXPECT_EQ(h.label(), "zoom2");
                   ASSERT_TRUE(h.run("release " + slotPath(2)));
                   EXPECT_EQ(h.label(), "iner1");
                   EXPECT_FALSE(h.slot(2)->visible());
                   EXPECT_EQ(h.mc().lastFrame, "zoom2");
                   EXPECT_EQ(h.mc().lastobj, "i2");
                   ASSERT_TRUE(h.run("tap " + mc("closeBtn1")));
                   EXPECT_EQ(h.label(), "zoom2");
                   EXPECT_TRUE(h.slot(2)->visible());
                   EXPECT_EQ(h.strip(), (std::vector<int>{Battery, Paper}));
                   // An inner view is not a resume point.
                   EXPECT_EQ(h.record()->get("labelname").toString(), "zoom2");
                 }},
        DragCase{"an_item_used_up_inside_its_view_is_gone_after_the_close",
                 {Paper, Battery},
                 "zoom1",
                 [](LevelHarness& h) {
                   ASSERT_TRUE(h.run("tap " + slotPath(1)));
                   ASSERT_TRUE(h.run("tap " + mc("paperView")));
                   EXPECT_TRUE(h.data().paper_Seen);
                   ASSERT_TRUE(h.run("tap " + mc("closeBtn1")));
                   EXPECT_EQ(h.label(), "zoom1");
                   EXPECT_EQ(h.strip(), (std::vector<int>{Battery}));
                 }},
        DragCase{"an_item_used_up_by_a_step_whose_view_was_left_is_gone_in_the_next_view",
                 {Paper, Battery},
                 "zoom1",
                 [](LevelHarness& h) {
                   // The step that uses the paper up ends after its inner view is gone (it was
                   // left before the animation played): no close of "iner1" follows.
                   h.data().paper_Seen.save(true);
                   ASSERT_TRUE(h.run("tap " + mc("downbtn")));
                   EXPECT_EQ(h.label(), "main1");
                   EXPECT_EQ(h.strip(), (std::vector<int>{Battery}));
                 }},
        DragCase{"an_inner_view_item_pressed_inside_a_view_neither_drags_nor_navigates",
                 {Paper, 5},
                 "zoom1",
                 [](LevelHarness& h) {
                   ASSERT_TRUE(h.run("tap " + slotPath(1)));
                   ASSERT_EQ(h.label(), "iner1");
                   auto s = h.slot(2);
                   double y = s->y();
                   ASSERT_TRUE(h.run("press " + slotPath(2) + "\nmove 300 300"));
                   EXPECT_EQ(h.label(), "iner1");
                   EXPECT_TRUE(s->visible());
                   EXPECT_DOUBLE_EQ(s->y(), y);
                   ASSERT_TRUE(h.run("release " + mc("paperView")));
                   EXPECT_DOUBLE_EQ(s->y(), y);
                 }},
        DragCase{"a_use_in_the_middle_compacts_and_the_dragged_clip_shows_the_next_item",
                 {Battery, Key, Coin},
                 "zoom2",
                 [](LevelHarness& h) {
                   auto dragged = h.slot(2);
                   double x = dragged->x(), y = dragged->y();
                   ASSERT_TRUE(h.run("drag " + slotPath(2) + " " + mc("B")));
                   EXPECT_TRUE(h.data().box_hit);
                   EXPECT_EQ(h.strip(), (std::vector<int>{Battery, Coin}));
                   EXPECT_TRUE(dragged->visible());
                   EXPECT_EQ(dragged->currentFrame(), Coin);
                   EXPECT_DOUBLE_EQ(dragged->x(), x);
                   EXPECT_DOUBLE_EQ(dragged->y(), y);
                   EXPECT_EQ(h.slot(3)->currentFrame(), 31);
                 }},
        DragCase{"the_pointer_leaving_the_display_ends_the_drag_where_the_item_is",
                 {Key},
                 "zoom2",
                 [](LevelHarness& h) {
                   auto s = h.slot(1);
                   double y = s->y();
                   ASSERT_TRUE(h.run("press " + slotPath(1) + "\nmove 150 400"));
                   h.stage().pointerLeave();
                   EXPECT_FALSE(h.mc().clicked);
                   double left = s->y();
                   EXPECT_NE(left, y);
                   ASSERT_TRUE(h.run("move 100 100"));
                   EXPECT_DOUBLE_EQ(s->y(), left);  // no longer follows the pointer
                   // The next press and release on it puts it home.
                   ASSERT_TRUE(h.run("press " + slotPath(1) + "\nrelease " + slotPath(1)));
                   EXPECT_DOUBLE_EQ(s->y(), y);
                 }},
        DragCase{"a_drop_on_the_target_in_another_state_does_nothing",
                 {Battery},
                 "zoom3",
                 [](LevelHarness& h) {
                   // The battery works on the closed door only; an open one ignores it.
                   h.mc().child("door")->gotoAndStop(20);
                   ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("door")));
                   EXPECT_FALSE(h.data().battery_hit);
                   EXPECT_EQ(h.strip(), (std::vector<int>{Battery}));
                 }}),
    [](const ::testing::TestParamInfo<DragCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace lf::enginetest
