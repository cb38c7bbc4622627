// Level 255's scenes: the room's hot spots and what hides each for good, the hint mark of the
// television once it is on, the views entered from another close-up, the television's view
// that is no resume point, and the entry messages.
#pragma once

#include "engine/scenes.h"

namespace lf::level255 {

engine::SceneRows sceneRows();

}  // namespace lf::level255
