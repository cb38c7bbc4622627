// Flag states of level 4 along its solution, for table tests: the flags in the order play sets
// them, and a reader over a set of flags.
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/conditions.h"
#include "levels/level04/scenes.h"

namespace lf::level04::testing {

// Play order of the level's flags, from the needles to the final door.
inline constexpr std::array<std::string_view, 49> kSolution{
    "small_Needle",   "big_Needle",      "clock_Move",      "i2_Hit",          "i1_Hit",
    "num1_Corrected", "key_taken",       "i3_Hit",          "cutter_taken",    "i4_Hit",
    "but_taken",      "i5_Hit",          "num2_Corrected",  "battery_taken",   "mobile_taken",
    "B_Move",         "i6_Hit",          "num4_Corrected",  "spacs_taken",     "i8_Hit",
    "num5_Corrected", "cable_taken",     "i9_Hit",          "num15_Corrected", "lever_taken",
    "i13_Hit",        "num12_Corrected", "batteries_taken", "dog_taken",       "D_Move",
    "i14_Hit",        "num7_Corrected",  "piece_taken",     "arrow_Seen",      "clock_Seen",
    "num9_Corrected", "mobile_phone",    "M_Move",          "D1_Move",         "fuse_taken",
    "num_Seen1",      "num_Seen2",       "num_Seen3",       "i18_Hit",         "num10_Corrected",
    "key_taken2",     "i19_Hit",         "finaldoor",       "finaldoor1"};

struct Flags {
  std::set<std::string, std::less<>> on;

  Flags& set(std::string_view f) {
    on.emplace(f);
    return *this;
  }
  Flags& clear(std::string_view f) {
    auto it = on.find(f);
    if (it != on.end()) on.erase(it);
    return *this;
  }
  bool operator()(std::string_view f) const { return on.find(f) != on.end(); }
  std::function<bool(std::string_view)> reader() const {
    return [this](std::string_view f) { return (*this)(f); };
  }
};

// The state of play after the first showing of main1 and every solution step up to and
// including `last` (nothing beyond the marks of main1 when `last` is empty).
inline Flags playedUpTo(std::string_view last) {
  Flags f;
  for (const auto& row : sceneRows())
    if (row.label == "main1")
      for (const auto& m : row.seen) f.set(m);
  if (last.empty()) return f;
  for (auto s : kSolution) {
    f.set(s);
    if (s == last) break;
  }
  return f;
}

// The step that follows `step` in kSolution (empty after the last).
inline std::string_view nextStep(std::string_view step) {
  auto it = std::find(kSolution.begin(), kSolution.end(), step);
  if (it == kSolution.end() || it + 1 == kSolution.end()) return {};
  return *(it + 1);
}

}  // namespace lf::level04::testing
