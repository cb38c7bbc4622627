// Level 8's object clips: the engine's kinds chosen by rows (pick-ups, targets of the drop rules,
// the dial locks, the button sequences and the wash basin, the mirror's pieces), and the level's
// one-offs: the lids opened and shut by a tap (the cupboard, the drawer, the fire), the dog, and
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

// A lid: resting shut until a use (`use`, when given) has played it to `shutAt`; a tap on `mc`
// flips `openFlag` and plays it open, a tap on the open lid plays it on to its first frame, shut
// again. The open (last) frame offers its items and sets `setsFlag`.
struct LidRow {
  std::string symbol{};
  std::string use{};      // the use that must have played first ("": none)
  int shutAt = 1;         // the shut resting frame
  std::string openFlag{};
  std::string tapSound{};
  bool takes = true;            // a tap on `mc` opens and shuts it (a twin shows the state only)
  bool stepPerTap = false;      // every tap takes a progress step
  std::vector<engine::Cue> cues{};
  std::vector<engine::Offer> offers{};
  std::string setsFlag{};
};

class Lid : public LevelObject {
 public:
  explicit Lid(LidRow row) : row_(std::move(row)) {}
  void init() override;
  void tapFun(Event& e);

 private:
  void restShut();
  void restOpen();
  void listen(bool on);
  LidRow row_;
};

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

const std::vector<LidRow>& lidRows();
// The level's object clips as rows of the engine's kinds.
const engine::ObjectRows& objectRows();
// Links every object clip class of the level to its symbol.
void linkObjects(Library& lib);

}  // namespace lf::level08
