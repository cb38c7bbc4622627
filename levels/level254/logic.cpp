#include "levels/level254/logic.h"

#include "levels/level254/hints.h"
#include "levels/level254/items.h"
#include "levels/level254/objects.h"
#include "levels/level254/music.h"
#include "levels/level254/scenes.h"
#include "levels/level254/use_rules.h"

namespace lf::level254 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level254/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o = engine::newerOptions();
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.innerViews = {{Magnet, "iner1"}};
  // The Magnet's slot, hidden while its view is open, stays hidden when the Magnet with rope
  // taken there pushes the strip along; the view's close takes the Magnet out.
  o.strip.shiftKeepsHidden = true;
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_2::GameMc_2() : NewerGameMcOf(engineOptions()) { scenes = sceneRows(); }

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
  const engine::HintRow* row = hintListBook().choose(currentLabel(), condReader());
  if (!row) return;
  invDrag = row->handPath != 0;
  listHint(hintListBook(), currentLabel());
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
    hideTutorialSkipWhenOver();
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
