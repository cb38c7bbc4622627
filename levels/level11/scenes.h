// Level 11's scenes: the close-up order of the hint rules and the scene rows (each room's hot
// spots and the condition that hides each, the back targets, the entry messages).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level11 {

// The hint order: entry K (1..35) names the close-up that room path K points at; its room is
// "main1" for 1 to 11, "main2" for 12 to 22, "main3" for 23 to 32 and "main4" for 33 to 35.
inline constexpr std::array<std::string_view, 36> kCloseUpOrder{
    "",       "zoom4",  "zoom30", "zoom3",  "zoom6",  "zoom2",  "zoom1",  "zoom19", "zoom5",
    "zoom7",  "zoom8",  "zoom9",  "zoom15", "zoom14", "zoom13", "zoom12", "zoom10", "zoom11",
    "zoom16", "zoom17", "zoom21", "zoom29", "zoom18", "zoom20", "zoom24", "zoom28", "zoom31",
    "zoom22", "zoom25", "zoom23", "zoom26", "zoom27", "zoom32", "zoom33", "zoom34", "zoom35"};

// The room of hint-order entry `index`.
constexpr std::string_view roomOfIndex(int index) {
  if (index >= 1 && index <= 11) return "main1";
  if (index >= 12 && index <= 22) return "main2";
  if (index >= 23 && index <= 32) return "main3";
  return "main4";
}

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level11
