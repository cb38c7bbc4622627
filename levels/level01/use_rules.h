// Level 1's rule tables: item-use rules, code locks and the matching board.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/code_lock.h"
#include "engine/tables.h"

namespace lf::level01 {

// ---- item-use rules (the release of a dragged inventory item), in the engine's form ----

// Tried in table order; at most one rule fires per release (no two share item and view).
const std::vector<engine::UseRule>& useRules();

// ---- code locks ----

// The code locks, one row per close-up (with the clips that draw each).
const std::vector<engine::CodeLockRow>& lockRows();

inline constexpr int kLockOpenDelayMs = 400;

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
