// GameMc_7: level 7's logic clip. The engine with level 7's options (two missions, the diamonds
// stacked in one slot, step 3 below 60 then 5, navigation on a full tap, no saved marker from
// the clock), its scene rows, use rules, task rule and hint chains, and the diamond panel's
// completion.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level07/level.h"
#include "levels/level07/state.h"

namespace lf::level07 {

class GameMc_7 : public engine::GameMcOf<Data_7> {
 public:
  GameMc_7();

  void gameFrameLevel() override;
  void gameStarted() override;
  void innerWindowFunc() override;
  void DownVisible() override;

  using GameMc::clip;

  // The panel's completion (its use rule plays it once all eight diamonds are in): its first
  // frame and its last (task 2). Its two progress steps show as it starts and are recorded with
  // task 2.
  void panelStarted();
  void panelEnded();

 private:
  void takePanelSteps();
  int panelSteps_ = 0;  // progress steps of the completion taken and not yet recorded
};

}  // namespace lf::level07
