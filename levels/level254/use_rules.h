// Level 254's item-use rules: the screwdriver and the magnet with rope on the cover, the wheel on
// the door, the rope on the magnet.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level254 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level254
