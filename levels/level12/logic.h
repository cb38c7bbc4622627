// GameMc_12: level 12's logic clip: the engine with level 12's options, scene rows, use rules,
// task rules and hint lists, and the hooks it changes (the "zoom17" hot spot, the pause, the
// main rooms' scene-hint scans, the room pointers' target).
#pragma once

#include <string>
#include <string_view>

#include "engine/game_mc.h"
#include "levels/level12/level.h"
#include "levels/level12/state.h"

namespace lf::level12 {

class GameMc_12 : public engine::GameMcOf<Data_12> {
 public:
  GameMc_12();

  void gameFrameLevel() override;
  bool zoomFunLevel(const std::string& name) override;
  void pauseGame(Event& e) override;
  void HintCountFun1() override;
  void scanRoom(const engine::RoomScan& scan) override;
  void sceneEntered(const std::string& label) override;

  // The frame of the clip at `path` below the logic clip `mc` (0 when it is missing).
  static int frameIn(engine::GameMc& mc, std::string_view path);

  using GameMc::clip;
};

}  // namespace lf::level12
