// The 12-cell swap puzzle of zoom20: the start and goal picture kind of each cell and the
// one-way table of allowed moves (a swap happens only when the second selected cell is listed
// for the first).
#pragma once

#include <array>
#include <initializer_list>
#include <span>

namespace lf::level04 {

inline constexpr int kSwapCells = 12;

// Indexed by cell number 1..12; index 0 is unused.
using SwapLayout = std::array<int, kSwapCells + 1>;

inline constexpr SwapLayout kSwapStart{0, 3, 1, 2, 1, 3, 2, 1, 2, 3, 2, 1, 3};
inline constexpr SwapLayout kSwapGoal{0, 1, 1, 1, 2, 1, 2, 2, 3, 2, 3, 3, 3};

struct SwapMoves {
  std::array<int, 3> seconds;  // allowed second cells, 0 = none
};

// Indexed by the first selected cell.
inline constexpr std::array<SwapMoves, kSwapCells + 1> kSwapMoves{{
    {{0, 0, 0}},
    {{4, 0, 0}},   // 1
    {{5, 0, 0}},   // 2
    {{1, 0, 0}},   // 3
    {{2, 6, 7}},   // 4
    {{7, 0, 0}},   // 5
    {{3, 9, 4}},   // 6
    {{9, 10, 4}},  // 7
    {{6, 0, 0}},   // 8
    {{6, 11, 7}},  // 9
    {{12, 0, 0}},  // 10
    {{8, 0, 0}},   // 11
    {{9, 0, 0}},   // 12
}};

constexpr bool swapAllowed(int first, int second) {
  if (first < 1 || first > kSwapCells || second < 1) return false;
  for (int s : kSwapMoves[static_cast<size_t>(first)].seconds)
    if (s == second) return true;
  return false;
}

constexpr bool isSwapGoal(const SwapLayout& cells) {
  for (int c = 1; c <= kSwapCells; ++c)
    if (cells[static_cast<size_t>(c)] != kSwapGoal[static_cast<size_t>(c)]) return false;
  return true;
}

}  // namespace lf::level04
