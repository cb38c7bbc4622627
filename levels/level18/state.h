// Data_18: the state of a level-18 game. The engine's generic block (ClassicState: tasks and
// their shown flags, pcount, timeCount, currentlabel saved as "labelname", the counters Gobj1 to
// Gobj3) and level 18's own flags, each declared once with its name and start value; `resets`,
// the record, the restore and the lookup by name all come from these declarations.
#pragma once

#include "engine/state.h"

namespace lf::level18 {

class Data_18 : public engine::ClassicState {
 public:
  // Items taken.
  engine::FlagSeries dollar{*this, "dollar%", 1, 6};  // all six go to the dollar slot (item 2)
  engine::Flag cardbox{*this, "cardbox"};
  engine::Flags taken{*this,
                      {"bluearrow", "yellowarrow", "pinkarrow", "orangekey", "whiteball", "stick",
                       "silverkey", "pinkball", "squarekey", "bowandarrow"}};
  engine::FlagSeries basketball{*this, "basketball%", 1, 3};  // item 16, counted by Gobj2
  engine::Flag platinumkey{*this, "platinumkey"};
  engine::FlagSeries bullet{*this, "bullet%", 1, 3};  // item 22, counted by Gobj3
  engine::Flag gun{*this, "gun"};
  engine::Flag goldcoin{*this, "goldcoin"};
  engine::Flag bluecoin{*this, "bluecoin"};
  engine::Flag silvercoin{*this, "silvercoin"};
  engine::Flags taken2{*this, {"pinkring", "claverkey"}};
  engine::Flag redring{*this, "redring"};
  // The gun taken back from shooting board 1 to 3.
  engine::FlagSeries gunBack{*this, "gun%", 1, 3};

  // Items used on their targets.
  engine::FlagSeries arrow_hit{*this, "arrow_hit%", 1, 3};
  engine::Flag orangekey_hit{*this, "orangekey_hit"};
  engine::Flag whiteball_hit{*this, "whiteball_hit"};
  engine::Flags used{
      *this, {"stick_hit", "silverkey_hit", "pinkball_hit", "bowarrow_hit", "squarekey_hit"}};
  engine::FlagSeries ball_hit{*this, "ball_hit%", 1, 3};  // basketball in hoop 1 to 3
  engine::Flag platinumkey_hit{*this, "platinumkey_hit"};
  engine::FlagSeries gun_hit{*this, "gun_hit%", 1, 3};  // gun placed on board 1 to 3
  engine::FlagSeries bullet_hit{*this, "bullet_hit%", 1, 3};
  engine::FlagSeries coin_hit{*this, "coin_hit%", 1, 3};
  engine::FlagSeries ring_hit{*this, "ring_hit%", 1, 3};
  engine::Flag claverkey_hit{*this, "claverkey_hit"};

  // Puzzles solved: 1 the three arrows in the target, 2 the three coins in their slots, 4 the
  // cover of the six-button panel, 5 that panel, 7 the four-dial lock, 9 the three-dial lock
  // behind the hoops, 10 the Card Box opened.
  engine::Flags solved{*this, {"puzzlesolved1", "puzzlesolved2", "puzzlesolved4", "puzzlesolved5"}};
  engine::Flag puzzlesolved6{*this, "puzzlesolved6"};
  engine::Flags solved2{*this,
                        {"puzzlesolved7", "puzzlesolved8", "puzzlesolved9", "puzzlesolved10"}};
};

}  // namespace lf::level18
