// GameMc_52: level 253's logic clip, on the newer engine variant, with the live guided
// tutorial: after every step the next thing to do is marked (`BghintFun_tut`), only the marked
// hot spot of the room opens, and the back and close buttons wait for the back-arrow mark
// where a resumed tutorial locked them.
#pragma once

#include <string>

#include "engine/newer.h"
#include "levels/level253/level.h"
#include "levels/level253/state.h"

namespace lf::level253 {

inline constexpr int kMovieNumber = 52;  // what the movie calls itself; the shell sets 253

class GameMc_52 : public engine::NewerGameMcOf<Data_52> {
 public:
  GameMc_52();

  // The back arrow and the close button do nothing while this is true; the back-arrow mark
  // clears it.
  bool closecheck = false;
  // The back-arrow mark has shown since the game frame.
  bool downvar = false;

  void gameFrame() override;
  void gameFrameLevel() override;
  void startgame() override;
  void BghintFun_tut() override;
  void HintCountFun1() override;
  void conditionCheck() override;
  void DownVisible() override;
  void notice(int n) override { MTxtFun(n); }
  bool navigationBlocked(const std::string& name) override;
  void navigated(const std::string& name) override;
  void tutorialEnded(bool skipped) override;

 private:
  void sceneEntered(const std::string& label) override;
};

}  // namespace lf::level253
