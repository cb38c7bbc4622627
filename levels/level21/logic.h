// GameMc_21: level 21's logic clip: its options and the hooks it changes.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level21/state.h"

namespace lf::level21 {

inline constexpr int kLevelNumber = 21;
inline constexpr const char* kLogicSymbol = "GameMc_21";

engine::EngineOptions engineOptions();

class GameMc_21 : public engine::GameMcOf<Data_21> {
 public:
  GameMc_21();

  void gameFrameLevel() override;
};

}  // namespace lf::level21
