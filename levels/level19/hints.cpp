#include "levels/level19/hints.h"

#include <string_view>

namespace lf::level19 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::HintEnd;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::rows;
using engine::T;

// The tasks of the third room: while any is open, main2 points at the way on to main3 (two rows,
// as a condition holds at most ten tests).
const HintRow kThirdRoomA = engine::hintPointer(
    any(F("cake_taken1"), F("hhh_taken1"), F("ball_taken1"), F("ball_taken3"), F("tree_taken5"),
        F("appke_taken1"), F("tree_taken4"), F("tree_taken3")),
    47);
const HintRow kThirdRoomB = engine::hintPointer(
    any(F("appke_taken3"), F("leaf_taken3"), F("Clue_saw5"), F("puzzlesolved47"), F("Clue_saw3"),
        F("paper_taken1"), F("nnn_taken1"), F("santa_taken1")),
    47);

// The step kinds of the close-ups: a free hand on an object of the view, a pointer to close-up
// `n` of room `room` (charged as n), an item of the strip (charged as `charge`), a text card.
HintRow hand(std::string_view open, int frame) { return engine::hintPointer(all(F(open)), frame); }
HintRow go(std::string_view open, int n, std::string_view room) {
  return engine::hintPath(all(F(open)), n, n, room);
}
HintRow goAlways(int n, std::string_view room) { return engine::hintPath(always(), n, n, room); }
HintRow item(std::string_view open, int frame, int charge) {
  return engine::hintItem(all(F(open)), frame, charge);
}
HintRow text(std::string_view open, int card, int charge) {
  return engine::hintCard(all(F(open)), card, charge);
}
const HintRow kBack = engine::hintBack(always());

// The pieces of the six-slot box of zoom14 and the decorations of the cake, each with its charge
// id: the first slot (in strip order) holding one of them is marked.
constexpr int kBoxPieces[] = {9, 8, 10, 11, 12, 13};
constexpr int kBoxCharges[] = {100, 101, 102, 103, 104, 105};
constexpr int kDecorations[] = {1, 2, 6, 14, 16, 17, 18, 19, 20, 24, 29, 34, 38, 39};
constexpr int kDecorationCharges[] = {114, 115, 118, 119, 120, 121, 122,
                                      123, 124, 128, 133, 137, 138, 139};

// The six pieces of main1 still lying, in hint order.
std::vector<HintRow> boxPieces() {
  return {go("bx_taken2", 1, "main1"), go("bx_taken1", 2, "main1"), go("bx_taken4", 3, "main1"),
          go("bx_taken3", 4, "main1"), go("bx_taken5", 5, "main1"), go("bx_taken6", 6, "main1")};
}

// The walk of zoom17 once the cake is on: every close-up still holding a task, in the level's
// solution order.
std::vector<HintRow> walk() {
  std::vector<HintRow> r = boxPieces();
  const std::vector<HintRow> rest = {
      go("ball_taken2", 8, "main2"),     go("leaf_taken1", 9, "main2"),
      go("remote_taken1", 10, "main2"),  go("aaa_taken1", 11, "main2"),
      go("leaf_taken4", 12, "main2"),    go("tree_taken2", 13, "main2"),
      go("yyy_taken1", 14, "main2"),     go("leaf_taken2", 15, "main2"),
      go("ppp_taken1", 16, "main2"),     go("ppp_taken2", 17, "main2"),
      go("appke_taken4", 18, "main2"),   go("tree_taken1", 19, "main2"),
      go("appke_taken2", 20, "main2"),   go("pinksolved1", 21, "main2"),
      go("hhh_taken1", 37, "main3"),     go("year_taken1", 22, "main2"),
      go("num6_Corrected", 24, "main2"), go("ball_taken1", 36, "main3"),
      go("ball_taken3", 27, "main3"),    go("tree_taken5", 28, "main3"),
      go("appke_taken1", 29, "main3"),   go("tree_taken4", 30, "main3"),
      go("tree_taken3", 31, "main3"),    go("appke_taken3", 32, "main3"),
      go("leaf_taken3", 33, "main3"),    go("Clue_saw5", 34, "main3"),
      go("num55_taken1", 25, "main2"),   go("puzzlesolved47", 35, "main3"),
      go("ooo_taken1", 26, "main2"),     go("Clue_saw3", 38, "main3"),
      go("match_taken1", 23, "main2"),   go("paper_taken1", 42, "main3"),
      go("nnn_taken1", 39, "main3"),     go("santa_taken1", 40, "main3"),
  };
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

std::vector<HintRow> join(std::initializer_list<std::vector<HintRow>> parts) {
  std::vector<HintRow> r;
  for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}

// A close-up with one pick-up: the hand on it while it lies there, then the way back.
HintPartsPlan pickUp(std::string_view view, std::string_view flag, int frame) {
  return {.label = view, .parts = {rows({hand(flag, frame), kBack})}};
}

std::vector<HintPartsPlan> plans() {
  std::vector<HintPartsPlan> p = {
      // main2 once no close-up of its own is open: the way to main3 (free pointer 47) while the
      // third room has tasks left, else the way back to main1 (46), where the cake waits.
      {.label = "main2", .parts = {rows({kThirdRoomA, kThirdRoomB, engine::hintPointer(always(), 46)})}},
      // main3: with the matchbox taken and the paper still in the fire, zoom37 before all else.
      {.label = "main3",
       .parts = {rows({engine::hintPath(all(T("match_taken1"), F("paper_taken1")), 42, 42, "main3")})}},
      pickUp("zoom9", "bx_taken2", 2),
      pickUp("zoom8", "bx_taken1", 3),
      pickUp("zoom11", "bx_taken4", 4),
      pickUp("zoom10", "bx_taken3", 5),
      pickUp("zoom12", "bx_taken5", 6),
      pickUp("zoom13", "bx_taken6", 7),
      pickUp("zoom18", "ball_taken2", 8),
      pickUp("zoom24", "leaf_taken1", 9),
      pickUp("zoom41", "remote_taken1", 10),
      pickUp("zoom20", "aaa_taken1", 11),
      pickUp("zoom27", "leaf_taken4", 12),
      pickUp("zoom29", "tree_taken2", 13),
      pickUp("zoom21", "yyy_taken1", 14),
      pickUp("zoom25", "leaf_taken2", 15),
      pickUp("zoom22", "ppp_taken1", 16),
      pickUp("zoom23", "ppp_taken2", 17),
      pickUp("zoom36", "appke_taken4", 18),
      pickUp("zoom34", "appke_taken2", 21),
      pickUp("zoom19", "ball_taken3", 26),
      pickUp("zoom32", "tree_taken5", 27),
      pickUp("zoom33", "appke_taken1", 28),
      pickUp("zoom31", "tree_taken4", 29),
      pickUp("zoom30", "tree_taken3", 30),
      pickUp("zoom35", "appke_taken3", 31),
      pickUp("zoom26", "leaf_taken3", 32),
      // The gift box: open it, then the tree inside.
      {.label = "zoom28", .parts = {rows({hand("boxclk1", 19), hand("tree_taken1", 20), kBack})}},
      // The painting: its differences, then item 39.
      {.label = "zoom3", .parts = {rows({text("diff_find", 1, 239), hand("year_taken1", 22), kBack})}},
      // The five-wheel lock: the clock's clue first, its code, the matchbox.
      {.label = "zoom7",
       .parts = {rows({go("Clue_saw3", 38, "main3"), text("num3_Corrected", 2, 201),
                       hand("match_taken1", 23), kBack})}},
      // The four-wheel lock, whose open state shows the clue of zoom2; then on to zoom2.
      {.label = "zoom1",
       .parts = {rows({text("num6_Corrected", 10, 259), go("ball_taken1", 36, "main3")})}},
      // The three-wheel lock of the television's clue.
      {.label = "zoom43",
       .parts = {rows({go("remote_taken1", 10, "main2"), go("Clue_saw5", 34, "main3"),
                       text("num5_Corrected", 3, 203), hand("num55_taken1", 24), kBack})}},
      // The four-wheel lock of the sequence puzzle's clue.
      {.label = "zoom5",
       .parts = {rows({go("Clue_saw1", 35, "main3"), text("num1_Corrected", 4, 204),
                       hand("ooo_taken1", 25), kBack})}},
      // The six-slot box: a piece held first, then the pieces still lying, then zoom15.
      {.label = "zoom14",
       .parts = {rows(join({{engine::hintScanCharged(always(), kBoxPieces, kBoxCharges, false)},
                            boxPieces(),
                            {go("hhh_taken1", 37, "main3")}}))}},
      // The television: the remote, then on to the lock of zoom43.
      {.label = "zoom42",
       .parts = {rows({go("remote_taken1", 10, "main2"), item("i37_Hit", 37, 106),
                       goAlways(25, "main2")})}},
      // The sequence puzzle, then on to the lock of zoom5.
      {.label = "zoom4", .parts = {rows({text("puzzlesolved47", 5, 205), goAlways(26, "main2")})}},
      // The two-wheel lock, behind the clue of zoom1.
      {.label = "zoom2",
       .parts = {rows({go("num6_Corrected", 24, "main2"), text("num2_Corrected", 6, 206),
                       hand("ball_taken1", 33), kBack})}},
      // The three-wheel lock, behind the clue of the six-slot box.
      {.label = "zoom15",
       .parts = {rows(join({boxPieces(),
                            {go("Clue_saw4", 21, "main2"), text("num4_Corrected", 7, 207),
                             hand("hhh_taken1", 34), kBack}}))}},
      // The clock, then on to the lock of zoom7.
      {.label = "zoom6", .parts = {rows({hand("Clue_saw3", 35), goAlways(23, "main2")})}},
      // The box of item 33: the matchbox's way to the fire first.
      {.label = "zoom38",
       .parts = {rows({go("Clue_saw3", 38, "main3"), go("match_taken1", 23, "main2"),
                       item("fst_taken2", 7, 107), go("paper_taken1", 42, "main3"),
                       item("i33_Hit", 33, 108), hand("nnn_taken1", 37), kBack})}},
      // The fire: the lit matchstick is made in the matchbox.
      {.label = "zoom37",
       .parts = {rows({go("Clue_saw3", 38, "main3"), go("match_taken1", 23, "main2"),
                       item("fst_taken2", 7, 109), item("i41_Hit", 41, 110),
                       hand("paper_taken1", 38), kBack})}},
      // The cube: its swaps, then the Santa doll.
      {.label = "zoom60", .parts = {rows({text("swap_puz", 8, 208), hand("santa_taken1", 42), kBack})}},
      // The flower: its turns, then the cake.
      {.label = "zoom16", .parts = {rows({text("rotate_sol", 9, 209), hand("cake_taken1", 36), kBack})}},
      // The matchbox opened from the strip: open it, a matchstick, strike it, the lit one.
      {.label = "iner1",
       .parts = {rows({hand("puzzlesolved1", 39), hand("fst_taken1", 40), item("i40_Hit", 40, 111),
                       hand("fst_taken2", 41), kBack})}},
      // The cake stand: the cake, then a decoration held, then the close-ups still to visit.
      {.label = "zoom17",
       .parts = {rows(join({{go("cake_taken1", 41, "main3"), item("i15_Hit", 15, 112),
                             engine::hintScanCharged(always(), kDecorations, kDecorationCharges, false)},
                            walk()}))}},
  };
  return p;
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(plans());
  return book;
}

std::vector<engine::RoomScan> roomScans() {
  // main1's cake stand (zoom17) is never hidden, so its scan always finds a close-up.
  return {
      {.room = "main1", .first = 1, .last = 7, .fallback = HintEnd::back()},
      {.room = "main2", .first = 8, .last = 26, .fallback = HintEnd::nothing(), .beforeRows = true},
      {.room = "main3", .first = 27, .last = 42, .fallback = HintEnd::back()},
  };
}

}  // namespace lf::level19
