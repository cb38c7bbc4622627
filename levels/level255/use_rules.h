// Level 255's item-use rules: the Hammer on the cloth box, the Button in the lock, the Glass
// Piece on the cup, and on the switch box the Switch Board, the screws one a drop into the first
// free holder, then the ScrewDriver.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level255 {

const std::vector<engine::UseRule>& useRules();

// The first holder b1..b4 of the switch box that is free (its screw flag unset and resting on
// "s1"); 0 when none is.
int freeHolder(engine::GameMc& mc);

}  // namespace lf::level255
