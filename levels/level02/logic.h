// GameMc_2: level 2's logic clip. The engine with level 2's options, its scene scripts, use
// rules, task rule and hint lists, and the hooks where level 2 differs: the room hint chooser,
// the back-button hint.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level02/level.h"
#include "levels/level02/state.h"

namespace lf::level02 {

class GameMc_2 : public engine::GameMcOf<Data_2> {
 public:
  GameMc_2();

  // The room a room glow goes to first.
  std::string backGoLabel;

  void gameFrameLevel() override;
  void HintCountFun1() override;
  void hintInventoryShown() override;

  using GameMc::clip;

 private:
  bool batteryHint();
};

}  // namespace lf::level02
