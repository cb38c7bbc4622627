// Level 13's item-use rules: which item dropped on which target does what.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level13 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level13
