// Level 3's item-use rules in the engine's form (engine/tables.h): which item, dropped in which
// view on which target in which state, sets which flag and plays the target from where, with
// how many progress steps; the diamonds and the wheels fill the sockets of the two boards.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level03 {

inline constexpr int kDiamondSockets = 4;

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level03
