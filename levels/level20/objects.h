// Level 20's object clips: the engine's kinds chosen by rows (the seven dial locks, the plain
// pick-ups, the one-tap reveals and the item-use results), and the level's one-offs: the lamp of
// zoom11 and its switch, the three-stage exit panel of zoom26 with its coupled dials, and the
// escape clip of zoom27.
#pragma once

#include <array>

#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level20 {

class GameMc_20;

// The lamp of zoom11 (`lanim.l1`): empty, fitted with the bulb ("end0") or lit ("end").
class Lamp : public engine::ObjectClipOf<GameMc_20> {
 public:
  void init() override;
  void kk();  // shows the state the bulb and the switch give
};

// The lamp's switch: a tap turns it on for good.
class LampSwitch : public engine::ObjectClipOf<GameMc_20> {
 public:
  void init() override;
  void ll(Event& e);

 private:
  void lightLamp();
};

// The exit panel of zoom26: the screws, the three symbol slots, then three dials that move
// together (a dial set on its target by a tap on itself stays out of the others' moves).
class ExitPanel : public engine::ObjectClipOf<GameMc_20> {
 public:
  static constexpr std::array<int, 3> kTargets{5, 3, 4};
  static constexpr int kPositions = 5;  // a step past the last shows the first

  void init() override;
  void clickFun(Event& e);  // a tap on a dial
  void clickFun1();         // the solve test
  // The dials' answer, read off the clue paper of the bird.
  std::vector<Answer> answers() const override;

 private:
  std::shared_ptr<MovieClip> dial(int k) const;
  void step(int k);
  void armDial(int k);
  bool solving_ = false;
};

// The escape of zoom27: the door, the dog and the way out; its end closes the level.
class EscapeClip : public engine::ObjectClipOf<GameMc_20> {
 public:
  void init() override;
};

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

}  // namespace lf::level20
