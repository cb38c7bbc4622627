#include "levels/level13/hints.h"

#include <array>
#include <vector>

#include "levels/level13/items.h"
#include "levels/level13/scenes.h"

namespace lf::level13 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::HintEnd;
using engine::HintPart;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::rows;
using engine::T;

// The row kinds, each holding while its flag is still false: the way to path frame n in its
// room, an item of the strip, a lock's hint card, a free hand in the view, a scene hint.
constexpr HintRow way(std::string_view flag, int n, int charge, Opener o = Opener::None) {
  return engine::hintPath(all(F(flag)), n, charge, roomOfIndex(n), o);
}
constexpr HintRow item(std::string_view flag, int frame, int charge) {
  return engine::hintItem(all(F(flag)), frame, charge);
}
constexpr HintRow card(std::string_view flag, int n, int charge) {
  return engine::hintCard(all(F(flag)), n, charge);
}
constexpr HintRow hand(std::string_view flag, int n) { return engine::hintPointer(all(F(flag)), n); }
constexpr HintRow scene(std::string_view flag, int n) { return engine::hintScene(all(F(flag)), n); }
constexpr HintRow down() { return engine::hintBack(always()); }

// The level's solution from the first trophy to the third piece, the steps the long lists share.
// In an inner view a way first shows again the slot of the item that opened the view.
constexpr std::array<HintRow, 41> solution(Opener o) {
  return {{
      way("trophy1_taken", 1, 1, o),        // 1: the first trophy on main1's shelf
      way("paper_taken", 12, 12, o),        // 2: zoom9
      way("trophy2_taken", 3, 3, o),        // 3: the second trophy
      way("glass_taken", 16, 16, o),        // 4: zoom8, a trophy on its place
      item("i11_Hit", kGlass, 16),          // 5: the glass opens iner2
      way("key2_taken", 17, 17, o),         // 6: zoom10's big digit lock
      way("i12_Hit", 6, 6, o),              // 7: zoom11, the door to main2
      way("tab_taken", 27, 27, o),          // 8: zoom1, a trophy on its place
      way("mcard_taken", 13, 13, o),        // 9: zoom2
      item("i5_Hit", kTab, 16),             // 10: the tab opens iner1
      way("switchbox_taken", 10, 13, o),    // 11: zoom3's bird lock
      way("i6_Hit", 15, 13, o),             // 12: zoom4, the shapes screen
      way("ball_taken", 11, 13, o),         // 13: zoom5's shape lock
      way("i7_Hit", 5, 16, o),              // 14: zoom6's path board and the ball
      way("key1_taken", 5, 28, o),          // 15: zoom6's key
      way("i8_Hit", 19, 19, o),             // 16: zoom7, the piece drawer
      way("piece1_taken", 19, 19, o),       // 17: zoom7's piece
      way("bag_taken", 8, 8, o),            // 18: zoom12
      item("bagclue_seen", kBag, 16),       // 19: the bag opens iner3
      way("design3_corrected", 9, 9, o),    // 20: zoom13's design lock
      way("bobin_taken", 9, 9, o),          // 21: zoom13's bobbin
      way("magnifier_taken", 14, 14, o),    // 22: zoom14
      item("i15_Hit", kBobbin, 48),         // 23: the bobbin opens iner4
      way("letters2_corrected", 20, 20, o), // 24: zoom15's small digit lock
      way("cd_taken", 20, 20, o),           // 25: zoom15's disc
      way("i16_Hit", 25, 25, o),            // 26: zoom16, the video player
      way("nums_corrected", 23, 17, o),     // 27: zoom17's number lock
      way("piece2_taken", 23, 17, o),       // 28: zoom17's piece
      way("trophy3_taken", 2, 2, o),        // 29: the third trophy
      way("i3_Hit", 24, 24, o),             // 30: zoom18, a trophy on its place
      way("cutter_taken", 24, 24, o),       // 31: zoom18's cutter
      way("i18_Hit", 4, 4, o),              // 32: zoom19, the umbrella case
      way("umberlla_taken", 4, 4, o),       // 33: zoom19's umbrella
      item("umberllaclue_seen", kUmbrella, 55),  // 34: the umbrella opens iner5
      way("color_corrected", 21, 21, o),    // 35: zoom20's colour lock
      way("pin_taken", 21, 21, o),          // 36: zoom20's watch lever
      way("i20_Hit", 26, 26, o),            // 37: zoom21, the lever into the watch
      way("lever_click", 26, 26, o),        // 38: zoom21, the watch wound
      way("num2_corrected", 22, 22, o),     // 39: zoom22's number lock
      way("colorclue_seen", 22, 27, o),     // 40: zoom22's opening shows the colours
      way("piece3_taken", 18, 27, o),       // 41: zoom23's colour buttons and piece
  }};
}

constexpr std::array<HintRow, 41> kSteps = solution(Opener::None);
constexpr std::array<HintRow, 41> kInnerSteps = solution(Opener::Show);
constexpr int kPieces[] = {kPiece};

// Steps `from` to `to`, as every view takes them; step `n` alone, or with another charge.
HintPart R(int from, int to) { return engine::steps(kSteps, from, to); }
HintPart R(int n) { return R(n, n); }
HintRow step(int n, int charge, const std::array<HintRow, 41>& s = kSteps) {
  HintRow r = s[static_cast<size_t>(n - 1)];
  r.chargeId = charge;
  return r;
}
HintPart inner(int n) { return engine::steps(kInnerSteps, n, n); }

// Steps `from` to `to`, each only while `flag` is still false as well.
HintPart whileFalse(std::string_view flag, int from, int to) {
  std::vector<HintRow> out;
  for (int n = from; n <= to; ++n) {
    HintRow r = kSteps[static_cast<size_t>(n - 1)];
    r.when.tests[r.when.count++] = F(flag);
    out.push_back(r);
  }
  return rows(std::move(out));
}

// A view with a trophy place: once the place holds its trophy, the hand on what it gives until
// taken, then the way back; with a trophy taken, the trophy's slot; else the way to a trophy.
std::vector<HintPart> trophyTest(std::string_view placed, std::string_view gives, int handFrame,
                                 int itemCharge, HintRow toTrophy) {
  return {rows({engine::hintPointer(all(T(placed), F(gives)), handFrame),
                engine::hintBack(all(T(placed))),
                engine::hintItem(any(T("trophy1_taken"), T("trophy2_taken"), T("trophy3_taken")),
                                 kTrophy, itemCharge),
                toTrophy, down()})};
}

std::vector<HintPartsPlan> plans() {
  return {
      // The rooms' own rows, ahead of their scans: the trophies of main1's shelf and the way
      // into zoom1 as scene hints; the pointers of main3 and main4 all charged as 14.
      {.label = "main1",
       .parts = {rows({scene("trophy1_taken", 1), scene("trophy2_taken", 3),
                       scene("trophy3_taken", 2)})}},
      {.label = "main2", .parts = {rows({scene("tab_taken", 27)})}},
      {.label = "main3",
       .parts = {rows({way("paper_taken", 12, 14), way("mcard_taken", 13, 14),
                       way("magnifier_taken", 14, 14), way("glass_taken", 16, 14),
                       way("key2_taken", 17, 14), way("i6_Hit", 15, 14)})}},
      {.label = "main4",
       .parts = {rows({way("cutter_taken", 24, 14), way("pin_taken", 21, 14),
                       way("lever_click", 26, 14), way("colorclue_seen", 22, 14),
                       way("music_on", 25, 14), way("piece2_taken", 23, 14)})}},

      {.label = "zoom1", .parts = trophyTest("i1_Hit", "tab_taken", 2, 16, step(1, 14))},
      {.label = "zoom2", .parts = {rows({hand("mcard_taken", 3), down()})}},
      {.label = "zoom3",
       .parts = {R(1), R(8, 10),
                 rows({card("bird_corrected", 1, 460), hand("switchbox_taken", 4), down()})}},
      {.label = "zoom4",
       .parts = {R(1), whileFalse("tab_taken", 2, 8), R(9, 11),
                 rows({item("i6_Hit", kSwitchbox, 16), way("shapes_corrected", 11, 11)})}},
      {.label = "zoom5",
       .parts = {R(1), R(8, 12),
                 rows({card("shapes_corrected", 2, 13), hand("ball_taken", 5), down()})}},
      {.label = "zoom6",
       .parts = {R(1, 13), rows({card("way_corrected", 3, 130), item("i7_Hit", kBall, 750),
                                 hand("key1_taken", 11), down()})}},
      {.label = "zoom7",
       .parts = {R(1), whileFalse("tab_taken", 2, 8), R(9, 10),
                 rows({step(11, 10), step(12, 15), step(13, 11), step(14, 5), step(15, 5),
                       item("i8_Hit", kKey, 29), hand("piece1_taken", 25), down()})}},
      {.label = "zoom8", .parts = trophyTest("i2_Hit", "glass_taken", 7, 16, step(3, 3))},
      {.label = "zoom9", .parts = {rows({hand("paper_taken", 8), down()})}},
      {.label = "zoom10",
       .parts = {R(2, 5), rows({card("letters_corrected", 4, 46), hand("key2_taken", 9), down()})}},
      {.label = "zoom11",
       .parts = {R(2, 5), rows({step(6, 16), item("i12_Hit", kKey2, 16),
                                engine::hintPointer(always(), 10)})}},
      {.label = "zoom12", .parts = {R(2, 5), rows({step(6, 16)}), R(7), rows({hand("bag_taken", 12), down()})}},
      {.label = "zoom13",
       .parts = {R(2, 5), rows({step(6, 16)}), R(7), R(18, 19),
                 rows({card("design3_corrected", 5, 800), hand("bobin_taken", 13), down()})}},
      {.label = "zoom14", .parts = {rows({hand("magnifier_taken", 14), down()})}},
      {.label = "zoom15",
       .parts = {R(2, 5), rows({step(6, 16)}), R(7), R(18, 23),
                 rows({card("letters2_corrected", 6, 49), hand("cd_taken", 16), down()})}},
      {.label = "zoom16",
       .parts = {R(2, 5), rows({step(6, 16)}), R(7), R(18, 25),
                 rows({hand("switch_on", 24), item("i16_Hit", kDisc, 51),
                       engine::hintPath(always(), 23, 23, roomOfIndex(23))})}},
      {.label = "zoom17",
       .parts = {R(2, 5), rows({step(6, 16)}), R(7), R(18, 26),
                 rows({card("nums_corrected", 7, 600), hand("piece2_taken", 17), down()})}},
      {.label = "zoom18", .parts = trophyTest("i3_Hit", "cutter_taken", 18, 53, step(29, 2))},
      {.label = "zoom19",
       .parts = {R(29, 31), rows({item("i18_Hit", kCutter, 54), hand("umberlla_taken", 19), down()})}},
      {.label = "zoom20",
       .parts = {R(29, 34), rows({card("color_corrected", 8, 56), hand("pin_taken", 20), down()})}},
      {.label = "zoom21",
       .parts = {R(29, 36), rows({item("i20_Hit", kLever, 56), hand("lever_click", 22), step(39, 20)})}},
      {.label = "zoom22", .parts = {R(29, 38), rows({card("num2_corrected", 9, 57)}), R(41)}},
      {.label = "zoom23",
       .parts = {R(29, 39), rows({step(40, 22), card("color_Clicked", 10, 58), hand("piece3_taken", 23),
                                  down()})}},
      // A piece in the strip first, whichever it is (one id for all three); else the whole way.
      {.label = "zoom25",
       .parts = {rows({engine::hintScan(always(), kPieces, 59, 0, false)}), R(1, 41)}},

      {.label = "iner1",
       .parts = {inner(9), rows({item("i5_Hit", kMemoryCard, 60), step(11, 10, kInnerSteps)})}},
      {.label = "iner2", .parts = {inner(2), rows({item("i11_Hit", kPaper, 61)}), inner(6)}},
      {.label = "iner3", .parts = {rows({hand("bag_open", 15)}), inner(21)}},
      {.label = "iner4", .parts = {inner(22), rows({item("i15_Hit", kMagnifier, 50)}), inner(25)}},
      {.label = "iner5", .parts = {rows({hand("umberlla_open", 21)}), inner(36)}},
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(plans());
  return book;
}

std::vector<engine::RoomScan> roomScans() {
  // The close-ups of each room in hint order, the first still shown; main1's never runs out
  // (its exit door is never hidden), the others end on the way back.
  return {
      {.room = "main1", .first = 4, .last = 7, .fallback = HintEnd::nothing()},
      {.room = "main2", .first = 8, .last = 11, .fallback = HintEnd::back()},
      {.room = "main3", .first = 12, .last = 20, .fallback = HintEnd::back()},
      {.room = "main4", .first = 21, .last = 26, .fallback = HintEnd::back()},
  };
}

}  // namespace lf::level13
