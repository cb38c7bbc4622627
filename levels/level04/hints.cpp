/*
 * Picks the hint a view offers by testing rows of flag conditions against the game's current
 * flags. Two shared step lists, solution() and visits(), come first; plans() cuts ranges from them
 * by step number and joins them to rows of the view's own, and built() turns the plans into lists
 * once, on first use. Earlier rows win over later ones, so rows that always hold stand last. Steps
 * are counted from 1 by position, so adding or removing a step in either list shifts every range,
 * change and recharge that refers to a later one.
 */
#include "levels/level04/hints.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "levels/level04/logic.h"

namespace lf::level04 {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::T;

namespace {

using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;
using Change = engine::HintChange;
using engine::hintCardUntil;
using engine::hintItemUntil;
using engine::hintPathUntil;
using engine::hintPointerUntil;
using engine::rows;
using engine::steps;

// The rows of a run, each also waiting for the step before it: for the flag its row waits for.
std::vector<HintRow> chained(std::vector<HintRow> run) {
  // The run must have at least one row, since size() - 1 on an empty vector wraps to a huge index.
  // The first row is left as written. The new test goes in at the front, so a row's own flag stays
  // last, which is where the row after it looks.
  for (size_t k = run.size() - 1; k > 0; --k) {
    const engine::Cond& before = run[k - 1].when;
    engine::Cond& c = run[k].when;
    // A row that always holds becomes an All with the inserted test as its only one: the closing
    // hintBack(always()) of the second run ends up waiting for key_taken2.
    if (c.op == engine::Cond::Op::Always) c.op = engine::Cond::Op::All;
    // The ranges overlap, so the tests are moved from the end. The array needs a free place beyond
    // count. The big_Needle row goes from F(big_Needle) to T(small_Needle), F(big_Needle).
    std::copy_backward(c.tests.begin(), c.tests.begin() + c.count, c.tests.begin() + c.count + 1);
    // Every row but the last must carry a test of its own: with a count of 0 the index count - 1
    // falls outside the array.
    c.tests[0] = T(before.tests[before.count - 1].flag);
    ++c.count;
  }
  return run;
}

// The level's steps in solution order, as the views further on show them: a room path towards
// the close-up of each step (the comment names it), or the inventory item used on the way. Each
// row holds once the step before it is done and its own is not; step 15, the item zoom8
// needs, holds whatever came before.
const std::vector<HintRow>& solution() {
  // Step numbers run on across both runs: the first holds 1 to 14, the second 15 to 47, so i8_Hit
  // is step 18 and M_Move step 38. The split before i6_Hit is what frees step 15 from waiting for
  // mobile_taken, because chained() adds nothing to the first row of a run.
  static const std::vector<HintRow> s = engine::joined({
      rows(chained({
          hintPathUntil("small_Needle", 1, "main1"),     // zoom52
          hintPathUntil("big_Needle", 1, "main1"),       // zoom52
          hintPathUntil("i2_Hit", 8, "main1"),           // zoom1
          hintPathUntil("i1_Hit", 8, "main1"),           // zoom1
          hintPathUntil("num1_Corrected", 5, "main1"),   // zoom2
          hintPathUntil("key_taken", 5, "main1"),        // zoom2
          hintPathUntil("i3_Hit", 9, "main1"),           // zoom3
          hintPathUntil("cutter_taken", 9, "main1"),     // zoom3
          hintPathUntil("i4_Hit", 16, "main2"),          // zoom4
          hintPathUntil("but_taken", 16, "main2"),       // zoom4
          hintPathUntil("i5_Hit", 17, "main2"),          // zoom5
          hintPathUntil("num2_Corrected", 14, "main2"),  // zoom6
          hintPathUntil("battery_taken", 14, "main2"),   // zoom6
          hintPathUntil("mobile_taken", 2, "main1"),     // zoom7
      })),
      rows(chained({
          hintItemUntil("i6_Hit", 7, 70),
          hintPathUntil("num4_Corrected", 6, "main1"),  // zoom8
          hintPathUntil("spacs_taken", 6, "main1"),     // zoom8
          hintPathUntil("i8_Hit", 4, "main1"),          // zoom9
          hintPathUntil("num5_Corrected", 7, "main1"),  // zoom10
          hintPathUntil("cable_taken", 7, "main1"),     // zoom10
          hintPathUntil("cup_taken", 18, "main3"),      // zoom12
          hintPathUntil("screw_taken", 3, "main1"),     // zoom11
          hintItemUntil("i10_Hit", 11, 110),
          hintItemUntil("paper_taken", 11, 110),
          hintItemUntil("paper_Seen", 12, 120),
          hintPathUntil("i9_Hit", 25, "main3"),             // zoom13
          hintPathUntil("num15_Corrected", 22, "main3"),    // zoom14
          hintPathUntil("lever_taken", 22, "main3"),        // zoom14
          hintPathUntil("i13_Hit", 26, "main3"),            // zoom15
          hintPathUntil("batteries_taken", 26, "main3"),    // zoom15
          hintPathUntil("dog_taken", 12, "main2"),          // zoom16
          hintPathUntil("i14_Hit", 15, "main2"),            // zoom17
          hintPathUntil("num7_Corrected", 15, "main2"),     // zoom17
          hintPathUntil("piece_taken", 15, "main2"),        // zoom17
          hintPathUntil("clock_Seen", 19, "main3"),         // zoom18
          hintPathUntil("num9_Corrected", 23, 1, "main3"),  // zoom19
          hintPathUntil("mobile_phone", 23, "main3"),       // zoom19
          hintItemUntil("M_Move", 17, 170),
          hintPathUntil("D1_Move", 24, "main3"),     // zoom20
          hintPathUntil("fuse_taken", 24, "main3"),  // zoom20
          hintPathUntil("num_Seen1", 20, "main3"),   // zoom22
          hintPathUntil("num_Seen2", 21, "main3"),   // zoom23
          hintPathUntil("num_Seen3", 13, "main2"),   // zoom24
          hintItemUntil("i18_Hit", 18, 180, Opener::None, 22),
          hintCardUntil("num10_Corrected", 11, 1100),
          hintPointerUntil("key_taken2", 26),
          hintBack(always()),
      })),
  });
  return s;
}

// The same steps as the late views state them: one row per visit of a close-up, holding until
// the last step of that visit is done; where a visit is one step, that step.
const std::vector<HintRow>& visits() {
  // These are 34 rows with their own numbering: lever_taken is 19, arrow_Seen 24, num_Seen3 31 and
  // the way back 34. Rows cut from solution() keep the wait that chained() gave them: its step 17,
  // here row 10, holds only with num4_Corrected set and spacs_taken unset. The room paths written
  // out here carry no such wait.
  static const std::vector<HintRow> v = engine::joined({
      rows({
          hintPath(any(F("small_Needle"), F("big_Needle")), 1, 1, "main1"),  // zoom52
          hintPathUntil("i1_Hit", 8, "main1"),                               // zoom1
          hintPathUntil("key_taken", 5, "main1"),                            // zoom2
          hintPathUntil("cutter_taken", 9, "main1"),                         // zoom3
          hintPathUntil("but_taken", 16, "main2"),                           // zoom4
          hintPathUntil("i5_Hit", 17, 14, "main2"),                          // zoom5
          hintPathUntil("battery_taken", 14, "main2"),                       // zoom6
          hintPathUntil("mobile_taken", 2, "main1"),                         // zoom7
      }),
      steps(solution(), 15, 15),  // the item zoom8 needs
      steps(solution(), 17, 17),  // zoom8
      rows({
          hintPathUntil("i8_Hit", 4, "main1"),       // zoom9
          hintPathUntil("cable_taken", 7, "main1"),  // zoom10
      }),
      steps(solution(), 21, 26),  // zoom12, zoom11, three items, zoom13
      rows({
          hintPathUntil("lever_taken", 22, "main3"),      // zoom14
          hintPathUntil("batteries_taken", 26, "main3"),  // zoom15
          hintPathUntil("dog_taken", 12, "main2"),        // zoom16
          hintItem(all(F("i14_Hit")), 15, 150),
          hintPathUntil("piece_taken", 15, "main2"),  // zoom17
          hintItem(all(F("arrow_Seen")), 16, 150),
          hintPathUntil("clock_Seen", 19, "main3"),    // zoom18
          hintPathUntil("mobile_phone", 23, "main3"),  // zoom19
      }),
      steps(solution(), 38, 38),  // the item of iner6
      rows({
          hintPathUntil("fuse_taken", 24, "main3"),     // zoom20
          hintPathUntil("num_Seen1", 20, "main3"),      // zoom22
          hintPathUntil("num_Seen2", 21, "main3"),      // zoom23
          hintPathUntil("num_Seen3", 13, "main2"),      // zoom24
          hintPathUntil("key_taken2", 10, 1, "main1"),  // zoom21
          hintItem(all(T("key_taken2"), F("i19_Hit")), 19, 190, Opener::None, 23),
          hintBack(all(T("i19_Hit"))),
      }),
  });
  return v;
}

// Each row tests only the flag that ends its close-up, so the order alone decides between several
// open ones. There is no closing row: once i19_Hit and the flags above it are set, no row holds
// and chooseHint gives nullptr. The charge numbers run on through the three room lists without a
// repeat, apart from those the close-ups use for the same paths.
constexpr HintRow kMain1[] = {
    hintPath(any(F("small_Needle"), F("big_Needle")), 1, 3501, "main1"),  // zoom52
    hintPath(all(F("mobile_taken")), 2, 3503, "main1"),                   // zoom7
    hintPath(all(F("i1_Hit")), 8, 3504, "main1"),                         // zoom1
    hintPath(all(F("key_taken")), 5, 3505, "main1"),                      // zoom2
    hintPath(all(F("cutter_taken")), 9, 3506, "main1"),                   // zoom3
    hintPath(all(F("spacs_taken")), 6, 3507, "main1"),                    // zoom8
    hintPath(all(F("i8_Hit")), 4, 3508, "main1"),                         // zoom9
    hintPath(all(F("cable_taken")), 7, 3509, "main1"),                    // zoom10
    hintPath(all(F("key_taken2")), 10, 3510, "main1"),                    // zoom21
    hintPath(all(F("i19_Hit")), 11, 3511, "main1"),                       // zoom25
};

// The pointer row is reached only when the six paths above are done. It then holds while num_Seen2
// or fuse_taken is still unset, and after that the way back takes over.
constexpr HintRow kMain2[] = {
    hintPath(all(F("dog_taken")), 12, 3512, "main2"),      // zoom16
    hintPath(all(F("num_Seen3")), 13, 3513, "main2"),      // zoom24
    hintPath(all(F("but_taken")), 16, 3514, "main2"),      // zoom4
    hintPath(all(F("i5_Hit")), 17, 3515, "main2"),         // zoom5
    hintPath(all(F("battery_taken")), 14, 3516, "main2"),  // zoom6
    hintPath(all(F("piece_taken")), 15, 3517, "main2"),    // zoom17
    hintPointer(any(F("num_Seen2"), F("num_Seen3"), F("fuse_taken")), 70),
    hintBack(always()),
};

// The order is this room's own, not the solution's: with none of these flags set the hint leads to
// zoom18 first, though clock_Seen is step 35 and i9_Hit step 26.
constexpr HintRow kMain3[] = {
    hintPath(all(F("clock_Seen")), 19, 3518, "main3"),       // zoom18
    hintPath(all(F("num_Seen1")), 20, 3519, "main3"),        // zoom22
    hintPath(all(F("num_Seen2")), 21, 3520, "main3"),        // zoom23
    hintPath(all(F("i9_Hit")), 25, 3521, "main3"),           // zoom13
    hintPath(all(F("lever_taken")), 22, 3522, "main3"),      // zoom14
    hintPath(all(F("batteries_taken")), 26, 3523, "main3"),  // zoom15
    hintPath(all(F("mobile_phone")), 23, 3524, "main3"),     // zoom19
    hintPath(all(F("fuse_taken")), 24, 3525, "main3"),       // zoom20
    hintBack(always()),
};

// Kept apart from kZoom1 so that plans() can put it before step 1: while clock_Move is unset, this
// pointer wins over everything else in the view.
constexpr HintRow kZoom1First[] = {
    hintPointer(all(F("clock_Move")), 7),
};
// Step 1 stands before these rows, so small_Needle is already set when they are reached. With
// i2_Hit and big_Needle both unset, item 2 is hinted before the path to zoom52. The last row
// always holds, so this view never runs out of hints.
constexpr HintRow kZoom1[] = {
    hintItem(all(F("i2_Hit")), 2, 50, Opener::None, 11),
    hintPath(all(F("big_Needle")), 1, 1, "main1"),  // zoom52
    hintItem(all(F("i1_Hit")), 1, 51, Opener::None, 11),
    hintPath(always(), 5, 8, "main1"),  // zoom2
};

// Follows steps 1 to 10, the last of which sets but_taken. From i5_Hit on, the path to zoom6 holds
// for good, since no later flag ends it.
constexpr HintRow kZoom5[] = {
    hintItem(all(T("but_taken"), F("i5_Hit")), 5, 60, Opener::None, 15),
    hintPath(all(T("i5_Hit")), 14, 14, "main2"),  // zoom6
};

// Follows steps 1 to 11. The item row tests only i6_Hit and relies on its place: the rows above
// have already dealt with num2_Corrected, battery_taken and B_Move. Moved further up, it would
// hint the item too early. Once num4_Corrected is set too, no row is left.
constexpr HintRow kIner1[] = {
    hintPath(all(T("i5_Hit"), F("num2_Corrected")), 14, 17, "main2", Opener::Show),         // zoom6
    hintPath(all(T("num2_Corrected"), F("battery_taken")), 14, 17, "main2", Opener::Show),  // zoom6
    hintPointer(all(T("battery_taken"), F("B_Move")), 13),
    hintItem(all(F("i6_Hit")), 6, 2000, Opener::None, 16),
    hintPath(all(F("num4_Corrected")), 6, 6, "main1", Opener::Show),  // zoom8
};

// Follows steps 1 to 17, which end with spacs_taken, the flag the item row waits for. The zoom10
// path then stays for good.
constexpr HintRow kZoom9[] = {
    hintItem(all(T("spacs_taken"), F("i8_Hit")), 8, 80, Opener::None, 17),
    hintPath(all(T("i8_Hit")), 7, 7, "main1"),  // zoom10
};

// Stands alone, with no steps before it, so progress elsewhere does not matter here. Traced in
// order: screw_taken unset gives the path to zoom11, then item 10 until i10_Hit, then the pointer
// until paper_taken, then the way back.
constexpr HintRow kIner2[] = {
    hintPath(all(F("screw_taken")), 3, 18, "main1", Opener::Show),  // zoom11
    hintItem(all(T("screw_taken"), F("i10_Hit")), 10, 110, Opener::None, 18),
    hintPointer(all(T("i10_Hit"), F("paper_taken")), 18),
    hintBack(always()),
};

// Follows steps 1 to 25. After num15_Corrected neither row holds, so the list ends without a hint.
constexpr HintRow kZoom13[] = {
    hintItem(all(T("cable_taken"), F("i9_Hit")), 9, 90, Opener::None, 19),
    hintPath(all(T("i9_Hit"), F("num15_Corrected")), 22, 22, "main3"),  // zoom14
};

// Placed before the visits in plans(), so D_Move comes ahead of any other step in this view.
constexpr HintRow kIner4First[] = {
    hintPointer(all(F("D_Move")), 21),
};
// The number counts in visits(), where row 9 is the i6_Hit item taken from step 15 of solution().
// The condition stays the same; the opener is what differs.
constexpr Change kIner4Changes[] = {
    {.step = 9,
     .row =
         hintItem(all(F("i6_Hit")), 7, 70, Opener::ShowAndLeave)},  // as this view states the step
};
// Follows visits 1 to 12. The zoom13 row needs paper_Seen as well, so until that is set the list
// passes on to zoom14 and the rows below it.
constexpr HintRow kIner4[] = {
    hintPath(all(T("paper_Seen"), F("i9_Hit")), 25, 25, "main3", Opener::Show),  // zoom13
    hintPath(all(F("lever_taken")), 22, 22, "main3", Opener::Show),              // zoom14
    hintPath(all(F("batteries_taken")), 26, 26, "main3", Opener::Show),          // zoom15
    hintItem(all(F("i14_Hit")), 14, 140, Opener::None, 21),
    hintPath(all(T("i14_Hit"), F("num7_Corrected")), 15, 15, "main2", Opener::Show),  // zoom17
    hintBack(always()),
};

// Only clock_Seen is tested: unset, the hint leads to zoom18, otherwise always to zoom19.
constexpr HintRow kIner5[] = {
    hintPath(all(F("clock_Seen")), 19, 19, "main3", Opener::Show),  // zoom18
    hintPath(always(), 23, 23, "main3", Opener::Show),              // zoom19
};

// Follows visits 1 to 24. With those done, no row holds while clock_Seen is unset, nor after
// num9_Corrected is set.
constexpr HintRow kZoom18[] = {
    hintPath(all(T("clock_Seen"), F("num9_Corrected")), 23, 23, "main3"),  // zoom19
};

// The card row does not test clock_Seen itself; it relies on the zoom18 row above, which wins as
// long as that flag is unset. Swapping the two would offer the card first.
constexpr HintRow kZoom19[] = {
    hintItem(all(T("piece_taken"), F("arrow_Seen")), 16, 160),
    hintPath(all(F("clock_Seen")), 19, 19, "main3"),  // zoom18
    hintCard(all(T("arrow_Seen"), F("num9_Corrected")), 9, 900),
    hintPointer(all(T("num9_Corrected"), F("mobile_phone")), 23),
    hintBack(all(T("mobile_phone"))),
};

// Three stages in a row: item 17 until mobile_phone, pointer 24 until M_Move, then the zoom20
// path, which no later flag ends.
constexpr HintRow kIner6[] = {
    hintItem(all(F("mobile_phone")), 17, 170), hintPointer(all(T("mobile_phone"), F("M_Move")), 24),
    hintPath(all(T("M_Move")), 24, 24, "main3", Opener::Show),  // zoom20
};

// Row 18 of visits() is step 26 of solution(), which also waits for paper_Seen. This form drops
// that wait and tests i9_Hit alone.
constexpr Change kZoom22Changes[] = {
    {.step = 18,
     .row = hintPath(all(F("i9_Hit")), 25, 25, "main3")},  // this view's own form of the step
};
constexpr HintRow kZoom22[] = {
    hintPath(always(), 10, 10, "main1"),  // zoom21
};

// Used by zoom23 and, through sameAs, by zoom24. It holds the same row as kZoom22, but these views
// take the visits without kZoom22Changes.
constexpr HintRow kZoom23Zoom24[] = {
    hintPath(always(), 10, 10, "main1"),  // zoom21
};

// A close-up visited for steps of its own, one after another: the hint of each holds from the
// step before it (the first from `after`, when given) until its flag is set; then the way back,
// once the last flag is set (at once, with `backAlways`).
struct VisitStep {
  HintKind kind = HintKind::Nothing;  // Card, Inventory (the item to use) or Pointer
  // Does double duty: the step holds while this is unset, and the next step or the closing way
  // back waits for it to be set.
  std::string_view until = {};        // the flag the step sets
  int frame = 0;                      // the card, the item or the pointer
  // visitRows() does not pass this on for a Pointer step, so a value given there has no effect.
  int charge = 0;                     // card and item
  int hand = 0;                       // item: the moving hand's path
};
struct Visit {
  std::string_view label;
  // Where a range of steps comes before the visit in plans(), this is the flag of the range's last
  // step: zoom2 takes steps 1 to 4 and waits for i1_Hit, which is step 4. Change the two together.
  std::string_view after = {};
  // Room for three steps, all used by zoom15 and zoom17; a longer visit needs a larger array.
  VisitStep steps[3] = {};  // (the steps up to the first of kind Nothing)
  // Gives the view a last resort: the way back then shows even when `after` is unset and none of
  // the visit's own steps holds.
  bool backAlways = false;
};

// Labels must be unique, because visitRows() takes the first entry that matches. The steps must
// stand in the order they are played, since each waits for the one before.
constexpr Visit kVisits[] = {
    {.label = "zoom52",
     .steps = {{.kind = HintKind::Pointer, .until = "small_Needle", .frame = 5},
               {.kind = HintKind::Pointer, .until = "big_Needle", .frame = 6}}},
    {.label = "zoom2",
     .after = "i1_Hit",
     .steps = {{.kind = HintKind::Card, .until = "num1_Corrected", .frame = 2, .charge = 200},
               {.kind = HintKind::Pointer, .until = "key_taken", .frame = 8}}},
    {.label = "zoom3",
     .after = "key_taken",
     .steps =
         {{.kind = HintKind::Inventory, .until = "i3_Hit", .frame = 3, .charge = 52, .hand = 13},
          {.kind = HintKind::Pointer, .until = "cutter_taken", .frame = 9}}},
    {.label = "zoom4",
     .after = "cutter_taken",
     .steps =
         {{.kind = HintKind::Inventory, .until = "i4_Hit", .frame = 4, .charge = 55, .hand = 14},
          {.kind = HintKind::Pointer, .until = "but_taken", .frame = 10}}},
    {.label = "zoom6",
     .after = "i5_Hit",
     .steps = {{.kind = HintKind::Card, .until = "num2_Corrected", .frame = 3, .charge = 300},
               {.kind = HintKind::Pointer, .until = "battery_taken", .frame = 11}}},
    {.label = "zoom7",
     .steps = {{.kind = HintKind::Pointer, .until = "mobile_taken", .frame = 12}}},
    {.label = "zoom8",
     .after = "i6_Hit",
     .steps = {{.kind = HintKind::Card, .until = "num4_Corrected", .frame = 4, .charge = 400},
               {.kind = HintKind::Pointer, .until = "spacs_taken", .frame = 14}}},
    {.label = "zoom10",
     .after = "i8_Hit",
     .steps = {{.kind = HintKind::Card, .until = "num5_Corrected", .frame = 5, .charge = 500},
               {.kind = HintKind::Pointer, .until = "cable_taken", .frame = 15}}},
    {.label = "zoom11",
     .steps = {{.kind = HintKind::Pointer, .until = "screw_taken", .frame = 16}}},
    {.label = "zoom12", .steps = {{.kind = HintKind::Pointer, .until = "cup_taken", .frame = 17}}},
    {.label = "iner3",
     .after = "paper_taken",
     .steps = {{.kind = HintKind::Inventory, .until = "paper_Seen", .frame = 12, .charge = 120}}},
    {.label = "zoom14",
     .after = "i9_Hit",
     .steps = {{.kind = HintKind::Card, .until = "num15_Corrected", .frame = 6, .charge = 600},
               {.kind = HintKind::Pointer, .until = "lever_taken", .frame = 40}},
     .backAlways = true},
    {.label = "zoom15",
     .after = "lever_taken",
     .steps =
         {{.kind = HintKind::Inventory, .until = "i13_Hit", .frame = 13, .charge = 130, .hand = 20},
          {.kind = HintKind::Card, .until = "num12_Corrected", .frame = 7, .charge = 700},
          {.kind = HintKind::Pointer, .until = "batteries_taken", .frame = 19}},
     .backAlways = true},
    {.label = "zoom16", .steps = {{.kind = HintKind::Pointer, .until = "dog_taken", .frame = 20}}},
    {.label = "zoom17",
     .after = "dog_taken",
     .steps = {{.kind = HintKind::Inventory, .until = "i14_Hit", .frame = 15, .charge = 150},
               {.kind = HintKind::Card, .until = "num7_Corrected", .frame = 8, .charge = 800},
               {.kind = HintKind::Pointer, .until = "piece_taken", .frame = 22}}},
    {.label = "zoom20",
     .after = "M_Move",
     .steps = {{.kind = HintKind::Card, .until = "D1_Move", .frame = 10, .charge = 1000},
               {.kind = HintKind::Pointer, .until = "fuse_taken", .frame = 25}}},
};

// The rows of the close-up `label`'s visit (kVisits).
std::vector<HintRow> visitRows(std::string_view label) {
  const Visit* v = std::find_if(std::begin(kVisits), std::end(kVisits),
                                [&](const Visit& x) { return x.label == label; });
  // A label without an entry is a mistake in plans(), so it stops the building of the lists, on
  // their first use, instead of leaving a view with no rows.
  if (v == std::end(kVisits)) throw std::logic_error("level 4 has no visit of this view");
  std::vector<HintRow> out;
  std::string_view before = v->after;
  for (const VisitStep& s : v->steps) {
    if (s.kind == HintKind::Nothing) break;
    // For zoom15 this gives T(lever_taken), F(i13_Hit), then T(i13_Hit), F(num12_Corrected), then
    // T(num12_Corrected), F(batteries_taken). With no `after`, as in zoom52, the first step tests
    // only its own flag.
    const Cond when = before.empty() ? all(F(s.until)) : all(T(before), F(s.until));
    out.push_back(s.kind == HintKind::Card ? hintCard(when, s.frame, s.charge)
                  : s.kind == HintKind::Inventory
                      ? hintItem(when, s.frame, s.charge, Opener::None, s.hand)
                      : hintPointer(when, s.frame));
    before = s.until;
  }
  // Here `before` holds the last step's flag, so zoom52 offers the way back once big_Needle is
  // set. A visit needs at least one step or an `after`, or this would test an empty flag name.
  out.push_back(hintBack(v->backAlways ? always() : all(T(before))));
  return out;
}

// The solution's steps that a view charges under a hint number of its own: the same room path,
// numbered otherwise in that view.
struct Recharge {
  std::string_view view;
  // Must lie inside the range of steps that the view takes in plans(): zoom9 takes 1 to 17, so 11
  // fits.
  int step;    // in solution(), from 1
  int charge;  // the hint number charged in that view
};
// A view may have several entries, as zoom20 has four; rechargedIn() gathers them in table order.
constexpr Recharge kRecharges[] = {
    {.view = "zoom9", .step = 11, .charge = 14},   // (17 elsewhere)
    {.view = "zoom10", .step = 4, .charge = 1},    // (8 elsewhere)
    {.view = "zoom13", .step = 11, .charge = 14},  // (17 elsewhere)
    {.view = "zoom14", .step = 8, .charge = 1},    // (9 elsewhere)
    {.view = "zoom17", .step = 7, .charge = 1},    // (9 elsewhere)
    {.view = "zoom17", .step = 8, .charge = 1},    // (9 elsewhere)
    {.view = "zoom20", .step = 1, .charge = 2},    // (1 elsewhere)
    {.view = "zoom20", .step = 7, .charge = 1},    // (9 elsewhere)
    {.view = "zoom20", .step = 8, .charge = 1},    // (9 elsewhere)
    {.view = "zoom20", .step = 11, .charge = 14},  // (17 elsewhere)
    {.view = "zoom21", .step = 11, .charge = 14},  // (17 elsewhere)
    {.view = "zoom21", .step = 36, .charge = 23},  // (1 elsewhere)
};

// The changes of the solution's steps that `view` charges otherwise (kRecharges), kept for the
// lists to read when they are built.
std::span<const Change> rechargedIn(std::string_view view) {
  // Static because the caller gets a span into these vectors: a local map would be gone before
  // steps() reads it. The map is not changed after it is built, so the spans stay valid.
  static const std::map<std::string_view, std::vector<Change>> byView = [] {
    std::map<std::string_view, std::vector<Change>> m;
    for (const Recharge& r : kRecharges) {
      // A copy of the shared row with only the charge replaced; the condition and the path stay as
      // in solution(). Step 11 for zoom9 is read from index 10 and gets charge 14 instead of 17.
      HintRow row = solution()[static_cast<size_t>(r.step - 1)];
      row.chargeId = r.charge;
      m[r.view].push_back({.step = r.step, .row = row});
    }
    return m;
  }();
  // Throws std::out_of_range for a view with no entry in kRecharges, so call this only for views
  // listed there, and drop the call when removing a view's last entry.
  return byView.at(view);
}

std::vector<engine::HintPartsPlan> plans() {
  // The order of the parts is the order of precedence. A range from step 1 makes the view send the
  // player back to unfinished earlier steps before it hints at its own. Lists built only from
  // their own rows, such as zoom7 or iner2, skip that. zoom21 takes all 47 steps and zoom25 all 34
  // visits, so both end with the way back.
  return {
      {.label = "main1", .parts = {rows(kMain1)}},
      {.label = "main2", .parts = {rows(kMain2)}},
      {.label = "main3", .parts = {rows(kMain3)}},
      {.label = "zoom52", .parts = {rows(visitRows("zoom52"))}},
      {.label = "zoom1", .parts = {rows(kZoom1First), steps(solution(), 1, 1), rows(kZoom1)}},
      {.label = "zoom2", .parts = {steps(solution(), 1, 4), rows(visitRows("zoom2"))}},
      {.label = "zoom3", .parts = {steps(solution(), 1, 6), rows(visitRows("zoom3"))}},
      {.label = "zoom4", .parts = {steps(solution(), 1, 8), rows(visitRows("zoom4"))}},
      {.label = "zoom5", .parts = {steps(solution(), 1, 10), rows(kZoom5)}},
      {.label = "zoom6", .parts = {steps(solution(), 1, 11), rows(visitRows("zoom6"))}},
      {.label = "zoom7", .parts = {rows(visitRows("zoom7"))}},
      {.label = "iner1", .parts = {steps(solution(), 1, 11, {}, Opener::Show), rows(kIner1)}},
      {.label = "zoom8", .parts = {steps(solution(), 1, 15), rows(visitRows("zoom8"))}},
      {.label = "zoom9", .parts = {steps(solution(), 1, 17, rechargedIn("zoom9")), rows(kZoom9)}},
      {.label = "zoom10",
       .parts = {steps(solution(), 1, 18, rechargedIn("zoom10")), rows(visitRows("zoom10"))}},
      {.label = "zoom11", .parts = {rows(visitRows("zoom11"))}},
      {.label = "zoom12", .parts = {rows(visitRows("zoom12"))}},
      {.label = "iner2", .parts = {rows(kIner2)}},
      {.label = "iner3", .parts = {rows(visitRows("iner3"))}},
      {.label = "zoom13",
       .parts = {steps(solution(), 1, 25, rechargedIn("zoom13")), rows(kZoom13)}},
      {.label = "zoom14",
       .parts = {steps(solution(), 1, 26, rechargedIn("zoom14")), rows(visitRows("zoom14"))}},
      {.label = "zoom15", .parts = {steps(visits(), 1, 19), rows(visitRows("zoom15"))}},
      {.label = "zoom16", .parts = {rows(visitRows("zoom16"))}},
      {.label = "iner4",
       .parts = {rows(kIner4First), steps(visits(), 1, 12, kIner4Changes, Opener::Show),
                 rows(kIner4)}},
      {.label = "zoom17",
       .parts = {steps(solution(), 1, 31, rechargedIn("zoom17")), rows(visitRows("zoom17"))}},
      {.label = "iner5", .parts = {rows(kIner5)}},
      {.label = "zoom18", .parts = {steps(visits(), 1, 24), rows(kZoom18)}},
      {.label = "zoom19", .parts = {steps(solution(), 1, 34), rows(kZoom19)}},
      {.label = "iner6", .parts = {rows(kIner6)}},
      {.label = "zoom20",
       .parts = {steps(solution(), 1, 38, rechargedIn("zoom20")), rows(visitRows("zoom20"))}},
      {.label = "zoom22", .parts = {steps(visits(), 1, 31, kZoom22Changes), rows(kZoom22)}},
      {.label = "zoom23", .parts = {steps(visits(), 1, 31), rows(kZoom23Zoom24)}},
      {.label = "zoom24", .sameAs = "zoom23"},
      {.label = "zoom21", .parts = {steps(solution(), 1, 47, rechargedIn("zoom21"))}},
      {.label = "zoom25", .parts = {steps(visits(), 1, 34)}},
  };
}

const engine::HintLists& built() {
  // Built on the first call and kept until the program ends, so what the functions below return
  // can be held on to. An exception thrown by visitRows() or rechargedIn() comes out of that first
  // call, and a later call would try to build again.
  static const engine::HintLists b(plans());
  return b;
}

}  // namespace

const engine::HintLists& hintListBook() { return built(); }

std::span<const HintList> hintLists() { return built().lists(); }

const HintList* hintListFor(std::string_view label) { return built().listFor(label); }

const HintRow* chooseHint(std::string_view label,
                          const std::function<bool(std::string_view)>& flag) {
  // The reader is a temporary made for this one call and nothing is remembered between calls, so
  // the answer follows the flags as they are now.
  return built().choose(label, engine::CondReader{flag});
}

int handPathFrame(std::string_view view, int item) {
  // Searches the engine options, not the hint lists. The first path that has both the view and the
  // item wins, so if two entries cover the same pair the later one is never reached.
  for (const engine::HandPath& h : engineOptions().hints.handPaths)
    if (h.label == view && h.items.contains(item)) return h.frame;
  return 0;
}

}  // namespace lf::level04
