// GameMc_1: level 1's logic clip, the engine with level 1's options and hooks: its start
// routine and game frame, navigation (`zoomFun`, `downFun`), item use, pick-up completion and
// tasks, its hint rows and display, its scene scripts and the level-complete frame.
#pragma once

#include <memory>
#include <string>

#include "engine/game_mc.h"
#include "engine/object_rows.h"
#include "levels/level01/data_1.h"

namespace lf {
class Library;
}

namespace lf::level01 {

class GameMc_1 : public engine::GameMcOf<Data_1> {
 public:
  GameMc_1();
  // Level 1's values of the engine's options.
  static engine::EngineOptions levelOptions();

  void init() override;

  // ---- frames ----
  void instFrame() override;
  void gameFrame() override;
  void gameFrameLevel() override;
  void congFrame() override;
  void startgame() override;
  void playfn(Event& e) override;
  void backfn(Event& e) override;
  void ff(Event& e) override;

  // ---- navigation ----
  bool navigationBlocked(const std::string& name) override;
  void navigated(const std::string& name) override;
  bool zoomFunLevel(const std::string& name) override;
  void innerViewClosed(const std::string& view) override;
  void downFun(Event& e) override;
  void innerWindowFunc() override;  // `inerwindowfun`

  // ---- strip, pick-up, use ----
  void OncompleteFunction(int slotNo, int num, std::shared_ptr<MovieClip> fly,
                          const std::string& namestring) override;
  void OncompleteFunction1() override;
  void upFun(Event& e) override;
  void removel() override;

  // ---- hints ----
  void BghintFun(Event& e) override;
  void DummyHandVis() override;
  std::string hintWayBackRoom() override { return backFrame1; }  // the slot stays as it is
  void hintCardShown(MovieClip&) override {}                     // the message stays as it is

  // ---- level 1's own ----
  void notice(int n) override { message(n); }
  void MFun1() { message(1); }
  void MFun2() { message(2); }
  void tutorialskipfun(Event& e);
  bool tutorialRuns() const { return !data().tutovar; }

  bool closecheck = false;  // the back and close buttons ignore presses while true
  bool mccheck = false;

 private:
  void message(int frame);
  void roomFrame(const std::string& label);
  void closeupFrame(const std::string& label);
  void hideMessage();
};

// The level's object clips as rows of the engine's kinds.
const engine::ObjectRows& objectRows();
// The level's library linkage: every class of level 1's movie.
void link(Library& lib);

}  // namespace lf::level01
