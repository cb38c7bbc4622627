#include "levels/level256/hints.h"

#include <vector>

#include "levels/level256/items.h"

namespace lf::level256 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintDrag;
using engine::hintNothing;
using engine::hintPointer;
using engine::HintRow;
using engine::rows;
using engine::steps;

// Free hints: no charge ids. A room pointer from a close-up goes back to the room first.
constexpr HintRow room(engine::Cond c, int path) { return engine::hintFreePath(c, path, "main1"); }

// Room pointer frames (the hint order 1, 2, 4, 3, 5, 6, 7, then the chair).
constexpr int kToKnife = 1, kToChair = 2, kToBox = 3, kToSofa = 4, kToCups = 5, kToBoard = 6,
              kToLock = 7, kChair = 8;

// The board: the map piece in the lowest visible slot first, whatever else is missing.
constexpr int kMapPieces[] = {MapPiece2, MapPiece3, MapPiece4};
constexpr HintRow mapPieceDrag() {
  HintRow r = engine::hintScan(always(), kMapPieces, 0, 0, false);
  r.handPath = 1;
  return r;
}

// What the board and the lock close-ups send the player for, in this order, while an item is
// still to be found.
constexpr HintRow kGather[] = {
    room(all(F("obj_taken4")), kToSofa),  room(all(F("obj_taken3")), kToBox),
    room(all(F("click_1")), kChair),      room(all(F("obj_taken2")), kToChair),
    room(all(F("obj_taken1")), kToKnife), room(all(F("obj_taken5")), kToSofa),
    room(all(F("obj_taken7")), kToCups),
};

std::vector<engine::HintPartsPlan> plans() {
  const HintRow done = hintBack(always());
  const engine::HintPart gather = steps(kGather);
  return {
      {.label = "zoom1", .parts = {rows({hintPointer(all(F("obj_taken1")), 1), done})}},
      {.label = "zoom2", .parts = {rows({hintPointer(all(F("obj_taken2")), 2), done})}},
      {.label = "zoom3",
       .parts = {rows({hintPointer(all(F("obj_taken4")), 6), room(all(F("obj_taken1")), kToKnife),
                       hintDrag(all(F("obj_hit1")), Knife), hintPointer(all(F("obj_taken5")), 7),
                       done})}},
      {.label = "zoom4", .parts = {rows({hintPointer(all(F("obj_taken3")), 5), done})}},
      {.label = "zoom5",
       .parts = {rows({room(all(F("obj_taken1")), kToKnife), room(all(F("obj_taken5")), kToSofa),
                       hintDrag(all(F("obj_hit2")), Doll), hintPointer(all(F("obj_taken6")), 8),
                       hintPointer(all(F("obj_taken7")), 9), done})}},
      {.label = "zoom6",
       .parts = {rows({mapPieceDrag()}), gather,
                 rows({hintDrag(all(F("obj_hit6")), Liquid), room(all(F("obj_taken6")), kToCups),
                       hintDrag(all(F("obj_hit7")), Magnifier), room(always(), kToLock)})}},
      {.label = "zoom7",
       .parts = {gather,
                 rows({room(all(F("obj_taken6")), kToCups), room(all(F("obj_hit7")), kToBoard),
                       hintCard(all(F("num_corrected1")), 1, 0), hintNothing(always())})}},
  };
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(plans());
  return book;
}

}  // namespace lf::level256
