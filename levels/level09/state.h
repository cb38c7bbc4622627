// Data_9: the state of a level-9 game. The engine's generic block (ClassicState) plus level 9's
// own fields, each declared once with its name and start value; `resets`, the save record, the
// restore and the lookup by flag name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level09 {

class Data_9 : public engine::ClassicState {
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

  // The lock group: 1..5 reset and saved, 6..10 saved and kept by a fresh start, 11..19 neither.
  engine::FlagSeries numCorrected{*this, "num%_Corrected", 1, 5};
  engine::FlagSeries numCorrectedKept{*this, "num%_Corrected", 6, 10, false,
                                      engine::KeptOnReset{}};
  engine::FlagSeries numCorrectedSpare{*this, "num%_Corrected", 11, 19, false, engine::NotSaved{},
                                       engine::KeptOnReset{}};

  // Group flags: never touched, kept by a fresh start.
  engine::Flags groups{
      *this,
      {"Bsolved", "Asolved", "Csolved", "Dsolved", "Esolved", "Gsolved", "Ssolved", "Fsolved"},
      false,
      engine::NotSaved{},
      engine::KeptOnReset{}};

  // Reveals: Ahit1..8 gate locks and hints (Ahit8 the egg's clue, the exit door's
  // precondition); Bhit1..6 the egg's six spots; Chit1..3 the coffee machine's tap, its second
  // tap and the fan's battery cover.
  engine::FlagSeries Ahit{*this, "Ahit%", 1, 13};
  engine::FlagSeries Bhit{*this, "Bhit%", 1, 5};
  engine::Flag Bhit7{*this, "Bhit7"};
  engine::Flag Bhit6{*this, "Bhit6"};
  engine::FlagSeries Chit{*this, "Chit%", 1, 6};
  engine::FlagSeries Dhit{*this, "Dhit%", 1, 8, false, engine::NotSaved{}, engine::KeptOnReset{}};
  engine::FlagSeries Ghit{*this, "Ghit%", 1, 10, false, engine::NotSaved{}, engine::KeptOnReset{}};
  engine::FlagSeries Fhit{*this, "Fhit%", 1, 4, false, engine::NotSaved{}, engine::KeptOnReset{}};
  engine::FlagSeries Ehit{*this, "Ehit%", 1, 4, false, engine::NotSaved{}, engine::KeptOnReset{}};
  engine::FlagSeries Shit{*this, "Shit%", 1, 7, false, engine::NotSaved{}, engine::KeptOnReset{}};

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
