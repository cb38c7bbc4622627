// Level 21's item-use rules: which item dropped on which target does what.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level21 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level21
