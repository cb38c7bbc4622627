// GameMc_14: level 14's logic clip: the engine with level 14's options, scene rows, use rules,
// task rules and hint lists, and the hooks it changes.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level14/level.h"
#include "levels/level14/state.h"

namespace lf::level14 {

class GameMc_14 : public engine::GameMcOf<Data_14> {
 public:
  GameMc_14();

  void gameFrameLevel() override;
  // The record restored; one without a view to resume at resumes at zoom1, where a new game
  // opens.
  void sharedfun() override;
  void sceneEntered(const std::string& label) override;

  using GameMc::clip;

  // The id of the inventory hint shown again on a room entry.
  static constexpr int kResumeHintId = 70;
  // Whether the last inventory hint's step is still open (the Paper not unrolled, the Funel not
  // yet in the Bottle).
  bool itemHintOpen() const;

 private:
  void resumeItemHint();
};

}  // namespace lf::level14
