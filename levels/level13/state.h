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
  engine::Flag tab_taken{*this, "tab_taken"};                     // item 4
  engine::Flag mcard_taken{*this, "mcard_taken"};                 // item 5
  engine::Flag switchbox_taken{*this, "switchbox_taken"};         // item 6
  engine::Flag ball_taken{*this, "ball_taken"};                   // item 7
  engine::Flag key1_taken{*this, "key1_taken"};                   // item 8
  engine::Flag key2_taken{*this, "key2_taken"};                   // item 12
  engine::FlagSeries piece_taken{*this, "piece%_taken", 1, 3};    // item 9, one slot
  engine::Flag bag_taken{*this, "bag_taken"};                     // item 13
  engine::Flag glass_taken{*this, "glass_taken"};                 // item 10
  engine::Flag paper_taken{*this, "paper_taken"};                 // item 11
  engine::Flag bobin_taken{*this, "bobin_taken"};                 // item 14
  engine::Flag magnifier_taken{*this, "magnifier_taken"};         // item 15
  engine::Flag cd_taken{*this, "cd_taken"};                       // item 16
  engine::Flag cutter_taken{*this, "cutter_taken"};               // item 18
  engine::Flag umberlla_taken{*this, "umberlla_taken"};           // item 19
  engine::Flag pin_taken{*this, "pin_taken"};                     // item 20

  // Locks, props and clues.
  engine::Flag shapes_corrected{*this, "shapes_corrected"};
  engine::Flag design1_corrected{*this, "design1_corrected"};  // never set
  engine::Flag design2_corrected{*this, "design2_corrected"};  // never set
  engine::Flag letters_corrected{*this, "letters_corrected"};
  engine::Flag design3_corrected{*this, "design3_corrected"};
  engine::Flag letters2_corrected{*this, "letters2_corrected"};
  engine::Flag nums_corrected{*this, "nums_corrected"};
  engine::Flag color_corrected{*this, "color_corrected"};
  engine::Flag num2_corrected{*this, "num2_corrected"};
  engine::Flag color1_corrected{*this, "color1_corrected"};  // never set
  engine::Flag umberlla_open{*this, "umberlla_open"};
  engine::Flag color_Clicked{*this, "color_Clicked"};
  engine::Flag music_on{*this, "music_on"};
  engine::Flag switch_on{*this, "switch_on"};
  engine::Flag door_open{*this, "door_open"};  // never set
  engine::Flag bird_corrected{*this, "bird_corrected"};
  engine::Flag way_corrected{*this, "way_corrected"};
  engine::Flag tabclue_seen{*this, "tabclue_seen"};  // never set
  engine::Flag bagclue_seen{*this, "bagclue_seen"};
  engine::Flag glassclue_seen{*this, "glassclue_seen"};
  engine::Flag bobinclue_seen{*this, "bobinclue_seen"};  // never set
  engine::Flag umberllaclue_seen{*this, "umberllaclue_seen"};
  // Set on entering zoom4 without a record write; nothing reads it, and a continue starts it
  // false again.
  engine::Flag shapesclue_seen{*this, "shapesclue_seen", false, engine::NotSaved{}};
  engine::Flag catclue_seen{*this, "catclue_seen"};  // never set
  engine::Flag lever_click{*this, "lever_click"};
  engine::Flag colorclue_seen{*this, "colorclue_seen"};
  engine::Flag bag_open{*this, "bag_open"};

  // Items used on their targets: i9, i17 and i21 are the exit door's three piece slots; the
  // rest by item frame (many never set).
  engine::FlagSeries iHit{*this, "i%_Hit", 1, 36};
};

}  // namespace lf::level13
