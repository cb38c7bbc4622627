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
  engine::Flag camera{*this, "camera"};
  engine::Flag scissor{*this, "scissor"};
  engine::Flag battery1{*this, "battery1"};
  engine::Flag battery2{*this, "battery2"};
  engine::Flag cutter{*this, "cutter"};
  engine::Flag clueab{*this, "clueab"};
  engine::Flag cluegrease{*this, "cluegrease"};
  engine::Flag oil{*this, "oil"};
  engine::Flag okey{*this, "okey"};
  engine::Flag redtin{*this, "redtin"};
  engine::Flag glass{*this, "glass"};
  engine::Flag screwdriver{*this, "screwdriver"};
  engine::Flag wings{*this, "wings"};
  engine::Flag fuse{*this, "fuse"};
  engine::Flag wire{*this, "wire"};
  engine::Flag hairpin{*this, "hairpin"};
  engine::Flag liquid{*this, "liquid"};
  engine::Flag hashkey{*this, "hashkey"};
  engine::Flag cd{*this, "cd"};
  engine::Flag acesscard{*this, "acesscard"};
  engine::Flag filmroom{*this, "filmroom"};
  engine::Flag torch{*this, "torch"};
  engine::Flag torchwithbattery{*this, "torchwithbattery"};
  engine::Flag film{*this, "film"};
  engine::Flag copperwire{*this, "copperwire"};
  engine::Flag fusewithcopper{*this, "fusewithcopper"};
  engine::Flag grains{*this, "grains"};

  // Items used on their targets.
  engine::Flag grains_hit{*this, "grains_hit"};
  engine::Flag starkey_hit{*this, "starkey_hit"};
  engine::Flag lader_hit{*this, "lader_hit"};
  engine::Flag cutter_hit1{*this, "cutter_hit1"};
  engine::Flag cutter_hit2{*this, "cutter_hit2"};
  engine::Flag oil_hit{*this, "oil_hit"};
  engine::Flag okey_hit{*this, "okey_hit"};
  engine::Flag apple_hit{*this, "apple_hit"};  // restored, never set
  engine::Flag okey_hit1{*this, "okey_hit1"};  // restored, never set
  engine::Flag screwdriver_hit{*this, "screwdriver_hit"};
  engine::Flag brass_hit{*this, "brass_hit"};
  engine::Flag fusewithwire_hit{*this, "fusewithwire_hit"};
  engine::Flag liquid_hit1{*this, "liquid_hit1"};
  engine::Flag hashkey_hit{*this, "hashkey_hit"};
  engine::Flag cd_hit{*this, "cd_hit"};
  engine::Flag acesscard_hit{*this, "acesscard_hit"};
  engine::Flag battery_hit1{*this, "battery_hit1"};
  engine::Flag battery_hit2{*this, "battery_hit2"};
  engine::Flag scissor_hit{*this, "scissor_hit"};
  engine::Flag torch_hit{*this, "torch_hit"};
  engine::Flag redtin_hit{*this, "redtin_hit"};
  engine::Flag cutter_hit3{*this, "cutter_hit3"};
  engine::Flag wire_hit{*this, "wire_hit"};
};

}  // namespace lf::level02
