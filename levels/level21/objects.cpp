#include "levels/level21/objects.h"

#include "levels/level21/items.h"

namespace lf::level21 {

namespace {

using engine::all;
using engine::T;
using engine::cue::off;
using engine::cue::on;
using engine::cue::sound;

// Every lock waits this long after its solving tap before its opening plays.
constexpr double kOpenDelayMs = 400;

engine::Offer item(int frame, const char* flag, const char* child = "pt1") {
  return {.item = frame, .flag = flag, .child = child};
}

// The dial locks: dials N1.. that wrap, tested only by a tap on the lock picture `lockMc`; a
// wrong code or a missing clue is silent.
std::vector<engine::CodeLockRow> lockRows() {
  auto lock = [](const char* symbol, const char* view, const char* flag, const char* clue,
                 int notice, std::vector<int> code, int inputOnAt) {
    return engine::CodeLockRow{.symbol = symbol, .view = view, .solvedFlag = flag,
                               .needs = all(T(clue)), .clueFlag = clue, .notice = notice,
                               .code = std::move(code), .wheel = "N",
                               .test = engine::CodeLockRow::Test::Body, .body = "lockMc",
                               .wrongSound = "", .openDelayMs = kOpenDelayMs,
                               .openSound = "Slide1", .wraps = true,
                               .cues = {on(inputOnAt)}};
  };
  std::vector<engine::CodeLockRow> r;
  // Lock 1 (zoom5): the rock's water shows its code.
  auto l1 = lock("Symbol55copy4_56", "zoom5", "num1_Corrected", "Clue1_Saw", 5, {4, 3, 2}, 15);
  l1.offer = item(kDiamond2, "diamond_taken2");
  l1.offer2 = item(kSnakeEye1, "snakediamond_taken1", "pt2");
  r.push_back(l1);
  return r;
}

// A one-tap reveal: a tap on its area saves `flag` and plays it on with input off.
engine::PropRow reveal(const char* symbol, const char* flag, const char* tap, const char* tapSound,
                       std::vector<engine::Cue> cues, engine::Offer offer = {}) {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol,
          .rests = {{.until = flag, .goesOnSound = "", .tap = tap, .tapSound = tapSound}},
          .cues = std::move(cues),
          .inputOnAtEnd = true,
          .hidesHintsAtEnd = false,
          .offer = std::move(offer)};
}

// A clip an item use plays from frame 2 with input off, resting on its last frame.
engine::PropRow result(const char* symbol, const char* flag, std::vector<engine::Cue> cues) {
  cues.insert(cues.begin(), off(2));
  return {.symbol = symbol, .rests = {{.until = flag}}, .cues = std::move(cues), .inputOnAtEnd = true};
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        {"Symbol42_49", item(kStone, "stone_taken1")},  // the stone of zoom6
    };
    // The cover of zoom3 (puzzle 7): a tap anywhere on it opens it.
    engine::PropRow cover =
        reveal("Symbol10copy3_114", "puzzlesolved7", "hit", "", {sound(2, "Slide1"), on(13)},
               item(kDiamond1, "diamond_taken1"));
    // The six stone slabs of zoom8 slide aside in turn after one tap; the slabs moved are
    // recorded once they all stand aside, with the diamond and the snake eye on offer.
    engine::PropRow slabs = reveal("Symbol17_43", "open1", "mc", "ClickSnd1",
                                   {sound(2, "StoneSlide"), off(21), sound(21, "StoneSlide"),
                                    off(36), sound(36, "StoneSlide"), off(55),
                                    sound(55, "StoneSlide"), on(68), off(70),
                                    sound(70, "StoneSlide"), off(84), sound(84, "StoneSlide"),
                                    on(103)},
                                   item(kDiamond3, "diamond_taken3"));
    slabs.atEnd = [](engine::ObjectClip& o) {
      for (int k = 2; k <= 6; ++k)
        if (!o.flag("open" + std::to_string(k))) o.save("open" + std::to_string(k));
      o.offer(item(kSnakeEye2, "snakediamond_taken2", "pt2"));
    };
    // The rock of zoom4: the stone sets its water flowing, which shows clue 1.
    engine::PropRow rock = result("Symbol119_331", "stone_hit1", {sound(50, "WaterFlow")});
    rock.setsFlag = "Clue1_Saw";
    r.props = {cover, slabs, rock};
    r.locks = lockRows();
    return r;
  }();
  return rows;
}

}  // namespace lf::level21
