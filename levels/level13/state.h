// Data_13: the state of a level-13 game. The engine's generic block (ClassicState) plus level 13's
// own fields, each declared once with its name and start value; `resets`, the record, the
// restore and the lookup by name all come from these declarations. Gobj1 counts the trophies
// and Gobj2 the pieces (the two stacked slots).
#pragma once

#include "engine/state.h"

namespace lf::level13 {

class Data_13 : public engine::ClassicState {
 public:
  // Restored but never written by this level: saved games keep their keys.
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 5};

  // Items taken (the pick-ups pass these names to clickFunction).
  engine::FlagSeries trophy_taken{*this, "trophy%_taken", 1, 3};  // item 1, one slot
  engine::Flags taken{*this,
                      {"tab_taken",                               // item 4
                       "mcard_taken"}};                           // item 5
  engine::Flag switchbox_taken{*this, "switchbox_taken"};         // item 6
  engine::Flags taken2{*this,
                       {"ball_taken",                             // item 7
                        "key1_taken",                             // item 8
                        "key2_taken"}};                           // item 12
  engine::FlagSeries piece_taken{*this, "piece%_taken", 1, 3};    // item 9, one slot
  engine::Flags taken3{*this,
                       {"bag_taken",        // item 13
                        "glass_taken",      // item 10
                        "paper_taken",      // item 11
                        "bobin_taken",      // item 14
                        "magnifier_taken",  // item 15
                        "cd_taken",         // item 16
                        "cutter_taken",     // item 18
                        "umberlla_taken",   // item 19
                        "pin_taken"}};      // item 20

  // Locks, props and clues.
  engine::Flags props{*this,
                      {
                          "shapes_corrected",
                          "design1_corrected",  // never set
                          "design2_corrected",  // never set
                          "letters_corrected",
                          "design3_corrected",
                          "letters2_corrected",
                          "nums_corrected",
                      }};
  engine::Flag color_corrected{*this, "color_corrected"};
  engine::Flags props2{*this,
                       {
                           "num2_corrected",
                           "color1_corrected",  // never set
                           "umberlla_open",
                       }};
  engine::Flag color_Clicked{*this, "color_Clicked"};
  // door_open is never set.
  engine::Flags props3{*this, {"music_on", "switch_on", "door_open"}};
  engine::Flag bird_corrected{*this, "bird_corrected"};
  engine::Flag way_corrected{*this, "way_corrected"};
  engine::Flags props4{*this,
                       {
                           "tabclue_seen",  // never set
                           "bagclue_seen",
                           "glassclue_seen",
                           "bobinclue_seen",  // never set
                           "umberllaclue_seen",
                       }};
  // Set on entering zoom4 without a record write; nothing reads it, and a continue starts it
  // false again.
  engine::Flag shapesclue_seen{*this, "shapesclue_seen", false, engine::NotSaved{}};
  engine::Flag catclue_seen{*this, "catclue_seen"};  // never set
  engine::Flag lever_click{*this, "lever_click"};
  engine::Flags props5{*this, {"colorclue_seen", "bag_open"}};

  // Items used on their targets: i9, i17 and i21 are the exit door's three piece slots; the
  // rest by item frame (many never set).
  engine::FlagSeries iHit{*this, "i%_Hit", 1, 36};
};

}  // namespace lf::level13
