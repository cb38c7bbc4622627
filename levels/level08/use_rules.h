// Level 8's drop rules in the engine's form (engine/tables.h): which item, dropped in which view
// on which target in which state, sets which flag, with which sound and animation. Every rule
// takes a progress step. The rules are tried in table order.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level08 {

const std::vector<engine::UseRule>& useRules();

// The scissor, used on the table of zoom4 and on the bowl: it stays in the strip until both
// uses are done (shown again, or removed, as each use's animation ends).
void scissorUseEnded(engine::GameMc& mc);

}  // namespace lf::level08
