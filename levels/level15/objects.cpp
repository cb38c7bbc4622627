#include "levels/level15/objects.h"

#include <memory>

#include "levels/level15/items.h"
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
      using engine::cue::off;
      using engine::cue::sound;
      return engine::PropRow{
          .symbol = symbol,
          .rests = {{.until = opened, .tap = "ll", .tapSound = "ClickSnd1"}},
          .cues = {{.at = 2, .act = engine::Cue::Act::HideHints}, off(2), sound(2, "Slide1")},
          .inputOnAtEnd = true,
          .offer = {.item = kStone, .flag = taken, .child = "mc"}};
    };
    r.props = {
        covered("tyjhg_161", "puzzlesolved15", "stone2"),   // zoom15
        covered("tyjnhg_444", "puzzlesolved23", "stone3"),  // zoom16
    };
    // The four ring orders of the assembly (zoom6): the buttons' order counts only once the
    // close-up showing it was entered; a solved ring slides, then the assembly looks again.
    const auto ring = [](const char* symbol, std::vector<int> code, const char* seen,
                         const char* solved) {
      using engine::cue::off;
      using engine::cue::quiet;
      using engine::cue::sound;
      return engine::SequenceRow{
          .symbol = symbol,
          .view = "zoom6",
          .code = std::move(code),
          .solvedFlag = solved,
          .gate = engine::all(engine::T(seen)),
          .gateAt = engine::SequenceRow::GateAt::Completion,
          .pressSounds = {"arrowsnd"},
          .solveDelayMs = 500,
          .end = 10,
          .cues = {off(2), sound(2, "Slide1"), quiet(10)},
          .atEnd = [](engine::ObjectClip& o) {
            if (auto* a = dynamic_cast<RingAssembly*>(o.parent())) a->kk();
          }};
    };
    r.sequences = {
        ring("Symbol2copy21_155", {1, 2, 3}, "puzzlesolved31", "puzzlesolved8"),   // seen in zoom2
        ring("Symbol2copy31_149", {3, 2, 1}, "puzzlesolved20", "puzzlesolved10"),  // zoom3
        ring("Symbol1copy19_138", {3, 1, 2}, "puzzlesolved21", "puzzlesolved7"),   // zoom4
        ring("Symbol1copy32_148", {2, 3, 1}, "puzzlesolved22", "puzzlesolved9"),   // zoom5
    };
    // The dial lock of zoom1: four dials (one frame on per tap, staying on the last); a tap on
    // `lock1` opens it on 5 3 2 4 once the 24-tile board is solved, and offers the inner ring.
    r.locks = {{
        .symbol = "GHFG_452",
        .view = "zoom1",
        .solvedFlag = "puzzlesolved6",
        .needs = engine::all(engine::T("puzzlesolved14")),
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
        .solvedFlag = "puzzlesolved14",
        .inputOffOnSolve = false,
        .solvedDelayMs = 0,
        .solvedFrom = {},
        .solvedAt = 1,
    }};
    return r;
  }();
  return rows;
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link<RingAssembly>("ytj_132");
  lib.link<RingPlaces>("ytjy_56");
}

}  // namespace lf::level15
