// Level 9's object clips: rows of the engine's kinds (locks, pick-ups, props, boards,
// sequences) and the level's one-offs.
#pragma once

#include <string>
#include <vector>

#include "engine/object_rows.h"
#include "engine/objects.h"
#include "levels/level09/logic.h"

namespace lf {
class Library;
class Event;
}  // namespace lf

namespace lf::level09 {

const engine::ObjectRows& objectRows();

// One of the four clocks of zoom16: hands `n1` and `n2`, lights B, O, P and R. A clock whose
// hands stand on its own pair is solved for good; the light of whatever pair the hands show
// comes on 300 ms after the tap. The hands take taps once the honey has been warmed (i15_Hit).
struct ClockRow {
  std::string symbol{};
  int hand1 = 0, hand2 = 0;  // its own pair of hand frames
  std::string light{};       // its own light
  std::string flag{};        // saved once its pair is shown
};
const std::vector<ClockRow>& clockRows();

class Clock9 : public engine::ObjectClipOf<GameMc_9> {
 public:
  explicit Clock9(ClockRow row) : row_(std::move(row)) {}
  void init() override;
  void clickFun(Event& e);
  // Its own pair of hand positions, which it writes below itself ("pair").
  std::vector<Answer> answers() const override;

 private:
  ClockRow row_;
};

// The panel of the four clocks: entered with every clock solved, it marks the puzzle solved
// and 500 ms later goes back to the glass panel.
class ClockPanel9 : public engine::ObjectClipOf<GameMc_9> {
 public:
  void init() override;
};

// All four clocks solved: the puzzle's flag, and the way back to zoom18 half a second later.
void clocksSolved(engine::ObjectClip& o);

// Links the rows and the level's one-offs.
void linkObjects(Library& lib);

}  // namespace lf::level09
