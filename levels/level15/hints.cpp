/*
 * Builds the ordered rows from which each view of the level picks its hint. Small helpers turn a
 * progress flag and some numbers into one row, the group builders string rows into reusable
 * chains, and plans() joins those chains per view. Row order is the priority: a row placed earlier
 * hides the later ones for as long as its condition holds. The finished book is built once, and
 * GameMc_15::gameFrameLevel stores its address.
 */
#include "levels/level15/hints.h"

#include <string_view>
#include <vector>

#include "levels/level15/items.h"

namespace lf::level15 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPointer;
using engine::HintRow;
using engine::hintScan;
using engine::onFrame;
using engine::Opener;
using engine::rows;
using engine::T;

// Room pointer n (charged as `charge`) while `flag` is false: to the room of pointer n.
constexpr HintRow pointer(std::string_view flag, int n, int charge, Opener o = Opener::None) {
  // The room comes from the pointer number, so the two cannot disagree: n = 22 gives main3, n = 31
  // gives main2. A number outside 1 to 31 gives an empty room name.
  return engine::hintPath(all(F(flag)), n, charge, roomOfPointer(n), o);
}
// Has no condition, so a row placed after it in a list could not be reached; the lists that use it
// put it last.
constexpr HintRow pointerAlways(int n, int charge) {
  return engine::hintPath(always(), n, charge, roomOfPointer(n));
}
constexpr HintRow card(std::string_view flag, int n, int charge) {
  return hintCard(all(F(flag)), n, charge);
}
// Unlike pointer and card, this row passes no charge number.
constexpr HintRow hand(std::string_view flag, int n) { return hintPointer(all(F(flag)), n); }
// Holds whatever the progress, so it has to close a list.
const HintRow kBack = hintBack(always());

// The red lever held and not yet set: the way back to main1, its slot's item glowing there.
const HintRow kRedLeverToMain1 =
    hintItem(all(T("redlever1"), F("redlever_hit1")), kRedLever1, 200, Opener::None, 0, "main1");

// The symbols still to take, the stones and the machine, in the order the chains name them.
std::vector<HintRow> symbols() {
  // With symbol1 and symbol2 set and symbol3 not, the first two rows fail and the third points
  // with 22 into main3, charged as 18.
  return {pointer("symbol1", 3, 16), pointer("symbol2", 1, 17), pointer("symbol3", 22, 18),
          pointer("symbol4", 21, 19)};
}
// The last row holds until all three small stones are taken, so in zoom17, zoom20 and zoom22 the
// rows after this chain wait for the third one.
std::vector<HintRow> stones() {
  return {pointer("machine", 23, 28), pointer("stone1", 2, 25), pointer("stone2", 4, 26),
          pointer("stone3", 20, 27),
          hintItem(any(F("smallstone1"), F("smallstone2"), F("smallstone3")), kMachine, 28)};
}
// The close-ups showing the ring orders, by the flag their entry sets.
HintRow clue(int seen) {
  // Number 22 takes the default branch, as would any number not listed; the callers pass only 20,
  // 21, 22 and 31.
  switch (seen) {
    case 31:
      return pointer("puzzlesolved31", 5, 9);
    case 20:
      return pointer("puzzlesolved20", 8, 5);
    case 21:
      return pointer("puzzlesolved21", 6, 6);
    default:
      return pointer("puzzlesolved22", 7, 7);
  }
}
// Keeps the caller's order, which decides the close-up named first. The lists of zoom2 to zoom5
// each leave out a different one of the four; zoom6, zoom7 and zoom8 name them all, 31 first.
std::vector<HintRow> clues(std::initializer_list<int> order) {
  std::vector<HintRow> r;
  for (int k : order) r.push_back(clue(k));
  return r;
}
// Copies the parts one after another, so the order of the arguments becomes the priority of the
// rows.
std::vector<HintRow> join(std::initializer_list<std::vector<HintRow>> parts) {
  std::vector<HintRow> r;
  for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}

// Item ids for the hintScan rows. At namespace scope the arrays outlive the lists' use of them,
// whatever a row keeps.
constexpr int kRings[] = {kInnerRing, kOuterRing};
constexpr int kSymbols[] = {kSymbol};
constexpr int kSmallStones[] = {kSmallStone};
constexpr int kSunMoon[] = {kSun, kMoon};
constexpr int kStones[] = {kStone};

// The machine of iner1 for stone k (1..3): the stone still to take (the Machine shown again
// first), the stone to set while the machine waits for it, its button, its small stone.
std::vector<HintRow> machineStone(int k) {
  // The tables run in parallel, with one column per stone; a change to one stone must touch the
  // same column in each.
  static constexpr std::string_view kTaken[] = {"stone1", "stone2", "stone3"};
  static constexpr std::string_view kSet[] = {"stone_hit1", "stone_hit2", "stone_hit3"};
  static constexpr std::string_view kOpen[] = {"puzzlesolved3", "puzzlesolved4", "puzzlesolved5"};
  static constexpr std::string_view kSmall[] = {"smallstone1", "smallstone2", "smallstone3"};
  // The waits lie 114 frames apart and must follow the timeline of sanim, or the row that offers
  // the stone stops holding.
  static constexpr int kWaits[] = {1, 115, 229};  // the frame the machine waits for it on
  static constexpr int kPointer[] = {2, 4, 20};
  static constexpr int kCharge[] = {25, 26, 27};
  // k must be 1, 2 or 3, since nothing checks the index.
  const auto i = static_cast<size_t>(k - 1);
  // For k = 2: while stone2 is false, pointer 4 leads to main1, charged as 26. Once it is taken,
  // the item row holds only on frame 115 with stone_hit2 still false. After that come hand 18
  // until puzzlesolved4 and hand 19 until smallstone2. On another frame with the stone taken but
  // not set, no row for this stone holds and the list moves on.
  return {pointer(kTaken[i], kPointer[i], kCharge[i], Opener::Show),
          hintItem(all(F(kSet[i]), onFrame("sanim", kWaits[i]), T(kTaken[i])), kStone, 61),
          hintPointer(all(T(kSet[i]), F(kOpen[i])), 18),
          hintPointer(all(T(kOpen[i]), F(kSmall[i])), 19)};
}

std::vector<engine::HintPartsPlan> plans() {
  using P = engine::HintPartsPlan;
  // Apart from main1, each list ends in a row without a condition, so it cannot run out. Later
  // views repeat the rows of earlier steps first: zoom8 offers the lever only after
  // puzzlesolved14, both rings, the four close-ups and flever are done.
  return {
      // main1: the red lever held goes to its slot first; then the room's scan (the logic clip).
      P{"main1", {rows({kRedLeverToMain1})}},
      P{"zoom60", {rows({card("puzzlesolved14", 1, 1), pointerAlways(11, 2)})}},
      P{"zoom1", {rows({pointer("puzzlesolved14", 10, 3), card("puzzlesolved6", 2, 4),
                        hand("inerring1", 1), kBack})}},
      P{"zoom2", {rows(join({clues({20, 21, 22}), {pointerAlways(9, 8)}}))}},
      P{"zoom3", {rows(join({clues({31, 21, 22}), {pointerAlways(9, 8)}}))}},
      P{"zoom4", {rows(join({clues({20, 31, 22}), {pointerAlways(9, 8)}}))}},
      P{"zoom5", {rows(join({clues({20, 21, 31}), {pointerAlways(9, 8)}}))}},
      P{"zoom6", {rows(join({clues({31, 20, 21, 22}),
                             {card("puzzlesolved11", 3, 10), hand("outerring1", 2), kBack}}))}},
      P{"zoom7", {rows(join({{hintScan(always(), kRings, 10, 1, false),
                              pointer("puzzlesolved14", 10, 3), pointer("inerring1", 11, 2)},
                             clues({31, 20, 21, 22}),
                             {pointer("outerring1", 9, 8), hand("flever", 3), kBack}}))}},
      P{"zoom8", {rows(join({{pointer("puzzlesolved14", 10, 3), pointer("inerring1", 11, 2)},
                             clues({31, 20, 21, 22}),
                             {pointer("outerring1", 9, 8), pointer("flever", 12, 14),
                              hintItem(all(F("lever_hit")), kLever, 15), hintPointer(always(), 17)}}))}},
      P{"zoom9", {rows({hand("symbol1", 4), kBack})}},
      P{"zoom10", {rows({hand("symbol2", 5), kBack})}},
      P{"zoom11", {rows({hand("symbol3", 6), kBack})}},
      P{"zoom12", {rows({hand("symbol4", 7), kBack})}},
      P{"zoom13", {rows(join({{hintScan(always(), kSymbols, 16, 1, false)}, symbols(),
                              {card("puzzlesolved28", 5, 24), hand("machine", 8), kBack}}))}},
      P{"zoom14", {rows({hand("stone1", 9), kBack})}},
      P{"zoom15", {rows({hand("stone2", 10), kBack})}},
      P{"zoom16", {rows({hand("stone3", 11), kBack})}},
      P{"zoom17", {rows(join({{hintScan(always(), kSmallStones, 18, 1, false)}, symbols(), stones(),
                              {hand("redlever1", 12), kBack}}))}},
      P{"zoom18", {rows({hand("sun", 13), kBack})}},
      P{"zoom19", {rows({hand("moon", 14), kBack})}},
      P{"zoom20", {rows(join({{hintScan(always(), kSunMoon, 19, 1, false)}, symbols(), stones(),
                              {pointer("redlever1", 24, 29), kRedLeverToMain1,
                               pointer("ear_hit", 15, 30), pointer("sun", 16, 31),
                               hintItem(all(F("sun_hit")), kSun, 33), pointer("moon", 17, 32),
                               hintItem(all(F("moon_hit")), kMoon, 34), hand("magudi", 15),
                               kBack}}))}},
      P{"zoom21", {rows({pointer("sun", 16, 31), pointer("moon", 17, 32), pointer("magudi", 26, 35),
                         hintItem(all(F("magudi_hit")), kPungi, 36), pointerAlways(27, 37)})}},
      P{"zoom22", {rows(join({symbols(), stones(),
                              {pointer("redlever1", 24, 29), kRedLeverToMain1,
                               pointer("ear_hit", 15, 30), pointer("sun", 16, 31),
                               pointer("moon", 17, 32), pointer("magudi", 26, 35),
                               pointer("magudi_hit", 18, 38), card("puzzlesolved13", 6, 39),
                               hand("redlever2", 16), kBack}}))}},
      P{"zoom24", {rows({pointer("sun", 16, 31), pointer("moon", 17, 32), pointer("magudi", 26, 35),
                         pointer("magudi_hit", 18, 38), pointer("redlever2", 27, 37),
                         hintItem(always(), kRedLever2, 40)})}},
      P{"iner1", {rows(join({machineStone(1), machineStone(2), machineStone(3),
                             {hintScan(any(F("smallstone1"), F("smallstone2"), F("smallstone3")),
                                       kStones, 52, 1, true),
                              kBack}}))}},
  };
}

}  // namespace

// The same object is returned on every call and lives until the program ends, so the pointer kept
// by the logic clip stays valid.
const engine::HintLists& hintListBook() {
  // Built on the first call and shared by later games, so rows must hold conditions on flags, not
  // values read from one game's progress.
  static const engine::HintLists lists(plans());
  return lists;
}

}  // namespace lf::level15
