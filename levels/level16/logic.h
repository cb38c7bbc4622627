// GameMc_16: level 16's logic clip. The engine with level 16's options (the second resume marker
// "saveCheck", 30 slots with the empty frame 51, the symbols, boxes and feathers counted in one
// slot each, five items opening inner views, the bar's +2), its scene rows and its hooks: the
// "bzoom" entrances live only once the Circle is placed (drawn till then as what they show,
// taking no taps), "zoom61" opens zoom15, "nonemc" shows
// its notice.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level16/level.h"
#include "levels/level16/state.h"

namespace lf::level16 {

class GameMc_16 : public engine::GameMcOf<Data_16> {
 public:
  GameMc_16();

  void gameFrameLevel() override;
  bool navigationBlocked(const std::string& name) override;
  bool zoomFunLevel(const std::string& name) override;
  void navigated(const std::string& name) override;
  void sceneEntered(const std::string& label) override;

 private:
  std::string navigatedFrom_;  // the view a navigation started in
};

}  // namespace lf::level16
