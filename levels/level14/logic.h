// GameMc_14: level 14's logic clip: the engine with level 14's options, scene rows, use rules,
// task rules and hint lists, and the hooks it changes.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level14/state.h"

namespace lf::level14 {

inline constexpr int kLevelNumber = 14;
inline constexpr const char* kLogicSymbol = "GameMc_14";
inline constexpr const char* kMovieName = "Game14";

// The engine options of level 14's copy.
engine::EngineOptions engineOptions();

class GameMc_14 : public engine::GameMcOf<Data_14> {
 public:
  GameMc_14();

  void gameFrameLevel() override;
  void sceneEntered(const std::string& label) override;

  using GameMc::clip;
};

}  // namespace lf::level14
