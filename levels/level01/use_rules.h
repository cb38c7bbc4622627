// Level 1's rule tables: item-use rules, code locks and the matching board.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/tables.h"

namespace lf::level01 {

// ---- item-use rules (the release of a dragged inventory item), in the engine's form ----

// Tried in table order; at most one rule fires per release (no two share item and view).
const std::vector<engine::UseRule>& useRules();

// ---- code locks ----

enum class LockTrigger {
  EachTap,  // the code test runs after every wheel tap
  Padlock,  // the code test runs on a tap on the padlock `lockMc`
  Both,     // both hooks
};

enum class WheelSound {
  Click,           // "ClickSnd1" after the wheel moves
  AlarmFirst,      // "alarm" before the wheel moves
  None,            // no sound on a wheel tap; "ClickSnd1" on every padlock tap
  ClickAfterTest,  // "ClickSnd1" at the end of the code test the tap runs
};

struct LockSpec {
  std::string_view symbol;
  std::string_view closeup;
  LockTrigger trigger = LockTrigger::EachTap;
  std::array<int, 12> code{};  // target frame of wheel N1.. (count entries)
  int wheels = 4;
  int wheelFrames = 10;       // frames of each wheel clip (a wheel stops on its last)
  std::string_view clueFlag;  // the code opens it once this clue is seen; notice 1 till then
  std::string_view lockFlag;
  int openedFrame = 0;  // the last frame of the lock clip
  int blockFrame = 0;   // frame before the last that blocks input again (0: none)
  std::string_view openSound;
  std::string_view marker;  // the logic clip's marker clip made invisible when it opens
  int yieldItem = 0;        // item behind the lock (0: none)
  std::string_view yieldKey = {};
  int removesItem = 0;             // item taken out of the strip at the opened frame (0: none)
  std::string_view setsFlag = {};  // flag set at the opened frame ("" : none)
  WheelSound wheelSound = WheelSound::Click;
  bool wheelTapHidesHints = true;
  bool blocksOnPass = true;  // input off as soon as the code passes (else from frame 2)
  bool padlock = true;       // has the padlock `lockMc`
};

inline constexpr int kLockOpenDelayMs = 400;

const std::vector<LockSpec>& locks();
const LockSpec* findLock(std::string_view symbol);

// True when every wheel shows its target frame and the clue has been seen.
bool codePasses(const LockSpec& lock, std::span<const int> wheelFrames, bool clueSeen);

// The frame a wheel moves to when tapped (one on, staying on its last frame).
inline int nextWheelFrame(int frame, int frames) { return frame < frames ? frame + 1 : frames; }

// ---- matching board (close-up "zoom20") ----

struct BoardSpec {
  int board;  // 1..3
  int frame;  // the board's frame of the board clip
  std::string_view label;
  int pairs;
  int checkDelayMs;
  std::string_view flag;
};

inline constexpr std::array<BoardSpec, 3> kBoards = {{
    {1, 2, "s1", 2, 500, "num1_Corrected"},
    {2, 3, "s2", 4, 500, "num2_Corrected"},
    {3, 4, "s3", 6, 1000, "num3_Corrected"},
}};
inline constexpr int kBoardLastFrame = 5;
// The demonstration clip of the logic clip hidden once a board is solved.
inline constexpr std::array<std::string_view, 3> kBoardDemoClips = {"puzz5_mc51", "puzz5_mc52",
                                                                    "puzz5_mc53"};

// A card's pair number: its name without the first letter ("N3" -> "3").
inline std::string_view pairNumber(std::string_view card) {
  return card.empty() ? card : card.substr(1);
}
inline bool cardsMatch(std::string_view a, std::string_view b) {
  return pairNumber(a) == pairNumber(b);
}

// ---- progress ----

// NProgresscheck: pcount (an int) += 2.5, so each call adds 2; the full bar once key_hit2.
inline constexpr double kProgressStep = 2.5;
inline constexpr int kProgressFullFrame = 101;

}  // namespace lf::level01
