// GameMc_2: level 256's logic clip, on the newer engine variant. Its options, item-use rules and
// hint lists; the hooks it changes: the room's first hint (the chair), the per-view hint lists
// (with drag hints), the glow cleared on entering a close-up, and the end screen's next-level
// button.
#pragma once

#include <string>

#include "engine/newer.h"
#include "levels/level256/level.h"
#include "levels/level256/state.h"

namespace lf::level256 {

class GameMc_2 : public engine::NewerGameMcOf<Data_256> {
 public:
  GameMc_2();

  void gameFrameLevel() override;
  void HintCountFun1() override;
  void conditionCheck() override;
  void congFrame() override;

  // The end screen's next-level button (mouse down): the shell leaves the level for level 1.
  void nextFun(Event& e);
  // True for the first way out of the end screen only: the button carries two bindings (its own
  // and the end screen's), and one press must leave the level once.
  bool leavesOnce();

 private:
  void sceneEntered(const std::string& label) override;
  bool left_ = false;
};

}  // namespace lf::level256
