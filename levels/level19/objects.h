// Level 19's object clips: rows of the engine's kinds (locks, pick-ups, props, boards,
// sequences) and the level's one-offs.
#pragma once

#include "engine/object_rows.h"

namespace lf::level19 {

const engine::ObjectRows& objectRows();

}  // namespace lf::level19
