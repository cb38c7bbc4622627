// Level 12's item-use rules in the engine's form (engine/tables.h), in test order: which item,
// dropped in which view on which drop area of which target in which state, sets which flag and
// plays what from where. Every rule takes a progress step; the batteries (item 2, counted in one
// slot) count down and leave the strip with the last one.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level12 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level12
