// Level 21's scenes: the scene rows of its rooms, close-ups and inner views.
#pragma once

#include <vector>

#include "engine/scenes.h"

namespace lf::level21 {

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

// A passage of a view that opens once: while `openFlag` is not set, the ways through it (room
// arrows and close-up spots of `view`) are hidden.
struct Passage {
  const char* view;
  const char* openFlag;
  std::vector<const char*> ways;
};
const std::vector<Passage>& passages();

}  // namespace lf::level21
