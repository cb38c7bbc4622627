// Data_2: the state of a level-2 game. The engine's generic block (ClassicState) plus level 2's
// own fields, each declared once with its name and start value; `resets`, the save record, the
// restore and the lookup by flag name all come from these declarations. Items taken are saved
// under the bare item name ("screwdriver"), items used under "<thing>_hit".
#pragma once

#include "engine/state.h"

namespace lf::level02 {

class Data_2 : public engine::ClassicState {
 public:
  engine::FlagSeries puzzlesolved{*this, "puzzlesolved%", 1, 45};

  // Items taken (the flag `clickFunction` sets when the item lands in the strip).
  engine::Flag starkey{*this, "starkey"};
  engine::Flag lader{*this, "lader"};
  engine::Flags taken{
      *this,
      {"camera", "scissor", "battery1", "battery2", "cutter", "clueab", "cluegrease", "oil"}};
  engine::Flag okey{*this, "okey"};
  engine::Flags taken2{*this,
                       {"redtin", "glass", "screwdriver", "wings", "fuse", "wire", "hairpin",
                        "liquid", "hashkey", "cd", "acesscard", "filmroom", "torch",
                        "torchwithbattery", "film", "copperwire", "fusewithcopper"}};
  engine::Flag grains{*this, "grains"};

  // Items used on their targets.
  engine::Flags used{*this, {"grains_hit", "starkey_hit"}};
  engine::Flag lader_hit{*this, "lader_hit"};
  engine::Flag cutter_hit1{*this, "cutter_hit1"};
  engine::Flag cutter_hit2{*this, "cutter_hit2"};
  engine::Flag oil_hit{*this, "oil_hit"};
  engine::Flags used2{*this,
                      {
                          "okey_hit",
                          "apple_hit",  // restored, never set
                          "okey_hit1",  // restored, never set
                          "screwdriver_hit",
                          "brass_hit",
                          "fusewithwire_hit",
                      }};
  engine::Flag liquid_hit1{*this, "liquid_hit1"};
  engine::Flags used3{*this,
                      {"hashkey_hit", "cd_hit", "acesscard_hit", "battery_hit1", "battery_hit2",
                       "scissor_hit", "torch_hit", "redtin_hit", "cutter_hit3", "wire_hit"}};
};

}  // namespace lf::level02
