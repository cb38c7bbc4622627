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
  void navigated(const std::string& name) override;

  // The ending (the bells, the arrival, the final animation) plays by itself once the cake is
  // done, ending the third task. Left by its back arrow, or the game quit, it ends at once:
  // the arrival seen, the final animation's progress step (once) and the third task.
  void finishEnding();
  // The final animation took its progress step (a finished ending does not take it again).
  bool finalStepTaken = false;
};

// The held step of the ending, from the bells on.
inline constexpr const char* kEndingStep = "the ending";

}  // namespace lf::level19
