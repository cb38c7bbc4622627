// Level 3's scenes: the labelled frames of the logic clip, and what each scene's script does on
// entry: whether it becomes the resume point, where its back and close buttons lead, the room
// hot spots it hides and the hint-order entries it marks done, its entry message and the clue
// flag that showing it sets.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/conditions.h"

namespace lf::level03 {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::T;

inline constexpr int kLogicFrames = 73;
inline constexpr int kFirstInnerFrame = 39;  // iner1; iner<k> is frame 38 + k
inline constexpr int kInnerViews = 26;

struct LabelFrame {
  std::string_view label;
  int frame;
};

// Every label of the logic clip GameMc_3 with its frame.
std::span<const LabelFrame> logicLabels();
int frameOf(std::string_view label);  // 0 when unknown

struct SceneRow {
  std::string_view label;
  bool records = true;       // the resume point: `labelname` and `saved` written on entry
  std::string_view back{};   // `backFrame`, where "downbtn" leads
  std::string_view close{};  // `lastFrame`, where "closeBtn" leads
  std::string_view seen{};   // a clue flag set (and saved) on entry
};
// The scripted scenes of frames 21 to 62; a label missing here has no script.
std::span<const SceneRow> sceneRows();
const SceneRow* sceneRow(std::string_view label);

// A room hides the hot spot `spot` while `when` holds.
struct HiddenSpot {
  std::string_view room;
  std::string_view spot;
  Cond when;
};
std::span<const HiddenSpot> hiddenSpots();

// A room marks hint-order entry `index` done while `when` holds.
struct SeenMark {
  std::string_view room;
  int index;
  Cond when;
};
std::span<const SeenMark> seenMarks();

// Entering `view` shows picture `message` of Mtxt for 3.5 s when `when` holds; the first row of
// a view that holds decides.
struct EntryMessage {
  std::string_view view;
  int message;
  Cond when;
};
std::span<const EntryMessage> entryMessages();
inline constexpr double kMessageMs = 3500;

// Hint order: entry k names the close-up ("iner" + number) that room hint path k marks.
inline constexpr std::array<int, 18> kHintOrder{2,  6,  7,  8,  5,  3,  4,  9,  12,
                                                11, 13, 15, 14, 19, 24, 23, 20, 22};

// The back-button hint of a room sits on one of two buttons: `whenDone` once every flag of
// `flags` is set, else `otherwise`.
struct BackHintSpot {
  std::string_view room;
  std::array<std::string_view, 11> flags;
  std::string_view whenDone;
  std::string_view otherwise;
};
std::span<const BackHintSpot> backHintSpots();

}  // namespace lf::level03
