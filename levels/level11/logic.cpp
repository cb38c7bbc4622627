#include "levels/level11/logic.h"

#include "levels/level11/hints.h"
#include "levels/level11/items.h"
#include "levels/level11/music.h"
#include "levels/level11/scenes.h"
#include "levels/level11/use_rules.h"

namespace lf::level11 {

namespace {

constexpr const char* kWalkthroughLink = "https://video.lanternfold.example/level11/walkthrough";

// The charge key of the matchbox hint that the rooms show again after iner5 closes.
constexpr int kMatchboxHintKey = 856;

}  // namespace

engine::EngineOptions engineOptions() {
  engine::EngineOptions o;
  o.sounds.music = &kMusic;
  o.strip.LastFNo = kEmptyFrame;
  o.strip.scrollRange = 310;
  // The four stacked kinds, each carried in one slot with its counter.
  o.strip.groupItems = {{kClapper, 1}, {kButterfly, 2}, {kBall, 3}, {kWheel, 4}};
  // Items that open an inner view when pressed.
  o.strip.innerViews = {{kBox, "iner1"},      {kStick, "iner2"},    {kBag, "iner3"},
                        {kArrow33, "iner4"},  {kArrow28, "iner5"},  {kLantern, "iner6"},
                        {kMatchbox, "iner7"}, {kCandle, "iner8"}};
  // An opener leaves the strip once its inner view has given up its content: on closing that
  // view, and at the start of a resumed game (the fire stick, used twice, in innerWindowFunc).
  o.strip.usedUp = {{.item = kBox, .flag = "fly_take1", .closing = "iner1"},
                    {.item = kStick, .flag = "et_take1", .closing = "iner2"},
                    {.item = kBag, .flag = "bone_take1", .closing = "iner3"},
                    {.item = kArrow33, .flag = "arr_take1", .closing = "iner4"},
                    {.item = kArrow28, .flag = "arr_take2", .closing = "iner5"},
                    {.item = kMatchbox, .flag = "mast_taken1", .closing = "iner7"},
                    {.item = kCandle, .flag = "frcan_taken1", .closing = "iner8"}};
  o.nav = {.zoomOn = engine::NavEvent::Click,
           .innerCloseName = "closeBtn",
           .subCloseName = "clstn",
           .roomAliases = {{"bmain3", "main3"}, {"bmain4", "main4"}, {"main", "main"},
                           {"bzoom32", "zoom32"}, {"zoom26", "zoom26"}, {"zoom27", "zoom27"}}};
  o.scenes.messageMs = 3500;
  o.scenes.clearsGlows = true;
  o.frames.start.clearsBackFrame = true;
  o.frames.coinRefreshDelayMs = 50;
  // The coin button's sound comes first; the language button says "arrowsnd"; the level end's
  // menu button clicks.
  o.frames.earnButtonSound = {.name = "arrowsnd", .first = true};
  o.frames.buttonSounds.menu = "ClickSnd1";
  o.sounds.langButtonSound = "arrowsnd";
  o.clock.writesSaved = false;
  o.clock.callsTimerFun = false;
  o.progress.steps = {2, {}};
  o.sounds.playsound1Switch = engine::SwitchSource::Document;
  // The inventory hint's hand: from the item to what it is used on in this view; for the slot
  // groups to their first free place.
  using engine::all;
  using engine::F;
  o.hints.handPaths = {
      {"zoom5", {1}, 9},
      {"zoom7", {kHandle}, 11},
      {"iner1", {kButterfly, 7}, 12},
      {"zoom16", {kBall}, 13, all(F("binkhit4"))},
      {"zoom16", {kBall}, 14, all(F("binkhit5"))},
      {"zoom16", {kBall}, 15, all(F("binkhit6"))},
      {"zoom16", {kBall}, 16, all(F("binkhit1"))},
      {"zoom16", {kBall}, 17, all(F("binkhit2"))},
      {"zoom16", {kBall}, 18, all(F("binkhit3"))},
      {"zoom31", {kBow, kArrow29}, 19},
      {"zoom32", {kWheel}, 20, all(F("cinkhit1"))},
      {"zoom32", {kWheel}, 21, all(F("cinkhit2"))},
      {"zoom9", {kFlower}, 22},
      {"iner4", {kCloth}, 23},
      {"iner5", {kFireStick}, 24},
      {"iner2", {kKnife, kRope}, 25},
      {"zoom22", {kStickKnife}, 26},
      {"zoom23", {kBone}, 27},
      {"iner8", {kFireStick}, 28},
      {"iner6", {kLitCandle}, 29},
      {"zoom35", {kCrown}, 30},
      {"zoom9", {kCrown}, 30},
      {"iner7", {kMatch}, 31},
      {"zoom5", {kClapper}, 10, all(F("pinkhit1"))},
      {"zoom5", {kClapper}, 32, all(F("pinkhit2"))},
      {"zoom5", {kClapper}, 33, all(F("pinkhit3"))},
      {"zoom5", {kClapper}, 34, all(F("pinkhit4"))},
  };
  // A room hint leads the down button to its room; a puzzle hint leaves the message showing.
  o.hints.wayBackSetsBack = true;
  o.hints.cardHidesMessage = false;
  o.skips.walkthroughLink = kWalkthroughLink;
  return o;
}

GameMc_11::GameMc_11() : GameMcOf(engineOptions()) { scenes = sceneRows(); }

void GameMc_11::gameFrameLevel() {
  setItemNames(itemsTsv());
  setHintOrder(kCloseUpOrder, 73);
  useRules = level11::useRules();
  jkkkk = false;
  taskRules[1] = [](engine::GameMc& mc) {
    return mc.state().flag("part_taken1") && mc.state().flag("part_taken2");
  };
  taskRules[2] = [](engine::GameMc& mc) {
    return mc.state().flag("circle_taken1") && mc.state().flag("circle_taken2");
  };
  installHints(*this);
}

bool GameMc_11::navigationBlocked(const std::string& name) {
  Data_11& d = data();
  // The snake's way to main2 opens with the flower; the dog's close-ups with the bone.
  if (name == "main2") return !d.i25_Hit;
  if (name == "zoom26" || name == "zoom27" || name == "bzoom32") {
    // A hot spot that takes no tap yet says why (message 6: the dog is still in the way).
    if (!d.i27_Hit) notice(6);
    return !d.i27_Hit;
  }
  return false;
}

bool GameMc_11::zoomFunLevel(const std::string& name) {
  if (name == "closeBtn1") {
    reomvFin = false;
    GlowVisFalseFun();
    playsound("arrowsnd");
    go(lastFrame);
    return true;
  }
  if (name == "main6") {  // no sound
    GlowVisFalseFun();
    go("main6");
    return true;
  }
  if (name == "iner2") {
    // The link opens the stick's inner view without a press on the stick. Before any such
    // press there is no view to return to: the close buttons return to the view tapped from,
    // and no slot is hidden or shown again.
    GlowVisFalseFun();
    if (lastFrame.empty()) lastFrame = labelNow();
    stickViewByLink_ = true;
    go("iner2");
    return true;
  }
  return false;
}

void GameMc_11::innerWindowFunc() {
  GameMc::innerWindowFunc();
  // The fire stick serves twice: it goes once both of its uses are done.
  if (data().i30_Hit1 && data().i30_Hit2) visiblefalse(kFireStick);
}

void GameMc_11::innerViewClosed(const std::string& view) {
  if (view == "iner5" && inventoryHintItem() == kMatchbox) {
    jkkkk = true;
    ShowHintCheckzoom();
  }
}

void GameMc_11::sceneEntered(const std::string& label) {
  Data_11& d = data();
  // The rooms' ways on show once they are open: main1's to main2 with the snake gone, main2's
  // to main3 with the stone step moved, main3's to main4 with the wheels in place.
  auto show = [this](const char* name, bool on) {
    if (auto c = clip(name)) c->setVisible(on);
  };
  if (label == "main1") show("downbtn", d.i25_Hit);
  if (label == "main2") show("bmain3", d.step_Corrected);
  if (label == "main3") show("bmain4", d.cinksolved1);
  // One close button to a view. The Stick's view opened by the Stick's press closes with the
  // inner view's own button (its slot shown again, its close rules applied); opened by the
  // corner's link, with clstn, which shows no slot. The Bag's view, opened only by the Bag,
  // closes with its own button: closeBtn1 would leave the Bag's slot hidden.
  if (label.rfind("iner", 0) == 0) {
    const bool byLink = label == "iner2" && stickViewByLink_;
    show("closeBtn", !byLink);
    if (label == "iner2") show("clstn", byLink);
    if (label == "iner3") show("closeBtn1", false);
  }
  stickViewByLink_ = false;
  if (!engine::isRoomLabel(label) || !jkkkk) return;
  // The matchbox hint left pending by iner5, once, in the next room.
  endHint(engine::HintEnd::inventory(kMatchbox, kMatchboxHintKey));
  jkkkk = false;
}

bool GameMc_11::applyUseRules(const std::shared_ptr<MovieClip>& dragged, int item, int slotNo) {
  if (fillSlotGroup(*this, dragged, item)) return true;
  return GameMc::applyUseRules(dragged, item, slotNo);
}

std::vector<engine::GameMc::OwnDropPlace> GameMc_11::ownDropPlaces() {
  return slotGroupPlaces(*this);
}

int GameMc_11::frameIn(engine::GameMc& mc, std::string_view path) {
  auto* self = dynamic_cast<GameMc_11*>(&mc);
  if (!self) return 0;
  auto c = self->clip(path);
  return c ? c->currentFrame() : 0;
}

std::string GameMc_11::labelIn(engine::GameMc& mc, std::string_view path) {
  auto* self = dynamic_cast<GameMc_11*>(&mc);
  if (!self) return {};
  auto c = self->clip(path);
  return c ? c->currentLabel() : std::string{};
}

}  // namespace lf::level11
