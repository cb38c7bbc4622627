// Level 253's room objects: rows of the engine's kinds (the box and the key holder opened by a
// press, the toolbox the key opens, the room's mirrors, the demonstration clip, the wheel lock,
// the button lock, the tutorial's panels) and the level's one-offs: the pipes and the water that
// run by themselves once the wheel lock is solved, and the exit door.
#pragma once

#include "engine/object_rows.h"
#include "engine/tutorial.h"
#include "platform/movie/library.h"

namespace lf::level253 {

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

// The tutorial's paged panel and its skip's confirmation.
const engine::TutorialRow& tutorialRow();

}  // namespace lf::level253
