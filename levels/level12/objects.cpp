#include "levels/level12/objects.h"

#include "levels/level12/items.h"
#include "levels/level12/logic.h"
#include "platform/movie/library.h"

namespace lf::level12 {

namespace {

using engine::all;
using engine::At;
using engine::T;
using namespace engine::cue;

engine::Offer item(int frame, const char* flag) {
  return {.item = frame, .flag = flag, .clearsHints = true};
}

// Sends the logic clip to `label` (a clip that moves the player on).
void goTo(engine::ObjectClip& o, const char* label) {
  if (engine::GameMc* m = o.logic()) m->go(label);
}

// A battery slot's insert animation ends by powering its device: the device (the slot's parent)
// goes on from its first frame, once.
void powerDevice(engine::ObjectClip& slot) {
  if (auto device = dynamic_cast<MovieClip*>(slot.parent()))
    if (device->currentFrame() == 1) device->gotoAndStop(2);
}

// A piece of the paper board turned: the board (above the piece's place) tests its completion.
void turned(engine::ObjectClip& piece) {
  for (DisplayObject* p = piece.parent(); p; p = p->parent())
    if (auto* board = dynamic_cast<PaperBoard*>(p)) {
      board->fun();
      return;
    }
}

// The panel lock opened where it stands (its twin): the pieces of the board leave the strip.
void usePieces(engine::ObjectClip& lock) {
  if (engine::GameMc* m = lock.logic())
    for (int k = kFirstPiece; k <= kLastPiece; ++k) m->visiblefalse(k);
}

// The five wheel locks. Every wheel is a ring that wraps; each lock has a twin standing in a room
// that follows the same flags and opens with them (some with a code or clue of their own).
// Message 6: the panel lock's wheels tapped before the sequence panel has its battery.
constexpr int kPanelLockWaits = 6;
// Message 7: the picture tube switch works once the sequence panel is solved.
constexpr int kSwitchWaits = 7;

std::vector<engine::CodeLockRow> lockRows() {
  return {
      // The bottle lock: its clue is seen in zoom23; until then it says so (notice 4).
      {.view = "zoom1", .solvedFlag = "num1_Corrected", .needs = all(T("Clue_saw1")),
       .clueFlag = "Clue_saw1", .notice = 4, .code = {3, 5, 2, 4}, .body = "lock1", .turnHidesHints = true, .openDelayMs = 500,
       .wraps = true, .cues = {on(9)}, .offer = item(kBottle, "bottle_taken1"),
       .passSound = "slide",
       .placements = {{.symbol = "hhg_254"},
                      // Its twin's wheels are the lock's turned by one (frame 2 shows 3), so its
                      // frames 2, 4, 1, 3 read 3 5 2 4 as the clue does.
                      {.symbol = "hhgcopy_190", .view = "main2", .code = {2, 4, 1, 3}, .body = "",
                       .faceShift = 1}}},
      // The battery lock: its clue is the water of zoom2; the batteries lie behind it.
      {.view = "zoom3", .solvedFlag = "num2_Corrected", .needs = all(T("Clue_saw2")),
       .code = {2, 6, 5, 3, 4}, .body = "lock1", .openDelayMs = 500, .wraps = true,
       .passSound = "slide",
       .placements = {{.symbol = "cggf_255"},
                      {.symbol = "cggfcopy_16", .view = "main1", .code = {1, 5, 4, 2, 3},
                       .body = "", .faceShift = 1}}},
      // The card lock: its clue plays in zoom17.
      {.view = "zoom19", .solvedFlag = "num3_Corrected", .needs = all(T("Clue_saw3")),
       .code = {4, 6, 5, 9, 10}, .body = "lock1", .openDelayMs = 500,
       .wraps = true, .offer = item(kCard, "card_taken1"), .passSound = "slide",
       .placements = {{.symbol = "vcxhg_297"},
                      {.symbol = "vcxhgcopy_60", .view = "main1", .body = ""}}},
      // The panel lock: its wheels answer only once the device of zoom4 has its battery (a tap
      // before says so: message 6); the paper board is its clue. Solved, the pieces leave the
      // strip and the view moves to zoom4.
      {.view = "zoom7", .solvedFlag = "num4_Corrected", .needs = all(T("Clue_saw4")),
       .code = {2, 3, 5, 4, 2}, .body = "lock1", .turnSound = "", .openDelayMs = 500,
       .wraps = true, .atOpened = usePieces, .goesTo = "zoom4", .armsWhen = all(T("i2_Hit")),
       .armsNotice = kPanelLockWaits,
       .placements = {{.symbol = "Symbol18copy6_285"},
                      // Its twin answers without the battery and opens where it stands.
                      {.symbol = "Symbol18copy5_195", .view = "main2", .code = {1, 2, 4, 3, 1},
                       .body = "", .inputOffOnPass = false, .faceShift = 1,
                       .armsWhen = engine::Cond{},
                       .goesTo = ""}}},
      // The switch lock: frame 1 holds its battery slot; once powered it rests on frame 2 with
      // five two-state switches.
      {.view = "zoom9", .solvedFlag = "num5_Corrected", .needs = all(T("binary_saw1")),
       .code = {1, 2, 1, 2, 2}, .openDelayMs = 500, .use = "i3_Hit", .wraps = true,
       .firstFace = 0,  // the switches read 0 and 1, as zoom8 writes the code
       .restsOn = 2, .passSound = "light2",
       .placements = {{.symbol = "Symbol19_287"},
                      // Its twin takes the paper board's picture as its clue, silently.
                      {.symbol = "Symbol19copy_228", .view = "main3", .turnSound = "",
                       .inputOffOnPass = false, .needs = all(T("Clue_saw4")), .passSound = ""}}},
      // The sequence panel's twin in main2: powered and unlocked as the panel is, then a lock of
      // four wheels whose clue is the third room; solved, it solves the panel.
      {.symbol = "Symbol20copy_202", .view = "main2", .solvedFlag = "num21_Corrected",
       .needs = all(T("Clue_saw21")), .code = {4, 3, 2, 1}, .turnSound = "",
       .inputOffOnPass = false, .openDelayMs = 500, .wraps = true, .restsOn = 3,
       .waits = {{.at = 1, .until = all(T("i2_Hit"))}, {.at = 2, .until = all(T("num4_Corrected"))}}},
  };
}

}  // namespace

// ================================================================ self-playing animations


const std::vector<SelfPlayRow>& selfPlayRows() {
  static const std::vector<SelfPlayRow> rows = {
      // The picture tube of zoom11, once the box switch was used; then on to zoom17.
      {.symbol = "cvxgfg_194", .startsWhen = all(T("Puz_solvd8")), .doneFlag = "Box_hit",
       .cues = {off(2), sound(2, "pictube"), on(9)},
       .atEnd = [](engine::ObjectClip& o) { goTo(o, "zoom17"); }},
      // The clue of the card lock in zoom17, once the disc is in and the tube has run.
      {.symbol = "vxgdfg_296", .startsWhen = all(T("i7_Hit"), T("Box_hit")),
       .doneFlag = "Clue_saw3", .cues = {off(2), on(9)}},
      // The cup of zoom10 opens once the sequence panel is solved; its twin plays no sound.
      {.symbol = "fdfdcopy_288", .startsWhen = all(T("num21_Corrected")), .doneFlag = "cup_opnd",
       .cues = {off(2), sound(2, "slide"), on(9)}},
      {.symbol = "fdfdcopy2_197", .startsWhen = all(T("num21_Corrected")),
       .doneFlag = "cup_opnd", .cues = {off(2), on(9)}},
  };
  return rows;
}

// ================================================================ the counter panel

int CounterPanel::meterFrame(int onTarget) {
  static constexpr int kFrames[] = {0, 5, 10, 15, 20};
  return onTarget >= 0 && onTarget <= 4 ? kFrames[onTarget] : 0;
}

void CounterPanel::listen(bool on) {
  for (int k = 1; k <= 4; ++k)
    if (auto b = getChildByName("N" + std::to_string(k))) {
      if (on) {
        tappable(b);
        b->addEventListener(ev::Click, this, &CounterPanel::tapFun);
      } else {
        b->removeEventListener(ev::Click, this, &CounterPanel::tapFun);
      }
    }
}

void CounterPanel::init() {
  addFrameScript(1, [this] {
    stop();
    for (int& c : counts_) c = 0;
    auto meter = std::dynamic_pointer_cast<MovieClip>(getChildByName("loadMc"));
    if (flag("count_solvd")) {
      gotoAndStop(totalFrames());
      if (meter) meter->setVisible(false);
      return;
    }
    if (meter) {
      meter->setVisible(true);
      meter->setReadsByFrame(true);  // how many counters stand on their targets
      meter->gotoAndStop(1);
    }
    listen(true);
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    if (auto meter = getChildByName("loadMc")) meter->setVisible(false);
    inputOn();
    offer(item(kPouch, "pouch_taken1"));
  });
}

std::vector<engine::ObjectClip::Answer> CounterPanel::answers() const {
  Answer a{.kind = "counter", .flag = "count_solvd"};
  for (int k = 1; k <= 4; ++k)
    for (int n = 0; n < kTargets[k - 1]; ++n) a.reads.push_back(std::to_string(k));
  return {a};
}

void CounterPanel::tapFun(Event& e) {
  // Taps count only once both clues of the panel were seen.
  if (!flag("num_Saw") || !flag("row_Saw") || !showing("zoom14")) return;
  int k = engine::trailingNumber(e.currentTarget() ? e.currentTarget()->name() : "");
  if (k < 1 || k > 4) return;
  if (auto b = e.currentTargetAs<MovieClip>()) b->gotoAndPlay(2);  // its press
  ++counts_[k - 1];
  int onTarget = 0;
  for (int j = 0; j < 4; ++j)
    if (counts_[j] == kTargets[j]) ++onTarget;
  auto meter = std::dynamic_pointer_cast<MovieClip>(getChildByName("loadMc"));
  if (int f = meterFrame(onTarget); f > 0 && meter) meter->gotoAndStop(f);
  sound("ClickSnd1");
  if (onTarget < 4) return;
  save("count_solvd");
  listen(false);
  inputOff();
  later(400, [](engine::ObjectClip& o) { o.gotoAndStop(o.totalFrames()); });
}

// ================================================================ the paper board

void PaperBoard::fun() {
  for (int k = 3; k <= 7; ++k)
    if (!flag("Puz_solvd" + std::to_string(k))) return;
  if (currentFrame() != 2) gotoAndStop(2);
}

void PaperBoard::init() {
  addFrameScript(1, [this] {
    stop();
    fun();
    for (int k = 1; k <= 5; ++k)
      if (auto place = std::dynamic_pointer_cast<MovieClip>(getChildByName("i" + std::to_string(k))))
        place->gotoAndStop(flag("paper_taken" + std::to_string(k)) ? 2 : 1);
  });
  addFrameScript(2, [this] {
    stop();
    save("Clue_saw4");
  });
}

// ================================================================ the CD pouch

void CdPouch::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("Puz_solvd2")) {
      gotoAndStop(totalFrames());
      return;
    }
    if (auto mc = getChildByName("mc")) {
      tappable(mc);
      mc->addEventListener(ev::Click, this, &CdPouch::tapFun);
    }
  });
  addFrameScript(totalFrames(), [this] {
    stop();
    offer({.item = kDisc, .flag = "cd_taken1"});
  });
}

void CdPouch::tapFun(Event&) {
  if (!showing("iner2")) return;
  save("Puz_solvd2");
  if (engine::GameMc* m = logic()) m->NProgresscheck();
  if (auto mc = getChildByName("mc")) mc->removeEventListener(ev::Click, this, &CdPouch::tapFun);
  gotoAndPlay(2);
  hideHints();
  sound("cdcover");
}

// ================================================================ the exit animation

void ExitAnimation::init() {
  FrameScripts scripts;
  // Shown again after the level's end was reached (a continue before the task panel closed):
  // the open door at once, without a second step.
  scripts[1].push_back([this] {
    if (flag("task3")) gotoAndStop(totalFrames());
  });
  scripts[kStepFrame].push_back([this] {
    if (engine::GameMc* m = logic()) m->progressStepPending();
  });
  scripts[totalFrames()].push_back([this] {
    stop();
    inputOn();
    if (flag("task3")) return;
    if (engine::GameMc* m = logic()) {
      m->recordProgress();
      m->finishLevel();
    }
  });
  addCues({off(2), engine::cue::sound(17, "Rezado")}, std::move(scripts));
}

// ================================================================ the hidden wheel panel

namespace {

class HiddenPanel : public engine::ObjectClip {
 public:
  void init() override {
    addFrameScript(1, [this] {
      stop();
      setVisible(false);
    });
  }
};

}  // namespace

// ================================================================ rows

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol10_34", item(8, "paper_taken1")},
        {"Symbol14copy3_43", item(9, "paper_taken2")},
        {"Symbol24_37", item(10, "paper_taken3")},
        {"Symbol13_41", item(11, "paper_taken4")},
        {"Symbol12copy3_39", item(12, "paper_taken5")},
        {"Symbol4_19", item(kBattery, "battery_taken1")},
        {"Symbol5_21", item(kBattery, "battery_taken2")},
        {"Symbol9copy_283", item(kBall, "ball_taken1")},
    };
    // The room's picture of the ball goes with the ball.
    r.pictures = {{.symbol = "Symbol42copy9_70", .flag = "ball_taken1", .whole = true}};
    r.props = {
        // The water of zoom2 flows once the bottle is used; its end is the battery lock's clue.
        {.symbol = "cdsevcgg_55",
         .rests = {{.until = "i1_Hit"}},
         .cues = {off(2), sound(2, "water"), on(29)},
         .setsFlag = "Clue_saw2"},
        // The glass case of zoom6 breaks with the ball; the pieces lie inside.
        {.symbol = "vcxg_31",
         .rests = {{.until = "i4_Hit"}},
         .cues = {off(2), sound(5, "stone"), sound(25, "glassbreak"), on(39)}},
        // The exit door: shut, then open with the exit animation.
        {.symbol = "Symbol21copy2_298", .rests = {{.until = "i6_Hit"}}},
        // The card reader's door animation: input stays off until the exit animation ends.
        {.symbol = "vb_303",
         .rests = {{.until = "i6_Hit"}},
         .cues = {off(2), sound(2, "door")},
         .atEnd = [](engine::ObjectClip& o) { powerDevice(o); }},
        // The escape still: nothing moves it.
        {.symbol = "xcdxd_299", .cues = {sound(2, "Rezado")}},
        // The battery slots of the sequence panel (and its twin) and of the switch lock.
        {.symbol = "vxghfhg_264",
         .rests = {{.until = "i2_Hit"}},
         .cues = {off(2), sound(2, "batteryinsert"), on(14)},
         .atEnd = [](engine::ObjectClip& o) { powerDevice(o); }},
        {.symbol = "vxghfhgcopy5_209",
         .rests = {{.until = "i2_Hit"}},
         .cues = {off(2), on(14)},
         .atEnd = [](engine::ObjectClip& o) { powerDevice(o); }},
        {.symbol = "cvxghg_239",
         .rests = {{.until = "i3_Hit"}},
         .cues = {off(2), sound(2, "batteryinsert"), on(14)},
         .atEnd = [](engine::ObjectClip& o) { powerDevice(o); }},
        // The CD player of zoom16: a tap opens it ("a"); the disc goes in from "a1", and the
        // player's end moves the view to zoom17.
        {.symbol = "vbbhcopy2_295",
         .rests = {{.until = "Puz_solvd1", .tap = "mc"}, {.at = "a", .until = "i7_Hit"}},
         .cues = {off(2), sound(2, "cd1"), on(23), off("a1"), sound(31, "cd1"), on(39)},
         .hidesHintsAtEnd = true,
         .atEnd = [](engine::ObjectClip& o) { goTo(o, "zoom17"); }},
        {.symbol = "vbbh_52",
         .rests = {{.until = "Puz_solvd1"}, {.at = "a", .until = "i7_Hit"}},
         .cues = {off("a1"), on(39)}},
        // The box switch of zoom10: one tap, and the view moves to zoom11.
        // It works once the sequence panel is solved (which opens the cup): a tap before says so.
        {.symbol = "cvgfgcopy3_291",
         .rests = {{.until = "Puz_solvd8", .tap = "mc", .tapNeeds = {"num21_Corrected"},
                    .tapNeedsNotice = kSwitchWaits}},
         .atEnd = [](engine::ObjectClip& o) { goTo(o, "zoom11"); }},
        // Its twin in main2: the same tap, leaving the hint marks and the view as they are.
        {.symbol = "cvgfgcopy_200",
         .rests = {{.until = "Puz_solvd8", .tap = "mc", .tapNeeds = {"num21_Corrected"},
                    .tapNeedsNotice = kSwitchWaits, .tapHidesHints = false}},
         .view = "main2"},
        // The five pieces of the paper board: one tap turns each.
        {.symbol = "zsds_323",
         .rests = {{.until = "Puz_solvd3", .tap = "mc", .tapSound = "ClickSnd1"}},
         .atEnd = turned},
        {.symbol = "xdsd_326",
         .rests = {{.until = "Puz_solvd4", .tap = "mc", .tapSound = "ClickSnd1"}},
         .atEnd = turned},
        {.symbol = "sa_329",
         .rests = {{.until = "Puz_solvd5", .tap = "mc", .tapSound = "ClickSnd1"}},
         .atEnd = turned},
        {.symbol = "xcdf_332",
         .rests = {{.until = "Puz_solvd6", .tap = "mc", .tapSound = "ClickSnd1"}},
         .atEnd = turned},
        {.symbol = "cxg_335",
         .rests = {{.until = "Puz_solvd7", .tap = "mc", .tapSound = "ClickSnd1"}},
         .atEnd = turned},
    };
    r.locks = lockRows();
    using Gate = engine::SequenceRow::GateAt;
    r.sequences = {
        // The sequence panel of zoom4: a battery powers it (frame 2), the panel lock unlocks it
        // (frame 3); its buttons count once the switch lock is solved. Solved, it rests on "ends",
        // from where the view moves on to the cup of zoom10.
        {.symbol = "Symbol20_256", .view = "zoom4", .button = "S", .code = {1, 3, 4, 2},
         .solvedFlag = "num21_Corrected", .gate = all(T("num5_Corrected")),
         .gateAt = Gate::EachPress, .pressSounds = {}, .rightSound = "light2", .lamp = "N",
         .lampByCount = true, .indicator = {.child = "loadMc", .done = 5},
         .inputOffOnSolve = false, .solveDelayMs = 500, .run = "ends", .runStops = true,
         .waits = {{.at = 1, .until = all(T("i2_Hit"))}, {.at = 2, .until = all(T("num4_Corrected"))}},
         .at = 3, .end = "ends",
         .atEnd = [](engine::ObjectClip& o) {
           if (o.flag("cup_opnd")) return;
           o.later(400, [](engine::ObjectClip& c) {
             if (c.showing("zoom4")) goTo(c, "zoom10");
           });
         }},
        // The counter panel's twin in main1: the same counts as one ordered sequence of 18 taps,
        // each playing its button's press, also before its clue is seen.
        {.symbol = "hgh_293", .view = "main1", .button = "S",
         .code = {1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4},
         .solvedFlag = "count_solvd", .gate = all(T("num_Saw")), .gateAt = Gate::EachPress,
         .pressPlaysButton = true, .indicator = {.child = "loadMc", .done = 19},
         .inputOffOnSolve = false,
         .solveDelayMs = 500, .offer = item(kPouch, "pouch_taken1")},
    };
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  engine::linkSelfPlays(lib, selfPlayRows());
  lib.link<CounterPanel>("hghcopy_24");
  lib.link<PaperBoard>("Symbol2copy2_321");
  lib.link<CdPouch>("gff_337");
  lib.link<ExitAnimation>("xcdxdcopy2_305");
  lib.link<HiddenPanel>("Symbol6copy32_142");
}

}  // namespace lf::level12
