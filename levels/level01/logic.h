// GameMc_1: level 1's logic clip, the engine with level 1's options and hooks: the tutorial's
// parts of the game frame and start, its navigation gates, its hint display and what its
// scenes do beyond the scene rows (its hint rules are rows, hints.h).
#pragma once

#include <memory>
#include <string>

#include "engine/game_mc.h"
#include "engine/object_rows.h"
#include "levels/level01/level.h"
#include "levels/level01/state.h"

namespace lf::level01 {

class GameMc_1 : public engine::GameMcOf<Data_1> {
 public:
  GameMc_1();

  // ---- hooks ----
  void gameFrameLevel() override;
  void gameStarted() override;
  bool navigationBlocked(const std::string& name) override;
  void navigated(const std::string& name) override;
  void dropEnded(bool matched) override;
  void sceneEntered(const std::string& label) override;

  // ---- hints ----

  // ---- level 1's own ----
  void notice(int n) override { message(n); }
  void MFun1() { message(1); }
  void MFun2() { message(2); }
  bool tutorialRuns() const { return !data().tutovar; }
  void tutorialEnded(bool skipped) override;

  bool closecheck = false;  // the back and close buttons ignore presses while true
  bool mccheck = false;

 private:
  void message(int frame);
  void hideMessage();
};

}  // namespace lf::level01
