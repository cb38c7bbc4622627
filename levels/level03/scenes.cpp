#include "levels/level03/scenes.h"

#include <deque>
#include <string>
#include <vector>

namespace lf::level03 {

namespace {

struct Labels {
  std::deque<std::string> names;  // owns the generated label texts
  std::vector<LabelFrame> rows;
};

const Labels& labels() {
  static const Labels t = [] {
    Labels r;
    auto add = [&r](std::string s, int frame) {
      r.names.push_back(std::move(s));
      r.rows.push_back({r.names.back(), frame});
    };
    add("start", 1);
    add("inst", 11);
    add("game", 20);
    for (int k = 1; k <= 10; ++k) add("main" + std::to_string(k), 20 + k);
    for (int k = 1; k <= kInnerViews; ++k) add("iner" + std::to_string(k), 38 + k);
    add("finalAnimation", 65);
    add("cong", kLogicFrames);
    return r;
  }();
  return t;
}

constexpr SceneRow kScenes[] = {
    {.label = "main1"},
    {.label = "main2", .back = "main1"},
    {.label = "main3", .back = "main1"},
    {.label = "main4", .back = "main1"},
    {.label = "main5", .back = "main1"},
    {.label = "main6", .back = "main2"},
    {.label = "main7", .back = "main2"},
    {.label = "main8", .back = "main3"},
    {.label = "main9", .back = "main1"},
    {.label = "main10", .back = "main1"},
    {.label = "iner1", .close = "main1", .seen = "clue_Seen"},
    {.label = "iner2", .close = "main1"},
    {.label = "iner3", .close = "main1"},
    {.label = "iner4", .close = "main1"},
    {.label = "iner5", .close = "main1"},
    {.label = "iner6", .close = "main1"},
    {.label = "iner7", .close = "main1"},
    {.label = "iner8", .close = "main1"},
    {.label = "iner9", .records = false, .close = "main2"},
    {.label = "iner10", .records = false, .seen = "paint_Seen"},
    {.label = "iner11", .close = "main2"},
    {.label = "iner12", .close = "main2", .seen = "escape_Seen"},
    {.label = "iner13", .close = "main3"},
    {.label = "iner14", .close = "main3"},
    {.label = "iner15", .close = "main3"},
    {.label = "iner16", .close = "main3"},
    {.label = "iner19", .close = "main3"},
    {.label = "iner20", .close = "main4"},
    {.label = "iner22", .close = "main4"},
    {.label = "iner23", .close = "main4", .seen = "pyramid_Seen"},
    {.label = "iner24", .close = "main4"},
};

constexpr HiddenSpot kHidden[] = {
    {"main1", "iner2", all(T("key_taken"))},       {"main2", "iner9", all(T("num2_Corrected"))},
    {"main2", "iner12", all(T("num1_Corrected"))}, {"main2", "iner11", all(T("num6_Corrected"))},
    {"main3", "iner13", all(T("diamond3_taken"))}, {"main3", "iner15", all(T("wheel1_taken"))},
    {"main3", "iner14", all(T("spray_taken"))},    {"main3", "iner19", all(T("water_Moved"))},
    {"main4", "iner24", all(T("book_taken"))},     {"main4", "iner20", all(T("wheel2_taken"))},
    {"main4", "iner22", all(T("image_Solved"))},   {"main4", "iner23", all(T("Puzzle_true"))},
};

constexpr SeenMark kMarks[] = {
    {"main1", 2, all(T("brush_taken"))},
    {"main1", 3, all(T("wheel4_taken"))},
    {"main1", 4, all(T("diamond2_taken"), T("chisel_taken"))},
    {"main1", 5, all(T("wheel3_taken"))},
    {"main1", 6, all(T("Bsolved"))},
    {"main2", 9, all(T("escape_Seen"))},
    {"main2", 8, all(T("help_Seen"))},
    {"main2", 10, all(T("chair_Seen"))},
    {"main3", 14, all(T("diamond1_taken"))},
    {"main4", 16, all(T("pyramid_Seen"))},
    {"main4", 18, all(T("diamond4_taken"))},
};

constexpr EntryMessage kMessages[] = {
    {"iner2", 5, any(F("i9_Hit"), F("i11_Hit"))},
    {"iner3", 5, any(F("i10_Hit"), F("Bsolved"))},
    {"iner5", 5, all(F("Asolved"))},
    {"iner7", 4, any(F("book_Seen"), F("escape_Seen"))},
    {"iner8", 4, all(F("help_Seen"))},
    {"iner9", 5, all(F("i4_Hit"))},
    {"iner11", 5, all(F("i13_Hit"))},
    {"iner13", 5, all(F("i14_Hit"))},
    {"iner15", 5, all(F("i15_Hit"))},
    {"iner19", 4, all(F("pyramid_Seen"))},
    {"iner20", 5, all(F("i16_Hit"))},
    {"iner20", 4, all(F("chair_Seen"))},
};

constexpr BackHintSpot kBackHints[] = {
    {"main2",
     {"book_taken", "pyramid_Seen", "wheel2_taken", "diamond4_taken", "rod_taken",
      "diamond3_taken", "wheel1_taken", "spray_taken", "diamond1_taken", "axe_taken",
      "hammer_taken"},
     "main1",
     "main3"},
    {"main3",
     {"book_taken", "pyramid_Seen", "wheel2_taken", "diamond4_taken", "rod_taken"},
     "main2",
     "main4"},
};

}  // namespace

std::span<const LabelFrame> logicLabels() { return labels().rows; }

int frameOf(std::string_view label) {
  for (const auto& l : labels().rows)
    if (l.label == label) return l.frame;
  return 0;
}

std::span<const SceneRow> sceneRows() { return kScenes; }

const SceneRow* sceneRow(std::string_view label) {
  for (const auto& s : kScenes)
    if (s.label == label) return &s;
  return nullptr;
}

std::span<const HiddenSpot> hiddenSpots() { return kHidden; }
std::span<const SeenMark> seenMarks() { return kMarks; }
std::span<const EntryMessage> entryMessages() { return kMessages; }
std::span<const BackHintSpot> backHintSpots() { return kBackHints; }

}  // namespace lf::level03
