// GameMc_2: level 254's logic clip, on the newer engine variant. Its options,
// item-use rules and hint lists; the hooks it changes: the room's first hint, the per-view
// hint lists (with drag hints), the notices as timed messages, the Magnet leaving the strip once
// it has become the Magnet with rope, and the idle tutorial panel.
#pragma once

#include <string>

#include "engine/newer.h"
#include "levels/level254/level.h"
#include "levels/level254/state.h"

namespace lf::level254 {

class GameMc_2 : public engine::NewerGameMcOf<Data_254> {
 public:
  GameMc_2();

  void gameFrameLevel() override;
  void HintCountFun1() override;
  void conditionCheck() override;
  void notice(int n) override { MTxtFun(n); }
  void innerWindowFunc() override;
  void innerViewClosed(const std::string& view) override;

 private:
  void sceneEntered(const std::string& label) override;
};

}  // namespace lf::level254
