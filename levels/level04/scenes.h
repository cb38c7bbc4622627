// Level 4's scenes: the close-up order and the scene rows. A room's rows list its hot spots
// with the condition that hides each for good, and the further views entered from it (by
// tapping an object named like the view's label, so each label contains "zoom"); a view's row
// gives its entry messages and the flags that showing it sets.
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"
#include "engine/conditions.h"

namespace lf::level04 {

// Close-up order (main2Arr): index K names the close-up that room hint path K points at;
// entry 0 is the empty text. 1..11 belong to main1, 12..17 to main2, 18..26 to main3.
inline constexpr std::array<std::string_view, 27> kCloseUpOrder{
    "",       "zoom52", "zoom7",  "zoom11", "zoom9",  "zoom2",  "zoom8",  "zoom10", "zoom1",
    "zoom3",  "zoom21", "zoom25", "zoom16", "zoom24", "zoom6",  "zoom17", "zoom4",  "zoom5",
    "zoom12", "zoom18", "zoom22", "zoom23", "zoom14", "zoom19", "zoom20", "zoom13", "zoom15"};

// The index of a close-up in kCloseUpOrder, 0 when it is not listed.
constexpr int closeUpIndex(std::string_view label) {
  for (size_t k = 1; k < kCloseUpOrder.size(); ++k)
    if (kCloseUpOrder[k] == label) return static_cast<int>(k);
  return 0;
}

// The room that holds close-up index K.
constexpr std::string_view roomOfCloseUp(int k) {
  if (k >= 1 && k <= 11) return "main1";
  if (k >= 12 && k <= 17) return "main2";
  if (k >= 18 && k <= 26) return "main3";
  return {};
}

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level04
