#include "levels/level13/logic.h"

#include "levels/level13/hints.h"
#include "levels/level13/items.h"
#include "levels/level13/music.h"
#include "levels/level13/scenes.h"
#include "levels/level13/use_rules.h"

namespace lf::level13 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level13/walkthrough";

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.sounds.glowSoundsOwnChannel = true;  // stopSound never cuts a glow sound
  o.sounds.startStopsSounds = false;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.landingScale = 1.0;  // a landing slot grows to its normal size
  // Pressing one of these items opens its inner view.
  o.strip.innerViews = {{kTab, "iner1"},
                        {kGlass, "iner2"},
                        {kBag, "iner3"},
                        {kBobbin, "iner4"},
                        {kUmbrella, "iner5"}};
  o.strip.groupItems = {{kTrophy, 1}, {kPiece, 2}};  // counted by Gobj1 and Gobj2
  // Each inner-view item goes once the lock that needs its clue is solved: at the start, on
  // closing any inner view.
  o.strip.usedUp = {{.item = kTab, .flag = "bird_corrected"},
                    {.item = kBobbin, .flag = "letters2_corrected"},
                    {.item = kBag, .flag = "design3_corrected"},
                    {.item = kGlass, .flag = "letters_corrected"},
                    {.item = kUmbrella, .flag = "color_corrected"}};
  o.pickUp.inputOnBeforeTaskRules = true;
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .subCloseName = "downbtn1",
           .roomAliases = {{"mmm", "main2"},
                           {"bmain1", "main1"},
                           {"bmain3", "main3"},
                           {"cmain1", "main4"}}};
  o.scenes.messageMs = 5000;
  o.frames.start.clearsBackFrame = true;
  o.frames.gameFrameStartsMusic = false;  // the game start does (gameStarted)
  o.progress.steps = {4, {}};
  o.tasks.panelTurnsInputOn = true;
  o.hints.glowNeedsHolder = true;
  o.hints.cardHidesMessage = false;
  o.hints.wayBackShowsItem = false;  // the hint chains show the examined item themselves
  o.hints.backGlowFrame = 2;
  // The inventory hint's hand, from the item to its target in the view it is used in.
  o.hints.handPaths = {
      {"zoom7", {kKey}, 9},          {"iner1", {kMemoryCard}, 10}, {"iner4", {kMagnifier}, 11},
      {"zoom16", {kDisc}, 12},       {"zoom18", {kTrophy}, 13},    {"zoom21", {kLever}, 14},
      {"zoom25", {kPiece}, 15},      {"iner2", {kPaper}, 16},      {"zoom4", {kSwitchbox}, 17},
      {"zoom8", {kTrophy}, 18},      {"zoom11", {kKey2}, 19},      {"zoom1", {kTrophy}, 20},
      {"zoom19", {kCutter}, 21},     {"zoom6", {kBall}, 22},
  };
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_13::GameMc_13() : GameMcOf(engineOptions()) {
  scenes = sceneRows();
  hintLists = &hintListBook();
  roomScans = level13::roomScans();
}

void GameMc_13::HintCountFun1() {
  // Every request sounds and takes the message away first, also when it then shows nothing.
  playsound("arrowsnd");
  if (auto m = clip("Mtxt")) m->setVisible(false);
  GameMc::HintCountFun1();
}

void GameMc_13::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 43);
  useRules = level13::useRules();
  // Task 1: the ball taken; task 2: all three pieces taken (also once some are placed); task 3
  // is the exit door's.
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().flag("ball_taken"); };
  taskRules[2] = [](engine::GameMc& mc) {
    auto& s = mc.state();
    return s.flag("piece1_taken") && s.flag("piece2_taken") && s.flag("piece3_taken");
  };
}

void GameMc_13::gameStarted() {
  // The music starts with the game, once the saved view shows.
  levelsound();
}

void GameMc_13::sceneEntered(const std::string& label) {
  // The shapes screen noted as seen for this run only: no record write.
  if (label == "zoom4") data().shapesclue_seen = true;
  // The solved path board after the ball's run shows itself open, the key lying there.
  if (label == "zoom6" && data().iHit[7])
    if (auto board = clip("ball_anim"); board && board->currentFrame() == 2)
      board->gotoAndStop(board->totalFrames());
}

int GameMc_13::freePieceSlot() {
  auto door = clip("hit");
  if (!door || door->currentFrame() != 1 || !globalMc) return 0;
  for (int k = 0; k < 3; ++k) {
    if (state().flag(kPieceSlotFlags[k])) continue;
    auto leaf = door->getChildByName(kPieceSlots[k]);
    if (leaf && globalMc->hitTestObject(*leaf)) return k + 1;
  }
  return 0;
}

void GameMc_13::placePiece(int k) {
  if (k < 1 || k > 3) return;
  state().save(kPieceSlotFlags[k - 1], Value(true));
  if (auto leaf = clip(std::string("hit.") + kPieceSlots[k - 1])) leaf->gotoAndPlay(2);
  playsound1("ObjectFix");
  Hitfun(kPiece);
  NProgresscheck();
}

}  // namespace lf::level13
