// GameMc_13: level 13's logic clip: the engine with level 13's options, scene rows and task
// rules, and the hooks it changes (the music started with the game, the close-up that notes its
// clue without a record write).
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level13/level.h"
#include "levels/level13/state.h"

namespace lf::level13 {

// The exit door's piece slots (children of its `hit`) and the flags that say each holds its
// piece.
inline constexpr const char* kPieceSlots[] = {"leaf1", "leaf2", "leaf3"};
inline constexpr const char* kPieceSlotFlags[] = {"i9_Hit", "i17_Hit", "i21_Hit"};

class GameMc_13 : public engine::GameMcOf<Data_13> {
 public:
  GameMc_13();

  void gameFrameLevel() override;
  void gameStarted() override;
  void sceneEntered(const std::string& label) override;
  void HintCountFun1() override;

  // The exit door's piece slots: the number (1 to 3) of the first free slot that the dragged
  // piece overlaps (0: none), and the drop into it.
  int freePieceSlot();
  void placePiece(int slot);

  using GameMc::clip;
};

}  // namespace lf::level13
