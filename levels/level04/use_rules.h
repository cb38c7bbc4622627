// Level 4's drop rules in the engine's form (engine/tables.h): which item, dropped in which view
// on the target `B` in which state (frame 1 unless a label is named), sets which flag, with which
// sound and animation (from frame 2 unless a label is named), and whether it takes a progress
// step. The rules are tried in table order; each names a different item.
#pragma once

#include <vector>

#include "engine/tables.h"

namespace lf::level04 {

inline const std::vector<engine::UseRule>& useRules() {
  using engine::ClipState;
  static const std::vector<engine::UseRule> kRules = {
      {.item = 2,
       .label = "zoom1",
       .resultFlag = "i2_Hit",
       .state = ClipState::labelled("end"),
       .progress = false,
       .sound = "ObjectFix",
       .playFrom = ClipState::labelled("ss")},
      {.item = 1,
       .label = "zoom1",
       .resultFlag = "i1_Hit",
       .state = ClipState::labelled("end1"),
       .progress = true,
       .sound = "ObjectFix",
       .playFrom = ClipState::labelled("ss1")},
      {.item = 3, .label = "zoom3", .resultFlag = "i3_Hit", .progress = false, .sound = "KeyOpen"},
      {.item = 4, .label = "zoom4", .resultFlag = "i4_Hit", .progress = true, .sound = "moving"},
      {.item = 5,
       .label = "zoom5",
       .resultFlag = "i5_Hit",
       .progress = false,
       .sound = "ObjectFix"},
      {.item = 8, .label = "zoom9", .resultFlag = "i8_Hit", .progress = true, .sound = "ObjectFix"},
      {.item = 10,
       .label = "iner2",
       .resultFlag = "i10_Hit",
       .progress = false,
       .sound = "screwdriver"},
      {.item = 9,
       .label = "zoom13",
       .resultFlag = "i9_Hit",
       .need = {"paper_Seen"},
       .progress = true,
       .sound = "ObjectFix"},
      {.item = 13, .label = "zoom15", .resultFlag = "i13_Hit", .progress = true, .sound = "lever"},
      {.item = 18,
       .label = "zoom21",
       .resultFlag = "i18_Hit",
       .progress = true,
       .sound = "ObjectFix"},
      {.item = 19,
       .label = "zoom25",
       .hitArea = "f",
       .resultFlag = "i19_Hit",
       .progress = true,
       .sound = "KeyOpen"},
      {.item = 6,
       .label = "iner1",
       .resultFlag = "i6_Hit",
       .state = ClipState::labelled("end"),
       .progress = true,
       .sound = "battery",
       .playFrom = ClipState::labelled("ss")},
      {.item = 14,
       .label = "iner4",
       .resultFlag = "i14_Hit",
       .state = ClipState::labelled("end"),
       .progress = true,
       .playFrom = ClipState::labelled("ss")},
  };
  return kRules;
}

}  // namespace lf::level04
