#include "levels/level21/logic.h"

#include "levels/level21/items.h"
#include "levels/level21/scenes.h"

namespace lf::level21 {

engine::EngineOptions engineOptions() { return engine::EngineOptions{}; }

GameMc_21::GameMc_21() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_21::gameFrameLevel() { setItemNames(itemsTsv()); }

}  // namespace lf::level21
