#include "levels/level16/hints.h"

#include <array>
#include <vector>

#include "levels/level16/items.h"
#include "levels/level16/logic.h"

namespace lf::level16 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::HintEnd;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::rows;
using engine::steps;
using engine::T;

// The step kinds: the glow of room path n in `room` (charged as n), an item of the strip
// (charged as 100 + its frame), a hint card (200 + the card), a hand in the close-up (free),
// the back button (free).
constexpr HintRow glow(Cond c, int n, std::string_view room, Opener o = Opener::None) {
  return engine::hintPath(c, n, n, room, o);
}
constexpr HintRow item(Cond c, int f, std::string_view inRoom = {}) {
  return engine::hintItem(c, f, 100 + f, Opener::None, 0, inRoom);
}
constexpr HintRow text(Cond c, int t, std::string_view inRoom = {}) {
  return engine::hintCard(c, t, 200 + t, inRoom);
}
constexpr HintRow hand(Cond c, int d) { return engine::hintPointer(c, d); }
constexpr HintRow down() { return engine::hintBack(always()); }
constexpr Cond no(const char* flag) { return all(F(flag)); }

// ---- the rooms' own rows ----

// main1, once its close-ups are done: the Rat's place (zoom1's glow), the Rat used, the Star, and
// the Pearl of zoom15 brought back for the Feathers.
constexpr std::array<HintRow, 5> kMain1{{
    glow(no("rat_taken1"), 8, "main1"),
    item(no("i24_Hit"), kRat),
    glow(no("star_taken2"), 46, "main1"),
    glow(all(T("orange_taken1"), F("i46_Hit")), 8, "main1"),
    down(),
}};
// zoom7, once its close-ups are done: the card of the loop that leads to zoom15, then its Pearl.
constexpr std::array<HintRow, 3> kZoom7{{
    text(no("i15_Hit"), 7),
    glow(no("orange_taken1"), 45, "zoom7"),
    down(),
}};
constexpr std::array<HintRow, 2> kZoom45{{glow(no("i16_Hit"), 37, "zoom45"), down()}};
// zoom48: the shaken chest, then the fallen feathers, before its close-ups.
constexpr std::array<HintRow, 2> kZoom48{{
    glow(no("puzzle_solvd7"), 42, "zoom48"),
    glow(any(F("mleaf_taken4"), F("mleaf_taken5"), F("mleaf_taken6"), F("mleaf_taken7"),
             F("mleaf_taken8"), F("mleaf_taken9")),
         50, "zoom48"),
}};

// ---- the catch-up runs: the earlier parts of the solution, each a way back to its hub ----

constexpr std::array<HintRow, 9> kRun1{{
    glow(no("rope_taken2"), 2, "main1"),   glow(no("rope_taken1"), 5, "main1"),
    glow(no("leaf_taken3"), 3, "main1"),   glow(no("leaf_taken2"), 4, "main1"),
    glow(no("leaf_taken1"), 6, "main1"),   glow(no("leaf_taken5"), 9, "zoom7"),
    glow(no("Clue_saw1"), 13, "zoom7"),    glow(no("leaf_taken6"), 14, "zoom7"),
    glow(no("leaf_taken4"), 12, "zoom7"),
}};
constexpr std::array<HintRow, 2> kRun2{{
    glow(no("handle_taken2"), 11, "zoom7"),
    glow(no("Handle_clk"), 8, "main1"),
}};
constexpr std::array<HintRow, 1> kRun3{{glow(no("clue_taken1"), 8, "main1")}};
constexpr std::array<HintRow, 3> kRun4{{
    glow(no("moon_taken1"), 20, "zoom18"),
    glow(no("axe_taken1"), 21, "zoom18"),
    glow(no("pendent_taken1"), 22, "zoom18"),
}};
constexpr std::array<HintRow, 5> kRun5{{
    glow(no("eye_taken3"), 1, "main1"), glow(no("eye_taken4"), 2, "main1"),
    glow(no("eye_taken1"), 10, "zoom7"), glow(no("eye_taken2"), 11, "zoom7"),
    glow(no("pearl_taken1"), 7, "main1"),
}};
constexpr std::array<HintRow, 3> kRun6{{
    glow(no("fruit_taken1"), 17, "zoom18"),
    glow(no("koondu_taken1"), 18, "zoom18"),
    glow(no("rat_taken1"), 19, "zoom18"),
}};
constexpr std::array<HintRow, 10> kRun7{{
    glow(no("head_taken1"), 24, "zoom29"),   glow(no("wood_taken2"), 25, "zoom29"),
    glow(no("square_taken5"), 26, "zoom29"), glow(no("square_taken2"), 27, "zoom29"),
    glow(no("square_taken7"), 28, "zoom29"), glow(no("square_taken6"), 29, "zoom29"),
    glow(no("square_taken3"), 30, "zoom29"), glow(no("square_taken1"), 31, "zoom29"),
    glow(no("i49_Hit"), 33, "zoom29"),       glow(no("square_taken4"), 36, "zoom29"),
}};
constexpr std::array<HintRow, 5> kRun8{{
    glow(no("mleaf_taken1"), 38, "zoom48"),
    glow(no("mleaf_taken2"), 39, "zoom48"),
    glow(no("mleaf_taken3"), 41, "zoom48"),
    glow(no("puzzle_solvd7"), 42, "zoom48"),
    // The chest opened (the row before holds while it is not): a fallen feather still there.
    glow(any(F("mleaf_taken4"), F("mleaf_taken5"), F("mleaf_taken6"), F("mleaf_taken7"),
             F("mleaf_taken8"), F("mleaf_taken9")),
         50, "zoom48"),
}};

// A run as an inner view takes it: each way back first shows again the slot that opened it.
template <size_t N>
constexpr std::array<HintRow, N> shown(std::array<HintRow, N> r) {
  for (HintRow& x : r) x.opener = Opener::Show;
  return r;
}
constexpr auto kRun1Shown = shown(kRun1);
constexpr auto kRun5Shown = shown(kRun5);
constexpr auto kRun8Shown = shown(kRun8);

constexpr std::array<int, 4> kEyePieces{kEyePiece1, kEyePiece1 + 1, kEyePiece1 + 2,
                                        kEyePiece1 + 3};
constexpr std::array<int, 4> kEyePieceCharges{110, 111, 112, 113};
constexpr std::array<int, 1> kBoxes{kBox};
constexpr std::array<int, 1> kSymbols{kSymbol};

// A close-up whose steps are all its own.
HintPartsPlan own(std::string_view label, std::vector<HintRow> r) {
  return {.label = label, .parts = {rows(std::move(r))}};
}

std::vector<HintPartsPlan> plans() {
  return {
      // The rooms.
      {.label = "main1", .parts = {steps(kMain1)}},
      {.label = "zoom7", .parts = {steps(kZoom7)}},
      {.label = "zoom45", .parts = {steps(kZoom45)}},
      {.label = "zoom48", .parts = {steps(kZoom48)}},
      // The close-ups of main1.
      own("zoom58", {hand(no("eye_taken3"), 1), down()}),
      own("zoom59", {hand(no("eye_taken4"), 2), hand(no("rope_taken2"), 3), down()}),
      own("zoom60",
          {engine::hintScanCharged(always(), kEyePieces, kEyePieceCharges, false),
           glow(no("eye_taken3"), 1, "main1"), glow(no("eye_taken4"), 2, "main1"),
           glow(no("eye_taken1"), 10, "zoom7"), glow(no("eye_taken2"), 11, "zoom7"),
           hand(no("pearl_taken1"), 4), down()}),
      {.label = "zoom1",
       .parts = {steps(kRun1),
                 rows({item(no("maalai_taken1"), kRopeCoil), item(no("i45_Hit"), kWreath),
                       glow(no("handle_taken2"), 11, "zoom7"), item(no("i47_Hit"), kHandle),
                       hand(no("Handle_clk"), 5), hand(no("clue_taken1"), 20),
                       hand(no("teye_taken2"), 6),
                       // With the door open, main1 points here until the Feathers are used:
                       // the way on is through one of its passages, or back to main1 for the
                       // Rat and the Star there, or to the statue of zoom16 for the Circle.
                       hand(no("rat_taken1"), 6),
                       engine::hintBack(any(F("i24_Hit"), F("star_taken2"))),
                       glow(no("wheel_taken1"), 16, "zoom7"), hand(no("i46_Hit"), 59),
                       down()})}},
      own("zoom2", {hand(no("puzzle_solvd1"), 7), hand(no("rope_taken1"), 7), down()}),
      own("zoom3", {glow(no("rope_taken1"), 5, "main1"), item(no("i3_Hit"), kRope),
                    hand(no("leaf_taken1"), 8), down()}),
      own("zoom4", {hand(no("leaf_taken2"), 9), down()}),
      own("zoom5", {hand(no("leaf_taken3"), 10), down()}),
      // The close-ups of zoom7.
      own("zoom8", {hand(no("puzzle_solvd2"), 11), hand(no("leaf_taken4"), 12), down()}),
      own("zoom9", {hand(no("leaf_taken5"), 13), down()}),
      own("zoom10", {glow(no("num1_Corrected"), 14, "zoom7"), down()}),
      own("zoom11", {glow(no("Clue_saw1"), 13, "zoom7"), text(no("num1_Corrected"), 1),
                     hand(no("leaf_taken6"), 14), down()}),
      own("zoom12", {hand(no("eye_taken1"), 15), down()}),
      own("zoom13", {hand(no("eye_taken2"), 16), hand(no("puzzle_solvd18"), 17),
                     hand(no("handle_taken2"), 17), down()}),
      {.label = "zoom14",
       .parts = {steps(kRun1), steps(kRun2), steps(kRun6),
                 rows({item(no("i24_Hit"), kRat, "main1"), glow(no("star_taken2"), 46, "main1"),
                       item(no("i48_Hit"), kStar), hand(no("reeper_taken1"), 18), down()})}},
      {.label = "zoom15",
       .parts = {steps(kRun1), steps(kRun2), steps(kRun6),
                 rows({item(no("i24_Hit"), kRat, "main1"), glow(no("star_taken2"), 46, "main1"),
                       glow(no("reeper_taken1"), 15, "zoom7"), item(no("i15_Hit"), kWeapon),
                       hand(no("orange_taken1"), 19), down()})}},
      {.label = "zoom16",
       .parts = {steps(kRun1), steps(kRun2), steps(kRun3), steps(kRun4), steps(kRun5),
                 rows({glow(no("teye_taken2"), 23, "zoom18"), item(no("i21_Hit"), kEye),
                       hand(no("wheel_taken1"), 21), down()})}},
      // The close-ups of zoom18.
      {.label = "zoom19",
       .parts = {steps(kRun1), steps(kRun2), steps(kRun3),
                 rows({item(no("axe_saw1"), kCluePaper), text(no("Frame_Clicked"), 2),
                       hand(no("moon_taken1"), 22), down()})}},
      {.label = "zoom20",
       .parts = {steps(kRun1), steps(kRun2), steps(kRun3),
                 rows({glow(no("moon_taken1"), 20, "zoom18"), item(no("i18_Hit"), kMoonSymbol),
                       hand(no("axe_taken1"), 23), down()})}},
      {.label = "zoom21",
       .parts = {steps(kRun1), steps(kRun2), steps(kRun3),
                 rows({glow(no("moon_taken1"), 20, "zoom18"), glow(no("axe_taken1"), 21, "zoom18"),
                       item(no("i19_Hit"), kStoneReaper), hand(no("pendent_taken1"), 24),
                       down()})}},
      {.label = "zoom23",
       .parts = {steps(kRun1), steps(kRun2), steps(kRun3), steps(kRun4), steps(kRun5),
                 rows({item(no("Clue_saw2"), kDollar), text(no("num3_Corrected"), 3), down()})}},
      own("zoom24", {hand(no("teye_taken2"), 25), down()}),
      own("zoom25", {hand(no("fruit_taken1"), 26), down()}),
      own("zoom26", {glow(no("fruit_taken1"), 17, "zoom18"), item(no("i22_Hit"), kFruit),
                     hand(no("koondu_taken1"), 27), down()}),
      own("zoom27", {glow(no("fruit_taken1"), 17, "zoom18"), glow(no("koondu_taken1"), 18, "zoom18"),
                     item(no("i23_Hit"), kMouseTrap), hand(no("rat_taken1"), 28), down()}),
      // The close-ups of zoom29. zoom30 has no back step: it always points on to zoom33.
      {.label = "zoom30",
       .parts = {steps(kRun1), steps(kRun2), steps(kRun3),
                 rows({item(no("axe_saw1"), kCluePaper), glow(always(), 35, "zoom29")})}},
      {.label = "zoom31",
       .parts = {steps(kRun3), steps(kRun4),
                 rows({glow(no("teye_taken2"), 23, "zoom18"), glow(no("wheel_taken1"), 16, "zoom7"),
                       item(no("i17_Hit"), kCircle), down()})}},
      own("zoom32", {hand(no("head_taken1"), 29), down()}),
      // zoom33 looks for a Box in the strip only once the Head Piece is set.
      {.label = "zoom33",
       .parts = {rows({engine::hintScan(all(T("i25_Hit")), kBoxes, 100, 1, false),
                       glow(no("head_taken1"), 24, "zoom29"), item(no("i25_Hit"), kHeadPiece)}),
                 steps(kRun7, 2, static_cast<int>(kRun7.size())),
                 rows({text(no("Frame_Clicked10"), 4), hand(no("blueb_taken1"), 31), down()})}},
      own("zoom34", {hand(no("puzzle_solvd3"), 32), hand(no("square_taken1"), 32), down()}),
      own("zoom35", {hand(no("square_taken2"), 33), down()}),
      own("zoom36", {hand(no("puzzle_solvd4"), 34), hand(no("square_taken3"), 34), down()}),
      own("zoom37", {hand(no("wood_taken2"), 35), down()}),
      own("zoom38", {glow(no("wood_taken2"), 25, "zoom29"), hand(no("puzzle_solvd5"), 36),
                     item(no("i49_Hit"), kStick), down()}),
      own("zoom39", {glow(no("wood_taken2"), 25, "zoom29"), glow(no("i49_Hit"), 33, "zoom29"),
                     hand(all(T("square_fall"), F("square_taken4")), 30), down()}),
      own("zoom40", {hand(no("square_taken5"), 37), down()}),
      own("zoom41", {hand(no("square_taken6"), 38), down()}),
      own("zoom42", {hand(no("square_taken7"), 39), down()}),
      {.label = "zoom43",
       .parts = {rows({hand(all(T("square_fall"), F("square_taken4")), 30)}), steps(kRun7),
                 rows({glow(no("blueb_taken1"), 35, "zoom29"), item(no("i26_Hit"), kCrystalBall),
                       glow(no("i17_Hit"), 32, "zoom29"), hand(no("i46_Hit"), 57), down()})}},
      // zoom46: for the Weapon's step the level goes to zoom7, whose card tells of its loop.
      {.label = "zoom46",
       .parts = {steps(kRun6),
                 rows({item(no("i24_Hit"), kRat, "main1"), glow(no("star_taken2"), 46, "main1"),
                       glow(no("reeper_taken1"), 15, "zoom7"), text(no("i15_Hit"), 7, "zoom7"),
                       glow(no("orange_taken1"), 45, "zoom7"), item(no("i16_Hit"), kPearl2),
                       down()})}},
      // The close-ups of zoom48.
      own("zoom49", {hand(no("mleaf_taken1"), 40), down()}),
      own("zoom50", {hand(no("mleaf_taken2"), 41), down()}),
      own("zoom51", {hand(no("puzzle_solvd6"), 42), hand(no("mleaf_taken3"), 43), down()}),
      own("zoom52", {hand(no("puzzle_solvd7"), 44), down()}),
      own("zoom53", {glow(no("puzzle_solvd7"), 42, "zoom48"),
                     hand(all(T("leves_fall"), F("mleaf_taken4")), 45),
                     hand(all(T("leves_fall"), F("mleaf_taken5")), 46),
                     hand(all(T("leves_fall"), F("mleaf_taken6")), 47),
                     hand(all(T("leves_fall"), F("mleaf_taken7")), 48),
                     hand(all(T("leves_fall"), F("mleaf_taken8")), 49),
                     hand(all(T("leves_fall"), F("mleaf_taken9")), 50), down()}),
      own("zoom54", {hand(no("clue_taken2"), 51), down()}),
      own("zoom55", {glow(no("clue_taken2"), 40, "zoom48"), item(no("flut_saw1"), kCluePaper2),
                     text(no("Frame_Clicked3"), 6), hand(no("mleaf_taken10"), 52), down()}),
      {.label = "zoom56",
       .parts = {steps(kRun8),
                 rows({glow(no("mleaf_taken10"), 43, "zoom48"), item(no("maalai_taken2"), kFeather),
                       hand(no("i46_Hit"), 53), down()})}},
      // zoom57 gives nothing once the Feathers are in.
      {.label = "zoom57",
       .parts = {steps(kRun8),
                 rows({glow(no("mleaf_taken10"), 43, "zoom48"), item(no("maalai_taken2"), kFeather),
                       item(no("i46_Hit"), kFeathers)})}},
      // The inner views: a way back to a hub first shows again the slot that opened the view.
      {.label = "iner1",
       .parts = {rows({engine::hintScan(always(), kSymbols, 100, 1, false)}),
                 steps(kRun1Shown),
                 rows({hand(no("rope_hit1"), 54), hand(no("maalai_taken1"), 55), down()})}},
      own("iner2", {glow(always(), 20, "zoom18", Opener::Show)}),
      {.label = "iner3",
       .parts = {steps(kRun8Shown),
                 rows({glow(no("clue_taken2"), 40, "zoom48", Opener::Show),
                       glow(no("mleaf_taken10"), 43, "zoom48", Opener::Show),
                       hand(no("maalai_taken2"), 58), down()})}},
      {.label = "iner4",
       .parts = {steps(kRun5Shown),
                 rows({item(no("i1_Hit"), kPearl), glow(always(), 23, "zoom18", Opener::Show)})}},
      own("iner5", {hand(no("puzzle_solvd8"), 56), glow(always(), 43, "zoom48", Opener::Show)}),
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(plans());
  return book;
}

void installHints(GameMc_16& mc) {
  // The first close-up of the room's range still shown and not passed over; main1, zoom7,
  // zoom18 and zoom29 look before their own rows, zoom48 after them.
  mc.roomScans = {
      {.room = "main1", .first = 1, .last = 8, .beforeRows = true},
      {.room = "zoom7", .first = 9, .last = 16, .beforeRows = true},
      {.room = "zoom18", .first = 17, .last = 23, .fallback = HintEnd::back()},
      {.room = "zoom29", .first = 24, .last = 36, .fallback = HintEnd::back()},
      {.room = "zoom48", .first = 38, .last = 44, .fallback = HintEnd::back()},
  };
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level16
