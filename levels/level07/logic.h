// GameMc_7: level 7's logic clip. The engine with level 7's options (two missions, the diamonds
// stacked in one slot, step 3 below 60 then 5, navigation on a full tap, no saved marker from
// the clock), its scene rows, use rules, task rule and hint chains, and the diamond panel's
// filling and completion.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level07/state.h"

namespace lf::level07 {

inline constexpr int kLevelNumber = 7;
inline constexpr const char* kLogicSymbol = "GameMc_7";
inline constexpr const char* kMovieName = "Game7";

engine::EngineOptions engineOptions();

class GameMc_7 : public engine::GameMcOf<Data_7> {
 public:
  GameMc_7();

  void gameFrameLevel() override;
  void gameStarted() override;
  void innerWindowFunc() override;
  void DownVisible() override;

  using GameMc::clip;

  // A diamond dropped on the panel of zoom24: the first empty place filled, one diamond off the
  // stack; the eighth starts the panel's completion half a second later while zoom24 shows.
  void placeDiamond();
  // The panel's own steps: its first frame of the completion, and its last (task 2).
  void panelStarted();
  void panelEnded();

 private:
  int panelSteps_ = 0;  // progress steps of the completion taken and not yet recorded
};

}  // namespace lf::level07
