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
  engine::Flags taken{*this,
                      {"butterfly_taken1",           // 1
                       "butterfly_taken2",           // 21
                       "cloth_taken1",               // 2
                       "cloth_taken2",               // 4
                       "toyengine_taken1",           // 3
                       "pot_taken1",                 // 5
                       "lighter_taken1",             // 6
                       "plier_taken1",               // 7
                       "milk_taken1",                // 8
                       "milk_taken2",                // 31
                       "hairdryer_taken1",           // 9
                       "rope_taken1",                // 10
                       "duster_taken1",              // 11
                       "duster_taken2",              // 28
                       "detergentpowder_taken1",     // 12
                       "bulb_taken1",                // 13
                       "cluepaper_taken1",           // 14
                       "lever_taken1",               // 15
                       "stick_taken1",               // 16
                       "shoelace_taken1",            // 17
                       "shoelace_taken2",            // 17, in the same slot
                       "fusekey_taken1",             // 19
                       "fusekey_taken2",             // 34
                       "key_taken1",                 // 20
                       "key_taken2",                 // 26
                       "key_taken3",                 // 35
                       "calander_taken1",            // 22
                       "box_taken1",                 // 23
                       "box_taken2",                 // 27
                       "ironball_taken1",            // 24
                       "ironballwithmagnet_taken1",  // 25
                       "steal_taken1",               // 29
                       "steal_taken2",               // 30
                       "hook_taken1",                // 32
                       "ironballwithrope_taken1"}};  // 33

  // Items used on their targets.
  engine::Flags used{*this,
                     {"cloth_hit1", "detergentpowder_hit1", "key_hit1", "lighter_hit1", "milk_hit1",
                      "duster_hit1", "toyengine_hit1", "ironball_hit1"}};
  engine::FlagSeries battery_hit{*this, "battery_hit%", 1, 2};
  engine::Flags used2{
      *this,
      {"batteryhitsolved", "fuse_hit1", "lever_hit1", "bulb_hit1", "hook_hit2",
       "ballwithmagnet_hit1", "key_hit2", "hairdryer_hit1", "water_hit1", "plier_hit1",
       "shoelace_hit1", "shoelace_hit2", "hook_hit1", "rope_hit1", "key_hit3"}};

  // Clues seen and code locks solved.
  engine::FlagSeries Clue_Saw{*this, "Clue%_Saw", 1, 16};
  engine::FlagSeries num_Corrected{*this, "num%_Corrected", 1, 13};
};

}  // namespace lf::level10
