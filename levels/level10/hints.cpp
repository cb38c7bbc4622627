#include "levels/level10/hints.h"

#include <array>
#include <string>
#include <vector>

#include "levels/level10/items.h"
#include "levels/level10/logic.h"

namespace lf::level10 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::HintRow;
using engine::Opener;
using engine::T;

// The row kinds, each while `flag` is still false.
constexpr HintRow room(std::string_view flag, int path, std::string_view in, int key) {
  return engine::hintPath(all(F(flag)), path, key, in);
}
constexpr HintRow item(std::string_view flag, int frame, int key) {
  return engine::hintItem(all(F(flag)), frame, key);
}
// An item's mark given in another room: the level goes there first.
constexpr HintRow itemIn(std::string_view flag, int frame, int key, std::string_view in) {
  return engine::hintItem(all(F(flag)), frame, key, Opener::None, 0, in);
}
constexpr HintRow puzzle(std::string_view flag, int card, int key) {
  return engine::hintCard(all(F(flag)), card, key);
}
constexpr HintRow hand(std::string_view flag, int frame) {
  return engine::hintPointer(all(F(flag)), frame);
}
// A puzzle's card given in another room: the level goes there, and the card comes `ms` later
// (the level's input off meanwhile with `inputOff`).
constexpr HintRow puzzleIn(engine::Cond when, int card, int key, std::string_view in, int ms,
                           bool inputOff) {
  HintRow r = engine::hintCard(when, card, key, in);
  r.delayMs = ms;
  r.inputOffWhileWaiting = inputOff;
  return r;
}
constexpr HintRow puzzleIn(std::string_view flag, int card, int key, std::string_view in, int ms,
                           bool inputOff) {
  return puzzleIn(all(F(flag)), card, key, in, ms, inputOff);
}
// A step that only needs a room seen (its entry marks the clue): the level goes there, nothing
// is shown.
constexpr HintRow visit(std::string_view flag, std::string_view in) {
  return engine::hintVisit(all(F(flag)), in);
}
constexpr HintRow kBack = engine::hintBack(always());
constexpr HintRow kNothing = engine::hintNothing(always());

// Master line A: the washing machine and the toy engine.
constexpr std::array<HintRow, 11> kA{
    room("cloth_taken1", 1, "main1", 1),              // A1
    itemIn("cloth_hit1", kCloth, 200, "main2"),       // A2
    room("Clue4_Saw", 2, "main1", 2),                 // A3
    puzzleIn("num4_Corrected", 7, 207, "main3", 300, true),  // A4
    room("detergentpowder_taken1", 23, "main3", 23),  // A5
    itemIn("detergentpowder_hit1", kDetergent, 120, "main2"),  // A6
    room("cloth_taken2", 24, "main2", 24),            // A7
    room("hairdryer_taken1", 5, "main3", 5),          // A8
    item("Clue2_Saw", kWashedCloth, 40),              // A9
    room("num2_Corrected", 1, "main1", 1),            // A10
    room("toyengine_taken1", 1, "main1", 1),          // A11
};

// Master line B: the stove, the fuse box and the bulb.
constexpr std::array<HintRow, 29> kB{
    room("rope_taken1", 25, "main3", 25),  // B1
    engine::hintPath(any(F("Clue7_Saw"), F("Clue8_Saw"), F("Clue9_Saw"), F("Clue10_Saw")), 6, 11,
                     "main6"),                                   // B2
    room("num7_Corrected", 11, "main8", 11),                     // B3
    room("lighter_taken1", 19, "main2", 19),                     // B4
    itemIn("lighter_hit1", kLighter, 60, "main4"),               // B5
    room("milk_taken1", 21, "main3", 21),                        // B6
    item("milk_taken2", kMilk, 80),                              // B7
    itemIn("milk_hit1", kMilk2, 310, "main4"),                   // B8
    room("Clue5_Saw", 31, "main4", 31),                          // B9
    puzzleIn("num5_Corrected", 3, 203, "main5", 300, true),      // B10
    room("lever_taken1", 26, "main5", 26),                       // B11
    room("Clue16_Saw", 15, "main9", 15),                         // B12
    puzzleIn("puzzlesolved1", 5, 205, "main4", 500, false),      // B13
    room("cluepaper_taken1", 27, "main4", 27),                   // B14
    item("Clue13_Saw", kCluePaper, 140),                         // B15
    visit("Clue6_Saw", "main3"),                                 // B16
    room("num6_Corrected", 9, "main7", 9),                       // B17
    room("fusekey_taken1", 9, "main7", 9),                       // B18
    item("fusekey_taken2", kFuse, 190),                          // B19
    room("fuse_hit1", 11, "main8", 11),                          // B20
    room("calander_taken1", 11, "main8", 11),                    // B21
    item("Clue11_Saw", kCalendar, 220),                          // B22
    room("num9_Corrected", 13, "main9", 13),                     // B23
    room("ironball_taken1", 13, "main9", 13),                    // B24
    item("ironballwithrope_taken1", kBall, 240),                 // B25
    itemIn("ironball_hit1", kRopeBall, 330, "main7"),            // B26
    hand("ironballwithmagnet_taken1", 21),                       // B27 (in main7)
    itemIn("ballwithmagnet_hit1", kMagnetBall, 250, "main10"),   // B28
    hand("key_taken2", 22),                                      // B29 (in main10)
};

// Master line C: the duster, the butterflies and the first box.
constexpr std::array<HintRow, 8> kC{
    room("duster_taken1", 20, "main3", 20),        // C1
    room("pot_taken1", 18, "main1", 18),           // C2
    item("duster_taken2", kDuster, 110),           // C3
    itemIn("duster_hit1", kWetDuster, 280, "main5"),  // C4
    room("butterfly_taken1", 3, "main1", 3),       // C5
    room("open2", 22, "main8", 22),                // C6
    room("butterfly_taken2", 29, "main8", 29),     // C7
    room("box_taken1", 12, "main8", 12),           // C8
};

// Master line D: the steel, the hook and the second box.
constexpr std::array<HintRow, 14> kD{
    room("key_taken1", 10, "main7", 10),                                          // D1
    room("Clue3_Saw", 8, "main7", 8),                                             // D2
    room("num3_Corrected", 4, "main2", 4),                                        // D3
    room("plier_taken1", 4, "main2", 4),                                          // D4
    room("steal_taken1", 32, "main4", 32),                                        // D5
    item("steal_taken2", kSteel, 290),                                            // D6
    engine::hintPath(any(F("shoelace_taken1"), F("shoelace_taken2")), 7, 7, "main7"),  // D7
    room("stick_taken1", 28, "main5", 28),                                        // D8
    item("hook_taken1", kStick, 160),                                             // D9
    itemIn("hook_hit2", kStickHook, 320, "main9"),                                // D10
    hand("box_taken2", 25),                                                       // D11 (main9)
    item("Clue14_Saw", kSmallBox, 270),                                           // D12
    item("key_taken3", kBox, 230),                                                // D13
    item("key_hit2", kKey3, 350),                                                 // D14
};

constexpr int kButterflies[] = {kButterfly, kButterfly2};
constexpr int kShoelaces[] = {kShoelace};
// zoom18: a butterfly held decides first (the first slot showing one).
constexpr int kButterflyKeys[] = {100, 101};
constexpr HintRow kButterflyCheck() {
  return engine::hintScanCharged(always(), kButterflies, kButterflyKeys, false);
}
// iner5: a shoelace held before the first is tied.
constexpr HintRow kShoelaceCheck() {
  return engine::hintScan(all(F("shoelace_hit1")), kShoelaces, 170, 0, false);
}
// iner5: the second shoelace's mark while one is held; else nothing.
constexpr HintRow kSecondShoelace() {
  return engine::hintScan(all(F("shoelace_hit2")), kShoelaces, 170, 0, true);
}

using Rows = std::vector<HintRow>;

// Steps `from` to `to` of a master line.
template <size_t N>
Rows steps(const std::array<HintRow, N>& line, int from, int to) {
  return Rows(line.begin() + (from - 1), line.begin() + to);
}
Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Step `step` (counted in `line`, of which `rows` starts with step `first`) with another key.
void key(Rows& rows, int first, int step, int k) {
  rows[static_cast<size_t>(step - first)].chargeId = k;
}
// Marks on steps of an inner view: the opener's slot shown again first, and the view left.
void mark(Rows& rows, Opener o) {
  for (HintRow& r : rows) r.opener = o;
}
void markAt(Rows& rows, int first, int step, Opener o) {
  rows[static_cast<size_t>(step - first)].opener = o;
}

// The lists of every view, and the chains of the rooms whose hot-spot scan found nothing.
std::vector<engine::HintPartsPlan> plans(std::vector<engine::HintPartsPlan>& chains) {
  using P = engine::HintPartsPlan;
  using engine::rows;
  std::vector<P> p;
  auto add = [&p](std::string_view label, Rows r) { p.push_back(P{label, {rows(std::move(r))}}); };
  auto chain = [&chains](std::string_view label, Rows r) {
    chains.push_back(P{label, {rows(std::move(r))}});
  };

  // Rooms: the steps of the room itself; the hot-spot scans follow (installHints), then the
  // room's chain when a scan finds nothing.
  add("main1", {room("open1", 17, "main1", 2001), room("pot_taken1", 18, "main1", 2002)});
  add("main2", {room("lighter_taken1", 19, "main2", 2003)});
  // main3: while the detergent is still to take, its chain decides before the scan.
  add("main3", {room("duster_taken1", 20, "main3", 2004), room("milk_taken1", 21, "main3", 2005),
                room("rope_taken1", 25, "main3", 2006),
                engine::hintPath(all(F("detergentpowder_taken1"), F("Clue4_Saw")), 2, 2, "main1"),
                engine::hintCard(all(F("detergentpowder_taken1"), F("num4_Corrected")), 7, 207),
                hand("detergentpowder_taken1", 7)});
  add("main8", {room("open2", 22, "main8", 2009), room("butterfly_taken2", 29, "main8", 2010)});
  // main4 and main5 have no scan: their chains follow their own steps.
  add("main4", Rows{room("steal_taken1", 32, "main4", 2007)} + steps(kB, 4, 12) +
                   Rows{puzzle("puzzlesolved1", 5, 205)} + steps(kB, 14, 14) + Rows{kBack});
  add("main5", Rows{room("stick_taken1", 28, "main5", 2008)} + steps(kC, 1, 4) + steps(kB, 4, 9) +
                   Rows{puzzle("num5_Corrected", 3, 203), hand("lever_taken1", 4), kBack});
  chain("main2", steps(kA, 1, 6) + Rows{hand("cloth_taken2", 6), kBack});
  chain("main7", steps(kB, 1, 27) + Rows{kBack});
  chain("main9", steps(kD, 2, 11) + Rows{kBack});
  {
    Rows r = steps(kB, 1, 25);
    key(r, 1, 6, 210);
    key(r, 1, 9, 310);
    key(r, 1, 19, 16);
    key(r, 1, 22, 16);
    chain("main10", r + Rows{room("ironball_hit1", 16, "main10", 13),
                                 room("ironballwithmagnet_taken1", 16, "main10", 13)} +
                            steps(kB, 28, 29) + Rows{kBack});
  }

  // Close-ups.
  add("zoom1", {puzzleIn(always(), 7, 207, "main3", 500, true)});
  add("zoom2", steps(kC, 1, 4) + Rows{puzzle("num1_Corrected", 1, 201),
                                      hand("butterfly_taken1", 2), kBack});
  add("zoom3", Rows{hand("cloth_taken1", 5)} + steps(kA, 2, 9) +
                   Rows{puzzle("num2_Corrected", 4, 204), hand("toyengine_taken1", 33), kBack});
  add("zoom5", steps(kD, 2, 2) + Rows{puzzle("num3_Corrected", 2, 202), hand("plier_taken1", 3),
                                      kBack});
  {
    Rows r = steps(kB, 1, 29);
    key(r, 1, 2, 6);
    key(r, 1, 9, 310);
    add("zoom7", Rows{hand("hairdryer_taken1", 23)} + r +
                     Rows{item("key_hit1", kKey2, 260), hand("bulb_taken1", 24), kBack});
  }
  add("zoom8", {puzzleIn(always(), 3, 203, "main5", 500, true)});
  {
    Rows b3 = steps(kB, 3, 3);
    key(b3, 3, 3, 2);
    add("zoom11", Rows{hand("Clue7_Saw", 8), hand("Clue8_Saw", 9), hand("Clue9_Saw", 10),
                       hand("Clue10_Saw", 11)} + b3 + Rows{kNothing});
  }
  add("zoom13", {hand("shoelace_taken1", 12), hand("shoelace_taken2", 13), kBack});
  add("zoom14", steps(kB, 16, 16) + Rows{puzzle("num6_Corrected", 6, 206),
                                         hand("fusekey_taken1", 14), kBack});
  add("zoom15", steps(kA, 1, 11) + Rows{item("toyengine_hit1", kToyEngine, 300),
                                        hand("key_taken1", 15), kBack});
  add("zoom16", {engine::hintPath(always(), 4, 4, "main2")});
  {
    Rows r = steps(kB, 4, 19);
    key(r, 4, 8, 31);
    add("zoom17", steps(kB, 2, 2) + Rows{puzzle("num7_Corrected", 8, 208)} + r +
                      Rows{item("fuse_hit1", kFuse2, 340), hand("calander_taken1", 16), kBack});
  }
  add("zoom18", Rows{kButterflyCheck()} + steps(kC, 1, 7) +
                    Rows{item("battery_hit1", kButterfly, 100), item("battery_hit2", kButterfly2, 101),
                         hand("box_taken1", 27), kBack});
  {
    Rows r = steps(kB, 4, 11);
    key(r, 4, 9, 310);
    add("zoom21", r + Rows{item("lever_hit1", kLever, 150), puzzle("num8_Corrected", 9, 209),
                           puzzleIn("puzzlesolved1", 5, 205, "main4", 300, false), kNothing});
  }
  {
    Rows r = steps(kB, 14, 22);
    key(r, 14, 19, 16);
    add("zoom22", steps(kB, 2, 12) +
                      Rows{puzzleIn("puzzlesolved1", 5, 205, "main4", 300, false)} + r +
                      Rows{puzzle("num9_Corrected", 10, 210), hand("ironball_taken1", 17), kBack});
  }
  add("zoom23", steps(kB, 1, 29) + Rows{room("bulb_taken1", 5, "main3", 5),
                                        item("bulb_hit1", kBulb, 130),
                                        room("num11_Corrected", 16, "main10", 160), kBack});
  {
    Rows b = steps(kB, 1, 29);
    key(b, 1, 19, 19);
    Rows c = steps(kC, 1, 8);
    key(c, 1, 4, 110);
    Rows a = steps(kA, 1, 11);
    key(a, 1, 7, 240);
    Rows d = steps(kD, 1, 14);
    markAt(d, 1, 1, Opener::Show);
    key(d, 1, 8, 589);
    add("zoom25", Rows{visit("Clue15_Saw", "main4"), puzzle("num10_Corrected", 12, 212)} + b +
                      Rows{room("bulb_taken1", 5, "main3", 5), room("bulb_hit1", 14, "main9", 140),
                           puzzle("num11_Corrected", 13, 213)} +
                      c + a + d + Rows{kBack});
  }

  // Inner views.
  {
    Rows a8 = steps(kA, 8, 8);
    mark(a8, Opener::Show);
    HintRow last = engine::hintPath(always(), 1, 1, "main1", Opener::Show);
    add("iner1", a8 + Rows{item("hairdryer_hit1", kHairdryer, 90), last});
  }
  {
    Rows c2 = steps(kC, 2, 2);
    mark(c2, Opener::Show);
    add("iner2", c2 + Rows{item("water_hit1", kPot, 50), hand("duster_taken2", 28), kBack});
  }
  {
    Rows d = steps(kD, 2, 4);
    mark(d, Opener::Show);
    add("iner3", d + Rows{item("plier_hit1", kPlier, 70), hand("steal_taken2", 18), kBack});
  }
  add("iner4", {hand("open3", 29), hand("milk_taken2", 30), kBack});
  {
    Rows d = steps(kD, 2, 5);
    mark(d, Opener::Show);
    Rows d6 = steps(kD, 6, 6);
    mark(d6, Opener::ShowAndLeave);
    Rows d7 = steps(kD, 7, 7);
    mark(d7, Opener::Show);
    add("iner5", Rows{kShoelaceCheck()} + d + d6 +
                     Rows{engine::hintItem(all(F("hook_hit1"), T("shoelace_hit1")), kHook, 300)} + d7 +
                     Rows{kSecondShoelace(), hand("hook_taken1", 19), kBack});
  }
  {
    Rows b1 = steps(kB, 1, 1);
    mark(b1, Opener::Show);
    add("iner6", b1 + Rows{item("rope_hit1", kRope, 100), hand("ironballwithrope_taken1", 20),
                           kBack});
  }
  {
    Rows b = steps(kB, 4, 12);
    mark(b, Opener::Show);
    markAt(b, 4, 7, Opener::ShowAndLeave);
    HintRow seq = puzzleIn("puzzlesolved1", 5, 205, "main4", 300, true);
    seq.opener = Opener::Show;
    Rows b14 = steps(kB, 14, 14);
    mark(b14, Opener::Show);
    Rows b15 = steps(kB, 15, 15);
    mark(b15, Opener::ShowAndLeave);
    add("iner7", b + Rows{seq} + b14 + b15 +
                     Rows{puzzle("num12_Corrected", 14, 214), hand("fusekey_taken2", 31), kBack});
  }
  {
    Rows b19 = steps(kB, 19, 19);
    mark(b19, Opener::ShowAndLeave);
    key(b19, 19, 19, 16);
    add("iner8", steps(kB, 18, 18) + b19 + Rows{kNothing});
  }
  add("iner9", {engine::hintPath(always(), 13, 13, "main9")});
  {
    Rows a = steps(kA, 1, 11);
    mark(a, Opener::Show);
    markAt(a, 1, 5, Opener::None);
    markAt(a, 1, 8, Opener::None);
    markAt(a, 1, 10, Opener::None);
    markAt(a, 1, 9, Opener::ShowAndLeave);
    key(a, 1, 7, 240);
    Rows d1 = steps(kD, 1, 1);
    mark(d1, Opener::Show);
    Rows c = steps(kC, 1, 8);
    mark(c, Opener::Show);
    markAt(c, 1, 3, Opener::ShowAndLeave);
    key(c, 1, 8, 29);
    Rows d11 = steps(kD, 11, 11);
    mark(d11, Opener::Show);
    HintRow last = engine::hintItem(always(), kBox, 230, Opener::ShowAndLeave);
    add("iner10", a + d1 + Rows{item("key_hit3", kKey, 40)} + c + d11 + Rows{last});
  }
  {
    Rows a = steps(kA, 1, 11);
    mark(a, Opener::Show);
    markAt(a, 1, 5, Opener::None);
    markAt(a, 1, 8, Opener::None);
    markAt(a, 1, 9, Opener::ShowAndLeave);
    key(a, 1, 5, 20);
    key(a, 1, 7, 240);
    Rows d = steps(kD, 1, 12);
    for (int s : {1, 5, 10, 11}) markAt(d, 1, s, Opener::Show);
    for (int s : {6, 9, 12}) markAt(d, 1, s, Opener::ShowAndLeave);
    add("iner11", a + d + Rows{puzzle("num13_Corrected", 11, 211), hand("key_taken3", 26), kBack});
  }
  return p;
}

}  // namespace

namespace {

struct Books {
  std::vector<engine::HintPartsPlan> chainPlans;
  engine::HintLists views;
  engine::HintLists chains;
  Books() : views(plans(chainPlans)), chains(chainPlans) {}
};

const Books& books() {
  static const Books b;
  return b;
}

}  // namespace

const engine::HintLists& hintListBook() { return books().views; }
const engine::HintLists& roomChainBook() { return books().chains; }

bool chainDecides(const std::string& room, const engine::CondReader& r) {
  // The rooms whose chain decides once their scan finds nothing, while its flag is false.
  static const std::vector<std::pair<std::string, std::string>> kChains = {
      {"main2", "cloth_taken2"},
      {"main7", "ironballwithmagnet_taken1"},
      {"main9", "box_taken2"},
      {"main10", "key_taken2"}};
  for (const auto& [name, flag] : kChains)
    if (name == room) return !r.flag(flag);
  return false;
}

void installHints(GameMc_10& mc) {
  mc.hintLists = &hintListBook();
  // The hot-spot pass of each room over its range of the hint order.
  mc.roomScans = {{.room = "main1", .first = 1, .last = 3},
                  {.room = "main2", .first = 4, .last = 4},
                  {.room = "main3", .first = 5, .last = 5},
                  {.room = "main6", .first = 6, .last = 6},
                  {.room = "main7", .first = 7, .last = 10},
                  {.room = "main8", .first = 11, .last = 12},
                  {.room = "main9", .first = 13, .last = 15},
                  {.room = "main10", .first = 16, .last = 16}};
}

}  // namespace lf::level10
