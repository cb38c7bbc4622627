// Level 254's room objects: rows of the engine's kinds (openers, the screwed cover, the door
// close-up, the magnet, the room mirrors, the code lock, the two-button panel) and the level's
// one-offs: the room's
// exit door, the looping machine and the idle tutorial pieces.
#pragma once

#include <string>
#include <vector>

#include "engine/object_rows.h"
#include "engine/tables.h"
#include "platform/movie/library.h"

namespace lf::level254 {

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

// The tutorial panel: its first frame ends the tutorial (tutovar) and hides it.
class TutorialPanel : public engine::ObjectClip {
 public:
  void init() override;
  void endTutorial();
};

}  // namespace lf::level254
