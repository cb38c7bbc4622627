// Level 18's item-use rules: none are built, so every item dropped goes back to its slot.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level18 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level18
