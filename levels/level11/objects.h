// Level 11's object clips: the engine's kinds chosen by rows (pick-ups, reveal spots, spiders,
// the lantern, the targets of the use rules, the slot groups' places, the six dial locks, the
// animations that start by themselves: the laser clue, the stone step, the mission-3 clip) and
// the level's own kind, the matchbox of iner7.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/conditions.h"
#include "engine/object_rows.h"
#include "engine/objects.h"
#include "engine/self_play.h"

namespace lf {
class Library;
}

namespace lf::level11 {

// The animations that start by themselves are the engine's (engine/self_play.h).
using engine::SelfPlayRow;

// The matchbox of iner7: frame 1 shut (a tap on `mc` opens it), "a" open with the fire stick
// `oc1` to take, "b" (last) with the striker `M` waiting for that stick.
class Matchbox : public engine::ObjectClip {
 public:
  void init() override;
  void openFun(Event& e);
  void takeFun2(Event& e);
};

const engine::ObjectRows& objectRows();
const std::vector<SelfPlayRow>& selfPlayRows();
void linkObjects(Library& lib);

}  // namespace lf::level11
