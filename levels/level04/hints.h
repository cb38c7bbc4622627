// Level 4's hint rules: for each view an ordered list of rows; the hint button takes the first
// row whose condition holds. A row is a room path (to a room, with the glowing path towards a
// close-up), a mark on an inventory item, a hint card, a free pointer in the view or a glow on
// the back button. Charged rows carry a charge id: once paid, every row with that id is free.
#pragma once

#include <span>
#include <string_view>

#include "levels/level04/conditions.h"

namespace lf::level04 {

enum class HintKind : uint8_t { RoomPath, Inventory, Card, Pointer, BackButton };

// The engine's ComeId of a kind (free pointers and back glows take none).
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

// Rows of the inner views that first show again the slot whose item opened the view, and in
// one case go back to the view the inner view was opened from.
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

struct HintList {
  std::string_view label;
  std::span<const HintRow> rows;
};

std::span<const HintList> hintLists();
// The list of a view; nullptr when the view has none (iner7, iner8, further views...).
const HintList* hintListFor(std::string_view label);
// The row the hint button picks in that view, or nullptr (nothing shown, nothing charged).
const HintRow* chooseHint(std::string_view label, const FlagReader& flag);

struct HandPath {
  std::string_view view;
  int item;
  int frame;
};
// Pairs of view and item whose inventory hint moves a hand from the slot to the target.
std::span<const HandPath> handPaths();
int handPathFrame(std::string_view view, int item);  // 0: glow the slot only

}  // namespace lf::level04
