// Level 4's nine code locks: the close-up each stands in, its wheels and code, what must hold
// before the right code opens it, its opening frames, the item it gives and the item it uses up.
// Each lock has two placements that follow the same flags.
#pragma once

#include <array>
#include <string_view>

#include "levels/level04/conditions.h"

namespace lf::level04 {

inline constexpr double kLockOpenDelayMs = 300;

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
  std::string_view useSound;   // played as the use animation in front of the lock starts
  std::string_view restSound;  // played each time the lock comes to rest armed
  Cond clueShown;              // its clue_mc shows while armed once this holds
  std::array<LockPlacement, 2> placements;
};

inline constexpr std::array<LockSpec, 9> kLocks{{
    {.solvedFlag = "num1_Corrected",
     .view = "zoom2",
     .wheel = 'B',
     .wheels = 3,
     .precondition = all(T("i1_Hit")),
     .useFlag = "",
     .lockStateFrame = 1,
     .openingFrame = 2,
     .inputOnFrame = 11,
     .openedFrame = 12,
     .item = 3,
     .itemFlag = "key_taken",
     .usedUpItem = 0,
     .hintCard = 2,
     .useSound = {},
     .restSound = {},
     .clueShown = always(),
     .placements = {{{.symbol = "Symbol23_255", .testsOnBody = false, .code = {3, 5, 7, 0}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = false, .inputOffOnTest = true, .hasClue = false},
                     {.symbol = "Symbol23copy3_39", .testsOnBody = true, .code = {3, 5, 7, 0}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = false, .inputOffOnTest = true, .hasClue = false}}}},
    {.solvedFlag = "num2_Corrected",
     .view = "zoom6",
     .wheel = 'N',
     .wheels = 4,
     .precondition = all(T("i5_Hit")),
     .useFlag = "",
     .lockStateFrame = 1,
     .openingFrame = 2,
     .inputOnFrame = 16,
     .openedFrame = 17,
     .item = 6,
     .itemFlag = "battery_taken",
     .usedUpItem = 0,
     .hintCard = 3,
     .useSound = {},
     .restSound = {},
     .clueShown = always(),
     .placements = {{{.symbol = "Symbol32copy12_261", .testsOnBody = false, .code = {5, 2, 5, 4}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false},
                     {.symbol = "Symbol32copy3_188", .testsOnBody = true, .code = {5, 2, 5, 4}, .wheelClick = false, .bodyClick = true, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false}}}},
    {.solvedFlag = "num4_Corrected",
     .view = "zoom8",
     .wheel = 'N',
     .wheels = 4,
     .precondition = all(T("i6_Hit")),
     .useFlag = "",
     .lockStateFrame = 1,
     .openingFrame = 2,
     .inputOnFrame = 11,
     .openedFrame = 12,
     .item = 8,
     .itemFlag = "spacs_taken",
     .usedUpItem = 7,
     .hintCard = 4,
     .useSound = {},
     .restSound = {},
     .clueShown = always(),
     .placements = {{{.symbol = "Symbol19_262", .testsOnBody = false, .code = {7, 3, 5, 2}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false},
                     {.symbol = "Symbol19copy_18", .testsOnBody = true, .code = {7, 3, 5, 2}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false}}}},
    {.solvedFlag = "num5_Corrected",
     .view = "zoom10",
     .wheel = 'N',
     .wheels = 4,
     .precondition = all(T("i8_Hit")),
     .useFlag = "",
     .lockStateFrame = 1,
     .openingFrame = 2,
     .inputOnFrame = 12,
     .openedFrame = 13,
     .item = 9,
     .itemFlag = "cable_taken",
     .usedUpItem = 0,
     .hintCard = 5,
     .useSound = {},
     .restSound = {},
     .clueShown = always(),
     .placements = {{{.symbol = "Symbol43_264", .testsOnBody = false, .code = {3, 6, 7, 8}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false},
                     {.symbol = "Symbol43copy2_28", .testsOnBody = true, .code = {3, 6, 7, 8}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false}}}},
    {.solvedFlag = "num15_Corrected",
     .view = "zoom14",
     .wheel = 'N',
     .wheels = 4,
     .precondition = all(T("i9_Hit")),
     .useFlag = "",
     .lockStateFrame = 1,
     .openingFrame = 2,
     .inputOnFrame = 12,
     .openedFrame = 13,
     .item = 13,
     .itemFlag = "lever_taken",
     .usedUpItem = 0,
     .hintCard = 6,
     .useSound = {},
     .restSound = {},
     .clueShown = always(),
     .placements = {{{.symbol = "Symbol49_268", .testsOnBody = false, .code = {3, 6, 9, 5}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false},
                     {.symbol = "Symbol49copy_212", .testsOnBody = true, .code = {3, 6, 9, 5}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false}}}},
    {.solvedFlag = "num12_Corrected",
     .view = "zoom15",
     .wheel = 'N',
     .wheels = 4,
     .precondition = always(),
     .useFlag = "i13_Hit",
     .lockStateFrame = 83,
     .openingFrame = 84,
     .inputOnFrame = 98,
     .openedFrame = 99,
     .item = 14,
     .itemFlag = "batteries_taken",
     .usedUpItem = 0,
     .hintCard = 7,
     .useSound = "lever",
     .restSound = "rotation",
     .clueShown = always(),
     .placements = {{{.symbol = "Symbol50_269", .testsOnBody = false, .code = {6, 2, 4, 3}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = false, .inputOffOnTest = true, .hasClue = false},
                     {.symbol = "Symbol50copy_218", .testsOnBody = true, .code = {6, 2, 4, 3}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = false, .inputOffOnTest = true, .hasClue = false}}}},
    {.solvedFlag = "num7_Corrected",
     .view = "zoom17",
     .wheel = 'N',
     .wheels = 4,
     .precondition = all(T("i14_Hit")),
     .useFlag = "",
     .lockStateFrame = 1,
     .openingFrame = 2,
     .inputOnFrame = 12,
     .openedFrame = 13,
     .item = 16,
     .itemFlag = "piece_taken",
     .usedUpItem = 15,
     .hintCard = 8,
     .useSound = {},
     .restSound = {},
     .clueShown = always(),
     .placements = {{{.symbol = "Symbol54_271", .testsOnBody = false, .code = {4, 6, 5, 3}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false},
                     {.symbol = "Symbol54copy_194", .testsOnBody = true, .code = {4, 6, 5, 3}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false}}}},
    {.solvedFlag = "num9_Corrected",
     .view = "zoom19",
     .wheel = 'N',
     .wheels = 4,
     .precondition = all(T("clock_Seen"), T("arrow_Seen")),
     .useFlag = "",
     .lockStateFrame = 1,
     .openingFrame = 2,
     .inputOnFrame = 11,
     .openedFrame = 12,
     .item = 17,
     .itemFlag = "mobile_phone",
     .usedUpItem = 16,
     .hintCard = 9,
     .useSound = {},
     .restSound = {},
     .clueShown = always(),
     .placements = {{{.symbol = "Symbol66copy_272", .testsOnBody = false, .code = {7, 5, 9, 3}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false},
                     {.symbol = "Symbol66copy3_208", .testsOnBody = true, .code = {7, 5, 9, 3}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = false}}}},
    {.solvedFlag = "num10_Corrected",
     .view = "zoom21",
     .wheel = 'N',
     .wheels = 4,
     .precondition = all(T("num_Seen1"), T("num_Seen2"), T("num_Seen3")),
     .useFlag = "i18_Hit",
     .lockStateFrame = 13,
     .openingFrame = 14,
     .inputOnFrame = 27,
     .openedFrame = 28,
     .item = 19,
     .itemFlag = "key_taken2",
     .usedUpItem = 0,
     .hintCard = 11,
     .useSound = {},
     .restSound = {},
     .clueShown = all(T("num_Seen1"), T("num_Seen2"), T("num_Seen3")),
     .placements = {{{.symbol = "Symbol68copy2_280", .testsOnBody = false, .code = {7, 10, 7, 6}, .wheelClick = true, .bodyClick = false, .hasBody = true, .slide = true, .clearsHints = true, .inputOffOnTest = true, .hasClue = true},
                     {.symbol = "Symbol68copy_50", .testsOnBody = false, .code = {2, 5, 2, 1}, .wheelClick = false, .bodyClick = false, .hasBody = false, .slide = false, .clearsHints = false, .inputOffOnTest = false, .hasClue = false}}}},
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
