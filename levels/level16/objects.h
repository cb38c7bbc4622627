// Level 16's object clips as rows of the engine's kinds.
#pragma once

#include "engine/object_rows.h"

namespace lf::level16 {

const engine::ObjectRows& objectRows();

}  // namespace lf::level16
