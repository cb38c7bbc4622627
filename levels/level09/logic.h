// GameMc_9: level 9's logic clip. The engine with level 9's options (two missions, the batteries
// stacked in one slot, steps of 2 with the bar full once the exit door is open, navigation on a
// press, the music from the hand-over on, glow sounds on their own channel), its scene rows and
// task rule, and the fan taken out of the strip once its batteries are in.
#pragma once

#include <string_view>

#include "engine/game_mc.h"
#include "levels/level09/level.h"
#include "levels/level09/state.h"

namespace lf::level09 {

// The links of the paid videos: the level's walkthrough, the knife panel's (video 1) and the
// four clocks' (video 2).
inline constexpr const char* kWalkthroughLink =
    "https://video.lanternfold.example/level9/walkthrough";
inline constexpr const char* kKnifePanelVideo = "https://video.lanternfold.example/level9/knife";
inline constexpr const char* kClocksVideo = "https://video.lanternfold.example/level9/clocks";

class GameMc_9 : public engine::GameMcOf<Data_9> {
 public:
  GameMc_9();

  void gameFrameLevel() override;
  void sceneEntered(const std::string& label) override;

  // Whether the clip at `path` (below the logic clip) has reached the frame labelled `label`.
  static bool reachedLabel(engine::GameMc& mc, std::string_view path, std::string_view label);

  // The fan's view is titled by the fan it shows: the plain fan, or the fan with batteries from
  // the moment its second battery is in.
  void showFanTitle();

  // The clocks solved: 500 ms later the glass panel of zoom18, whatever view is shown by then.
  void backToGlassPanel();

  // Public for the level's object clips and tests.
  using GameMc::clip;
  using GameMc::textAt;
};

}  // namespace lf::level09
