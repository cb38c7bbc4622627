// Level 16's item-use rules: which item dropped on which target does what.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level16 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level16
