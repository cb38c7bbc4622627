// Level 255's room objects: rows of the engine's kinds (the openers, the lamp, the cup, the
// pick-ups, the switch boxes, the display screws, the display television) and the level's
// one-offs: the cloth box, the operable screw holders, the television with its gated plug, the
// nine-button lock and the room's exit door.
#pragma once

#include "engine/object_rows.h"
#include "platform/movie/library.h"

namespace lf::level255 {

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

// The lock's answer: buttons 1, 3, 5 and 7 down (frame 2), the others up (frame 1).
bool lockSet(const int (&frames)[9]);

}  // namespace lf::level255
