// GameMc_8: level 8's logic clip. The engine with level 8's options, its scene rows, its drop
// rules and task rules, the items used up at the game start, and its hint rules: the room rule
// with the two extra rows of main3, and the chains of the close-ups and inner views.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level08/level.h"
#include "levels/level08/state.h"

namespace lf::level08 {

class GameMc_8 : public engine::GameMcOf<Data_8> {
 public:
  GameMc_8();

  void gameFrameLevel() override;
  // Items used up before the game was left leave the strip again: the bread once the last
  // mirror piece is out, the bowl once its pedigree is taken, the scissor once both its uses
  // are done.
  void innerWindowFunc() override;
  void HintCountFun1() override;
  void scanRoom(const engine::RoomScan& scan) override;

  // Public for the level's object clips and tests.
  using GameMc::clip;
  using GameMc::textAt;
};

}  // namespace lf::level08
