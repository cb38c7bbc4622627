// GameMc_18: level 18's logic clip. The engine with level 18's options, its scene rows, its hint
// rules (the start room's chain, the rooms' scans that end in the same chain) and its hooks: the
// ring slots filled at every start, the dollar hand-over after the back button, the Card Box's
// inner view, the automatic Card Box hint of "main2" and the figure of the start room.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level18/level.h"
#include "levels/level18/state.h"

namespace lf::level18 {

class GameMc_18 : public engine::GameMcOf<Data_18> {
 public:
  GameMc_18();

  void gameFrameLevel() override;
  void gameStarted() override;
  void congFrame() override;
  void navigated(const std::string& name) override;
  void sceneEntered(const std::string& label) override;
  void scanRoom(const engine::RoomScan& scan) override;

  // Public for the level's tests.
  using GameMc::clip;
  using GameMc::textAt;

  // With all six dollars held: the dollars leave the strip and the level moves to "zoom45".
  void dollar();

 private:
  void cardBoxHint();
};

}  // namespace lf::level18
