// Data_9: the state of a level-9 game. The engine's generic block (ClassicState), level 9's own
// fields and the engine's lock and step block (LockStepBlock) that level 14 shares, each declared
// once with its name and start value; `resets`, the save record, the restore and the lookup by flag
// name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level09 {

// The fields of level 9's record that come before the lock and step block.
class Data_9Head : public engine::ClassicState {
 public:
  // Puzzles: 1..8 the locks that give an item, 9 the exit door, 10..13 the four clocks, 14 all
  // four clocks; 15 and 16 only kept in the record. 17..19 are reset but never saved.
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 16};
  engine::FlagSeries puzzlesolvedSpare{*this, "puzzlesolved%", 17, 19, false, engine::NotSaved{}};

  // Items used on their targets (i<N>_Hit: item frame N used).
  engine::FlagSeries iHit{*this, "i%_Hit", 1, 41};

  // The paid puzzle skip; a fresh start keeps it.
  engine::Flag skipee{*this, "skipee", false, engine::KeptOnReset{}};
  engine::Flags skips{*this, {"skipee1", "skipee2"}, false, engine::KeptOnReset{}};
};

// Level 9 carries the engine's lock and step block after these fields. Its reveals: Ahit1..8 gate
// locks and hints (Ahit8 the egg's clue, the exit door's precondition); Bhit1..6 the egg's six
// spots; Chit1..3 the coffee machine's tap, its second tap and the fan's battery cover. The letter
// groups are never touched.
class Data_9 : public engine::LockStepBlock<Data_9Head> {
 public:
  // Items taken (the item frame in the comment).
  engine::Flag cylinder_taken{*this, "cylinder_taken"};      // 1, the fire extinguisher
  engine::Flag pizza_taken{*this, "pizza_taken"};            // 2
  engine::Flag fan_taken{*this, "fan_taken"};                // 3
  engine::Flag fanbattaty_taken{*this, "fanbattaty_taken"};  // 4, the fan with batteries
  engine::Flags taken{*this,
                      {"battary1_taken",   // 6
                       "battary2_taken",   // 6, counted in Gobj1
                       "cluepaper_taken",  // 7
                       "brush_taken",      // 8
                       "coffe_taken",      // 9, the coffee powder
                       "water_taken",      // 10
                       "honey_taken",      // 11
                       "knief_taken",      // 12, the knife
                       "glows1_taken",     // 13, a glove
                       "glows2_taken",     // 14, a glove
                       "lighter_taken",    // 15
                       "tawol_taken",      // 16, the towel
                       "chees_taken",      // 17, the cheese
                       "tap_taken",        // 18, the tape recorder
                       "egg_taken",        // 19
                       "light_taken"}};    // 20, the plate
};

}  // namespace lf::level09
