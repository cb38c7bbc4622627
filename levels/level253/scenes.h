// Level 253's scenes: the room's five hot spots (three shown once the water has run, each hidden
// for good once its close-up is done), the hint mark once the key is used, and the clue paper's
// view, whose entry marks the clue read.
#pragma once

#include "engine/scenes.h"

namespace lf::level253 {

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level253
