// Items of one level that are different things have different names: two items named alike in
// some language whose use rules put them in different places fail (a player holding both cannot
// tell which goes where). Items used in the same places, or not used at all, may share a name.
// Every walked level is read with the names and use rules its logic clip holds once hosted.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_mc.h"
#include "engine/tables.h"
#include "levels/shipped.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

using levels::shippedLevel;

using Place = std::pair<std::string, std::string>;  // view, target

// One line per pair of items named alike, in the first table where they are, that have no place
// in common: a view and a target clip that a use rule of each of them takes a drop on. Items
// that fill the places of one target (the parts of one board, whichever hit area each takes)
// are one kind of thing and may share a name. `names[t][k]`: item k's name in table t (tables
// as the level keeps them, 0 the base table).
// An item whose press opens an inner view of its own has that view as a place too ("" target):
// two papers that open different views say different things.
std::vector<std::string> sharedNameFaults(const std::vector<std::vector<std::string>>& names,
                                          const std::vector<engine::UseRule>& rules,
                                          const std::map<int, std::string>& innerViews = {}) {
  std::map<int, std::set<Place>> places;
  for (const engine::UseRule& r : rules) places[r.item].insert({r.label, r.target});
  for (const auto& [item, view] : innerViews) places[item].insert({view, ""});
  auto shareAPlace = [](const std::set<Place>& a, const std::set<Place>& b) {
    for (const Place& p : a)
      if (b.count(p)) return true;
    return false;
  };
  auto where = [](const std::set<Place>& ps) {
    std::string s;
    for (const Place& p : ps) s += (s.empty() ? "" : ", ") + p.first + ":" + p.second;
    return s;
  };
  // Names a player cannot tell apart count as one: a space at either end or a Latin letter's case
  // ("Fire stick", "Fire Stick ").
  auto seen = [](std::string n) {
    while (!n.empty() && n.back() == ' ') n.pop_back();
    while (!n.empty() && n.front() == ' ') n.erase(n.begin());
    for (char& c : n)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return n;
  };
  std::vector<std::string> out;
  for (auto a = places.begin(); a != places.end(); ++a)
    for (auto b = std::next(a); b != places.end(); ++b) {
      if (shareAPlace(a->second, b->second)) continue;
      const size_t ia = static_cast<size_t>(a->first), ib = static_cast<size_t>(b->first);
      for (size_t t = 0; t < names.size(); ++t) {
        const auto& table = names[t];
        if (ia >= table.size() || ib >= table.size() || seen(table[ia]).empty() ||
            seen(table[ia]) != seen(table[ib]))
          continue;
        out.push_back("table " + std::to_string(t) + ": items " + std::to_string(a->first) +
                      " and " + std::to_string(b->first) + " are both \"" + table[ia] +
                      "\" and go to different places (" + where(a->second) + " / " +
                      where(b->second) + ")");
        break;
      }
    }
  return out;
}

// The rule's seeded fault: two gloves, one for the oven and one for a lock, named alike in one
// table; the same names are accepted once the second glove goes where the first does, or is
// named apart; and two diamonds of one board may share a name.
TEST(levels_audit, names_two_items_that_share_a_name_and_go_to_different_places) {
  std::vector<std::vector<std::string>> names = {{"", "Glove", "Glove", "Key"},
                                                 {"", "Glove", "Handschuh", "Key"}};
  std::vector<engine::UseRule> rules = {{.item = 1, .label = "zoom2", .target = "oven"},
                                        {.item = 2, .label = "zoom5", .target = "lock"},
                                        {.item = 3, .label = "zoom5", .target = "lock"}};
  EXPECT_EQ(sharedNameFaults(names, rules),
            (std::vector<std::string>{
                "table 0: items 1 and 2 are both \"Glove\" and go to different places "
                "(zoom2:oven / zoom5:lock)"}));
  rules[1] = {.item = 2, .label = "zoom2", .target = "oven"};
  EXPECT_EQ(sharedNameFaults(names, rules), std::vector<std::string>{});
  rules[1] = {.item = 2, .label = "zoom5", .target = "lock"};
  names[0][2] = "Glove (digits)";
  EXPECT_EQ(sharedNameFaults(names, rules), std::vector<std::string>{});
  // Names that differ only in a letter's case or a trailing space read alike.
  names[0][2] = "glove ";
  EXPECT_EQ(sharedNameFaults(names, rules).size(), 1u);
  // Two diamonds, each taken by its own place of one board, are one kind of thing.
  names = {{"", "Diamond", "Diamond"}};
  rules = {{.item = 1, .label = "zoom3", .target = "board", .hitArea = "slot1"},
           {.item = 2, .label = "zoom3", .target = "board", .hitArea = "slot2"}};
  EXPECT_EQ(sharedNameFaults(names, rules), std::vector<std::string>{});
  // Two papers, each opening its own view, are different things.
  names = {{"", "Paper", "Paper"}};
  EXPECT_EQ(sharedNameFaults(names, {}, {{1, "iner1"}, {2, "iner6"}}),
            (std::vector<std::string>{
                "table 0: items 1 and 2 are both \"Paper\" and go to different places "
                "(iner1: / iner6:)"}));
}

// The levels whose items are still to be named apart.
const std::set<int> kNamesNotMended = {};

class ItemNamesOfALevel : public ::testing::TestWithParam<int> {};

TEST_P(ItemNamesOfALevel, no_two_items_that_go_to_different_places_share_a_name_in_any_language) {
  if (!shippedLevel(GetParam())) GTEST_SKIP() << "a level in progress";
  Walkthrough w(GetParam(), HostKind::Double);
  const std::vector<std::string> steps = w.steps();
  ASSERT_FALSE(steps.empty());
  w.playTo(steps.front());
  ASSERT_FALSE(HasFatalFailure());
  engine::GameMc& mc = w.host().logic();
  ASSERT_EQ(mc.strInventoryObject.size(), 26u);
  ASSERT_FALSE(mc.useRules.empty());
  const std::vector<std::string> faults =
      sharedNameFaults(mc.strInventoryObject, mc.useRules, mc.options().strip.innerViews);
  if (kNamesNotMended.count(GetParam())) {
    EXPECT_FALSE(faults.empty()) << "mended: take the level off kNamesNotMended";
    GTEST_SKIP() << faults.size() << " pairs of items still to be named apart";
  }
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(levels_audit, ItemNamesOfALevel,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

}  // namespace
}  // namespace lf::leveltest
