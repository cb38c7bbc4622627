#include "levels/level255/logic.h"

#include "levels/level255/hints.h"
#include "levels/level255/items.h"
#include "levels/level255/music.h"
#include "levels/level255/objects.h"
#include "levels/level255/scenes.h"
#include "levels/level255/use_rules.h"

namespace lf::level255 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level255/walkthrough";
constexpr int kMessageMs = 2500;

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o = engine::newerOptions();
  o.sounds.music = &kMusic;
  o.sounds.musicVolume = 0.5;
  o.sounds.musicSwitch = engine::SwitchSource::Document;
  o.sounds.buttonsClearHints = false;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.groupItems = {{Screw, 1}};
  o.strip.slotRecords = true;
  o.strip.landingScale = 1;
  o.strip.scrollRange = 280;
  o.strip.scrollSound = engine::ScrollSound::None;
  // Each pick-up is one step of 10, shown and recorded as the item lands.
  o.progress.steps = engine::ProgressSteps{10};
  o.pickUp.advancesProgress = false;
  o.pickUp.progressAtLanding = true;
  o.hints.buttonSound = {.name = "arrowsnd", .first = true};
  o.tasks.panelTurnsInputOn = true;
  o.scenes.messageMs = kMessageMs;
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_2::GameMc_2() : NewerGameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_2::gameFrameLevel() {
  setItemNames(itemsTsv());
  // Room pointer k points at the hot spot of close-up k of this order (8: the way to "zoom6").
  setHintOrder({10, 9, 11, 3, 1, 5, 4, 6, 7, 8}, 43);
  roomScans = {{.room = "main1", .first = 1, .last = 10}};
  useRules = level255::useRules();
}

void GameMc_2::HintCountFun1() {
  // While the broken lamp still holds the Button or the Glass Piece, the room hint points at
  // the lamp, whatever else is open.
  const Data_255& d = data();
  if (currentLabel() == "main1" && d.click[1] && (!d.obj_taken[Button] || !d.obj_taken[GlassPiece])) {
    startHintRequest();
    invDrag = false;
    showRoomHint(11);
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

void GameMc_2::DownVisible() {
  glowOnBackButton(showHintPath("DownHintpath_mc", 2, Glow::OnMark));
}

void GameMc_2::MFuntxt(int n) { showMessage(n, kMessageMs); }

void GameMc_2::sceneEntered(const std::string& label) {
  // The room keeps the pointer of a hint that led back to it; the lamp and the television keep
  // theirs too.
  if (label == "main1" || label == "zoom1" || label == "zoom7") return;
  GlowVisFalseFun();
}

}  // namespace lf::level255
