// Item pick-up into the inventory strip, on the fixture level, through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/ui/scroll_bar.h"
#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;
using levelfx::Coin;
using levelfx::Key;
using levelfx::Paper;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }

ArrayPtr frames(std::initializer_list<int> fs) {
  auto a = Array::make();
  for (int f : fs) a->push(Value(f));
  return a;
}

class engine_pickup : public ::testing::Test {
 protected:
  void SetUp() override {
    h.load();
    ASSERT_TRUE(h.startFresh()) << h.error();
  }
  bool go(const std::string& name) { return h.run("tap " + mc(name)); }
  // Taps a pick-up and lets its whole sequence run.
  bool take(const std::string& object) {
    if (!h.run("tap " + mc(object + ".oc"))) return false;
    h.advance(2400);
    return true;
  }
  LevelHarness h;
};

TEST_F(engine_pickup, sequence_keeps_input_off_for_2300_ms_and_lands_in_slot_1) {
  ASSERT_EQ(h.label(), "main1");
  ASSERT_TRUE(go("zoom1")) << h.error();
  ASSERT_EQ(h.label(), "zoom1");
  ASSERT_TRUE(h.run("tap " + mc("keyObj.oc"))) << h.error();

  auto fly = h.mc().child("_tween12");
  ASSERT_TRUE(fly);
  EXPECT_TRUE(fly->visible());
  EXPECT_EQ(fly->currentFrame(), Key);
  EXPECT_FALSE(h.mc().mouseEnabled());
  EXPECT_FALSE(h.reachable(mc("coinObj1.oc")));

  // 0.8 s to the centre at four times its size; then the name shows for 1000 ms.
  h.advance(800);
  EXPECT_DOUBLE_EQ(fly->scaleX(), 4);
  auto box = fly->child("txtbox");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->find<TextField>("txtObject1")->text(), "Key");
  h.advance(999);
  EXPECT_TRUE(box->visible());
  h.advance(1);
  EXPECT_FALSE(box->visible());
  // 0.3 s to the strip, then the slot grows for 0.2 s to 1.2 and stands at its own size, clear
  // of the next slot.
  h.advance(300);
  EXPECT_FALSE(fly->visible());
  EXPECT_TRUE(h.slot(1)->visible());
  EXPECT_EQ(h.slot(1)->currentFrame(), Key);
  EXPECT_FALSE(h.mc().mouseEnabled());
  h.advance(199);
  EXPECT_FALSE(h.mc().mouseEnabled());
  EXPECT_GT(h.slot(1)->scaleX(), 1.1);
  h.advance(1);
  EXPECT_TRUE(h.mc().mouseEnabled());
  EXPECT_DOUBLE_EQ(h.slot(1)->scaleX(), 1);
  EXPECT_DOUBLE_EQ(h.slot(1)->scaleY(), 1);
  EXPECT_TRUE(h.reachable(mc("coinObj1.oc")));

  EXPECT_TRUE(h.data().key_taken);
  EXPECT_TRUE(h.record()->get("key_taken").toBoolean());
  EXPECT_EQ(h.record()->get("saved").toString(), "saved");
  EXPECT_TRUE(h.record()->get("invFrameHint").deepEquals(Value(frames({Key}))));
  EXPECT_TRUE(h.record()->get("inven1").deepEquals(
      Value(Array::make({Value(true), Value(true), Value(Key), Value("i1")}))));
  EXPECT_EQ(h.slot(1)->prop("strName").toString(), "i1");
  EXPECT_FALSE(h.mc().child("keyObj")->child("oc")->visible());
  // Each pick-up is one progress step of 4: the bar shows frame pcount + 1.
  EXPECT_EQ(h.data().pcount, 4);
  EXPECT_EQ(h.mc().find("prog.lbar")->currentFrame(), 5);
}

TEST_F(engine_pickup, a_new_item_takes_slot_1_and_the_held_ones_move_on) {
  ASSERT_TRUE(go("zoom1"));
  ASSERT_TRUE(take("keyObj"));
  ASSERT_TRUE(take("coinObj1")) << h.error();
  EXPECT_EQ(h.strip(), (std::vector<int>{Coin, Key}));
  ASSERT_TRUE(h.run("tap " + mc("downbtn") + "\ntap " + mc("main2") + "\ntap " + mc("zoom3")));
  ASSERT_EQ(h.label(), "zoom3");
  ASSERT_TRUE(take("batteryObj"));
  EXPECT_EQ(h.strip(), (std::vector<int>{Battery, Coin, Key}));
  EXPECT_TRUE(h.record()->get("invFrameHint").deepEquals(Value(frames({Battery, Coin, Key}))));
  // The name under the pointer, in the table of the shell's language.
  ASSERT_TRUE(h.run("move 740 285"));  // over slot 3
  EXPECT_EQ(h.mc().find<TextField>("txtObject")->text(), "Key");
  ASSERT_TRUE(h.run("move 400 300"));
  EXPECT_EQ(h.mc().find<TextField>("txtObject")->text(), "");
}

TEST_F(engine_pickup, a_second_coin_joins_the_coin_slot_in_0_4_s_and_counts_two) {
  ASSERT_TRUE(go("zoom1"));
  ASSERT_TRUE(take("keyObj"));
  ASSERT_TRUE(take("coinObj1"));
  ASSERT_TRUE(h.run("tap " + mc("downbtn") + "\ntap " + mc("main2") + "\ntap " + mc("zoom3")));
  ASSERT_EQ(h.data().Gobj[1], 1);
  ASSERT_TRUE(h.run("tap " + mc("coinObj2.oc")));
  EXPECT_FALSE(h.mc().mouseEnabled());
  EXPECT_FALSE(h.mc().child("_tween12")->child("txtbox")->visible());  // no name on this path
  h.advance(399);
  EXPECT_FALSE(h.mc().mouseEnabled());
  h.advance(1);
  EXPECT_TRUE(h.mc().mouseEnabled());
  EXPECT_EQ(h.strip(), (std::vector<int>{Coin, Key}));  // no new slot, nothing moved
  EXPECT_EQ(h.data().Gobj[1], 2);
  EXPECT_EQ(h.record()->get("Gobj1").toInt(), 2);
  EXPECT_EQ(h.slot(1)->find<TextField>("txt")->text(), "2");
  EXPECT_TRUE(h.data().coin_taken[2]);
  // Both coins taken: task 2 is done and the task panel opens with its tick.
  EXPECT_TRUE(h.data().task2);
  EXPECT_TRUE(h.mc().child("taskcompl")->visible());
  EXPECT_EQ(h.mc().find("taskcompl.Mission2.a1")->currentFrame(), 2);
  EXPECT_EQ(h.mc().find("taskcompl.mpan.Tbtn")->currentFrame(), 2);
}

// Twenty items in the strip: a saved game's, all but the key and the coins of zoom1.
std::vector<int> twentyItems() {
  std::vector<int> out;
  for (int f = 1; static_cast<int>(out.size()) < 20; ++f)
    if (f != Key && f != Coin) out.push_back(f);
  return out;
}

TEST_F(engine_pickup, the_strip_scrolls_with_its_scroll_bar) {
  ASSERT_TRUE(h.startSaved(twentyItems(), "zoom1")) << h.error();
  ASSERT_TRUE(take("keyObj"));
  auto container = h.mc().find("mcContent.mcContainer");
  ASSERT_TRUE(container);
  double range = container->height() - 280;
  ASSERT_TRUE(h.run("tap " + mc("mcScrollbar.track")));
  auto bar = std::dynamic_pointer_cast<ui::ScrollBar>(h.mc().child<DisplayObject>("mcScrollbar"));
  ASSERT_TRUE(bar);
  double pos = bar->scrollPosition();
  ASSERT_GT(pos, 0);
  // The strip rests where a slot (90 apart in this strip) starts its window: the whole slot
  // nearest to where the bar points.
  double target = h.mc().nums;
  EXPECT_LT(target, 0);
  EXPECT_DOUBLE_EQ(std::fmod(target, 90), 0);
  EXPECT_LE(std::abs(target + range * pos), 45);
  h.advance(250);  // an exponential ease-out: most of the way after half the time
  EXPECT_LT(container->y(), target * 0.9);
  h.advance(250);
  EXPECT_DOUBLE_EQ(container->y(), target);
  auto played = h.sound().played();
  EXPECT_NE(std::find(played.begin(), played.end(), "arrowsnd"), played.end());
  // A pick-up scrolls the strip back to its start at once, and its scroll bar with it: the same
  // tap on the track scrolls the strip down again.
  ASSERT_TRUE(h.run("tap " + mc("coinObj1.oc")));
  EXPECT_DOUBLE_EQ(container->y(), 0);
  EXPECT_DOUBLE_EQ(bar->scrollPosition(), 0);
  h.advance(2500);
  ASSERT_TRUE(h.run("tap " + mc("mcScrollbar.track")));
  h.advance(500);
  EXPECT_DOUBLE_EQ(bar->scrollPosition(), pos);
  EXPECT_LT(container->y(), 0);
  EXPECT_DOUBLE_EQ(container->y(), h.mc().nums);
}

// A strip scrolled by arrow steps: each step moves it by the whole slots nearest to 200 (two
// slots of 90) on from where it rests, down only while the last step left it above the floor and
// the window does not yet show the last item, up never past its top; its scroll bar only
// sounds. Without steps (the default) the arrows move nothing.
TEST(engine_strip_arrows, the_arrows_step_the_strip_and_the_bar_moves_nothing) {
  LevelHarness h;
  std::vector<int> items;  // 29 items and the key picked up: the whole strip of 30 is filled
  for (int f = 1; static_cast<int>(items.size()) < 29; ++f)
    if (f != Key) items.push_back(f);
  ASSERT_TRUE(h.startSaved(
      [](engine::EngineOptions& o) {
        o.strip.arrowStep = 200;
        o.strip.barScrolls = false;
      },
      items, "main1"))
      << h.error();
  ASSERT_TRUE(h.run("tap " + mc("zoom1") + "\ntap " + mc("keyObj.oc"))) << h.error();
  h.advance(2400);
  auto container = h.mc().find("mcContent.mcContainer");
  ASSERT_TRUE(container);
  auto stepTo = [&](const char* arrow) {
    h.mc().arrowStep(arrow);
    h.advance(500);
    return container->y();
  };
  h.sound().clearEvents();
  ASSERT_TRUE(h.run("tap " + mc("mcScrollbar.track")));
  h.advance(500);
  EXPECT_DOUBLE_EQ(container->y(), 0);
  EXPECT_DOUBLE_EQ(h.mc().nums, 0);
  auto played = h.sound().played();
  EXPECT_NE(std::find(played.begin(), played.end(), "arrowsnd"), played.end());
  EXPECT_DOUBLE_EQ(stepTo("mcUpLeft"), 0);
  // Down in whole slots (the 200 px step is two of the fixture's 90 px slots) to the last
  // resting place, where the window ends on slot 30 (27 slots down: -2430) and a further step
  // stays; then back up the same way to the top.
  for (int k = 1; k <= 13; ++k) ASSERT_DOUBLE_EQ(stepTo("mcDownRight"), -180.0 * k) << k;
  EXPECT_DOUBLE_EQ(stepTo("mcDownRight"), -2430);
  EXPECT_DOUBLE_EQ(stepTo("mcDownRight"), -2430);
  EXPECT_DOUBLE_EQ(h.mc().nums, -2430);
  for (int k = 1; k <= 13; ++k) ASSERT_DOUBLE_EQ(stepTo("mcUpLeft"), -2430 + 180.0 * k) << k;
  EXPECT_DOUBLE_EQ(stepTo("mcUpLeft"), 0);
  // A pick-up puts the strip back at its top; an up step from there stays there.
  EXPECT_DOUBLE_EQ(stepTo("mcDownRight"), -180);
  ASSERT_TRUE(h.run("tap " + mc("coinObj1.oc")));
  h.advance(2400);
  EXPECT_DOUBLE_EQ(container->y(), 0);
  EXPECT_DOUBLE_EQ(stepTo("mcUpLeft"), 0);

  h.mc().options().strip.arrowStep = 0;
  EXPECT_DOUBLE_EQ(stepTo("mcDownRight"), 0);
}

TEST_F(engine_pickup, item_names_come_from_the_table_of_the_shell_language) {
  h.shell().str3 = "4";
  ASSERT_TRUE(go("zoom1"));
  ASSERT_TRUE(h.run("tap " + mc("keyObj.oc")));
  h.advance(800);
  EXPECT_EQ(h.mc().find<TextField>("_tween12.txtbox.txtObject1")->text(), "Clé");
  h.advance(1600);
  h.shell().str3 = "";
  EXPECT_EQ(h.mc().itemName(Key), "Key");
}

// ---------------------------------------------------------------- pick-up options

// The pick-up's own progress step: taken as the pick-up starts, or not at all (a level whose
// landing advances the bar instead).
TEST(engine_pickup_options, the_pick_up_takes_its_progress_step_only_when_the_option_says_so) {
  struct Case {
    bool advances;
    int pcount;
    int barFrame;  // pcount + 1
  } cases[] = {{true, 4, 5}, {false, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.advances);
    LevelHarness h;
    h.load();
    h.mc().options().pickUp.advancesProgress = c.advances;
    ASSERT_TRUE(h.startFresh()) << h.error();
    ASSERT_TRUE(h.run("tap " + mc("zoom1") + "\ntap " + mc("keyObj.oc"))) << h.error();
    EXPECT_EQ(h.data().pcount, c.pcount);  // at once
    EXPECT_EQ(h.mc().find("prog.lbar")->currentFrame(), c.barFrame);
    h.advance(2400);
    EXPECT_TRUE(h.data().key_taken);
    EXPECT_EQ(h.data().pcount, c.pcount);  // and nothing more on landing
    EXPECT_EQ(h.record()->get("pcount").toInt(), c.pcount);
  }
}

// A pick-up may say for itself whether it takes the step, whatever the level's option says.
TEST(engine_pickup_options, a_pick_up_of_its_own_takes_or_skips_the_step) {
  struct Case {
    bool advances;
    bool step;
    int pcount;
  } cases[] = {{false, true, 4}, {true, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    LevelHarness h;
    h.load();
    h.mc().options().pickUp.advancesProgress = c.advances;
    ASSERT_TRUE(h.startFresh()) << h.error();
    ASSERT_TRUE(h.run("tap " + mc("zoom1"))) << h.error();
    h.mc().clickFunction(Key, "key_taken", c.step);
    EXPECT_EQ(h.data().pcount, c.pcount);  // shown at once
    EXPECT_EQ(h.record()->get("pcount").toInt(), 0);  // recorded only with the item's flag
    h.advance(2400);
    EXPECT_TRUE(h.data().key_taken);
    EXPECT_EQ(h.record()->get("pcount").toInt(), c.pcount);
  }
}

// Effects cut each other off when the level says so; else they play over each other.
TEST(engine_sound_options, an_effect_cuts_the_one_before_only_when_asked) {
  for (bool cuts : {false, true}) {
    SCOPED_TRACE(cuts);
    LevelHarness h;
    h.load();
    h.mc().options().sounds.effectCutsPrevious = cuts;
    ASSERT_TRUE(h.startFresh()) << h.error();
    h.mc().playsound("ClickSnd1");
    h.mc().playsound("arrowsnd");
    bool firstStopped = false;
    VoiceId first = 0;
    for (const SoundEvent& e : h.sound().events()) {
      if (e.kind == SoundEvent::Kind::Play && e.className == "ClickSnd1") first = e.voice;
      if (e.kind == SoundEvent::Kind::Stop && first != 0 && e.voice == first) firstStopped = true;
    }
    EXPECT_NE(first, 0u);
    EXPECT_EQ(firstStopped, cuts);
  }
}

// The end of a pick-up runs the task rules with input still off and turns it on last (the
// default), or turns it on first; whatever a rule does to input then stays.
TEST(engine_pickup_options, the_task_rules_run_before_or_after_input_comes_back) {
  struct Case {
    bool inputFirst;
    bool ruleSeesInput;
    bool inputAfter;
  } cases[] = {{false, false, true}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inputFirst);
    LevelHarness h;
    h.load();
    h.mc().options().pickUp.inputOnBeforeTaskRules = c.inputFirst;
    ASSERT_TRUE(h.startFresh()) << h.error();
    std::vector<bool> seen;
    // Task 1 is done by the key here, and what it opens takes input away.
    h.mc().taskRules[1] = [&seen](engine::GameMc& m) {
      seen.push_back(m.mouseEnabled());
      if (!m.state().flag("key_taken")) return false;
      m.state().enablefalse();
      return true;
    };
    ASSERT_TRUE(h.run("tap " + mc("zoom1") + "\ntap " + mc("keyObj.oc"))) << h.error();
    h.advance(2400);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], c.ruleSeesInput);
    EXPECT_TRUE(h.data().task1);
    EXPECT_TRUE(h.mc().child("taskcompl")->visible());
    EXPECT_EQ(h.mc().mouseEnabled(), c.inputAfter);
  }
}

// The input hold outlasts what turns input back on (the end of a pick-up) and a fresh start,
// and is never saved; cleared, the next release turns input on.
TEST_F(engine_pickup, the_input_hold_keeps_input_off_until_it_is_cleared) {
  ASSERT_TRUE(go("zoom1"));
  h.data().held = true;
  ASSERT_TRUE(take("keyObj")) << h.error();
  EXPECT_TRUE(h.data().key_taken);
  EXPECT_FALSE(h.mc().mouseEnabled());
  EXPECT_FALSE(h.record()->has("held"));
  h.data().resets();
  EXPECT_TRUE(h.data().held);
  h.data().enabletrue();
  EXPECT_FALSE(h.mc().mouseEnabled());
  h.data().held = false;
  h.data().enabletrue();
  EXPECT_TRUE(h.mc().mouseEnabled());
}

// With `refreshesSpots`, the end of a pick-up hides the spots of the view on screen as its
// entry does (here a spot standing inside an object of zoom3, the coin's `oc`, gone once the
// battery is taken); without, the spot goes only on the next entry.
TEST(engine_pickup_options, a_pick_up_hides_the_spots_of_its_view_at_once_when_asked) {
  for (const bool refreshes : {false, true}) {
    SCOPED_TRACE(refreshes);
    LevelHarness h;
    ASSERT_TRUE(
        h.startSaved([refreshes](engine::EngineOptions& o) { o.pickUp.refreshesSpots = refreshes; },
                     {}, "zoom3"))
        << h.error();
    h.mc().scenes.push_back({.label = "zoom3",
                             .spots = {{.spot = "oc",
                                        .hiddenWhen = engine::all(engine::T("battery_taken")),
                                        .in = "coinObj2"}}});
    ASSERT_TRUE(h.run("tap " + mc("batteryObj.oc"))) << h.error();
    h.advance(2400);
    ASSERT_TRUE(h.data().battery_taken);
    EXPECT_EQ(h.mc().lookup("coinObj2.oc")->visible(), !refreshes);
    // The battery ends a task: its panel closed, the way back and in again.
    ASSERT_TRUE(h.run("tap " + mc("taskcompl.btclose") + "\ntap " + mc("downbtn") + "\ntap " +
                      mc("zoom3")))
        << h.error();
    ASSERT_EQ(h.label(), "zoom3");
    EXPECT_FALSE(h.mc().lookup("coinObj2.oc")->visible());
  }
}

// ---------------------------------------------------------------- edge cases of the strip

struct StripCase {
  const char* name;
  std::vector<int> saved;                  // the strip a saved game restores
  std::function<void(LevelHarness&)> act;  // what happens then
  std::vector<int> shown;                  // filled and shown slots afterwards, from slot 1
  std::vector<int> list;                   // invFrameHint afterwards
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class engine_strip_cases : public ::testing::TestWithParam<StripCase> {};

TEST_P(engine_strip_cases, strip_and_saved_order) {
  const StripCase& c = GetParam();
  LevelHarness h;
  ASSERT_TRUE(h.startSaved(c.saved)) << h.error();
  c.act(h);
  EXPECT_EQ(h.strip(), c.shown);
  std::vector<int> list;
  for (const auto& v : h.mc().invFrameHint->dense()) list.push_back(v.toInt());
  EXPECT_EQ(list, c.list);
  // The record keeps a copy of the same order.
  std::vector<int> saved;
  if (auto a = h.record()->get("invFrameHint").asArray())
    for (const auto& v : a->dense()) saved.push_back(v.toInt());
  EXPECT_EQ(saved, c.list);
}

void pickUp(LevelHarness& h, int frame) {
  h.mc().clickFunction(frame, "paper_taken");
  h.advance(2400);
}

INSTANTIATE_TEST_SUITE_P(
    engine_strip, engine_strip_cases,
    ::testing::Values(
        StripCase{
            "first_pick_lands_in_slot_1", {}, [](LevelHarness& h) { pickUp(h, 6); }, {6}, {6}},
        StripCase{"pick_shifts_the_held_items_on",
                  {4, 7, 2},
                  [](LevelHarness& h) { pickUp(h, 9); },
                  {9, 4, 7, 2},
                  {9, 4, 7, 2}},
        StripCase{"used_up_item_closes_the_gap",
                  {9, 4, 7, 2},
                  [](LevelHarness& h) {
                    h.mc().visiblefalse(7);
                    // The vacated last slot shows the empty frame.
                    EXPECT_EQ(h.slot(4)->currentFrame(), 31);
                    EXPECT_FALSE(h.mc().placed[4]);
                    EXPECT_TRUE(h.record()->get("inven4").deepEquals(Value(Array::make())));
                  },
                  {9, 4, 2},
                  {9, 4, 2}},
        StripCase{"restore_packs_the_saved_items_from_slot_1",
                  {5, 9},
                  [](LevelHarness& h) {
                    EXPECT_FALSE(h.slot(3)->visible());
                    EXPECT_FALSE(h.slot(30)->visible());
                  },
                  {5, 9},
                  {5, 9}},
        StripCase{"using_up_an_item_not_held_does_nothing",
                  {5, 9},
                  [](LevelHarness& h) { h.mc().visiblefalse(12); },
                  {5, 9},
                  {5, 9}},
        StripCase{"hidden_but_held_item_comes_back",
                  {5, 9, 6},
                  [](LevelHarness& h) {
                    h.mc().visiblefalse1(9);
                    EXPECT_FALSE(h.slot(2)->visible());
                    EXPECT_TRUE(h.mc().placed[2]);
                    h.mc().visibletrue(9);
                  },
                  {5, 9, 6},
                  {5, 9, 6}},
        StripCase{"a_full_strip_takes_the_item_without_a_slot",
                  {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
                  [](LevelHarness& h) {
                    pickUp(h, 3);
                    EXPECT_TRUE(h.data().paper_taken);
                    EXPECT_TRUE(h.mc().mouseEnabled());
                  },
                  {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30},
                  {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}}),
    [](const ::testing::TestParamInfo<StripCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace lf::enginetest
