#include "levels/level06/objects.h"

#include "levels/level06/items.h"
#include "levels/level06/logic.h"
#include "platform/movie/library.h"

namespace lf::level06 {

namespace {

using engine::all;
using engine::T;
using namespace engine::cue;

engine::Offer item(int frame, const char* flag) { return {.item = frame, .flag = flag}; }

// Lock 3's code, which its copy in main4 also shows once the lock is open.
const std::vector<int> kLock3Code = {5, 7, 2};

// The dial locks: dials N1.. of ten faces that wrap, tested after every tap; the logic clip's
// cover over the lock goes as the opening starts, half a second after the code passes.
std::vector<engine::CodeLockRow> lockRows() {
  auto lock = [](const char* symbol, const char* view, const char* flag, engine::Cond needs,
                 std::vector<int> code, const char* cover, const char* openSound) {
    return engine::CodeLockRow{.symbol = symbol, .view = view, .solvedFlag = flag,
                               .needs = needs, .code = std::move(code), .wrongSound = "",
                               .openDelayMs = 500, .openSound = openSound, .marker = cover,
                               .wraps = true};
  };
  std::vector<engine::CodeLockRow> r;
  // Lock 1 (zoom16), on the reveal of zoom15: the Clue Paper behind it.
  // The copies of locks 1 and 2 in their rooms turn their dials without a sound and test
  // nothing; lock 3's copy only shows the lock.
  auto roomCopy = [](const char* symbol, const char* room) {
    return engine::CodeLockRow::Placement{.symbol = symbol, .view = room,
                                          .test = engine::CodeLockRow::Test::Body, .body = "",
                                          .turnSound = "", .notice = 0};
  };
  auto l1 = lock("Symbol16copy_377", "zoom16", "num1_Corrected", all(T("Clue_saw1")),
                 {4, 10, 3, 6}, "lockMc", "Slide");
  l1.offer = item(12, "paper_taken1");
  l1.offer.view = "zoom16";  // its copy in main2 shows the paper behind the open lock
  l1.placements = {{.symbol = "Symbol16copy_377"}, roomCopy("Symbol16copy6_230", "main2")};
  r.push_back(l1);
  // Lock 2 (zoom25), on five clues; its dials start on 10 and the Clue Paper is used up as the
  // code passes. Open, its door `bmain4` leads to main4.
  auto l2 = lock("Symbol21copy4_393", "zoom25", "num2_Corrected",
                 all(T("Clue_saw2"), T("Clue_saw3"), T("Clue_saw4"), T("Clue_saw5"), T("Clue_saw6")),
                 {1, 3, 7, 9, 8}, "lockMc1", "dooropen");
  l2.start = 10;
  l2.usesUpOnPass = 12;
  l2.cues = {sound(2, "Slide1")};
  l2.placements = {{.symbol = "Symbol21copy4_393"}, roomCopy("Symbol21copy5_283", "main3")};
  r.push_back(l2);
  // Lock 3 (zoom31), on the candle holder's clue: the Frame behind it.
  auto l3 = lock("Symbol27_412", "zoom31", "num3_Corrected", all(T("Clue_saw7")), kLock3Code,
                 "lockMc2", "Slide");
  l3.offer = item(21, "halfcoin_taken1");
  r.push_back(l3);
  return r;
}

// A one-tap reveal: a tap on `mc` saves `flag` and plays it on; input off from frame 2 to `on`.
engine::PropRow reveal(const char* symbol, const char* flag, const char* tapSound, int onAt,
                       const char* clue) {
  return {.symbol = symbol,
          .rests = {{.until = flag, .tap = "mc", .tapSound = tapSound}},
          .cues = {off(2), on(onAt)},
          .setsFlag = clue};
}

// A target an item use plays: it waits on its rests, each until its use's flag is set.
engine::PropRow target(const char* symbol, std::vector<engine::Rest> rests,
                       std::vector<engine::Cue> cues, engine::Offer offer = {}) {
  return {.symbol = symbol, .rests = std::move(rests), .cues = std::move(cues), .offer = offer};
}

}  // namespace

// ================================================================ the inner views' clues

void SelfPlayingClue::init() {
  addCues({engine::cue::off(2), engine::cue::on(9)}, {{1, {[this] {
                              if (flag(flag_)) gotoAndStop(totalFrames());
                            }}},
                            {totalFrames(), {[this] {
                              stop();
                              save(flag_);
                            }}}});
}

// ================================================================ the coin machine

namespace {

engine::SequenceRow coinSequence() {
  return {.view = "zoom39",
          .button = "S",
          .buttons = 12,
          .code = {2, 5, 8, 11, 9, 7},  // S2 S5 S8 S11 S9 S7
          .solvedFlag = "Frame_Clicked1",
          .gate = all(T("Clue_saw9")),
          .shows = engine::ButtonShows::Lit,
          .inputOffOnSolve = false,
          .usesUp = 28,
          .solveDelayMs = 500,
          .run = "b",
          .runStops = true};
}

engine::SequenceRow coinSequenceCopy() {
  engine::SequenceRow r = coinSequence();
  r.view = "main4";
  r.pressSounds = {};
  r.usesUp = 0;
  return r;
}

}  // namespace

CoinMachine::CoinMachine() : sequence_(coinSequence()) {}

namespace {

// The rests every coin machine shares: idle until the coin is in, then the sequence on "a"
// until it is solved.
engine::ObjectClip::FrameScripts machineRests(engine::ObjectClip& m, engine::ButtonSequence& seq) {
  return {{1, {[&m] {
             m.stop();
             if (m.flag("i31_Hit")) m.gotoAndStop("a");
           }}},
          {m.frameOf("a"), {[&m, &seq] {
             m.stop();
             if (m.flag("Frame_Clicked1"))
               m.gotoAndStop("b");
             else
               seq.arm(m);
           }}}};
}

}  // namespace

void CoinMachine::init() {
  auto scripts = machineRests(*this, sequence_);
  scripts[frameOf("b")].push_back([this] {
    stop();
    armSwitch();
  });
  addCues({engine::cue::off(2), engine::cue::on(19)}, std::move(scripts));
}

void CoinMachine::armSwitch() {
  auto sw = std::dynamic_pointer_cast<MovieClip>(getChildByName("sw"));
  if (!sw) return;
  // Thrown, the switch stays on, and a tap on it leads to the machine's run in zoom40 again
  // (where the exit door stands), whether or not the run was seen to its end.
  sw->gotoAndStop(flag("sw_on1") ? 2 : 1);
  tappable(sw);
  sw->addEventListener(ev::Click, this, &CoinMachine::sw_fun);
}

void CoinMachine::sw_fun(Event& e) {
  if (!showing("zoom39")) return;
  if (auto t = e.currentTarget()) t->removeEventListener(ev::Click, this, &CoinMachine::sw_fun);
  bool first = !flag("sw_on1");
  sound("light");
  hideHints();
  GameMc_6* m = mc();
  if (first && m) m->progressStepPending();
  save("sw_on1");
  if (first && m) m->recordProgress();
  if (auto sw = std::dynamic_pointer_cast<MovieClip>(getChildByName("sw"))) sw->gotoAndStop(2);
  inputOff();
  later(500, [](engine::ObjectClip& o) {
    o.sound("wheel");
    if (engine::GameMc* l = o.logic()) l->gotoAndStop("zoom40");
  });
}

void CoinMachineRun::init() {
  // The thrown switch reads on through the run and after it.
  auto switchOn = [this] {
    if (!flag("sw_on1")) return;
    if (auto sw = std::dynamic_pointer_cast<MovieClip>(getChildByName("sw"))) sw->gotoAndStop(2);
  };
  addCues({engine::cue::off("b1"), engine::cue::on(77)}, {{1, {[this, switchOn] {
                                  stop();
                                  // The run plays once; after it the machine stands finished.
                                  if (flag("task3"))
                                    gotoAndStop(totalFrames());
                                  else if (flag("sw_on1"))
                                    gotoAndPlay("b1");
                                  switchOn();
                                }}},
                                {totalFrames(), {[this, switchOn] {
                                  stop();
                                  switchOn();
                                  inputOn();
                                  completeTask(3);
                                }}}});
}

CoinMachineCopy::CoinMachineCopy() : sequence_(coinSequenceCopy()) {}

void CoinMachineCopy::init() {
  auto scripts = machineRests(*this, sequence_);
  scripts[frameOf("b")].push_back([this] {
    stop();
    if (flag("sw_on1")) {
      gotoAndStop(totalFrames());
      return;
    }
    if (auto sw = getChildByName("sw")) {
      tappable(sw);
      sw->addEventListener(ev::Click, this, &CoinMachineCopy::sw_fun);
    }
  });
  scripts[totalFrames() - 1].push_back([this] {
    inputOn();
    if (GameMc_6* m = mc()) m->NProgresscheck();
  });
  scripts[totalFrames()].push_back([this] { atEnd(); });
  addCues({engine::cue::off(2), engine::cue::on(19), engine::cue::off(22)}, std::move(scripts));
}

void CoinMachineCopy::sw_fun(Event& e) {
  if (!showing("main4")) return;
  if (auto t = e.currentTarget()) t->removeEventListener(ev::Click, this, &CoinMachineCopy::sw_fun);
  save("sw_on1");
  gotoAndPlay("b1");
}

// The run's end, or the machine shown there on entry: task 3 once, with a step of its own.
void CoinMachineCopy::atEnd() {
  stop();
  // Its run done, the machine's switch reads on.
  if (auto sw = std::dynamic_pointer_cast<MovieClip>(getChildByName("sw"))) sw->gotoAndStop(2);
  if (flag("task3")) return;
  GameMc_6* m = mc();
  if (!m) return;
  m->progressStepPending();
  save("task3");
  m->recordProgress();
  m->FinishAll();
}

// ================================================================ rows

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol1copy22_40", item(1, "bucket_taken1")},    // zoom3
        {"Symbol2copy10_42", item(3, "axe_taken1")},       // zoom5
        {"Symbol8_368", item(kStone, "stone_taken1")},     // zoom6
        {"Symbol8copy_369", item(kStone, "stone_taken2")}, // zoom7
        {"Symbol8copy2_370", item(kStone, "stone_taken3")},// zoom8
        {"Symbol37_371", item(7, "stick_taken1")},         // zoom9
        {"Symbol3copy22_49", item(10, "bar_taken1")},      // zoom12
        {"Symbol13copy5_228", item(13, "gloves_taken1")},  // zoom19
        {"Symbol67copy_237", item(15, "key_taken2")},      // zoom22
        {"Symbol68copy2_395", item(kCandle, "candle_taken1")},  // zoom26
        {"Symbol75_398", item(kCandle, "candle_taken2")},       // zoom27
        {"Symbol76copy_402", item(kCandle, "candle_taken3")},   // zoom28
        {"Symbol77_405", item(kCandle, "candle_taken4")},       // zoom29
        {"Symbol29copy2_342", item(kClay, "ball_taken1")},      // zoom32
        {"Symbol79copy2_416", item(23, "key_taken4")},          // zoom33
        {"Symbol65copy3_354", item(24, "cup_taken1")},          // zoom34, in the key box
        {"Symbol80copy2_421", item(25, "pan_taken1")},          // zoom35
        {"Symbol20copy5_338", item(26, "lighter_taken1")},      // zoom36
        {"Symbol17copy9_340", item(28, "paper_taken4")},        // zoom38
    };
    // The items seen in the rooms: gone once taken.
    r.pictures = {
        {"Symbol8copy3_44", "stone_taken1", true},     {"Symbol8copy4_46", "stone_taken2", true},
        {"Symbol8copy6_47", "stone_taken3", true},     {"Symbol5copy8_48", "stick_taken1", true},
        {"Symbol11copy10_304", "candle_taken1", true}, {"Symbol11copy9_303", "candle_taken2", true},
        {"Symbol11copy12_302", "candle_taken3", true}, {"Symbol11copy19_356", "candle_taken4", true},
        {"ggjjhcopy6_436", "key_taken4", true},        {"hjhgkfdfdcopy2_312", "pan_taken1", true},
    };
    auto withClueAndItem = [](engine::PropRow p, const char* clue, engine::Offer o) {
      p.setsFlag = clue;
      p.offer = o;
      p.offer.clearsHints = true;
      return p;
    };
    r.props = {
        // The one-tap reveals of zoom15 (lock 1's clue) and zoom17 (the first sequence's).
        reveal("Symbol13copy11_376", "puzzlesolved1", "Slide", 24, "Clue_saw1"),
        [] {
          auto p = reveal("Symbol7copy4_260", "puzzlesolved2", "stone", 9, "Clue_saw8");
          p.inputOnAtEnd = true;
          return p;
        }(),
        // The lamp of zoom21: the bulb fitted, then its switch (lock 2's clue).
        {.symbol = "Timeline_274",
         .rests = {{.until = "i14_Hit"}, {.at = "a", .until = "sw_on", .tap = "sw", .tapSound = "ClickSnd1"}},
         .cues = {off(2), on(13), off("a1"), on(33)},
         .setsFlag = "Clue_saw3"},
        // Single uses that hand out the next item or show a clue.
        target("Symbol44copy_360", {{.until = "i1_Hit"}}, {off(2), quiet(21), on(30)},
               item(kBucketWithWater, "bucket_taken2")),
        [] {
          auto p = target("Symbol5_33", {{.until = "i7_Hit"}}, {off(2), on(23)}, item(8, "stick_taken2"));
          p.atEnd = [](engine::ObjectClip& o) { o.stopEffect(); };
          return p;
        }(),
        target("Symbol11_51", {{.until = "i10_Hit"}}, {off(2), on(39)}, item(11, "key_taken1")),
        target("Symbol15copy3_383", {{.until = "i13_Hit"}}, {off(2), on(45)}, item(14, "bulb_taken1")),
        withClueAndItem(target("Symbol1copy28_281", {{.until = "i15_Hit"}}, {off(2), on(20)}),
                        "Clue_saw6", item(16, "knife_taken1")),
        [] {
          auto p = target("Symbol20_247", {{.until = "i16_Hit"}}, {off(2), on(56)});
          p.setsFlag = "Clue_saw4";
          return p;
        }(),
        target("Symbol28copy_419", {{.until = "i23_Hit"}}, {off(2), sound(2, "Slide"), on(14)}),
        target("Symbol7_27", {{.until = "i3_Hit"}}, {off(2), on(67)}, item(30, "stick_taken3")),
        // The door of zoom14: the hot water (task 1 at its rest), then the key opens it.
        {.symbol = "Symbol12copy4_20",
         .rests = {{.until = "i9_Hit"},
                   {.at = "a",
                    .until = "i11_Hit",
                    .atRest =
                        [](engine::ObjectClip& o) {
                          if (o.flag("i9_Hit")) o.completeTask(1);
                        }}},
         .cues = {off(2), sound(2, "watermove"), on(51), off("a1"), on(99)}},
        // The stove of zoom37: lit, the pan on it, the gold melted into a second pan.
        [] {
          auto p = target("Symbol25_305",
                          {{.until = "i26_Hit"}, {.at = "a", .until = "i25_Hit"}, {.at = "b", .until = "i24_Hit"}},
                          {off(2), sound(14, "fire"), on(23), off("a1"), sound("a1", "fire"), on(28),
                           off("b1"), sound(48, "fire"), sound(66, "fire"), sound(92, "fire"),
                           sound(107, "fire"), sound(125, "fire"), on(138)},
                          item(27, "pan_taken2"));
          p.atEnd = [](engine::ObjectClip& o) { o.stopEffect(); };
          return p;
        }(),
        // The mould of iner5: the frame, then the gold poured: the Coin.
        target("Symbol27copy_450", {{.until = "i21_Hit"}, {.at = "a", .until = "i27_Hit"}},
               {off(2), on(57), off("a1"), on(119)}, item(31, "coin_taken1")),
        // The stone holder of zoom11: its three stones, then the sticks, the water and the fire
        // heat the water.
        [] {
          auto p = target("Symbol9_375",
                          {{.until = "pinksolved1"},
                           {.at = "a", .until = "i30_Hit"},
                           {.at = "b", .until = "i2_Hit"},
                           {.at = "c", .until = "i8_Hit"}},
                          {off("a1"), on(10), off(12), on(21), off("c1"), sound(38, "fire"),
                           sound(41, "boilwat"), sound(41, "fire"), sound(107, "boilwat"),
                           sound(107, "fire"), on(169)},
                          item(9, "bucket_taken3"));
          p.atEnd = [](engine::ObjectClip& o) { o.stopEffect(); };
          return p;
        }(),
        // The final one-tap clip: once the three tasks are done its tap saves `puzzlesolved5`
        // and plays it on; at its end the record is emptied and the level stopped, and 2 s later
        // "cong". Before that a tap only says that the tasks come first, so the first room cannot
        // be skipped through it.
        {.symbol = "Symbol71_445",
         .rests = {{.until = "puzzlesolved5",
                    .tap = "mc",
                    .tapNeeds = {"task1", "task2", "task3"},
                    .tapNeedsNotice = 9}},
         .cues = {off(2), on(25)},
         .atEnd =
             [](engine::ObjectClip& o) {
               engine::GameMc* m = o.logic();
               if (!m) return;
               m->clean();
               o.inputOn();
               m->removel();
               o.later(2000, [](engine::ObjectClip& c) {
                 if (engine::GameMc* l = c.logic()) l->go("cong");
               });
             }},
        // The candle holder of zoom30: its four candles light up lock 3's clue.
        [] {
          auto p = target("Symbol17copy10_407", {{.until = "cinksolved1"}}, {off(2), on(20)});
          p.setsFlag = "Clue_saw7";
          return p;
        }(),
    };
    // The second copies seen in the rooms: each shows the rest its flags select, nothing more.
    auto copy = [](const char* symbol, std::vector<engine::Rest> rests) {
      return engine::PropRow{.symbol = symbol, .rests = std::move(rests)};
    };
    r.props.push_back(copy("Symbol44copy_65", {{.until = "i1_Hit"}}));
    r.props.push_back(copy("Symbol9copy_54", {{.until = "pinksolved1"},
                                              {.at = "a", .until = "i30_Hit"},
                                              {.at = "b", .until = "i2_Hit"},
                                              {.at = "c", .until = "i8_Hit"}}));
    r.props.push_back(copy("Symbol28copy3_346", {{.until = "i23_Hit"}}));
    // Lock 3's copy in main4: open, its wheels show the code, as the lock's own do.
    {
      engine::PropRow lock3 = copy("Symbol27copy2_307", {{.until = "num3_Corrected"}});
      lock3.atEnd = [](engine::ObjectClip& o) {
        for (size_t k = 1; k <= kLock3Code.size(); ++k)
          if (auto w = std::dynamic_pointer_cast<MovieClip>(o.getChildByName("N" + std::to_string(k))))
            w->gotoAndStop(kLock3Code[k - 1]);
      };
      r.props.push_back(std::move(lock3));
    }
    // The holders' places: each shows its stone or candle once its flag is set.
    const char* stones[] = {"Symbol48_55", "Symbol50_57", "Symbol49_56"};
    for (int k = 1; k <= 3; ++k)
      r.props.push_back({.symbol = stones[k - 1], .rests = {{.until = "pinkhit" + std::to_string(k)}}});
    const char* candles[] = {"Symbol11copy13_408", "Symbol11copy14_409", "Symbol11copy21_410",
                             "Symbol11copy15_411"};
    for (int k = 1; k <= 4; ++k)
      r.props.push_back({.symbol = candles[k - 1], .rests = {{.until = "cinkhit" + std::to_string(k)}}});
    r.locks = lockRows();
    // The first tap sequence (zoom18), on the reveal of zoom17: S1 S7 S3 S5; the view's strip
    // `loadBarMc` shows frame 10 for each right tap; solved, it shows lock 2's clue. Its copy in
    // main3 is solved the same way, without the strip.
    engine::SequenceRow first{.symbol = "Symbol12copy2_381",
                              .view = "zoom18",
                              .button = "S",
                              .buttons = 8,
                              .code = {1, 7, 3, 5},
                              .solvedFlag = "Frame_Clicked",
                              .gate = all(T("Clue_saw8")),
                              .shows = engine::ButtonShows::Lit,
                              .indicator = {.child = "loadBarMc", .first = 1, .step = 10, .base = 0,
                                            .done = engine::At::last(), .onLogic = true},
                              .solveDelayMs = 500,
                              .solveSound = "Slide",
                              .end = "ends",
                              .cues = {off(2), engine::cue::hides(2, "loadBarMc"), on(19)},
                              .setsFlag = "Clue_saw2"};
    engine::SequenceRow firstCopy = first;
    firstCopy.symbol = "Symbol12copy3_262";
    firstCopy.view = "main3";
    firstCopy.indicator = {};
    firstCopy.cues = {off(2), on(19)};
    r.sequences = {first, firstCopy};
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link("Symbol60copy_449", [] { return std::make_shared<SelfPlayingClue>("Clue_saw5"); });
  lib.link("Symbol66_454", [] { return std::make_shared<SelfPlayingClue>("Clue_saw9"); });
  lib.link<CoinMachine>("Symbol26copy_429");
  lib.link<CoinMachineRun>("Symbol26copy7_439");
  lib.link<CoinMachineCopy>("Symbol26copy3_313");
}

}  // namespace lf::level06
