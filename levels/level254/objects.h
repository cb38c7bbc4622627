// Level 254's room objects: rows of the engine's kinds (openers, the screwed cover, the door
// close-up, the magnet, the room mirrors, the code lock, the two-button panel, the tutorial's
// panels) and the level's one-offs: the room's exit door and the looping machine.
#pragma once

#include <string>
#include <vector>

#include "engine/object_rows.h"
#include "engine/tables.h"
#include "engine/tutorial.h"
#include "platform/movie/library.h"

namespace lf::level254 {

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

// The tutorial's panel and its skip's confirmation.
inline engine::TutorialRow tutorialRow() {
  return {.panel = "Symbol40copy_163", .skipPanel = "Symbol132_152"};
}

}  // namespace lf::level254
