// Level 1's rule tables: item-use rules and code locks.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/code_lock.h"
#include "engine/tables.h"

namespace lf::level01 {

// ---- item-use rules (the release of a dragged inventory item), in the engine's form ----

// Tried in table order; at most one rule fires per release (no two share item and view).
const std::vector<engine::UseRule>& useRules();

// ---- code locks ----

// The code locks, one row per close-up (with the clips that draw each).
const std::vector<engine::CodeLockRow>& lockRows();

inline constexpr int kLockOpenDelayMs = 400;

// ---- progress ----

// NProgresscheck: pcount (an int) += 2.5, so each call adds 2; the full bar once key_hit2.
inline constexpr double kProgressStep = 2.5;
inline constexpr int kProgressFullFrame = 101;

}  // namespace lf::level01
