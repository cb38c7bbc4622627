#include "levels/level05/objects.h"

#include "levels/level05/logic.h"
#include "platform/movie/library.h"

namespace lf::level05 {

namespace {

using engine::At;
using namespace engine::cue;

constexpr int kStandEnd = 11;    // "end": the open stand that takes the dolls
constexpr int kStandEnd1 = 12;   // "end1": all four placed
constexpr int kLaptopDone = 37;  // the finished screen with the clue

engine::Offer item(int frame, const char* flag) {
  return {.item = frame, .flag = flag, .clearsHints = true};
}

// The code locks: dials `N1..` and a latch `lock1`, each lock drawn by two clips that follow the
// same flags. One clip tests the dials after every tap, its twin when the latch is tapped; one
// stands in the close-up, the other in the room as a picture.
std::vector<engine::CodeLockRow> lockRows() {
  using engine::all;
  using engine::T;
  using Test = engine::CodeLockRow::Test;
  auto behind = [](int frame, const char* flag, const char* child = "oc") {
    return engine::Offer{.item = frame, .flag = flag, .child = child, .clearsHints = true};
  };
  return {
      // The Coin once the emblem was seen.
      {.view = "zoom52", .solvedFlag = "num1_Corrected", .needs = all(T("emiseen")),
       .code = {5, 3, 2}, .body = "lock1", .openSound = "Slide", .offer = behind(2, "C_taken1"),
       .placements = {{.symbol = "Symbol4copy8_237", .view = "main1"},
                      {.symbol = "Symbol4copy3_32", .test = Test::Body}}},
      // A Coin and the Book.
      {.view = "zoom2", .solvedFlag = "num2_Corrected", .needs = all(T("D1_Move")),
       .code = {6, 2, 8, 10}, .body = "lock1", .openSound = "Slide", .offer = behind(2, "C_taken2"),
       .offer2 = behind(5, "book_taken", "oc1"),
       .placements = {{.symbol = "freagegv_242"},
                      {.symbol = "freagegvcopy_190", .view = "main2", .test = Test::Body}}},
      // The Stick and the Paper; its sound comes a frame into the opening.
      {.view = "zoom4", .solvedFlag = "num3_Corrected", .needs = all(T("i5_Hit")),
       .code = {2, 3, 4, 5}, .body = "lock1", .cues = {engine::cue::sound(3, "Slide")},
       .offer = behind(6, "stick_taken"), .offer2 = behind(7, "paper_taken", "oc1"),
       .placements = {{.symbol = "sthsssscopy2_244", .view = "main3"},
                      {.symbol = "sthsssscopy_211", .test = Test::Body}}},
      // Twelve dials, once both seasons were seen: uses item 7 up; a Coin and the Key.
      {.view = "zoom6", .solvedFlag = "num4_Corrected",
       .needs = all(T("winter_Seen"), T("win_Seen")), .code = {8, 7, 6, 5, 4, 2, 8, 6, 9, 7, 2, 10},
       .body = "lock1", .openSound = "dooropen_1", .offer = behind(2, "C_taken3"),
       .offer2 = behind(8, "key_taken", "oc1"), .usesUp = 7,
       .placements = {{.symbol = "uyyddy_247"},
                      {.symbol = "uyyddycopy_50", .view = "main1", .test = Test::Body}}},
      // A Coin.
      {.view = "zoom11", .solvedFlag = "num6_Corrected", .needs = all(T("i12_Hit")),
       .code = {4, 2, 5, 3}, .body = "lock1", .openSound = "Slide", .offer = behind(2, "C_taken4"),
       .placements = {{.symbol = "raewgrtrty_252", .view = "main2"},
                      {.symbol = "raewgrtrtycopy_195", .test = Test::Body}}},
      // Once the key was seen: uses item 8 up; the Magazine.
      {.view = "zoom7", .solvedFlag = "num7_Corrected", .needs = all(T("key_Seen")),
       .code = {7, 3, 6, 5}, .body = "lock1", .openSound = "Slide", .offer = behind(9, "mag_taken"),
       .usesUp = 8,
       .placements = {{.symbol = "arggrg_248"},
                      {.symbol = "arggrgcopy_187", .view = "main2", .test = Test::Body}}},
      // After the lock of num12: the Dollar.
      {.view = "zoom13", .solvedFlag = "num13_Corrected", .needs = all(T("num12_Corrected")),
       .code = {7, 4, 6, 9}, .body = "lock1", .openSound = "Slide",
       .offer = behind(13, "doller_taken"),
       .placements = {{.symbol = "Symbol4copy10_255", .view = "main1"},
                      {.symbol = "Symbol4copy4_40", .test = Test::Body}}},
      // The four-dial lock in front of the Weight and the Laptop; its clue comes in four parts.
      // It uses item 15 up and turns input off again on its frame 4.
      {.view = "zoom15", .solvedFlag = "num9_Corrected",
       .needs = all(T("P1_Seen"), T("P2_Seen"), T("P3_Seen"), T("P4_Seen")),
       .code = {3, 2, 3, 2}, .body = "lock1", .openSound = "dooropen_1",
       .cues = {engine::cue::off(4)}, .offer = {.item = 16, .flag = "weight_taken"},
       .offer2 = {.item = 17, .flag = "lap_taken", .child = "oc1"}, .usesUp = 15,
       .placements = {{.symbol = "ARGEGcopy3_256"},
                      {.symbol = "ARGEGcopy4_45", .view = "main1", .test = Test::Body}}},
  };
}

}  // namespace

// ================================================================ the doll stand

void DollStand::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("D4_Move")) {
      gotoAndStop("end");
      return;
    }
    if (auto mc = getChildByName("mc")) {
      tappable(mc);
      mc->addEventListener(ev::Click, this, &DollStand::movefun1);
    }
  });
  addFrameScript(2, [this] { inputOff(); });
  if (!records_) addFrameScript(10, [this] { inputOn(); });
  addFrameScript(kStandEnd, [this] { rest(); });
  addFrameScript(kStandEnd1, [this] {
    stop();
    if (records_) {
      save("num12_Corrected");
      gotoAndStop(totalFrames());
    } else if (flag("num12_Corrected")) {
      gotoAndStop(totalFrames());
    }
  });
  addFrameScript(totalFrames(), [this] { stop(); });
}

void DollStand::movefun1(Event&) {
  if (records_) {
    hideHints();
    sound("Slide");
  }
  save("D4_Move");
  gotoAndPlay(2);
}

void DollStand::rest() {
  stop();
  if (records_) inputOn();
  if (flag("Bsolved")) {
    gotoAndStop("end1");
    return;
  }
  for (int k = 1; k <= 4; ++k)
    if (auto h = getChildByName("H" + std::to_string(k)))
      h->setVisible(flag("Bhit" + std::to_string(k)));
}

// ================================================================ the laptop

void Laptop::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("Shit3")) {
      gotoAndStop(kLaptopDone);
      return;
    }
    if (auto mc = getChildByName("mc")) {
      tappable(mc);
      mc->addEventListener(ev::Click, this, &Laptop::clickFun);
    }
  });
  addFrameScript(kLaptopDone, [this] {
    stop();
    save("paper_Seen");
    save("scroll_taken");
  });
}

void Laptop::clickFun(Event&) {
  hideHints();
  save("Asolved");
  save("Shit3");
  gotoAndStop(kLaptopDone);
  sound("keybrd");
}

// ================================================================ the final door

void FinalDoor::init() {
  addFrameScript(1, [this] {
    stop();
    if (flag("finaldoor"))
      gotoAndStop(37);
    else if (flag("i20_Hit"))
      gotoAndPlay(2);
  });
  addCues({engine::cue::off(2), engine::cue::sound(10, "KeyOpen"),
           engine::cue::sound(18, "Rezado"), engine::cue::on(36)},
          // The step is recorded with `finaldoor` at the last frame: a quit halfway takes it again.
          {{18, {[this] {
              if (auto* mc = logic()) mc->progressStepPending();
            }}}});
  addFrameScript(37, [this] {
    stop();
    save("finaldoor");
    inputOn();
    if (auto* mc = logic()) mc->finishLevel();
  });
}

// ================================================================ rows

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.props = {
        // Movers: a tap on `mc` moves them aside.
        {.symbol = "photo_209",
         .rests = {{.until = "D1_Move", .tap = "mc", .tapSound = "Slide"}},
         .cues = {off(2), on(At::last())}},
        {.symbol = "Symbol3copy6_27",
         .rests = {{.until = "D2_Move", .tap = "mc", .tapSound = "ClickSnd1"}},
         .cues = {off(2), sound(2, "Slide"), on(At::last())},
         .offer = item(10, "candle_taken")},
        {.symbol = "Symbol6copy10_22",
         .rests = {{.until = "BB_Move", .tap = "mc", .tapSound = "ClickSnd1"},
                   {.at = "end", .until = "i5_Hit"}},
         .cues = {off(2), on("end"), off("ss"), sound(36, "book"), sound(59, "book"),
                  on(At::last())}},
        // The fire-lighting screen: uncovered, the lens, then the match lights the fire stick.
        {.symbol = "screen_249",
         .rests = {{.until = "C_Move", .tap = "mc", .tapSound = "ClickSnd1"},
                   {.at = 2, .until = "i9_Hit"},
                   {.at = "end", .until = "i6_Hit"}},
         .cues = {off(3), on("end"), off("ss"), sound(33, "fire"), on(At::last())},
         .offer = item(11, "fire_Stick")},
        {.symbol = "sthsssscopy3_215",
         .rests = {{.until = "i14_Hit"}},
         .cues = {off(2), sound(11, "KeyOpen"), sound(18, "Slide"), on(At::last())},
         .offer = item(15, "dolla_taken")},
        {.symbol = "agvrgwqwq_221",
         .rests = {{.until = "i18_Hit"}, {.at = "end", .until = "i19_Hit"}},
         .cues = {off(2), sound(11, "key1"), on("end"), off("ss"), sound("ss", "magnet"),
                  sound(101, "key1"), on(At::last())},
         .offer = item(20, "key_taken6")},
        // The candle holder waits open on frame 2 for the fire candle.
        {.symbol = "ARGEGcopy2_36",
         .rests = {{.until = "D_Move", .tap = "mc", .tapSound = "Slide1"},
                   {.at = 2, .until = "i12_Hit"},
                   {.at = 31, .until = "num6_Corrected"}},
         .cues = {off(3), sound(10, "candle"), on(31)}},
        {.symbol = "Symbol15_290",
         .rests = {{.until = "i11_Hit"}},
         .cues = {off(2), sound(11, "fire"), on(At::last())},
         .offer = item(12, "candle_Fire")},
        {.symbol = "Symbol20_293",
         .rests = {{.until = "doller_Move", .tap = "mc", .tapSound = "dollar"}},
         .offer = item(14, "key_taken1")},
        {.symbol = "Symbol22_257",
         .rests = {{.until = "Deer_Move", .tap = "mc"}, {.at = "end", .until = "i16_Hit"}},
         .cues = {off(2), on("end"), off("ss"), sound(31, "weight"), sound(31, "Slide"),
                  on(At::last())},
         .offer = item(18, "key_taken3")},
        // The door of zoom19 opens into zoom20; input stays off until the final door.
        {.symbol = "DOOR_Acopy_270",
         .rests = {{.until = "i20_Hit"}},
         .cues = {off(2), sound(10, "KeyOpen")},
         .atEnd = [](engine::ObjectClip& o) {
           if (auto* mc = o.logic()) mc->gotoAndStop("zoom20");
         }},
        // Pictures in the rooms that follow the objects of their close-ups.
        {.symbol = "DOOR_Acopy2_17", .rests = {{.until = "i20_Hit"}}, .inputOnAtEnd = true},
        {.symbol = "screencopy2_176",
         .rests = {{.until = "C_Move"},
                   {.at = 2, .until = "i9_Hit"},
                   {.at = "end", .until = "i6_Hit"},
                   {.at = 49, .until = "fire_Stick"}}},
        {.symbol = "dfdfdfdfdfdfdfdfdfdfdfdfdfdfdf_228",
         .rests = {{.until = "Deer_Move"},
                   {.at = "end", .until = "i16_Hit"},
                   {.at = 44, .until = "key_taken3"}}},
    };
    // The rings' clue paper (item 21) lies in iner8 beside the clue pieces, once the four-dial
    // lock is open. It is no step of the level's progress: the bar fills with the 34 others.
    engine::Offer paper = item(21, "cluepaper_taken");
    paper.step = false;
    r.pickUps = {{"Paper5_21", paper}};
    r.locks = lockRows();
    using Board = engine::BoardRow;
    r.boards = {{
        .symbol = "pop_57",
        .view = "zoom17",
        .move = Board::Move::Turn,
        .cell = "i",
        .start = {1, 1, 3, 2, 3, 4, 4, 4, 1, 3, 2, 2},
        .goal = {2, 3, 2, 2, 3, 1, 3, 1, 4, 4, 1, 4},
        .rings = {{1, 4, 6, 3}, {2, 5, 7, 4}, {6, 9, 11, 8}, {7, 10, 12, 9}},
        .button = "n",
        .needs = engine::all(engine::T("paper_Seen")),
        .solvedFlag = "puzzlesolved17",
        // Input stays on until the opening starts.
        .inputOffOnSolve = false,
        .solvedDelayMs = 300,
        .cues = {off(2), sound(3, "Slide"), on(At::last())},
        .refreshesSkip = 2,
        .usesUp = 17,
        .usesUpAt = 2,
        .offer = item(19, "magnet_taken"),
        // The rings' clue paper leaves the strip with the opened rings, and the opening says
        // what it took (the Laptop left at its start): said once, as the paper goes.
        .atEnd = [](engine::ObjectClip& o) {
          engine::GameMc* m = o.logic();
          if (!m) return;
          bool paperHeld = false;
          if (const ArrayPtr& strip = m->invFrameHint)
            for (size_t k = 0; k < strip->length(); ++k)
              paperHeld = paperHeld || strip->get(k).toNumber() == 21;
          m->visiblefalse(21);
          if (paperHeld) m->showWords(kRingsTookWords, 4000);
        },
    }};
    return r;
  }();
  return rows;
}

// ================================================================ the clue pieces of iner8

void CluePiece::init() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(flagFrame_, [this] {
    stop();
    save(flag_);
  });
  addFrameScript(totalFrames(), [this] { gotoAndStop(1); });
}

void PiecePanel::init() {
  addFrameScript(1, [this] { gotoAndStop(2); });
  addFrameScript(2, [this] {
    stop();
    for (int k = 1; k <= 4; ++k)
      if (auto piece = getChildByName("N" + std::to_string(k))) {
        tappable(piece);
        piece->addEventListener(ev::Click, this, &PiecePanel::clickFun2);
      }
  });
}

void PiecePanel::clickFun2(Event& e) {
  auto piece = e.currentTargetAs<MovieClip>();
  if (!piece) return;
  hideHints();
  piece->gotoAndStop(piece->currentFrame() + 1);
  sound("peng");
}

void linkObjects(Library& lib) {
  engine::linkObjects(lib, objectRows());
  lib.link("STANDcopy_253", [] { return std::make_shared<DollStand>(true); });
  lib.link("STANDcopy2_226", [] { return std::make_shared<DollStand>(false); });
  lib.link<Laptop>("LAPTOPcopy_300");
  lib.link<FinalDoor>("DOOR_A_271");
  // Each piece, its flag and the frame that sets it.
  struct Piece {
    const char* symbol;
    const char* flag;
    int frame;
  };
  for (const Piece& p : {Piece{.symbol = "qwerrtyujgcbhcopy2_296", .flag = "P1_Seen", .frame = 4},
                         Piece{.symbol = "qwerrtyujgcbhcopy5_297", .flag = "P2_Seen", .frame = 3},
                         Piece{.symbol = "qwerrtyujgcbhcopy8_328", .flag = "P3_Seen", .frame = 4},
                         Piece{.symbol = "qwerrtyujgcbhcopy4_299", .flag = "P4_Seen", .frame = 3}})
    lib.link(p.symbol, [flag = p.flag, frame = p.frame] {
      return std::make_shared<CluePiece>(flag, frame);
    });
  lib.link<PiecePanel>("Symbol41_294");
}

}  // namespace lf::level05
