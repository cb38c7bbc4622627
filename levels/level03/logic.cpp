#include "levels/level03/logic.h"

#include <algorithm>

#include "levels/level03/hints.h"
#include "levels/level03/items.h"
#include "levels/level03/use_rules.h"
#include "levels/level03/scenes.h"
#include "levels/level03/music.h"
#include "platform/time/loop.h"

namespace lf::level03 {

namespace {

constexpr int kSeenMarks = 72;
constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level3/walkthrough";

// The four items of a kind taken: <kind>1_taken .. <kind>4_taken.
bool allTaken(const engine::GameMc& mc, const std::string& kind) {
  for (int k = 1; k <= 4; ++k)
    if (!mc.state().flag(kind + std::to_string(k) + "_taken")) return false;
  return true;
}

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.strip = {.hoverLabelPath = "txtobjMc.txtObject",
             .names = {"mcContent", "mcUpLeft", "mcDownRight"},
             .tapSound = "arrowsnd"};
  // Pressing one of these items in a room opens its inner view instead of starting a drag.
  o.strip.innerViews = {{12, "iner10"}, {2, "iner17"}, {3, "iner18"}, {1, "iner21"}};
  o.strip.groupItems[kDiamond] = 1;
  o.pickUp.inputOnBeforeTaskRules = true;
  // Every close-up and inner view is an "iner" view; entering one leaves the message shown.
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .roomAliases = {{"bmain3", "main3"}, {"bmain4", "main4"}, {"bmain5", "main5"}},
           .hotSpotPrefix = "iner",
           .closeUpMarker = "iner",
           .closeUpHidesMessage = false,
           .closeUpSoundOwnChannel = true};
  o.scenes = {.messageMs = 3500, .closeUpsByClose = true};
  o.frames.start.clearsBackFrame = true;
  o.frames.buttonSounds.menu = "ClickSnd1";
  o.frames.popupSetsLanguage = false;
  o.frames.coinRefreshDelayMs = 50;
  o.clock = {.writesSaved = false, .callsTimerFun = false};
  o.sounds.startStopsSounds = false;
  o.progress = {.steps = {3, {{50, 2}}}, .fullFlag = "lever_Move"};
  o.tasks.buttonRemembersClose = false;
  o.hints = {.closeSound = "ClickSnd1",
             .handPaths = {{"iner2", {}, 9},
                           {"iner3", {10}, 17},
                           {"iner3", {17, 18, 19, 20}, 10},
                           {"iner5", {5, 6, 7, 8}, 11},
                           {"iner9", {}, 12},
                           {"iner11", {}, 13},
                           {"iner13", {}, 16},
                           {"iner15", {}, 14},
                           {"iner20", {}, 15}},
             .listSeenCloseUps = false,
             // A way-back hint leaves the slot, a card the message as they are.
             .wayBackShowsItem = false,
             .cardHidesMessage = false};
  // The two tile puzzles, each with its puzzle video; the shell asks before either skip.
  o.skips = {.puzzles = {{.view = "iner6",  // the 20 colour tiles
                          .puzzle = 3,
                          .solvedFlag = "color_Solved",
                          .puzzleClip = "nik",
                          .solves = engine::PuzzleSkip::Solves::Shows,
                          .asksFirst = true,
                          .video = 1,
                          .videoLink = "https://video.lanternfold.example/level3/colour-tiles"},
                         {.view = "iner22",  // the 24 picture tiles
                          .puzzle = 1,
                          .solvedFlag = "image_Solved",
                          .puzzleClip = "mc66",
                          .asksFirst = true,
                          .tag = "skip135",
                          .video = 2,
                          .videoLink = "https://video.lanternfold.example/level3/picture-tiles"}},
             .walkthroughLink = kWalkthroughLink};
  return o;
}

GameMc_3::GameMc_3() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_3::gameFrameLevel() {
  // Every language reads the English names until the translations are in.
  setItemNames(itemsTsv());
  setHintOrder(std::vector<int>(kHintOrder.begin(), kHintOrder.end()), kSeenMarks);
  useRules = level03::useRules();
  roomScans = level03::roomScans();
  hintLists = &level03::hintListBook();
  taskRules[1] = [](engine::GameMc& mc) { return allTaken(mc, "diamond"); };
  taskRules[2] = [](engine::GameMc& mc) { return allTaken(mc, "wheel"); };
}

void GameMc_3::sceneEntered(const std::string& label) {
  if (label == "main1") GlowVisFalseFun();
}

void GameMc_3::innerWindowFunc() {
  if (data().scroll_taken) visiblefalse(2);
}

void GameMc_3::innerViewClosed(const std::string&) {
  if (data().scroll_taken) visiblefalse(2);
}

// The level's own rows: "main", which names no scene, and names that contain "iner" without
// naming a view (the strip's container among them), which lead nowhere.
bool GameMc_3::zoomFunLevel(const std::string& name) {
  if (name == "main") {
    GlowVisFalseFun();
    playsound("arrowsnd");
    return true;
  }
  return name.find(options().nav.closeUpMarker) != std::string::npos && !hasLabel(name);
}

// The empty slot shows the empty name: its frame is past the end of the name table.
void GameMc_3::mouseOver(Event& e) {
  auto s = e.currentTargetAs<MovieClip>();
  if (s && (s->currentFrame() < 1 || s->currentFrame() > kItemCount)) {
    if (auto t = textAt(options().strip.hoverLabelPath)) t->setText("");
    return;
  }
  GameMc::mouseOver(e);
}

// The moving hand of a view's path row comes with the slot glow, except in iner20.
void GameMc_3::InvenHintVis() {
  auto p = clip("InvenHintpath_mc");
  bool choosing = p && p->currentFrame() == 8;
  GameMc::InvenHintVis();
  if (!choosing || p->currentFrame() == 8 || currentLabel() == "iner20") return;
  if (auto vis1 = p->getChildByName("mcHintVis1")) vis1->setVisible(false);
  auto s = slot(GetFinNo);
  auto mj = s ? s->child("mj") : nullptr;
  if (!mj) return;
  mj->setVisible(true);
  putGlow(ghintGlow, mj);
  glowsound();
}

}  // namespace lf::level03
