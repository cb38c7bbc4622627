// Level 9's item-use rules: which item dropped on which target does what.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level09 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level09
