#include "levels/level14/logic.h"

#include <string>

#include "levels/level14/hints.h"
#include "levels/level14/items.h"
#include "levels/level14/music.h"
#include "levels/level14/objects.h"
#include "levels/level14/scenes.h"
#include "levels/level14/use_rules.h"
#include "platform/time/loop.h"

namespace lf::level14 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level14/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  // The start screen plays the level music too; the loop is only ever started once.
  o.sounds.glowSoundsOwnChannel = true;
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{kPaper, "iner1"}, {kBottle, "iner2"}, {kGun, "iner3"},
                        {kBook, "iner4"},  {kMobile, "iner5"}};
  o.strip.groupItems[kBattery] = 1;  // both batteries in one slot, counted by Gobj1
  // Closing any inner view uses up what the view turned into something else: the Paper and the
  // Bottle once the acid bottle is out, the first Gun once the acid gun is. The game start
  // removes the Bottle and the first Gun the same way.
  o.strip.usedUp = {{.item = kPaper, .flag = "asid_taken", .atStart = false},
                    {.item = kBottle, .flag = "asid_taken"},
                    {.item = kGun, .flag = "Asidgun_taken"}};
  // The Bottle's and the Gun's slots stay hidden while their inner view is open, also when the
  // item taken there (the acid bottle, the acid gun) pushes them along the strip: what the view
  // turned into something else is not shown beside what it became, and goes as the view closes.
  o.strip.shiftKeepsHidden = true;
  o.pickUp.inputOnBeforeTaskRules = true;
  // Two buttons lead to main1: main1A in main2, main1B in main3.
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .roomAliases = {{"main1A", "main1"}, {"main1B", "main1"}}};
  o.scenes.messageMs = 3500;
  o.frames.start.clearsBackFrame = true;
  o.clock.pauseStyle = engine::PauseStyle::OwnClip;
  o.progress.steps = {2, {}};
  o.skips.walkthroughLink = kWalkthroughLink;
  // The inventory hint's hand paths: (view, items, frame of the hint clip) for each item used in
  // a view; an item hinted anywhere else glows on its slot only.
  o.hints.handPaths = {{"zoom4", {kBattery, 4}, 11},  {"zoom7", {kKnife}, 12},
                       {"iner3", {kAcidBottle}, 13},  {"iner2", {kFunnel}, 14},
                       {"iner2", {kLiquid}, 15},      {"zoom13", {kAcidGun}, 16},
                       {"zoom14", {16}, 17},          {"zoom17", {kGlass}, 18},
                       {"zoom24", {18}, 19},          {"zoom24", {19}, 20},
                       {"zoom24", {20}, 21},          {"zoom24", {21}, 22},
                       {"zoom24", {22}, 23},          {"zoom27", {kCarrot}, 24},
                       {"zoom29", {13, 14, 26}, 25},  {"zoom30", {kMagnet}, 28},
                       {"zoom31", {17}, 29}};
  return o;
}

GameMc_14::GameMc_14() : GameMcOf(engineOptions()) {
  scenes = sceneRows();
  hintLists = &hintListBook();
  // A room's hint marks the first of its close-up buttons (in hint order) still shown and not
  // done; with none left, the back button.
  roomScans = {{.room = "main1", .first = 1, .last = 11},
               {.room = "main2", .first = 12, .last = 17},
               {.room = "main3", .first = 18, .last = 29}};
}

void GameMc_14::sharedfun() {
  GameMcOf::sharedfun();
  if (!sharedobj.data->has("labelname")) data().currentlabel = Value("zoom1");
}

bool GameMc_14::itemHintOpen() const {
  const Data_14& d = data();
  const int item = inventoryHintItem();
  return (item == kPaper && !d.Ahit[3] && d.paper_taken) ||
         (item == kBottle && d.Ahit[3] && !d.iHit[8]);
}

void GameMc_14::resumeItemHint() {
  // The last inventory hint, its step still open, shows again as a room is entered, under its
  // own id: at once once that id is paid, else after the shell's charge.
  if (!itemHintOpen()) return;
  offerHint(engine::HintEnd::inventory(inventoryHintItem(), kResumeHintId));
}

void GameMc_14::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 33);
  useRules = level14::useRules();
  // Task 1: the five teddy bears; task 2: the glass; task 3 is the exit door's.
  taskRules[1] = [](engine::GameMc& mc) {
    for (int k = 1; k <= 5; ++k)
      if (!mc.state().flag("toys" + std::to_string(k) + "_taken")) return false;
    return true;
  };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("class_taken"); };
}

void GameMc_14::sceneEntered(const std::string& label) {
  Data_14& d = data();
  // Every room shows the last item hint again, once the navigation that led here has cleared the
  // marks; main2 clears them once more as the last step of its entry, so there a paid hint is
  // taken off at once and only one granted by a charge stays.
  if (label == "main1" || label == "main2" || label == "main3")
    Loop::current().callLater(0, guard([this, label] {
      if (currentLabel() != label) return;
      resumeItemHint();
      if (label == "main2") GlowVisFalseFun();
    }));
  // zoom8 shows what the cut rope of zoom7 let down, once: its end sets Bhit1.
  if (label == "zoom8" && d.iHit[5] && !d.Bhit[1])
    if (auto a = clip("A")) {
      d.enablefalse();
      a->gotoAndPlay(2);
    }
  // The mobile's clue shows only once its four buttons have been pressed.
  if (label == "iner5") level14::showMobileClue(*this);
  // Once the last key is in, the exit door opens at every arrival in main3; the first opening
  // completes task 3.
  if (label == "main3" && d.iHit[17])
    if (auto door = clip("door")) {
      d.enablefalse();
      door->gotoAndPlay(2);
    }
}

}  // namespace lf::level14
