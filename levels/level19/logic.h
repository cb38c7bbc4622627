// GameMc_19: level 19's logic clip: its options and the hooks it changes.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level19/level.h"
#include "levels/level19/state.h"

namespace lf::level19 {

// The solution videos of the painting (video 1) and of the flower (video 2).
inline constexpr const char* kPaintingVideo = "https://video.lanternfold.example/level19/painting";
inline constexpr const char* kFlowerVideo = "https://video.lanternfold.example/level19/flower";

class GameMc_19 : public engine::GameMcOf<Data_19> {
 public:
  GameMc_19();

  void gameFrameLevel() override;
  void sceneEntered(const std::string& label) override;
};

}  // namespace lf::level19
