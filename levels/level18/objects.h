// Level 18's object clips: none of the engine's kinds are built (the level's pick-ups, targets
// and locks are not part of it), so its rows are empty.
#pragma once

#include "engine/object_rows.h"

namespace lf {
class Library;
}

namespace lf::level18 {

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

}  // namespace lf::level18
