// The checks every level gets from its rows and its movie, whatever else it does: the build adds
// one test per level that runs them (cmake/LfLevel.cmake).
//  - every use its object rows name is in the movie (`objectUses`, `checkMovie`);
//  - every frame and label they name exists on its clip (`objectFrameFaults`);
//  - every flag or counter they and the item-use rules read or write is a field of the level's
//    state;
//  - every item they offer or use up, and every item a use rule takes, has a name (items.tsv).
#pragma once

#include <string>
#include <vector>

#include "engine/item_names.h"
#include "engine/object_rows.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "platform/movie/movie.h"

namespace lf::engine {

struct LevelRows {
  const ObjectRows& objects;
  const std::vector<UseRule>& useRules;
  const LevelState& state;  // a fresh state of the level: its declared fields
  const ItemNames& items;
};

// One line per fault; empty when the rows and the movie agree.
std::vector<std::string> levelFaults(const MovieDesc& movie, const LevelRows& rows);

// The flags and counters the rows name (each once, in the order met).
std::vector<std::string> rowFlags(const ObjectRows& rows,
                                  const std::vector<UseRule>& useRules = {});
// The items the rows offer or use up (each once).
std::vector<int> rowItems(const ObjectRows& rows, const std::vector<UseRule>& useRules = {});

}  // namespace lf::engine
