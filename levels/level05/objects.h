// Level 5's object clips: the engine's kinds chosen by rows (movers, targets of the use rules,
// pictures that follow them, code locks, the rings board), and the level's one-offs: the doll
// stand, the laptop, the clue pieces and their panel, and the final door.
#pragma once

#include <string>

#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level05 {

class Symbol2_1;

// The doll stand: `STANDcopy_253` is the stand `A` of zoom12 and the one that records the
// finished stand; `STANDcopy2_226` is its twin, which only follows.
class DollStand : public engine::ObjectClip {
 public:
  explicit DollStand(bool records) : records_(records) {}
  void init() override;
  void movefun1(Event& e);

 private:
  void rest();
  bool records_;
};

// The laptop of iner6: one tap on its keyboard finishes it and shows the rings' clue.
class Laptop : public engine::ObjectClip {
 public:
  void init() override;
  void clickFun(Event& e);
};

// A clue piece: faces on frames 1 to 4, frame 5 showing frame 1 again, so that a piece moved on
// a frame at a time goes round its faces; reaching `flagFrame` saves `flag`, each time. The
// piece does not take taps itself: the panel that holds it moves it on.
class CluePiece : public engine::ObjectClip {
 public:
  CluePiece(std::string flag, int flagFrame) : flag_(std::move(flag)), flagFrame_(flagFrame) {}
  void init() override;

 private:
  std::string flag_;
  int flagFrame_;
};

// The four-piece panel of iner8: on entry it shows frame 2, where its pieces `N1`..`N4` stand;
// a tap on a piece moves it on one frame, with "peng". No combination of its own.
class PiecePanel : public engine::ObjectClip {
 public:
  void init() override;
  void clickFun2(Event& e);
};

// The final door of zoom20: opens once the exit key was used, then ends the play.
class FinalDoor : public engine::ObjectClip {
 public:
  void init() override;
};

// Shown as the rings of zoom17 open: they use up the Laptop and the rings' clue paper.
inline constexpr const char* kRingsTookWords = "The Laptop and the rings' clue paper were used up.";

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

}  // namespace lf::level05
