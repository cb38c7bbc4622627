// Level 11's item-use rules: which item dropped on which target does what, and the slot groups
// (several copies of one stacked item, each dropped into the first free place it overlaps).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "engine/tables.h"

namespace lf {
class MovieClip;
}

namespace lf::level11 {

class GameMc_11;

const std::vector<engine::UseRule>& useRules();

// One slot group: `item` dropped in `view` on the group clip `group` (resting on frame 1) fills
// the first place `i<k>` (flag `<prefix><k>`) that is free and overlaps the icon; the place plays
// from frame 2 (and its partner `<partner><k>` `partnerDelayMs` later), the counter goes down;
// filling the highest place takes the progress step. With the counter at 0 the icon goes; with
// every place filled as well, `solvedFlag` is saved and the group plays from frame 2 500 ms later.
struct SlotGroup {
  int item = 0;
  std::string view{};
  std::string group{};
  std::string prefix{};
  int places = 0;
  std::string solvedFlag{};
  std::string sound{};      // played as a place is filled
  std::string partner{};    // a second clip of each place that plays after it
  int partnerDelayMs = 200;
};

const std::vector<SlotGroup>& slotGroups();

// The places of the groups of the view on screen: each takes the group's item while it is free
// and the group clip stands on frame 1; a filled one holds its item.
std::vector<engine::GameMc::OwnDropPlace> slotGroupPlaces(GameMc_11& mc);

// Fills a place of the group that `item` dropped now belongs to; false when no group takes it.
bool fillSlotGroup(GameMc_11& mc, const std::shared_ptr<MovieClip>& dragged, int item);

}  // namespace lf::level11
