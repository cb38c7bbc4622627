#include "levels/level04/use_rules.h"

namespace lf::level04 {

namespace {

// A rule whose target is used while it stands at its label `waits` and then plays from its label
// `plays`.
engine::UseRule labelled(engine::UseRule rule, const char* waits, const char* plays) {
  rule.state = engine::ClipState::labelled(waits);
  rule.playFrom = engine::ClipState::labelled(plays);
  return rule;
}

}  // namespace

const std::vector<engine::UseRule>& useRules() {
  static const std::vector<engine::UseRule> kRules = {
      labelled({.item = 2, .label = "zoom1", .mark = "clock", .resultFlag = "i2_Hit", .progress = false,
                .sound = "ObjectFix"},
               "end", "ss"),
      // The big needle goes in after the small one: dropped before it, it says so.
      labelled({.item = 1, .label = "zoom1", .mark = "clock", .resultFlag = "i1_Hit",
                .notYetWords = "The small needle goes in first.", .sound = "ObjectFix"},
               "end1",
               "ss1"),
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
      labelled({.item = 6, .label = "iner1", .mark = "phone", .resultFlag = "i6_Hit", .sound = "battery"}, "end",
               "ss"),
      // The dog's battery place is named by the dog, as the phone's by the phone: its clip has no
      // title of its own.
      labelled({.item = 14, .label = "iner4", .mark = "dog", .resultFlag = "i14_Hit"}, "end", "ss"),
  };
  return kRules;
}

}  // namespace lf::level04
