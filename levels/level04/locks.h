// Level 4's nine code locks: the close-up each stands in, its wheels and code, what must hold
// before the right code opens it, its opening frames, the item it gives and the item it uses up.
// Each lock has two placements that follow the same flags.
#pragma once

#include <array>
#include <string_view>

#include "levels/level04/conditions.h"

namespace lf::level04 {

struct LockPlacement {
  std::string_view symbol;
  bool testsOnBody;            // the code is tested on a tap on lock1, not after every wheel tap
  std::array<int, 4> code;     // wheel frames; unused entries are 0
  bool wheelClick = true;      // wheel taps play "ClickSnd1"
  bool bodyClick = false;      // taps on lock1 play "ClickSnd1"
  bool hasBody = true;         // has lock1
  bool slide = true;           // plays "Slide" when the opening starts
  bool clearsHints = true;     // clears hint pointers on success and on taking the item
  bool inputOffOnTest = true;  // else input goes off on the opening's first frame
  bool hasClue = false;        // clue_mc, shown while armed once the number clues were seen
};

struct LockSpec {
  std::string_view solvedFlag;
  std::string_view view;
  char wheel;  // 'N' (N1..N4) or 'B' (B1..B3 turned by C1..C3)
  int wheels;
  Cond precondition;
  std::string_view useFlag;  // combined locks: the item use that leads to the lock state
  int lockStateFrame;        // combined locks: frame labelled "end"; else 1
  int openingFrame;          // first frame of the opening (labelled "ss" in combined locks)
  int inputOnFrame;
  int openedFrame;  // last frame
  int item;
  std::string_view itemFlag;
  int usedUpItem;  // removed from the inventory on the opened frame; 0: none
  int hintCard;
  std::array<LockPlacement, 2> placements;
};

inline constexpr std::array<LockSpec, 9> kLocks{{
    {"num1_Corrected",
     "zoom2",
     'B',
     3,
     all(T("i1_Hit")),
     "",
     1,
     2,
     11,
     12,
     3,
     "key_taken",
     0,
     2,
     {{{"Symbol23_255", false, {3, 5, 7, 0}, true, false, true, true, false},
       {"Symbol23copy3_39", true, {3, 5, 7, 0}, true, false, true, true, false}}}},
    {"num2_Corrected",
     "zoom6",
     'N',
     4,
     all(T("i5_Hit")),
     "",
     1,
     2,
     16,
     17,
     6,
     "battery_taken",
     0,
     3,
     {{{"Symbol32copy12_261", false, {5, 2, 5, 4}},
       {"Symbol32copy3_188", true, {5, 2, 5, 4}, false, true}}}},
    {"num4_Corrected",
     "zoom8",
     'N',
     4,
     all(T("i6_Hit")),
     "",
     1,
     2,
     11,
     12,
     8,
     "spacs_taken",
     7,
     4,
     {{{"Symbol19_262", false, {7, 3, 5, 2}}, {"Symbol19copy_18", true, {7, 3, 5, 2}}}}},
    {"num5_Corrected",
     "zoom10",
     'N',
     4,
     all(T("i8_Hit")),
     "",
     1,
     2,
     12,
     13,
     9,
     "cable_taken",
     0,
     5,
     {{{"Symbol43_264", false, {3, 6, 7, 8}}, {"Symbol43copy2_28", true, {3, 6, 7, 8}}}}},
    {"num15_Corrected",
     "zoom14",
     'N',
     4,
     all(T("i9_Hit")),
     "",
     1,
     2,
     12,
     13,
     13,
     "lever_taken",
     0,
     6,
     {{{"Symbol49_268", false, {3, 6, 9, 5}}, {"Symbol49copy_212", true, {3, 6, 9, 5}}}}},
    {"num12_Corrected",
     "zoom15",
     'N',
     4,
     always(),
     "i13_Hit",
     83,
     84,
     98,
     99,
     14,
     "batteries_taken",
     0,
     7,
     {{{"Symbol50_269", false, {6, 2, 4, 3}, true, false, true, true, false},
       {"Symbol50copy_218", true, {6, 2, 4, 3}, true, false, true, true, false}}}},
    {"num7_Corrected",
     "zoom17",
     'N',
     4,
     all(T("i14_Hit")),
     "",
     1,
     2,
     12,
     13,
     16,
     "piece_taken",
     15,
     8,
     {{{"Symbol54_271", false, {4, 6, 5, 3}}, {"Symbol54copy_194", true, {4, 6, 5, 3}}}}},
    {"num9_Corrected",
     "zoom19",
     'N',
     4,
     all(T("clock_Seen"), T("arrow_Seen")),
     "",
     1,
     2,
     11,
     12,
     17,
     "mobile_phone",
     16,
     9,
     {{{"Symbol66copy_272", false, {7, 5, 9, 3}}, {"Symbol66copy3_208", true, {7, 5, 9, 3}}}}},
    {"num10_Corrected",
     "zoom21",
     'N',
     4,
     all(T("num_Seen1"), T("num_Seen2"), T("num_Seen3")),
     "i18_Hit",
     13,
     14,
     27,
     28,
     19,
     "key_taken2",
     0,
     11,
     {{{"Symbol68copy2_280", false, {7, 10, 7, 6}, true, false, true, true, true, true, true},
       {"Symbol68copy_50", false, {2, 5, 2, 1}, false, false, false, false, false, false, false}}}},
}};

// The lock whose solved flag is given, or nullptr.
constexpr const LockSpec* findLock(std::string_view solvedFlag) {
  for (const auto& l : kLocks)
    if (l.solvedFlag == solvedFlag) return &l;
  return nullptr;
}

// True when every wheel stands on the placement's code.
constexpr bool codeMatches(const LockSpec& lock, const LockPlacement& p,
                           const std::array<int, 4>& wheels) {
  for (int i = 0; i < lock.wheels; ++i)
    if (wheels[static_cast<size_t>(i)] != p.code[static_cast<size_t>(i)]) return false;
  return true;
}

}  // namespace lf::level04
