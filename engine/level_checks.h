// The checks every level gets from its rows and its movie, whatever else it does: the build adds
// one test per level that runs them (cmake/LfLevel.cmake).
//  - every use its object rows name is in the movie (`objectUses`, `checkMovie`);
//  - every frame and label they name exists on its clip (`objectFrameFaults`);
//  - every flag or counter they and the item-use rules read or write is a field of the level's
//    state;
//  - every item they offer or use up, and every item a use rule takes, has a name (items.tsv);
//  - every label, hot spot, button and message frame the scene rows name is on the logic clip
//    (`sceneUses`), each message frame with its words in every language, and every drop target
//    of the use rules is on its view;
//  - every view the hint lists name is a label of the logic clip, and every flag the scene rows
//    and the hint lists read or write is a field of the state;
//  - the state declares each field and each record key once, saves a field of the engine's
//    block under the engine's key if at all, and a fresh start after any game puts back every
//    field it does not keep (`stateFaults`).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/item_names.h"
#include "engine/hint_lists.h"
#include "engine/object_rows.h"
#include "engine/scenes.h"
#include "engine/state.h"
#include "engine/tables.h"
#include "platform/movie/movie.h"

namespace lf::engine {

struct LevelRows {
  const ObjectRows& objects;
  const std::vector<UseRule>& useRules;
  const LevelState& state;  // a fresh state of the level: its declared fields
  const ItemNames& items;
  const SceneRows& scenes = kNoScenes;
  const HintLists* hints = nullptr;
  bool closeUpsByClose = false;  // the level's `scenes.closeUpsByClose`
  static inline const SceneRows kNoScenes{};
};

// The logic clip's symbol: the one the movie's root places as "gameMc" (empty: none).
std::string logicSymbolOf(const MovieDesc& movie);

// What the use rules need of the logic clip: each drop target (with its hit area and the part
// it fills) on its view.
MovieUses useRuleUses(const std::vector<UseRule>& useRules, const std::string& logicSymbol);

// One line per fault; empty when the rows and the movie agree.
std::vector<std::string> levelFaults(const MovieDesc& movie, const LevelRows& rows);

// The flags and counters the rows name (each once, in the order met).
std::vector<std::string> rowFlags(const ObjectRows& rows,
                                  const std::vector<UseRule>& useRules = {});
// The flags and counters the scene rows and the hint lists read or set.
std::vector<std::string> sceneFlags(const SceneRows& scenes, const HintLists* hints = nullptr);
// The items the rows offer or use up (each once).
std::vector<int> rowItems(const ObjectRows& rows, const std::vector<UseRule>& useRules = {});

// A game played through: every field of `state` moved away from the value it holds (a flag
// turned over, a number moved on, a text or a view changed, a list given an item).
void playEveryField(LevelState& state);
// The names of the flags of `state` that hold true.
std::set<std::string> trueFlags(const LevelState& state);
// The record keys `state`'s saved fields are written under.
std::set<std::string> recordKeys(const LevelState& state);

// One line per fault of a level's state class; `played` and `fresh` are two new states of it.
// A name or a record key declared twice; a field of the engine's block (`ClassicState`) saved
// under another key than the engine's (a level may leave one out of its record); after
// `playEveryField(played)` and `resets`, a field that is not where `resets` puts a new state's,
// or one kept on reset that lost its played value.
std::vector<std::string> stateFaults(LevelState& played, LevelState& fresh);

}  // namespace lf::engine
