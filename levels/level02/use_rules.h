// Level 2's item-use rules in the engine's form (engine/tables.h), in the order they are tried.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level02 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level02
