// Level 14's item-use rules: which item dropped on which target does what.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level14 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level14
