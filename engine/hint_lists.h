// Hint lists: a level's hint rules. Each view has an ordered list of rows; the hint button takes
// the first row whose condition holds. A row is a room path (to a room, with the glowing path
// towards a close-up), a mark on an inventory item, a hint card, a free pointer in the view or a
// glow on the back button. Charged rows carry a charge id: once paid, every row with that id is
// free.
//
// Lists that follow the level's solution are written once, as an ordered list of steps, and
// built per view from parts: rows of the view's own and runs of the steps, a run with its room
// paths marked with an opener and each deliberate difference of that view as a `HintChange` row.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/conditions.h"
#include "engine/tables.h"

namespace lf::engine {

enum class HintKind : uint8_t {
  RoomPath,
  Inventory,
  Card,
  Pointer,
  BackButton,
  Demo,      // a demonstration clip plays from its frame 2 (free)
  SlotScan,  // the mark on the first visible slot holding one of `items`
  Nothing,   // the request ends with nothing shown
  Scene,     // the room path of a fixed hint-order index over the room on screen (as a scan gives)
  Spots,     // the room path of the first open hot spot of hint-order indices `frame`..`last`
};

// The ComeId handed to the shell with a charge of that kind (free kinds take none).
constexpr int comeIdOf(HintKind k) {
  switch (k) {
    case HintKind::RoomPath:
      return 2;
    case HintKind::Inventory:
    case HintKind::SlotScan:
      return 1;
    case HintKind::Card:
      return 4;
    default:
      return 0;
  }
}

// Rows of inner views that first show again the slot whose item opened the view, go back to the
// view the inner view was opened from, or both.
enum class Opener : uint8_t { None, Show, ShowAndLeave, Leave };

// Parts of the scene a row also shows and hides (names separated by spaces), while `when` holds:
// the guidance that leaves only the way to the next step open.
struct HintWays {
  Cond when;
  std::string_view show = {};
  std::string_view hide = {};
};

struct HintRow {
  Cond when;
  HintKind kind = HintKind::Nothing;
  int frame = 0;  // path number, item id, card or pointer frame; back glow: the item whose mark is due
  int chargeId = 0;            // 0: free
  std::string_view room = {};  // room path: the room to go to; inventory, card: the room it is given in
  Opener opener = Opener::None;
  int handPath = 0;                 // inventory rows with a moving hand: frame of InvenHintpath_mc
  std::string_view clip = {};       // Demo: the clip that plays
  std::span<const int> items = {};  // SlotScan: the items looked for
  int chargePerItem = 0;            // SlotScan: the charge id is chargeId + this times the item
  bool endsUnfound = true;          // SlotScan: a scan that finds no slot ends the request
  const HintWays* ways = nullptr;   // parts shown and hidden with the hint
  bool inputOnAfter = false;        // the level's input is turned on once the hint is started
  // SlotScan: the charge id of each of `items`, in the same order (used instead of `chargeId` +
  // `chargePerItem` times the item when set).
  std::span<const int> itemCharges = {};
  // Spots: the last hint-order index looked at, and the clip below the logic clip that holds the
  // hot spots ("": the logic clip itself).
  int last = 0;
  std::string_view holder = {};
  // The row's hint is shown and the next row that holds is taken as well (a glow on the way
  // back together with a pointer).
  bool andNext = false;
  // A card or nothing given in another room (`room`): the card comes this long after that room
  // shows, the level's input off meanwhile with `inputOffWhileWaiting`.
  int delayMs = 0;
  bool inputOffWhileWaiting = false;
};

constexpr HintRow hintPath(Cond c, int path, int charge, std::string_view room,
                           Opener o = Opener::None) {
  return {.when = c,
          .kind = HintKind::RoomPath,
          .frame = path,
          .chargeId = charge,
          .room = room,
          .opener = o};
}
constexpr HintRow hintItem(Cond c, int item, int charge, Opener o = Opener::None, int hand = 0,
                           std::string_view inRoom = {}) {
  return {.when = c,
          .kind = HintKind::Inventory,
          .frame = item,
          .chargeId = charge,
          .room = inRoom,
          .opener = o,
          .handPath = hand};
}
// A hint card; with `inRoom`, the level goes to that room first and shows it there.
constexpr HintRow hintCard(Cond c, int card, int charge, std::string_view inRoom = {}) {
  return {.when = c, .kind = HintKind::Card, .frame = card, .chargeId = charge, .room = inRoom};
}
// A free pointer; with `inRoom`, the level goes to that room first and shows it there.
constexpr HintRow hintPointer(Cond c, int frame, std::string_view inRoom = {}) {
  return {.when = c, .kind = HintKind::Pointer, .frame = frame, .room = inRoom};
}
// The glow on the back button; with `dueItem`, that item's mark (charged as `charge`) is left
// pending for the room the player goes back to.
constexpr HintRow hintBack(Cond c, int dueItem = 0, int charge = 0) {
  return {.when = c, .kind = HintKind::BackButton, .frame = dueItem, .chargeId = charge};
}
constexpr HintRow hintDemo(Cond c, std::string_view clip) {
  return {.when = c, .kind = HintKind::Demo, .clip = clip};
}
constexpr HintRow hintNothing(Cond c) { return {.when = c, .kind = HintKind::Nothing}; }
// Nothing shown, but the level goes to `room` (a step that only asks for a room to be seen).
constexpr HintRow hintVisit(Cond c, std::string_view room) {
  return {.when = c, .kind = HintKind::Nothing, .room = room};
}
// The scene hint of hint-order index `index` (its room path frame, ComeId 0), charged once under
// that index in the shell's list of scene hints, as the room scan charges it: for the things of
// a room that are no close-up's hot spot.
constexpr HintRow hintScene(Cond c, int index) {
  return {.when = c, .kind = HintKind::Scene, .frame = index};
}
// The scene hint of the first hint-order index from `first` to `last` whose hot spot (a child
// of `holder`, or of the logic clip) is visible and not marked seen; none open: the next row.
constexpr HintRow hintSpots(Cond c, int first, int last, std::string_view holder = {}) {
  HintRow r{.when = c, .kind = HintKind::Spots, .frame = first};
  r.last = last;
  r.holder = holder;
  return r;
}
// The steps of a solution, each holding while its flag is not set: the room path to `room`
// (charged as `charge`, or under its own path number), the mark on an item, a card, a pointer
// (an item's mark or a pointer with `inRoom`: shown in that room).
constexpr HintRow hintPathUntil(std::string_view flag, int path, int charge, std::string_view room,
                                Opener o = Opener::None) {
  return hintPath(all(F(flag)), path, charge, room, o);
}
constexpr HintRow hintPathUntil(std::string_view flag, int path, std::string_view room,
                                Opener o = Opener::None) {
  return hintPath(all(F(flag)), path, path, room, o);
}
constexpr HintRow hintItemUntil(std::string_view flag, int item, int charge,
                                Opener o = Opener::None, int hand = 0,
                                std::string_view inRoom = {}) {
  return hintItem(all(F(flag)), item, charge, o, hand, inRoom);
}
constexpr HintRow hintCardUntil(std::string_view flag, int card, int charge) {
  return hintCard(all(F(flag)), card, charge);
}
constexpr HintRow hintPointerUntil(std::string_view flag, int frame, std::string_view inRoom = {}) {
  return hintPointer(all(F(flag)), frame, inRoom);
}

// Free rows (no charge): the room path `path` of `room`, and the mark on an item with the
// moving hand of path 1 (the item dragged to where it is used).
constexpr HintRow hintFreePath(Cond c, int path, std::string_view room) {
  return hintPath(c, path, 0, room);
}
constexpr HintRow hintDrag(Cond c, int item) { return hintItem(c, item, 0, Opener::None, 1); }

// The row, shown, lets the next row that holds show its hint too.
constexpr HintRow andNext(HintRow r) {
  r.andNext = true;
  return r;
}

// The first visible slot (in slot order) that holds one of `items`: the inventory mark on it,
// charged as `charge` + `perItem` times its item. `ends`: a scan that finds none ends the request.
constexpr HintRow hintScan(Cond c, std::span<const int> items, int charge, int perItem, bool ends) {
  return {.when = c,
          .kind = HintKind::SlotScan,
          .chargeId = charge,
          .items = items,
          .chargePerItem = perItem,
          .endsUnfound = ends};
}

// The same scan with a charge id of its own for each item: `charges[k]` for `items[k]`.
constexpr HintRow hintScanCharged(Cond c, std::span<const int> items, std::span<const int> charges,
                                  bool ends) {
  HintRow r = hintScan(c, items, 0, 0, ends);
  r.itemCharges = charges;
  return r;
}

// How a row ends the hint request (`item`: the item a slot scan found).
HintEnd endOf(const HintRow& row, int item = 0);

struct HintList {
  std::string_view label;
  std::span<const HintRow> rows;
};

// Step `step` (counted from 1 in its list of steps) as a view states it.
struct HintChange {
  int step;
  HintRow row;
};

// A view's list written whole, as its own rows; or, with `sameAs`, that view's list.
struct HintListPlan {
  std::string_view label;
  std::span<const HintRow> own = {};
  std::string_view sameAs = {};
};

// A piece of a view's list written as parts: rows of its own, or the steps `from` to `to`
// (counted from 1) of an ordered list of steps, their room paths without an opener marked with
// `opener`, and each of `changes` in place of its step. The steps and the changes are read where
// they stand when the lists are built.
struct HintPart {
  std::vector<HintRow> rows{};
  std::span<const HintRow> steps{};
  int from = 1;
  int to = 0;
  Opener opener = Opener::None;
  std::span<const HintChange> changes{};
};
inline HintPart rows(std::vector<HintRow> r) { return {.rows = std::move(r)}; }
inline HintPart rows(std::span<const HintRow> r) {
  return rows(std::vector<HintRow>(r.begin(), r.end()));
}
inline HintPart steps(std::span<const HintRow> s, int from, int to) {
  return {.steps = s, .from = from, .to = to};
}
// All of the steps.
inline HintPart steps(std::span<const HintRow> s) {
  return steps(s, 1, static_cast<int>(s.size()));
}
// The steps `from` to `to`, with that view's changes and opener.
inline HintPart steps(std::span<const HintRow> s, int from, int to,
                      std::span<const HintChange> changes, Opener o = Opener::None) {
  return {.steps = s, .from = from, .to = to, .opener = o, .changes = changes};
}

// A view's list as its parts in order; or, with `sameAs`, that view's list.
struct HintPartsPlan {
  std::string_view label;
  std::vector<HintPart> parts{};
  std::string_view sameAs = {};
};

// The rows of parts, in order (a change outside its run's steps is an error).
std::vector<HintRow> joined(const std::vector<HintPart>& parts);

// What a list reads of a running level: its conditions, for slot scans the item each inventory
// slot shows in slot order (0 for a hidden slot), and for spot rows the first open hint-order
// index from `first` to `last` under a holder (0: none).
struct HintReader {
  CondReader cond;
  std::function<std::vector<int>()> slots{};
  std::function<int(int first, int last, std::string_view holder)> spot{};
};

// The row the hint button picks, with the item a slot scan found or the index a spot row chose.
struct HintPick {
  const HintRow* row = nullptr;
  int item = 0;
};

// The lists built from a level's plans, once.
class HintLists {
 public:
  explicit HintLists(std::span<const HintListPlan> plans);
  explicit HintLists(const std::vector<HintPartsPlan>& plans);
  std::span<const HintList> lists() const { return lists_; }
  // The list of a view; nullptr when the view has none.
  const HintList* listFor(std::string_view label) const;
  // The row the hint button picks in that view, or nullptr (nothing shown, nothing charged).
  const HintRow* choose(std::string_view label, const CondReader& r) const;
  // The same with slot scans: a scan row that finds a slot picks it; one that finds none ends
  // the request (a pick of that row, item 0) or, unless it `endsUnfound`, passes on.
  // Spot rows pick their open index and pass on when none is open. With `after`, the rows
  // after that one (of the same list) only.
  HintPick pick(std::string_view label, const HintReader& r, const HintRow* after = nullptr) const;

 private:
  // `label` shows the rows of the list of `as`, built before it.
  void addSame(std::string_view label, std::string_view as);
  std::vector<std::vector<HintRow>> rows_;
  std::vector<HintList> lists_;
};

}  // namespace lf::engine
