/*
 * Builds the hint rules of level 1 as tables of rows: a condition on game flags or clip frames,
 * paired with the hint to give. Short helpers wrap the engine's row makers and fix the charge ids.
 * From them come two shared step chains, one plan for each room and one for each close-up or inner
 * view. A plan is read from the top, so row order is priority: a view's prerequisites stand above
 * its own steps, and a way back or a pointer onward closes most lists. `hintListBook` joins all
 * plans into one book, while `roomScanRows` takes over in "main2" to "main4" after the tutorial.
 */
#include "levels/level01/hints.h"

namespace lf::level01 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::HintRow;
using engine::HintWays;
using engine::onFrame;
using engine::rows;
using engine::steps;
using engine::T;

// `ptr` indexes this table with n, so entry k must hold n = k; the filler at 0 keeps that true for
// a count starting at 1. Entries are grouped by room: 1 is "main1", 2 to 9 "main2", 10 to 16
// "main3" and 17 to 25 "main4". `roomScanRows` repeats the last three ranges as numbers, so moving
// an entry to another room means changing both places. The ids of entries 1 to 25 are all
// different, which keeps the charge of one close-up apart from that of another.
constexpr std::array<PointerTarget, 26> kTargets = {{
    {.n = 0, .room = "", .zoomID = 0, .closeup = ""},
    {.n = 1, .room = "main1", .zoomID = 1, .closeup = "zoom6"},
    {.n = 2, .room = "main2", .zoomID = 15, .closeup = "zoom14"},
    {.n = 3, .room = "main2", .zoomID = 9, .closeup = "zoom3"},
    {.n = 4, .room = "main2", .zoomID = 24, .closeup = "zoom20"},
    {.n = 5, .room = "main2", .zoomID = 26, .closeup = "zoom22"},
    {.n = 6, .room = "main2", .zoomID = 25, .closeup = "zoom23"},
    {.n = 7, .room = "main2", .zoomID = 22, .closeup = "zoom5"},
    {.n = 8, .room = "main2", .zoomID = 21, .closeup = "zoom17"},
    {.n = 9, .room = "main2", .zoomID = 29, .closeup = "zoom26"},
    {.n = 10, .room = "main3", .zoomID = 8, .closeup = "zoom2"},
    {.n = 11, .room = "main3", .zoomID = 14, .closeup = "zoom12"},
    {.n = 12, .room = "main3", .zoomID = 4, .closeup = "zoom7"},
    {.n = 13, .room = "main3", .zoomID = 10, .closeup = "zoom4"},
    {.n = 14, .room = "main3", .zoomID = 11, .closeup = "zoom8"},
    {.n = 15, .room = "main3", .zoomID = 17, .closeup = "zoom16"},
    {.n = 16, .room = "main3", .zoomID = 20, .closeup = "zoom19"},
    {.n = 17, .room = "main4", .zoomID = 12, .closeup = "zoom11"},
    {.n = 18, .room = "main4", .zoomID = 7, .closeup = "zoom1"},
    {.n = 19, .room = "main4", .zoomID = 16, .closeup = "zoom15"},
    {.n = 20, .room = "main4", .zoomID = 18, .closeup = "zoom13"},
    {.n = 21, .room = "main4", .zoomID = 23, .closeup = "zoom10"},
    {.n = 22, .room = "main4", .zoomID = 27, .closeup = "zoom24"},
    {.n = 23, .room = "main4", .zoomID = 28, .closeup = "zoom25"},
    {.n = 24, .room = "main4", .zoomID = 13, .closeup = "zoom9"},
    {.n = 25, .room = "main4", .zoomID = 6, .closeup = "zoom21"},
}};

// "tutovar" is false while the tutorial runs.
constexpr engine::FlagTest kTut = F("tutovar");
// `kTut` is a single flag test, to be combined with others inside `all(...)`; this is the finished
// condition for rows and ways that depend on the tutorial alone.
constexpr Cond kTutorial = all(kTut);

// A step not done yet: its flag is false.
constexpr Cond undone(std::string_view flag) { return all(F(flag)); }

// The hint kinds as the level's rules write them.
constexpr HintRow hand(Cond c, int n) { return engine::hintPointer(c, n); }
// With no argument the row holds in every state, so a plain `back()` belongs at the end of a list:
// rows placed after it would not be reached.
constexpr HintRow back(Cond c = always()) { return engine::hintBack(c); }
// Pointer n: back to its room, the spot of its close-up marked; one charge id wherever used.
constexpr HintRow ptr(Cond c, int n, engine::Opener o = engine::Opener::None) {
  // n must lie within 0 to 25. For the constexpr chains a wrong number stops the build, but the
  // plans are built at run time, where this index is not checked.
  const PointerTarget& t = kTargets[static_cast<size_t>(n)];
  // Passes the table's own id, so the same target costs the same charge id from any view: `ptr(c,
  // 18)` gives pointer 18, id 7, room "main4", whether it comes from the master chain or from the
  // list of "main4".
  return engine::hintPath(c, n, t.zoomID, t.room, o);
}
// The charge id is derived from the item: item 3 gives 300, item 17 gives 1700. Pointer ids from
// the table stay below 30, so the two groups do not meet.
constexpr HintRow item(Cond c, int k) { return engine::hintItem(c, k, 100 * k); }
// Cards are charged from 101 up: card 4 gives 104 and card 13, the highest used here, gives 113.
// Item 1 sits just below at 100, and "main5" uses 115 to 117 for its own pointers, so a card
// numbered 15 to 17 would share an id with one of those.
constexpr HintRow pic(Cond c, int k) { return engine::hintCard(c, k, 100 + k); }
// Takes the instance name of the clip to demonstrate and, like `hand` and `back`, passes no charge
// id. The demo rows in this level also test `kTut`, and each stands above the card row for the
// same puzzle, so the tutorial shows the demo where later play gets the card.
constexpr HintRow demo(Cond c, std::string_view clip) { return engine::hintDemo(c, clip); }
// The first visible slot holding one of the items glows, charged as 100 times its item.
constexpr HintRow scan(Cond c, std::span<const int> items, bool ends) {
  // The factor of 100 matches `item`: finding item 3 in a slot charges 300, the same id as
  // `item(c, 3)`, so both routes to one item count as one hint. With `ends` true the list stops
  // here even if no slot in view holds a match; with false the rows below still get their turn.
  return engine::hintScan(c, items, 0, 100, ends);
}
// A room's own pointer (to a spot in the room itself, or charged under an id of the room's).
constexpr HintRow roomPtr(Cond c, int n, int zoomID, std::string_view room) {
  // Skips `kTargets`, so the caller chooses id and room. In "main1", pointer 1 is charged as 2
  // through this helper, whereas `ptr(c, 1)` would charge 1.
  return engine::hintPath(c, n, zoomID, room);
}
// Adds the ways to show and hide to a finished row. The row arrives by value, so the caller's own
// row is left as it was.
constexpr HintRow guiding(HintRow r, const HintWays& w) {
  // Only the address is stored, so w must outlive the row. The ways used here are constants at
  // namespace scope; a temporary would also be accepted by the parameter but would leave a
  // dangling pointer.
  r.ways = &w;
  return r;
}

// The solution in playing order, one row per flag; the first false flag marks the step to do next.
// The close-up lists cut ranges out of this chain by step number, counted from 1 with both ends
// included. Inserting or removing a row therefore shifts every later number, and the `master(from,
// to)` ranges must be adjusted with it. Steps 5 and 50 name an item to use rather than a close-up
// to visit.
constexpr HintRow kMaster[] = {
    ptr(undone("scissor_taken1"), 18),      // 1
    ptr(undone("maize_taken1"), 10),        // 2
    ptr(undone("open1"), 3),                // 3
    ptr(undone("lighter_taken1"), 3),       // 4
    item(undone("maize_taken2"), 2),        // 5
    ptr(undone("lighter_hit1"), 13),        // 6
    ptr(undone("maize_hit1"), 13),          // 7
    ptr(undone("cooker_taken1"), 13),       // 8
    ptr(undone("Clue1_Saw"), 7),            // 9
    ptr(undone("num4_Corrected"), 7),       // 10
    ptr(undone("ball_taken1"), 7),          // 11
    ptr(undone("open2"), 1),                // 12
    ptr(undone("Clue2_Saw"), 1),            // 13
    ptr(undone("num5_Corrected"), 12),      // 14
    ptr(undone("key_taken1"), 12),          // 15
    ptr(undone("Clue3_Saw"), 14),           // 16
    ptr(undone("num6_Corrected"), 24),      // 17
    ptr(undone("lever_taken1"), 24),        // 18
    ptr(undone("glass_taken1"), 17),        // 19
    ptr(undone("glass_hit1"), 11),          // 20
    ptr(undone("water_taken1"), 11),        // 21
    ptr(undone("lever_hit1"), 21),          // 22
    ptr(undone("water_hit1"), 21),          // 23
    ptr(undone("ball_taken2"), 21),         // 24
    ptr(undone("clockpart_taken1"), 2),     // 25
    ptr(undone("clockpart_taken2"), 19),    // 26
    ptr(undone("open3"), 20),               // 27
    ptr(undone("clockparthitsolved"), 20),  // 28
    ptr(undone("Clue4_Saw"), 20),           // 29
    ptr(undone("num7_Corrected"), 15),      // 30
    ptr(undone("carremote_taken1"), 15),    // 31
    ptr(undone("open4"), 8),                // 32
    ptr(undone("carremote_hit1"), 8),       // 33
    ptr(undone("Clue5_Saw"), 8),            // 34
    ptr(undone("num8_Corrected"), 16),      // 35
    ptr(undone("ball_taken3"), 16),         // 36
    ptr(undone("Clue6_Saw"), 4),            // 37
    ptr(undone("num9_Corrected"), 25),      // 38
    ptr(undone("ball_taken4"), 25),         // 39
    ptr(undone("ballhitsolved"), 5),        // 40
    ptr(undone("open9"), 5),                // 41
    ptr(undone("Clue7_Saw"), 5),            // 42
    ptr(undone("num10_Corrected"), 6),      // 43
    ptr(undone("Clue10_Saw"), 6),           // 44
    ptr(undone("tvremote_hit1"), 22),       // 45
    ptr(undone("puzzlesolved2"), 22),       // 46
    ptr(undone("Clue8_Saw"), 22),           // 47
    ptr(undone("num12_Corrected"), 9),      // 48
    ptr(undone("key_taken2"), 9),           // 49
    item(undone("key_hit2"), 17),           // 50
};

// A separate short chain for the television clue and the remote, taken by "zoom24", "zoom26" and
// "zoom27" ahead of their master steps. Its rows are numbered from 1 just like those of `kMaster`.
constexpr HintRow kTvHead[] = {
    ptr(undone("Clue9_Saw"), 22),
    ptr(undone("num11_Corrected"), 23),
    ptr(undone("tvremote_taken1"), 23),
};

// Items the strip scans look for.
constexpr int kLighter[] = {3};
// Scanned in "zoom4" only after `lighter_hit1` is true; before that the scan uses `kLighter`, so
// the cut maize is not offered too early. The numbers equal those in that view's `item` rows, 3
// and 18.
constexpr int kLighterOrCutMaize[] = {3, 18};
// Used in "zoom10" until the lever is in: a lever in view glows under id 700, and the water is
// left out.
constexpr int kLever[] = {7};
// Replaces `kLever` once `lever_hit1` is true, adding item 10, which is charged as 1000.
constexpr int kLeverOrWater[] = {7, 10};
// "zoom13" scans these twice: first without ending the list, so that the steps for fetching the
// hands can follow, and later as an ending scan, since no `item` row stands in for them there.
constexpr int kClockHands[] = {11, 12};
// Any of the four balls will do in "zoom22", so a scan is used in place of a fixed `item` row. The
// charge depends on the ball found: 500, 800, 1400 or 1500.
constexpr int kBalls[] = {5, 8, 14, 15};

// The tutorial's ways through the rooms: only the way to the next step stays shown.
constexpr HintWays kMain1Start{.when = kTutorial, .show = "", .hide = "main2 main5"};
// Way A leads from "main1" to "main5", way B from "main1" to "main2".
constexpr HintWays kWayA{.when = kTutorial, .show = "main5", .hide = "main2 zoom6"};
// Goes with hand 60 in "main1", as way A goes with hand 61. The hand and the way left open must
// agree, or the tutorial would point at an exit it has hidden.
constexpr HintWays kWayB{.when = kTutorial, .show = "main2", .hide = "zoom6 main5"};
// Ways C, D and E belong to "main5". This one goes with hand 60 there; the number is the same as
// for way B, but the room and the exit differ.
constexpr HintWays kWayC{.when = kTutorial, .show = "main3", .hide = "main4 zoom27"};
// Used with hand 64 in two rows and with hand 59 in the others.
constexpr HintWays kWayD{.when = kTutorial, .show = "main4", .hide = "main3 zoom27"};
// The way back to "main1", used with hand 57. It hides three names because both other rooms and
// "zoom27" would lead away from the next step.
constexpr HintWays kWayE{.when = kTutorial, .show = "main1", .hide = "main3 main4 zoom27"};
// Hides the same names as way D but names nothing to show; it serves the single row that leads to
// the lever.
constexpr HintWays kMain5Lever{.when = kTutorial, .show = "", .hide = "main3 zoom27"};
// For the last step of the tutorial, with `key_taken2` true and `key_hit2` still false: "zoom27"
// is shown and both rooms beyond "main5" are hidden.
constexpr HintWays kMain5Key{.when = kTutorial, .show = "zoom27", .hide = "main3 main4"};

// Row order decides between conditions that hold together. In "main1", with `open2` and
// `Clue2_Saw` true and `key_taken1` false, the second row gives hand 61 and way A; hand 66 is left
// for when nothing above applies. Those hands also hold after the tutorial, when only their ways
// lapse. In "main5", `hintNothing(kTutorial)` keeps the tutorial away from the charged pointers
// below it. After the tutorial, if all flags of the first pointer are true but `scissor_taken1` is
// false, pointer 30 is given under id 117.
std::vector<engine::HintPartsPlan> roomPlans() {
  return {
      {.label = "main1",
       .parts = {rows({
           guiding(roomPtr(undone("open2"), 1, 2, "main1"), kMain1Start),
           guiding(hand(all(T("Clue2_Saw"), F("key_taken1")), 61), kWayA),
           guiding(hand(all(T("clockpart_taken2"), F("clockpart_taken1")), 60), kWayB),
           guiding(hand(all(T("clockpart_taken1"), F("Clue4_Saw")), 61), kWayA),
           guiding(hand(all(T("carremote_taken1"), F("Clue5_Saw")), 60), kWayB),
           guiding(hand(all(T("Clue5_Saw"), F("ball_taken3")), 61), kWayA),
           guiding(hand(all(T("scissor_taken1"), F("lighter_taken1")), 60), kWayB),
           guiding(hand(all(T("scissor_taken1"), T("lighter_taken1"), F("cooker_taken1")), 61),
                   kWayA),
           guiding(hand(all(T("cooker_taken1"), F("ball_taken1")), 60), kWayB),
           guiding(hand(all(T("Clue6_Saw"), F("ball_taken4")), 61), kWayA),
           guiding(hand(all(T("ball_taken4"), F("Clue7_Saw")), 60), kWayB),
           guiding(hand(all(T("Clue10_Saw"), F("Clue8_Saw")), 61), kWayA),
           guiding(hand(all(T("Clue8_Saw"), F("key_taken2")), 60), kWayB),
           guiding(hand(all(T("key_taken2"), F("key_hit2")), 61), kWayA),
           hand(always(), 66),
       })}},
      // "main2" to "main4" while the tutorial runs: pointers, free; afterwards their scans.
      {.label = "main2",
       .parts = {rows({
           ptr(all(kTut, T("clockpart_taken2"), F("clockpart_taken1")), 2),
           ptr(all(kTut, T("carremote_taken1"), F("Clue5_Saw")), 8),
           ptr(all(kTut, T("Clue5_Saw"), T("ball_taken3"), T("scissor_taken1"),
                   F("lighter_taken1")),
               3),
           ptr(all(kTut, T("cooker_taken1"), F("ball_taken1")), 7),
           ptr(all(kTut, T("ball_taken1"), F("Clue6_Saw")), 4),
           ptr(all(kTut, T("ball_taken4"), F("Clue7_Saw")), 5),
           ptr(all(kTut, T("Clue7_Saw"), F("Clue10_Saw")), 6),
           ptr(all(kTut, T("Clue8_Saw"), F("key_taken2")), 9),
       })}},
      {.label = "main3",
       .parts = {rows({
           ptr(all(kTut, F("key_taken1")), 12),
           ptr(all(kTut, T("key_taken1"), F("Clue3_Saw")), 14),
           ptr(all(kTut, T("glass_taken1"), F("water_taken1")), 11),
           ptr(all(kTut, T("Clue4_Saw"), F("carremote_taken1")), 15),
           ptr(all(kTut, T("Clue5_Saw"), F("ball_taken3")), 16),
           ptr(all(kTut, T("scissor_taken1"), T("lighter_taken1"), F("maize_taken1")), 10),
           ptr(all(kTut, T("maize_taken1"), F("cooker_taken1")), 13),
       })}},
      {.label = "main4",
       .parts = {rows({
           ptr(all(kTut, T("Clue3_Saw"), F("lever_taken1")), 24),
           ptr(all(kTut, T("lever_taken1"), F("glass_taken1")), 17),
           ptr(all(kTut, T("water_taken1"), F("ball_taken2")), 21),
           ptr(all(kTut, T("ball_taken2"), F("Clue9_Saw")), 22),
           ptr(all(kTut, T("Clue9_Saw"), F("tvremote_taken1")), 23),
           ptr(all(kTut, T("tvremote_taken1"), F("clockpart_taken2")), 19),
           ptr(all(kTut, T("clockpart_taken1"), F("Clue4_Saw")), 20),
           ptr(all(kTut, T("ball_taken3"), F("scissor_taken1")), 18),
           ptr(all(kTut, T("Clue6_Saw"), F("ball_taken4")), 25),
           ptr(all(kTut, T("Clue10_Saw"), F("Clue8_Saw")), 22),
       })}},
      {.label = "main5",
       .parts = {rows({
           // While the tutorial runs: free hands, each leaving one way open.
           guiding(hand(all(kTut, F("Clue3_Saw")), 60), kWayC),
           guiding(hand(all(kTut, T("Clue3_Saw"), F("lever_taken1")), 64), kMain5Lever),
           guiding(hand(all(kTut, T("glass_taken1"), F("water_taken1")), 60), kWayC),
           guiding(hand(all(kTut, T("water_taken1"), F("ball_taken2")), 64), kWayD),
           guiding(hand(all(kTut, T("clockpart_taken2"), F("clockpart_taken1")), 57), kWayE),
           guiding(hand(all(kTut, T("clockpart_taken1"), F("Clue4_Saw")), 64), kWayD),
           guiding(hand(all(kTut, T("Clue4_Saw"), F("carremote_taken1")), 60), kWayC),
           guiding(hand(all(kTut, T("carremote_taken1"), F("Clue5_Saw")), 57), kWayE),
           guiding(hand(all(kTut, T("Clue5_Saw"), F("ball_taken3")), 60), kWayC),
           guiding(hand(all(kTut, T("ball_taken3"), F("scissor_taken1")), 59), kWayD),
           guiding(hand(all(kTut, T("scissor_taken1"), F("lighter_taken1")), 57), kWayE),
           guiding(hand(all(kTut, T("lighter_taken1"), F("cooker_taken1")), 60), kWayC),
           guiding(hand(all(kTut, T("cooker_taken1"), F("ball_taken1")), 57), kWayE),
           guiding(hand(all(kTut, T("Clue6_Saw"), F("ball_taken4")), 59), kWayD),
           guiding(hand(all(kTut, T("ball_taken4"), F("Clue7_Saw")), 57), kWayE),
           guiding(hand(all(kTut, T("Clue10_Saw"), F("Clue8_Saw")), 59), kWayD),
           guiding(hand(all(kTut, T("Clue8_Saw"), F("key_taken2")), 57), kWayE),
           guiding(hand(all(kTut, T("key_taken2"), F("key_hit2")), 63), kMain5Key),
           engine::hintNothing(kTutorial),
           // Once it is over: charged pointers to the room with work left.
           roomPtr(any(F("maize_taken1"), F("water_taken1"), F("key_taken1"), F("cooker_taken1"),
                       F("key_hit1"), F("carremote_taken1"), F("ball_taken3")),
                   29, 116, "main5"),
           roomPtr(any(F("glass_taken1"), F("scissor_taken1"), F("clockpart_taken2"),
                       F("clockparthitsolved"), F("ball_taken2"), F("Clue8_Saw"),
                       F("tvremote_taken1"), F("lever_taken1"), F("ball_taken4")),
                   30, 117, "main5"),
           roomPtr(always(), 26, 115, "main5"),
       })}},
  };
}

// Most lists share one shape: scans or demos that take priority, the earlier steps still missing,
// the view's own steps, then the way on. Where a `back` that tests `kTut` stands before a final
// `ptr`, the tutorial sends the player back while later play gets a pointer to the next close-up:
// in "zoom8" with `key_hit1` and `Clue3_Saw` true, that is `back` or pointer 24. In "zoom20" each
// `hintNothing` stops the list while its board is unsolved, so a later board's hand cannot appear
// early.
std::vector<engine::HintPartsPlan> closeupPlans() {
  using engine::Opener;
  // Except in "zoom27", which takes the whole chain, a range ends just before the view's own first
  // step. "zoom5" is target 7, whose first step is 9, so it takes 1 to 8; running on to 9 would
  // make the view point to itself. The start limits how far back the player is sent: "zoom13"
  // starts at 25 and ignores earlier steps still open.
  const auto master = [](int from, int to) { return steps(kMaster, from, to); };
  // "zoom24" and "zoom27" start at 2 because they handle `Clue9_Saw` in a row of their own;
  // "zoom26" takes all three steps.
  const auto head = [](int from, int to) { return steps(kTvHead, from, to); };
  return {
      {.label = "zoom1", .parts = {rows({hand(undone("scissor_taken1"), 8), back()})}},
      {.label = "zoom2", .parts = {rows({hand(undone("maize_taken1"), 9), back()})}},
      {.label = "zoom3",
       .parts = {rows({hand(undone("open1"), 3), hand(undone("lighter_taken1"), 4), back()})}},
      {.label = "zoom4",
       // First the lighter, or the cut maize once the stove burns, wherever it sits.
       .parts = {rows({scan(all(T("lighter_hit1")), kLighterOrCutMaize, false),
                       scan(always(), kLighter, false)}),
                 master(1, 5),
                 rows({item(undone("lighter_hit1"), 3), item(undone("maize_hit1"), 18),
                       hand(undone("cooker_taken1"), 10), back()})}},
      {.label = "iner1",
       .parts = {rows({ptr(undone("scissor_taken1"), 18, Opener::Show),
                       item(undone("scissor_hit1"), 1), hand(undone("maize_taken2"), 27),
                       back()})}},
      {.label = "iner2", .parts = {rows({back(kTutorial), ptr(always(), 7, Opener::Show)})}},
      {.label = "zoom5",
       .parts = {master(1, 8), rows({item(undone("Clue1_Saw"), 4),
                                     demo(all(kTut, F("num4_Corrected")), "puzz7_mc1"),
                                     pic(undone("num4_Corrected"), 4),
                                     hand(undone("ball_taken1"), 11), back()})}},
      {.label = "zoom6",
       .parts = {rows({hand(undone("open2"), 1), hand(undone("Clue2_Saw"), 1),
                       back(all(kTut, T("Clue2_Saw"))), ptr(always(), 12)})}},
      {.label = "zoom7",
       .parts = {rows({demo(all(kTut, onFrame("mc7", 1)), "puzz7_mc")}), master(12, 13),
                 rows({pic(undone("num5_Corrected"), 5), hand(undone("key_taken1"), 12), back()})}},
      {.label = "zoom8",
       .parts = {master(12, 15), rows({item(undone("key_hit1"), 6), back(all(kTut, T("Clue3_Saw"))),
                                       ptr(always(), 24)})}},
      {.label = "zoom9",
       .parts = {rows({demo(all(kTut, onFrame("mc9", 1)), "puzz2_mc")}), master(12, 16),
                 rows({pic(undone("num6_Corrected"), 6), hand(undone("lever_taken1"), 13),
                       back()})}},
      {.label = "zoom10",
       // First the lever, or the water once the lever is in, wherever it sits.
       .parts = {rows({scan(all(T("lever_hit1")), kLeverOrWater, false),
                       scan(always(), kLever, false)}),
                 master(12, 21),
                 rows({item(undone("lever_hit1"), 7), item(undone("water_hit1"), 10),
                       hand(undone("ball_taken2"), 16), back()})}},
      {.label = "zoom11", .parts = {rows({hand(undone("glass_taken1"), 14), back()})}},
      {.label = "zoom12",
       .parts = {rows({ptr(undone("glass_taken1"), 17), item(undone("glass_hit1"), 9),
                       hand(undone("water_taken1"), 15), back()})}},
      {.label = "zoom13",
       .parts = {rows({scan(all(T("open3")), kClockHands, false)}), master(25, 26),
                 rows({hand(undone("open3"), 18),
                       // A hand in the strip, or nothing while none is in view.
                       scan(undone("clockparthitsolved"), kClockHands, true),
                       back(all(kTut, T("Clue4_Saw"))), ptr(always(), 15)})}},
      {.label = "zoom14", .parts = {rows({hand(undone("clockpart_taken1"), 2), back()})}},
      {.label = "zoom15", .parts = {rows({hand(undone("clockpart_taken2"), 17), back()})}},
      {.label = "zoom16",
       .parts = {master(25, 29), rows({demo(all(kTut, F("num7_Corrected")), "puzz3_mc"),
                                       pic(undone("num7_Corrected"), 7),
                                       hand(undone("carremote_taken1"), 65), back()})}},
      {.label = "zoom17",
       .parts = {master(25, 31),
                 rows({hand(undone("open4"), 19), item(undone("carremote_hit1"), 13),
                       hand(undone("Clue5_Saw"), 20), back(all(kTut, T("Clue5_Saw"))),
                       ptr(always(), 16)})}},
      {.label = "zoom18",
       .parts = {rows(
           {back(all(kTut, T("Clue5_Saw"))), ptr(undone("num8_Corrected"), 16), back()})}},
      {.label = "zoom19",
       .parts = {master(25, 34), rows({demo(all(kTut, F("num8_Corrected")), "puzz3_mc13232"),
                                       pic(undone("num8_Corrected"), 8),
                                       hand(undone("ball_taken3"), 21), back()})}},
      {.label = "zoom20",
       .parts = {rows({pic(all(onFrame("p1", 2)), 1), pic(all(onFrame("p1", 3)), 2),
                       pic(all(onFrame("p1", 4)), 3),
                       // A board's button hand only on the menu of the boards; nothing elsewhere.
                       hand(all(F("num1_Corrected"), onFrame("p1", 1)), 5),
                       engine::hintNothing(undone("num1_Corrected")),
                       hand(all(F("num2_Corrected"), onFrame("p1", 1)), 6),
                       engine::hintNothing(undone("num2_Corrected")),
                       hand(all(F("num3_Corrected"), onFrame("p1", 1)), 7),
                       engine::hintNothing(undone("num3_Corrected")), back(kTutorial),
                       ptr(always(), 25)})}},
      {.label = "zoom21",
       .parts = {rows(
           {ptr(undone("Clue6_Saw"), 4), demo(all(kTut, F("num9_Corrected")), "puzz3_mc133"),
            pic(undone("num9_Corrected"), 9), hand(undone("ball_taken4"), 22), back()})}},
      {.label = "zoom22",
       .parts = {master(1, 39),
                 rows({// A ball in the strip, or nothing while none is in view.
                       scan(undone("ballhitsolved"), kBalls, true), hand(undone("open9"), 23),
                       back(kTutorial), ptr(always(), 6)})}},
      {.label = "zoom23",
       .parts = {master(1, 42),
                 rows({demo(all(kTut, F("num10_Corrected")), "puzz4_mc441"),
                       pic(undone("num10_Corrected"), 10), back(kTutorial), ptr(always(), 22)})}},
      {.label = "zoom24",
       .parts = {rows({hand(undone("Clue9_Saw"), 24), back(all(kTut, F("tvremote_taken1")))}),
                 head(2, 3), master(1, 44),
                 rows({hand(all(F("Clue8_Saw"), onFrame("tv", 3)), 24),
                       item(undone("tvremote_hit1"), 16),
                       demo(all(onFrame("tv", 2), kTut, F("puzzlesolved2")), "puzz3_mc789"),
                       pic(all(F("puzzlesolved2"), F("Clue8_Saw")), 12),
                       back(all(kTut, T("Clue8_Saw"))), ptr(all(T("Clue8_Saw")), 9)})}},
      {.label = "zoom25",
       .parts = {rows(
           {ptr(undone("Clue9_Saw"), 22), demo(all(kTut, F("num11_Corrected")), "puzz6_mc"),
            pic(undone("num11_Corrected"), 11), hand(undone("tvremote_taken1"), 25), back()})}},
      {.label = "zoom26",
       .parts = {head(1, 3), master(1, 47),
                 rows({demo(all(kTut, F("num12_Corrected")), "puzz6_mc99"),
                       pic(undone("num12_Corrected"), 13), hand(undone("key_taken2"), 26),
                       back()})}},
      {.label = "zoom27",
       .parts = {rows({[] {
                   // The first pointer also gives the level its input back.
                   HintRow r = ptr(undone("Clue9_Saw"), 22);
                   // `ptr` has no parameter for this field, so the row is built in a lambda and
                   // changed before it enters the list. It otherwise equals step 1 of `kTvHead`,
                   // which is why `head` continues at 2.
                   r.inputOnAfter = true;
                   return r;
                 }()}),
                 head(2, 3), master(1, 50)}},
  };
}

}  // namespace

// Refers to a constant with static storage, so the reference stays valid for the whole run. The
// index is the pointer number itself, without an offset.
const std::array<PointerTarget, 26>& pointerTargets() { return kTargets; }

// The span counts from 0 and the steps from 1: step 50 is element 49.
std::span<const engine::HintRow> masterSteps() { return kMaster; }
std::span<const engine::HintRow> tvHeadSteps() { return kTvHead; }

// Built on the first call and kept until the program ends, so later calls return the same book and
// callers may hold the reference. The rows keep addresses of the `HintWays` constants, which live
// just as long.
const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook = [] {
    std::vector<engine::HintPartsPlan> plans = roomPlans();
    // The plans come from a temporary vector that lasts for the whole loop, so each can be moved
    // out instead of copied.
    for (auto& p : closeupPlans()) plans.push_back(std::move(p));
    return engine::HintLists(plans);
  }();
  return kBook;
}

// The `first` and `last` values are pointer numbers from `kTargets`, not steps of the master
// chain. The rows need `tutovar` true while those of the "main2" to "main4" plans need it false,
// so the two sets never apply together. "main1" and "main5" need no scan, since their plans end
// with a row that holds in every state.
const std::vector<engine::RoomScan>& roomScanRows() {
  // Once the tutorial is over: the first close-up of the room's part of the hint order still to
  // do, charged once; else the fallback.
  static const std::vector<engine::RoomScan> kScans = {
      {.room = "main2",
       .first = 2,
       .last = 9,
       .fallback = engine::HintEnd::back(),
       .when = all(T("tutovar"))},
      {.room = "main3",
       .first = 10,
       .last = 16,
       .fallback = engine::HintEnd::pointer(56),
       .when = all(T("tutovar"))},
      {.room = "main4",
       .first = 17,
       .last = 25,
       .fallback = engine::HintEnd::back(),
       .when = all(T("tutovar"))},
  };
  return kScans;
}

}  // namespace lf::level01
