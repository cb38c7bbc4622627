#include "levels/level05/logic.h"

#include "levels/level05/hints.h"
#include "levels/level05/items.h"
#include "levels/level05/scenes.h"
#include "levels/level05/use_rules.h"
#include "levels/level05/music.h"

namespace lf::level05 {

namespace {

constexpr const char* kPuzzleVideoLink = "https://video.lanternfold.example/level5/rings-puzzle";
constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level5/walkthrough";

// The score a play of 0 seconds gets: that of the fastest possible play, 1 second.
constexpr const char* kScoreAtZero = "101000";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{7, "iner1"},  {8, "iner2"},  {10, "iner3"}, {13, "iner4"},
                        {15, "iner5"}, {17, "iner6"}, {21, "iner7"}};
  o.strip.groupItems[kDollItem] = 1;  // the dolls, counted by Gobj1
  // Items used up: hidden as an inner view opens, as a pick-up ends and as their own view
  // closes; the rings' item only as a view opens (its close depends on the slot, below).
  o.strip.usedUp = {
      {.item = 10, .flag = "candle_Fire", .closing = "iner3", .atPickUp = true},
      {.item = 13, .flag = "key_taken1", .closing = "iner4", .atPickUp = true},
      {.item = 17, .flag = "puzzlesolved17", .atClose = false},
  };
  // The end of a pick-up turns input on before the task rules.
  o.pickUp.inputOnBeforeTaskRules = true;
  // zoom52 is in the hint order but entering it lists no room hint as shown.
  o.nav = {.roomAliases = {{"bmain2", "main2"}, {"bmain3", "main3"}, {"bzoom52", "zoom52"}},
           .extraSceneNames = {"zoom52", "iner8"},
           .innerViewsFrom = "iner1"};
  o.scenes.innerHidesMessage = true;
  o.frames.coinRefreshDelayMs = 50;
  o.sounds.glowSoundsOwnChannel = true;
  // 34 steps of 3: the count ends at 102, which fills the bar.
  o.progress.steps = {3, {}};
  o.progress.end = 102;
  o.hints.handPaths = {
      {"zoom3", {5}, 9},          {"zoom9", {6, 9}, 10},      {"zoom10", {12}, 11},
      {"zoom14", {14}, 12},       {"iner3", {11}, 13},        {"zoom19", {20}, 14},
      {"zoom18", {18, 19}, 15},   {"zoom16", {16}, 16},       {"zoom12", {1, 2, 3, 4}, 17},
  };
  // The rings of zoom17, once the paper is read: the shell asks first.
  o.skips = {.puzzles = {{.view = "zoom17",
                          .readyFlag = "paper_Seen",
                          .solvedFlag = "puzzlesolved17",
                          .paidFlag = "skipee",
                          .puzzleClip = "aaa",
                          .playDelayMs = 300,
                          .asksFirst = true,
                          .video = 1,
                          .videoLink = kPuzzleVideoLink}},
             .walkthroughLink = kWalkthroughLink};
  return o;
}

Symbol2_1::Symbol2_1() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void Symbol2_1::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 20);
  useRules = level05::useRules();
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("mag_taken"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("lap_taken"); };
  installHints(*this);
}

void Symbol2_1::gameStarted() { data().winter_Seen.save(true); }

void Symbol2_1::congFrame() {
  int played = data().timeCount;
  GameMc::congFrame();
  if (played <= 0)
    if (auto s = textAt("score")) s->setText(kScoreAtZero);
}

void Symbol2_1::innerViewClosed(const std::string&) {
  if (data().puzzlesolved17 && !lastobj.empty())
    if (auto s = lookup("mcContent.mcContainer." + lastobj))
      if (s->prop("strName").toString() == "i17") visiblefalse(17);
}

// The rings' clue paper lies in iner8 beside the clue pieces once the four-dial lock is open.
void Symbol2_1::sceneEntered(const std::string& label) {
  if (label == "iner8")
    if (auto paper = lookup("paper")) paper->setVisible(state().flag("num9_Corrected"));
}

bool Symbol2_1::zoomFunLevel(const std::string& name) {
  if (name != "cong") return false;
  // Ends the level from the view that shows the button: the record is emptied first.
  removel();
  sharedobj.clear();
  go("cong");
  if (auto m = clip("Mtxt")) m->setVisible(false);
  return true;
}

void Symbol2_1::scanRoom(const engine::RoomScan& scan) {
  if (runRoomScan(scan)) return;
  // With no close-up of main2 left to point at, the hand points the way on while the exit key
  // is still to be found.
  if (scan.room == "main2" && !data().key_taken6)
    endHint(engine::HintEnd::pointer(55));
  else
    endHint(scan.fallback);
}

void Symbol2_1::placeDoll() {
  Data_5& d = data();
  int place = 0;
  for (int k = 1; k <= 4 && place == 0; ++k)
    if (!d.Bhit[k]) place = k;
  if (place == 0) return;
  d.Bhit[place].save(true);
  playsound("ObjectFix");
  // The second place takes no progress step.
  if (place != 2) NProgresscheck();
  if (auto h = lookup("A.H" + std::to_string(place))) h->setVisible(true);
  Hitfun(kDollItem);
  if (d.Gobj[1] <= 0 && checkvariables(4, "Bhit")) {
    d.Bsolved.save(true);
    if (auto stand = clip("A")) stand->gotoAndStop("end1");
  }
}

}  // namespace lf::level05
