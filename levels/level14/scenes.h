// Level 14's scenes: the close-up order of the hint rules and the scene rows (each room's hot
// spots and the condition that hides each, the back targets, the entry messages and the flags set
// by looking).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level14 {

// The hint order: entry K (1..29) names the close-up that room path K points at; its room is
// "main1" for 1 to 11, "main2" for 12 to 17 and "main3" for 18 to 29.
inline constexpr std::array<std::string_view, 30> kCloseUpOrder{
    "",       "zoom19", "zoom20", "zoom11", "zoom12", "zoom26", "zoom2",  "zoom28",
    "zoom15", "zoom24", "zoom25", "zoom17", "zoom21", "zoom16", "zoom18", "zoom4",
    "zoom13", "zoom14", "zoom22", "zoom23", "zoom10", "zoom3",  "zoom8",  "zoom9",
    "zoom6",  "zoom7",  "zoom27", "zoom29", "zoom30", "zoom31"};

// The room of hint-order entry `index`.
constexpr std::string_view roomOfIndex(int index) {
  if (index >= 1 && index <= 11) return "main1";
  if (index >= 12 && index <= 17) return "main2";
  return "main3";
}

// The message frames of `Mtxt`: a step made elsewhere first; an item is still to be used here;
// the clock lock's battery slot still to fill.
inline constexpr int kWaitMessage = 4;
inline constexpr int kUseMessage = 5;
inline constexpr int kBatteriesMessage = 6;

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level14
