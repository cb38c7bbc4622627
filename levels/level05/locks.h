// Level 5's code locks: eight locks of dials `N1..` and a latch `lock1`, each drawn by two clips
// that follow the same flags. One clip of a pair tests the dials after every tap, the other when
// the latch is tapped; one stands in the close-up, its twin in the room as a picture.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/code_lock.h"

namespace lf::level05 {

struct LockDef {
  std::string_view solvedFlag;
  std::string_view view;  // the close-up
  std::string_view room;  // where the twin stands
  std::vector<int> code;
  engine::Cond needs;
  std::string_view openSound;
  int openSoundFrame;  // 2: as the opening starts
  int usesUp;          // item taken from the strip on the opened frame (0: none)
  engine::Offer offer;
  engine::Offer offer2;
  std::string_view eachTap;  // the clip that tests after every dial tap
  std::string_view latch;    // the clip that tests on a tap on the latch
  bool latchInCloseUp;       // which of the two stands in the close-up
};

// The dials of every lock have this many faces (they stop on the last).
inline constexpr int kDialFaces = 10;

const std::vector<LockDef>& lockDefs();

// The engine row of one clip of a lock.
engine::CodeLockRow lockRow(const LockDef& l, bool latchClip);

}  // namespace lf::level05
