/*
 * Checks level 1's code locks, matching boards and item rules against values written out here by
 * hand. The lock tests go through lockClips, which turns the rows of lockRows into one row per
 * drawn clip, with the placement's own settings applied. The codes in kCodes are a second copy, so
 * changing a code in the table means changing it here as well. The last tests look at useRules as
 * a whole: unique keys, numbered parts and the progress total.
 */
#include "levels/level01/use_rules.h"
#include "levels/level01/objects.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lf::level01 {
namespace {

using engine::CodeLockRow;
using engine::nextWheelFrame;
using LockTest = CodeLockRow::Test;

// Every clip of every lock, and the one whose symbol is given (nullptr: none).
std::vector<CodeLockRow> clips() { return engine::lockClips(lockRows()); }
// Returns a copy, because clips() builds a temporary list that is gone once the loop ends.
std::optional<CodeLockRow> findClip(std::string_view symbol) {
  for (const CodeLockRow& r : clips())
    if (r.symbol == symbol) return r;
  return std::nullopt;
}

// The codes as the level's clues give them, by close-up.
const std::map<std::string, std::vector<int>> kCodes = {
    {"zoom5", {2, 4, 4, 6}},  {"zoom7", {1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 2}},
    {"zoom9", {4, 3, 2, 1}},  {"zoom16", {10, 3, 3, 10}}, {"zoom19", {5, 2, 8}},
    {"zoom21", {6, 2, 3, 2}}, {"zoom23", {3, 5, 2, 4}},   {"zoom25", {5, 6, 5, 8, 5}},
    {"zoom26", {2, 5, 7, 9}},
};

TEST(level01_locks, the_right_code_passes_only_once_the_clue_is_seen) {
  for (const CodeLockRow& l : clips()) {
    ASSERT_EQ(kCodes.count(l.view), 1u) << l.symbol;
    auto code = kCodes.at(l.view);
    EXPECT_TRUE(engine::codeMatches(l, code)) << l.symbol;
    auto wrong = code;
    // Changes only the last wheel, to a frame it really has: 2 4 4 6 becomes 2 4 4 1, and a last
    // wheel at 1 goes to 2. Both values also exist on zoom7's two-frame toggles.
    wrong.back() = wrong.back() == 1 ? 2 : 1;
    EXPECT_FALSE(engine::codeMatches(l, wrong)) << l.symbol;
    // Wheels start on frame 1, so this makes sure that no lock is already open as first drawn,
    // unless its code were all ones.
    std::vector<int> fresh(code.size(), 1);
    EXPECT_EQ(engine::codeMatches(l, fresh), code == fresh) << l.symbol;
    // The code opens it only with its clue seen; until then the clue's notice shows (zoom9's
    // lock shows it as long as it is shut).
    const bool whileShut = l.view == "zoom9";
    EXPECT_EQ(l.clueFlag.empty(), whileShut) << l.symbol;
    // zoom9 leaves clueFlag empty but still needs Clue3_Saw, so its clue is named by hand.
    const std::string clue = whileShut ? "Clue3_Saw" : l.clueFlag;
    EXPECT_FALSE(engine::holds(l.needs, [](std::string_view) { return false; })) << l.symbol;
    // Only the clue's flag reads as true here, which shows that the lock depends on nothing else.
    EXPECT_TRUE(engine::holds(l.needs, [&](std::string_view f) { return f == clue; })) << l.symbol;
    EXPECT_EQ(l.notice, 1) << l.symbol;
  }
}

TEST(level01_locks, every_code_is_reachable_on_its_wheels) {
  for (const CodeLockRow& l : clips()) {
    // The wheels in zoom7 are toggles with two frames; the other locks use ten.
    const int wheelFrames = l.view == "zoom7" ? 2 : 10;
    for (int target : l.code) {
      EXPECT_GE(target, 1) << l.symbol;
      EXPECT_LE(target, wheelFrames) << l.symbol;
    }
    // Tapping a wheel target-1 times from frame 1 reaches its target.
    for (int target : l.code) {
      int f = 1;
      // For target 6 the loop taps five times, going from frame 1 to 6. Wheels do not wrap, so a
      // target above the frame count could never be reached.
      for (int i = 1; i < target; ++i) f = nextWheelFrame(f, wheelFrames);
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

TEST(level01_locks, nine_clips_draw_the_locks_of_nine_close_ups) {
  std::set<std::string> closeups, symbols;
  for (const CodeLockRow& l : clips()) {
    closeups.insert(l.view);
    EXPECT_TRUE(symbols.insert(l.symbol).second) << l.symbol;
  }
  EXPECT_EQ(symbols.size(), 9u);
  EXPECT_EQ(closeups.size(), 9u);
  // The locks a player tries on their padlock.
  for (const char* padlockClip : {"dooercopy5_314", "hjjkcopy2_265", "dooercopy3_307",
                                  "asbcopy6_172", "asbcopy7_182"}) {
    // Fatal, since the next lines read through the optional.
    ASSERT_TRUE(findClip(padlockClip)) << padlockClip;
    EXPECT_EQ(findClip(padlockClip)->test, LockTest::Body) << padlockClip;
    EXPECT_EQ(findClip(padlockClip)->body, "lockMc") << padlockClip;
  }
}

TEST(level01_locks, members_differ_where_the_table_says) {
  // A placement's settings win over its row's. This clip is tested both after each turn and on its
  // padlock, and usesUp names item 4.
  EXPECT_EQ(findClip("asbcopy2_364")->test, LockTest::Both);
  EXPECT_EQ(findClip("asbcopy2_364")->usesUp, 4);
  EXPECT_EQ(findClip("hjjkcopy2_265")->turnSound, "alarm");
  EXPECT_EQ(findClip("asbcopy6_172")->turnSound, "");
  EXPECT_EQ(findClip("asbcopy6_172")->bodySound, "ClickSnd1");
  EXPECT_FALSE(findClip("asbcopy6_172")->inputOffOnPass);
  // Item 0 stands for no item: this lock sets a clue flag instead of offering something.
  EXPECT_EQ(findClip("asbcopy6_172")->offer.item, 0);
  EXPECT_EQ(findClip("asbcopy6_172")->setsFlag, "Clue10_Saw");
  EXPECT_TRUE(findClip("asbcopy6_172")->cues.empty());  // input comes back only at the end
  EXPECT_FALSE(findClip("dooercopy6_319")->turnHidesHints);
  EXPECT_TRUE(findClip("dooercopy5_314")->turnHidesHints);
  // Its placement names no test, so this is the default: the code is checked after each turn.
  EXPECT_EQ(findClip("hjjkcopy6_372")->test, LockTest::EachTurn);
  EXPECT_EQ(findClip("dooercopy6_319")->wheels(), 5);
  EXPECT_EQ(findClip("hjjkcopy4_247")->body, "");
  EXPECT_FALSE(findClip("nosuchlock"));
}

TEST(level01_board, boards_have_their_pairs_and_delays) {
  // Fatal, because the next line takes the first board.
  ASSERT_EQ(objectRows().matchBoards.size(), 1u);
  const auto& games = objectRows().matchBoards[0].games;
  ASSERT_EQ(games.size(), 3u);
  EXPECT_EQ(games[0].pairs, 2);
  EXPECT_EQ(games[1].pairs, 4);
  EXPECT_EQ(games[2].pairs, 6);
  EXPECT_EQ(games[0].checkDelayMs, 500);
  EXPECT_EQ(games[1].checkDelayMs, 500);
  EXPECT_EQ(games[2].checkDelayMs, 1000);
}

TEST(level01_use_rules, no_two_rules_share_item_and_scene_and_each_flag_is_set_once) {
  std::set<std::pair<std::string, int>> keys;
  std::set<std::string> flags;
  for (const engine::UseRule& r : useRules()) {
    // The key is the pair of scene and item, so one scene may take several items: zoom4 has rules
    // for items 3 and 18. A repeated pair would leave two rules answering the same drop.
    EXPECT_TRUE(keys.insert({r.label, r.item}).second) << r.label << " " << r.item;
    EXPECT_TRUE(flags.insert(r.resultFlag).second) << r.resultFlag;
  }
}

TEST(level01_use_rules, part_rules_belong_to_a_group_that_covers_all_their_flags) {
  for (const engine::UseRule& r : useRules()) {
    const engine::PartsDone& g = r.done;
    // A rule without a part must not carry a group either.
    if (r.part.empty()) {
      EXPECT_EQ(g.count, 0);
      continue;
    }
    ASSERT_GT(g.count, 0) << r.resultFlag;
    EXPECT_EQ(r.resultFlag.substr(0, g.prefix.size()), g.prefix);
    // The number after the prefix ties flag to part: ball_hit3 gives 3, which must lie within 1 to
    // 4 and match part i3.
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
  // 36 pick-up steps and 6 uses make 42 steps of 2, which is 84; the door's step brings 86.
  for (int i = 0; i < 18 * 2 + uses; ++i) step();
  EXPECT_EQ(pcount, 84);
  step();
  EXPECT_EQ(pcount, 86);
}

}  // namespace
}  // namespace lf::level01
