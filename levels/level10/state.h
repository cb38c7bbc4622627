// Data_10: the state of a level-10 game. The engine's generic block (ClassicState) plus level
// 10's own flags, each declared once with its name and start value; `resets`, the record, the
// restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level10 {

class Data_10 : public engine::ClassicState {
 public:
  // The tap-sequence puzzle of main4 (it yields the clue paper).
  engine::Flag puzzlesolved1{*this, "puzzlesolved1"};
  // The three lids (pot, butterfly, milk): open while set.
  engine::FlagSeries open{*this, "open%", 1, 3};

  // Items taken (the slot frame in the comment).
  engine::Flag butterfly_taken1{*this, "butterfly_taken1"};            // 1
  engine::Flag butterfly_taken2{*this, "butterfly_taken2"};            // 21
  engine::Flag cloth_taken1{*this, "cloth_taken1"};                    // 2
  engine::Flag cloth_taken2{*this, "cloth_taken2"};                    // 4
  engine::Flag toyengine_taken1{*this, "toyengine_taken1"};            // 3
  engine::Flag pot_taken1{*this, "pot_taken1"};                        // 5
  engine::Flag lighter_taken1{*this, "lighter_taken1"};                // 6
  engine::Flag plier_taken1{*this, "plier_taken1"};                    // 7
  engine::Flag milk_taken1{*this, "milk_taken1"};                      // 8
  engine::Flag milk_taken2{*this, "milk_taken2"};                      // 31
  engine::Flag hairdryer_taken1{*this, "hairdryer_taken1"};            // 9
  engine::Flag rope_taken1{*this, "rope_taken1"};                      // 10
  engine::Flag duster_taken1{*this, "duster_taken1"};                  // 11
  engine::Flag duster_taken2{*this, "duster_taken2"};                  // 28
  engine::Flag detergentpowder_taken1{*this, "detergentpowder_taken1"};  // 12
  engine::Flag bulb_taken1{*this, "bulb_taken1"};                      // 13
  engine::Flag cluepaper_taken1{*this, "cluepaper_taken1"};            // 14
  engine::Flag lever_taken1{*this, "lever_taken1"};                    // 15
  engine::Flag stick_taken1{*this, "stick_taken1"};                    // 16
  engine::Flag shoelace_taken1{*this, "shoelace_taken1"};              // 17
  engine::Flag shoelace_taken2{*this, "shoelace_taken2"};              // 17, in the same slot
  engine::Flag fusekey_taken1{*this, "fusekey_taken1"};                // 19
  engine::Flag fusekey_taken2{*this, "fusekey_taken2"};                // 34
  engine::Flag key_taken1{*this, "key_taken1"};                        // 20
  engine::Flag key_taken2{*this, "key_taken2"};                        // 26
  engine::Flag key_taken3{*this, "key_taken3"};                        // 35
  engine::Flag calander_taken1{*this, "calander_taken1"};              // 22
  engine::Flag box_taken1{*this, "box_taken1"};                        // 23
  engine::Flag box_taken2{*this, "box_taken2"};                        // 27
  engine::Flag ironball_taken1{*this, "ironball_taken1"};              // 24
  engine::Flag ironballwithmagnet_taken1{*this, "ironballwithmagnet_taken1"};  // 25
  engine::Flag steal_taken1{*this, "steal_taken1"};                    // 29
  engine::Flag steal_taken2{*this, "steal_taken2"};                    // 30
  engine::Flag hook_taken1{*this, "hook_taken1"};                      // 32
  engine::Flag ironballwithrope_taken1{*this, "ironballwithrope_taken1"};  // 33

  // Items used on their targets.
  engine::Flag cloth_hit1{*this, "cloth_hit1"};
  engine::Flag detergentpowder_hit1{*this, "detergentpowder_hit1"};
  engine::Flag key_hit1{*this, "key_hit1"};
  engine::Flag lighter_hit1{*this, "lighter_hit1"};
  engine::Flag milk_hit1{*this, "milk_hit1"};
  engine::Flag duster_hit1{*this, "duster_hit1"};
  engine::Flag toyengine_hit1{*this, "toyengine_hit1"};
  engine::Flag ironball_hit1{*this, "ironball_hit1"};
  engine::FlagSeries battery_hit{*this, "battery_hit%", 1, 2};
  engine::Flag batteryhitsolved{*this, "batteryhitsolved"};
  engine::Flag fuse_hit1{*this, "fuse_hit1"};
  engine::Flag lever_hit1{*this, "lever_hit1"};
  engine::Flag bulb_hit1{*this, "bulb_hit1"};
  engine::Flag hook_hit2{*this, "hook_hit2"};
  engine::Flag ballwithmagnet_hit1{*this, "ballwithmagnet_hit1"};
  engine::Flag key_hit2{*this, "key_hit2"};
  engine::Flag hairdryer_hit1{*this, "hairdryer_hit1"};
  engine::Flag water_hit1{*this, "water_hit1"};
  engine::Flag plier_hit1{*this, "plier_hit1"};
  engine::Flag shoelace_hit1{*this, "shoelace_hit1"};
  engine::Flag shoelace_hit2{*this, "shoelace_hit2"};
  engine::Flag hook_hit1{*this, "hook_hit1"};
  engine::Flag rope_hit1{*this, "rope_hit1"};
  engine::Flag key_hit3{*this, "key_hit3"};

  // Clues seen and code locks solved.
  engine::FlagSeries Clue_Saw{*this, "Clue%_Saw", 1, 16};
  engine::FlagSeries num_Corrected{*this, "num%_Corrected", 1, 13};
};

}  // namespace lf::level10
