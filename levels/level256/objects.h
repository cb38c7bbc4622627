// Level 256's room objects: rows of the engine's kinds (the knife's and the map piece's
// holders, the chair, the box, the sofa, the cups, their room mirrors, the paper board and its
// three map slots, the number lock) and the level's one-offs: the room's exit door and the
// next-level control of the end screen.
#pragma once

#include "engine/object_rows.h"
#include "platform/movie/library.h"

namespace lf::level256 {

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

}  // namespace lf::level256
