#include "levels/level21/logic.h"

#include <string>

#include "levels/level21/hints.h"
#include "levels/level21/items.h"
#include "levels/level21/music.h"
#include "levels/level21/scenes.h"
#include "levels/level21/use_rules.h"
#include "platform/movie/library.h"
#include "platform/time/loop.h"
#include "platform/tween/tween.h"

namespace lf::level21 {

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.groupItems = {{kBall, 1}};  // Gobj1: the balls held
  // Pressed in the strip, these items open their inner views.
  o.strip.innerViews = {
      {kScroll, "iner1"}, {kSandTimer, "iner2"}, {kClue7, "iner3"}, {kClue3, "iner4"}};
  // The sand timer goes once its key is out: on closing its view and at every start.
  o.strip.usedUp = {{.item = kSandTimer, .flag = "key_taken1", .closing = "iner2"}};
  o.nav.innerCloseName = "closeBtn";
  // An item taken in a room (from the twin of a lock or puzzle) hides the close-up that held it
  // at once, not on the next entry.
  o.pickUp.refreshesSpots = true;
  // Navigation answers a tap (press and release on the same thing), not the press.
  o.nav.zoomOn = engine::NavEvent::Click;
  // A started game is marked by "saveCheck", written by every start of play.
  o.save.check = engine::Marker{.key = "saveCheck", .value = "saved"};
  // Three steps a progress step below 90, five from 90 on.
  o.progress.steps = {.step = 3, .thresholds = {{90, 5}}};
  // The pause button shows the level's own pause clip, whose Continue gives the game back.
  o.clock.pauseStyle = engine::PauseStyle::OwnClip;
  // One hint a request; the hint card closes with its own sound.
  o.hints.onePerRequest = true;
  o.hints.closeSound = "CloseBtn";
  // The inventory hint's hand, from the item's slot to where it goes in the view it is used in
  // (the frame of `InvenHintpath_mc`); any other item hint glows the slot alone.
  o.hints.handPaths = {
      {"zoom2", {kDiamond1}, 11},      {"zoom2", {kDiamond2}, 10},     // the diamond door
      {"zoom2", {kDiamond3}, 9},       {"zoom2", {kDiamond4}, 12},     //
      {"zoom4", {kStone}, 13},                                         // the rock
      {"zoom7", {kSnakeEye1}, 15},     {"zoom7", {kSnakeEye2}, 14},    // the snake's eyes
      {"main2", {kAcidBottle}, 16},                                    // the acid drum
      {"main4", {kChip}, 17},                                          // the chip's socket
      {"main6", {kLamp}, 18},                                          // the dark corner
      {"zoom35", {kKey}, 19},                                          // the key door
      {"main8", {kInsectBottle}, 20},                                  // the door of main8
      {"zoom37", {kRing1}, 22},        {"zoom37", {kRing2}, 23},       // the ring door
      {"zoom37", {kRing3}, 21},                                        //
      {"zoom40", {kBall}, 24},         {"zoom40", {13}, 25},           // the ball door
      {"zoom40", {15}, 26},            {"zoom40", {18}, 27},           //
      {"zoom40", {19}, 28},                                            //
      {"main10", {kPaper}, 29},                                        // the pot
  };
  o.sounds.music = &kMusic;
  // The coin skips. A paid skip is remembered (skipee2 for the cover, only while the level
  // stays loaded; skipee1 for the board, also in the record), so skipping the same puzzle
  // again after a fresh start costs nothing.
  o.skips.puzzles = {
      // The cover of zoom3 (puzzle 7): the shell's question first, no price shown; the paid
      // skip opens it with its sound, a free one silently.
      {.view = "zoom3",
       .puzzle = 1,
       .solvedFlag = "puzzlesolved7",
       .paidFlag = "skipee2",
       .puzzleClip = "mc",
       .asksFirst = true,
       .price = "",
       .tag = "skipcoin1",
       .button = "skip1",
       .paidSound = "Slide1"},
      // The sliding board of zoom9 (puzzle 4): charged at once, its prices shown; the solution
      // video solves nothing.
      {.view = "zoom9",
       .puzzle = 2,
       .solvedFlag = "puzzlesolved4",
       .paidFlag = "skipee1",
       .puzzleClip = "mc",
       .playDelayMs = 300,
       .video = 1,
       .videoLink = kBoardVideo},
  };
  return o;
}

GameMc_21::GameMc_21() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_21::gameFrameLevel() {
  setItemNames(itemsTsv());
  useRules = level21::useRules();
  installHints(*this);
  // Task 1: balls 1 to 5 taken (the sixth does not count); task 2: the three rings; task 3 is
  // the finale's.
  taskRules[1] = [](engine::GameMc& mc) { return mc.state().checkvariables(5, "ball_taken"); };
  taskRules[2] = [](engine::GameMc& mc) { return mc.state().checkvariables(3, "ring_taken"); };
}

// ================================================================ the insect collection

namespace {
using tween::Prop;
constexpr int kInsects = 10;
// After the tenth catch the logic clip asks for the bottle once more, this long after the full
// bag asked.
constexpr double kCountFinalAgainMs = 300;
// The bag comes up this long after the flask is taken.
constexpr double kBagShowsAfterMs = 1000;
}  // namespace

std::shared_ptr<MovieClip> GameMc_21::bag() const { return clip("bag1"); }

void GameMc_21::bag1fun() {
  if (auto b = bag()) b->setVisible(data().conicalflask_taken[2].get());
}

void GameMc_21::refreshBag() {
  auto b = bag();
  if (!b) return;
  bag1fun();
  if (auto t = textAt("bag1.insectCountTxt")) {
    t->setSelectable(false);
    t->setText(std::to_string(data().insectCount.get()));
  }
  if (data().insectCount.get() < kInsects) return;
  if (b->currentFrame() != b->totalFrames()) b->gotoAndStop(b->totalFrames());
  countfinal();
}

void GameMc_21::sceneEntered(const std::string& label) {
  refreshBag();
  // The rooms' own sounds: the snake hisses in main3 and a heart beats in main4 until the chip
  // is in; after it, main3 plays its last sound.
  const bool chipIn = data().slide_hit1.get();
  if (label == "main3") playsound(chipIn ? "Mlast" : "Msnake_hiss");
  if (label == "main4" && !chipIn) playsound("Mheartbeat");
}

void GameMc_21::flaskTaken() {
  Loop::current().callLater(kBagShowsAfterMs, guard([this] { bag1fun(); }));
}

void GameMc_21::insectFunction(const std::string& flag) {
  state().enablefalse();
  auto lib = std::dynamic_pointer_cast<Library>(symbolSource());
  auto insect = lib ? lib->create("insectMc") : nullptr;
  auto b = bag();
  if (!insect || !b) {
    insectOncompleteFunction(nullptr, flag);
    return;
  }
  Point at = mousePosition();
  insect->setPosition(at.x, at.y);
  addChild(insect);
  Point to = positionIn(*insect, *b);
  tween::to(insect, {{Prop::X, to.x}, {Prop::Y, to.y}, {Prop::ScaleX, 0.5}, {Prop::ScaleY, 0.5}},
            tween::secs(0.5), tween::Ease::Default,
            guard([this, insect, flag] { insectOncompleteFunction(insect, flag); }));
}

void GameMc_21::insectOncompleteFunction(const std::shared_ptr<MovieClip>& insect,
                                         const std::string& flag) {
  state().save(flag, Value(true));
  auto b = bag();
  if (b) {
    data().insectCount.save(data().insectCount.get() + 1);
    refreshBag();
  }
  if (insect) {
    insect->setVisible(false);
    removeChild(insect);
  }
  markSaved();
  state().enabletrue();
  if (data().insectCount.get() >= kInsects && b) {
    Loop::current().callLater(kCountFinalAgainMs, guard([this] { countfinal(); }));
  }
}

void GameMc_21::countfinal() {
  auto b = bag();
  auto bottle = b ? b->getChildByName("pt1") : nullptr;
  if (data().insectbottle_taken1.get() || bottleFlying_) {
    if (bottle) bottle->setVisible(false);
    return;
  }
  if (data().insectCount.get() < kInsects) return;
  bottleFlying_ = true;
  clickFunction(kInsectBottle, "insectbottle_taken1");
  if (bottle) bottle->setVisible(false);
}

}  // namespace lf::level21
