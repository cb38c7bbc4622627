// Level 3's hint rules as hint lists (engine/hint_lists.h): the rooms' own rows and the room
// scans of main1 to main4, and one list per close-up, built from the level's steps in solution
// order.
#pragma once

#include <vector>

#include "engine/hint_lists.h"

namespace lf::level03 {

inline constexpr int kBookHintId = 1700;  // most inventory hints share this charge id
inline constexpr int kCardId = 111;       // every hint card shares this one

std::vector<engine::RoomScan> roomScans();
const engine::HintLists& hintListBook();

}  // namespace lf::level03
