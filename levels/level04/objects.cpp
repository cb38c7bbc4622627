#include "levels/level04/objects.h"

#include "engine/object_rows.h"
#include "levels/level04/logic.h"
#include "engine/conditions.h"
#include "platform/movie/library.h"

namespace lf::level04 {

using engine::all;
using engine::T;


// ================================================================ the exit

void ZoomDoor::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("i19_Hit") && !flag("finaldoor")) gotoAndStop(totalFrames());
  });
  addCues({engine::cue::off(2)});
  addFrameScript(totalFrames(), [this] {
    stop();
    save("finaldoor");
    if (GameMc_4* mc = this->mc()) mc->gotoAndStop("main1");
  });
}

void RoomDoor::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("finaldoor1")) gotoAndStop(38);
    if (flag("i19_Hit") && !flag("finaldoor1")) gotoAndPlay(2);
  });
  addCues({engine::cue::off(2)});
  // The step is recorded with `finaldoor1` at the last frame: a quit halfway takes it again.
  addFrameScript(23, [this] {
    if (GameMc_4* mc = this->mc()) mc->progressStepPending();
  });
  addFrameScript(38, [this] {
    stop();
    GameMc_4* mc = this->mc();
    if (!mc) return;
    Data_4& d = mc->data();
    d.enabletrue();
    mc->finishLevel();
    d.finaldoor1.save(true);
    mc->recordProgress();
  });
}

// ================================================================ linkage

namespace {

using engine::At;
using namespace engine::cue;

// A target of a drop rule: rests on frame 1 until its item is used, then plays; on its last
// frame it may offer a further item or use item 12 up.
// The cable's socket takes the cup's paper along with the cable: said, since the player put in
// only the cable.
constexpr const char* kCupPaperUsedUpWords = "The cup's paper was used up.";

engine::PropRow target(const char* symbol, const char* useFlag, std::vector<engine::Cue> cues,
                       engine::Offer offer = {}, int usesUp = 0, const char* usedUpWords = "") {
  return {.symbol = symbol,
          .rests = {{.until = useFlag}},
          .cues = std::move(cues),
          .offer = std::move(offer),
          .usesUp = usesUp,
          .usedUpWords = usedUpWords};
}

// The swap puzzle: twelve cells of three kinds (frames); a second cell swaps with the first only
// when the table lists it for the first (one way: 1 then 4 swaps, 4 then 1 does not). Solved
// with the mobile on; its animation uses the mobile up and offers the fuse.
engine::BoardRow swapPuzzleRow() {
  return {.symbol = "Symbol63copy_229",
          .move = engine::BoardRow::Move::Swap,
          .cell = "M",
          .start = {3, 1, 2, 1, 3, 2, 1, 2, 3, 2, 1, 3},
          .goal = {1, 1, 1, 2, 1, 2, 2, 3, 2, 3, 3, 3},
          .neighbours = {{4}, {5}, {1}, {2, 6, 7}, {7}, {3, 9, 4}, {9, 10, 4}, {6}, {6, 11, 7},
                         {12}, {8}, {9}},
          .marker = "m",
          .marksPartners = true,  // the cells the selected one may swap with read so
          .moveDelayMs = 200,
          .refusedNotice = 6,  // a pair the table does not list says so
          // Before the mobile is on, each tap and the right layout say something else must
          // be done first (the engine's words): the board takes no item.
          .needs = engine::all(engine::T("M_Move")),
          .saysNotReady = true,
          .solvedFlag = "D1_Move",
          .solvedDelayMs = 500,
          .cues = {off(2), sound(14, "Slide"), on(22)},
          .refreshesSkip = 2,
          .usesUp = 17,
          .usedUpWords = "The Mobile was used up.",
          .offer = {.item = 18, .flag = "fuse_taken"}};
}

// The nine code locks. Each is drawn twice: in its close-up and in a further view of its room
// (the view each twin names), where it takes taps as well. One clip tests the code after every
// wheel tap, its twin on a tap on its body `lock1`.
std::vector<engine::CodeLockRow> lockRows() {
  using Test = engine::CodeLockRow::Test;
  auto takes = [](int item, const char* flag, bool hidesHints = true) {
    return engine::Offer{.item = item, .flag = flag, .clearsHints = hidesHints};
  };
  return {
      // zoom2: three wheels B1..B3 turned by the buttons C1..C3, once the clock's first needle
      // is in; the Key behind it.
      {.view = "zoom2", .solvedFlag = "num1_Corrected", .needs = all(T("i1_Hit")),
       .code = {3, 5, 7}, .wheel = "B", .turn = "C", .body = "lock1", .passHidesHints = false,
       .openSound = "Slide", .offer = takes(3, "key_taken", false),
       .placements = {{.symbol = "Symbol23_255"},
                      {.symbol = "Symbol23copy3_39", .view = "zoom26", .test = Test::Body}}},
      // zoom6: the twin's wheels are silent, its body clicks; the Battery behind it.
      {.view = "zoom6", .solvedFlag = "num2_Corrected", .needs = all(T("i5_Hit")),
       .code = {5, 2, 5, 4}, .body = "lock1", .openSound = "Slide",
       .offer = takes(6, "battery_taken"),
       .placements = {{.symbol = "Symbol32copy12_261", .view = "zoom27"},
                      {.symbol = "Symbol32copy3_188", .test = Test::Body, .turnSound = "",
                       .bodySound = "ClickSnd1"}}},
      // zoom8: uses the mobile up as it opens; the Glasses behind it.
      {.view = "zoom8", .solvedFlag = "num4_Corrected", .needs = all(T("i6_Hit")),
       .code = {7, 3, 5, 2}, .body = "lock1", .openSound = "Slide",
       .offer = takes(8, "spacs_taken"), .usesUp = 7,
       .usedUpWords = "The Phone was used up.",
       .placements = {{.symbol = "Symbol19_262"},
                      {.symbol = "Symbol19copy_18", .view = "zoom28", .test = Test::Body}}},
      // zoom10: the Cable behind it.
      {.view = "zoom10", .solvedFlag = "num5_Corrected", .needs = all(T("i8_Hit")),
       .code = {3, 6, 7, 8}, .body = "lock1", .openSound = "Slide",
       .offer = takes(9, "cable_taken"),
       .placements = {{.symbol = "Symbol43_264", .view = "zoom35"},
                      {.symbol = "Symbol43copy2_28", .test = Test::Body}}},
      // zoom14: the Lever behind it.
      {.view = "zoom14", .solvedFlag = "num15_Corrected", .needs = all(T("i9_Hit")),
       .code = {3, 6, 9, 5}, .body = "lock1", .openSound = "Slide",
       .offer = takes(13, "lever_taken"),
       .placements = {{.symbol = "Symbol49_268"},
                      {.symbol = "Symbol49copy_212", .view = "zoom30", .test = Test::Body}}},
      // zoom15: stands behind the lever's use (its sound as the use starts), turns as it comes
      // to rest; the Batteries behind it.
      {.view = "zoom15", .solvedFlag = "num12_Corrected", .code = {6, 2, 4, 3}, .body = "lock1",
       .passHidesHints = false, .openSound = "Slide", .restSound = "rotation", .use = "i13_Hit",
       .cues = {sound(2, "lever")}, .offer = takes(14, "batteries_taken", false),
       .placements = {{.symbol = "Symbol50_269", .view = "zoom51"},
                      {.symbol = "Symbol50copy_218", .test = Test::Body}}},
      // zoom17: uses the dog up as it opens; the Piece behind it.
      {.view = "zoom17", .solvedFlag = "num7_Corrected", .needs = all(T("i14_Hit")),
       .code = {4, 6, 5, 3}, .body = "lock1", .openSound = "Slide",
       .offer = takes(16, "piece_taken"), .usesUp = 15,
       .usedUpWords = "The Dog was used up.",
       .placements = {{.symbol = "Symbol54_271", .view = "zoom29"},
                      {.symbol = "Symbol54copy_194", .test = Test::Body}}},
      // zoom19: once the clock and the arrow were seen; uses the piece up; the Mobile behind it.
      {.view = "zoom19", .solvedFlag = "num9_Corrected",
       .needs = all(T("clock_Seen"), T("arrow_Seen")), .code = {7, 5, 9, 3}, .body = "lock1",
       .openSound = "Slide", .offer = takes(17, "mobile_phone"), .usesUp = 16,
       .usedUpWords = "The Paper was used up.",
       .placements = {{.symbol = "Symbol66copy_272"},
                      {.symbol = "Symbol66copy3_208", .view = "zoom53", .test = Test::Body}}},
      // zoom21: behind the Key's use, once the three numbers were seen (the first clip then
      // shows its clue). The twin has a code of its own, no body, silent wheels, no opening
      // sound, and turns input off only as its opening plays.
      {.view = "zoom21", .solvedFlag = "num10_Corrected",
       .needs = all(T("num_Seen1"), T("num_Seen2"), T("num_Seen3")), .code = {7, 10, 7, 6},
       .body = "lock1", .openSound = "Slide",
       .clueShown = all(T("num_Seen1"), T("num_Seen2"), T("num_Seen3")), .use = "i18_Hit",
       .offer = takes(19, "key_taken2"),
       .placements = {{.symbol = "Symbol68copy2_280", .clue = "clue_mc"},
                       // Its wheels' faces start at 6, so its frames 2 5 2 1 read 7 10 7 6.
                       {.symbol = "Symbol68copy_50", .view = "zoom38", .code = {2, 5, 2, 1},
                        .body = "", .turnSound = "", .openSound = "", .hidesHints = false,
                        .inputOffOnPass = false, .firstFace = 6}}},
  };
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol17_250", {.item = 1, .flag = "big_Needle"}},
        {"sdffffffffffffff_248", {.item = 2, .flag = "small_Needle"}},
        {"Symbol103_61", {.item = 7, .flag = "mobile_taken"}},
        {"Symbol106_265", {.item = 10, .flag = "screw_taken"}},
        {"Symbol108_266", {.item = 11, .flag = "cup_taken"}},
        {"Symbol117_270", {.item = 15, .flag = "dog_taken"}},
    };
    r.pictures = {
        {.symbol = "Symbol17_65", .flag = "big_Needle"},
        {.symbol = "sdffffffffffffff_63", .flag = "small_Needle"},
        {.symbol = "Symbol1_204", .flag = "dog_taken", .whole = true},
        {.symbol = "Symbol75copy3_56", .flag = "screw_taken", .whole = true},
        {.symbol = "ghhgghghgh_243", .flag = "cup_taken"},
    };
    r.props = {
        // Opened by a tap on `mc`; the clock then waits for its two needles, the phone's
        // back for its battery, the dog for its piece.
        {.symbol = "Symbol15copy_33",
         .rests = {{.until = "clock_Move", .tap = "mc", .tapSound = "ClickSnd1"},
                   {.at = "end", .until = "i2_Hit"},
                   {.at = "end1", .until = "i1_Hit"}},
         .cues = {off(2), on(17), off(19), on(26), off(28), on(68), stop(69)}},
        {.symbol = "Symbol28_309",
         .rests = {{.until = "B_Move", .tap = "mc", .tapSound = "remote"},
                   {.at = "end", .until = "i6_Hit", .goesOnSound = "remote"}},
         .cues = {off(2), on(14), off(16), sound(29, "remote"), on(85), stop(86)}},
        {.symbol = "cvcvcv_319",
         .rests = {{.until = "D_Move", .tap = "mc", .tapSound = "remote"},
                   {.at = "end", .until = "i14_Hit"}},
         .cues = {off(2), on(18), off(20), sound(20, "battery"), sound(40, "battery"),
                  sound(52, "remote"), on(71), stop(72)}},
        {.symbol = "Symbol64_211",
         .rests = {{.until = "M_Move", .tap = "mc", .tapSound = "mobile"}},
         .cues = {off(2), on(19), stop(20)}},
        // Targets of the drop rules.
        target("Symbol26_23", "i3_Hit", {off(2), sound(19, "Slide"), on(29)},
               {.item = 4, .flag = "cutter_taken"}),
        target("Symbol25_201", "i4_Hit", {off(2), on(54)}, {.item = 5, .flag = "but_taken"}),
        target("Symbol25copy_256", "i4_Hit", {off(2), sound(11, "moving"), on(54)},
               {.item = 5, .flag = "but_taken"}),
        target("Symbol31_186", "i5_Hit", {off(2), on(25)}),
        target("Symbol96_263", "i8_Hit", {off(2), on(16)}),
        target("Symbol41_47", "i8_Hit", {}),
        target("Symbol71_240", "i9_Hit", {off(2), on(48)}, {}, 12, kCupPaperUsedUpWords),
        target("Symbol72_241", "i9_Hit", {off(2), on(27)}, {}, 12, kCupPaperUsedUpWords),
        target("dfdffd_267", "i9_Hit", {off(2), sound(11, "ObjectFix"), on(27)}, {}, 12, kCupPaperUsedUpWords),
        target("Symbol73_312", "i10_Hit",
               {off(2), sound(47, "screwdriver"), sound(81, "screwdriver"),
                sound(114, "screwdriver"), on(159)},
               {.item = 12, .flag = "paper_taken"}),
    };

    r.locks = lockRows();
    r.boards = {swapPuzzleRow()};
    return r;
  }();
  return rows;
}

const engine::BoardRow& swapPuzzle() { return objectRows().boards.front(); }

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());

  lib.link<ZoomDoor>("Symbol86copy2_282");
  lib.link<RoomDoor>("Symbol86copy_57");
}

}  // namespace lf::level04
