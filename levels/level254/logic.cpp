#include "levels/level254/logic.h"

#include "levels/level254/hints.h"
#include "levels/level254/items.h"
#include "levels/level254/objects.h"
#include "levels/level254/music.h"
#include "levels/level254/use_rules.h"

namespace lf::level254 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level254/walkthrough";

// The room's hotspots and the flag that hides each of them.
struct HotSpot {
  const char* name;
  const char* hiddenBy;
};
constexpr HotSpot kHotSpots[] = {
    {"zoom1", "obj_taken1"}, {"zoom2", "obj_taken2"}, {"zoom3", "obj_taken4"},
    {"zoom4", "click_5"},    {"zoom5", "click_7"},    {"zoom6", "obj_taken3"},
    {"zoom7", "click_7"},
};

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o = engine::newerOptions();
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.innerViews = {{Magnet, "iner1"}};
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_2::GameMc_2() : NewerGameMcOf(engineOptions()) {}

void GameMc_2::init() {
  GameMc::init();
  addScene("main1", [this] { roomScript(); });
  for (int k = 1; k <= 8; ++k) {
    std::string label = "zoom" + std::to_string(k);
    addScene(label, [this, label] { closeUpScript(label); });
  }
  addScene("iner1", [this] { BghintFun_tut(); });
}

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
    GlowVisFalseFun();
    HEnterCom = ShowEnter = invDrag = false;
    HID = 6;
    ComeId = 0;
    showHint();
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

void GameMc_2::roomScript() {
  Data_254& d = data();
  roomScene("main1");
  GlowVisFalseFun();
  hideSkipWhenOver();
  for (const HotSpot& h : kHotSpots)
    if (d.flag(h.hiddenBy))
      if (auto spot = child(h.name)) spot->setVisible(false);
  if (d.click[4]) seeHintArr[4] = 1;
  if (d.click[5]) seeHintArr[5] = 1;
}

void GameMc_2::closeUpScript(const std::string& label) {
  Data_254& d = data();
  closeUpScene(label, "main1");
  GlowVisFalseFun();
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
