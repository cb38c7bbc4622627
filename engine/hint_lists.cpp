#include "engine/hint_lists.h"

#include <string>

namespace lf::engine {

HintEnd endOf(const HintRow& row) {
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
  }
  return HintEnd::nothing();
}

HintLists::HintLists(std::span<const HintListPlan> plans) {
  rows_.reserve(plans.size());  // lists_ keep spans into rows_: no reallocation
  for (const HintListPlan& plan : plans) {
    if (!plan.sameAs.empty()) {
      for (const HintList& l : std::vector<HintList>(lists_))
        if (l.label == plan.sameAs) lists_.push_back({plan.label, l.rows});
      continue;
    }
    std::vector<HintRow>& r = rows_.emplace_back(plan.first.begin(), plan.first.end());
    const size_t from = r.size();
    r.insert(r.end(), plan.steps.begin(), plan.steps.begin() + plan.count);
    for (size_t k = from; k < r.size(); ++k)
      if (r[k].kind == HintKind::RoomPath && r[k].opener == Opener::None) r[k].opener = plan.opener;
    for (const HintChange& c : plan.changes) r[from + static_cast<size_t>(c.step - 1)] = c.row;
    r.insert(r.end(), plan.own.begin(), plan.own.end());
    lists_.push_back({plan.label, r});
  }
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

}  // namespace lf::engine
