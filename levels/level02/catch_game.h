// The catch game of zoom33: objects fall from the top of the play area and the catcher follows
// the pointer to catch them; past 100 points the game is won and its TV shows the code.
#pragma once

#include <memory>
#include <vector>

#include "levels/level02/objects.h"

namespace lf::level02 {

// The game's numbers (pixels of the play area, y downwards; a tick is one display frame).
struct C {
  static constexpr double GRAVITY = 5;
  static constexpr double HIT_TOLERANCE = 40;
  static constexpr double PLAYER_SPEED = 8;
  static constexpr const char* JOVIA_RIGHT = "right";
  static constexpr const char* JOVIA_LEFT = "left";
  static constexpr double APPLE_END_Y = 500;
  static constexpr double APPLE_SPAWN_CHANCE = 0.05;
  static constexpr double APPLE_START_Y = 10;
  static constexpr double APPLE_SPAWN_START_X = 50;
  static constexpr double APPLE_SPAWN_END_X = 550;
  static constexpr double PLAYER_START_SCORE = 0;
  static constexpr double SCORE_PER_APPLE = 10;
  static constexpr double WIN_SCORE = 100;  // a score above this wins
};

class CatchGame : public LevelObject {
 public:
  void init() override;
  void startGame();
  // One tick; the pointer is read in the game clip's coordinates.
  void update(Event& e);
  void tick(double pointerX, double pointerY);
  void left(Event&) { stopTicks(); }

  double score = 0;
  double gravity = C::GRAVITY;
  double randomChance = C::APPLE_SPAWN_CHANCE;
  double speed = C::PLAYER_SPEED;
  std::shared_ptr<MovieClip> player;
  std::vector<std::shared_ptr<MovieClip>> apples;
  bool running() const { return running_; }

 private:
  void stopTicks();
  void win();
  std::shared_ptr<MovieClip> stageClip() const;
  std::shared_ptr<MovieClip> make(const char* symbol) const;
  bool running_ = false;
};

}  // namespace lf::level02
