// GameMc_21: level 21's logic clip: its options and the hooks it changes.
#pragma once

#include <string>

#include "engine/game_mc.h"
#include "levels/level21/level.h"
#include "levels/level21/state.h"

namespace lf::level21 {

// The solution video of puzzle 4, the sliding board of zoom9.
inline constexpr const char* kBoardVideo = "https://video.lanternfold.example/level21/sliding-board";

class GameMc_21 : public engine::GameMcOf<Data_21> {
 public:
  GameMc_21();

  void gameFrameLevel() override;
  // Every view shown brings the bag up to date (shown, count, full face).
  void sceneEntered(const std::string& label) override;

  // The insect collection. A catch flies a new `insectMc` from the pointer to the bag `bag1`;
  // landed, it sets `flag` and, with the bag on this view, counts into `insectCount`. The tenth
  // turns the bag to its full face, which gives the insect bottle.
  void insectFunction(const std::string& flag);
  void insectOncompleteFunction(const std::shared_ptr<MovieClip>& insect, const std::string& flag);
  // The bag shows once the conical flask is taken.
  void bag1fun();
  // The bag as the state has it: shown or not, the count, the full face once ten are in, and
  // the bottle if it is not yet given.
  void refreshBag();
  // The flask of zoom35 taken: the bag comes up a second later.
  void flaskTaken();
  // Gives the insect bottle once all ten are in. Asked again while the bottle flies (the full
  // bag's frame and the logic clip's call after the tenth catch), it gives no second bottle.
  void countfinal();
  // The bag of the view shown now; nullptr when none stands there.
  std::shared_ptr<MovieClip> bag() const;

 private:
  bool bottleFlying_ = false;  // per loaded movie: the bottle is on its way to the strip
};

}  // namespace lf::level21
