#include "levels/level254/logic.h"

#include "levels/level254/hints.h"
#include "levels/level254/items.h"
#include "levels/level254/objects.h"
#include "levels/level254/music.h"
#include "levels/level254/use_rules.h"

namespace lf::level254 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level254/walkthrough";

// The room hides a close-up's hot spot once its item is taken or its clue clicked; zoom8 is
// always there.
engine::SceneRows sceneRows() {
  using engine::all;
  using engine::T;
  auto spot = [](const char* name, const char* hiddenBy) {
    return engine::SceneSpot{.spot = name, .hiddenWhen = all(T(hiddenBy))};
  };
  return {
      {.label = "main1",
       .spots = {spot("zoom1", "obj_taken1"), spot("zoom2", "obj_taken2"),
                 spot("zoom3", "obj_taken4"), spot("zoom4", "click_5"), spot("zoom5", "click_7"),
                 spot("zoom6", "obj_taken3"), spot("zoom7", "click_7"), {.spot = "zoom8"}},
       .marks = {{.index = 4, .when = all(T("click_4"))}, {.index = 5, .when = all(T("click_5"))}}},
  };
}

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o = engine::newerOptions();
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.innerViews = {{Magnet, "iner1"}};
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_2::GameMc_2() : NewerGameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_2::gameFrame() {
  NewerGameMc::gameFrame();
  // The engine shows the tutorial panel after the panel's first frame has run; its first frame
  // ends the tutorial and hides it, so that is done again here: the panel ends hidden.
  if (auto panel = std::dynamic_pointer_cast<TutorialPanel>(clip("tutorial"))) panel->endTutorial();
}

void GameMc_2::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder({1, 2, 3, 4, 5, 6, 7}, 43);
  roomScans = {{.room = "main1", .first = 1, .last = 7}};
  useRules = level254::useRules();
}

void GameMc_2::HintCountFun1() {
  // Until the Rope is taken the room hint points at the ropes, whatever the rest holds.
  if (currentLabel() == "main1" && !data().obj_taken[Rope]) {
    startHintRequest();
    invDrag = false;
    showRoomHint(6);
    return;
  }
  NewerGameMc::HintCountFun1();
}

void GameMc_2::conditionCheck() {
  const engine::HintRow* row = hintBook().choose(currentLabel(), condReader());
  if (!row) return;
  invDrag = row->handPath != 0;
  listHint(hintBook(), currentLabel());
}

void GameMc_2::innerWindowFunc() {
  if (data().obj_taken[MagnetWithRope]) visiblefalse(Magnet);
}

void GameMc_2::innerViewClosed(const std::string& view) {
  if (view == "iner1" && data().obj_taken[MagnetWithRope]) visiblefalse(Magnet);
}

void GameMc_2::sceneEntered(const std::string& label) {
  Data_254& d = data();
  if (label == "iner1") {
    BghintFun_tut();
    return;
  }
  GlowVisFalseFun();
  if (label == "main1") {
    hideSkipWhenOver();
    return;
  }
  BghintFun_tut();
  // The demonstration clips run only while the tutorial is on.
  if (d.tutovar || (label != "zoom5" && label != "zoom8")) return;
  auto demo = clip("tut_mc1");
  if (!demo) return;
  if (!d.click[label == "zoom5" ? 5 : 7])
    demo->gotoAndPlay(2);
  else
    demo->setVisible(false);
}

}  // namespace lf::level254
