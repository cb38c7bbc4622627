// What a slot of the strip shows belongs to its item, and moves with it when the strip closes
// up (an item used up with no drop and no pick-up after it) or shifts along for an item in
// flight: a group item's count (a slot that shows another item shows none), and the hiding of
// the item whose inner view is open (it is in the view, not also in the strip). Through the real
// input path on the fixture level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

using levelfx::Battery;
using levelfx::Coin;
using levelfx::Key;
using levelfx::Paper;

std::string mc(const std::string& path) { return std::string(kMc) + "." + path; }
std::string slotPath(int k) { return mc("mcContent.mcContainer.i" + std::to_string(k)); }

// What each shown slot of the strip reads: its item ("empty" for none) and, after a colon, the
// count it shows.
std::vector<std::string> badges(LevelHarness& h) {
  std::vector<std::string> out;
  const auto& strip = h.mc().options().strip;
  for (int k = 1; k <= strip.slotCount; ++k) {
    auto s = h.slot(k);
    if (!s || !s->visible()) continue;
    std::string line = s->currentFrame() == strip.LastFNo ? "empty" : std::to_string(s->currentFrame());
    if (auto t = std::dynamic_pointer_cast<TextField>(s->getChildByName("txt")); t && t->visible())
      line += ":" + t->text();
    out.push_back(line);
  }
  return out;
}

ObjectPtr twoCoins() {
  auto o = Object::make();
  o->set("Gobj1", Value(2));
  return o;
}

struct Case {
  const char* name;
  std::vector<int> saved;
  const char* label;
  std::string play;  // what the player does
  std::vector<std::string> before;
  std::vector<std::string> after;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class engine_strip_moves : public ::testing::TestWithParam<Case> {};

TEST_P(engine_strip_moves, a_count_moves_with_its_item) {
  const Case& c = GetParam();
  LevelHarness h;
  ASSERT_TRUE(h.startSaved(c.saved, c.label, twoCoins())) << h.error();
  ASSERT_EQ(h.label(), c.label);
  EXPECT_EQ(badges(h), c.before);
  ASSERT_TRUE(h.run(c.play)) << h.error();
  EXPECT_EQ(badges(h), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    engine_strip_moves, engine_strip_moves,
    ::testing::Values(
        // The paper is used up as its view closes: the coins close up to the first slot.
        Case{"an_item_used_up_before_the_group_closes_the_strip_up",
             {Paper, Coin, Battery},
             "zoom1",
             "tap " + slotPath(1) + "\ntap " + mc("paperView") +
                 "\ntap " + mc("closeBtn1") + "\nadvance 100",
             {"3", "2:2", "4"},
             {"2:2", "4", "empty"}},
        // The battery in flight: the strip moves along to make room for it in the first slot.
        Case{"an_item_in_flight_shifts_the_group_along",
             {Coin, Key},
             "zoom3",
             "tap " + mc("batteryObj.oc") + "\nadvance 100",
             {"2:2", "1"},
             {"empty", "2:2", "1"}}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// The key used up inside the paper's view closes the strip up: the paper moves to the first slot
// and stays hidden while its view is open; the view's close shows it there.
TEST(engine_strip_moves, the_item_whose_view_is_open_stays_out_of_the_strip_as_it_closes_up) {
  LevelHarness h;
  ASSERT_TRUE(h.startSaved({Key, Paper, Battery}, "zoom1")) << h.error();
  h.mc().useRules.push_back({.item = Key,
                             .label = "iner1",
                             .target = "paperView",
                             .state = {},
                             .progress = false,
                             .playFrom = {}});
  ASSERT_TRUE(h.run("tap " + slotPath(2))) << h.error();
  ASSERT_EQ(h.label(), "iner1");
  EXPECT_EQ(badges(h), (std::vector<std::string>{"1", "4"}));
  ASSERT_TRUE(h.run("drag " + slotPath(1) + " " + mc("paperView") + "\nadvance 100"))
      << h.error();
  EXPECT_EQ(h.slot(1)->currentFrame(), Paper);
  EXPECT_FALSE(h.slot(1)->visible());
  EXPECT_EQ(badges(h), (std::vector<std::string>{"4", "empty"}));
  ASSERT_TRUE(h.run("tap " + mc("closeBtn1") + "\nadvance 100")) << h.error();
  EXPECT_EQ(h.label(), "zoom1");
  EXPECT_EQ(badges(h), (std::vector<std::string>{"3", "4", "empty"}));
}

}  // namespace
}  // namespace lf::enginetest
