// Script commands and path roots for a hosted level: the same words on the engine's shell double,
// in the whole shell from its level map and in the headless executable, so one walkthrough file
// drives them all.
//
//   level.gameMc.zoom7       the hosted level's document (root "level"), or
//   game.zoom7               its logic clip (root "game")
//   drag-item 6 game.door.m  the strip's slot that shows item 6, dragged onto a target
//   tap-item 2               a tap on the slot that shows item 2 (an inner view opens)
//                            (both first tap the strip's scroll arrows, each tap followed by
//                            the strip's move, until the slot lies in the strip's window)
//   assert-strip 10 7        the item frames of the filled slots, from slot 1 (none: empty)
//   assert-saved Clue2_Saw true   the level's field saved under a record key, as a save writes it
//   assert-marked 6          the item the inventory hint marks
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/script/script.h"

namespace lf::engine {
class LevelDocument;
class GameMc;
}  // namespace lf::engine

namespace lf::script {

// The hosted level's document, nullptr while none is hosted.
using LevelFinder = std::function<std::shared_ptr<engine::LevelDocument>()>;

// Adds the roots "level" and "game".
void addLevelRoots(Context& ctx, LevelFinder level);
// Adds drag-item, tap-item, assert-strip, assert-marked and assert-saved.
void addLevelCommands(Registry& registry, LevelFinder level);

// The item frames of the shown, filled slots of the strip, from slot 1.
std::vector<int> stripOf(engine::GameMc& mc);
// The number of the shown slot that holds `item`, 0 when none does.
int slotOf(engine::GameMc& mc, int item);

}  // namespace lf::script
