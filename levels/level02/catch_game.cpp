#include "levels/level02/catch_game.h"

#include <cmath>

#include "levels/level02/logic.h"
#include "platform/movie/library.h"
#include "platform/time/loop.h"

namespace lf::level02 {

void CatchGame::init() {
  addFrameScript(1, [this] {
    stop();
    startGame();
  });
  addFrameScript(2, [this] { stop(); });
  // The game is dropped when it leaves the display: showing the close-up again starts anew.
  addEventListener(ev::RemovedFromStage, this, &CatchGame::left);
}

std::shared_ptr<MovieClip> CatchGame::stageClip() const {
  return std::dynamic_pointer_cast<MovieClip>(getChildByName("mcGameStage"));
}

std::shared_ptr<MovieClip> CatchGame::make(const char* symbol) const {
  auto lib = std::dynamic_pointer_cast<Library>(symbolSource());
  return lib ? lib->create(symbol) : nullptr;
}

void CatchGame::startGame() {
  speed = C::PLAYER_SPEED;
  gravity = C::GRAVITY;
  score = C::PLAYER_START_SCORE;
  randomChance = C::APPLE_SPAWN_CHANCE;
  apples.clear();
  auto area = stageClip();
  player = make("Jovia");
  if (!area || !player) return;
  player->setPosition(0, 0);
  area->addChild(player);
  if (!running_) addEventListener(ev::EnterFrame, this, &CatchGame::update);
  running_ = true;
}

void CatchGame::stopTicks() {
  if (running_) removeEventListener(ev::EnterFrame, this, &CatchGame::update);
  running_ = false;
}

void CatchGame::update(Event&) {
  if (!running_ || !onStage()) {
    stopTicks();
    return;
  }
  // Paused or under a panel of the shell (the skip's charge), the game holds still.
  if (GameMc_2* mc = this->mc(); mc && mc->playHeld()) return;
  Point p = mousePosition();
  tick(p.x, p.y);
}

void CatchGame::tick(double px, double py) {
  if (!player) return;
  // 1-2: towards the pointer, one step on each axis.
  int dx = px > player->x() ? 1 : (px < player->x() ? -1 : 0);
  int dy = py > player->y() ? 1 : (py < player->y() ? -1 : 0);
  double x = player->x(), y = player->y();
  if (dx == 1 && x + C::PLAYER_SPEED <= px) x += C::PLAYER_SPEED;
  if (dx == -1 && x - C::PLAYER_SPEED > px) x -= C::PLAYER_SPEED;
  if (dy == 1 && y + C::PLAYER_SPEED <= py) y += C::PLAYER_SPEED;
  if (dy == -1 && y - C::PLAYER_SPEED > py) y -= C::PLAYER_SPEED;
  player->setPosition(x, y);
  // 3: won on the tick after the score passed the mark.
  if (score > C::WIN_SCORE) {
    win();
    return;
  }
  auto area = stageClip();
  // 4: perhaps a new object, behind everything else.
  Random& rnd = Loop::current().random();
  if (rnd.next() < randomChance && area) {
    if (auto apple = make("Apple")) {
      apple->setPosition(C::APPLE_SPAWN_START_X + rnd.next() * C::APPLE_SPAWN_END_X,
                         C::APPLE_START_Y);
      area->addChildAt(apple, 0);
      apples.push_back(apple);
    }
  }
  // 5-6: fall, then catch, newest first.
  for (size_t k = apples.size(); k-- > 0;) {
    auto& a = apples[k];
    a->setPosition(a->x(), a->y() + gravity);
    // Below the game's area (the TV's picture) an object falls on out of sight.
    if (area) a->setVisible(a->y() + a->placeholder().y + a->placeholder().height <=
                            area->placeholder().y + area->placeholder().height);
    if (a->y() > C::APPLE_END_Y) {
      if (area) area->removeChild(a.get());
      apples.erase(apples.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  for (size_t k = apples.size(); k-- > 0;) {
    auto& a = apples[k];
    if (std::hypot(a->x() - x, a->y() - y) >= C::HIT_TOLERANCE) continue;
    sound("ClickSnd1");
    score += C::SCORE_PER_APPLE;
    if (area) area->removeChild(a.get());
    apples.erase(apples.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // 7: the catcher faces the pointer's side.
  if (dx == 1 && player->currentLabel() != C::JOVIA_RIGHT) player->gotoAndPlay(C::JOVIA_RIGHT);
  if (dx == -1 && player->currentLabel() != C::JOVIA_LEFT) player->gotoAndPlay(C::JOVIA_LEFT);
  // 8
  if (auto t = std::dynamic_pointer_cast<TextField>(getChildByName("txtScore")))
    t->setText(Value(score).toString());
}

void CatchGame::win() {
  auto area = stageClip();
  if (area) {
    if (player) area->removeChild(player.get());
    for (auto& a : apples) area->removeChild(a.get());
  }
  apples.clear();
  player.reset();
  stopTicks();
  save("puzzlesolved20");
  GameMc_2* mc = this->mc();
  // A win by play hides the paid skip too.
  if (mc) mc->skipp();
  if (auto* holder = dynamic_cast<MovieClip*>(parent())) holder->gotoAndStop("end");
}

}  // namespace lf::level02
