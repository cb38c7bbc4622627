#include "levels/level256/logic.h"

#include "levels/level256/hints.h"
#include "levels/level256/items.h"
#include "levels/level256/music.h"
#include "levels/level256/scenes.h"
#include "levels/level256/use_rules.h"

namespace lf::level256 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level256/walkthrough";
constexpr int kChairPointer = 8;  // the room pointer's frame on the chair

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o = engine::newerOptions();
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  o.progress.steps = engine::ProgressSteps{10};
  o.skips.walkthroughLink = kWalkthroughLink;
  o.sounds.langButtonSound = "ClickSnd1";
  o.clock.pauseSound = "ClickSnd1";
  // No tutorial: every hint kind shows, and the hand of an inventory hint only unhooks the hint
  // button, leaving the room, the strip and navigation answering.
  o.hints.tutorialLimitsKinds = false;
  o.hints.handTurnsInputOff = false;
  return o;
}

GameMc_2::GameMc_2() : NewerGameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_2::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder({1, 2, 4, 3, 5, 6, 7}, 43);
  roomScans = {{.room = "main1", .first = 1, .last = 7}};
  useRules = level256::useRules();
}

void GameMc_2::HintCountFun1() {
  // Until the chair has moved the room hint points at it, whatever else is open.
  if (currentLabel() == "main1" && !data().click[1]) {
    startHintRequest();
    invDrag = false;
    showRoomHint(kChairPointer);
    return;
  }
  NewerGameMc::HintCountFun1();
}

void GameMc_2::conditionCheck() {
  const engine::HintPick pick = hintListBook().pick(currentLabel(), hintReader());
  if (!pick.row) return;
  invDrag = pick.row->handPath != 0;
  listHint(hintListBook(), currentLabel());
}

void GameMc_2::congFrame() {
  NewerGameMc::congFrame();
  left_ = false;
  if (auto next = lookup("next_levelll")) next->addEventListener(ev::MouseDown, this, &GameMc_2::nextFun);
}

bool GameMc_2::leavesOnce() {
  if (left_) return false;
  left_ = true;
  return true;
}

void GameMc_2::nextFun(Event&) {
  if (!leavesOnce()) return;
  auto keep = self();  // the shell unloads the level inside the call
  if (engine::Host* h = host()) h->onclickNextLevel1();
}

void GameMc_2::sceneEntered(const std::string& label) {
  if (label != "main1" && label != "zoom7") GlowVisFalseFun();
}

}  // namespace lf::level256
