#include "levels/level16/logic.h"

#include "levels/level16/hints.h"
#include "levels/level16/items.h"
#include "levels/level16/music.h"
#include "levels/level16/scenes.h"
#include "levels/level16/use_rules.h"

namespace lf::level16 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level16/walkthrough";

// The "bzoom" entrances of zoom29 open their close-ups only once the Circle is placed in zoom31.
constexpr const char* kCircleGated[] = {"bzoom30", "bzoom32", "bzoom33", "bzoom34",
                                        "bzoom35", "bzoom36", "bzoom37", "bzoom38",
                                        "bzoom41", "bzoom42", "bzoom43"};

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  // The music starts with the start screen; the game frame's start finds it playing and
  // starts no second loop.
  o.sounds.startStopsSounds = false;
  o.sounds.effectCutsPrevious = true;  // effects never overlap
  o.strip.LastFNo = kEmptyFrame;
  // Pressing one of these items outside an inner view opens its inner view.
  o.strip.innerViews = {{kRopeCoil, "iner1"}, {kCluePaper, "iner2"}, {kDollar, "iner4"},
                        {kCluePaper2, "iner5"}};
  for (int k = kFeather; k <= 43; ++k) o.strip.innerViews[k] = "iner3";
  o.strip.groupItems = {{kSymbol, 1}, {kBox, 2}, {kFeather, 3}};  // Gobj1..Gobj3
  // The Rope coil goes once the Wreath came out of it, at the start and on closing iner1; the
  // feathers once the bundle was made of them, at the start and as the bundle lands in the strip
  // (iner3 still open: they never stand beside it).
  o.strip.usedUp = {{.item = kRopeCoil, .flag = "maalai_taken1", .closing = "iner1"},
                    {.item = kFeather, .flag = "maalai_taken2", .closing = "iner3",
                     .atPickUp = true}};
  // An item taken in an inner view leaves the slot of the item that opened it hidden until
  // the view closes.
  o.strip.shiftKeepsHidden = true;
  o.nav = {.innerCloseName = "closeBtn",
           .subCloseName = "clstn",
           .backSound = "CloseBtn",
           .roomAliases = {{"bzoom58", "zoom58"}, {"bzoom60", "zoom60"}, {"zoom61", "zoom15"},
                           {"bzoom30", "zoom30"}, {"bzoom32", "zoom32"}, {"bzoom33", "zoom33"},
                           {"bzoom34", "zoom34"}, {"bzoom35", "zoom35"}, {"bzoom36", "zoom36"},
                           {"bzoom37", "zoom37"}, {"bzoom38", "zoom38"}, {"bzoom41", "zoom41"},
                           {"bzoom42", "zoom42"}, {"bzoom43", "zoom43"}},
           // iner3's opening to the view below it.
           .extraSceneNames = {"iner6"}};
  o.frames.start.clearsBackFrame = true;
  // Each pick-up row says whether it takes a progress step; the step shows at the tap and is
  // recorded with the item's flag as it lands.
  o.pickUp.advancesProgress = false;
  o.pickUp.inputOnBeforeTaskRules = true;
  o.scenes.messageMs = 3500;
  // A game counts as saved from the game frame on: `startgame` writes "savedt" under saveCheck,
  // the level-complete frame clears it; `saved` only decides the clock's first text.
  o.save.check = engine::Marker{.key = "saveCheck", .value = "savedt"};
  o.save.checkAlone = true;
  o.clock.writesSaved = false;
  o.clock.scoreLeastSeconds = 1;  // a game of 0 s scores as one of 1 s (101000)
  o.progress.steps = {.step = 2};
  o.tasks.buttonRemembersClose = false;
  // The inventory hint's hand, from the item's slot to where it is used, by view; after it the
  // slot's own glow and sound follow as well, except in iner1. A view or item not listed: the
  // slot's own glow only.
  o.hints.handPaths = {{"zoom1", {kWreath}, 9}, {"zoom1", {kHandle}, 10}, {"zoom3", {}, 11},
                       {"zoom14", {}, 12},      {"zoom16", {}, 13},       {"zoom20", {}, 14},
                       {"zoom21", {}, 15},      {"zoom26", {}, 16},       {"zoom27", {}, 17},
                       {"zoom31", {}, 18},      {"zoom33", {}, 19},       {"zoom38", {}, 20},
                       {"zoom46", {}, 21},      {"zoom57", {}, 22},       {"iner4", {}, 23},
                       {"main1", {kRat}, 24},   {"zoom60", {}, 25},       {"zoom43", {}, 26},
                       {"zoom15", {}, 27},      {"iner1", {}, 28}};
  o.hints.slotGlowAfterHand = true;
  o.hints.handOnlyViews = {"iner1"};
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_16::GameMc_16() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_16::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, kSeeHintCount);
  useRules = level16::useRules();
  // Task 1 is the lever's (zoom1), task 3 the level end's; task 2: the Stone Reaper taken.
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().flag("axe_taken1"); };
  installHints(*this);
}

// Until the Circle is placed, a tap on a gated entrance (or on the spot around it, whose name is
// its close-up's) opens nothing and says that something else must be done first.
bool GameMc_16::navigationBlocked(const std::string& name) {
  if (data().i17_Hit) return false;
  for (const char* gated : kCircleGated)
    if (name == gated || (currentLabel() == "zoom29" && name == std::string(gated).substr(1))) {
      refuse(0);
      return true;
    }
  return false;
}

// Until the Circle is placed, zoom29's gated entrances open nothing: they are drawn as pictures
// of what they show, not as close-ups' spots; a tap on one says why it opens nothing.
void GameMc_16::sceneEntered(const std::string& label) {
  if (label != "zoom29") return;
  const bool open = data().i17_Hit;
  for (const char* gated : kCircleGated) {
    const std::string name(gated);
    const std::string spot = name.substr(1);  // "bzoom32" in "zoom32"
    auto holder = clip(spot);
    DisplayObjectPtr entrance = clip(name);
    if (!entrance && holder) entrance = holder->getChildByName(name);
    if (!entrance) continue;
    entrance->setRole(open ? Role::Look : Role::Button);
    entrance->setMouseEnabled(true);
    if (holder && entrance->parent() == holder.get()) {
      holder->setMouseEnabled(true);
      holder->setMouseChildren(true);
    }
  }
}

bool GameMc_16::zoomFunLevel(const std::string& name) {
  navigatedFrom_ = currentLabel();
  if (name != "nonemc") return false;
  showMessage(6, 3500);
  return true;
}

void GameMc_16::navigated(const std::string& name) {
  // zoom43's altar stands in zoom29 and, once the Crystal ball is set, in zoom45 too: entered
  // from zoom45 its back arrow leads there, not to zoom29 (its row's room, where a game
  // continued in it goes back to).
  if (name == "zoom43" && navigatedFrom_ == "zoom45" && currentLabel() == "zoom43")
    setBackTarget("zoom45");
}

}  // namespace lf::level16
