#include "levels/level02/logic.h"

#include "levels/level02/hints.h"
#include "levels/level02/use_rules.h"
#include "levels/level02/items.h"
#include "levels/level02/scenes.h"
#include "levels/level02/music.h"

namespace lf::level02 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level2/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.strip = {.LastFNo = kEmptyFrame,
             .scrollSound = engine::ScrollSound::Own,
             .hoverLabelPath = "txtobjMc.txtObject",
             .pressWhileHeldIgnored = true,
             // (the item of an open inner view, used up there, stays out of sight beside what
             // the view gave: the wire beside the copper wire, the fuse beside the fuse with wire)
             .shiftKeepsHidden = true};
  // Items whose press opens their inner view.
  o.strip.innerViews = {{8, "iner1"},  {3, "iner2"},  {24, "iner3"}, {23, "iner4"},
                        {26, "iner5"}, {9, "iner6"},  {13, "iner7"}, {15, "iner8"},
                        {17, "iner9"}, {16, "iner10"}};
  o.strip.groupItems[kBattery] = 1;
  // Items used up inside an inner view, once their flag is set.
  o.strip.usedUp = {{.item = 3, .flag = "filmroom"},
                    {.item = 24, .flag = "torchwithbattery"},
                    {.item = 17, .flag = "copperwire"},
                    {.item = 16, .flag = "fusewithcopper"},
                    {.item = 23, .flag = "film"}};
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .subCloseName = "",
           .roomAliases = {{"bmain2", "main2"}},
           .extraSceneNames = {"zoom60"}};  // zoom60 opens without listing its room hint as seen
  o.scenes = {.messageMs = 3500, .clearsGlows = true};
  o.frames.start.clearsBackFrame = true;
  o.frames.earnButtonSound = {.name = "arrowsnd", .first = true};
  o.frames.buttonSounds.menu = "ClickSnd1";
  o.frames.coinRefreshDelayMs = 50;
  o.clock.writesSaved = false;
  o.sounds.playsound1Switch = engine::SwitchSource::Document;
  o.sounds.langButtonSound = "arrowsnd";
  o.sounds.startStopsSounds = false;
  o.progress.steps = {2};
  o.hints = {.buttonSound = {.name = "arrowsnd", .first = true},
             .glowNeedsHolder = true,
             .onePerRequest = true,
             .scrollArrowByFourthArea = true,
             // A way-back hint leaves the slot, a card the message as they are.
             .wayBackShowsItem = false,
             .cardHidesMessage = false,
             .pointerGlowDelayMs = 20,
             .backGlowFrame = 2};
  // The inventory hint's hand paths: in a view, for these items (none: any), the path frame.
  o.hints.handPaths = {
      {"zoom1", {29}, 9},   {"iner3", {}, 10},     {"iner4", {4}, 11},   {"iner5", {25}, 12},
      {"zoom12", {10, 7}, 13}, {"zoom4", {1}, 14},  {"zoom19", {7}, 15},  {"main1", {2}, 16},
      {"zoom13", {11}, 17}, {"zoom21", {18}, 18},  {"zoom21", {28}, 19}, {"iner9", {7}, 20},
      {"iner7", {12}, 21},  {"zoom28", {19}, 22},  {"zoom30", {20}, 23}, {"zoom32", {21}, 24},
      {"zoom35", {22}, 25}, {"zoom17", {14}, 26},  {"iner10", {27}, 27},
  };
  // The catch game of zoom33: the shell asks first; the skip plays the TV on from frame 2.
  o.skips = {.puzzles = {{.view = "zoom33",
                          .solvedFlag = "puzzlesolved20",
                          .puzzleClip = "tv",
                          .asksFirst = true,
                          .tag = "skip.skip135"}},
             .walkthroughLink = kWalkthroughLink};
  return o;
}

GameMc_2::GameMc_2() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_2::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 43);
  backGoLabel.clear();
  useRules = level02::useRules();
  hintLists = &hintListBook();
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("lader"); };
}

// ================================================================ hints

bool GameMc_2::batteryHint() {
  // In the opened torch a battery held in the strip is the hint, before the list.
  if (!data().puzzlesolved[10]) return false;
  for (int k = 1; k <= inventaryitemcount; ++k) {
    auto s = slot(k);
    if (s && s->visible() && s->currentFrame() == kBattery) {
      endHint(engine::HintEnd::inventory(kBattery, 17));
      return true;
    }
  }
  return false;
}

void GameMc_2::HintCountFun1() {
  std::string label = currentLabel();
  startHintRequest();
  if (label.starts_with("main")) {
    if (label == "main1" && data().lader && !data().lader_hit) {
      endHint(engine::HintEnd::inventory(2, 2));
      return;
    }
    for (const auto& r : kRoomRanges) {
      if (r.room != label) continue;
      engine::RoomScan scan{.room = std::string(r.room), .first = r.first, .last = r.last};
      if (!runRoomScan(scan) && label != "main1") DownVisible();
    }
    return;
  }
  if (label == "iner3" && batteryHint()) return;
  const engine::HintRow* row = hintListBook().choose(label, condReader());
  if (!row) return;
  using engine::Opener;
  if (row->opener != Opener::None) {
    if (!lastobj.empty())
      if (auto s = lookup("mcContent.mcContainer." + lastobj)) s->setVisible(true);
    if (row->opener == Opener::ShowAndLeave) go(lastFrame);
  }
  if (row->kind == engine::HintKind::Inventory && !row->room.empty()) {
    // The ladder's hint is given in its room: the level goes there first.
    backGoLabel = std::string(row->room);
    go(backGoLabel);
  }
  if (row->kind == engine::HintKind::RoomPath) backGoLabel = std::string(row->room);
  endHint(engine::endOf(*row));
}

void GameMc_2::hintInventoryShown() {}

}  // namespace lf::level02
