// Level 10's object clips: the engine's kinds chosen by rows (the thirteen code locks and their
// twins, the tap-sequence puzzle, the lids, the pick-ups, the targets of the use rules, among
// them the fuse box and the final box that their locks play on) and the level's own kinds: the
// flap board with its clue flaps and the escape of main10.
#pragma once

#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level10 {

// The flap board of zoom11: a tap on a flap N1..N9 turns it one frame on (a plain flap stays on
// its last); every visit starts with all flaps on frame 1.
class FlapBoard : public engine::ObjectClip {
 public:
  void init() override;
  void clickFun2(Event& e);
};

// A clue flap of the board: its frame 2 shows a digit of the fuse box's code and marks that clue
// seen; frame 3 (the next tap) turns it back to frame 1.
class ClueFlap : public engine::ObjectClip {
 public:
  explicit ClueFlap(std::string clue) : clue_(std::move(clue)) {}
  void init() override;

 private:
  std::string clue_;
};

// The escape of main10, once the last key opened the final box: a progress step on its way, then
// input back, the level's handlers off and task 3 done with its panel. Shown again after that
// (a continue before the panel was closed), it shows its end at once.
class Escape : public engine::ObjectClip {
 public:
  static constexpr int kStepFrame = 24;
  void init() override;
};

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

}  // namespace lf::level10
