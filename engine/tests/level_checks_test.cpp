// The checks every level gets from its rows and its movie: a movie and rows that agree, then
// copies with one thing broken each.
#include "engine/level_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/languages.h"

namespace lf::engine {
namespace {

// A drawer that rests on "shut" until opened, then offers item 2 on its child "oc"; a logic
// clip with a room whose hot spot opens the close-up "zoom1", which holds a drop target "B" and
// a message clip of three frames whose second says its words.
constexpr const char* kMovie = R"({"movie": "Checks", "root": "Doc", "symbols": {
  "Doc": {"frames": 1, "placements": [{"name": "gameMc", "symbol": "Logic"}]},
  "Logic": {"frames": 3, "labels": {"game": 1, "main1": 2, "zoom1": 3},
            "placements": [{"name": "zoom1", "symbol": "Item", "frames": [2, 2]},
                           {"name": "downbtn", "symbol": "Item", "frames": [3, 3]},
                           {"name": "B", "symbol": "Item", "frames": [3, 3]},
                           {"name": "Mtxt", "symbol": "Message", "frames": [2, 3]}]},
  "Message": {"frames": 3, "texts": [{"name": "txt", "text": "Look closer", "frames": [2, 2]}]},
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

// The room hides its hot spot once the key is taken; the close-up says frame 2 of its message
// while the drawer is shut.
SceneRows sceneRowsOk() {
  return {{.label = "main1", .spots = {{.spot = "zoom1", .hiddenWhen = all(T("key_taken"))}}},
          {.label = "zoom1", .messages = {{.frame = 2, .when = all(F("drawer_open"))}}}};
}

// The close-up's hint: a pointer while the drawer is shut.
constexpr HintRow kZoom1Hints[] = {hintPointer(all(F("drawer_open")), 5)};
constexpr HintListPlan kHintPlans[] = {{.label = "zoom1", .own = kZoom1Hints}};
const HintLists& hintsOk() {
  static const HintLists hints(kHintPlans);
  return hints;
}

std::vector<std::string> faults(const std::string& movieText, const ObjectRows& rows,
                                const std::vector<UseRule>& useRules = {},
                                const SceneRows& scenes = {}, const HintLists* hints = nullptr) {
  const MovieLoad load = parseMovie(movieText);
  EXPECT_TRUE(load) << load.error;
  if (!load) return {"no movie"};
  const Data_C state;
  const ItemNames names = readItemNames(itemsTsv());
  return levelFaults(*load.movie, {.objects = rows,
                                   .useRules = useRules,
                                   .state = state,
                                   .items = names,
                                   .scenes = scenes,
                                   .hints = hints});
}

bool anyHas(const std::vector<std::string>& found, const std::string& part) {
  return std::any_of(found.begin(), found.end(),
                     [&](const std::string& f) { return f.find(part) != f.npos; });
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
    EXPECT_TRUE(anyHas(found, c.fault)) << c.what << ": " << ::testing::PrintToString(found);
  }
}

TEST(engine_level_checks, scene_rows_and_hint_lists_that_agree_have_no_fault) {
  EXPECT_EQ(faults(kMovie, drawerRows(), {}, sceneRowsOk(), &hintsOk()),
            std::vector<std::string>{});
  EXPECT_EQ(sceneFlags(sceneRowsOk(), &hintsOk()),
            (std::vector<std::string>{"key_taken", "drawer_open"}));
}

// A close-up wants its room's back button, unless its row gives it a close target of its own
// (its close button is its way out) or says it draws none.
TEST(engine_level_checks, a_view_left_another_way_needs_no_back_button) {
  const std::string noBack = replaced(
      kMovie, R"({"name": "downbtn", "symbol": "Item", "frames": [3, 3]})",
      R"({"name": "clstn", "symbol": "Item", "frames": [3, 3]})");
  EXPECT_TRUE(anyHas(faults(noBack, drawerRows(), {}, sceneRowsOk(), &hintsOk()),
                     "missing 'downbtn'"));
  SceneRows byClose = sceneRowsOk();
  byClose[1].close = "main1";
  EXPECT_EQ(faults(noBack, drawerRows(), {}, byClose, &hintsOk()), std::vector<std::string>{});
  SceneRows noButton = sceneRowsOk();
  noButton[1].room = "main1";
  noButton[1].backButton = false;
  EXPECT_EQ(faults(noBack, drawerRows(), {}, noButton, &hintsOk()), std::vector<std::string>{});
}

TEST(engine_level_checks, a_broken_scene_row_or_hint_list_is_named) {
  struct Case {
    const char* what;
    std::string movie;
    SceneRows scenes;
    std::string fault;  // a part of a fault it must find
  };
  SceneRows undeclared = sceneRowsOk();
  undeclared[0].spots[0].hiddenWhen = all(T("lid_open"));
  SceneRows seen = sceneRowsOk();
  seen[1].seen = {"zoom1_Seen"};
  SceneRows pastMessage = sceneRowsOk();
  pastMessage[1].messages[0].frame = 4;
  SceneRows wordless = sceneRowsOk();
  wordless[1].messages[0].frame = 3;
  // The words as a clip of language frames that lacks all but English and Arabic.
  const std::string wordsClip = replaced(
      kMovie, R"("texts": [{"name": "txt", "text": "Look closer", "frames": [2, 2]}])",
      R"("placements": [{"name": "txt", "symbol": "Words", "frames": [2, 2]}])");
  const std::string twoLanguages =
      replaced(wordsClip, R"("Item": {"frames": 1},)",
               R"("Item": {"frames": 1},
                  "Words": {"frames": 2, "labels": {"english": 1, "arabic": 2}},)");
  SceneRows noView = sceneRowsOk();
  noView.push_back({.label = "zoom2", .room = "main1"});
  SceneRows inside = sceneRowsOk();
  inside[0].spots[0].in = "Mtxt";  // looked for inside the message clip, which holds none
  const Case cases[] = {
      {"a label renamed in the movie", replaced(kMovie, "\"zoom1\": 3", "\"zoom9\": 3"),
       sceneRowsOk(), "zoom1"},
      {"a hot spot renamed in the movie",
       replaced(kMovie, "{\"name\": \"zoom1\"", "{\"name\": \"zoom01\""), sceneRowsOk(),
       "'zoom1'"},
      {"a flag the state does not declare", kMovie, undeclared, "lid_open"},
      {"a seen flag the state does not declare", kMovie, seen, "zoom1_Seen"},
      {"a message past the message clip's frames", kMovie, pastMessage, "message frame 4"},
      {"a message frame without its words", kMovie, wordless,
       "message frame 3 of Message holds no words"},
      {"words that lack a language", twoLanguages, sceneRowsOk(),
       "has words (Words) with no frame for danish and 22 more languages"},
      {"a view the logic clip does not have", kMovie, noView, "zoom2"},
      {"a hot spot inside an object that lacks it", kMovie, inside, "Mtxt.zoom1"},
      {"a logic clip the root does not place", replaced(kMovie, "\"gameMc\"", "\"game\""),
       sceneRowsOk(), "no logic clip"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> found = faults(c.movie, drawerRows(), {}, c.scenes, &hintsOk());
    EXPECT_TRUE(anyHas(found, c.fault)) << c.what << ": " << ::testing::PrintToString(found);
  }

  // A hint list of a view the movie lacks, and one that reads an undeclared flag.
  static constexpr HintRow kBad[] = {hintPointer(all(T("lamp_on")), 5)};
  static constexpr HintListPlan kBadPlans[] = {{.label = "zoom7", .own = kZoom1Hints},
                                               {.label = "zoom1", .own = kBad}};
  const HintLists bad(kBadPlans);
  const std::vector<std::string> found = faults(kMovie, drawerRows(), {}, sceneRowsOk(), &bad);
  EXPECT_TRUE(anyHas(found, "hint list of zoom7")) << ::testing::PrintToString(found);
  EXPECT_TRUE(anyHas(found, "lamp_on")) << ::testing::PrintToString(found);
}

// A drop target renamed in the movie is missing from its view.
TEST(engine_level_checks, use_rule_targets_are_on_their_views) {
  const std::vector<UseRule> rules = {{.item = 2, .label = "zoom1", .resultFlag = "drawer_open"}};
  const std::string movie = replaced(kMovie, "{\"name\": \"B\"", "{\"name\": \"B1\"");
  EXPECT_TRUE(anyHas(faults(movie, drawerRows(), rules), "'B'"))
      << ::testing::PrintToString(faults(movie, drawerRows(), rules));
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

// A rule of places names its places' flags and parts: a part the target lacks and a place the
// state does not declare are named, one by one.
TEST(engine_level_checks, a_rule_of_places_names_its_parts_and_flags) {
  const std::vector<UseRule> rules = {
      {.item = 2,
       .label = "zoom1",
       .places = {.prefix = "slot", .last = 2, .part = "B.p%", .solvedFlag = "drawer_open"}}};
  const std::vector<std::string> found = faults(kMovie, drawerRows(), rules);
  for (const char* f : {"'p1'", "'p2'", "slot1, which is no field", "slot2, which is no field"})
    EXPECT_TRUE(anyHas(found, f)) << f << ": " << ::testing::PrintToString(found);
  EXPECT_FALSE(anyHas(found, "drawer_open")) << ::testing::PrintToString(found);
}

// A state of every field kind, one of them kept by a fresh start, with the engine's block.
class Data_Kinds : public ClassicState {
 public:
  Flag lid_open{*this, "lid_open", true};
  Flag skip_paid{*this, "skip_paid", false, KeptOnReset{}};
  Int coins{*this, "coins", 3};
  Number speed{*this, "speed", 1.5};
  Text code{*this, "code", "1234"};
  List found{*this, "found"};
};

// A counter whose reset forgets to put it back: what a hand-written field could do.
class StuckInt : public FieldBase {
 public:
  StuckInt(LevelState& s, std::string name) : FieldBase(s, name, name, FieldKind::Int) {}
  Value value() const override { return Value(v_); }
  void assign(const Value& v) override { v_ = v.toInt(); }
  void reset() override {}

 private:
  int32_t v_ = 0;
};

TEST(engine_level_checks, a_played_game_moves_every_field_and_a_fresh_start_puts_them_back) {
  Data_Kinds played;
  playEveryField(played);
  EXPECT_FALSE(played.lid_open);
  EXPECT_TRUE(played.skip_paid);
  EXPECT_EQ(played.coins, 10);
  EXPECT_EQ(played.speed.get(), 9.0);
  EXPECT_EQ(played.code.get(), "1234 played");
  EXPECT_EQ(played.currentlabel.text(), "main1 played");
  EXPECT_EQ(played.found.items().length(), 1u);
  EXPECT_EQ(trueFlags(played).count("lid_open"), 0u);
  EXPECT_EQ(trueFlags(played).count("skip_paid"), 1u);

  Data_Kinds again, fresh;
  EXPECT_EQ(stateFaults(again, fresh), std::vector<std::string>{});
  // stateFaults played `again` through and gave it a fresh start: the paid skip stays, and so
  // does the engine block's vilambaram.
  EXPECT_EQ(trueFlags(again), (std::set<std::string>{"lid_open", "skip_paid", "vilambaram"}));
  EXPECT_EQ(again.code.get(), "1234");
  const std::set<std::string> keys = recordKeys(again);
  EXPECT_EQ(keys.count("labelname"), 1u);
  EXPECT_EQ(keys.count("currentlabel"), 0u);
  EXPECT_EQ(keys.count("volumse"), 0u);
}

TEST(engine_level_checks, each_fault_of_a_state_class_is_named) {
  struct Case {
    const char* what;
    std::function<void(LevelState&)> declare;
    std::string fault;
  };
  // The fields each case adds to a plain engine block; they live as long as the states.
  std::vector<std::unique_ptr<FieldBase>> fields;
  const std::vector<Case> cases = {
      {"a name twice",
       [&fields](LevelState& s) {
         fields.push_back(std::make_unique<Flag>(s, "task1", false, NotSaved{}));
       },
       "the field task1 is declared twice"},
      {"a record key twice",
       [&fields](LevelState& s) {
         fields.push_back(std::make_unique<Any>(s, "scene", Value(), Saved{"labelname"}));
       },
       "two fields are saved under the record key labelname"},
      {"an engine field under another key",
       [](LevelState& s) { s.field("hintnum")->setSavedAs("hint"); },
       "the engine's field hintnum is saved under hint, not hintnum"},
      {"a field a fresh start leaves as played",
       [&fields](LevelState& s) { fields.push_back(std::make_unique<StuckInt>(s, "stuck")); },
       "a fresh start after a game leaves stuck at 7, not 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClassicState played, fresh;
    c.declare(played);
    c.declare(fresh);
    EXPECT_EQ(stateFaults(played, fresh), std::vector<std::string>{c.fault});
  }
  // A level may leave an engine field out of its record.
  ClassicState played, fresh;
  for (LevelState* s : {static_cast<LevelState*>(&played), static_cast<LevelState*>(&fresh)})
    s->field("hintnum")->setSavedAs("");
  EXPECT_EQ(stateFaults(played, fresh), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::engine