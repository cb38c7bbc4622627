// GameMc_15: level 15's logic clip. The engine with level 15's options (the second resume marker
// "saveCheck", step 3 up to 75 then 5, the symbols, stones and small stones counted in one slot
// each, the Machine opening the inner view), its scene rows and its task rules.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level15/level.h"
#include "levels/level15/state.h"

namespace lf::level15 {

class GameMc_15 : public engine::GameMcOf<Data_15> {
 public:
  GameMc_15();

  void gameFrameLevel() override;
  // The room marks that are set and cleared in order on entry (main1's 13, main3's 25 and 28).
  void sceneEntered(const std::string& label) override;
  // What a room's hint gives once its scan finds no close-up: in main1 the gate's and the lever's
  // pointers by the lever's state, in main2 the way on once the passages are open, else back.
  void scanRoom(const engine::RoomScan& scan) override;
};

}  // namespace lf::level15
