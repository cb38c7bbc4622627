#include "levels/level256/hints.h"

#include "levels/level256/items.h"

namespace lf::level256 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintNothing;
using engine::hintPath;
using engine::hintPointer;
using engine::HintRow;
using engine::Opener;

// Free hints: no charge ids. A room pointer from a close-up goes back to the room first.
constexpr HintRow room(engine::Cond c, int path) { return hintPath(c, path, 0, "main1"); }
constexpr HintRow drag(engine::Cond c, int item) { return hintItem(c, item, 0, Opener::None, 1); }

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

constexpr HintRow kZoom1[] = {hintPointer(all(F("obj_taken1")), 1), hintBack(always())};
constexpr HintRow kZoom2[] = {hintPointer(all(F("obj_taken2")), 2), hintBack(always())};
constexpr HintRow kZoom4[] = {hintPointer(all(F("obj_taken3")), 5), hintBack(always())};
constexpr HintRow kZoom3[] = {
    hintPointer(all(F("obj_taken4")), 6), room(all(F("obj_taken1")), kToKnife),
    drag(all(F("obj_hit1")), Knife),      hintPointer(all(F("obj_taken5")), 7),
    hintBack(always()),
};
constexpr HintRow kZoom5[] = {
    room(all(F("obj_taken1")), kToKnife), room(all(F("obj_taken5")), kToSofa),
    drag(all(F("obj_hit2")), Doll),       hintPointer(all(F("obj_taken6")), 8),
    hintPointer(all(F("obj_taken7")), 9), hintBack(always()),
};
constexpr HintRow kZoom6First[] = {mapPieceDrag()};
constexpr HintRow kZoom6Own[] = {
    drag(all(F("obj_hit6")), Liquid), room(all(F("obj_taken6")), kToCups),
    drag(all(F("obj_hit7")), Magnifier), room(always(), kToLock),
};
constexpr HintRow kZoom7Own[] = {
    room(all(F("obj_taken6")), kToCups), room(all(F("obj_hit7")), kToBoard),
    hintCard(all(F("num_corrected1")), 1, 0), hintNothing(always()),
};

constexpr engine::HintListPlan kPlans[] = {
    {.label = "zoom1", .own = kZoom1},
    {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3},
    {.label = "zoom4", .own = kZoom4},
    {.label = "zoom5", .own = kZoom5},
    {.label = "zoom6", .first = kZoom6First, .steps = kGather, .count = 7, .own = kZoom6Own},
    {.label = "zoom7", .steps = kGather, .count = 7, .own = kZoom7Own},
};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(kPlans);
  return book;
}

}  // namespace lf::level256
