/*
 * Turns the progress flags of the save into the hint a player gets in the view that is open. Small
 * constexpr builders make the rows, arrays of rows form one ordered list per view, and `kPlans`
 * ties the lists to view labels. `installHints`, called from `gameFrameLevel`, hands the engine a
 * pointer to the book built from them. Because rows are tried from the top, the order within an
 * array is the order of play: a row drops out when its flag is set, and the next unfinished step
 * takes over. Rows for things to fetch therefore stand above the rows that use them.
 */
#include "levels/level11/hints.h"

#include <array>

#include "levels/level11/items.h"
#include "levels/level11/logic.h"
#include "levels/level11/scenes.h"

namespace lf::level11 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::HintRow;
using engine::Opener;
using engine::T;

// Room hint H in its room while `flag` is unset, charged under `key` (its number unless told).
constexpr HintRow path(std::string_view flag, int h, Opener o = Opener::None, int key = 0) {
  // A `key` of 0 stands for "same as `h`", so `path("nail_taken4", 1)` is charged under 1, while
  // `path("i25_Hit", 11, S, 10)` shows hint 11 and is charged under 10. The room is derived from
  // `h` as well, so changing the number can also change the room.
  return engine::hintPath(all(F(flag)), h, key ? key : h, roomOfIndex(h), o);
}
// The item hint for `item` while `flag` is unset.
constexpr HintRow item(std::string_view flag, int it, int key, Opener o = Opener::None) {
  // The key has no default because one item is charged differently from view to view: the stick
  // goes under 807 in `kZoom22` but under 811 in `kZoom23`.
  return engine::hintItem(all(F(flag)), it, key, o);
}
constexpr HintRow hand(std::string_view flag, int d) { return engine::hintPointer(all(F(flag)), d); }
// Cards 1 to 6 give 200 to 205, a range that no key written out in this level's rows falls into.
constexpr HintRow card(std::string_view flag, int p) { return engine::hintCard(all(F(flag)), p, 199 + p); }
// Holds whatever the flags say, so it has to be the last row of its list; a row placed below it
// would never be reached.
constexpr HintRow back() { return engine::hintBack(always()); }
constexpr HintRow otherwiseHand(int d) { return engine::hintPointer(always(), d); }
constexpr HintRow otherwisePath(int h, Opener o = Opener::None) {
  return engine::hintPath(always(), h, h, roomOfIndex(h), o);
}
// Blocks the rows below it while the flag is unset. In `kZoom5` it keeps card 1 from being offered
// before `pinksolved1` is set.
constexpr HintRow nothing(std::string_view flag) { return engine::hintNothing(all(F(flag))); }

// An item held: its item hint, and the request ends.
constexpr std::array<int, 1> kClappers{kClapper};
// `hintScan` takes a span, so even a single item needs an array. At namespace scope the array has
// static storage, which lets a constexpr row refer to it.
constexpr std::array<int, 1> kBalls{kBall};
constexpr std::array<int, 1> kWheels{kWheel};
constexpr std::array<int, 1> kParts{kButterfly};
// No flag is tested here; the items decide. It stands first in its lists so that a piece already
// in hand is hinted before the player is sent to fetch the others.
constexpr HintRow held(std::span<const int> items, int key) {
  return engine::hintScan(always(), items, key, 0, false);
}

// Any spider still waiting.
constexpr HintRow spiders(int h) {
  // Holds until all four flags are set: with just `spiderclk4` unset it still gives hint `h`,
  // charged under that same number.
  return engine::hintPath(any(F("spiderclk1"), F("spiderclk2"), F("spiderclk3"), F("spiderclk4")),
                          h, h, roomOfIndex(h));
}

// ---- the rooms main1 and main2: the first step not yet done
constexpr HintRow kMain1[] = {
    path("nail_taken2", 5), path("stick_taken1", 7), path("box_taken1", 10),
    path("nail_taken4", 1), path("cloth_taken1", 2), path("nail_taken3", 3),
    path("handle_taken1", 4), path("nail_taken1", 6), path("part_taken1", 8),
    path("part_taken2", 9), path("i25_Hit", 11), back()};
// Hint 18 stays until both `binksolved1` and `Clue_saw1` are set, then 19 follows. There is no way
// back at the end: once all flags are set, hint 22 is given.
constexpr HintRow kMain2[] = {
    path("ball_taken2", 17), path("arrow_taken1", 21), path("ball_taken6", 12),
    path("ball_taken5", 13), path("ball_taken4", 14), path("ball_taken3", 15),
    path("ball_taken1", 16), path("knife_taken1", 20), path("binksolved1", 18),
    path("Clue_saw1", 18), path("num1_Corrected", 19), otherwisePath(22)};

// ---- close-ups that only point by hand
constexpr HintRow kZoom4[] = {hand("puzzlesolved3", 2), hand("nail_taken4", 3), back()};
// The usual two-step close-up: hand 4 until `puzzlesolved13` is set, then hand 5 until
// `cloth_taken1` is set, then the way back. Swapping the rows would point at the cloth before the
// puzzle is done.
constexpr HintRow kZoom30[] = {hand("puzzlesolved13", 4), hand("cloth_taken1", 5), back()};
constexpr HintRow kZoom3[] = {hand("puzzlesolved2", 6), hand("nail_taken3", 7), back()};
constexpr HintRow kZoom6[] = {hand("puzzlesolved4", 8), hand("handle_taken1", 9), back()};
constexpr HintRow kZoom2[] = {hand("nail_taken2", 10), back()};
constexpr HintRow kZoom1[] = {hand("puzzlesolved1", 11), hand("nail_taken1", 12), back()};
constexpr HintRow kZoom19[] = {hand("stick_taken1", 13), back()};
constexpr HintRow kZoom8[] = {hand("box_taken1", 17), back()};
// Both steps share hand 19, so the pointer stays in place between solving the puzzle and taking
// the ball. The lists down to `kZoom10` do the same with their own numbers.
constexpr HintRow kZoom15[] = {hand("puzzlesolved9", 19), hand("ball_taken6", 19), back()};
constexpr HintRow kZoom14[] = {hand("puzzlesolved8", 20), hand("ball_taken5", 20), back()};
constexpr HintRow kZoom13[] = {hand("puzzlesolved7", 21), hand("ball_taken4", 21), back()};
constexpr HintRow kZoom12[] = {hand("puzzlesolved6", 22), hand("ball_taken3", 22), back()};
constexpr HintRow kZoom10[] = {hand("puzzlesolved5", 23), hand("ball_taken1", 23), back()};
constexpr HintRow kZoom11[] = {hand("ball_taken2", 24), back()};
constexpr HintRow kZoom21[] = {hand("puzzlesolved10", 26), hand("knife_taken1", 26), back()};
constexpr HintRow kZoom29[] = {hand("arrow_taken1", 54), back()};
constexpr HintRow kZoom20[] = {hand("rope_taken1", 27), back()};
constexpr HintRow kZoom24[] = {hand("puzzlesolved11", 28), hand("matchbox_taken1", 28), back()};
constexpr HintRow kZoom28[] = {hand("boxclk1", 29), hand("bow_taken1", 29), back()};
constexpr HintRow kZoom25[] = {hand("puzzlesolved12", 37), hand("candle_taken1", 38), back()};
constexpr HintRow kIner3[] = {hand("puzzlesolved33", 45), hand("bone_take1", 46), back()};

// ---- main1's close-ups with longer chains
constexpr HintRow kZoom5[] = {
    held(kClappers, 100), path("nail_taken4", 1), path("nail_taken3", 3), path("nail_taken2", 5),
    path("nail_taken1", 6), nothing("pinksolved1"), card("num7_Corrected", 1),
    hand("part_taken1", 14), back()};
// A fetch row and a use row work as a pair: until `handle_taken1` is set the player is sent to
// hint 4, and after that the handle in the strip is hinted until `i6_Hit` is set.
constexpr HintRow kZoom7[] = {
    path("handle_taken1", 4), item("i6_Hit", kHandle, 60), card("num8_Corrected", 2),
    hand("han_clk", 15), hand("part_taken2", 16), back()};
// `fly_take1` marks the box's inner view as emptied, so the box is hinted before the flower.
// `i25_Hit`, the last step, is also what `navigationBlocked` checks before it lets the player into
// main2.
constexpr HintRow kZoom9[] = {
    path("nail_taken4", 1), path("nail_taken3", 3), path("nail_taken2", 5), path("nail_taken1", 6),
    path("part_taken1", 8), path("handle_taken1", 4), path("part_taken2", 9), path("box_taken1", 10),
    item("fly_take1", kBox, 63), item("i25_Hit", kFlower, 63), back()};

// ---- main2's close-ups with longer chains
constexpr HintRow kBallsFirst[] = {
    path("ball_taken6", 12), path("ball_taken5", 13), path("ball_taken4", 14),
    path("ball_taken3", 15), path("ball_taken1", 16), path("ball_taken2", 17)};
// The shared rows are copied one by one by index, so a row added to `kBallsFirst` reaches this
// list and the next two only if it is also written in here.
constexpr HintRow kZoom16[] = {held(kBalls, 901), kBallsFirst[0], kBallsFirst[1], kBallsFirst[2],
                               kBallsFirst[3], kBallsFirst[4], kBallsFirst[5],
                               path("num1_Corrected", 19)};
constexpr HintRow kZoom17[] = {kBallsFirst[0], kBallsFirst[1], kBallsFirst[2], kBallsFirst[3],
                               kBallsFirst[4], kBallsFirst[5], path("binksolved1", 18),
                               card("num1_Corrected", 3), otherwisePath(22)};
// The last row waits for a flag to be set, not unset: hand 25 appears once `step_Corrected` is
// true, the same flag that makes `sceneEntered` show the way to main3.
constexpr HintRow kZoom18[] = {kBallsFirst[0], kBallsFirst[1], kBallsFirst[2], kBallsFirst[3],
                               kBallsFirst[4], kBallsFirst[5], path("Clue_saw1", 18),
                               path("num1_Corrected", 19),
                               engine::hintPointer(all(T("step_Corrected")), 25)};

// ---- main3's close-ups with longer chains
constexpr HintRow kToBag[] = {path("stick_taken1", 7), path("knife_taken1", 20),
                              path("rope_taken1", 23)};
// The matchbox has two rows because `kIner7` takes two things from it: `mast_taken5` first, under
// 909, then `mast_taken1`, under 800. The arrows come after, since `kIner5` needs the fire stick
// before `arr_take2`.
constexpr HintRow kZoom31[] = {
    path("bow_taken1", 25), item("i32_Hit", kBow, 801), path("cloth_taken1", 2),
    path("arrow_taken1", 21), path("matchbox_taken1", 24), item("mast_taken5", kMatchbox, 909),
    item("mast_taken1", kMatchbox, 800), item("arr_take1", kArrow33, 907),
    item("arr_take2", kArrow28, 908), item("i29_Hit", kArrow29, 802), hand("circle_taken2", 30),
    back()};
constexpr HintRow kZoom22[] = {kToBag[0], kToBag[1], kToBag[2], item("et_take1", kStick, 807),
                               item("i26_Hit", kStickKnife, 808), hand("bag_taken1", 36), back()};
constexpr HintRow kZoom23[] = {kToBag[0], kToBag[1], kToBag[2], item("et_take1", kStick, 811),
                               path("bag_taken1", 27), item("bone_take1", kBag, 812),
                               item("i27_Hit", kBone, 813), otherwiseHand(55)};
// Here the spiders are pointed at one by one, hands 40 to 43 in turn, where `kZoom27` and
// `kZoom32` use the single row `spiders(30)`.
constexpr HintRow kZoom26[] = {
    kToBag[0], kToBag[1], kToBag[2], item("et_take1", kStick, 811), path("i26_Hit", 27),
    item("bone_take1", kBag, 812), path("i27_Hit", 29), hand("spiderclk1", 40),
    hand("spiderclk2", 41), hand("spiderclk3", 42), hand("spiderclk4", 43),
    path("circle_taken1", 31)};
// Card 4 has to wait for all four spiders, as `spiders(30)` above it holds while one is left.
constexpr HintRow kZoom27[] = {
    kToBag[0], kToBag[1], kToBag[2], item("et_take1", kStick, 811), path("i26_Hit", 27),
    item("bone_take1", kBag, 812), path("i27_Hit", 29), spiders(30), card("num2_Corrected", 4),
    hand("circle_taken1", 44), back()};
// A wheel in hand comes first, even if the other is still to be found. Hint 26 is repeated for
// `i32_Hit`, `i29_Hit` and `circle_taken2`, steps that `kZoom31` spells out with its own item and
// hand rows.
constexpr HintRow kZoom32[] = {
    held(kWheels, 991), path("cloth_taken1", 2), path("arrow_taken1", 21), path("bow_taken1", 25),
    path("matchbox_taken1", 24), item("mast_taken1", kMatchbox, 800),
    item("arr_take1", kArrow33, 907), item("arr_take2", kArrow28, 908), path("i32_Hit", 26),
    path("i29_Hit", 26), path("circle_taken2", 26), kToBag[0], kToBag[1], kToBag[2],
    item("et_take1", kStick, 811), path("i26_Hit", 27), item("bone_take1", kBag, 812),
    path("i27_Hit", 29), spiders(30), path("circle_taken1", 31), otherwiseHand(47)};

// ---- main4's close-ups
constexpr HintRow kZoom33[] = {card("num3_Corrected", 5), hand("lamp_take1", 48), back()};
// The matchbox comes before the candle because the candle's view, `kIner8`, needs the fire stick;
// the lantern, card 6 and the crown follow.
constexpr HintRow kZoom34[] = {
    path("matchbox_taken1", 24), item("mast_taken1", kMatchbox, 800), path("candle_taken1", 28),
    item("frcan_taken1", kCandle, 850), path("lamp_take1", 33), item("Clue_saw6", kLantern, 851),
    card("num4_Corrected", 6), hand("crown_take1", 49), back()};
constexpr HintRow kZoom35[] = {
    path("matchbox_taken1", 24), item("mast_taken5", kMatchbox, 909),
    item("mast_taken1", kMatchbox, 800), path("candle_taken1", 28),
    item("frcan_taken1", kCandle, 850), path("lamp_take1", 33), item("Clue_saw6", kLantern, 851),
    path("crown_take1", 34), item("i24_Hit", kCrown, 852), otherwiseHand(52)};

// ---- the inner views; (slot): the opener's slot shown again first; (slot, leave): and back
constexpr Opener S = Opener::Show;
// Used on rows whose item opens a different inner view (box, matchbox, candle), so the open one
// must be left first. Items used in the open view itself, such as the knife in `kIner2`, take no
// opener.
constexpr Opener SL = Opener::ShowAndLeave;
constexpr HintRow kIner1[] = {
    held(kParts, 61), path("nail_taken4", 1, S), path("nail_taken3", 3, S), path("nail_taken2", 5, S),
    path("nail_taken1", 6, S), path("part_taken1", 8, S), path("handle_taken1", 4, S),
    path("part_taken2", 9, S), hand("fly_take1", 18), back()};
// `et_take1`, the last step, is also the flag by which `strip.usedUp` removes the stick when iner2
// closes.
constexpr HintRow kIner2[] = {
    path("nail_taken4", 1, S), path("nail_taken3", 3, S), path("nail_taken2", 5, S),
    path("nail_taken1", 6, S), path("part_taken1", 8, S), path("handle_taken1", 4, S),
    path("part_taken2", 9, S), path("box_taken1", 10, S), item("fly_take1", kBox, 63, SL),
    // Charged under room hint 10's key.
    path("i25_Hit", 11, S, 10), path("knife_taken1", 20, S), item("i17_Hit", kKnife, 809),
    path("ball_taken6", 12, S), path("ball_taken5", 13, S), path("ball_taken4", 14, S),
    path("ball_taken3", 15, S), path("ball_taken1", 16, S), path("ball_taken2", 17, S),
    path("Clue_saw1", 18, S), path("num1_Corrected", 19, S), path("rope_taken1", 23, S),
    item("i16_Hit", kRope, 810), hand("et_take1", 39), back()};
constexpr HintRow kIner4[] = {path("cloth_taken1", 2, S), item("i34_Hit", kCloth, 803),
                              hand("arr_take1", 31), back()};
// Key 856 must stay equal to `kMatchboxHintKey` in logic.cpp. If iner5 closes with the matchbox
// hint pending, `innerViewClosed` sets `jkkkk`, and `sceneEntered` ends that hint in the next room
// under 856.
constexpr HintRow kIner5[] = {path("matchbox_taken1", 24, S), item("mast_taken1", kMatchbox, 856, SL),
                              item("i30_Hit1", kFireStick, 804), hand("arr_take2", 32), back()};
constexpr HintRow kIner6[] = {
    hand("puzzlesolved14", 51), path("candle_taken1", 28, S), path("matchbox_taken1", 24, S),
    item("mast_taken1", kMatchbox, 800, SL), item("frcan_taken1", kCandle, 800, SL),
    item("i31_Hit", kLitCandle, 854), otherwisePath(34, S)};
// Two separate takes: hand 34 for `mast_taken5`, then the match is used for `i35_Hit`, then hand
// 35 for `mast_taken1`. The matchbox leaves the strip on the second flag, not the first.
constexpr HintRow kIner7[] = {hand("puzzlesolved15", 33), hand("mast_taken5", 34),
                              item("i35_Hit", kMatch, 805), hand("mast_taken1", 35), back()};
// `i30_Hit2` is the fire stick's other use, beside `i30_Hit1` in `kIner5`. With a flag for each,
// either can come first, and `innerWindowFunc` drops the stick once both are set.
constexpr HintRow kIner8[] = {path("matchbox_taken1", 24, S), item("mast_taken1", kMatchbox, 800, SL),
                              item("i30_Hit2", kFireStick, 853), hand("frcan_taken1", 50), back()};

// A new list has no effect until it is entered here under its view's label. main3 and main4 have
// no entry, as `installHints` covers them with room scans.
constexpr engine::HintListPlan kPlans[] = {
    {.label = "main1", .own = kMain1},   {.label = "main2", .own = kMain2},
    {.label = "zoom1", .own = kZoom1},   {.label = "zoom2", .own = kZoom2},
    {.label = "zoom3", .own = kZoom3},   {.label = "zoom4", .own = kZoom4},
    {.label = "zoom5", .own = kZoom5},   {.label = "zoom6", .own = kZoom6},
    {.label = "zoom7", .own = kZoom7},   {.label = "zoom8", .own = kZoom8},
    {.label = "zoom9", .own = kZoom9},   {.label = "zoom10", .own = kZoom10},
    {.label = "zoom11", .own = kZoom11}, {.label = "zoom12", .own = kZoom12},
    {.label = "zoom13", .own = kZoom13}, {.label = "zoom14", .own = kZoom14},
    {.label = "zoom15", .own = kZoom15}, {.label = "zoom16", .own = kZoom16},
    {.label = "zoom17", .own = kZoom17}, {.label = "zoom18", .own = kZoom18},
    {.label = "zoom19", .own = kZoom19}, {.label = "zoom20", .own = kZoom20},
    {.label = "zoom21", .own = kZoom21}, {.label = "zoom22", .own = kZoom22},
    {.label = "zoom23", .own = kZoom23}, {.label = "zoom24", .own = kZoom24},
    {.label = "zoom25", .own = kZoom25}, {.label = "zoom26", .own = kZoom26},
    {.label = "zoom27", .own = kZoom27}, {.label = "zoom28", .own = kZoom28},
    {.label = "zoom29", .own = kZoom29}, {.label = "zoom30", .own = kZoom30},
    {.label = "zoom31", .own = kZoom31}, {.label = "zoom32", .own = kZoom32},
    {.label = "zoom33", .own = kZoom33}, {.label = "zoom34", .own = kZoom34},
    {.label = "zoom35", .own = kZoom35}, {.label = "iner1", .own = kIner1},
    {.label = "iner2", .own = kIner2},   {.label = "iner3", .own = kIner3},
    {.label = "iner4", .own = kIner4},   {.label = "iner5", .own = kIner5},
    {.label = "iner6", .own = kIner6},   {.label = "iner7", .own = kIner7},
    {.label = "iner8", .own = kIner8},
};

}  // namespace

// Built on the first call and kept until the program ends, so the address that `installHints`
// stores in the logic clip stays valid.
const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook{kPlans};
  return kBook;
}

// Both members are assigned, not added to, so a second call leaves the same result. The two scan
// ranges meet at 32 and 33 without overlap.
void installHints(GameMc_11& mc) {
  mc.hintLists = &hintListBook();
  // main3 and main4: the first close-up of the room still shown, charged as a scene hint.
  mc.roomScans = {{.room = "main3", .first = 23, .last = 32},
                  {.room = "main4", .first = 33, .last = 35}};
}

}  // namespace lf::level11
