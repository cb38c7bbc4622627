#include "levels/level18/logic.h"

#include "levels/level18/hints.h"
#include "levels/level18/items.h"
#include "levels/level18/music.h"
#include "levels/level18/scenes.h"
#include "levels/level18/use_rules.h"

namespace lf::level18 {

namespace {

// The score a play of 0 seconds gets: that of the fastest possible play, 1 second.
constexpr const char* kScoreAtZero = "101000";

// The charge id of the Card Box hint that "main2" asks for by itself.
constexpr int kCardBoxAutoCharge = 400;

// The area views: each hides the message on entry, as the rooms do.
bool isAreaView(const std::string& label) {
  return label.size() == 5 && label.compare(0, 4, "zoom") == 0 && label[4] >= '1' &&
         label[4] <= '7';
}

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  // The music loop starts when the shell hands the level over, quietly; the game frame leaves it.
  o.sounds.musicVolume = 0.1;
  o.sounds.startStopsSounds = false;
  o.sounds.playsound1Switch = engine::SwitchSource::Document;
  o.frames.gameFrameStartsMusic = false;
  o.frames.coinRefreshDelayMs = 50;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.hoverLabelPath = "txtobjMc.txtObject";
  o.strip.innerViews = {{kCardBox, "iner1"}};
  o.strip.groupItems = {{kDollarItem, 1}, {kBasketball, 2}, {kBullet, 3}};
  // The Card Box is used up once its dollar is taken.
  o.strip.usedUp = {{.item = kCardBox, .flag = "dollar6", .atPickUp = true}};
  o.nav.roomAliases = {{"bmain2", "main2"}, {"main", "main1"},       {"btnzoom1", "zoom1"},
                       {"btnzoom2", "zoom2"}, {"btnzoom3", "zoom3"}, {"btnzoom4", "zoom4"},
                       {"btnzoom5", "zoom5"}, {"btnzoom6", "zoom6"}, {"btnzoom7", "zoom7"}};
  o.scenes.messageMs = 3500;
  o.clock.pauseStyle = engine::PauseStyle::OwnClip;
  // One and a half per step, kept whole: one step of the bar, which shows frame pcount.
  o.progress = {.steps = {1.5, {}}, .frameOffset = 0};
  o.tasks.closeSound = "";
  // The hand of an item hint: from the item's slot to where it is used in that close-up.
  o.hints.handPaths = {
      {"zoom13", {4}, 9},  {"zoom13", {5}, 10},     {"zoom13", {6}, 11},  {"zoom14", {7}, 18},
      {"zoom16", {9}, 12}, {"zoom20", {10}, 13},    {"zoom21", {11}, 14}, {"zoom22", {12}, 15},
      {"zoom25", {15}, 16}, {"zoom26", {13}, 17},   {"zoom30", {16}, 18}, {"zoom31", {16}, 19},
      {"zoom32", {16}, 20}, {"zoom38", {22, 23}, 21}, {"zoom39", {22, 23}, 23},
      {"zoom40", {23}, 23}, {"zoom40", {22}, 24},   {"zoom41", {26}, 25}, {"zoom41", {24}, 26},
      {"zoom41", {25}, 27}, {"zoom43", {28}, 28},   {"zoom46", {19}, 31}, {"zoom44", {31}, 32},
  };
  return o;
}

GameMc_18::GameMc_18() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_18::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 41);
  useRules = level18::useRules();
  installHints(*this);
}

void GameMc_18::gameStarted() {
  // Two of the three ring slots of "zoom43" are filled from the start, in every game.
  Data_18& d = data();
  d.ring_hit[1].save(true);
  d.ring_hit[3].save(true);
  d.writeKey("greenring", Value(true));
  d.redring.save(true);
}

void GameMc_18::congFrame() {
  int played = data().timeCount;
  GameMc::congFrame();
  if (played <= 0)
    if (auto s = textAt("score")) s->setText(kScoreAtZero);
}

void GameMc_18::navigated(const std::string& name) {
  if (name != "downbtn") return;
  dollar();
  Data_18& d = data();
  if (d.goldcoin && d.silvercoin && d.bluecoin) visiblefalse(kGun);
}

void GameMc_18::dollar() {
  if (!data().dollar.all()) return;
  hideinventary();
  for (int frame : kDollarFrames) visiblefalse(frame);
  go("zoom45");
}

void GameMc_18::sceneEntered(const std::string& label) {
  if (isAreaView(label))
    if (auto m = clip("Mtxt")) m->setVisible(false);
  // These views clear the hint marks as they show.
  if (label == "main3" || label == "zoom4" || label == "zoom5" || label == "zoom7")
    GlowVisFalseFun();
  if (label == "main2") cardBoxHint();
  if (label == "main1")
    if (auto man = clip("man")) {
      // The figure: held down, the clip beside it shows its second frame.
      man->setButtonMode(true);
      std::weak_ptr<MovieClip> weak = man;
      man->on(ev::MouseDown, [this, weak](Event&) {
        if (!weak.lock()) return;
        if (auto c = clip("c1")) c->gotoAndStop(2);
      });
      man->on(ev::MouseUp, [this, weak](Event&) {
        if (!weak.lock()) return;
        if (auto c = clip("c1")) c->gotoAndStop(1);
      });
    }
}

void GameMc_18::cardBoxHint() {
  // Five dollars held and the sixth still in the Card Box: the room points at the box itself.
  Data_18& d = data();
  for (int k = 1; k <= 5; ++k)
    if (!d.dollar[k]) return;
  if (d.dollar[6]) return;
  offerHint(engine::HintEnd::inventory(kCardBox, kCardBoxAutoCharge));
}

void GameMc_18::scanRoom(const engine::RoomScan& scan) {
  // The Card Box held and its dollar still inside: every room and area view points at it first.
  const Data_18& d = data();
  if (int charge = cardBoxCharge(scan.room); charge > 0 && d.cardbox && !d.dollar[6]) {
    endHint(engine::HintEnd::inventory(kCardBox, charge));
    return;
  }
  if (holds(scan.when) && runRoomScan(scan)) return;
  // No close-up of the view left to point at: the start room's chain, with its charge ids.
  if (!hintLists || !listHint(*hintLists, kChainView)) endHint(scan.fallback);
}

}  // namespace lf::level18
