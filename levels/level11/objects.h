// Level 11's object clips: the engine's kinds chosen by rows (pick-ups, reveal spots, spiders,
// the lantern, the targets of the use rules, the slot groups' places, the six dial locks) and the
// level's own kinds: animations that start by themselves (`SelfPlayRow`: the laser clue, the
// stone step, the mission-3 clip) and the matchbox of iner7.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/conditions.h"
#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level11 {

// An animation that follows two states of the level: done (`doneFlag` set) it shows its last
// frame; once `startsWhen` holds it plays from frame 2 by itself as it is shown, and at its last
// frame sets `doneFlag` (when named); otherwise it rests on frame 1.
struct SelfPlayRow {
  std::string symbol{};
  engine::Cond startsWhen{};
  std::string doneFlag{};
  std::vector<engine::Cue> cues{};
  std::function<void(engine::ObjectClip&)> atEnd{};  // after the flag, at the last frame
};

class SelfPlay : public engine::ObjectClip {
 public:
  explicit SelfPlay(SelfPlayRow row) : row_(std::move(row)) {}
  void init() override;

 private:
  SelfPlayRow row_;
};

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
