// Level 18's scenes: the close-up order of the room pointers and the scene rows (each room's and
// area view's hot spots and the condition that hides each for good, the hint marks, the back
// targets the spots do not give, the entry messages).
#pragma once

#include <array>
#include <string_view>

#include "engine/scenes.h"

namespace lf::level18 {

// The room-pointer order: entry K (1..38) names the close-up that frame K of the room pointer
// marks, in the room or area view that holds it.
inline constexpr std::array<std::string_view, 39> kCloseUpOrder{
    "",
    "zoom9",  "zoom8",                                                        // main2
    "zoom10", "zoom11", "zoom12", "zoom13", "zoom14",                         // main3
    "zoom15", "zoom16", "zoom17", "zoom18",                                   // main4
    "zoom19", "zoom20", "zoom21",                                             // zoom2
    "zoom23", "zoom22", "zoom24",                                             // zoom3
    "zoom25", "zoom26", "zoom46",                                             // zoom4
    "zoom27", "zoom28", "zoom29", "zoom33", "zoom30", "zoom31", "zoom32",     // zoom5
    "zoom34", "zoom35", "zoom36", "zoom37", "zoom41", "zoom38", "zoom39", "zoom40",  // zoom6
    "zoom42", "zoom43", "zoom44"};                                            // zoom7

// The views between the close-ups and the level's end that hold nothing to do, with the room
// their back button leads to ("" for none).
struct QuietView {
  std::string_view label;
  std::string_view back;
};
inline constexpr std::array<QuietView, 8> kQuietViews{{{"view71", "main4"},
                                                       {"view72", "main4"},
                                                       {"view73", "main4"},
                                                       {"view75", "main4"},
                                                       {"view76", "main4"},
                                                       {"view77", "main1"},
                                                       {"view78", "main1"},
                                                       {"view80", ""}}};

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level18
