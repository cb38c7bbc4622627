// The newer engine variant (levels 253 to 256): the same core with its own policy. What differs
// from the classic engine:
//   - hints are free: no request reaches the shell's charge and nothing is listed as shown; while
//     the tutorial runs (`tutovar` false) only inventory hints show, and a way-back hint becomes
//     the back-arrow glow;
//   - one task (task 2); closing the panel after it goes straight to "cong", whose end clip
//     (LevelEndClip) offers the next level;
//   - a timed message strip (`MTxtFun`, 1.5 s), the tutorial hook `BghintFun_tut` called after
//     most player actions, the tutorial's pieces at the game frame (engine/tutorial.h);
//   - `levelsound` stops the other sounds first; `playsoundKK` restarts the music under an
//     effect; the start-screen buttons click "arrowsnd" by the document's copy of the switch.
// Its defaults are `newerOptions()`; the state class of such a level derives from NewerState.
#pragma once

#include "engine/game_mc.h"

namespace lf::engine {

// The variant's option values (progress 18 per step, scroll range 310, one task, ...).
EngineOptions newerOptions();

class NewerGameMc : public GameMc {
 public:
  explicit NewerGameMc(EngineOptions options = newerOptions()) : GameMc(std::move(options)) {}

  std::string backGoLabel;
  bool invDrag = false;

  // Shows frame `n` of `Mtxt` for 1500 ms.
  virtual void MTxtFun(int n);
  virtual void playsoundKK(std::string_view name);

  void gameFrame() override;
  void startgame() override;
  void soundreset() override;
  void pickUpEnded() override;
  void navigated(const std::string& name) override;
  void innerViewOpened(const std::string& view) override;
  void dropEnded(bool matched) override;
  void HintCountFun1() override;
  void scanRoom(const RoomScan& scan) override;
  void ShowHintCheckzoom() override;
  std::string hintWayBackRoom() override;
  void hintCardShown(MovieClip& card) override;
  void hintInventoryShown() override {}
  void DownVisible() override;
  void InvenHintVis() override;
  void GlowInventory() override;
  void TYROncompleteFunction() override;
  void EarnFun1(Event& e) override;
  void pauseGame(Event& e) override;
};

template <class Data>
class NewerGameMcOf : public NewerGameMc {
 public:
  explicit NewerGameMcOf(EngineOptions options = newerOptions())
      : NewerGameMc(std::move(options)) {}
  Data& data() { return data_; }
  const Data& data() const { return data_; }
  ClassicState& state() override { return data_; }

 private:
  Data data_;
};

}  // namespace lf::engine
