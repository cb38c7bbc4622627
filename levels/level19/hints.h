// Level 19's hint rules: the three rooms' scans and rows, one list per close-up and inner view.
#pragma once

#include <vector>

#include "engine/hint_lists.h"
#include "engine/tables.h"

namespace lf::level19 {

const engine::HintLists& hintListBook();
// The room scans over the close-up order (scenes.h), with their fallbacks.
std::vector<engine::RoomScan> roomScans();

}  // namespace lf::level19
