/*
 * Checks which hint the level 1 rows and room scans give for a chosen state. Tests that ask for a
 * hint fill a FakeWorld with flags, clip frames and strip slots, then call inZoom, which sets the
 * place and returns what choose finds there. choose asks the hint list book first and turns to the
 * room scans only when no row is picked. The result is compared with a HintChoice built by a small
 * helper, or field by field. Other tests read the level's tables directly and check targets,
 * labels and charge ids. A world keeps its state between calls, so the order of changes within a
 * test matters.
 */
#include "levels/level01/hints.h"

#include <gtest/gtest.h>

#include "levels/level01/logic.h"
#include "levels/level01/scenes.h"
#include "levels/level01/tests/fake_world.h"

namespace lf::level01 {
namespace {

using engine::HintEnd;
using engine::HintRow;

// What a hint request shows, as the level's rules state it.
enum class HintKind { None, Hand, Back, Pointer, Item, Picture, Demo };
// ofEnd sets Free or Zoom from the kind of end. RoomCharge and Direct come only from the room scan
// in choose, which looks in roomShown.
enum class HintGate {
  Free,        // at once, nothing charged
  Zoom,        // through the paid-hint gate with zoomID
  RoomCharge,  // a room hint not yet paid: the shell's room-hint charge
  Direct,      // a room hint paid before: at once
};
// One way that a picked row shows or hides. HintChoice compares these as a list, so their order
// counts too.
struct NavChange {
  std::string name;
  bool visible;
  bool operator==(const NavChange&) const = default;
};
// Equality covers every field, so comparing with a helper's choice also asserts the fields the
// helper leaves alone: no clip, no nav changes, both switches off. A default value means no hint,
// with comeId -1.
struct HintChoice {
  HintKind kind = HintKind::None;
  int n = 0;
  int comeId = -1;
  std::string room{};
  int zoomID = 0;
  HintGate gate = HintGate::Free;
  std::string clip{};
  bool showLastObj = false;
  bool enableAfter = false;
  std::vector<NavChange> nav{};
  bool operator==(const HintChoice&) const = default;
};
// Prints the fields up to the gate. Two choices that differ only in clip, showLastObj, enableAfter
// or nav print the same text in a failed comparison.
std::ostream& operator<<(std::ostream& os, const HintChoice& c) {
  return os << "kind " << static_cast<int>(c.kind) << " n " << c.n << " comeId " << c.comeId
            << " room " << c.room << " zoomID " << c.zoomID << " gate " << static_cast<int>(c.gate);
}

// Turns the engine's end into the test's terms. The names cross over: the engine's Pointer becomes
// a Hand, and its WayBack becomes a Pointer with a room and a charge id. comeId is 0 for a hand, 1
// for an item, 2 for a way back and 4 for a picture or demo; Back and no hint keep -1.
HintChoice ofEnd(const HintEnd& e) {
  HintChoice c;
  switch (e.kind) {
    case HintEnd::Kind::Pointer:
      return {.kind = HintKind::Hand, .n = e.frame, .comeId = 0};
    case HintEnd::Kind::Back:
      c.kind = HintKind::Back;
      break;
    case HintEnd::Kind::WayBack:
      return {.kind = HintKind::Pointer,
              .n = e.frame,
              .comeId = 2,
              .room = e.room,
              .zoomID = e.zoomID,
              .gate = HintGate::Zoom};
    case HintEnd::Kind::Inventory:
      return {.kind = HintKind::Item,
              .n = e.frame,
              .comeId = 1,
              .zoomID = e.zoomID,
              .gate = HintGate::Zoom};
    case HintEnd::Kind::Card:
      return {.kind = HintKind::Picture,
              .n = e.frame,
              .comeId = 4,
              .zoomID = e.zoomID,
              .gate = HintGate::Zoom};
    case HintEnd::Kind::Demo:
      return {.kind = HintKind::Demo, .comeId = 4, .clip = e.clip};
    case HintEnd::Kind::Scene:  // level 1's rows give none
    case HintEnd::Kind::Nothing:
      break;
  }
  return c;
}

// The hint the level's rows and room scans choose in the world's state.
HintChoice choose(const FakeWorld& w) {
  const engine::HintPick pick = hintListBook().pick(w.at, w.hints());
  // A picked row settles the answer even if its end gives no hint, so the room scan below never
  // overrides it.
  if (const HintRow* row = pick.row) {
    HintChoice c = ofEnd(engine::endOf(*row, pick.item));
    c.showLastObj = row->opener == engine::Opener::Show;
    c.enableAfter = row->inputOnAfter;
    if (row->ways && engine::holds(row->ways->when, w.reader())) {
      auto add = [&c](std::string_view names, bool visible) {
        size_t i = 0;
        while (i < names.size()) {
          // find gives npos after the last name, and min turns that into the length. For "main2
          // zoom6", j is 5 and then 11, which yields both names. The j > i test drops the empty
          // pieces that doubled spaces would make.
          size_t j = std::min(names.find(' ', i), names.size());
          if (j > i) c.nav.push_back({std::string(names.substr(i, j - i)), visible});
          i = j + 1;
        }
      };
      // Shown ways go in before hidden ones, and the main1 tutorial test expects that order.
      add(row->ways->show, true);
      add(row->ways->hide, false);
    }
    return c;
  }
  for (const engine::RoomScan& scan : roomScanRows()) {
    // The first scan for this room decides: if its condition fails or no close-up is left, its own
    // fallback is returned and later scans are not tried.
    if (scan.room != w.at) continue;
    if (engine::holds(scan.when, w.reader()))
      for (int k = scan.first; k <= scan.last; ++k) {
        // A close-up is passed over when its part is hidden or its hint already seen, so the
        // lowest number left wins. With 2 hidden and 3 seen, main2 gives 4.
        if (!w.partShown(hintOrder()[static_cast<size_t>(k)]) || w.seeHint(k) != 0) continue;
        return {.kind = HintKind::Pointer,
                .n = k,
                .comeId = 0,
                .gate = w.roomShown.count(k) ? HintGate::Direct : HintGate::RoomCharge};
      }
    return ofEnd(scan.fallback);
  }
  return {};
}

HintChoice handChoice(int n) {
  HintChoice c;
  c.kind = HintKind::Hand;
  c.n = n;
  c.comeId = 0;
  return c;
}

// An item's charge id is 100 times its number, so item 3 is charged as 300.
HintChoice itemChoice(int k) {
  HintChoice c;
  c.kind = HintKind::Item;
  c.n = k;
  c.comeId = 1;
  c.zoomID = 100 * k;
  c.gate = HintGate::Zoom;
  return c;
}

// Builds a pointer that comes from a row. Room scan pointers have comeId 0, no room and another
// gate, so they are checked field by field instead.
HintChoice pointerChoice(int n, const char* room, int zoomID) {
  HintChoice c;
  c.kind = HintKind::Pointer;
  c.n = n;
  c.comeId = 2;
  c.room = room;
  c.zoomID = zoomID;
  c.gate = HintGate::Zoom;
  return c;
}

// Takes room labels such as "main1" as well as close-ups, and leaves the world at that place.
HintChoice inZoom(FakeWorld& w, const char* label) {
  w.at = label;
  return choose(w);
}

TEST(level01_hints, pointer_targets_mark_the_closeups_of_the_hint_order_in_their_rooms) {
  // The same number must index both tables, and counting starts at 1, so entry 0 is not looked at.
  for (int n = 1; n <= 25; ++n) {
    const PointerTarget& t = pointerTargets()[static_cast<size_t>(n)];
    EXPECT_EQ(t.n, n);
    EXPECT_EQ(t.closeup, hintOrder()[static_cast<size_t>(n)]);
    EXPECT_EQ(t.room, engine::backTargetOf(sceneRows(), t.closeup)) << n;
  }
}

TEST(level01_hints, every_closeup_and_inner_view_has_one_chain) {
  std::set<std::string_view> labels;
  for (const engine::HintList& l : hintListBook().lists())
    if (!engine::isRoomLabel(l.label)) {
      // insert reports false for a label already present, which catches two chains for one view.
      EXPECT_TRUE(labels.insert(l.label).second);
    }
  // The 27 zoom labels checked below plus two others.
  EXPECT_EQ(labels.size(), 29u);
  for (int k = 1; k <= 27; ++k) EXPECT_TRUE(labels.count("zoom" + std::to_string(k))) << k;
}

// The chains walk the solution in order: in "zoom27" (head and the whole master chain) each
// solved step moves the hint to the next one, and nothing is left once the last key is used.
TEST(level01_hints, zoom27_follows_the_whole_solution) {
  FakeWorld w;
  // These flags put the television rows that come first out of the way, so the chain starts at
  // master step 1. The next test shows those rows.
  w.set({"Clue9_Saw", "num11_Corrected", "tvremote_taken1"});
  for (size_t s = 0; s < masterSteps().size(); ++s) {
    HintChoice c = inZoom(w, "zoom27");
    const HintRow& h = masterSteps()[s];
    if (h.kind == engine::HintKind::Inventory) {
      EXPECT_EQ(c, itemChoice(h.frame)) << "step " << s + 1;
    } else {
      const PointerTarget& t = pointerTargets()[static_cast<size_t>(h.frame)];
      EXPECT_EQ(c, pointerChoice(h.frame, std::string(t.room).c_str(), t.zoomID))
          << "step " << s + 1;
    }
    // Marks the step as solved only after its hint was checked, which moves the next round on to
    // the following step.
    w.flags.insert(std::string(h.when.tests[0].flag));
  }
  EXPECT_EQ(inZoom(w, "zoom27").kind, HintKind::None);
}

TEST(level01_hints, zoom27_starts_with_the_tv_clue_and_gives_input_back) {
  FakeWorld w;
  HintChoice c = inZoom(w, "zoom27");
  HintChoice want = pointerChoice(22, "main4", 27);
  want.enableAfter = true;
  EXPECT_EQ(c, want);
  w.set({"Clue9_Saw"});
  // pointerChoice leaves enableAfter false, so this also checks that the second row does not give
  // input back.
  EXPECT_EQ(inZoom(w, "zoom27"), pointerChoice(23, "main4", 28));
}

TEST(level01_hints, zoom4_prescan_glows_the_lighter_before_the_chain) {
  FakeWorld w;
  w.slots[1] = 3;  // scissors not even taken yet
  EXPECT_EQ(inZoom(w, "zoom4"), itemChoice(3));
  // The cut maize only counts once the stove is lit, whatever the slot order.
  w.slots[0] = 18;
  EXPECT_EQ(inZoom(w, "zoom4"), itemChoice(3));
  w.slots[1] = 0;
  w.doMaster(5);
  EXPECT_EQ(inZoom(w, "zoom4"), itemChoice(3));  // rule 6 with the lighter gone from view
  w.set({"lighter_hit1"});
  // With the stove lit, the item 18 that was passed over in slot 0 is now chosen.
  EXPECT_EQ(inZoom(w, "zoom4"), itemChoice(18));
  w.slots[0] = 0;
  w.set({"maize_hit1"});
  EXPECT_EQ(inZoom(w, "zoom4"), handChoice(10));
  w.set({"cooker_taken1"});
  EXPECT_EQ(inZoom(w, "zoom4").kind, HintKind::Back);
}

TEST(level01_hints, zoom20_board_pictures_and_button_hands) {
  FakeWorld w;
  w.clips["p1"] = 3;
  EXPECT_EQ(inZoom(w, "zoom20").n, 2);
  EXPECT_EQ(inZoom(w, "zoom20").kind, HintKind::Picture);
  EXPECT_EQ(inZoom(w, "zoom20").zoomID, 102);
  w.set({"num2_Corrected"});
  EXPECT_EQ(inZoom(w, "zoom20").n, 2);
  w.clips["p1"] = 1;
  w.set({"num1_Corrected"});
  w.flags.erase("num2_Corrected");
  EXPECT_EQ(inZoom(w, "zoom20"), handChoice(6));
  w.clips["p1"] = 5;
  EXPECT_EQ(inZoom(w, "zoom20").kind, HintKind::None);  // off the menu: no hand
  w.set({"num2_Corrected", "num3_Corrected"});
  // Frame 5 gave no hint a moment ago; with all three numbers corrected the clip no longer
  // matters.
  EXPECT_EQ(inZoom(w, "zoom20"), pointerChoice(25, "main4", 6));
  w.tut = true;
  EXPECT_EQ(inZoom(w, "zoom20").kind, HintKind::Back);
}

TEST(level01_hints, zoom13_with_no_hand_in_view_gives_no_hint) {
  FakeWorld w;
  w.set({"clockpart_taken1", "clockpart_taken2", "open3"});
  EXPECT_EQ(inZoom(w, "zoom13").kind, HintKind::None);
  w.slots[3] = 12;
  EXPECT_EQ(inZoom(w, "zoom13"), itemChoice(12));
  // Before the cover is open the hands in the strip do not count.
  w.flags.erase("open3");
  EXPECT_EQ(inZoom(w, "zoom13"), handChoice(18));
}

TEST(level01_hints, zoom22_glows_the_first_ball_in_slot_order) {
  FakeWorld w;
  w.doMaster(39);
  EXPECT_EQ(inZoom(w, "zoom22").kind, HintKind::None);
  w.slots[3] = 15;
  w.slots[1] = 8;
  // Slot 1 comes before slot 3, so 8 wins although 15 was put in first.
  EXPECT_EQ(inZoom(w, "zoom22"), itemChoice(8));
}

TEST(level01_hints, zoom24_television_rows) {
  FakeWorld w;
  EXPECT_EQ(inZoom(w, "zoom24"), handChoice(24));
  w.set({"Clue9_Saw", "num11_Corrected", "tvremote_taken1"});
  w.doMaster(44);
  // From here the frame of "tv" chooses the row: 1 gives item 16, 2 gives picture 12 and 3 gives
  // hand 24.
  w.clips["tv"] = 1;
  EXPECT_EQ(inZoom(w, "zoom24"), itemChoice(16));
  w.set({"tvremote_hit1"});
  w.clips["tv"] = 2;
  EXPECT_EQ(inZoom(w, "zoom24").kind, HintKind::Picture);
  EXPECT_EQ(inZoom(w, "zoom24").n, 12);
  w.set({"puzzlesolved2"});  // solved, video not yet through, tv not on its clue view
  EXPECT_EQ(inZoom(w, "zoom24").kind, HintKind::None);
  w.clips["tv"] = 3;
  EXPECT_EQ(inZoom(w, "zoom24"), handChoice(24));
  w.set({"Clue8_Saw"});
  EXPECT_EQ(inZoom(w, "zoom24"), pointerChoice(9, "main2", 29));
}

TEST(level01_hints, inner_views_show_the_hidden_slot_before_their_pointer) {
  FakeWorld w;
  HintChoice c = inZoom(w, "iner2");
  HintChoice want = pointerChoice(7, "main2", 22);
  want.showLastObj = true;
  EXPECT_EQ(c, want);
  w.tut = true;
  EXPECT_EQ(inZoom(w, "iner2").kind, HintKind::Back);
  w.tut = false;
  c = inZoom(w, "iner1");
  want = pointerChoice(18, "main4", 7);
  want.showLastObj = true;
  EXPECT_EQ(c, want);
  w.set({"scissor_taken1"});
  // The item row does not show the hidden slot: itemChoice leaves showLastObj false and the whole
  // choice must match.
  EXPECT_EQ(inZoom(w, "iner1"), itemChoice(1));
}

TEST(level01_hints, a_pointer_carries_one_charge_id_from_every_chain) {
  FakeWorld w;
  w.doMaster(26);  // up to the hour hand: next is open3, pointer 20
  // Two views reach the same step, and comparing whole choices makes both carry charge id 18.
  EXPECT_EQ(inZoom(w, "zoom16"), pointerChoice(20, "main4", 18));
  EXPECT_EQ(inZoom(w, "zoom22"), pointerChoice(20, "main4", 18));
}

TEST(level01_hints, tutorial_rows_demonstrate_and_point_at_once) {
  FakeWorld w;
  w.tut = true;
  w.clips["mc7"] = 1;
  HintChoice c = inZoom(w, "zoom7");
  EXPECT_EQ(c.kind, HintKind::Demo);
  EXPECT_EQ(c.clip, "puzz7_mc");
  EXPECT_EQ(c.comeId, 4);
  // "zoom22" before the scissors: the pointer to "zoom1" in "main4".
  EXPECT_EQ(inZoom(w, "zoom22"), pointerChoice(18, "main4", 7));
}

TEST(level01_hints, main1_charges_its_first_pointer_then_gives_free_hands) {
  FakeWorld w;
  HintChoice c = inZoom(w, "main1");
  EXPECT_EQ(c, pointerChoice(1, "main1", 2));
  w.set({"open2", "Clue2_Saw"});
  EXPECT_EQ(inZoom(w, "main1"), handChoice(61));
  w.set({"key_taken1"});
  EXPECT_EQ(inZoom(w, "main1"), handChoice(66));
}

TEST(level01_hints, main1_tutorial_rows_open_only_the_next_way) {
  FakeWorld w;
  w.tut = true;
  w.set({"open2", "Clue2_Saw"});
  HintChoice c = inZoom(w, "main1");
  EXPECT_EQ(c.n, 61);
  std::vector<NavChange> wayA = {{"main5", true}, {"main2", false}, {"zoom6", false}};
  // Must be an ASSERT, since the loop indexes c.nav by the length of wayA and a shorter list would
  // be read past its end.
  ASSERT_EQ(c.nav.size(), wayA.size());
  for (size_t i = 0; i < wayA.size(); ++i) {
    EXPECT_EQ(c.nav[i].name, wayA[i].name);
    EXPECT_EQ(c.nav[i].visible, wayA[i].visible);
  }
  w.tut = false;
  EXPECT_TRUE(inZoom(w, "main1").nav.empty());
}

TEST(level01_hints, room_scan_charges_once_and_falls_back) {
  FakeWorld w;
  HintChoice c = inZoom(w, "main2");
  EXPECT_EQ(c.kind, HintKind::Pointer);
  EXPECT_EQ(c.n, 2);
  EXPECT_EQ(c.comeId, 0);
  EXPECT_EQ(c.gate, HintGate::RoomCharge);
  // choose records nothing, so the test itself marks hint 2 as paid; only the gate changes.
  w.roomShown.insert(2);
  EXPECT_EQ(inZoom(w, "main2").gate, HintGate::Direct);
  w.hiddenParts.insert("zoom14");
  w.seen[3] = 1;
  EXPECT_EQ(inZoom(w, "main2").n, 4);
  // With the whole range 2 to 9 hidden, the scan runs out and main2 falls back to Back.
  for (int k = 2; k <= 9; ++k)
    w.hiddenParts.insert(std::string(hintOrder()[static_cast<size_t>(k)]));
  EXPECT_EQ(inZoom(w, "main2").kind, HintKind::Back);
  for (int k = 10; k <= 16; ++k)
    w.hiddenParts.insert(std::string(hintOrder()[static_cast<size_t>(k)]));
  EXPECT_EQ(inZoom(w, "main3"), handChoice(56));
}

TEST(level01_hints, main5_points_at_the_room_with_work_left) {
  FakeWorld w;
  // The ids 115 to 117 of these pointers lie outside pointerTargets, which
  // charge_ids_never_coincide checks.
  EXPECT_EQ(inZoom(w, "main5"), pointerChoice(29, "main5", 116));
  w.set({"maize_taken1", "water_taken1", "key_taken1", "cooker_taken1", "key_hit1",
         "carremote_taken1", "ball_taken3"});
  EXPECT_EQ(inZoom(w, "main5"), pointerChoice(30, "main5", 117));
  w.set({"glass_taken1", "scissor_taken1", "clockpart_taken2", "clockparthitsolved", "ball_taken2",
         "Clue8_Saw", "tvremote_taken1", "lever_taken1", "ball_taken4"});
  EXPECT_EQ(inZoom(w, "main5"), pointerChoice(26, "main5", 115));  // key 17 not yet taken
  w.tut = true;
  w.flags.clear();
  EXPECT_EQ(inZoom(w, "main5").n, 60);
}

TEST(level01_hints, tutorial_rooms_point_without_charge) {
  FakeWorld w;
  w.tut = true;
  HintChoice c = inZoom(w, "main3");
  EXPECT_EQ(c.kind, HintKind::Pointer);
  EXPECT_EQ(c.n, 12);
  EXPECT_EQ(c.room, "main3");
  // A comeId of 2 and a named room show that a row answered, not the room scan, which would give 0
  // and no room.
  EXPECT_EQ(c.comeId, 2);
  // The tutorial's hints pass the gate free.
  EXPECT_TRUE(engine::holds(*engineOptions().hints.freeWhen, w.reader()));
  w.set({"key_taken1", "Clue3_Saw"});  // no "main3" row holds: the free hand
  EXPECT_EQ(inZoom(w, "main3"), handChoice(56));
}

TEST(level01_hints, charge_ids_never_coincide) {
  std::map<int, int> pointerIds;
  for (int n = 1; n <= 25; ++n) pointerIds[pointerTargets()[static_cast<size_t>(n)].zoomID] = n;
  // Two pointers with one id would share a map entry and make the size less than 25.
  EXPECT_EQ(pointerIds.size(), 25u);
  // These ids belong to the pointers that main1 and main5 give from their own rows.
  for (int id : {2, 115, 116, 117}) EXPECT_EQ(pointerIds.count(id), 0u) << id;
  for (const auto& [id, n] : pointerIds) {
    EXPECT_LT(id, 100) << n;  // below pictures (101..113) and items (100..1800)
  }
}

}  // namespace
}  // namespace lf::level01
