// Level 8's hint rules: the room rule (a scan of each room's close-ups in hint order; main3's
// two extra rows live in the logic clip's scanRoom), and the chains of the close-ups and inner
// views, in the engine's list form (engine/hint_lists.h).
#pragma once

#include <optional>
#include <vector>

#include "engine/hint_lists.h"
#include "engine/tables.h"

namespace lf::level08 {

// The built lists (the logic clip hands them to the engine's hint request).
const engine::HintLists& hintListBook();
// The room scans: main1 1..3, main2 4..21, main3 22..27 and, after main3's two extra rows,
// 28..33.
std::vector<engine::RoomScan> roomScanRows();
// In zoom32: the first image piece in the strip (the items of its slots in slot order, 0 for an
// empty or hidden one) glows first, under the charge id of that piece; none held: nothing.
std::optional<engine::HintEnd> imagePieceHint(const std::vector<int>& strip);

}  // namespace lf::level08
