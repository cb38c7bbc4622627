// GameMc_19: level 19's logic clip: its options and the hooks it changes.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level19/state.h"

namespace lf::level19 {

inline constexpr int kLevelNumber = 19;
inline constexpr const char* kLogicSymbol = "GameMc_19";
// The solution videos of the painting (video 1) and of the flower (video 2).
inline constexpr const char* kPaintingVideo = "https://video.lanternfold.example/level19/painting";
inline constexpr const char* kFlowerVideo = "https://video.lanternfold.example/level19/flower";

engine::EngineOptions engineOptions();

class GameMc_19 : public engine::GameMcOf<Data_19> {
 public:
  GameMc_19();

  void gameFrameLevel() override;
  void sceneEntered(const std::string& label) override;

  // A counted piece (item `item`) on the cake: the first of its group's decorations
  // first..last not yet on is put on, a progress step with the group's last; the slot's count
  // goes down and the slot leaves the strip at 0.
  void placeDecoration(int item, int first, int last);
  // With all 26 decorations on, the cake is done: the bells of zoom45 half a second later,
  // wherever the player is by then.
  void cakeDecorated();
};

}  // namespace lf::level19
