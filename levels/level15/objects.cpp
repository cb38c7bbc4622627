#include "levels/level15/objects.h"

#include "levels/level15/items.h"

namespace lf::level15 {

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
    return r;
  }();
  return rows;
}

}  // namespace lf::level15
