#include "levels/level05/scenes.h"

#include <string>
#include <vector>

namespace lf::level05 {

namespace {

constexpr std::array<HotSpot, 21> kHotSpots{{
    {"main1", "zoom177", all(T("num1_Corrected"))},
    {"main1", "zoom8", all(T("candle_taken"))},
    {"main1", "zoom52", all(T("C_taken1"))},
    {"main1", "zoom3", all(T("num3_Corrected"))},
    {"main1", "zoom6", all(T("C_taken3"), T("key_taken"))},
    {"main1", "zoom10", all(T("num6_Corrected"))},
    {"main1", "zoom13", all(T("doller_taken"))},
    {"main1", "zoom15", all(T("weight_taken"), T("lap_taken"))},
    {"main1", "zoom17", all(T("magnet_taken"))},
    {"main1", "zoom19", all(T("i20_Hit"))},
    {"main2", "zoom5", always()},  // not reachable from the room
    {"main2", "zoom7", all(T("mag_taken"))},
    {"main2", "zoom2", all(T("C_taken2"), T("book_taken"))},
    {"main2", "zoom11", all(T("C_taken4"))},
    {"main2", "zoom9", all(T("fire_Stick"))},
    {"main3", "zoom1", all(T("num2_Corrected"))},
    {"main3", "zoom14", all(T("dolla_taken"))},
    {"main3", "zoom12", all(T("num13_Corrected"))},
    {"main3", "zoom4", all(T("stick_taken"), T("paper_taken"))},
    {"main3", "zoom16", all(T("key_taken3"))},
    {"main3", "zoom18", all(T("key_taken6"))},
}};

struct Back {
  std::string_view view;
  std::string_view target;
};
constexpr Back kBacks[] = {
    {"main2", "main1"},   {"main3", "main1"},  {"zoom52", "main1"}, {"zoom1", "main3"},
    {"zoom2", "main2"},   {"zoom3", "main1"},  {"zoom4", "main3"},  {"zoom5", "main2"},
    {"zoom6", "main1"},   {"zoom7", "main2"},  {"zoom8", "main1"},  {"zoom9", "main2"},
    {"zoom10", "main1"},  {"zoom11", "main2"}, {"zoom12", "main3"}, {"zoom13", "main1"},
    {"zoom14", "main3"},  {"zoom15", "main1"}, {"zoom16", "main3"}, {"zoom17", "main1"},
    {"zoom18", "main3"},  {"zoom19", "main1"}, {"zoom177", "main1"}, {"zoom20", "zoom52"},
};

constexpr std::array<EntryMessage, 13> kEntryMessages{{
    {"zoom52", 4, all(F("emiseen"))},
    {"zoom2", 4, all(F("D1_Move"))},
    {"zoom4", 4, all(F("i5_Hit"))},
    {"zoom6", 4, any(F("winter_Seen"), F("win_Seen"))},
    {"zoom7", 4, all(F("key_Seen"))},
    {"zoom11", 4, all(F("i12_Hit"))},
    {"zoom13", 4, all(F("num12_Corrected"))},
    {"zoom14", 5, all(F("i14_Hit"))},
    {"zoom15", 4, any(F("P1_Seen"), F("P2_Seen"), F("P3_Seen"), F("P4_Seen"))},
    {"zoom16", 5, all(T("Deer_Move"), F("i16_Hit"))},
    {"zoom17", 4, all(F("paper_Seen"))},
    {"zoom18", 5, all(F("i19_Hit"))},
    {"zoom19", 5, all(F("i20_Hit"))},
}};

const std::vector<LabelFrame>& labels() {
  static const std::vector<LabelFrame> t = [] {
    static std::vector<std::string> names;  // owns the generated label texts
    names.reserve(32);
    std::vector<LabelFrame> r = {{"start", 1},   {"inst", 11},  {"game", kGameFrame},
                                 {"main1", 20},  {"main2", 21}, {"main3", 22},
                                 {"zoom52", 23}, {"zoom20", 43}, {"zoom177", 44}};
    for (int k = 1; k <= 19; ++k) {
      names.push_back("zoom" + std::to_string(k));
      r.push_back({names.back(), 23 + k});
    }
    for (int k = 1; k <= 8; ++k) {
      names.push_back("iner" + std::to_string(k));
      r.push_back({names.back(), kFirstInnerFrame - 1 + k});
    }
    r.push_back({"finalAnimation", 86});
    r.push_back({"cong", kCongFrame});
    return r;
  }();
  return t;
}

}  // namespace

std::span<const LabelFrame> logicLabels() { return labels(); }

int frameOf(std::string_view label) {
  for (const auto& l : labels())
    if (l.label == label) return l.frame;
  return 0;
}

std::span<const HotSpot> hotSpots() { return kHotSpots; }

std::string_view backTarget(std::string_view view) {
  for (const auto& b : kBacks)
    if (b.view == view) return b.target;
  return {};
}

bool storesLabel(std::string_view view) {
  int f = frameOf(view);
  return f >= 20 && f < kFirstInnerFrame;
}

std::span<const EntryMessage> entryMessages() { return kEntryMessages; }

int entryMessageFor(std::string_view view, const engine::CondReader& r) {
  for (const auto& m : entryMessages())
    if (m.view == view && engine::holds(m.shownWhen, r)) return m.message;
  return 0;
}

}  // namespace lf::level05
