// Data_15: the state of a level-15 game. The engine's generic block (ClassicState) plus level 15's
// own fields, each declared once with its name and start value; `resets`, the record, the restore
// and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level15 {

class Data_15 : public engine::ClassicState {
 public:
  // The paid skip of the ring holder; a new game in the same loaded movie keeps it paid.
  engine::Flag skipee{*this, "skipee", false, engine::KeptOnReset{}};
  engine::Flags skips{*this, {"skipee1", "skipee2"}, false, engine::KeptOnReset{}};

  // Puzzles, mechanisms and views seen. 26, 27 and 32..70 are set by nothing; they stay so that
  // the record keeps its keys.
  //   1 both rings in the holder        2 all four symbols in the panel
  //   3..5 machine compartments open    6 the dial lock open
  //   7..10 a ring order solved         11 all four rings solved, the assembly slid open
  //   12 the ring holder open           13 the ten-button panel solved
  //   14 the 24-tile board solved       15, 23 the covers of the second and third stone open
  //   16 the assembly shows the outer ring
  //   17, 18, 19 lever pulled (toggled), pushed back (toggled), standing pulled
  //   20, 21, 22, 31 the ring orders of zoom3, zoom4, zoom5 and zoom2 seen
  //   24, 25 the gate half open, fully open
  //   28 the 19-tile board solved       29 the lever slot has shown the set lever
  //   30 the exit opened
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 70};

  // Items taken (the pick-ups pass these names to clickFunction).
  engine::Flags taken{*this,
                      {"inerring1",                     // item 1, the inner ring
                       "outerring1",                    // item 2, the outer ring
                       "flever"}};                      // item 3, the lever
  engine::FlagSeries symbol{*this, "symbol%", 1, 4};    // item 5, counted in Gobj1
  engine::FlagSeries stone{*this, "stone%", 1, 3};      // item 9, counted in Gobj2
  engine::FlagSeries smallstone{*this, "smallstone%", 1, 3};  // item 12, counted in Gobj3
  engine::Flags taken2{*this,
                       {"sun",                          // item 14
                        "moon",                         // item 15
                        "magudi",                       // item 16, the pungi
                        "redlever1"}};                  // item 17
  engine::Flag machine{*this, "machine"};               // item 18
  engine::Flag redlever2{*this, "redlever2"};           // item 19

  // Items used on their targets.
  engine::Flag redlever_hit1{*this, "redlever_hit1"};   // the slot of main1
  engine::Flag redlever_hit2{*this, "redlever_hit2"};   // the slot of zoom24
  engine::Flags used{*this,
                     {
                         "ring_hit1",  // the rings into the holder of zoom7
                         "ring_hit2",
                     }};
  engine::Flag lever_hit{*this, "lever_hit"};           // the lever slot of zoom8
  engine::FlagSeries symbol_hit{*this, "symbol_hit%", 1, 4};          // the panel of zoom13
  engine::FlagSeries smallstone_hit{*this, "smallstone_hit%", 1, 3};  // the niche of zoom17
  engine::Flags used2{*this,
                      {"sun_hit",                       // zoom20
                       "moon_hit"}};                    // zoom20
  engine::Flag magudi_hit{*this, "magudi_hit"};         // the snake of zoom21
  engine::FlagSeries stone_hit{*this, "stone_hit%", 1, 3};  // the machine's sockets, iner1

  // The second room has been entered (its entry sets it each time; the hints read it).
  engine::Flag ear_hit{*this, "ear_hit"};
};

}  // namespace lf::level15
