// Level 9's hint chains at chosen points of the game: which hint each view gives for the flags
// set so far and the strip as it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/level09/hints.h"

namespace lf::level09 {
namespace {

using engine::HintKind;

// The level's flags in the order the player sets them (step 1 first).
const char* const kOrder[] = {
    "puzzlesolved5", "knief_taken",    "tawol_taken",    "i16_Hit",        "light_taken",
    "cylinder_taken", "Ahit6",         "i1_Hit",         "glows1_taken",   "glows2_taken",
    "i13_Hit",       "pizza_taken",    "Ahit7",          "puzzlesolved1",  "fan_taken",
    "Ahit1",         "Ahit2",          "battary1_taken", "battary2_taken", "fanbattaty_taken",
    "i4_Hit",        "cluepaper_taken", "Ahit3",         "puzzlesolved2",  "brush_taken",
    "i8_Hit",        "puzzlesolved3",  "coffe_taken",    "water_taken",    "Chit1",
    "i9_Hit",        "Chit2",          "i10_Hit",        "puzzlesolved4",  "honey_taken",
    "Ahit4",         "puzzlesolved6",  "lighter_taken",  "i15_Hit",        "puzzlesolved14",
    "chees_taken",   "i12_Hit",        "puzzlesolved7",  "tap_taken",      "Ahit5",
    "puzzlesolved8", "egg_taken",      "Ahit8",          "puzzlesolved9"};

// A row of the table below: `done` and `strip` set up the game, and the fields from `kind` on are
// the expected pick. Rows are filled by position, so reordering the fields would shift the values
// of every row. A row that stops early still has its defaults compared: charge 0, no room, no
// hand.
struct Point {
  const char* what;
  const char* view;
  // Numbers count from 1 into kOrder, so 1 to 49 are valid; {6, 7} sets cylinder_taken and Ahit6.
  std::vector<int> done;      // steps done
  std::vector<int> strip{};   // the items of the visible slots
  HintKind kind;
  // For a room path this is an index of kCloseUpOrder: 15 is zoom13, in main2. A SlotScan row
  // writes 0 here, and it is not compared.
  int frame;                  // path, item, card or pointer
  int charge = 0;
  const char* room = "";
  int hand = 0;
};

// Steps 1 to `last` without those in `except`, for players who left earlier steps undone:
// through(9) is 1 to 9, through(38, {9}) lacks only glows1_taken. Nothing limits `last`, and a
// value above 49 would index past kOrder.
std::vector<int> through(int last, std::vector<int> except = {}) {
  std::vector<int> out;
  for (int n = 1; n <= last; ++n)
    if (std::find(except.begin(), except.end(), n) == except.end()) out.push_back(n);
  return out;
}

TEST(level09_hints, each_view_gives_the_hint_its_chain_says) {
  const std::vector<Point> points = {
      {"a fresh oven: the fire extinguisher first", "zoom2", {}, {}, HintKind::RoomPath, 2, 2,
       "main1"},
      {"a fresh egg lock: the knife panel first", "zoom21", {}, {}, HintKind::RoomPath, 15, 15,
       "main2"},
      {"a fresh exit door: the towel first", "zoom22", {}, {}, HintKind::RoomPath, 7, 7, "main2"},
      {"the coffee lock before the plate is taken", "zoom9", {}, {}, HintKind::RoomPath, 8, 8,
       "main2"},
      {"the coffee lock with the brush taken, unused: the plate, its slot alone", "zoom9",
       through(25, {1, 2, 3, 4, 10}), {8, 20}, HintKind::Inventory, 20, 41},
      {"the oven opened: the fire extinguisher, with the hand", "zoom2", {6, 7}, {1},
       HintKind::Inventory, 1, 20, "", 9},
      {"the fan stand done: on to the clue paper, taken or not", "zoom5",
       through(22, {1, 2, 3, 4, 10}), {}, HintKind::RoomPath, 19, 19, "main2"},
      {"the lighter lock before the second glove", "zoom15", through(9), {},
       HintKind::RoomPath, 9, 9, "main2"},
      {"the fan's cover open, a battery held: the battery, key 700", "iner3", {16, 17, 18},
       {6, 3}, HintKind::SlotScan, 0, 700, "", 16},
      {"the fan's cover shut: the cover", "iner3", {}, {6, 3}, HintKind::Pointer, 24},
      {"the honey's view before the first glove", "iner6", through(38, {9}), {11},
       HintKind::RoomPath, 9, 9, "main2"},
      {"the glass panel: the towel, with the hand", "zoom18", {3}, {16}, HintKind::Inventory,
       16, 35, "", 13},
      {"the clocks with the honey warmed: their card", "zoom16", through(39, {1, 2, 3, 4}), {},
       HintKind::Card, 7, 48},
      {"the egg: its first mark not found", "iner9", {}, {19}, HintKind::Pointer, 30},
      {"the exit door with everything done", "zoom22", through(49), {}, HintKind::Nothing, 0},
      {"the glass panel's second view, everything done", "zoom19", through(49), {},
       HintKind::Nothing, 0},
      {"the plain close-up done: the back glow", "zoom1", {6}, {}, HintKind::BackButton, 0},
  };
  for (const Point& p : points) {
    std::set<std::string> flags;
    for (int n : p.done) flags.insert(kOrder[n - 1]);
    // Chit3, the fan's open cover, is no step of kOrder, so it is added here for the iner3 row
    // that has steps done. The iner3 row with none keeps the cover shut and expects the pointer.
    if (std::string(p.view) == "iner3" && !p.done.empty()) flags.insert("Chit3");
    // Both functions hold references, to this round's flags and to its row, so the reader must not
    // outlive the loop body.
    engine::HintReader reader{{[&flags](std::string_view f) { return flags.count(std::string(f)) > 0; }},
                              [&p] { return p.strip; }};
    const engine::HintPick pick = hintListBook().pick(p.view, reader);
    // "Nothing" is a row too, so a null row is a failure even where no hint is due. The assert
    // ends the whole test, since the checks after it read through the pointer.
    ASSERT_NE(pick.row, nullptr) << p.what;
    EXPECT_EQ(pick.row->kind, p.kind) << p.what;
    // A slot scan finds its item in the strip, so the item comes from the pick and the charge is
    // worked out from it: chargeId plus 6 times chargePerItem must give 700.
    if (p.kind == HintKind::SlotScan) {
      EXPECT_EQ(pick.item, 6) << p.what;
      EXPECT_EQ(pick.row->chargeId + pick.row->chargePerItem * pick.item, p.charge) << p.what;
    } else {
      EXPECT_EQ(pick.row->frame, p.frame) << p.what;
      EXPECT_EQ(pick.row->chargeId, p.charge) << p.what;
    }
    EXPECT_EQ(pick.row->room, p.room) << p.what;
    EXPECT_EQ(pick.row->handPath, p.hand) << p.what;
  }
}

// With the cover open and no battery in the strip, the fan's view routes to the container of
// zoom4 while its batteries are still to be taken.
TEST(level09_hints, the_fan_without_batteries_routes_to_their_container) {
  // Neither battery flag is set and the strip below holds only item 3, so the scan for item 6 has
  // nothing to find and the chain must go on to the room path.
  std::set<std::string> flags = {"Chit3", "Ahit1"};
  engine::HintReader reader{{[&flags](std::string_view f) { return flags.count(std::string(f)) > 0; }},
                            [] { return std::vector<int>{3}; }};
  const engine::HintPick pick = hintListBook().pick("iner3", reader);
  ASSERT_NE(pick.row, nullptr);
  EXPECT_EQ(pick.row->kind, HintKind::RoomPath);
  // Path 3 is zoom4 in kCloseUpOrder, one of the six that lie in main1.
  EXPECT_EQ(pick.row->frame, 3);
  EXPECT_EQ(pick.row->room, "main1");
  // The table test does not compare the opener; it is checked only here.
  EXPECT_EQ(pick.row->opener, engine::Opener::Show);
}

}  // namespace
}  // namespace lf::level09
