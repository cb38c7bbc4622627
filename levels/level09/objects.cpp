#include "levels/level09/objects.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/game_mc.h"
#include "engine/self_play.h"
#include "levels/level09/items.h"
#include "platform/display/event.h"
#include "platform/movie/library.h"

namespace lf::level09 {

namespace {

using namespace engine::cue;

// A pick-up's offer: the item frame and its taken flag, its tapped child `oc`, with a progress
// step of its own.
engine::Offer item(int frame, const char* flag) {
  return {.item = frame, .flag = flag, .child = "oc", .ownStep = true};
}

// A padlocked piece lock: its pieces n1..nK step one frame a tap (never wrapping), it opens
// 300 ms after the code passes with its precondition met, and offers its reward `mc` on its
// open (last) frame.
engine::CodeLockRow pieceLock(const char* symbol, const char* view, int k, engine::Cond needs,
                              std::vector<int> code, int usesUp, engine::Offer reward) {
  return {.symbol = symbol,
          .view = view,
          .solvedFlag = "puzzlesolved" + std::to_string(k),
          .needs = needs,
          .code = std::move(code),
          .wheel = "n",
          .body = "lock1",
          .wrongSound = "",
          .cues = {sound(2, "Slide")},
          .offer = reward,
          .usesUpOnPass = usesUp};
}

// The exit door's opening keeps input off on every frame its animation switches it off, to its
// open frame 92.
std::vector<engine::Cue> doorCues() {
  std::vector<engine::Cue> cues = {off(2), sound(2, "dooropen_9")};
  for (int f : {3,  5,  7,  11, 13, 16, 18, 21, 23, 24, 26, 28, 31, 33, 35, 36, 39, 41,
                45, 48, 51, 53, 56, 59, 62, 64, 66, 69, 71, 73, 76, 78, 81, 85, 87, 89})
    cues.push_back(off(f));
  return cues;
}

// A tap reveal: a tap on `child` sets `flag` (with a progress step where `progress`) and plays
// the clip on to its last frame, where it rests.
engine::PropRow reveal(const char* symbol, const char* flag, const char* child, bool progress,
                       std::vector<engine::Cue> cues = {}) {
  return {.symbol = symbol,
          .rests = {{.at = 1, .until = flag, .tap = child, .inputOn = true,
                     .progress = progress}},
          .cues = std::move(cues),
          .inputOnAtEnd = true};
}

// A target of an item use: it waits on frame 1 until the use sets `flag` and plays it on (input
// off from frame 2), resting on its last frame with input on.
engine::PropRow useTarget(const char* symbol, const char* flag, std::vector<engine::Cue> cues) {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol,
          .rests = {{.at = 1, .until = flag}},
          .cues = std::move(cues),
          .inputOnAtEnd = true};
}

// The egg's six marks; the sixth to finish shows the egg picture complete (its parent, frame 2).
constexpr const char* kEggMarks[] = {"Symbol29_688",      "Symbol29copy_687",
                                     "Symbol29copy2_684", "Symbol29copy3_682",
                                     "Symbol29copy4_685", "Symbol29copy5_686"};

void eggMarkDone(engine::ObjectClip& o) {
  for (int k = 1; k <= 6; ++k)
    if (!o.flag("Bhit" + std::to_string(k))) return;
  if (auto* egg = dynamic_cast<MovieClip*>(o.parent()); egg && egg->currentFrame() == 1)
    egg->gotoAndStop(2);
}

std::vector<engine::CodeLockRow> lockRows() {
  using engine::all;
  using engine::T;
  auto reward = [](int frame, const char* flag) {
    return engine::Offer{
        .item = frame, .flag = flag, .child = "mc", .clearsHints = true, .ownStep = true};
  };
  std::vector<engine::CodeLockRow> locks = {
      // 1: the fan lock of zoom3, once the pizza's clue is seen; uses up the pizza.
      pieceLock("iuhcopy3_566", "zoom3", 1, all(T("Ahit7")), {2, 4, 6}, kPizza,
                reward(kFan, "fan_taken")),
      // 2: the brush lock of zoom7, once the clue paper is read; uses up the clue paper.
      pieceLock("tyk_472", "zoom7", 2, all(T("Ahit3")), {4, 5, 1, 2, 3}, kCluePaper,
                reward(kBrush, "brush_taken")),
      // 3: the coffee lock of zoom9, once the brush has cleaned the plate; uses up the plate.
      pieceLock("trhb_580", "zoom9", 3, all(T("i8_Hit")), {1, 4, 2, 3}, kPlate,
                reward(kCoffeePowder, "coffe_taken")),
      // 4: the honey lock of zoom12, once the coffee machine has its water.
      pieceLock("utyg_587", "zoom12", 4, all(T("i10_Hit")), {1, 4, 2, 3}, 0,
                reward(kHoney, "honey_taken")),
      // 6: the lighter lock of zoom15, once the glove's clue is seen; uses up that glove.
      pieceLock("ygj_461", "zoom15", 6, all(T("Ahit4")), {1, 4, 2, 3}, kGlove2,
                reward(kLighter, "lighter_taken")),
      // 7: the tape recorder lock of zoom20, once the cheese is cut; uses up the cheese.
      pieceLock("k_625", "zoom20", 7, all(T("i12_Hit")), {4, 1, 2, 3}, kCheese,
                reward(kTapeRecorder, "tap_taken")),
      // 8: the egg lock of zoom21, once the tape is heard; uses up the tape recorder.
      pieceLock("i_copy_504", "zoom21", 8, all(T("Ahit5")), {4, 1, 2, 3}, kTapeRecorder,
                reward(kEgg, "egg_taken")),
  };
  // The honey lock's right code while the coffee machine waits says what it waits for (notice 9).
  locks[3].notYetNotice = 9;
  // 5: the knife panel of zoom13: twelve pieces, no precondition, no padlock; it opens at once
  // and switches input off from its second frame.
  locks.push_back({.symbol = "utyjcopy_482",
                   .view = "zoom13",
                   .solvedFlag = "puzzlesolved5",
                   .code = {4, 3, 2, 3, 3, 2, 1, 4, 3, 1, 1, 4},
                   .wheel = "n",
                   .wrongSound = "",
                   .inputOffOnPass = false,
                   .openDelayMs = 0,
                   // Opening (by hand or by the paid skip), its skip and video buttons go on
                   // its second frame.
                   .cues = {off(2), engine::cue::skips(2), sound(2, "Slide")},
                   .offer = reward(kKnife, "knief_taken")});
  // 9: the exit door of zoom22, once the egg's six spots are found: a progress step as the code
  // passes, the egg used up, input off through the door's opening; open, mission 2 is done.
  locks.push_back({.symbol = "_9uyk_401",
                   .view = "zoom22",
                   .solvedFlag = "puzzlesolved9",
                   .needs = all(T("Ahit8")),
                   .code = {2, 3, 4, 1, 5},
                   .wheel = "n",
                   .wrongSound = "",
                   .cues = doorCues(),
                   .usesUpOnPass = kEgg,
                   .atOpened =
                       [](engine::ObjectClip& o) { o.completeTask(2); },
                   .progressOnSolve = true});
  // The plain forms of the coffee, honey and tape recorder locks in the rooms: no precondition,
  // no padlock, no sounds, input left on, nothing used up; their reward takes no step of its own
  // and leaves the hint marks.
  auto plain = [&locks](size_t lock, const char* symbol, const char* room) {
    engine::CodeLockRow& l = locks[lock];
    engine::Offer plainReward = l.offer;
    plainReward.ownStep = false;
    plainReward.clearsHints = false;
    l.placements = {{.symbol = l.symbol},
                    {.symbol = symbol, .view = room, .body = "", .turnSound = "",
                     .hidesHints = false, .inputOffOnPass = false,
                     .cues = std::vector<engine::Cue>{}, .needs = engine::always(), .notice = 0,
                     .usesUpOnPass = 0, .offer = plainReward}};
  };
  plain(2, "trhb_26", "main1");   // coffee
  plain(3, "tyui_390", "main2");  // honey
  plain(5, "k_41", "main1");      // tape recorder
  return locks;
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"uibcopy3_553", item(kExtinguisher, "cylinder_taken")},  // zoom1
        {"Symbol47copy2_579", item(kPlate, "light_taken")},       // zoom8
        {"Symbol50_583", item(kWaterBottle, "water_taken")},      // zoom10
        {"Symbol52_412", item(kTowel, "tawol_taken")},            // zoom17
        // The two gloves of zoom14, taken one at a time in either order.
        {"Glove9_1", item(kGlove1, "glows1_taken")},
        {"Glove9_2", item(kGlove2, "glows2_taken")},
        // The clue paper of zoom6, blown there by the fan.
        {"Symbol205copy2_538", item(kCluePaper, "cluepaper_taken")},
        // The cheese on the glass panel's last frame.
        {"tyucopy2_453", {.item = kCheese, .flag = "chees_taken", .child = "mc", .ownStep = true}},
        // The two batteries behind the lid of zoom4; both stack in one slot.
        {"Battery9_1", item(kBattery, "battary1_taken")},
        {"Battery9_2", item(kBattery, "battary2_taken")},
        // The second fire extinguisher and water bottle of main1 and plate of main2: no step of
        // their own.
        {"uibcopy_81", {.item = kExtinguisher, .flag = "cylinder_taken"}},
        {"Symbol51_111", {.item = kWaterBottle, .flag = "water_taken"}},
        {"uykvbcopy_415", {.item = kPlate, .flag = "light_taken"}},
    };
    // The pizza's picture in main2, gone once the pizza is taken.
    r.pictures = {{.symbol = "uygcopy4_368", .flag = "pizza_taken", .whole = true}};
    r.locks = lockRows();
    r.props = {
        // The display copy of lock 1 in main1: it shows the lock open once it is, and the fan in
        // it until taken (no step of its own).
        {.symbol = "iuh_90",
         .rests = {{.at = 1, .until = "puzzlesolved1", .inputOn = true}},
         .offer = {.item = kFan, .flag = "fan_taken", .child = "mc"}},
        // The fan body of iner3: it offers the fan with batteries on its second frame, which it
        // reaches on entry once both batteries are in, or as its cover shuts after the second.
        {.symbol = "uylcopy_92",
         .rests = {{.at = 1, .until = "i6_Hit"}},
         .offer = {.item = kFanWithBatteries, .flag = "fanbattaty_taken", .child = "fanMc",
                   .clearsHints = true, .ownStep = true}},
        // The fan's battery cover: a tap opens it ("end"), where the batteries go in; 300 ms
        // after the second (the use rule) it shuts, and the fan body moves on.
        {.symbol = "uyicopy_93",
         .rests = {{.at = 1, .until = "Chit3", .tap = "cover", .tapSound = "ClickSnd1"},
                   {.at = "end", .until = "i6_Hit"}},
         .inputOnAtEnd = true,
         .atEnd =
             [](engine::ObjectClip& o) {
               if (auto* body = dynamic_cast<MovieClip*>(o.parent())) body->gotoAndStop(2);
             }},
        // The fan's two battery places: each rests on its last frame once its battery is in.
        {.symbol = "Symbol44copy_99", .rests = {{.until = "i5_Hit"}}},
        {.symbol = "Symbol43_96", .rests = {{.until = "i6_Hit"}}},
        // The oven of zoom2: a tap opens it ("end"), the fire extinguisher puts out its fire
        // ("end1"), a glove lifts the pizza out (its last frame, "end2", offers the pizza). On
        // entry it goes on through every rest its flags allow.
        {.symbol = "ukl_340",
         .rests = {{.at = 1, .until = "Ahit6", .tap = "door", .tapSound = "ClickSnd1",
                    .inputOn = true},
                   {.at = "end", .until = "i1_Hit"},
                   {.at = "end1", .until = "i13_Hit", .inputOn = true}},
         .cues = {sound(5, "Slide1"), off(18), sound(31, "fire"), quiet(48)},
         .inputOnAtEnd = true,
         .offer = {.item = kPizza, .flag = "pizza_taken", .child = "mc", .clearsHints = true}},
        // The container of zoom4: a first tap opens it and shows its lid; a second tap on the
        // lid opens it onto the two batteries.
        {.symbol = "Container9",
         .rests = {{.at = 1, .until = "Ahit1", .tap = "door", .tapSound = "ClickSnd1",
                    .inputOn = true}},
         .inputOnAtEnd = true},
        {.symbol = "htyucopy_124",
         .rests = {{.at = 1, .until = "Ahit2", .tap = "lid", .tapSound = "ClickSnd1",
                    .inputOn = true}},
         .cues = {sound(3, "Slide")},
         .inputOnAtEnd = true},
    };
    // The fan stand of zoom5: the fan with batteries (use rule) blows the clue paper away; at
    // frame 76 the player follows it to zoom6.
    r.props.push_back(useTarget("kj_567", "i4_Hit",
                                {sound(10, "fan"), quiet(65), on(76), go(76, "zoom6")}));
    // The plate's code under the honey lock (part of the lock's shut frames): shown from the
    // coffee lock's opening, which takes the plate, until the honey lock opens.
    r.props.push_back({.symbol = "PlateNote9",
                       .rests = {{.at = 1, .until = "puzzlesolved3"},
                                 {.at = 2, .until = "puzzlesolved4"}}});
    // The coffee machine of zoom11: tap, coffee powder, tap, water (the use rules play it from
    // frames 23 and 127); on entry it goes on through every rest its flags allow.
    r.props.push_back({.symbol = "rthn_585",
                       .rests = {{.at = 1, .until = "Chit1", .tap = "oc", .inputOn = true},
                                 {.at = "end", .until = "i9_Hit"},
                                 {.at = "end1", .until = "Chit2", .tap = "oc1", .inputOn = true},
                                 {.at = "end2", .until = "i10_Hit"}},
                       .cues = {off(24), sound(73, "coffee"), off(127), sound(168, "coffee")},
                       .inputOnAtEnd = true});
    // The glass panel of zoom18: the towel wipes it ("end", its way to the clocks open); once the
    // clocks are solved it shows its last frame with the cheese, and the honey bottle is used
    // up. The twin of zoom19 does the same without using up the honey.
    for (const char* sym : {"igh_612", "tyu_417"}) {
      const bool zoom18 = std::string(sym) == "igh_612";
      r.props.push_back({.symbol = sym,
                         .rests = {{.at = 1, .until = "i16_Hit"},
                                   {.at = "end", .until = "puzzlesolved14", .inputOn = true}},
                         .cues = {off(2), sound(20, "glass")},
                         .inputOnAtEnd = true,
                         .usesUp = zoom18 ? kHoney : 0});
    }
    r.props.push_back(useTarget("uykvb_647", "i8_Hit", {sound(12, "brush")}));  // the plate
    r.props.push_back(useTarget("Symbol1copy20_650", "i15_Hit",                 // the honey
                                {sound(11, "lighter"), sound(54, "honey"), quiet(91)}));
    r.props.push_back(useTarget("iuio_659", "i12_Hit", {sound(16, "knife")}));  // the cheese
    // The clue paper (iner2) and the glove (iner5) show their clues on a tap.
    r.props.push_back(reveal("ZXZXAXX_646", "Ahit3", "oc", true, {off(2)}));
    r.props.push_back(reveal("gf_649", "Ahit4", "oc", true));
    // The tape recorder (iner8): its button plays the display, which rests on "aaa".
    engine::PropRow recorder = reveal("yuklcopy3_678", "Ahit5", "A1", true);
    recorder.atEnd = [](engine::ObjectClip& o) {
      if (auto a2 = std::dynamic_pointer_cast<MovieClip>(o.getChildByName("A2"));
          a2 && a2->currentFrame() == 1)
        a2->gotoAndPlay(2);
    };
    r.props.push_back(std::move(recorder));
    r.props.push_back({.symbol = "gyhjkcopy2_679", .rests = {{.at = 1, .until = "Ahit5"}}});
    // The egg (iner9): its six marks, and the picture that is complete once all six are found.
    for (int k = 0; k < 6; ++k) {
      engine::PropRow mark = reveal(kEggMarks[k], "", "oc", true);
      mark.rests[0].until = "Bhit" + std::to_string(k + 1);
      mark.atEnd = eggMarkDone;
      r.props.push_back(std::move(mark));
    }
    r.props.push_back({.symbol = "iuykcopy_681",
                       .rests = {{.at = 1, .until = "Ahit8"}},
                       .setsFlag = "Ahit8"});
    return r;
  }();
  return rows;
}

// ================================================================ the four clocks

const std::vector<ClockRow>& clockRows() {
  static const std::vector<ClockRow> kClocks = {
      {.symbol = "uy_jcopy2_604", .hand1 = 9, .hand2 = 5, .light = "B", .flag = "puzzlesolved10"},
      {.symbol = "uy_jcopy5_605", .hand1 = 5, .hand2 = 1, .light = "R", .flag = "puzzlesolved11"},
      {.symbol = "uy_jcopy4_606", .hand1 = 5, .hand2 = 9, .light = "P", .flag = "puzzlesolved12"},
      {.symbol = "uy_jcopy3_603", .hand1 = 1, .hand2 = 5, .light = "O", .flag = "puzzlesolved13"},
  };
  return kClocks;
}

namespace {

bool allClocksSolved(const engine::ObjectClip& o) {
  for (const ClockRow& c : clockRows())
    if (!o.flag(c.flag)) return false;
  return true;
}

std::shared_ptr<MovieClip> childClip(const MovieClip& parent, const std::string& name) {
  return std::dynamic_pointer_cast<MovieClip>(parent.getChildByName(name));
}

}  // namespace

void clocksSolved(engine::ObjectClip& o) {
  o.save("puzzlesolved14");
  if (auto* m = dynamic_cast<GameMc_9*>(o.logic())) m->backToGlassPanel();
}

std::vector<engine::ObjectClip::Answer> Clock9::answers() const {
  // (a hand's frame f shows the position f)
  return {{.kind = "clock",
           .flag = row_.flag,
           .reads = {std::to_string(row_.hand1), std::to_string(row_.hand2)},
           .clues = {"pair"}}};
}

void Clock9::init() {
  addFrameScript(1, [this] {
    stop();
    inputOn();
    // A clock that counts as solved says so, though its hands start again from 1 1.
    if (auto solved = getChildByName("solved")) solved->setVisible(flag(row_.flag));
    // Before the lighter has warmed the honey the hands take taps only to say that they are
    // stuck (notice 8).
    for (const char* h : {"n1", "n2"})
      if (auto hand = getChildByName(h)) {
        tappable(hand);
        hand->addEventListener(ev::Click, this, &Clock9::clickFun);
      }
  });
}

void Clock9::clickFun(Event& e) {
  auto hand = std::dynamic_pointer_cast<MovieClip>(e.currentTarget());
  if (!hand) return;
  if (!flag("i15_Hit")) {
    if (engine::GameMc* m = logic()) m->notice(8);
    return;
  }
  hand->gotoAndStop(engine::nextWheelFrame(hand->currentFrame(), hand->totalFrames()));
  auto n1 = childClip(*this, "n1"), n2 = childClip(*this, "n2");
  if (!n1 || !n2) return;
  const int h1 = n1->currentFrame(), h2 = n2->currentFrame();
  if (h1 == row_.hand1 && h2 == row_.hand2 && !flag(row_.flag)) {
    save(row_.flag);
    if (auto solved = getChildByName("solved")) solved->setVisible(true);
    if (allClocksSolved(*this)) clocksSolved(*this);
  } else if (h1 == row_.hand1 && h2 == row_.hand2 && allClocksSolved(*this)) {
    clocksSolved(*this);
  }
  // Every light follows its pair, 300 ms after the tap; only the clock's own pair sets a flag.
  for (const ClockRow& pair : clockRows()) {
    const bool lit = h1 == pair.hand1 && h2 == pair.hand2;
    later(300, [light = pair.light, lit](engine::ObjectClip& o) {
      if (auto l = childClip(o, light)) {
        if (lit)
          l->gotoAndPlay(2);
        else
          l->gotoAndStop(1);
      }
    });
  }
  sound("clock");
}

void ClockPanel9::init() {
  addFrameScript(1, [this] {
    stop();
    if (showing("zoom16") && allClocksSolved(*this)) clocksSolved(*this);
  });
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  // The glass panel's sound as it slides open: it plays each time it is made.
  engine::linkSelfPlays(lib, {{.symbol = "i_bfg_614", .cues = {sound(1, "Slide1")}}});
  for (const ClockRow& c : clockRows())
    lib.link(c.symbol, [c] { return std::make_shared<Clock9>(c); });
  lib.link<ClockPanel9>("iunmhj_602");
}

}  // namespace lf::level09
