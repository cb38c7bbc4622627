// Level 254's scenes: the room's hot spots, each hidden once its item is taken or its clue
// clicked, and its hint marks.
#pragma once

#include "engine/scenes.h"

namespace lf::level254 {

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level254
