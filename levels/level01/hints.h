// Level 1's hint rules as rows of the engine's hint lists: the five rooms (their rows, the
// tutorial's guidance and the scans of "main2" to "main4"), the close-ups and inner views, and
// the steps of the solution that most views share.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/hint_lists.h"
#include "engine/tables.h"

namespace lf::level01 {

// A pointer target: its room and its charge id, the same in every list.
struct PointerTarget {
  int n;
  std::string_view room;
  int zoomID;
  std::string_view closeup;
};
const std::array<PointerTarget, 26>& pointerTargets();  // entries 1..25 (0 is a filler)

// Every view's list.
const engine::HintLists& hintListBook();
// The scans of the rooms that have one, with their fallbacks.
const std::vector<engine::RoomScan>& roomScanRows();

// The steps most views take, in solution order: the master chain (steps 1..50) and the
// television head (steps 1..3).
std::span<const engine::HintRow> masterSteps();
std::span<const engine::HintRow> tvHeadSteps();

}  // namespace lf::level01
