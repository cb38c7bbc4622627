// GameMc_20: level 20's logic clip. The engine with level 20's options (a second resume marker,
// step 2 below 28 then 3, the symbols and feathers counted in one slot each, its own pause clip,
// the music started at the hand-over), its scene rows, use rules and room hints.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level20/level.h"
#include "levels/level20/state.h"

namespace lf::level20 {

class GameMc_20 : public engine::GameMcOf<Data_20> {
 public:
  GameMc_20();

  void gameFrameLevel() override;
  void navigated(const std::string& name) override;

  using GameMc::clip;

  // The slot showing `item` hidden in place (the strip keeps its gap).
  void hideSlotOf(int item);
  // The end of the escape (the clip of zoom27, or the panel's own closing): the step taken on
  // the way recorded, input off for good, the last task done. The record is kept until the
  // level-complete frame empties it, so a game left at the task panel is continued there.
  void closeLevel();
};

}  // namespace lf::level20
