// Level 4's drop rules in the engine's form (engine/tables.h): which item, dropped in which view
// on the target `B` in which state (frame 1 unless a label is named), sets which flag, with which
// sound and animation (from frame 2 unless a label is named), and whether it takes a progress
// step. The rules are tried in table order; each names a different item.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level04 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level04
