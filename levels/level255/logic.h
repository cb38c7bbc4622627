// GameMc_2: level 255's logic clip, on the newer engine variant. Its options (the screw stack,
// the slot records a continue rebuilds the strip from, progress at landing, half-volume music by
// its own switch, the hint button's sound first, the task panel turning input on), its item-use
// rules and hint lists; the hooks it changes: every hint kind shown at once (no tutorial), the
// back-arrow pointer always on frame 2, the room's first hint while the broken lamp still holds
// an item, the notices as 2.5 s messages, the stack's count shown after every drop, and which
// views clear the hint marks.
#pragma once

#include <string>

#include "engine/newer.h"
#include "levels/level255/level.h"
#include "levels/level255/state.h"

namespace lf::level255 {

class GameMc_2 : public engine::NewerGameMcOf<Data_255> {
 public:
  GameMc_2();

  void gameFrameLevel() override;
  void HintCountFun1() override;
  void conditionCheck() override;
  void ShowHintCheckzoom() override { showHint(); }
  void DownVisible() override;
  void notice(int n) override { MFuntxt(n); }
  // Every drop shows the stack's count again, matched or not.
  void dropEnded(bool matched) override {
    GroupObjShow();
    NewerGameMc::dropEnded(matched);
  }
  // Shows frame `n` of `Mtxt` for 2500 ms.
  void MFuntxt(int n);

 private:
  void sceneEntered(const std::string& label) override;
};

}  // namespace lf::level255
