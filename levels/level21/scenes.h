// Level 21's scenes: the scene rows of its rooms, close-ups and inner views.
#pragma once

#include "engine/scenes.h"

namespace lf::level21 {

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level21
