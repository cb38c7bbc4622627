// Level 2's scenes: the close-up hint order and the scene rows (each room's hot spots and the
// condition that hides each for good, the hint marks a room sets, the back targets a room's
// spots do not give, the entry messages and the flags that showing a view sets).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level02 {

using engine::all;
using engine::any;
using engine::Cond;
using engine::F;
using engine::T;

// Hint order (main2Arr): index K names the close-up that room path K points at; entry 0 is
// empty. 1..23 belong to main1, 24..31 to main2, 32..35 to main3.
inline constexpr std::array<std::string_view, 36> kCloseUpOrder{
    "",       "zoom8",  "zoom10", "zoom7",  "zoom60", "zoom11", "zoom1",  "zoom14", "zoom5",
    "zoom6",  "zoom9",  "zoom12", "zoom2",  "zoom3",  "zoom4",  "zoom13", "zoom18", "zoom21",
    "zoom22", "zoom25", "zoom23", "zoom31", "zoom32", "zoom35", "zoom20", "zoom15", "zoom19",
    "zoom16", "zoom17", "zoom26", "zoom24", "zoom30", "zoom27", "zoom28", "zoom29", "zoom34"};

struct RoomRange {
  std::string_view room;
  int first, last;
};
inline constexpr std::array<RoomRange, 3> kRoomRanges{{
    {"main1", 1, 23}, {"main2", 24, 31}, {"main3", 32, 35}}};

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();


}  // namespace lf::level02
