// Level 254's scenes: the scene rows of its one room, whose hot spots hide for good once their
// close-up's item is taken or its clue clicked, the hint marks the room sets, and the close-up
// behind the door.
#pragma once

#include "engine/scenes.h"

namespace lf::level254 {

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level254
