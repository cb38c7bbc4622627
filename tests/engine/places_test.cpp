// Use rules of places: items dropped on the rack of "zoom3" fill its numbered places in order,
// through the real input path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Coin;
using levelfx::Key;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }
std::string slotPath(int k) { return mc("mcContent.mcContainer.i" + std::to_string(k)); }
std::string dropOnRack(int slot) { return "drag " + slotPath(slot) + " " + mc("rack") + "\n"; }

// The coins fill the rack's places 1 to 3 (`rack1`..`rack3`), each showing its part `p<k>`; the
// third takes a progress step, saves `rack_full`, turns input off and, 200 ms later, stops the
// rack on its full frame.
engine::UseRule coinsOnRack() {
  return {.item = Coin,
          .label = "zoom3",
          .target = "rack",
          .state = {},
          .places = {.prefix = "rack",
                     .last = 3,
                     .part = "rack.p%",
                     .steps = {3},
                     .sound = "KeyOpen",
                     .solvedFlag = "rack_full",
                     .inputOff = true,
                     .delayMs = 200,
                     .clip = "rack",
                     .at = engine::ClipState::at(2),
                     .stops = true}};
}

ObjectPtr record(std::initializer_list<std::pair<const char*, Value>> keys) {
  auto o = Object::make();
  for (const auto& [k, v] : keys) o->set(k, v);
  return o;
}

bool shown(LevelHarness& h, const std::string& path) {
  auto o = h.mc().lookup(path);
  return o && o->visible();
}

int timesPlayed(LevelHarness& h, const std::string& name) {
  auto p = h.sound().played();
  return static_cast<int>(std::count(p.begin(), p.end(), name));
}

TEST(engine_places, drops_fill_the_places_in_order_and_the_last_finishes_the_set) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Coin}, "zoom3", record({{"Gobj1", Value(3)}}))) << h.error();
  h.mc().useRules.push_back(coinsOnRack());
  const int pcount = h.data().pcount;
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(h.run(dropOnRack(1))) << h.error();
    EXPECT_TRUE(h.data().rack[k]);
    EXPECT_TRUE(h.record()->get("rack" + std::to_string(k)).toBoolean());
    EXPECT_FALSE(h.data().rack[k + 1]);
    EXPECT_TRUE(shown(h, "rack.p" + std::to_string(k)));
    EXPECT_FALSE(shown(h, "rack.p" + std::to_string(k + 1)));
    EXPECT_EQ(h.data().Gobj[1], 3 - k);
    EXPECT_EQ(timesPlayed(h, "KeyOpen"), k);
    EXPECT_EQ(h.data().pcount, pcount);  // no step before the third place
    EXPECT_EQ(h.strip(), std::vector<int>{Coin});
    EXPECT_FALSE(h.data().rack_full);
  }
  ASSERT_TRUE(h.run(dropOnRack(1))) << h.error();
  EXPECT_TRUE(h.data().rack[3]);
  EXPECT_TRUE(shown(h, "rack.p3"));
  EXPECT_EQ(h.data().pcount, pcount + 4);
  // The last coin used: its slot leaves the strip.
  EXPECT_EQ(h.data().Gobj[1], 0);
  EXPECT_TRUE(h.strip().empty());
  EXPECT_TRUE(h.data().rack_full);
  EXPECT_TRUE(h.record()->get("rack_full").toBoolean());
  EXPECT_FALSE(h.mc().mouseEnabled());
  auto rack = h.mc().child("rack");
  EXPECT_EQ(rack->currentFrame(), 1);
  h.advance(250);
  EXPECT_EQ(rack->currentFrame(), 2);
}

// The finishing clip moves after the delay with the set's finishing sound. A view left before
// then shows the set finished by its own rows on its next entry: nothing plays, and the input
// the set turned off comes back, as no finishing clip will turn it on.
TEST(engine_places, the_finish_sounds_with_its_clip_and_a_view_left_gets_its_input_back) {
  for (const bool leaves : {false, true}) {
    SCOPED_TRACE(leaves);
    LevelHarness h;
    ASSERT_TRUE(
        h.startSaved({Coin}, "zoom3",
                     record({{"Gobj1", Value(1)}, {"rack1", Value(true)}, {"rack2", Value(true)}})))
        << h.error();
    engine::UseRule rule = coinsOnRack();
    rule.places.finishSound = "end";
    h.mc().useRules.push_back(rule);
    ASSERT_TRUE(h.run(dropOnRack(1))) << h.error();
    ASSERT_TRUE(h.data().rack_full);
    EXPECT_FALSE(h.mc().mouseEnabled());
    EXPECT_EQ(timesPlayed(h, "end"), 0);
    auto rack = h.mc().child("rack");
    if (leaves) h.mc().go("main2");
    h.advance(250);
    EXPECT_EQ(timesPlayed(h, "end"), leaves ? 0 : 1);
    if (leaves) {
      EXPECT_EQ(h.label(), "main2");
      EXPECT_TRUE(h.mc().mouseEnabled());
    } else {
      EXPECT_EQ(rack->currentFrame(), 2);
      EXPECT_FALSE(h.mc().mouseEnabled());  // the finishing clip's own cue turns it on
    }
  }
}

// A drop while the rule's places are all filled does not match: the item goes home with its
// count, nothing is saved or played. A rule over places 1 and 2 refuses once both are filled,
// though place 3 is free; the set is not finished by it.
TEST(engine_places, a_full_range_refuses_the_drop) {
  for (const int last : {3, 2}) {
    SCOPED_TRACE(last);
    LevelHarness h;
    ObjectPtr saved = record({{"Gobj1", Value(1)}, {"rack1", Value(true)}, {"rack2", Value(true)}});
    if (last == 3) saved->set("rack3", Value(true));
    ASSERT_TRUE(h.startSaved({Coin}, "zoom3", saved)) << h.error();
    engine::UseRule rule = coinsOnRack();
    rule.places.last = last;
    rule.places.count = 3;
    h.mc().useRules.push_back(rule);
    const int pcount = h.data().pcount;
    ASSERT_TRUE(h.run(dropOnRack(1))) << h.error();
    EXPECT_EQ(h.data().Gobj[1], 1);
    EXPECT_EQ(h.strip(), std::vector<int>{Coin});
    EXPECT_EQ(h.data().rack[3], last == 3);
    EXPECT_FALSE(h.data().rack_full);
    EXPECT_EQ(timesPlayed(h, "KeyOpen"), 0);
    EXPECT_EQ(h.data().pcount, pcount);
  }
}

// A game resumed with places filled goes on with the first free one, and finishes the set as
// soon as the last free place is filled, whichever it was.
TEST(engine_places, a_resumed_set_fills_on_from_the_first_free_place) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Coin}, "zoom3",
                           record({{"Gobj1", Value(2)}, {"rack1", Value(true)}, {"rack3", Value(true)}})))
      << h.error();
  h.mc().useRules.push_back(coinsOnRack());
  ASSERT_TRUE(h.run(dropOnRack(1))) << h.error();
  EXPECT_TRUE(h.data().rack[2]);
  EXPECT_TRUE(shown(h, "rack.p2"));
  EXPECT_EQ(h.data().Gobj[1], 1);
  EXPECT_TRUE(h.data().rack_full);
}

// Any other item fills its place and leaves the strip at once; a set that finishes by going to
// a view goes there after the delay, wherever the player is.
TEST(engine_places, a_single_item_leaves_the_strip_and_the_set_goes_to_its_view) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key, Coin}, "zoom3",
                           record({{"Gobj1", Value(1)}, {"rack1", Value(true)}, {"rack2", Value(true)}})))
      << h.error();
  h.mc().useRules.push_back({.item = Key,
                             .label = "zoom3",
                             .target = "rack",
                             .state = {},
                             .places = {.prefix = "rack",
                                        .first = 3,
                                        .last = 3,
                                        .part = "rack.p%",
                                        .solvedFlag = "rack_full",
                                        .delayMs = 200,
                                        .goesTo = "main1"}});
  ASSERT_EQ(h.strip(), (std::vector<int>{Key, Coin}));
  ASSERT_TRUE(h.run(dropOnRack(1))) << h.error();
  EXPECT_TRUE(h.data().rack[3]);
  EXPECT_TRUE(h.data().rack_full);
  EXPECT_EQ(h.strip(), std::vector<int>{Coin});
  EXPECT_EQ(h.data().Gobj[1], 1);
  EXPECT_TRUE(h.mc().mouseEnabled());  // no input lock asked
  EXPECT_EQ(h.label(), "zoom3");
  h.advance(250);
  EXPECT_EQ(h.label(), "main1");
}

}  // namespace
}  // namespace lf::enginetest
