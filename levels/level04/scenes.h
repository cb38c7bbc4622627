// Level 4's scenes: the labelled frames of the logic clip, the close-up order, which hot spot a
// room hides once its close-up is spent, where each view's back button leads, the entry
// messages and the flags that showing a view sets.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "levels/level04/conditions.h"

namespace lf::level04 {

inline constexpr int kLogicFrames = 92;
inline constexpr int kFirstInnerFrame = 77;  // iner1; every frame from here on is an inner view

struct LabelFrame {
  std::string_view label;
  int frame;
};

// Every label of the logic clip GameMc_4 with its frame. The further views (frames 48 to 76)
// are entered by tapping an object named like their label, so each label contains "zoom".
std::span<const LabelFrame> logicLabels();
int frameOf(std::string_view label);  // 0 when unknown
std::string_view labelAt(int frame);  // empty when the frame has no label

// Close-up order (main2Arr): index K names the close-up that room hint path K points at;
// entry 0 is the empty text. 1..11 belong to main1, 12..17 to main2, 18..26 to main3.
inline constexpr std::array<std::string_view, 27> kCloseUpOrder{
    "",       "zoom52", "zoom7",  "zoom11", "zoom9",  "zoom2",  "zoom8",  "zoom10", "zoom1",
    "zoom3",  "zoom21", "zoom25", "zoom16", "zoom24", "zoom6",  "zoom17", "zoom4",  "zoom5",
    "zoom12", "zoom18", "zoom22", "zoom23", "zoom14", "zoom19", "zoom20", "zoom13", "zoom15"};

// The index of a close-up in kCloseUpOrder, 0 when it is not listed.
constexpr int closeUpIndex(std::string_view label) {
  for (size_t k = 1; k < kCloseUpOrder.size(); ++k)
    if (kCloseUpOrder[k] == label) return static_cast<int>(k);
  return 0;
}

// The room that holds close-up index K.
constexpr std::string_view roomOfCloseUp(int k) {
  if (k >= 1 && k <= 11) return "main1";
  if (k >= 12 && k <= 17) return "main2";
  if (k >= 18 && k <= 26) return "main3";
  return {};
}

struct HotSpot {
  std::string_view room;
  std::string_view name;  // the close-up it opens
  Cond hiddenWhen;
};

// A room hides a hot spot for good once its condition holds.
std::span<const HotSpot> hotSpots();

struct FurtherView {
  std::string_view label;
  int frame;
  std::string_view enteredFrom;  // the view that holds the object named like the label
};
std::span<const FurtherView> furtherViews();

// The label "downbtn" leads to from a view; empty for main1 and the inner views.
std::string_view backTarget(std::string_view view);

// Views whose scene script stores the label as the resume scene and writes `saved`.
// main1 stores the label only; frames 75 and 76 only set their back target.
bool storesLabel(std::string_view view);
bool writesSaved(std::string_view view);

struct EntryMessage {
  std::string_view view;
  int message;  // frame of Mtxt
  Cond shownWhen;
};
// The first row of a view whose condition holds picks its message (2500 ms).
std::span<const EntryMessage> entryMessages();
int entryMessageFor(std::string_view view, const FlagReader& flag);  // 0: none

struct SeenFlag {
  std::string_view view;
  std::string_view flag;
};
// Showing the view sets and writes the flag.
inline constexpr std::array<SeenFlag, 6> kSeenFlags{{
    {"zoom18", "clock_Seen"},
    {"zoom22", "num_Seen1"},
    {"zoom23", "num_Seen2"},
    {"zoom24", "num_Seen3"},
    {"iner3", "paper_Seen"},
    {"iner5", "arrow_Seen"},
}};

// What every showing of main1 marks done, in this order (the cup, the screw drive and the
// paper are never offered in play).
inline constexpr std::array<std::string_view, 5> kMain1Marks{
    "screw_taken", "cup_taken", "paper_Seen", "i10_Hit", "paper_taken"};

}  // namespace lf::level04
