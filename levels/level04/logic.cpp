#include "levels/level04/logic.h"

#include "levels/level04/hints.h"
#include "levels/level04/use_rules.h"
#include "levels/level04/items.h"
#include "levels/level04/scenes.h"
#include "levels/level04/music.h"

namespace lf::level04 {

namespace {

constexpr const char* kPuzzleVideoLink = "https://video.lanternfold.example/level4/swap-puzzle";
constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level4/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  // The engine's defaults are this level's values, among them the end of a pick-up running the
  // task rules before input comes back on (`pickUp.inputOnBeforeTaskRules` false).
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{7, "iner1"},  {11, "iner2"}, {12, "iner3"},
                        {15, "iner4"}, {16, "iner5"}, {17, "iner6"}};
  // The level's own moves, tried before the generic "contains zoom" rule: aliases of a
  // destination, and names that lead to the view they name without counting as entering a
  // hinted close-up.
  o.nav.roomAliases = {{"bmain2", "main2"}, {"bmain3", "main3"}, {"bmain4", "zoom52"}};
  o.nav.extraSceneNames = {"zoom52", "iner8"};
  // Views and items whose inventory hint moves a hand from the slot to the target (the path
  // frame of the hint clip).
  o.hints.handPaths = {
      {"zoom1", {1, 2}, 11}, {"zoom3", {3}, 13},   {"zoom4", {4}, 14},   {"zoom5", {5}, 15},
      {"iner1", {6}, 16},    {"zoom9", {8}, 17},   {"iner2", {10}, 18},  {"zoom13", {9}, 19},
      {"zoom15", {13}, 20},  {"iner4", {14}, 21},  {"zoom21", {18}, 22}, {"zoom25", {19}, 23},
  };
  o.nav.innerViewsFrom = "iner1";
  o.scenes.innerHidesMessage = true;
  // The paper taken from the envelope's view uses the envelope up.
  o.strip.usedUp = {{.item = 11, .flag = "paper_taken", .closing = "iner2"}};
  // The swap puzzle of zoom20, once its tiles move: a skip paid before skips it again free.
  o.skips = {.puzzles = {{.view = "zoom20",
                          .readyFlag = "M_Move",
                          .solvedFlag = "D1_Move",
                          .paidFlag = "skipee",
                          .puzzleClip = "puzz11",
                          .video = 1,
                          .videoLink = kPuzzleVideoLink}},
             .walkthroughLink = kWalkthroughLink};
  return o;
}

GameMc_4::GameMc_4() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_4::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 28);
  // The two number clues in main3 count as seen once their close-ups were shown.
  if (data().num_Seen1) markHintSeen(20);
  if (data().num_Seen2) markHintSeen(21);

  useRules = level04::useRules();
  hintLists = &hintListBook();
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("battery_taken"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("mobile_phone"); };
}

}  // namespace lf::level04
