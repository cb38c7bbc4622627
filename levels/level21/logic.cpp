#include "levels/level21/logic.h"

#include "levels/level21/items.h"
#include "levels/level21/scenes.h"
#include "levels/level21/use_rules.h"

namespace lf::level21 {

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.groupItems = {{kBall, 1}};  // Gobj1: the balls held
  // Pressed in the strip, these items open their inner views.
  o.strip.innerViews = {
      {kScroll, "iner1"}, {kSandTimer, "iner2"}, {kClue7, "iner3"}, {kClue3, "iner4"}};
  // The sand timer goes once its key is out: on closing its view and at every start.
  o.strip.usedUp = {{.item = kSandTimer, .flag = "key_taken1", .closing = "iner2"}};
  o.nav.innerCloseName = "closeBtn";
  // Navigation answers a tap (press and release on the same thing), not the press.
  o.nav.zoomOn = engine::NavEvent::Click;
  // A started game is marked by "saveCheck", written by every start of play.
  o.save.check = engine::Marker{.key = "saveCheck", .value = "saved"};
  // Three steps a progress step below 90, five from 90 on.
  o.progress.steps = {.step = 3, .thresholds = {{90, 5}}};
  return o;
}

GameMc_21::GameMc_21() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_21::gameFrameLevel() {
  setItemNames(itemsTsv());
  useRules = level21::useRules();
  // Task 1: balls 1 to 5 taken (the sixth does not count); task 2: the three rings; task 3 is
  // the finale's.
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().checkvariables(5, "ball_taken"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().checkvariables(3, "ring_taken"); };
}

}  // namespace lf::level21
