#include "levels/level08/logic.h"

#include "levels/level08/hints.h"
#include "levels/level08/items.h"
#include "levels/level08/music.h"
#include "levels/level08/scenes.h"
#include "levels/level08/use_rules.h"

namespace lf::level08 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level8/walkthrough";

bool allSet(engine::GameMc& mc, const char* pattern, int count) {
  for (int k = 1; k <= count; ++k) {
    std::string name = pattern;
    name.replace(name.find('%'), 1, std::to_string(k));
    if (!mc.state().flag(name)) return false;
  }
  return true;
}

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  // Items pressed (never dragged) outside an inner view open one: the bread, the clue paper,
  // the bowl, and any of the six mirror pieces the mirror.
  o.strip.innerViews = {{4, "iner1"},  {11, "iner2"}, {26, "iner4"}, {2, "iner3"},
                        {6, "iner3"},  {8, "iner3"},  {10, "iner3"}, {13, "iner3"},
                        {27, "iner3"}};
  // The bread goes as its mirror piece is taken (and on closing any inner view after), the bowl
  // (closing iner1) once its pedigree is taken; the bowl also goes at the end of that pick-up.
  o.strip.usedUp = {
      {.item = kBread, .flag = "mirror_taken6", .atStart = false, .atPickUp = true},
      {.item = kBowl, .flag = "pedigree_taken2", .closing = "iner1", .atStart = false,
       .atPickUp = true},
  };
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .innerViewsFrom = "iner1"};
  o.frames.start.clearsBackFrame = true;
  o.frames.coinRefreshDelayMs = 50;
  o.progress.steps = {2, {}};
  // The hand of the inventory hint: view, items, path frame.
  o.hints.handPaths = {
      {"zoom4", {1}, 11},  {"zoom7", {5}, 12},   {"zoom9", {7}, 13},   {"zoom12", {9}, 14},
      {"iner2", {12}, 15}, {"iner1", {3}, 16},   {"zoom19", {15}, 17}, {"zoom20", {16}, 18},
      {"zoom21", {17}, 19}, {"zoom24", {19}, 20}, {"zoom27", {21}, 21}, {"zoom28", {22}, 22},
      {"zoom30", {24}, 23}, {"zoom32", {20, 23, 25}, 24}, {"iner4", {18, 1}, 25},
      {"zoom33", {28}, 26}, {"zoom33", {14}, 26},
  };
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_8::GameMc_8() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_8::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 33);
  useRules = level08::useRules();
  hintLists = &hintListBook();
  roomScans = roomScanRows();
  taskRules[1] = [](engine::GameMc& mc) { return allSet(mc, "mirror_taken%", 6); };
  taskRules[2] = [](engine::GameMc& mc) { return allSet(mc, "cluepiece_taken%", 3); };
}

void GameMc_8::innerWindowFunc() {
  Data_8& d = data();
  if (d.mirror_taken[6]) visiblefalse(kBread);
  if (d.pedigree_taken2) visiblefalse(kBowl);
  if (d.scissor_hit1 && d.scissor_hit2) visiblefalse(kScissor);
}

void GameMc_8::HintCountFun1() {
  const std::string here = currentLabel();
  if (here == "zoom32") {
    startHintRequest();
    if (auto piece = imagePieceHint(hintReader().slots())) {
      endHint(*piece);
      return;
    }
  }
  GameMc::HintCountFun1();
  // A room pointer leaves the back target on the room it points at, so that a declined charge
  // still leads there; it does not when that room is the one shown (its down button keeps
  // leading back to room 1), nor once the hint has already taken the player there.
  const std::string_view room = pointedRoom();
  if (!room.empty() && currentLabel() == here && room != here) setBackTarget(std::string(room));
}

void GameMc_8::scanRoom(const engine::RoomScan& scan) {
  if (runRoomScan(scan)) return;
  if (scan.room == "main3" && scan.first == 22) {
    // Before the rest of main3: the air pump, then the fire's number.
    if (!data().airpump_taken1) {
      endHint(engine::HintEnd::wayBack("main3", 32, 32));
      return;
    }
    if (!data().numberseen) {
      endHint(engine::HintEnd::wayBack("main3", 33, 28));
      return;
    }
    for (const engine::RoomScan& s : roomScans)
      if (s.room == "main3" && s.first == 28) {
        if (runRoomScan(s)) return;
        break;
      }
  }
  endHint(scan.fallback);
}

}  // namespace lf::level08
