/*
 * Ranks the hints of level 255's close-ups by what the player still has to do. The first row whose
 * condition holds wins, so the rows follow the order of the steps, and a lower row can count on
 * the ones above it being done. Rows can point in the view, drag an item, or lead back to the room
 * and mark the next place there. GameMc_2::conditionCheck picks the row by the scene's label and
 * the saved flags. Flags obj_taken1 to obj_taken5 go by item id; obj_taken6 to obj_taken9 are the
 * four screws.
 */
#include "levels/level255/hints.h"

#include "levels/level255/items.h"

namespace lf::level255 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::atLeast;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintDrag;
using engine::hintNothing;
using engine::hintPointer;
using engine::HintRow;
using engine::T;

// Free hints: no charge ids. `back` goes to the room and shows its pointer k there.
constexpr HintRow back(engine::Cond c, int k) { return engine::hintFreePath(c, k, "main1"); }

// A screw is held (the stack's slot shows) and the switch box has its board.
constexpr engine::Cond kStackReady = all(atLeast("Gobj1", 1), T("obj_hit3"));
// Holds until all four screws are driven: with obj_hit8 to obj_hit10 set and obj_hit11 not, it is
// still true. Television::plugFun tests the same flags.
constexpr engine::Cond kNotDriven = any(F("obj_hit8"), F("obj_hit9"), F("obj_hit10"), F("obj_hit11"));

// Pointer 2 stays until both the Button and the Glass Piece are taken, the same test that hides
// the lamp's link into "zoom2".
constexpr HintRow kZoom1[] = {hintPointer(all(F("click_1")), 1),
                              hintPointer(any(F("obj_taken5"), F("obj_taken1")), 2),
                              hintBack(always())};
constexpr HintRow kZoom2[] = {hintPointer(all(F("obj_taken5")), 3),
                              hintPointer(all(F("obj_taken1")), 4), hintBack(always())};
constexpr HintRow kZoom3[] = {hintPointer(all(F("obj_taken2")), 5), hintBack(always())};
// The Hammer comes out of the cup, which needs the Glass Piece from the broken lamp, so those
// steps stand before the drag. By setHintOrder, room pointer 5 is "zoom1" and 6 is "zoom5".
constexpr HintRow kZoom4[] = {back(all(F("click_1")), 5),         back(all(F("obj_taken1")), 11),
                              back(all(F("obj_taken4")), 6), hintDrag(all(F("obj_hit1")), Hammer),
                              hintPointer(all(F("obj_taken9")), 9), hintBack(always())};
constexpr HintRow kZoom5[] = {back(all(F("click_1")), 5),
                              back(all(F("obj_taken1")), 11),
                              hintDrag(all(F("obj_hit2")), GlassPiece),
                              hintPointer(all(F("obj_taken3")), 6),
                              hintPointer(all(F("obj_taken4")), 7),
                              hintBack(always())};
// The switch box and the television: the screws still to find, in the room's order.
constexpr HintRow kZoom6[] = {
    hintDrag(kStackReady, Screw),           back(all(F("obj_taken2")), 4),
    hintDrag(all(F("obj_hit3")), SwitchBoard), back(all(F("obj_taken6")), 2),
    back(all(F("obj_taken7")), 1),      back(all(F("obj_taken8")), 3),
    back(all(F("click_1")), 5),         back(all(F("obj_taken1")), 11),
    back(all(F("obj_taken4")), 6),      back(all(F("obj_taken9")), 7),
    back(all(F("obj_taken3")), 6),      hintDrag(kNotDriven, ScrewDriver),
    hintBack(always()),
};
// Keeps the order of kZoom6, with pointer 30 where that list drags an item. Once click_4 is set,
// the lock is next: its Button first, then room pointer 10, "zoom8".
constexpr HintRow kZoom7[] = {
    hintPointer(kStackReady, 30),        back(all(F("obj_taken2")), 4),
    hintPointer(all(F("obj_hit3")), 30), back(all(F("obj_taken6")), 2),
    back(all(F("obj_taken7")), 1),       back(all(F("obj_taken8")), 3),
    back(all(F("click_1")), 5),          back(all(F("obj_taken1")), 11),
    back(all(F("obj_taken4")), 6),       back(all(F("obj_taken9")), 7),
    back(all(F("obj_taken3")), 6),       hintPointer(kNotDriven, 30),
    hintPointer(all(F("click_4")), 10),  back(all(F("obj_taken5")), 11),
    back(always(), 10),
};
// Fitting the board and the screws has no row here: kNotDriven leads to "zoom6", whose list covers
// both. The solved lock goes to the room by itself, so the last row gives nothing.
constexpr HintRow kZoom8[] = {
    back(all(F("click_1")), 5),      back(all(F("obj_taken5")), 11),
    hintDrag(all(F("obj_hit12")), Button), back(all(F("obj_taken2")), 4),
    back(all(F("obj_taken6")), 2),   back(all(F("obj_taken7")), 1),
    back(all(F("obj_taken8")), 3),   back(all(F("obj_taken1")), 11),
    back(all(F("obj_taken4")), 6),   back(all(F("obj_taken9")), 7),
    back(all(F("obj_taken3")), 6),   back(kNotDriven, 8),
    back(all(F("click_4")), 9),      hintCard(all(F("num_corrected1")), 1, 0),
    hintNothing(always()),
};
constexpr HintRow kZoom9[] = {hintPointer(all(F("obj_taken6")), 13), hintBack(always())};
constexpr HintRow kZoom10[] = {hintPointer(all(F("obj_taken7")), 11), hintBack(always())};
constexpr HintRow kZoom11[] = {hintPointer(all(F("obj_taken8")), 12), hintBack(always())};

// A listed view always gets a row, because its list ends in always(). "main1" has no list.
constexpr engine::HintListPlan kPlans[] = {
    {.label = "zoom1", .own = kZoom1},   {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3},   {.label = "zoom4", .own = kZoom4},
    {.label = "zoom5", .own = kZoom5},   {.label = "zoom6", .own = kZoom6},
    {.label = "zoom7", .own = kZoom7},   {.label = "zoom8", .own = kZoom8},
    {.label = "zoom9", .own = kZoom9},   {.label = "zoom10", .own = kZoom10},
    {.label = "zoom11", .own = kZoom11},
};

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists book(kPlans);
  return book;
}

}  // namespace lf::level255
