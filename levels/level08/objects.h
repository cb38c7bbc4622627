// Level 8's object clips: the engine's kinds chosen by rows (pick-ups, targets of the drop rules,
// the dial locks, the button sequences and the wash basin, the mirror's pieces, the lids opened
// and shut by a tap: the cupboard, the drawer, the fire), and the level's one-offs: the dog and
// the mirror's check clip.
#pragma once

#include <string>
#include <vector>

#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level08 {

class GameMc_8;

// The level's one-offs reach the logic clip and its state through this.
using LevelObject = engine::ObjectClipOf<GameMc_8>;

// The dog of zoom33: hungry (frames 2 to 56, looping) until the pedigree, then fed on "s1"
// until the water bottle; drinking, it ends the level's last task.
class Dog : public LevelObject {
 public:
  void init() override;
};

// The mirror's check clip in iner3: once all six pieces are taken it shows its clue (frame 2).
class MirrorCheck : public LevelObject {
 public:
  void init() override;
};

const std::vector<engine::LidRow>& lidRows();
// The level's object clips as rows of the engine's kinds.
const engine::ObjectRows& objectRows();
// Links every object clip class of the level to its symbol.
void linkObjects(Library& lib);

}  // namespace lf::level08
