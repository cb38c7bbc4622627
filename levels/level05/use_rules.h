// Level 5's item-use rules in the engine's form (engine/tables.h), in test order: which item,
// dropped in which view on which part of the target `B` in which state, sets which flag and
// plays the target from where. Every rule takes a progress step and plays no sound of its own
// (the target's timeline plays it). The last row is the doll stand `A` of zoom12, which takes
// one doll per drop.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level05 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level05
