// Symbol2_1: level 5's logic clip, a symbol of the level's own movie. The engine with level 5's
// options, its scene rows, its use rules (the doll stand among them), task rules, used-up
// items and hint chains.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level05/level.h"
#include "levels/level05/state.h"

namespace lf::level05 {

class Symbol2_1 : public engine::GameMcOf<Data_5> {
 public:
  Symbol2_1();

  void gameFrameLevel() override;
  void gameStarted() override;
  void congFrame() override;
  void innerViewClosed(const std::string& view) override;
  void sceneEntered(const std::string& label) override;
  bool zoomFunLevel(const std::string& name) override;
  void scanRoom(const engine::RoomScan& scan) override;

  // Public for the level's tests.
  using GameMc::clip;

  // A doll dropped on the open stand of zoom12: one place filled (the use rule's step).
  void placeDoll();

 private:
};

}  // namespace lf::level05
