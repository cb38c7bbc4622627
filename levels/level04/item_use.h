// Level 4's drop rules (upFun): which item, dropped in which view on the target `B` in which
// state, sets which flag, with which sound and animation, and whether it takes a progress step.
// The rules are tested in table order; each names a different item.
#pragma once

#include <array>
#include <string_view>

namespace lf::level04 {

struct UseRule {
  int item;
  std::string_view view;
  std::string_view flag;          // set when the rule fires; the rule needs it false
  std::string_view waitingLabel;  // B's current label must be this; empty: B must be at frame 1
  std::string_view hitChild;      // hit zone: this child of B; empty: B itself
  bool counts;                    // takes a progress step
  std::string_view sound;         // empty: none
  std::string_view playLabel;     // B plays from this label; empty: from frame 2
  bool needsPaperSeen = false;
};

inline constexpr std::array<UseRule, 13> kUseRules{{
    {2, "zoom1", "i2_Hit", "end", "", false, "ObjectFix", "ss"},
    {1, "zoom1", "i1_Hit", "end1", "", true, "ObjectFix", "ss1"},
    {3, "zoom3", "i3_Hit", "", "", false, "KeyOpen", ""},
    {4, "zoom4", "i4_Hit", "", "", true, "moving", ""},
    {5, "zoom5", "i5_Hit", "", "", false, "ObjectFix", ""},
    {8, "zoom9", "i8_Hit", "", "", true, "ObjectFix", ""},
    {10, "iner2", "i10_Hit", "", "", false, "screwdriver", ""},
    {9, "zoom13", "i9_Hit", "", "", true, "ObjectFix", "", true},
    {13, "zoom15", "i13_Hit", "", "", true, "lever", ""},
    {18, "zoom21", "i18_Hit", "", "", true, "ObjectFix", ""},
    {19, "zoom25", "i19_Hit", "", "f", true, "KeyOpen", ""},
    {6, "iner1", "i6_Hit", "end", "", true, "battery", "ss"},
    {14, "iner4", "i14_Hit", "end", "", true, "", "ss"},
}};

}  // namespace lf::level04
