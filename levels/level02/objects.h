// Level 2's object clips: the engine's kinds chosen by rows (pick-ups, objects opened by a tap,
// targets of the use rules, dial locks, the six-button sequence), and the level's one-offs: the
// keypad, the two-step mover, the battery box, the disc player, the catch game and its TV,
// the grease clue, the exit door and the hot spots that show by a condition.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/conditions.h"
#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level02 {

class GameMc_2;
class Data_2;

// The level's one-offs reach the logic clip and its state through this.
using LevelObject = engine::ObjectClipOf<GameMc_2>;

// The keypad of zoom60: a cover, nine digit keys, Reset and OK; the code opens the
// compartment with the bowl of grains.
class Keypad : public LevelObject {
 public:
  static constexpr const char* kCode = "8675";
  void init() override;
  void ll(Event& e);
  void FclickFun(Event& e);
  void resetfun(Event& e);
  void checkfun(Event& e);
  const std::string& entry() const { return arr1; }

 private:
  void keypadFrame();
  void showEntry();
  std::string arr1;
};

// The two-step mover of zoom2: two taps on the ball, then a tap on the second ball returns it.
class Mover : public LevelObject {
 public:
  void init() override;
  void ll(Event& e);
  void llkq1(Event& e);

 private:
  void wireBall();
};

// The battery box of zoom8: opened by a tap, it offers two batteries.
class BatteryBox : public LevelObject {
 public:
  void init() override;
  void ll(Event& e);
  void takeBattery(Event& e);
};

// The disc player of zoom32: start-up run, tray, disc.
class DiscPlayer : public LevelObject {
 public:
  void init() override;
  void lvl(Event& e);
};

// The TV of zoom33 that holds the catch game on its frame 1.
class CatchTv : public LevelObject {
 public:
  void init() override;
};

// The exit door of zoom35: it opens again on every visit once the card was used.
class ExitDoor : public LevelObject {
 public:
  void init() override;
};

// The grease clue of zoom10: read, and counted as taken, whenever it is shown; its paper never
// joins the strip.
class GreaseClue : public LevelObject {
 public:
  void init() override;
};

// A hot spot shown while its condition holds (checked each time it is shown, and by `kk`).
class ShownWhen : public LevelObject {
 public:
  explicit ShownWhen(engine::Cond c) : cond_(c) {}
  void init() override;
  void kk();

 private:
  engine::Cond cond_;
};

// The level's object clips as rows of the engine's kinds.
const engine::ObjectRows& objectRows();

// Links every object clip class of the level to its symbol.
void linkObjects(Library& lib);

}  // namespace lf::level02
