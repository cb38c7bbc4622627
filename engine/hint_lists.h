// Hint lists: the second form a level's hint rules take (beside the chains of tables.h). Each
// view has an ordered list of rows; the hint button takes the first row whose condition holds.
// A row is a room path (to a room, with the glowing path towards a close-up), a mark on an
// inventory item, a hint card, a free pointer in the view or a glow on the back button. Charged
// rows carry a charge id: once paid, every row with that id is free.
//
// Lists that follow the level's solution are written once, as an ordered list of steps, and
// built per view from a plan: the view's own first rows, the first `count` steps, each
// deliberate difference of that view as a `HintChange` row, then its own last rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/conditions.h"
#include "engine/tables.h"

namespace lf::engine {

enum class HintKind : uint8_t { RoomPath, Inventory, Card, Pointer, BackButton };

// The ComeId handed to the shell with a charge of that kind (free kinds take none).
constexpr int comeIdOf(HintKind k) {
  switch (k) {
    case HintKind::RoomPath:
      return 2;
    case HintKind::Inventory:
      return 1;
    case HintKind::Card:
      return 4;
    default:
      return 0;
  }
}

// Rows of inner views that first show again the slot whose item opened the view, and in one
// case go back to the view the inner view was opened from.
enum class Opener : uint8_t { None, Show, ShowAndLeave };

struct HintRow {
  Cond when;
  HintKind kind;
  int frame;              // path number, item id, card or pointer frame; 0 for the back glow
  int chargeId;           // 0: free
  std::string_view room;  // room path: the room to go to
  Opener opener;
  int handPath;  // inventory rows with a moving hand: frame of InvenHintpath_mc
};

constexpr HintRow hintPath(Cond c, int path, int charge, std::string_view room,
                           Opener o = Opener::None) {
  return {c, HintKind::RoomPath, path, charge, room, o, 0};
}
constexpr HintRow hintItem(Cond c, int item, int charge, Opener o = Opener::None, int hand = 0) {
  return {c, HintKind::Inventory, item, charge, {}, o, hand};
}
constexpr HintRow hintCard(Cond c, int card, int charge) {
  return {c, HintKind::Card, card, charge, {}, Opener::None, 0};
}
constexpr HintRow hintPointer(Cond c, int frame) {
  return {c, HintKind::Pointer, frame, 0, {}, Opener::None, 0};
}
constexpr HintRow hintBack(Cond c) {
  return {c, HintKind::BackButton, 0, 0, {}, Opener::None, 0};
}

// How a row ends the hint request.
HintEnd endOf(const HintRow& row);

struct HintList {
  std::string_view label;
  std::span<const HintRow> rows;
};

// Row `step` (counted from 1) of the steps a view takes, as that view states it.
struct HintChange {
  int step;
  HintRow row;
};

// A view's list: its `first` rows, then the first `count` rows of `steps` (path rows marked with
// `opener`, `changes` applied), then its own rows; or, with `sameAs`, that view's list.
struct HintListPlan {
  std::string_view label;
  std::span<const HintRow> first = {};
  std::span<const HintRow> steps = {};
  int count = 0;
  Opener opener = Opener::None;
  std::span<const HintChange> changes = {};
  std::span<const HintRow> own = {};
  std::string_view sameAs = {};
};

// The lists built from a level's plans, once.
class HintLists {
 public:
  explicit HintLists(std::span<const HintListPlan> plans);
  std::span<const HintList> lists() const { return lists_; }
  // The list of a view; nullptr when the view has none.
  const HintList* listFor(std::string_view label) const;
  // The row the hint button picks in that view, or nullptr (nothing shown, nothing charged).
  const HintRow* choose(std::string_view label, const CondReader& r) const;

 private:
  std::vector<std::vector<HintRow>> rows_;
  std::vector<HintList> lists_;
};

}  // namespace lf::engine
