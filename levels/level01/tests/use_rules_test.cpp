#include "levels/level01/use_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lf::level01 {
namespace {

std::vector<int> codeOf(const LockSpec& l) { return {l.code.begin(), l.code.begin() + l.wheels}; }

TEST(level01_locks, the_right_code_passes_only_once_the_clue_is_seen) {
  for (const LockSpec& l : locks()) {
    auto code = codeOf(l);
    EXPECT_TRUE(codePasses(l, code, true)) << l.symbol;
    EXPECT_FALSE(codePasses(l, code, false)) << l.symbol;
    auto wrong = code;
    wrong.back() = wrong.back() == 1 ? 2 : 1;
    EXPECT_FALSE(codePasses(l, wrong, true)) << l.symbol;
    std::vector<int> fresh(static_cast<size_t>(l.wheels), 1);
    EXPECT_EQ(codePasses(l, fresh, true), code == fresh) << l.symbol;
  }
}

TEST(level01_locks, every_code_is_reachable_on_its_wheels) {
  for (const LockSpec& l : locks()) {
    for (int target : codeOf(l)) {
      EXPECT_GE(target, 1) << l.symbol;
      EXPECT_LE(target, l.wheelFrames) << l.symbol;
    }
    // Tapping a wheel target-1 times from frame 1 reaches its target.
    for (int target : codeOf(l)) {
      int f = 1;
      for (int i = 1; i < target; ++i) f = nextWheelFrame(f, l.wheelFrames);
      EXPECT_EQ(f, target);
    }
  }
}

TEST(level01_locks, a_wheel_tapped_past_its_last_frame_stays_there) {
  EXPECT_EQ(nextWheelFrame(1, 10), 2);
  EXPECT_EQ(nextWheelFrame(9, 10), 10);
  EXPECT_EQ(nextWheelFrame(10, 10), 10);
  EXPECT_EQ(nextWheelFrame(2, 2), 2);
}

TEST(level01_locks, the_two_forms_of_a_lock_share_code_flags_and_item) {
  std::set<std::string_view> closeups;
  for (const LockSpec& a : locks()) {
    closeups.insert(a.closeup);
    for (const LockSpec& b : locks()) {
      if (a.closeup != b.closeup) continue;
      EXPECT_EQ(codeOf(a), codeOf(b)) << a.symbol << " " << b.symbol;
      EXPECT_EQ(a.lockFlag, b.lockFlag);
      EXPECT_EQ(a.clueFlag, b.clueFlag);
      EXPECT_EQ(a.yieldItem, b.yieldItem);
      EXPECT_EQ(a.openedFrame, b.openedFrame);
    }
  }
  EXPECT_EQ(locks().size(), 16u);
  EXPECT_EQ(closeups.size(), 9u);
}

TEST(level01_locks, members_differ_where_the_table_says) {
  EXPECT_EQ(findLock("asbcopy2_364")->trigger, LockTrigger::Both);
  EXPECT_EQ(findLock("asbcopy2_364")->removesItem, 4);
  EXPECT_EQ(findLock("hjjkcopy5_369")->wheelSound, WheelSound::AlarmFirst);
  EXPECT_EQ(findLock("asbcopy6_172")->wheelSound, WheelSound::None);
  EXPECT_FALSE(findLock("asbcopy6_172")->blocksOnPass);
  EXPECT_EQ(findLock("asbcopy3_379")->wheelSound, WheelSound::ClickAfterTest);
  EXPECT_EQ(findLock("asbcopy3_379")->yieldItem, 0);
  EXPECT_EQ(findLock("asbcopy3_379")->setsFlag, "Clue10_Saw");
  EXPECT_EQ(findLock("asbcopy3_379")->blockFrame, 0);
  EXPECT_FALSE(findLock("dooercopy6_319")->wheelTapHidesHints);
  EXPECT_EQ(findLock("dooercopy6_319")->wheels, 5);
  EXPECT_EQ(findLock("nosuchlock"), nullptr);
}

TEST(level01_board, only_the_n_and_s_card_of_one_number_match) {
  struct Case {
    const char* a;
    const char* b;
    bool match;
  } cases[] = {
      {"N2", "S3", false}, {"S3", "N3", true},  {"N3", "S3", true},
      {"N1", "S1", true},  {"N6", "S1", false}, {"S6", "N6", true},
  };
  for (const Case& c : cases) EXPECT_EQ(cardsMatch(c.a, c.b), c.match) << c.a << " " << c.b;
  EXPECT_EQ(pairNumber("N12"), "12");
}

TEST(level01_board, boards_have_their_pairs_and_delays) {
  EXPECT_EQ(kBoards[0].pairs, 2);
  EXPECT_EQ(kBoards[1].pairs, 4);
  EXPECT_EQ(kBoards[2].pairs, 6);
  EXPECT_EQ(kBoards[0].checkDelayMs, 500);
  EXPECT_EQ(kBoards[1].checkDelayMs, 500);
  EXPECT_EQ(kBoards[2].checkDelayMs, 1000);
}

TEST(level01_use_rules, no_two_rules_share_item_and_scene_and_each_flag_is_set_once) {
  std::set<std::pair<std::string, int>> keys;
  std::set<std::string> flags;
  for (const engine::UseRule& r : useRules()) {
    EXPECT_TRUE(keys.insert({r.label, r.item}).second) << r.label << " " << r.item;
    EXPECT_TRUE(flags.insert(r.resultFlag).second) << r.resultFlag;
  }
}

TEST(level01_use_rules, part_rules_belong_to_a_group_that_covers_all_their_flags) {
  for (const engine::UseRule& r : useRules()) {
    const engine::PartsDone& g = r.done;
    if (r.part.empty()) {
      EXPECT_EQ(g.count, 0);
      continue;
    }
    ASSERT_GT(g.count, 0) << r.resultFlag;
    EXPECT_EQ(r.resultFlag.substr(0, g.prefix.size()), g.prefix);
    int n = std::stoi(r.resultFlag.substr(g.prefix.size()));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, g.count);
    EXPECT_EQ(r.part, "i" + std::to_string(n));
  }
}

// A full game: 18 pick-ups (two progress calls each), the six item uses that advance the bar,
// and the exit door's last frame.
TEST(level01_use_rules, a_full_game_brings_pcount_to_84_before_the_door_and_86_after) {
  int uses = 0;
  for (const engine::UseRule& r : useRules()) uses += r.progress ? 1 : 0;
  EXPECT_EQ(uses, 6);
  int pcount = 0;
  auto step = [&] { pcount = static_cast<int>(pcount + kProgressStep); };
  for (int i = 0; i < 18 * 2 + uses; ++i) step();
  EXPECT_EQ(pcount, 84);
  step();
  EXPECT_EQ(pcount, 86);
}

}  // namespace
}  // namespace lf::level01
