// Level 6's scenes: the close-up order of the room hint scan and the scene rows (each room's
// hot spots and the condition that hides each, the entry messages, the lock covers that go once
// their lock is open, and the hint marks).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level06 {

// The room hint order: entry K names the close-up that room path K points at (1-13 in main1,
// 14-19 in main2, 20-24 in main3, 25-38 in main4).
inline constexpr std::array<std::string_view, 39> kCloseUpOrder{
    "",       "zoom12", "zoom9",  "zoom5",  "zoom6",  "zoom3",  "zoom7",  "zoom8",
    "zoom4",  "zoom10", "zoom60", "zoom11", "zoom13", "zoom14", "zoom22", "zoom19",
    "zoom20", "zoom15", "zoom16", "zoom24", "zoom23", "zoom17", "zoom18", "zoom21",
    "zoom25", "zoom26", "zoom27", "zoom28", "zoom29", "zoom30", "zoom31", "zoom32",
    "zoom33", "zoom34", "zoom35", "zoom36", "zoom37", "zoom38", "zoom39"};

engine::SceneRows sceneRows();

// The logic clip's covers over a lock or puzzle of a close-up, hidden on every entry once the
// flag is set (the opening hides them as it starts).
struct Cover {
  std::string_view view;
  std::string_view cover;
  std::string_view flag;
};
inline constexpr std::array<Cover, 4> kCovers{{
    {"zoom16", "lockMc", "num1_Corrected"},      // lock 1
    {"zoom18", "loadBarMc", "Frame_Clicked"},    // the first tap sequence's strip
    {"zoom25", "lockMc1", "num2_Corrected"},     // lock 2
    {"zoom31", "lockMc2", "num3_Corrected"},     // lock 3
}};

}  // namespace lf::level06
