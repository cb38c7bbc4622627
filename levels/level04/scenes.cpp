#include "levels/level04/scenes.h"

#include <deque>
#include <string>
#include <vector>

namespace lf::level04 {

namespace {

constexpr std::array<HotSpot, 26> kHotSpots{{
    {"main1", "zoom52", all(T("big_Needle"), T("small_Needle"))},
    {"main1", "zoom1", all(T("num1_Corrected"))},
    {"main1", "zoom7", all(T("mobile_taken"))},
    {"main1", "zoom9", all(T("num5_Corrected"))},
    {"main1", "zoom2", all(T("key_taken"))},
    {"main1", "zoom8", all(T("spacs_taken"))},
    {"main1", "zoom10", all(T("cable_taken"))},
    {"main1", "zoom3", all(T("cutter_taken"))},
    {"main1", "zoom11", all(T("screw_taken"))},
    {"main1", "zoom21", all(T("key_taken2"))},
    {"main1", "zoom25", all(T("i19_Hit"))},
    {"main2", "zoom16", all(T("dog_taken"))},
    {"main2", "zoom17", all(T("piece_taken"))},
    {"main2", "zoom6", all(T("battery_taken"))},
    {"main2", "zoom5", all(T("num2_Corrected"))},
    {"main2", "zoom4", all(T("but_taken"))},
    {"main2", "zoom24", all(T("num10_Corrected"))},
    {"main3", "zoom19", all(T("mobile_phone"))},
    {"main3", "zoom14", all(T("lever_taken"))},
    {"main3", "zoom15", all(T("batteries_taken"))},
    {"main3", "zoom13", all(T("num15_Corrected"))},
    {"main3", "zoom12", all(T("cup_taken"))},
    {"main3", "zoom18", all(T("num9_Corrected"))},
    {"main3", "zoom22", all(T("num10_Corrected"))},
    {"main3", "zoom23", all(T("num10_Corrected"))},
    {"main3", "zoom20", all(T("fuse_taken"))},
}};

// Further views: frame, and the view whose back button they return to (which is also the view
// that holds their entry object).
struct FurtherDef {
  int frame;
  const char* back;
};
constexpr FurtherDef kFurtherDefs[] = {
    {48, "main1"}, {49, "main2"}, {50, "main1"},  {51, "main2"},  {52, "main3"},  {53, "main2"},
    {54, "main2"}, {55, "main2"}, {56, "zoom52"}, {57, "main1"},  {58, "zoom52"}, {59, "zoom52"},
    {60, "main1"}, {61, "main1"}, {62, "main1"},  {63, "zoom52"}, {64, "zoom52"}, {65, "main1"},
    {66, "main2"}, {67, "main1"}, {68, "main2"},  {69, "main1"},  {70, "main1"},  {71, "main2"},
    {72, "main2"}, {73, "main3"}, {74, "main3"},  {75, "main2"},  {76, "zoom52"},
};

// Further view labels: "zoom26".."zoom51" for frames 48..73, then zoom53..zoom55 (zoom52 is a
// close-up of main1).
std::string furtherLabel(int frame) {
  int n = frame <= 73 ? frame - 22 : frame - 21;
  return "zoom" + std::to_string(n);
}

struct Tables {
  std::deque<std::string> names;  // owns the generated label texts (stable addresses)
  std::vector<LabelFrame> labels;
  std::vector<FurtherView> further;
};

const Tables& tables() {
  static const Tables t = [] {
    Tables r;
    auto own = [&r](std::string s) -> std::string_view {
      r.names.push_back(std::move(s));
      return r.names.back();
    };
    r.labels.push_back({"start", 1});
    r.labels.push_back({"inst", 11});
    r.labels.push_back({"game", 18});
    r.labels.push_back({"main1", 19});
    r.labels.push_back({"main2", 20});
    r.labels.push_back({"main3", 21});
    r.labels.push_back({"zoom52", 22});
    for (int k = 1; k <= 25; ++k) r.labels.push_back({own("zoom" + std::to_string(k)), 22 + k});
    for (const auto& d : kFurtherDefs) {
      std::string_view label = own(furtherLabel(d.frame));
      r.labels.push_back({label, d.frame});
      r.further.push_back({label, d.frame, d.back});
    }
    for (int k = 1; k <= 8; ++k)
      r.labels.push_back({own("iner" + std::to_string(k)), kFirstInnerFrame - 1 + k});
    r.labels.push_back({"finalAnimation", 85});
    r.labels.push_back({"cong", 92});
    return r;
  }();
  return t;
}

struct BackDef {
  std::string_view view;
  std::string_view target;
};
constexpr BackDef kCloseUpBacks[] = {
    {"main2", "main1"},  {"main3", "main1"},  {"zoom52", "main1"}, {"zoom1", "main1"},
    {"zoom2", "main1"},  {"zoom3", "main1"},  {"zoom7", "main1"},  {"zoom8", "main1"},
    {"zoom9", "main1"},  {"zoom10", "main1"}, {"zoom11", "main1"}, {"zoom21", "main1"},
    {"zoom25", "main1"}, {"zoom4", "main2"},  {"zoom5", "main2"},  {"zoom6", "main2"},
    {"zoom16", "main2"}, {"zoom17", "main2"}, {"zoom24", "main2"}, {"zoom12", "main3"},
    {"zoom13", "main3"}, {"zoom14", "main3"}, {"zoom15", "main3"}, {"zoom18", "main3"},
    {"zoom19", "main3"}, {"zoom20", "main3"}, {"zoom22", "main3"}, {"zoom23", "main3"},
};

constexpr std::array<EntryMessage, 14> kEntryMessages{{
    {"zoom2", 4, all(F("i1_Hit"))},
    {"zoom3", 5, all(F("i3_Hit"))},
    {"zoom4", 5, all(F("i4_Hit"))},
    {"zoom6", 4, all(F("i5_Hit"))},
    {"zoom8", 4, all(F("i6_Hit"))},
    {"zoom10", 4, all(F("i8_Hit"))},
    {"zoom14", 4, all(F("i9_Hit"))},
    {"zoom15", 5, all(F("i13_Hit"))},
    {"zoom17", 4, all(F("i14_Hit"))},
    {"zoom19", 4, any(F("clock_Seen"), F("arrow_Seen"))},
    {"zoom20", 4, all(F("M_Move"))},
    {"zoom21", 5, all(F("i18_Hit"))},
    {"zoom21", 4, any(F("num_Seen1"), F("num_Seen2"), F("num_Seen3"))},
    {"zoom25", 5, all(F("i19_Hit"))},
}};

}  // namespace

std::span<const LabelFrame> logicLabels() { return tables().labels; }

int frameOf(std::string_view label) {
  for (const auto& l : tables().labels)
    if (l.label == label) return l.frame;
  return 0;
}

std::string_view labelAt(int frame) {
  for (const auto& l : tables().labels)
    if (l.frame == frame) return l.label;
  return {};
}

std::span<const HotSpot> hotSpots() { return kHotSpots; }

std::span<const FurtherView> furtherViews() { return tables().further; }

std::string_view backTarget(std::string_view view) {
  for (const auto& b : kCloseUpBacks)
    if (b.view == view) return b.target;
  for (const auto& f : tables().further)
    if (f.label == view) return f.enteredFrom;
  return {};
}

bool storesLabel(std::string_view view) {
  int f = frameOf(view);
  return f >= 19 && f <= 74;
}

bool writesSaved(std::string_view view) {
  int f = frameOf(view);
  return f >= 20 && f <= 74;
}

std::span<const EntryMessage> entryMessages() { return kEntryMessages; }

int entryMessageFor(std::string_view view, const FlagReader& flag) {
  for (const auto& m : entryMessages())
    if (m.view == view && holds(m.shownWhen, flag)) return m.message;
  return 0;
}

}  // namespace lf::level04
