// Level 256's item-use rules: one item each, so at most one matches a drop.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level256 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level256
