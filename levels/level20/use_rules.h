// Level 20's item-use rules: which item dropped on which target does what.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level20 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level20
