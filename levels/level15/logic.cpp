#include "levels/level15/logic.h"

#include "levels/level15/hints.h"
#include "levels/level15/items.h"
#include "levels/level15/music.h"
#include "levels/level15/scenes.h"
#include "levels/level15/use_rules.h"

namespace lf::level15 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level15/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.slotCount = 21;
  // Pressing the Machine outside the inner view opens it (no drag, no sound).
  o.strip.innerViews = {{kMachine, "iner1"}};
  o.strip.groupItems = {{kSymbol, 1}, {kStone, 2}, {kSmallStone, 3}};  // Gobj1..Gobj3
  o.strip.names = {"mcContent", "mcDownRight", "mcUpLeft"};
  o.strip.pressWhileHeldIgnored = true;
  // Navigation on taps (press and release on the same thing).
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .subCloseName = "closeSub",
           .backSound = "CloseBtn",
           .roomAliases = {{"bmain2", "main2"},
                           {"btnzoom1", "zoom1"},
                           {"btnzoom2", "zoom2"},
                           {"btnzoom3", "zoom3"},
                           {"btnzoom4", "zoom4"},
                           {"btnzoom5", "zoom5"},
                           {"btnzoom6", "zoom6"},
                           {"btnzoom7", "zoom7"}}};
  // A game counts as saved from the game frame on: `startgame` writes "savedt" under saveCheck,
  // the level-complete frame clears it; `saved` only decides the clock's first text.
  o.save.check = engine::Marker{.key = "saveCheck", .value = "savedt"};
  o.clock.writesSaved = false;
  // +3 while pcount is 75 or less, then +5 (31 steps give 103; the bar stops at its last frame).
  o.scenes.messageMs = 3500;
  o.progress.steps = {.step = 3, .thresholds = {{75, 5}}, .inclusive = true};
  // The inventory hint's hand, from the item's slot to where it is used, by view (frame 0: no
  // hand, nothing more shown; a view or item not listed: the slot's own glow).
  o.hints.closeSound = "CloseBtn";
  o.hints.cardHidesMessage = false;  // a hint card leaves the view's message up
  o.hints.handPaths = {{"zoom7", {kInnerRing, kOuterRing}, 9},
                       {"zoom7", {}, 0},
                       {"zoom8", {}, 10},
                       {"zoom13", {}, 11},
                       {"zoom17", {11, kSmallStone, 13}, 12},
                       {"main1", {}, 15},
                       {"zoom20", {kSun, kMoon}, 16},
                       {"zoom21", {}, 17},
                       {"zoom24", {}, 18},
                       {"iner1", {8, kStone, 10}, 19},
                       {"iner1", {}, 0}};
  // The Machine is used up once its inner view is closed after the last small stone (and at a
  // continue with that stone taken).
  o.strip.usedUp = {{.item = kMachine, .flag = "smallstone3", .closing = "iner1"}};
  // Two skips, each asked first and charged by the shell: the ring holder of zoom7 (paid once,
  // then free in the same run) and the 19-tile board of zoom13 (charged every time).
  o.skips = {.puzzles = {{.view = "zoom7",
                          .puzzle = 1,
                          .readyFlag = "puzzlesolved1",
                          .solvedFlag = "puzzlesolved12",
                          .paidFlag = "skipee",
                          .puzzleClip = "ranim.r1",
                          .from = 3,
                          .asksFirst = true},
                         {.view = "zoom13",
                          .puzzle = 3,
                          .readyFlag = "puzzlesolved2",
                          .solvedFlag = "puzzlesolved28",
                          .puzzleClip = "sanim",
                          .from = 3,
                          .asksFirst = true}},
             .walkthroughLink = kWalkthroughLink};
  return o;
}

GameMc_15::GameMc_15() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_15::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, kSeeHintCount);
  useRules = level15::useRules();
  hintLists = &hintListBook();
  roomScans = {{.room = "main1", .first = 1, .last = 13},
               {.room = "main2", .first = 16, .last = 19},
               {.room = "main3", .first = 20, .last = 28}};
  // Task 1: the Lever taken; task 2: the first red Lever taken (from either place offering it).
  // Task 3 is the exit's, set by its clip at the end of its opening.
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("flever"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("redlever1"); };
}

void GameMc_15::scanRoom(const engine::RoomScan& scan) {
  if (runRoomScan(scan)) return;
  const auto on = [this](const char* flag) { return state().flag(flag); };
  const auto pointer = [this](int n, int charge) {
    endHint(engine::HintEnd::wayBack(std::string(roomOfPointer(n)), n, charge));
  };
  if (scan.room == "main1") {
    if (on("redlever_hit1"))
      pointer(15, 30);
    else if (on("lever_hit") && !on("puzzlesolved17"))
      pointer(14, 30);
    else if (on("puzzlesolved17") && !on("puzzlesolved18"))
      pointer(13, 30);
    else
      endHint(engine::HintEnd::nothing());
  } else if (scan.room == "main2" && on("redlever_hit2") && on("puzzlesolved25")) {
    pointer(31, 100);
  } else {
    endHint(engine::HintEnd::back());
  }
}

void GameMc_15::sceneEntered(const std::string& label) {
  const auto on = [this](const char* flag) { return state().flag(flag); };
  if (label == "main1") {
    // The lever slot (zoom8): passed over once the lever is set, pointed at again once the
    // second red lever is in while the gate is not fully open, passed over with the lever pulled.
    if (on("lever_hit")) markHintSeen(13);
    if (on("redlever_hit2") && !on("puzzlesolved25")) markHintSeen(13, false);
    if (on("redlever_hit2") && on("puzzlesolved19")) markHintSeen(13);
  } else if (label == "main3") {
    // zoom63 (25) is pointed at once the second red lever is in, zoom64 (28) once the gate is
    // fully open; with the lever standing pulled, zoom64 and not zoom63.
    markHintSeen(25);
    if (on("redlever_hit2")) markHintSeen(25, false);
    markHintSeen(28);
    if (on("puzzlesolved25")) markHintSeen(28, false);
    if (on("puzzlesolved19")) {
      markHintSeen(25);
      markHintSeen(28, false);
    }
  }
}

}  // namespace lf::level15
