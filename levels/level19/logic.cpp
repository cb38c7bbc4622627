#include "levels/level19/logic.h"

#include "levels/level19/hints.h"
#include "levels/level19/items.h"
#include "levels/level19/music.h"
#include "levels/level19/scenes.h"
#include "levels/level19/use_rules.h"
#include "platform/time/loop.h"

namespace lf::level19 {

namespace {

// The ending's views move on by themselves this long after they are entered.
constexpr double kEndingStepMs = 500;

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.innerViews = {{kMatchbox, "iner1"}};
  o.strip.groupItems = {{kBalls, 1}, {kLeaf, 2}, {kTree, 3}, {kApples, 4}};  // Gobj1 to Gobj4
  // The matchbox goes once the second matchstick came out of it.
  o.strip.usedUp = {{.item = kMatchbox, .flag = "fst_taken2", .atPickUp = true}};
  // The leaf lying in main2 is the leaf of zoom27: taken there, zoom27's spot goes at once.
  o.pickUp.refreshesSpots = true;
  o.strip.names = {"mcContent", "mcDownRight", "mcUpLeft"};
  // The strip moves by the arrows' steps only; the scroll bar moves nothing.
  o.strip.arrowStep = 200;
  o.strip.barScrolls = false;
  // "arrowsnd" (navigation, the strip) is the shell's click.
  o.strip.scrollSound = engine::ScrollSound::Own;
  o.sounds.arrowIsShellClick = true;
  o.nav = {.innerCloseName = "closeBtn",
           .subCloseName = "closeBtn1",
           .roomAliases = {{"dzoom26", "zoom26"},
                           {"dzoom27", "zoom27"},
                           {"bzoom32", "zoom32"},
                           {"bmain3", "main3"},
                           {"bmain4", "main4"}}};
  // The item hint's hand slides from the slot to where the item goes in these close-ups (the
  // frame of `InvenHintpath_mc` for each); the rows are tried in turn, and any other item hint
  // glows the slot alone.
  o.hints.handPaths = {
      {.label = "zoom14", .frame = 9},                  // the six-slot box: any piece
      {.label = "zoom42", .items = {kRemote}, .frame = 10}, // the remote on the television
      {.label = "zoom37", .items = {41}, .frame = 11},  // the lit matchstick on the fire
      {.label = "zoom38", .items = {33}, .frame = 12},  // item 33 on the box
      {.label = "iner1", .items = {40}, .frame = 13},   // the matchstick on the striking surface
      {.label = "zoom17", .frame = 14},                 // the cake and its decorations
  };
  // "savedt" under `saveCheck`, written as the game frame starts, alone tells a game under way
  // (one left in main1 before any pick-up has no `saved` yet); `saved` only sets the clock.
  o.save.check = engine::Marker{.key = "saveCheck", .value = "savedt"};
  o.save.checkAlone = true;
  o.clock.pauseStyle = engine::PauseStyle::OwnClip;
  o.progress.steps = {2, {}};
  o.progress.end = 100;
  o.scenes.messageMs = 3500;
  o.skips.puzzles = {
      // The painting of zoom3 (`skip`, `mcVideo_02`): the question first, then the charge;
      // video 1.
      {.view = "zoom3",
       .puzzle = 2,
       .solvedFlag = "diff_find",
       .puzzleClip = "a",
       .asksFirst = true,
       .tag = "skip135",
       .video = 1,
       .videoLink = kPaintingVideo,
       .alsoSets = "skipee1",
       .videoButton = "mcVideo_02"},
      // The flower of zoom16 (`skip1`, `mcVideo_01`); video 2.
      {.view = "zoom16",
       .puzzle = 1,
       .solvedFlag = "rotate_sol",
       .puzzleClip = "aniv",
       .asksFirst = true,
       .price = "skip1.skip135.txt",
       .video = 2,
       .videoLink = kFlowerVideo,
       .alsoSets = "skipee",
       .button = "skip1"},
  };
  o.sounds.music = &kMusic;
  return o;
}

GameMc_19::GameMc_19() : GameMcOf(engineOptions()) {
  scenes = sceneRows();
  hintLists = &hintListBook();
  roomScans = level19::roomScans();
}

void GameMc_19::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 62);
  useRules = level19::useRules();
  // Task 1: the four leaves taken; task 2: the five trees taken; task 3 is the ending's.
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().checkvariables(4, "leaf_taken"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().checkvariables(5, "tree_taken"); };
}

}  // namespace lf::level19

namespace lf::level19 {

// A game left between the last decoration and the bell, or during the arrival, resumes where
// nothing is left to tap: the view moves on as it would have.
void GameMc_19::sceneEntered(const std::string& label) {
  if ((label == "zoom45" || label == "zoom46" || label == "zoom48") && !data().task3)
    holdStep(kEndingStep, [this] { finishEnding(); });
  std::string next;
  if (label == "zoom17" && data().hit_sol) next = "zoom45";
  if (label == "zoom46" && data().sat_came) next = "zoom48";
  if (next.empty()) return;
  Loop::current().callLater(kEndingStepMs, guard([this, label, next] {
    if (labelNow() == label) go(next);
  }));
}

void GameMc_19::navigated(const std::string& name) {
  // The ending's views lead back to a room where the ending would never come: leaving them
  // finishes it.
  if (name == "downbtn" && stepHeld(kEndingStep)) finishStep(kEndingStep);
}

void GameMc_19::finishEnding() {
  if (data().task3) return;
  if (!data().sat_came) data().sat_came.save(true);
  if (!finalStepTaken) progressStepPending();
  finalStepTaken = true;
  finishLevel();
  recordProgress();
}

}  // namespace lf::level19
