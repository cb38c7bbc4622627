// Level 4's puzzle, lock, drop and scene rules.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <queue>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/game_mc.h"
#include "levels/level04/hints.h"
#include "levels/level04/use_rules.h"
#include "levels/level04/scenes.h"
#include "levels/level04/objects.h"
#include "levels/level04/tests/solution.h"

namespace lf::level04 {
namespace {

using testing::Flags;
using testing::playedUpTo;

using engine::Layout;

bool swapAllowed(int a, int b) { return engine::swapAllowed(swapPuzzle(), a, b); }
bool isSwapGoal(const Layout& l) { return engine::atGoal(swapPuzzle(), l); }
int cells() { return swapPuzzle().cells(); }

Layout swapped(Layout s, int a, int b) {
  std::swap(s[static_cast<size_t>(a - 1)], s[static_cast<size_t>(b - 1)]);
  return s;
}

TEST(level04_swap, move_table_is_a_one_way_ring_with_four_two_way_pairs) {
  const int ring[] = {3, 1, 4, 2, 5, 7, 10, 12, 9, 11, 8, 6};
  ASSERT_EQ(cells(), 12);
  std::set<std::pair<int, int>> edges;
  for (int a = 1; a <= cells(); ++a)
    for (int b = 1; b <= cells(); ++b)
      if (swapAllowed(a, b)) edges.insert({a, b});
  std::set<std::pair<int, int>> expected;
  for (int i = 0; i < 12; ++i) expected.insert({ring[i], ring[(i + 1) % 12]});
  for (auto [a, b] : {std::pair{4, 6}, {4, 7}, {6, 9}, {7, 9}}) {
    expected.insert({a, b});
    expected.insert({b, a});
  }
  EXPECT_EQ(edges, expected);
  EXPECT_TRUE(swapAllowed(1, 4));
  EXPECT_FALSE(swapAllowed(4, 1));
  EXPECT_FALSE(swapAllowed(0, 4));
  EXPECT_FALSE(swapAllowed(13, 1));
}

TEST(level04_swap, layouts_hold_four_of_each_kind) {
  for (const Layout* l : {&swapPuzzle().start, &swapPuzzle().goal}) {
    std::map<int, int> count;
    for (int kind : *l) ++count[kind];
    EXPECT_EQ(count, (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}}));
  }
  EXPECT_FALSE(isSwapGoal(swapPuzzle().start));
  // The solved layout, as the puzzle's picture shows it.
  EXPECT_TRUE(isSwapGoal(Layout{1, 1, 1, 2, 1, 2, 2, 3, 2, 3, 3, 3}));
}

TEST(level04_swap, eight_moves_solve_it_and_none_fewer) {
  Layout s = swapPuzzle().start;
  for (auto [a, b] : {std::pair{1, 4}, {4, 6}, {5, 7}, {7, 10}, {8, 6}, {9, 11}, {6, 9}, {6, 3}}) {
    ASSERT_TRUE(swapAllowed(a, b)) << a << "-" << b;
    s = swapped(s, a, b);
  }
  EXPECT_TRUE(isSwapGoal(s));

  // Breadth-first over allowed moves: the goal is first reached after 8 moves.
  std::map<Layout, int> depth{{swapPuzzle().start, 0}};
  std::queue<Layout> todo;
  todo.push(swapPuzzle().start);
  int found = -1;
  while (!todo.empty() && found < 0) {
    Layout cur = todo.front();
    todo.pop();
    for (int a = 1; a <= cells() && found < 0; ++a)
      for (int b = 1; b <= cells(); ++b) {
        if (!swapAllowed(a, b)) continue;
        Layout next = swapped(cur, a, b);
        if (depth.count(next)) continue;
        depth[next] = depth[cur] + 1;
        if (isSwapGoal(next)) {
          found = depth[next];
          break;
        }
        todo.push(next);
      }
  }
  EXPECT_EQ(found, 8);
}

// The lock whose solved flag is given, or nullptr.
const engine::CodeLockRow* findLock(std::string_view solvedFlag) {
  for (const auto& l : objectRows().locks)
    if (l.solvedFlag == solvedFlag) return &l;
  return nullptr;
}

TEST(level04_locks, codes_and_placements) {
  // Each lock's code in its two clips, as the level's clues give them.
  const std::map<std::string_view, std::array<std::vector<int>, 2>> codes = {
      {"num1_Corrected", {{{3, 5, 7}, {3, 5, 7}}}},
      {"num2_Corrected", {{{5, 2, 5, 4}, {5, 2, 5, 4}}}},
      {"num4_Corrected", {{{7, 3, 5, 2}, {7, 3, 5, 2}}}},
      {"num5_Corrected", {{{3, 6, 7, 8}, {3, 6, 7, 8}}}},
      {"num15_Corrected", {{{3, 6, 9, 5}, {3, 6, 9, 5}}}},
      {"num12_Corrected", {{{6, 2, 4, 3}, {6, 2, 4, 3}}}},
      {"num7_Corrected", {{{4, 6, 5, 3}, {4, 6, 5, 3}}}},
      {"num9_Corrected", {{{7, 5, 9, 3}, {7, 5, 9, 3}}}},
      {"num10_Corrected", {{{7, 10, 7, 6}, {2, 5, 2, 1}}}},
  };
  // The view each clip stands in, where it takes taps.
  const std::map<std::string_view, std::string_view> views = {
      {"Symbol23_255", "zoom2"},         {"Symbol23copy3_39", "zoom26"},
      {"Symbol32copy3_188", "zoom6"},    {"Symbol32copy12_261", "zoom27"},
      {"Symbol19_262", "zoom8"},         {"Symbol19copy_18", "zoom28"},
      {"Symbol43copy2_28", "zoom10"},    {"Symbol43_264", "zoom35"},
      {"Symbol49_268", "zoom14"},        {"Symbol49copy_212", "zoom30"},
      {"Symbol50copy_218", "zoom15"},    {"Symbol50_269", "zoom51"},
      {"Symbol54copy_194", "zoom17"},    {"Symbol54_271", "zoom29"},
      {"Symbol66copy_272", "zoom19"},    {"Symbol66copy3_208", "zoom53"},
      {"Symbol68copy2_280", "zoom21"},   {"Symbol68copy_50", "zoom38"},
  };
  ASSERT_EQ(objectRows().locks.size(), 9u);
  for (const auto& l : objectRows().locks) {
    ASSERT_EQ(codes.count(l.solvedFlag), 1u) << l.solvedFlag;
    auto clips = engine::lockClips(l);
    ASSERT_EQ(clips.size(), 2u) << l.solvedFlag;
    for (size_t k = 0; k < clips.size(); ++k) {
      EXPECT_TRUE(engine::codeMatches(clips[k], codes.at(l.solvedFlag)[k])) << clips[k].symbol;
      EXPECT_EQ(clips[k].solvedFlag, l.solvedFlag);
      // One clip stands in the close-up, its twin in a further view of the room.
      EXPECT_EQ(clips[k].view, views.at(clips[k].symbol)) << clips[k].symbol;
      // The first clip tests after every turn, its twin on its body (the last lock's twin, which
      // has no body, after every turn too).
      const bool onBody = k == 1 && l.solvedFlag != "num10_Corrected";
      EXPECT_EQ(clips[k].test, onBody ? engine::CodeLockRow::Test::Body
                                      : engine::CodeLockRow::Test::EachTurn)
          << clips[k].symbol;
    }
  }
  const engine::CodeLockRow* num1 = findLock("num1_Corrected");
  ASSERT_NE(num1, nullptr);
  auto num1Clip = engine::lockClips(*num1).front();
  EXPECT_TRUE(engine::codeMatches(num1Clip, {3, 5, 7}));
  EXPECT_FALSE(engine::codeMatches(num1Clip, {3, 5, 6}));
  EXPECT_EQ(num1Clip.turn, "C");

  // The second clip of the last lock reads each wheel 5 lower than the first, has no body and
  // leaves input on until its opening plays; only the first shows the clue.
  const engine::CodeLockRow* num10 = findLock("num10_Corrected");
  ASSERT_NE(num10, nullptr);
  auto num10Clips = engine::lockClips(*num10);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(num10Clips[1].code[i], num10Clips[0].code[i] - 5);
  EXPECT_EQ(num10Clips[1].body, "");
  EXPECT_FALSE(num10Clips[1].inputOffOnPass);
  EXPECT_FALSE(num10Clips[1].offer.clearsHints);
  EXPECT_EQ(num10Clips[0].clue, "clue_mc");
  EXPECT_EQ(num10Clips[1].clue, "");
  EXPECT_EQ(findLock("num3_Corrected"), nullptr);
}

TEST(level04_locks, preconditions) {
  auto opens = [](std::string_view lock, const Flags& f) {
    return holds(findLock(lock)->needs, f.reader());
  };
  EXPECT_FALSE(opens("num4_Corrected", playedUpTo("B_Move")));
  EXPECT_TRUE(opens("num4_Corrected", playedUpTo("i6_Hit")));
  EXPECT_FALSE(opens("num9_Corrected", playedUpTo("arrow_Seen")));
  EXPECT_TRUE(opens("num9_Corrected", playedUpTo("clock_Seen")));
  EXPECT_FALSE(opens("num10_Corrected", playedUpTo("num_Seen2")));
  EXPECT_TRUE(opens("num10_Corrected", playedUpTo("num_Seen3")));
  EXPECT_TRUE(opens("num12_Corrected", Flags{}));
}

// Each lock's hint card is the card its close-up's hint list opens while the lock is shut.
TEST(level04_locks, hint_card_matches_the_close_up_hint_list) {
  const std::map<std::string_view, int> cards = {
      {"num1_Corrected", 2},  {"num2_Corrected", 3}, {"num4_Corrected", 4},
      {"num5_Corrected", 5},  {"num15_Corrected", 6}, {"num12_Corrected", 7},
      {"num7_Corrected", 8},  {"num9_Corrected", 9}, {"num10_Corrected", 11},
  };
  for (const auto& l : objectRows().locks) {
    const HintList* list = hintListFor(l.view);
    ASSERT_NE(list, nullptr) << l.view;
    ASSERT_EQ(cards.count(l.solvedFlag), 1u) << l.solvedFlag;
    const int card = cards.at(l.solvedFlag);
    bool found = false;
    for (const auto& r : list->rows)
      if (r.kind == HintKind::Card && r.frame == card && r.chargeId == 100 * card) found = true;
    EXPECT_TRUE(found) << l.solvedFlag;
  }
}

TEST(level04_item_use, one_rule_per_item_and_nine_that_count) {
  std::set<int> items, counting;
  for (const auto& r : useRules()) {
    EXPECT_TRUE(items.insert(r.item).second) << r.item;
    if (r.progress) counting.insert(r.item);
    // The flag is the item's own use flag.
    EXPECT_EQ(r.resultFlag, "i" + std::to_string(r.item) + "_Hit");
  }
  EXPECT_EQ(counting, (std::set<int>{1, 4, 6, 8, 9, 13, 14, 18, 19}));
  // 16 pick-ups, 9 counted uses and the final door: 26 steps of 4.
  EXPECT_EQ((16 + static_cast<int>(counting.size()) + 1) * 4, 104);
}

// The message a view shows on entry with the flags of `f` (0: none; kNotYet: the engine's
// not-yet words).
constexpr int kNotYet = -1;
int entryMessageFor(std::string_view view, const Flags& f) {
  const engine::SceneRows rows = sceneRows();
  if (const engine::SceneRow* row = engine::sceneRow(rows, view))
    for (const auto& m : row->messages)
      if (holds(m.when, f.reader()))
        return m.words.empty() ? m.frame : (m.words == engine::kNotYetWords ? kNotYet : -2);
  return 0;
}

TEST(level04_scenes, entry_messages) {
  struct Case {
    const char* view;
    const char* upTo;
    int message;
  };
  for (const Case& c :
       {Case{"zoom2", "i2_Hit", 4}, Case{"zoom2", "i1_Hit", 0}, Case{"zoom3", "", 5},
        Case{"zoom19", "arrow_Seen", 4}, Case{"zoom19", "clock_Seen", 0},
        Case{"zoom5", "i4_Hit", 5}, Case{"zoom5", "i5_Hit", 0},
        Case{"zoom20", "mobile_phone", kNotYet}, Case{"zoom20", "M_Move", 0},
        Case{"zoom21", "fuse_taken", 5}, Case{"zoom21", "i18_Hit", 0},
        Case{"zoom21", "num_Seen2", 5}, Case{"zoom25", "key_taken2", 5}, Case{"main2", "", 0},
        Case{"zoom1", "", 0}}) {
    Flags f = playedUpTo(c.upTo);
    EXPECT_EQ(entryMessageFor(c.view, f), c.message) << c.view << " after " << c.upTo;
  }
  // Fuse used but a number clue still unseen: message 4.
  Flags f = playedUpTo("num_Seen2");
  f.set("i18_Hit");
  EXPECT_EQ(entryMessageFor("zoom21", f), 4);
}

TEST(level04_scenes, hot_spots_hide_as_play_goes_on) {
  auto hidden = [](std::string_view room, std::string_view name, const Flags& f) {
    const engine::SceneRows rows = sceneRows();
    if (const engine::SceneRow* row = engine::sceneRow(rows, room))
      for (const auto& h : row->spots)
        if (h.spot == name && h.hiddenWhen) return holds(*h.hiddenWhen, f.reader());
    ADD_FAILURE() << name;
    return false;
  };
  // The first showing of main1 already spends the screw drive's and the cup's close-ups.
  Flags fresh = playedUpTo("");
  EXPECT_TRUE(hidden("main1", "zoom11", fresh));
  EXPECT_TRUE(hidden("main3", "zoom12", fresh));
  EXPECT_FALSE(hidden("main1", "zoom52", playedUpTo("small_Needle")));
  EXPECT_TRUE(hidden("main1", "zoom52", playedUpTo("big_Needle")));
  EXPECT_FALSE(hidden("main1", "zoom25", playedUpTo("key_taken2")));
  EXPECT_TRUE(hidden("main1", "zoom25", playedUpTo("i19_Hit")));
  EXPECT_TRUE(hidden("main3", "zoom23", playedUpTo("num10_Corrected")));
  EXPECT_TRUE(hidden("main2", "zoom24", playedUpTo("num10_Corrected")));
}

}  // namespace
}  // namespace lf::level04
