// Level 4's object clips: the engine's kinds chosen by rows (pick-ups, pictures of taken items,
// objects opened by a tap, targets of the drop rules, code locks), and the level's one-offs:
// the two doors of the exit. The swap puzzle of zoom20 is a board row.
#pragma once

#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level04 {

class GameMc_4;
class Data_4;

// The level's one-offs reach the logic clip and its state through this.
using LevelObject = engine::ObjectClipOf<GameMc_4>;

// The door of zoom25: the key unlocks it and it sends the logic clip to main1.
class ZoomDoor : public LevelObject {
 public:
  void init() override;
};

// The door of main1: opens once the key has been used, then ends the play.
class RoomDoor : public LevelObject {
 public:
  void init() override;
};

// The level's object clips as rows of the engine's kinds.
const engine::ObjectRows& objectRows();
// The 12-cell swap puzzle of zoom20 (`puzz11`), one of those rows.
const engine::BoardRow& swapPuzzle();
// Links every object clip class of the level to its symbol.
void linkObjects(Library& lib);

}  // namespace lf::level04
