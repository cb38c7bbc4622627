// Level 253's one item-use rule: the key on the toolbox.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level253 {

const std::vector<engine::UseRule>& useRules();

}  // namespace lf::level253
