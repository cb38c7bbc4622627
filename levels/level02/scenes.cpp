#include "levels/level02/scenes.h"

#include <deque>
#include <string>
#include <vector>

namespace lf::level02 {

namespace {

constexpr HotSpot kHotSpots[] = {
    {"main1", "zoom10", all(T("cluegrease"))},
    {"main1", "zoom8", all(T("battery1"), T("battery2"))},
    {"main1", "zoom7", all(T("scissor"))},
    {"main1", "zoom60", all(T("grains"))},
    {"main1", "zoom11", all(T("oil"))},
    {"main1", "zoom1", all(T("clueab"), T("torch"))},
    {"main1", "zoom14", all(T("redtin"))},
    {"main1", "zoom6", all(T("camera"))},
    {"main1", "zoom5", all(T("puzzlesolved13"))},
    {"main1", "zoom9", all(T("cutter"))},
    {"main1", "zoom12", all(T("okey"))},
    {"main1", "zoom3", all(T("starkey"))},
    {"main1", "zoom2", all(T("puzzlesolved12"))},
    {"main1", "zoom4", all(T("lader"))},
    {"main1", "zoom31", all(T("puzzlesolved7"))},
    {"main1", "zoom18", all(T("fuse"))},
    {"main1", "zoom32", all(T("acesscard"))},
    {"main1", "zoom21", all(T("puzzlesolved4"))},
    {"main1", "zoom22", all(T("puzzlesolved17"))},
    {"main1", "zoom25", all(T("puzzlesolved17"))},
    {"main1", "zoom23", all(T("puzzlesolved17"))},
    {"main2", "zoom20", all(T("hairpin"))},
    {"main2", "zoom15", all(T("glass"))},
    {"main2", "zoom30", all(T("cd"))},
    {"main2", "zoom26", all(T("puzzlesolved17"))},
    {"main2", "zoom24", all(T("puzzlesolved17"))},
    {"main2", "zoom16", all(T("screwdriver"))},
    {"main2", "zoom19", all(T("wire"))},
    {"main2", "zoom17", all(T("wings"))},
    {"main3", "zoom27", all(T("liquid"))},
    {"main3", "zoom28", all(T("puzzlesolved18"))},
    {"main3", "zoom29", all(T("hashkey"))},
    {"main3", "zoom34", all(T("acesscard"))},
};

constexpr RoomMark kRoomMarks[] = {
    {"main1", all(T("okey_hit")), 15},          {"main1", all(T("puzzlesolved20")), 22},
    {"main1", all(T("fusewithwire_hit")), 18},  {"main1", all(T("fusewithwire_hit")), 19},
    {"main1", all(T("fusewithwire_hit")), 20},  {"main2", all(T("fusewithwire_hit")), 30},
};

struct BackDef {
  std::string_view view;
  std::string_view target;
};
constexpr BackDef kBacks[] = {
    {"main3", "main2"},   {"zoom60", "main1"}, {"zoom1", "main1"},  {"zoom2", "main1"},
    {"zoom3", "main1"},   {"zoom4", "main1"},  {"zoom5", "main1"},  {"zoom6", "main1"},
    {"zoom7", "main1"},   {"zoom8", "main1"},  {"zoom9", "main1"},  {"zoom10", "main1"},
    {"zoom11", "main1"},  {"zoom12", "main1"}, {"zoom13", "main1"}, {"zoom14", "main1"},
    {"zoom15", "main2"},  {"zoom16", "main2"}, {"zoom17", "main2"}, {"zoom18", "main1"},
    {"zoom19", "main2"},  {"zoom20", "main2"}, {"zoom21", "main1"}, {"zoom22", "main1"},
    {"zoom23", "main1"},  {"zoom24", "main2"}, {"zoom25", "main1"}, {"zoom26", "main2"},
    {"zoom27", "main3"},  {"zoom28", "main3"}, {"zoom29", "main3"}, {"zoom30", "main2"},
    {"zoom31", "main1"},  {"zoom32", "main1"}, {"zoom33", "main1"}, {"zoom34", "main3"},
    {"zoom35", "main1"},
};

// "message N unless X": shown while X does not hold.
constexpr EntryMessage kMessages[] = {
    {"zoom1", 5, all(F("grains_hit"))},
    {"zoom3", 4, any(F("puzzlesolved22"), F("puzzlesolved26"))},
    {"zoom4", 5, all(F("starkey_hit"))},
    {"zoom6", 4, any(F("puzzlesolved23"), F("puzzlesolved24"), F("puzzlesolved25"))},
    {"zoom9", 4, all(F("torch_hit"))},
    {"zoom12", 5, any(F("cutter_hit1"), F("oil_hit"))},
    {"zoom13", 5, all(F("okey_hit"))},
    {"zoom16", 5, all(F("redtin_hit"))},
    {"zoom17", 5, all(F("screwdriver_hit"))},
    {"zoom18", 4, all(F("puzzlesolved28"))},
    {"zoom19", 5, all(F("cutter_hit2"))},
    {"zoom21", 5, any(F("brass_hit"), F("fusewithwire_hit"))},
    {"zoom26", 4,
     any(F("puzzlesolved29"), F("puzzlesolved30"), F("puzzlesolved31"), F("puzzlesolved32"))},
    {"zoom28", 5, all(F("liquid_hit1"))},
    {"zoom29", 4, all(F("liquid_hit1"))},
    {"zoom30", 5, all(F("hashkey_hit"))},
    {"zoom32", 5, all(T("puzzlesolved9"), F("cd_hit"))},
    {"zoom34", 4, all(F("puzzlesolved20"))},
    {"zoom35", 5, all(F("acesscard_hit"))},
    {"iner3", 5, any(F("battery_hit1"), F("battery_hit2"))},
    {"iner4", 5, all(F("scissor_hit"))},
    {"iner5", 5, all(F("torch_hit"))},
    {"iner7", 5, all(F("redtin_hit"))},
    {"iner9", 5, all(F("cutter_hit3"))},
    {"iner10", 5, all(F("wire_hit"))},
};

struct Tables {
  std::deque<std::string> names;  // owns the generated label texts
  std::vector<LabelFrame> labels;
};

const Tables& tables() {
  static const Tables t = [] {
    Tables r;
    auto own = [&r](std::string s) -> std::string_view {
      r.names.push_back(std::move(s));
      return r.names.back();
    };
    r.labels = {{"start", 1}, {"inst", 11}, {"game", 20}, {"main1", 21},
                {"main2", 22}, {"main3", 23}, {"zoom60", 24}};
    for (int k = 1; k <= 35; ++k) r.labels.push_back({own("zoom" + std::to_string(k)), 24 + k});
    for (int k = 1; k <= 10; ++k) r.labels.push_back({own("iner" + std::to_string(k)), 64 + k});
    r.labels.push_back({"finalAnimation", 75});
    r.labels.push_back({"cong", 76});
    return r;
  }();
  return t;
}

}  // namespace

std::span<const LabelFrame> logicLabels() { return tables().labels; }

int frameOf(std::string_view label) {
  for (const auto& l : tables().labels)
    if (l.label == label) return l.frame;
  return 0;
}

std::span<const HotSpot> hotSpots() { return kHotSpots; }
std::span<const RoomMark> roomMarks() { return kRoomMarks; }

std::string_view backTarget(std::string_view view) {
  for (const auto& b : kBacks)
    if (b.view == view) return b.target;
  return {};
}

std::span<const EntryMessage> entryMessages() { return kMessages; }

int entryMessageFor(std::string_view view, const engine::CondReader& r) {
  for (const auto& m : kMessages)
    if (m.view == view && engine::holds(m.shownWhen, r)) return m.message;
  return 0;
}

}  // namespace lf::level02
