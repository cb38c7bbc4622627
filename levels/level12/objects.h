// Level 12's object clips: the engine's kinds chosen by rows (the five wheel locks and their
// twins, the sequence panel and its twin (a wheel lock), the counter panel's twin, pick-ups, the targets of the use rules,
// the CD player, the box switch, the battery slots, the animations that start by themselves once
// a flag is set) and the level's own kinds: the counter panel, the paper board, the CD pouch, the
// exit animation and the hidden wheel panel.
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

namespace lf::level12 {

class GameMc_12;

// The animations that start by themselves are the engine's (engine/self_play.h).
using engine::SelfPlayRow;

// The counter panel of zoom14: four buttons N1..N4, each counting its taps (counters only rise);
// the meter `loadMc` shows how many counters stand on their targets; all four on target solve it.
class CounterPanel : public engine::ObjectClip {
 public:
  static constexpr int kTargets[4] = {2, 6, 6, 4};
  // The meter frame for `onTarget` counters on their targets (0: the meter stays where it is).
  static int meterFrame(int onTarget);
  void init() override;
  void tapFun(Event& e);
  int count(int k) const { return counts_[k - 1]; }
  // Each button's taps in turn: button 1 twice, button 2 six times, and so on.
  std::vector<Answer> answers() const override;

 private:
  void listen(bool on);
  int counts_[4] = {0, 0, 0, 0};
};

// The paper board of iner1: places i1..i5 show the pieces taken; each piece turned once; all five
// turned, the board shows its completed picture (frame 2), which is the clue of the panel lock.
class PaperBoard : public engine::ObjectClip {
 public:
  void init() override;
  void fun();  // the completion test
};

// The CD pouch of iner2: one tap opens it (a progress step) and offers the disc.
class CdPouch : public engine::ObjectClip {
 public:
  void init() override;
  void tapFun(Event& e);
};

// The exit animation on the open door of zoom20: a progress step near its end; at its last
// frame input comes back, the level's input handlers go and task 3 is done.
class ExitAnimation : public engine::ObjectClip {
 public:
  static constexpr int kStepFrame = 60;
  void init() override;
};

const engine::ObjectRows& objectRows();
const std::vector<SelfPlayRow>& selfPlayRows();
void linkObjects(Library& lib);

}  // namespace lf::level12
