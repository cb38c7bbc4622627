// GameMc_10: level 10's logic clip: the engine with level 10's options, scene rows, use rules
// and task rules, and the hooks it changes (the silent pause and coin buttons).
#pragma once

#include "engine/game_mc.h"
#include "levels/level10/level.h"
#include "levels/level10/state.h"

namespace lf::level10 {

class GameMc_10 : public engine::GameMcOf<Data_10> {
 public:
  GameMc_10();

  void gameFrameLevel() override;
  void pauseGame(Event& e) override;
  void EarnFun1(Event& e) override;
  void scanRoom(const engine::RoomScan& scan) override;
  void sceneEntered(const std::string& label) override;

  using GameMc::clip;
};

}  // namespace lf::level10
