// Level 3's hint rules in the engine's chain form (engine/tables.h): the room steps and room
// scans of main1 to main4, and one chain per close-up, built from the level's steps in solution
// order.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level03 {

inline constexpr int kBookHintId = 1700;  // most inventory hints share this charge id
inline constexpr int kCardId = 111;       // every hint card shares this one

std::vector<engine::RoomScan> roomScans();
std::vector<engine::HintChain> hintChains();

}  // namespace lf::level03
