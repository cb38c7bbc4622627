#include "levels/level07/logic.h"

#include "levels/level07/hints.h"
#include "levels/level07/items.h"
#include "levels/level07/music.h"
#include "levels/level07/scenes.h"
#include "levels/level07/use_rules.h"

namespace lf::level07 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level7/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.landingScale = 1.0;
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{8, "iner1"},  {6, "iner2"},  {1, "iner3"},  {16, "iner4"},
                        {14, "iner5"}, {9, "iner6"},  {10, "iner7"}, {13, "iner8"}};
  o.strip.groupItems[kDiamond] = 2;  // the diamonds, counted by Gobj2
  // Items used up inside their inner views leave the strip at the start and as a view closes.
  o.strip.usedUp = {{.item = 6, .flag = "dia_taken7"},
                    {.item = 16, .flag = "bammagic_taken1"},
                    {.item = 13, .flag = "fwb_taken1"},
                    {.item = 1, .flag = "pen_taken2"}};
  o.strip.names = {"mcContent", "mcDownRight", "mcUpLeft"};
  o.strip.tapSound = "ClickSnd1";
  o.strip.shiftKeepsHidden = true;
  o.strip.dragHidesCounts = true;  // the diamonds' count hides while any item is dragged
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .subCloseName = "closeSub",
           .backSound = "CloseBtn",
           // zoom31 opens without being listed as a seen close-up, also by its second name.
           .roomAliases = {{"zoom31", "zoom31"}, {"bmain4", "zoom31"}, {"bmain3", "main3"}}};
  o.scenes.messageMs = 5000;
  o.scenes.innerHidesMessage = false;
  o.clock.writesSaved = false;
  o.sounds.startStopsSounds = false;
  o.sounds.glowSoundsOwnChannel = true;
  o.progress.steps = {3, {{60, 5}}};
  o.progress.end = 105;
  o.tasks.hiddenMissions = {3};
  o.tasks.buttonShowsDone = false;
  o.hints.onePerRequest = true;
  o.hints.glowNeedsHolder = true;
  o.hints.handPaths = {
      {"zoom5", {4}, 9},    {"zoom7", {3}, 26},   {"zoom7", {5}, 10},  {"zoom8", {15}, 11},
      {"zoom10", {7}, 12},  {"zoom24", {17}, 13}, {"zoom25", {25}, 21}, {"iner2", {5}, 22},
      {"iner4", {2}, 23},   {"iner5", {26}, 24},  {"iner8", {11, 12}, 25},
  };
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_7::GameMc_7() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_7::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 42);
  useRules = level07::useRules();
  // Task 1: all eight diamonds taken. Task 2 is the panel's (panelEnded); task 3 holds from the
  // start of every game.
  taskRules[1] = [](engine::GameMc& mc) { return mc.checkvariables(8, "dia_taken"); };
  installHints(*this);
}

void GameMc_7::gameStarted() { data().task3 = true; }

void GameMc_7::innerWindowFunc() {
  GameMc::innerWindowFunc();
  // The knife leaves the strip once it has been used in both places.
  if (data().i5_Hit && data().i5_Hit2) visiblefalse(kKnife);
}

void GameMc_7::DownVisible() {
  glowOnBackButton(showHintPath("DownHintpath_mc", labelNow() == "main2" ? 2 : 3, Glow::OnPath));
}

void GameMc_7::takePanelSteps() {
  while (panelSteps_ < 2) {
    progressStepPending();
    ++panelSteps_;
  }
}

void GameMc_7::panelStarted() {
  state().enablefalse();
  takePanelSteps();
  playsound1("dooropen");
}

void GameMc_7::panelEnded() {
  Data_7& d = data();
  if (!d.task2) {
    // A completion cut off before its end takes the steps it had not taken.
    takePanelSteps();
    d.task2.save(true);
    recordProgress();
    FinishAll();
    closeTasksAtNextPress();
  }
  panelSteps_ = 0;
  state().enabletrue();
}

}  // namespace lf::level07
