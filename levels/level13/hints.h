// Level 13's hint rules: one list per view (the rooms' own rows ahead of their scans, the
// close-ups' and inner views' lists built from the level's solution in order), the first row
// that holds gives the hint; and the rooms' scans over their close-ups.
#pragma once

#include <vector>

#include "engine/hint_lists.h"
#include "engine/tables.h"

namespace lf::level13 {

const engine::HintLists& hintListBook();
std::vector<engine::RoomScan> roomScans();

}  // namespace lf::level13
