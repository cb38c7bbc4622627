// Level 256's scenes: the room's close-up buttons and what hides each, the board's hint mark,
// the messages of the close-ups that still wait for an item, and the lock's close-up, which is
// not a resume point.
#pragma once

#include "engine/scenes.h"

namespace lf::level256 {

// The views of the logic clip that do more than the engine's scene step.
engine::SceneRows sceneRows();

}  // namespace lf::level256
