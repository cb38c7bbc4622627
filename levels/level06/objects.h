// Level 6's object clips: the engine's kinds chosen by rows (the three dial locks, the first tap
// sequence, pick-ups, pictures, one-tap reveals, the targets of the item uses and their steps,
// the holders' places), and the level's one-offs: the clues that show themselves in the inner
// views and the coin machine of zoom39 with its copies in zoom40 and main4.
#pragma once

#include <string>

#include "engine/object_rows.h"
#include "engine/objects.h"
#include "engine/sequences.h"

namespace lf {
class Library;
}

namespace lf::level06 {

class GameMc_6;

// A clue of an inner view: it plays on by itself until its flag is set.
class SelfPlayingClue : public engine::ObjectClip {
 public:
  explicit SelfPlayingClue(std::string flag) : flag_(std::move(flag)) {}
  void init() override;

 private:
  std::string flag_;
};

// The coin machine of zoom39 (`CAnim`): the coin drops in (frame 1 to "a"), the second tap
// sequence on "a", the switch on "b" that leads to zoom40.
class CoinMachine : public engine::ObjectClipOf<GameMc_6> {
 public:
  CoinMachine();
  void init() override;
  void sw_fun(Event& e);

 private:
  void armSwitch();
  engine::ButtonSequence sequence_;
};

// Its copy in zoom40: the switch's run, which ends task 3.
class CoinMachineRun : public engine::ObjectClipOf<GameMc_6> {
 public:
  void init() override;
};

// Its third copy, in main4: once the coin is in, the same sequence (silent, the clue paper kept)
// and its own switch, whose run takes a step at its end and another with task 3.
class CoinMachineCopy : public engine::ObjectClipOf<GameMc_6> {
 public:
  CoinMachineCopy();
  void init() override;
  void sw_fun(Event& e);

 private:
  void atEnd();
  engine::ButtonSequence sequence_;
};

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

}  // namespace lf::level06
