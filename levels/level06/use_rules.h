// Level 6's item-use rules: which item dropped on which target does what.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level06 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level06
