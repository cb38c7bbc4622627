// GameMc_3: level 3's logic clip. The engine with level 3's options, its scene scripts, its
// item-use rules and task rules, its scene graph (every close-up is an "iner" view), its hint
// chains.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level03/level.h"
#include "levels/level03/state.h"

namespace lf::level03 {

class GameMc_3 : public engine::GameMcOf<Data_3> {
 public:
  GameMc_3();

  void gameFrameLevel() override;
  void innerWindowFunc() override;
  void innerViewClosed(const std::string& view) override;
  bool zoomFunLevel(const std::string& name) override;
  void mouseOver(Event& e) override;
  void InvenHintVis() override;
  void sceneEntered(const std::string& label) override;

  // Public for the level's object clips.
  using GameMc::clip;
  using GameMc::textAt;

 private:
};

}  // namespace lf::level03
