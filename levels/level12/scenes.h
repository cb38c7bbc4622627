// Level 12's scenes: the close-up order of the hint rules and the scene rows (each room's hot
// spots and the condition that hides each, the back targets, the entry messages and the flags set
// by looking).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level12 {

// The hint order: entry K (1..20) names the close-up that room path K points at; its room is
// "main1" for 1 to 11, "main2" for 12 to 19 and "main3" for 20.
inline constexpr std::array<std::string_view, 21> kCloseUpOrder{
    "",       "zoom5",  "zoom6",  "zoom17", "zoom2",  "zoom3", "zoom12",
    "zoom14", "zoom16", "zoom19", "zoom24", "zoom20", "zoom23", "zoom1",
    "zoom4",  "zoom7",  "zoom8",  "zoom10", "zoom11", "zoom15", "zoom9"};

// The room of hint-order entry `index`.
constexpr std::string_view roomOfIndex(int index) {
  if (index >= 1 && index <= 11) return "main1";
  if (index >= 12 && index <= 19) return "main2";
  return "main3";
}

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level12
