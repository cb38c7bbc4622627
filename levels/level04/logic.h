// GameMc_4: level 4's logic clip. The engine with level 4's options (the reference values),
// its scene rows, its drop rules and task rules, and its hint method, which picks the hint
// from the level's hint tables.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level04/level.h"
#include "levels/level04/state.h"

namespace lf::level04 {

inline constexpr const char* kMovieFile = "movie.json";

class GameMc_4 : public engine::GameMcOf<Data_4> {
 public:
  GameMc_4();

  void gameFrameLevel() override;

  // Public for the level's object clips.
  using GameMc::clip;
  using GameMc::textAt;

 private:
};

}  // namespace lf::level04
