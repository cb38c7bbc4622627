/*
 * Turns each view's plan into an ordered list of hint rows, finds the row that applies at the
 * moment of a request and converts it into a HintEnd. The constructors fill rows_ and lists_ once,
 * flattening parts through joined() where a plan has them, and the lookups only read them
 * afterwards. pick() yields a row plus a found item or spot index, and endOf() needs both to build
 * the result for scan and spot rows.
 */
#include "engine/hint_lists.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lf::engine {

HintEnd endOf(const HintRow& row, int item) {
  switch (row.kind) {
    case HintKind::RoomPath:
      return HintEnd::wayBack(std::string(row.room), row.frame, row.chargeId);
    case HintKind::Inventory:
      return HintEnd::inventory(row.frame, row.chargeId);
    case HintKind::Card:
      return HintEnd::card(row.frame, row.chargeId);
    case HintKind::Pointer:
      return HintEnd::pointer(row.frame);
    case HintKind::BackButton:
      return HintEnd::back();
    case HintKind::Demo:
      return HintEnd::demo(std::string(row.clip));
    case HintKind::SlotScan:
      if (item == 0) return HintEnd::nothing();
      // Stops at the shorter span, so an item without a charge of its own falls through to the
      // formula below: chargeId 100, chargePerItem 2 and item 7 give 114.
      for (size_t k = 0; k < row.items.size() && k < row.itemCharges.size(); ++k)
        if (row.items[k] == item) return HintEnd::inventory(item, row.itemCharges[k]);
      return HintEnd::inventory(item, row.chargeId + row.chargePerItem * item);
    case HintKind::Scene:
      return HintEnd::scene(row.frame);
    case HintKind::Spots:
      return item == 0 ? HintEnd::nothing() : HintEnd::scene(item);
    case HintKind::Nothing:
      break;
  }
  return HintEnd::nothing();
}

std::vector<HintRow> joined(const std::vector<HintPart>& parts) {
  std::vector<HintRow> r;
  for (const HintPart& part : parts) {
    r.insert(r.end(), part.rows.begin(), part.rows.end());
    // Clamps the run to steps that exist; when `to` ends up below `from` no step is copied, and
    // any change then throws.
    const int from = std::max(part.from, 1);
    const int to = std::min(part.to, static_cast<int>(part.steps.size()));
    const size_t first = r.size();
    for (int s = from; s <= to; ++s) {
      HintRow row = part.steps[static_cast<size_t>(s - 1)];
      if (row.kind == HintKind::RoomPath && row.opener == Opener::None) row.opener = part.opener;
      r.push_back(row);
    }
    for (const HintChange& c : part.changes) {
      if (c.step < from || c.step > to)
        throw std::invalid_argument("hint change of step " + std::to_string(c.step) +
                                    " outside the steps " + std::to_string(from) + " to " +
                                    std::to_string(to));
      // Replaces the whole row after openers were filled in, so a changed row keeps its own
      // opener. With from 3 and first 2, a change of step 4 lands at r[3].
      r[first + static_cast<size_t>(c.step - from)] = c.row;
    }
  }
  return r;
}

// Rows are copied, but their string views, spans and `ways` pointers still refer to the plan's
// data, which must outlive this object.
HintLists::HintLists(std::span<const HintListPlan> plans) {
  rows_.reserve(plans.size());  // lists_ keep spans into rows_: no reallocation
  for (const HintListPlan& plan : plans) {
    if (!plan.sameAs.empty())
      addSame(plan.label, plan.sameAs);
    else
      lists_.push_back({plan.label, rows_.emplace_back(plan.own.begin(), plan.own.end())});
  }
}

HintLists::HintLists(const std::vector<HintPartsPlan>& plans) {
  rows_.reserve(plans.size());
  for (const HintPartsPlan& plan : plans) {
    if (!plan.sameAs.empty())
      addSame(plan.label, plan.sameAs);
    else
      lists_.push_back({plan.label, rows_.emplace_back(joined(plan.parts))});
  }
}

void HintLists::addSame(std::string_view label, std::string_view as) {
  // Loops over a copy because push_back may reallocate lists_. An `as` not built yet adds no list.
  for (const HintList& l : std::vector<HintList>(lists_))
    if (l.label == as) lists_.push_back({label, l.rows});
}

const HintList* HintLists::listFor(std::string_view label) const {
  for (const auto& l : lists_)
    if (l.label == label) return &l;
  return nullptr;
}

const HintRow* HintLists::choose(std::string_view label, const CondReader& r) const {
  const HintList* list = listFor(label);
  if (!list) return nullptr;
  for (const auto& row : list->rows)
    if (holds(row.when, r)) return &row;
  return nullptr;
}

namespace {
// The first visible slot holding one of the items: its item, or 0.
int scanSlots(std::span<const int> items, const std::vector<int>& slots) {
  // Slot order decides, not item order: slots {0, 7, 4} with items {4, 7} give 7.
  for (int item : slots)
    if (item != 0 && std::find(items.begin(), items.end(), item) != items.end()) return item;
  return 0;
}
}  // namespace

HintPick HintLists::pick(std::string_view label, const HintReader& r, const HintRow* after) const {
  const HintList* list = listFor(label);
  if (!list) return {};
  bool past = after == nullptr;
  for (const auto& row : list->rows) {
    if (!past) {
      // Matches by address, so `after` must point into this list's rows; a copied row never
      // matches and the pick comes back empty.
      past = &row == after;
      continue;
    }
    if (!holds(row.when, r.cond)) continue;
    if (row.kind == HintKind::Spots) {
      if (int index = r.spot ? r.spot(row.frame, row.last, row.holder) : 0) return {&row, index};
      continue;
    }
    if (row.kind != HintKind::SlotScan) return {&row, 0};
    int item = r.slots ? scanSlots(row.items, r.slots()) : 0;
    if (item != 0 || row.endsUnfound) return {&row, item};
  }
  return {};
}

}  // namespace lf::engine
