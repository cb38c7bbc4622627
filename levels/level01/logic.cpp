#include "levels/level01/logic.h"

#include "engine/document.h"
#include "levels/level01/hints.h"
#include "levels/level01/items.h"
#include "levels/level01/use_rules.h"
#include "levels/level01/scenes.h"
#include "levels/level01/music.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"

namespace lf::level01 {

namespace {

constexpr double kMessageMs = 3500;
constexpr const char* kClick = "ClickSnd1";
constexpr const char* kNav = "arrowsnd";

}  // namespace

// ================================================================ options

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.strip = {.LastFNo = kEmptySlotFrame,
             .scrollSound = engine::ScrollSound::None,
             .scrollClearsGlows = false,
             .landingGrows = false,
             .innerViews = {{2, "iner1"}, {4, "iner2"}},
             .hoverLabelPath = "txtobjMc.txtObject",
             .pressClearsScrollWait = false,  // only opening an inner view clears it
             .pressWhileHeldIgnored = true,
             .usedUp = {{.item = 2, .flag = "maize_taken2"}}};
  o.pickUp = {.advancesProgress = false,      // the bar advances when the item lands
              .inputOnBeforeTaskRules = true,  // the end of a pick-up turns input on first
              // Each pick-up's completion step takes a progress step, and runs twice: before
              // and after the item's flag is set.
              .progressOnCompletion = true,
              .completionBeforeRecord = true};
  o.nav = {.zoomOn = engine::NavEvent::Press,
           .innerCloseName = "closeBtn",  // closes an inner view
           .subCloseName = "closeBtn1",
           .subCloseTarget = engine::SubViewTarget::PrevsFrame,
           .extraSceneNames = {"main"}};
  o.frames = {.start = {.clearsBackFrame = true,
                        .setsMusicButton = false,
                        .hidesHintCard = false,
                        .showsProgress = false,
                        .clearsHints = false},
              .buttonSounds = {.playClicksShell = true,
                               .back = kClick,
                               .instFrame = kClick,
                               .menu = kClick},
              .congRemovesInput = true,
              .removelKeepsSlotHover = true,
              // The music starts at the hand-over and from its button.
              .gameFrameStartsMusic = false,
              .coinRefreshDelayMs = 50};
  o.sounds = {.musicVolume = 0.5,
              .music = &kMusic,
              .musicSwitch = engine::SwitchSource::Document,
              .playsound1Switch = engine::SwitchSource::Document,
              .startStopsSounds = false};
  o.progress = {.steps = {kProgressStep}, .frameOffset = 0, .fullFlag = "key_hit2"};
  o.tasks.buttonName = "task";
  o.hints = {.buttonSound = {.first = true},  // the click before the hint's own sounds
             .handPaths = {
                 {"zoom4", {3}, 9},    {"zoom4", {18}, 10},
                 {"iner1", {}, 11},    {"zoom8", {6}, 12},
                 {"zoom10", {7}, 13},  {"zoom10", {10}, 14},
                 {"zoom12", {}, 15},   {"zoom13", {}, 16},
                 {"zoom17", {}, 17},   {"zoom22", {5, 8, 14, 15}, 18},
                 {"zoom24", {16}, 19}, {"zoom27", {17}, 20},
             },
             .buttonWhen = engine::all(engine::T("tutovar")),  // the tutorial gives its hints
             .freeWhen = engine::all(engine::F("tutovar")),
             // A way-back hint leaves the slot, a card the message as they are.
             .wayBackShowsItem = false,
             .cardHidesMessage = false,
             .pointerResetsHintKind = true};
  o.skips.walkthroughLink = "https://video.lanternfold.example/watch?v=level1-walkthrough";
  return o;
}

GameMc_1::GameMc_1() : GameMcOf<Data_1>(engineOptions()) {
  useRules = level01::useRules();
  hintLists = &hintListBook();
  roomScans = roomScanRows();
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("tvremote_taken1"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().checkvariables(4, "ball_taken"); };
  scenes = sceneRows();
}

// ================================================================ frames

void GameMc_1::sceneEntered(const std::string& label) {
  Data_1& d = data();
  if (engine::isRoomLabel(label)) {
    if (label == "main4") d.enabletrue();
    RoomView view = roomScript(label, condReader());
    for (const auto& [name, shown] : view.shown)
      if (auto part = getChildByName(name)) part->setVisible(shown);
    if (d.tutovar)
      if (auto skip = getChildByName("tutorialskip")) skip->setVisible(false);
    if (view.hand != 0) {
      DummyNo = view.hand;
      DummyHandVis();
    }
    return;
  }
  if (label == "iner2") closecheck = false;
  if (!tutorialRuns()) return;
  // While the tutorial runs, the back and close buttons wait in the close-ups whose hint shows
  // the next step; the toy car's close-up and the note give the next hint at once.
  if (label == "zoom1" || label == "zoom2" || label == "zoom3" || label == "zoom14" ||
      label == "zoom15")
    closecheck = true;
  if (label == "zoom18" || label == "iner2") {
    HintCountFun1();
    closecheck = false;
  }
}

void GameMc_1::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(hintOrder(), static_cast<int>(hintOrder().size()) - 1);
  // The tutorial's pieces and the level's own hint parts.
  Data_1& d = data();
  d.bgsoundon = true;
  d.effctsound = true;
  if (auto panel = getChildByName("tutorial")) panel->setVisible(!hasSavedGame());
  closecheck = false;
  mccheck = false;
  if (auto down = getChildByName("DownHintpath_mc")) {
    down->setMouseEnabled(false);
    if (auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(down))
      c->setMouseChildren(false);
  }
  if (auto no = std::dynamic_pointer_cast<MovieClip>(getChildByName("Hintnot_mc"))) {
    no->gotoAndStop(1);
    no->setVisible(false);
  }
  armTutorialSkip();
  playsound1(kClick);  // the game frame opens with a click
}

void GameMc_1::gameStarted() {
  for (const char* name : {"tutorial", "tutorialskip", "tutorialskip_mc"}) {
    auto part = getChildByName(name);
    if (!part) continue;
    if (tutorialRuns()) {
      if (std::string(name) == "tutorialskip") part->setVisible(true);
      if (std::string(name) == "tutorialskip_mc") part->setVisible(false);
    } else {
      part->setVisible(false);
    }
  }
  if (tutorialRuns() && data().tutopan) HintCountFun1();
  // A notice that the saved scene's objects showed is hidden again.
  hideMessage();
}

// ================================================================ navigation

void GameMc_1::hideMessage() {
  if (auto m = getChildByName("Mtxt")) m->setVisible(false);
}

void GameMc_1::message(int frame) {
  if (engine::isRoomLabel(currentLabel())) return;
  showMessage(frame, kMessageMs);
}

bool GameMc_1::navigationBlocked(const std::string& name) {
  // The level-end animation's "cong" button ends the level at once (input off, the record
  // emptied).
  if (name == "cong") {
    removel();
    clean();
    go("cong");
    return true;
  }
  if ((name == "downbtn" || name == "closeBtn") && closecheck) return true;
  // While the tutorial runs, the second room opens once the drawer is open and its key taken.
  return name == "main2" && tutorialRuns() && !(data().open[2] && data().key_taken1);
}

void GameMc_1::navigated(const std::string& name) {
  bool scroll = name == "mcContainer" || name == "mcDownRight" || name == "mcUpLeft";
  if (scroll) {
    if (tutorialRuns() && !lastHintWasCard()) HintCountFun1();
    playsound(kNav);
    hideMessage();
    return;
  }
  if (engine::isRoomLabel(name)) hideMessage();
  if (tutorialRuns()) HintCountFun1();
}

// ================================================================ strip, pick-up, use

void GameMc_1::dropEnded(bool matched) {
  GameMc::dropEnded(matched);
  if (tutorialRuns() && !lastHintWasCard() && currentLabel() != "zoom13") HintCountFun1();
}

// The tutorial over, the back and close buttons answer again; skipped, the room's arrows that
// the tutorial kept hidden show.
void GameMc_1::tutorialEnded(bool skipped) {
  closecheck = false;
  if (!skipped) return;
  const std::string room = currentLabel();
  std::vector<const char*> shown;
  if (room == "main1") shown = {"main2", "main5"};
  if (room == "main2") shown = {"main1"};
  if (room == "main3" || room == "main4") shown = {"main5"};
  for (const char* b : shown)
    if (auto o = getChildByName(b)) o->setVisible(true);
}

}  // namespace lf::level01
