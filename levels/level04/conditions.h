// Level 4's tables write their conditions in the engine's form (engine/conditions.h).
#pragma once

#include <functional>
#include <string_view>

#include "engine/conditions.h"

namespace lf::level04 {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::holds;
using engine::T;
using FlagReader = std::function<bool(std::string_view)>;

}  // namespace lf::level04
