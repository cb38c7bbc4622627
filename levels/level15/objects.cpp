#include "levels/level15/objects.h"

#include <memory>

#include "engine/game_mc.h"
#include "levels/level15/items.h"
#include "platform/display/stage.h"
#include "platform/movie/library.h"

namespace lf::level15 {

namespace {

constexpr const char* kRingSolved[] = {"puzzlesolved8", "puzzlesolved10", "puzzlesolved7",
                                       "puzzlesolved9"};
constexpr const char* kRingSeen[] = {"puzzlesolved31", "puzzlesolved20", "puzzlesolved21",
                                     "puzzlesolved22"};

}  // namespace

void RingPlaces::init() {
  FrameScripts scripts;
  scripts[1].push_back([this] {
    stop();
    inputOn();
    if (flag("puzzlesolved1")) {
      gotoAndStop(2);
      return;
    }
    for (const char* place : {"i1", "i2"})
      if (auto p = getChildByName(place))
        p->setVisible(flag(std::string("ring_hit") + (place[1] == '1' ? "1" : "2")));
  });
  scripts[2].push_back([this] {
    stop();
    inputOn();
    if (flag("puzzlesolved12")) {
      gotoAndStop(12);
      return;
    }
    save("puzzlesolved12");
    inputOff();
    later(300, [](engine::ObjectClip& o) { o.gotoAndPlay(3); });
  });
  scripts[3].push_back([this] {
    inputOff();
    sound("Slide1");
  });
  scripts[12].push_back([this] {
    stop();
    inputOn();
    offer({.item = kLever, .flag = "flever", .child = "mc"});
  });
  addCues({}, std::move(scripts));
}

void RingAssembly::init() {
  FrameScripts scripts;
  scripts[1].push_back([this] {
    stop();
    if (auto clue = getChildByName("clue")) {
      bool seen = true;
      for (const char* f : kRingSeen) seen = seen && flag(f);
      clue->setVisible(seen);
    }
    kk();
  });
  scripts[2].push_back([this] { inputOff(); });
  scripts[11].push_back([this] {
    stop();
    save("puzzlesolved11");
    inputOn();
    if (flag("puzzlesolved16")) {
      gotoAndStop(20);
      return;
    }
    if (auto ll = getChildByName("ll")) {
      tappable(ll);
      ll->addEventListener(ev::Click, this, &RingAssembly::tapFun);
    }
  });
  scripts[12].push_back([this] {
    inputOff();
    sound("Slide1");
  });
  scripts[20].push_back([this] {
    stop();
    inputOn();
    offer({.item = kOuterRing, .flag = "outerring1", .child = "mc"});
  });
  addCues({}, std::move(scripts));
}

void RingAssembly::kk() {
  bool all = true;
  for (const char* f : kRingSolved) all = all && flag(f);
  if (all && !flag("puzzlesolved11"))
    gotoAndPlay(2);
  else if (flag("puzzlesolved11") && currentFrame() < 11)
    gotoAndStop(11);
}

void RingAssembly::tapFun(Event& e) {
  (void)e;
  if (auto ll = getChildByName("ll")) ll->removeEventListener(ev::Click, this, &RingAssembly::tapFun);
  sound("ClickSnd1");
  hideHints();
  save("puzzlesolved16");
  gotoAndPlay(12);
}


// ---------------------------------------------------------------- the lever slot

void LeverSlot::init() {
  FrameScripts scripts;
  // Each move of the lever ends in main1, where the gate moves; what the move did is said there
  // (messages 8 to 10: set, pulled, pushed back), until the player's next press.
  const auto toMain1 = [this](int message) {
    later(400, [message](engine::ObjectClip& o) {
      if (engine::GameMc* m = o.logic()) {
        m->go("main1");
        m->showMessage(message, engine::GameMc::kUntilPress);
      }
    });
  };
  scripts[1].push_back([this] {
    stop();
    if (flag("lever_hit")) gotoAndStop("end");
  });
  scripts[2].push_back([this] { inputOff(); });
  scripts[7].push_back([toMain1] { toMain1(8); });
  scripts[8].push_back([this] {
    stop();
    save("puzzlesolved29");
    if (auto mc = getChildByName("mc")) {
      tappable(mc);
      mc->addEventListener(ev::Click, this, &LeverSlot::pull);
    }
    if (flag("puzzlesolved17")) gotoAndStop("end1");
  });
  scripts[9].push_back([this] { inputOff(); });
  scripts[15].push_back([this, toMain1] {
    inputOff();
    toMain1(9);
  });
  scripts[16].push_back([this] {
    stop();
    if (auto mc1 = getChildByName("mc1")) {
      tappable(mc1);
      mc1->addEventListener(ev::Click, this, &LeverSlot::push);
    }
    if (flag("puzzlesolved18")) gotoAndStop("end2");
  });
  scripts[17].push_back([this] { inputOff(); });
  scripts[23].push_back([toMain1] { toMain1(10); });
  scripts[24].push_back([this] {
    stop();
    save("puzzlesolved17", false);
    save("puzzlesolved18", false);
    gotoAndStop("end");
  });
  addCues({}, std::move(scripts));
}

void LeverSlot::pull(Event&) {
  sound("ClickSnd1");
  hideHints();
  save("puzzlesolved17", !flag("puzzlesolved17"));
  save("puzzlesolved19", true);
  inputOff();
  gotoAndPlay(9);
}

void LeverSlot::push(Event&) {
  sound("ClickSnd1");
  hideHints();
  save("puzzlesolved18", !flag("puzzlesolved18"));
  save("puzzlesolved19", false);
  gotoAndPlay(17);
}

// ---------------------------------------------------------------- the gate

void Gate::cover(bool shown) const {
  if (picture_) return;
  if (engine::GameMc* m = logic())
    if (auto c = m->getChildByName("donttouch")) c->setVisible(shown);
}

void Gate::init() {
  const int half = engine::At("end").resolve(*this);
  const int open = engine::At("end1").resolve(*this);
  const int last = totalFrames();
  FrameScripts scripts;
  const auto moving = [this] {
    inputOff();
    cover(true);
  };
  scripts[1].push_back([this, moving] {
    stop();
    if (flag("puzzlesolved24")) {
      gotoAndStop("end");
    } else if (flag("lever_hit")) {
      if (!picture_) moving();
      gotoAndPlay(2);
    }
  });
  scripts[2].push_back([this] {
    inputOff();
    if (!picture_) sound("gate");
  });
  if (!picture_) scripts[32].push_back([this] { stopEffect(); });
  scripts[half].push_back([this, half, moving] {
    stop();
    cover(false);
    inputOn();
    save("puzzlesolved24");
    if (flag("puzzlesolved17") && !flag("puzzlesolved25")) {
      if (!picture_) moving();
      gotoAndPlay(half + 1);
    } else if (flag("puzzlesolved25")) {
      gotoAndStop("end1");
    }
  });
  scripts[half + 1].push_back([this, moving] {
    inputOff();
    if (!picture_) {
      moving();
      sound("gate");
    }
  });
  scripts[open].push_back([this, open, moving] {
    stop();
    cover(false);
    if (!picture_) stopEffect();
    inputOn();
    save("puzzlesolved25");
    if (!flag("puzzlesolved19")) {
      if (!picture_) moving();
      later(300, [open](engine::ObjectClip& o) { o.gotoAndPlay(open + 1); });
    }
  });
  scripts[open + 1].push_back([this, moving] {
    inputOff();
    if (!picture_) moving();
  });
  scripts[last].push_back([this] {
    stop();
    cover(true);
    inputOn();
    save("puzzlesolved24", false);
    save("puzzlesolved25", false);
    if (picture_)
      later(300, [](engine::ObjectClip& o) { o.gotoAndStop("end"); });
    else
      gotoAndStop("end");
  });
  addCues({}, std::move(scripts));
}

// ---------------------------------------------------------------- the machine

namespace {

// A compartment of the machine: the frame its stone rests on with the button live, the frame
// showing the small stone, the frame once it is taken, and their flags.
struct Compartment {
  int settled;
  const char* opened;
  int offered;
  int emptied;  // 0: the last compartment, nothing further
  const char* button;
  const char* stone;
  const char* taken;
  const char* nextStone;
  int nextSettled;
};
constexpr Compartment kCompartments[] = {
    {14, "puzzlesolved3", 114, 115, "btn1", "mc", "smallstone1", "stone_hit2", 128},
    {128, "puzzlesolved4", 228, 229, "btn2", "mc1", "smallstone2", "stone_hit3", 242},
    {242, "puzzlesolved5", 342, 0, "btn3", "mc2", "smallstone3", "", 0},
};

const Compartment* compartmentOf(const std::string& child) {
  for (const Compartment& c : kCompartments)
    if (child == c.button || child == c.stone) return &c;
  return nullptr;
}

}  // namespace

void Machine::init() {
  // It reads the raw stone it holds from the stone's setting until its compartment stands open:
  // the stone comes out polished there, and once that is taken the machine holds nothing until
  // the next stone.
  setCaption([](const MovieClip& c) -> std::string {
    const Stage* st = c.stage();
    const std::string title = st ? st->translate(c.title()) : c.title();
    const int f = c.currentFrame();
    bool holds = false;
    for (const Compartment& k : kCompartments) holds = holds || (f > k.settled - 13 && f < k.offered);
    auto* self = dynamic_cast<const Machine*>(&c);
    engine::GameMc* m = self ? self->logic() : nullptr;
    const std::string stone = holds && m ? m->itemName(kStone) : std::string();
    if (stone.empty()) return title;
    return title.empty() ? stone : title + " (" + stone + ")";
  });
  FrameScripts scripts;
  scripts[1].push_back([this] {
    stop();
    inputOn();
    if (flag("stone_hit1")) gotoAndStop(kCompartments[0].settled);
  });
  for (const Compartment& c : kCompartments) {
    scripts[c.settled - 12].push_back([this] { inputOff(); });  // the stone settles
    scripts[c.settled].push_back([this, &c] {
      stop();
      inputOn();
      if (flag(c.opened)) {
        gotoAndStop(c.offered);
        return;
      }
      if (auto b = getChildByName(c.button)) {
        tappable(b);
        b->addEventListener(ev::Click, this, &Machine::open);
      }
    });
    scripts[c.settled + 1].push_back([this] { inputOff(); });
    scripts[c.settled + 7].push_back([this] { sound("stoneC"); });
    scripts[c.settled + 41].push_back([this] { stopEffect(); });
    if (c.emptied > 0) scripts[c.offered - 1].push_back([this] { inputOn(); });
    scripts[c.offered].push_back([this, &c] {
      stop();
      inputOn();
      auto st = getChildByName(c.stone);
      if (flag(c.taken)) {
        if (st) st->setVisible(false);
        if (c.emptied > 0) gotoAndStop(c.emptied);
        return;
      }
      if (st) {
        tappable(st);
        st->addEventListener(ev::Click, this, &Machine::take);
      }
    });
    if (c.emptied > 0)
      scripts[c.emptied].push_back([this, &c] {
        stop();
        inputOn();
        if (flag(c.nextStone)) gotoAndStop(c.nextSettled);
      });
  }
  addCues({}, std::move(scripts));
}

void Machine::open(Event& e) {
  auto b = e.currentTarget();
  const Compartment* c = b ? compartmentOf(b->name()) : nullptr;
  if (!c || currentFrame() != c->settled) return;
  b->removeEventListener(ev::Click, this, &Machine::open);
  sound("ClickSnd1");
  hideHints();
  save(c->opened);
  gotoAndPlay(c->settled + 1);
}

void Machine::take(Event& e) {
  auto st = e.currentTarget();
  const Compartment* c = st ? compartmentOf(st->name()) : nullptr;
  engine::GameMc* m = logic();
  if (!c || !m || flag(c->taken)) return;
  st->removeEventListener(ev::Click, this, &Machine::take);
  sound("itemcollect");
  m->clickFunction(kSmallStone, c->taken);
  st->setVisible(false);
  if (c->emptied == 0) return;
  // The machine waits for the next stone 2.5 s later; its frame frees input. Left before then
  // (the pick-up frees input as it lands), the step is dropped: the next entry goes on from the
  // taken flag.
  inputOff();
  later(2500, [c](engine::ObjectClip& o) { o.gotoAndStop(c->emptied); });
}

// ---------------------------------------------------------------- the final mechanism

void FinalMechanism::init() {
  FrameScripts scripts;
  scripts[1].push_back([this] {
    stop();
    if (flag("puzzlesolved19")) gotoAndStop("end");
  });
  scripts[engine::At("end").resolve(*this)].push_back([this] {
    stop();
    inputOn();
    if (flag("puzzlesolved30")) {
      gotoAndStop("end1");
      return;
    }
    if (auto hit = getChildByName("hit")) {
      tappable(hit);
      hit->addEventListener(ev::Click, this, &FinalMechanism::tapFun);
    }
  });
  scripts[engine::At("end").resolve(*this) + 1].push_back([this] { inputOff(); });
  scripts[engine::At("end1").resolve(*this)].push_back([this] {
    stop();
    inputOn();
    if (!flag("task3"))
      if (engine::GameMc* m = logic()) m->completeTask(3);
  });
  addCues({}, std::move(scripts));
}

void FinalMechanism::tapFun(Event& e) {
  sound("ClickSnd1");
  hideHints();
  if (!flag("redlever_hit2")) return;
  if (auto hit = e.currentTarget()) hit->removeEventListener(ev::Click, this, &FinalMechanism::tapFun);
  engine::GameMc* m = logic();
  if (m) m->progressStepPending();
  save("puzzlesolved30");
  gotoAndPlay(engine::At("end").resolve(*this) + 1);
}

// ---------------------------------------------------------------- the second red-lever slot

void SecondLeverSlot::init() {
  Prop::init();
  // Frame 25 of its animation: the view moves to main2, where the passages stand open.
  addCues({}, {{25, {[this] {
                 inputOn();
                 if (engine::GameMc* m = logic()) m->go("main2");
               }}}});
}

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    // The plain pick-ups: the child `mc` is the thing to take.
    r.pickUps = {
        {"UHcopy5_165", {.item = kSymbol, .flag = "symbol1", .child = "mc"}},      // zoom9
        {"UHcopy6_167", {.item = kSymbol, .flag = "symbol2", .child = "mc"}},      // zoom10
        {"UHcopy_403", {.item = kSymbol, .flag = "symbol3", .child = "mc"}},       // zoom11
        {"UHcopy7_405", {.item = kSymbol, .flag = "symbol4", .child = "mc"}},      // zoom12
        {"rtghfgcopy3_159", {.item = kStone, .flag = "stone1", .child = "mc"}},    // zoom14
        {"yukcopy4_358", {.item = kSun, .flag = "sun", .child = "mc"}},            // zoom18
        {"uytrcopy2_359", {.item = kMoon, .flag = "moon", .child = "mc"}},         // zoom19
    };
    // The covered stones: a tap on the lid opens it, the stone is taken on the last frame.
    const auto covered = [](const char* symbol, const char* opened, const char* taken) {
      using namespace engine::cue;
      return engine::PropRow{
          .symbol = symbol,
          .rests = {{.until = opened, .tap = "ll", .tapSound = "ClickSnd1"}},
          .cues = {{.at = 2, .act = engine::Cue::Act::HideHints}, off(2), sound(2, "Slide1")},
          .inputOnAtEnd = true,
          .offer = {.item = kStone, .flag = taken, .child = "mc"}};
    };
    using namespace engine::cue;
    // A use animation: it rests on frame 1 (input on) until its flag is set, then shows its last
    // frame; the flag's use rule plays it from frame 2.
    const auto used = [](const char* symbol, const char* flag, std::vector<engine::Cue> cues) {
      return engine::PropRow{.symbol = symbol,
                             .rests = {{.until = flag, .inputOn = true}},
                             .cues = std::move(cues),
                             .inputOnAtEnd = true};
    };
    r.props = {
        // The ring holder of zoom7: frame 2, once both rings are in, opens its ring plate; shown
        // again once it has opened, its dials read 4 3 2 4.
        {.symbol = "tyjh_42",
         .rests = {{.until = "puzzlesolved1"}},
         .atEnd = [](engine::ObjectClip& o) {
           if (o.flag("puzzlesolved12")) {
             constexpr int kOpened[] = {4, 3, 2, 4};
             for (int k = 1; k <= 4; ++k)
               if (auto dial = std::dynamic_pointer_cast<MovieClip>(
                       o.getChildByName("n" + std::to_string(k))))
                 dial->gotoAndStop(kOpened[k - 1]);
           }
           if (auto plate = std::dynamic_pointer_cast<MovieClip>(o.getChildByName("r1")))
             if (plate->currentFrame() == 1) plate->gotoAndStop(2);
         }},
        covered("tyjhg_161", "puzzlesolved15", "stone2"),   // zoom15
        covered("tyjnhg_444", "puzzlesolved23", "stone3"),  // zoom16
        // The first red-lever slot of main1 and its door, open from frame 2.
        used("_87_34", "redlever_hit1", {off(2), sound(9, "ObjectFix"), sound(14, "lever")}),
        used("gfh_168", "redlever_hit1", {}),
        // The passages of the second red lever (main2, main3).
        used("dfg_372", "redlever_hit2", {}),
        used("gjh_498", "redlever_hit2", {}),
        used("gjhcopy_349", "redlever_hit2", {}),
        // The four symbol places of the panel (zoom13), filled in order.
        used("_8tyu_421", "symbol_hit1", {off(2), sound(9, "ObjectFix")}),
        used("utyk_426", "symbol_hit2", {off(2), sound(12, "ObjectFix")}),
        used("iyukl_428", "symbol_hit3", {off(2), sound(10, "ObjectFix")}),
        used("uykcopy_430", "symbol_hit4", {off(2), sound(10, "ObjectFix")}),
        // The snakes: the one of zoom21 takes the pungi, the one of zoom64 follows it.
        used("_7yiyt6_475", "magudi_hit", {off(2), sound(10, "snake"), quiet(410)}),
        used("_76rtu_338", "magudi_hit", {off(2)}),
        // The pictures of the niche's small stones (zoom64).
        {.symbol = "trhg_385", .rests = {{.until = "smallstone_hit1"}}, .inputOnAtEnd = true},
        {.symbol = "trhgcopy_384", .rests = {{.until = "smallstone_hit2"}}, .inputOnAtEnd = true},
        {.symbol = "trhgcopy2_382", .rests = {{.until = "smallstone_hit3"}}, .inputOnAtEnd = true},
        // The second place of the first red lever (zoom64), offered once the niche is full.
        {.symbol = "tyuhg_376",
         .rests = {{.until = "smallstone_hit3"}},
         .inputOnAtEnd = true,
         .offer = {.item = kRedLever1, .flag = "redlever1", .child = "mc"}},
        // The small-stone niche of zoom17: three stones in, it opens on the first red lever.
        {.symbol = "uyklm_471",
         .rests = {{.until = "smallstone_hit1", .inputOn = true},
                   {.at = "end", .until = "smallstone_hit2", .inputOn = true},
                   {.at = "end1", .until = "smallstone_hit3", .inputOn = true}},
         .cues = {off(2), off(36), off(69), sound(110, "Slide1")},
         .inputOnAtEnd = true,
         .offer = {.item = kRedLever1, .flag = "redlever1", .child = "mc"}},
        // The sun and moon niche of zoom20: the sun in, then the moon, it opens on the pungi.
        {.symbol = "iyk_387",
         .rests = {{.until = "sun_hit", .inputOn = true},
                   {.at = "end", .until = "moon_hit", .inputOn = true}},
         .cues = {off(2), off(14), sound(28, "Slide1")},
         .inputOnAtEnd = true,
         .offer = {.item = kPungi, .flag = "magudi", .child = "mc"}},
        // The indicators of zoom61: the lever set, then pulled; the pulled lever alone.
        {.symbol = "Symbol92_216",
         .rests = {{.until = "lever_hit"}, {.at = "end", .until = "puzzlesolved19"}}},
        {.symbol = "tyjcopy4_501", .rests = {{.until = "puzzlesolved19"}}},
    };
    // The ten-button panel of zoom22: n1 to n10 in order, counted only once the pungi has been
    // played (its clue shows from then on); `loadMc` moves ten frames on with each right press.
    r.sequences.push_back({
        .symbol = "tyuuy_488",
        .view = "zoom22",
        .code = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        .solvedFlag = "puzzlesolved13",
        .gate = engine::all(engine::T("magudi_hit")),
        .gateAt = engine::SequenceRow::GateAt::Completion,
        .gateShows = {"clue"},
        .pressSounds = {"ClickSnd1", "arrowsnd"},
        .indicator = {.child = "loadMc", .step = 10, .countsWithoutGate = true},
        .solveDelayMs = 0,
        .end = "end",
        .cues = {off(2), sound(2, "Slide1")},
        .offer = {.item = kRedLever2, .flag = "redlever2", .child = "mc"},
    });
    // The four ring orders of the assembly (zoom6): the buttons' order counts only once the
    // close-up showing it was entered; a solved ring slides, then the assembly looks again.
    const auto ring = [](const char* symbol, std::vector<int> code, const char* seen,
                         const char* solved) {
      using namespace engine::cue;
      return engine::SequenceRow{
          .symbol = symbol,
          .view = "zoom6",
          .code = std::move(code),
          .solvedFlag = solved,
          .gate = engine::all(engine::T(seen)),
          .gateNotice = 11,  // the ring's order not seen yet
          .gateAt = engine::SequenceRow::GateAt::Completion,
          .pressSounds = {"arrowsnd"},
          .solveDelayMs = 500,
          .end = 10,
          .cues = {off(2), sound(2, "Slide1"), quiet(10)},
          .atEnd = [](engine::ObjectClip& o) {
            if (auto* a = dynamic_cast<RingAssembly*>(o.parent())) a->kk();
          }};
    };
    r.sequences.insert(r.sequences.begin(), {
        ring("Symbol2copy21_155", {1, 2, 3}, "puzzlesolved31", "puzzlesolved8"),   // seen in zoom2
        ring("Symbol2copy31_149", {3, 2, 1}, "puzzlesolved20", "puzzlesolved10"),  // zoom3
        ring("Symbol1copy19_138", {3, 1, 2}, "puzzlesolved21", "puzzlesolved7"),   // zoom4
        ring("Symbol1copy32_148", {2, 3, 1}, "puzzlesolved22", "puzzlesolved9"),   // zoom5
    });
    // The dial lock of zoom1: four dials (one frame on per tap, staying on the last); a tap on
    // `lock1` opens it on 5 3 2 4 once the 24-tile board is solved, and offers the inner ring;
    // a tap before then says the board is first (message 6).
    r.locks = {{
        .symbol = "GHFG_452",
        .view = "zoom1",
        .solvedFlag = "puzzlesolved6",
        .needs = engine::all(engine::T("puzzlesolved14")),
        .notice = 6,
        .code = {5, 3, 2, 4},
        .wheel = "n",
        .test = engine::CodeLockRow::Test::Body,
        .body = "lock1",
        .wrongSound = "",
        .passHidesHints = false,
        .cues = {engine::cue::off(2), engine::cue::sound(2, "Slide1")},
        .offer = {.item = kInnerRing, .flag = "inerring1", .child = "mc"},
    }};
    // The 24-tile board of zoom60: four marked tiles to bring to their places by swapping
    // neighbours (a tap selects, a tap on a neighbour swaps 200 ms later). Solved, it arms the
    // dial lock of zoom1 and shows the marks on their places from then on.
    r.boards = {{
        .symbol = "uytj_178",
        .view = "zoom60",
        .cell = "i",
        .start = {1, 1, 1, 1, 1, 2, 1, 1, 4, 1, 1, 3, 1, 1, 1, 1, 1, 5, 1, 1, 1, 1, 1, 1},
        .goal = {2, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 4},
        // Rows of 1, 4, 5, 4, 5, 4 and 1 tiles; each touches its row and the nearest above/below.
        .neighbours = {{3, 4},          {6, 3, 7},          {1, 4, 8, 7, 2},    {5, 9, 8, 3, 1},
                       {10, 9, 4},      {2, 7, 11},         {3, 8, 12, 11, 6, 2}, {4, 9, 13, 12, 7, 3},
                       {5, 10, 14, 13, 8, 4}, {5, 9, 14},   {6, 7, 12, 16, 15}, {8, 13, 17, 16, 11, 7},
                       {9, 14, 17, 18, 12, 8}, {9, 10, 19, 18, 13}, {11, 16, 20}, {11, 15, 12, 17, 21, 20},
                       {12, 13, 18, 22, 21, 16}, {13, 14, 19, 23, 22, 17}, {14, 18, 23}, {15, 16, 21},
                       {16, 17, 22, 24, 20}, {18, 23, 24, 21, 17}, {18, 19, 22}, {21, 22}},
        .marker = "b1",
        .moveDelayMs = 200,
        .refusedNotice = 12,  // a tile that is no neighbour of the first says so
        .solvedFlag = "puzzlesolved14",
        .inputOffOnSolve = false,
        .solvedDelayMs = 0,
        .solvedFrom = {},
        .solvedAt = 1,
        .solvedShows = "state",
    }};
    // The 19-tile board of the symbol panel (zoom13, frame 2 once the four symbols are in): a
    // top row 1-5, three rows of three under tiles 2-4, a bottom row 15-19. Solved, the panel
    // opens (3-13) on the Machine.
    r.boards.push_back({
        .symbol = "uykb_407",
        .view = "zoom13",
        .at = 2,
        .appearsWith = "puzzlesolved2",
        .cell = "i",
        .start = {1, 1, 3, 1, 1, 2, 1, 5, 1, 1, 1, 1, 4, 1, 1, 1, 1, 1, 1},
        .goal = {5, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 4},
        .neighbours = {{2}, {1, 3, 6}, {2, 4, 7}, {3, 5, 8}, {4}, {2, 9, 7}, {3, 8, 10, 6},
                       {4, 11, 7}, {6, 12, 10}, {7, 11, 13, 9}, {8, 14, 10}, {9, 16, 13},
                       {10, 14, 17, 12}, {11, 18, 13}, {16}, {15, 12, 17}, {13, 18, 16},
                       {14, 19, 17}, {18}},
        .marker = "b1",
        .moveDelayMs = 200,
        .refusedNotice = 12,  // a tile that is no neighbour of the first says so
        .solvedFlag = "puzzlesolved28",
        .solvedDelayMs = 300,
        .solvedFrom = 3,
        // The skip button goes as the opening starts.
        .cues = {engine::cue::on(1), engine::cue::on(2), engine::cue::off(3),
                 engine::cue::sound(3, "Slide1"), engine::cue::skips(3),
                 engine::cue::on(engine::At::last())},
        .refreshesSkip = 2,
        .offer = {.item = kMachine, .flag = "machine", .child = "mc"},
        // The skip button goes once the board is solved.
        .atEnd = [](engine::ObjectClip& o) {
          if (engine::GameMc* m = o.logic()) m->skipp();
        },
    });
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<RingAssembly>("ytj_132");
  lib.link<RingPlaces>("ytjy_56");
  lib.link<LeverSlot>("yukmhj_465");
  lib.link("uyhk_25", [] { return std::make_shared<Gate>(false); });
  lib.link("Symbol13copy_20", [] { return std::make_shared<Gate>(true); });
  lib.link<Machine>("yuhu_511");
  lib.link<FinalMechanism>("Symbol93copy_441");
  lib.link("_87copy_357", [] {
    using namespace engine::cue;
    return std::make_shared<SecondLeverSlot>(
        engine::PropRow{.symbol = "_87copy_357",
                        .rests = {{.until = "redlever_hit2", .inputOn = true}},
                        .cues = {off(2), sound(9, "ObjectFix"), sound(14, "lever")},
                        .inputOnAtEnd = true});
  });
}

}  // namespace lf::level15
