#include "levels/level09/logic.h"

#include "levels/level09/hints.h"
#include "levels/level09/items.h"
#include "platform/time/loop.h"
#include "levels/level09/music.h"
#include "levels/level09/scenes.h"
#include "levels/level09/use_rules.h"

namespace lf::level09 {

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.landingScale = 1.0;  // a new slot grows to its normal size
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{kPizza, "iner1"},  {kCluePaper, "iner2"},   {kFan, "iner3"},
                        {kPlate, "iner4"},  {kGlove2, "iner5"},      {kHoney, "iner6"},
                        {kCheese, "iner7"}, {kTapeRecorder, "iner8"}, {kEgg, "iner9"}};
  o.strip.groupItems[kBattery] = 1;  // both batteries in one slot, counted by Gobj1
  // The fan in the strip once both batteries are in it (before the fan with them is taken).
  o.strip.readsAs = {{.item = kFan, .flags = {"i6_Hit"}, .as = kFanWithBatteries}};
  // The fan leaves the strip once the fan with batteries is taken in its inner view, and a
  // restored game with that fan taken has no plain fan.
  o.strip.usedUp = {{.item = kFan, .flag = "fanbattaty_taken", .closing = "iner3",
                     .atPickUp = true}};
  o.pickUp.inputOnBeforeTaskRules = true;
  // The clue paper taken from main2: its place zoom6 goes at once, as the room's entry would
  // hide it.
  o.pickUp.refreshesSpots = true;
  o.nav = {.zoomOn = engine::NavEvent::Press,
           .innerCloseName = "closeBtn",
           .roomAliases = {{"main1A", "main1"}, {"main1B", "main1"},
                           {"main2A", "main2"}, {"main2B", "main2"}},
           .innerViewsFrom = "iner1",
           .closeClearsScrollWait = true};
  o.frames.start.clearsBackFrame = true;
  o.frames.start.hidesHintCard = false;  // the game frame has hidden it already
  o.frames.coinRefreshDelayMs = 50;
  o.scenes.messageMs = 3500;
  o.sounds.music = &kMusic;
  o.sounds.glowSoundsOwnChannel = true;
  o.sounds.startStopsSounds = false;
  // 2.7 a step, kept as a whole count: every step adds 2. The bar shows frame pcount, and its
  // last frame once the exit door is open.
  o.progress = {.steps = {2.7}, .frameOffset = 0, .fullFlag = "puzzlesolved9"};
  o.tasks.list = {1, 2};
  o.tasks.buttonName = "task";
  o.tasks.hiddenMissions = {3};
  o.hints.wayBackSetsBack = true;  // a route hint leaves the down button on its room, paid or not
  o.skips.puzzles = {
      // The knife panel of zoom13: the question first, then the charge; video 1.
      {.view = "zoom13",
       .puzzle = 1,
       .solvedFlag = "puzzlesolved5",
       .puzzleClip = "aniv.aniv",
       .asksFirst = true,
       .tag = "skip135",
       .video = 1,
       .videoLink = kKnifePanelVideo},
      // The four clocks of zoom16: offered once the lighter has warmed the honey; video 2.
      {.view = "zoom16",
       .puzzle = 2,
       .readyFlag = "i15_Hit",
       .solvedFlag = "puzzlesolved14",
       .asksFirst = true,
       .video = 2,
       .videoLink = kClocksVideo,
       .alsoSets = "skipee",
       .goesTo = "zoom18",
       .videoBeforeReady = true},
  };
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_9::GameMc_9() : GameMcOf(engineOptions()) {
  scenes = sceneRows();
  hintLists = &hintListBook();
  // The room hint: the first shown hot spot of the room in hint order, else the back glow.
  roomScans = {{.room = "main1", .first = 1, .last = 6}, {.room = "main2", .first = 7, .last = 20}};
}

// The clue paper lies in main2 too, below the hot spot of its place, once the fan has blown it
// there.
void GameMc_9::sceneEntered(const std::string& label) {
  if (label == "iner3") showFanTitle();
  if (label != "main2") return;
  if (auto paper = getChildByName("paper"))
    paper->setVisible(state().flag("i4_Hit") && !state().flag("cluepaper_taken"));
}

void GameMc_9::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 60);  // the room hint can pass over 60 entries
  // Task 1: the coffee powder taken. Task 2 is set by the exit door as it opens.
  useRules = level09::useRules();
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("coffe_taken"); };
}

void GameMc_9::showFanTitle() {
  if (currentLabel() != "iner3") return;
  auto title = textAt("caption");
  const int item = state().flag("i6_Hit") ? kFanWithBatteries : kFan;
  // (the English name: the drawing puts it into the player's language)
  if (title && !strInventoryObject.empty() && static_cast<size_t>(item) < strInventoryObject[0].size())
    title->setText(strInventoryObject[0][static_cast<size_t>(item)]);
}

void GameMc_9::backToGlassPanel() {
  Loop::current().callLater(500, guard([this] { go("zoom18"); }));
}

bool GameMc_9::reachedLabel(engine::GameMc& mc, std::string_view path, std::string_view label) {
  auto* self = dynamic_cast<GameMc_9*>(&mc);
  if (!self) return false;
  auto c = self->clip(path);
  return c && c->currentLabel() == label;
}

}  // namespace lf::level09
