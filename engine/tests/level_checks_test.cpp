// The checks every level gets from its rows and its movie: a movie and rows that agree, then
// copies with one thing broken each.
#include "engine/level_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/languages.h"

namespace lf::engine {
namespace {

// A drawer that rests on "shut" until opened, then offers item 2 on its child "oc".
constexpr const char* kMovie = R"({"movie": "Checks", "symbols": {
  "Item": {"frames": 1},
  "Drawer": {"frames": 12, "labels": {"shut": 1, "open": 6},
             "placements": [{"name": "oc", "symbol": "Item"}]}
}})";

class Data_C : public ClassicState {
 public:
  Flag drawer_open{*this, "drawer_open"};
  Flag key_taken{*this, "key_taken"};
};

std::string itemsTsv() {
  std::string tsv = "item";
  for (const char* l : kLanguages) tsv += std::string("\t") + l;
  return tsv + "\n2\tKey" + std::string(kLanguageCount - 1, '\t') + "\n";
}

ObjectRows drawerRows() {
  ObjectRows rows;
  rows.props = {{.symbol = "Drawer",
                 .rests = {{.at = "shut", .until = "drawer_open", .tap = "oc"}},
                 .offer = {.item = 2, .flag = "key_taken"}}};
  return rows;
}

std::vector<std::string> faults(const std::string& movieText, const ObjectRows& rows,
                                const std::vector<UseRule>& useRules = {}) {
  const MovieLoad load = parseMovie(movieText);
  EXPECT_TRUE(load) << load.error;
  if (!load) return {"no movie"};
  const Data_C state;
  const ItemNames names = readItemNames(itemsTsv());
  return levelFaults(*load.movie,
                     {.objects = rows, .useRules = useRules, .state = state, .items = names});
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(engine_level_checks, rows_and_movie_that_agree_have_no_fault) {
  EXPECT_EQ(faults(kMovie, drawerRows()), std::vector<std::string>{});
  EXPECT_EQ(rowFlags(drawerRows()), (std::vector<std::string>{"drawer_open", "key_taken"}));
  EXPECT_EQ(rowItems(drawerRows()), std::vector<int>{2});
}

TEST(engine_level_checks, each_broken_copy_is_named) {
  struct Case {
    const char* what;
    std::string movie;
    ObjectRows rows;
    std::string fault;  // a part of a fault it must find
  };
  ObjectRows undeclared = drawerRows();
  undeclared.props[0].rests[0].until = "drawer_opened";
  ObjectRows unnamed = drawerRows();
  unnamed.props[0].offer.item = 3;
  ObjectRows lockNeeds = drawerRows();
  lockNeeds.locks = {{.symbol = "Drawer", .needs = all(FlagTest{.flag = "lamp_on"})}};
  const Case cases[] = {
      {"a label renamed in the movie", replaced(kMovie, "\"shut\"", "\"closed\""), drawerRows(),
       "rest \"shut\""},
      {"a child renamed in the movie", replaced(kMovie, "\"oc\"", "\"oc1\""), drawerRows(), "oc"},
      {"a flag the state does not declare", kMovie, undeclared, "drawer_opened"},
      {"a flag in a lock's condition", kMovie, lockNeeds, "lamp_on"},
      {"an item without a name", kMovie, unnamed, "item 3"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = faults(c.movie, c.rows);
    EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                            [&](const std::string& f) { return f.find(c.fault) != f.npos; }))
        << c.what << ": " << ::testing::PrintToString(found);
  }
}

TEST(engine_level_checks, use_rules_name_declared_flags_and_named_items) {
  const std::vector<UseRule> ok = {{.item = 2, .label = "zoom1", .resultFlag = "drawer_open"}};
  EXPECT_EQ(faults(kMovie, drawerRows(), ok), std::vector<std::string>{});
  const std::vector<UseRule> bad = {
      {.item = 4, .label = "zoom1", .resultFlag = "lid_Hit", .need = {"key_taken"}}};
  EXPECT_EQ(faults(kMovie, drawerRows(), bad),
            (std::vector<std::string>{"the rows name lid_Hit, which is no field of the state",
                                      "the rows name item 4, which has no name in items.tsv"}));
}

}  // namespace
}  // namespace lf::engine
