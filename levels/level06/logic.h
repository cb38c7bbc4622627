// GameMc_6: level 6's logic clip. The engine with level 6's options (three missions, the stones
// and the candles stacked in their slots, step 3 below 60 then 4, navigation on a tap, no saved
// marker from the clock, the task panel turning input on), its scene rows, use rules, task rule
// and hints, and the two holders that take the stones and the candles one by one.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level06/level.h"
#include "levels/level06/state.h"

namespace lf::level06 {

class GameMc_6 : public engine::GameMcOf<Data_6> {
 public:
  GameMc_6();

  void gameFrameLevel() override;
  void DownVisible() override;
  void sceneEntered(const std::string& label) override;

  using GameMc::clip;

  // A stone dropped on the holder of zoom11: the first free place filled, one stone off the
  // stack; the third sends the holder to its first step half a second later.
  void placeStone();
  // A candle dropped on place `k` of the holder of zoom30 (the place under the candle); the
  // fourth plays the holder's clue half a second later.
  void placeCandle(int k);
};

}  // namespace lf::level06
