// Level 13's scenes: the hint order (scene hint number -> close-up) and the scene rows of its
// four rooms and 25 close-ups (each room's hot spots and the condition that hides each, the back
// targets, the entry messages).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level13 {

// The hint order: entry K (4..27) names the close-up that scene hint K points at; entries 0 to 3
// are empty. 4-7 lie in "main1", 8-11 and 27 in "main2", 12-20 in "main3", 21-26 in "main4".
inline constexpr std::array<std::string_view, 28> kCloseUpOrder{
    "",       "",       "",       "",       "zoom19", "zoom6",  "zoom11", "zoom25", "zoom12", "zoom13",
    "zoom3",  "zoom5",  "zoom9",  "zoom2",  "zoom14", "zoom4",  "zoom8",  "zoom10", "zoom23", "zoom7",
    "zoom15", "zoom20", "zoom22", "zoom17", "zoom18", "zoom16", "zoom21", "zoom1"};

// Message 6: the small number lock's code is right, but the lock waits for the watch to be wound.
inline constexpr int kWatchFirstMessage = 6;
// Message 7: the video player takes the disc only once it is switched on.
inline constexpr int kSwitchFirstMessage = 7;

// The room of room path frame `index`: frames 1 to 3 mark the trophies of main1's shelf, 4 and
// on the ways to the close-ups of the hint order ("" for any other).
constexpr std::string_view roomOfIndex(int index) {
  if (index >= 1 && index <= 7) return "main1";
  if ((index >= 8 && index <= 11) || index == 27) return "main2";
  if (index >= 12 && index <= 20) return "main3";
  if (index >= 21 && index <= 26) return "main4";
  return "";
}

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level13
