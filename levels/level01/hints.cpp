#include "levels/level01/hints.h"

#include <charconv>

#include "levels/level01/scenes.h"

namespace lf::level01 {

namespace {

using K = HintSpec::Kind;

constexpr HintSpec hand(int n) { return {K::Hand, n}; }
constexpr HintSpec back() { return {K::Back}; }
constexpr HintSpec ptr(int n, int zoomID = 0) { return {K::Pointer, n, 0, {}, zoomID}; }
constexpr HintSpec item(int k) { return {K::Item, k}; }
constexpr HintSpec pic(int k) { return {K::Picture, k}; }
constexpr HintSpec demo(std::string_view clip) { return {K::Demo, 0, 0, clip}; }
constexpr HintSpec master(int a, int b) { return {K::Master, a, b}; }
constexpr HintSpec head(int a, int b) { return {K::Head, a, b}; }
constexpr HintSpec scan(std::string_view items) { return {K::Scan, 0, 0, items}; }
constexpr HintSpec handIf(int n, std::string_view clipAt) { return {K::HandIf, n, 0, clipAt}; }
constexpr HintSpec ptrShowingSlot(int n) { return {K::Pointer, n, 0, {}, 0, true}; }
constexpr HintSpec ptrThenInput(int n) { return {K::Pointer, n, 0, {}, 0, false, true}; }

}  // namespace

const std::array<PointerTarget, 26>& pointerTargets() {
  static const std::array<PointerTarget, 26> kTargets = {{
      {0, "", 0, ""},
      {1, "main1", 1, "zoom6"},
      {2, "main2", 15, "zoom14"},
      {3, "main2", 9, "zoom3"},
      {4, "main2", 24, "zoom20"},
      {5, "main2", 26, "zoom22"},
      {6, "main2", 25, "zoom23"},
      {7, "main2", 22, "zoom5"},
      {8, "main2", 21, "zoom17"},
      {9, "main2", 29, "zoom26"},
      {10, "main3", 8, "zoom2"},
      {11, "main3", 14, "zoom12"},
      {12, "main3", 4, "zoom7"},
      {13, "main3", 10, "zoom4"},
      {14, "main3", 11, "zoom8"},
      {15, "main3", 17, "zoom16"},
      {16, "main3", 20, "zoom19"},
      {17, "main4", 12, "zoom11"},
      {18, "main4", 7, "zoom1"},
      {19, "main4", 16, "zoom15"},
      {20, "main4", 18, "zoom13"},
      {21, "main4", 23, "zoom10"},
      {22, "main4", 27, "zoom24"},
      {23, "main4", 28, "zoom25"},
      {24, "main4", 13, "zoom9"},
      {25, "main4", 6, "zoom21"},
  }};
  return kTargets;
}

const std::vector<ChainRow>& masterChain() {
  static const std::vector<ChainRow> kSteps = {
      {"!scissor_taken1", ptr(18)},
      {"!maize_taken1", ptr(10)},
      {"!open1", ptr(3)},
      {"!lighter_taken1", ptr(3)},
      {"!maize_taken2", item(2)},
      {"!lighter_hit1", ptr(13)},
      {"!maize_hit1", ptr(13)},
      {"!cooker_taken1", ptr(13)},
      {"!Clue1_Saw", ptr(7)},
      {"!num4_Corrected", ptr(7)},
      {"!ball_taken1", ptr(7)},
      {"!open2", ptr(1)},
      {"!Clue2_Saw", ptr(1)},
      {"!num5_Corrected", ptr(12)},
      {"!key_taken1", ptr(12)},
      {"!Clue3_Saw", ptr(14)},
      {"!num6_Corrected", ptr(24)},
      {"!lever_taken1", ptr(24)},
      {"!glass_taken1", ptr(17)},
      {"!glass_hit1", ptr(11)},
      {"!water_taken1", ptr(11)},
      {"!lever_hit1", ptr(21)},
      {"!water_hit1", ptr(21)},
      {"!ball_taken2", ptr(21)},
      {"!clockpart_taken1", ptr(2)},
      {"!clockpart_taken2", ptr(19)},
      {"!open3", ptr(20)},
      {"!clockparthitsolved", ptr(20)},
      {"!Clue4_Saw", ptr(20)},
      {"!num7_Corrected", ptr(15)},
      {"!carremote_taken1", ptr(15)},
      {"!open4", ptr(8)},
      {"!carremote_hit1", ptr(8)},
      {"!Clue5_Saw", ptr(8)},
      {"!num8_Corrected", ptr(16)},
      {"!ball_taken3", ptr(16)},
      {"!Clue6_Saw", ptr(4)},
      {"!num9_Corrected", ptr(25)},
      {"!ball_taken4", ptr(25)},
      {"!ballhitsolved", ptr(5)},
      {"!open9", ptr(5)},
      {"!Clue7_Saw", ptr(5)},
      {"!num10_Corrected", ptr(6)},
      {"!Clue10_Saw", ptr(6)},
      {"!tvremote_hit1", ptr(22)},
      {"!puzzlesolved2", ptr(22)},
      {"!Clue8_Saw", ptr(22)},
      {"!num12_Corrected", ptr(9)},
      {"!key_taken2", ptr(9)},
      {"!key_hit2", item(17)},
  };
  return kSteps;
}

const std::vector<ChainRow>& tvHead() {
  static const std::vector<ChainRow> kSteps = {
      {"!Clue9_Saw", ptr(22)},
      {"!num11_Corrected", ptr(23)},
      {"!tvremote_taken1", ptr(23)},
  };
  return kSteps;
}

const std::vector<CloseupChain>& closeupChains() {
  static const std::vector<CloseupChain> kChains = {
      {"zoom1", "", {{"!scissor_taken1", hand(8)}, {"", back()}}},
      {"zoom2", "", {{"!maize_taken1", hand(9)}, {"", back()}}},
      {"zoom3", "", {{"!open1", hand(3)}, {"!lighter_taken1", hand(4)}, {"", back()}}},
      {"zoom4",
       "3 18?lighter_hit1",
       {{"", master(1, 5)},
        {"!lighter_hit1", item(3)},
        {"!maize_hit1", item(18)},
        {"!cooker_taken1", hand(10)},
        {"", back()}}},
      {"iner1",
       "",
       {{"!scissor_taken1", ptrShowingSlot(18)},
        {"!scissor_hit1", item(1)},
        {"!maize_taken2", hand(27)},
        {"", back()}}},
      {"iner2", "", {{"tut", back()}, {"", ptrShowingSlot(7)}}},
      {"zoom5",
       "",
       {{"", master(1, 8)},
        {"!Clue1_Saw", item(4)},
        {"tut !num4_Corrected", demo("puzz7_mc1")},
        {"!num4_Corrected", pic(4)},
        {"!ball_taken1", hand(11)},
        {"", back()}}},
      {"zoom6",
       "",
       {{"!open2", hand(1)}, {"!Clue2_Saw", hand(1)}, {"tut Clue2_Saw", back()}, {"", ptr(12)}}},
      {"zoom7",
       "",
       {{"tut mc7@1", demo("puzz7_mc")},
        {"", master(12, 13)},
        {"!num5_Corrected", pic(5)},
        {"!key_taken1", hand(12)},
        {"", back()}}},
      {"zoom8",
       "",
       {{"", master(12, 15)}, {"!key_hit1", item(6)}, {"tut Clue3_Saw", back()}, {"", ptr(24)}}},
      {"zoom9",
       "",
       {{"tut mc9@1", demo("puzz2_mc")},
        {"", master(12, 16)},
        {"!num6_Corrected", pic(6)},
        {"!lever_taken1", hand(13)},
        {"", back()}}},
      {"zoom10",
       "7 10?lever_hit1",
       {{"", master(12, 21)},
        {"!lever_hit1", item(7)},
        {"!water_hit1", item(10)},
        {"!ball_taken2", hand(16)},
        {"", back()}}},
      {"zoom11", "", {{"!glass_taken1", hand(14)}, {"", back()}}},
      {"zoom12",
       "",
       {{"!glass_taken1", ptr(17)},
        {"!glass_hit1", item(9)},
        {"!water_taken1", hand(15)},
        {"", back()}}},
      {"zoom13",
       "11?open3 12?open3",
       {{"", master(25, 26)},
        {"!open3", hand(18)},
        {"!clockparthitsolved", scan("11 12")},
        {"tut Clue4_Saw", back()},
        {"", ptr(15)}}},
      {"zoom14", "", {{"!clockpart_taken1", hand(2)}, {"", back()}}},
      {"zoom15", "", {{"!clockpart_taken2", hand(17)}, {"", back()}}},
      {"zoom16",
       "",
       {{"", master(25, 29)},
        {"tut !num7_Corrected", demo("puzz3_mc")},
        {"!num7_Corrected", pic(7)},
        {"!carremote_taken1", hand(65)},
        {"", back()}}},
      {"zoom17",
       "",
       {{"", master(25, 31)},
        {"!open4", hand(19)},
        {"!carremote_hit1", item(13)},
        {"!Clue5_Saw", hand(20)},
        {"tut Clue5_Saw", back()},
        {"", ptr(16)}}},
      {"zoom18", "", {{"tut Clue5_Saw", back()}, {"!num8_Corrected", ptr(16)}, {"", back()}}},
      {"zoom19",
       "",
       {{"", master(25, 34)},
        {"tut !num8_Corrected", demo("puzz3_mc13232")},
        {"!num8_Corrected", pic(8)},
        {"!ball_taken3", hand(21)},
        {"", back()}}},
      {"zoom20",
       "",
       {{"p1@2", pic(1)},
        {"p1@3", pic(2)},
        {"p1@4", pic(3)},
        {"!num1_Corrected", handIf(5, "p1@1")},
        {"!num2_Corrected", handIf(6, "p1@1")},
        {"!num3_Corrected", handIf(7, "p1@1")},
        {"tut", back()},
        {"", ptr(25)}}},
      {"zoom21",
       "",
       {{"!Clue6_Saw", ptr(4)},
        {"tut !num9_Corrected", demo("puzz3_mc133")},
        {"!num9_Corrected", pic(9)},
        {"!ball_taken4", hand(22)},
        {"", back()}}},
      {"zoom22",
       "",
       {{"", master(1, 39)},
        {"!ballhitsolved", scan("5 8 14 15")},
        {"!open9", hand(23)},
        {"tut", back()},
        {"", ptr(6)}}},
      {"zoom23",
       "",
       {{"", master(1, 42)},
        {"tut !num10_Corrected", demo("puzz4_mc441")},
        {"!num10_Corrected", pic(10)},
        {"tut", back()},
        {"", ptr(22)}}},
      {"zoom24",
       "",
       {{"!Clue9_Saw", hand(24)},
        {"tut !tvremote_taken1", back()},
        {"", head(2, 3)},
        {"", master(1, 44)},
        {"!Clue8_Saw tv@3", hand(24)},
        {"!tvremote_hit1", item(16)},
        {"tv@2 tut !puzzlesolved2", demo("puzz3_mc789")},
        {"!puzzlesolved2 !Clue8_Saw", pic(12)},
        {"tut Clue8_Saw", back()},
        {"Clue8_Saw", ptr(9)}}},
      {"zoom25",
       "",
       {{"!Clue9_Saw", ptr(22)},
        {"tut !num11_Corrected", demo("puzz6_mc")},
        {"!num11_Corrected", pic(11)},
        {"!tvremote_taken1", hand(25)},
        {"", back()}}},
      {"zoom26",
       "",
       {{"", head(1, 3)},
        {"", master(1, 47)},
        {"tut !num12_Corrected", demo("puzz6_mc99")},
        {"!num12_Corrected", pic(13)},
        {"!key_taken2", hand(26)},
        {"", back()}}},
      {"zoom27", "", {{"!Clue9_Saw", ptrThenInput(22)}, {"", head(2, 3)}, {"", master(1, 50)}}},
  };
  return kChains;
}

const std::vector<RoomRow>& roomRows() {
  // Navigation ways of the tutorial rows.
  constexpr std::string_view aShow = "main5", aHide = "main2 zoom6";  // "main1" to "main5"
  constexpr std::string_view bShow = "main2", bHide = "zoom6 main5";  // "main1" to "main2"
  constexpr std::string_view cShow = "main3", cHide = "main4 zoom27";
  constexpr std::string_view dShow = "main4", dHide = "main3 zoom27";
  constexpr std::string_view eShow = "main1", eHide = "main3 main4 zoom27";
  static const std::vector<RoomRow> kRows = {
      // "main1", both modes.
      {"main1", "!open2", ptr(1, 2), false, false, "", "main2 main5"},
      {"main1", "Clue2_Saw !key_taken1", hand(61), false, false, aShow, aHide},
      {"main1", "clockpart_taken2 !clockpart_taken1", hand(60), false, false, bShow, bHide},
      {"main1", "clockpart_taken1 !Clue4_Saw", hand(61), false, false, aShow, aHide},
      {"main1", "carremote_taken1 !Clue5_Saw", hand(60), false, false, bShow, bHide},
      {"main1", "Clue5_Saw !ball_taken3", hand(61), false, false, aShow, aHide},
      {"main1", "scissor_taken1 !lighter_taken1", hand(60), false, false, bShow, bHide},
      {"main1", "scissor_taken1 lighter_taken1 !cooker_taken1", hand(61), false, false, aShow,
       aHide},
      {"main1", "cooker_taken1 !ball_taken1", hand(60), false, false, bShow, bHide},
      {"main1", "Clue6_Saw !ball_taken4", hand(61), false, false, aShow, aHide},
      {"main1", "ball_taken4 !Clue7_Saw", hand(60), false, false, bShow, bHide},
      {"main1", "Clue10_Saw !Clue8_Saw", hand(61), false, false, aShow, aHide},
      {"main1", "Clue8_Saw !key_taken2", hand(60), false, false, bShow, bHide},
      {"main1", "key_taken2 !key_hit2", hand(61), false, false, aShow, aHide},
      {"main1", "", hand(66), false, false},
      // "main2" to "main4" while the tutorial runs: free pointers.
      {"main2", "clockpart_taken2 !clockpart_taken1", ptr(2), true, false},
      {"main2", "carremote_taken1 !Clue5_Saw", ptr(8), true, false},
      {"main2", "Clue5_Saw ball_taken3 scissor_taken1 !lighter_taken1", ptr(3), true, false},
      {"main2", "cooker_taken1 !ball_taken1", ptr(7), true, false},
      {"main2", "ball_taken1 !Clue6_Saw", ptr(4), true, false},
      {"main2", "ball_taken4 !Clue7_Saw", ptr(5), true, false},
      {"main2", "Clue7_Saw !Clue10_Saw", ptr(6), true, false},
      {"main2", "Clue8_Saw !key_taken2", ptr(9), true, false},
      {"main3", "!key_taken1", ptr(12), true, false},
      {"main3", "key_taken1 !Clue3_Saw", ptr(14), true, false},
      {"main3", "glass_taken1 !water_taken1", ptr(11), true, false},
      {"main3", "Clue4_Saw !carremote_taken1", ptr(15), true, false},
      {"main3", "Clue5_Saw !ball_taken3", ptr(16), true, false},
      {"main3", "scissor_taken1 lighter_taken1 !maize_taken1", ptr(10), true, false},
      {"main3", "maize_taken1 !cooker_taken1", ptr(13), true, false},
      {"main4", "Clue3_Saw !lever_taken1", ptr(24), true, false},
      {"main4", "lever_taken1 !glass_taken1", ptr(17), true, false},
      {"main4", "water_taken1 !ball_taken2", ptr(21), true, false},
      {"main4", "ball_taken2 !Clue9_Saw", ptr(22), true, false},
      {"main4", "Clue9_Saw !tvremote_taken1", ptr(23), true, false},
      {"main4", "tvremote_taken1 !clockpart_taken2", ptr(19), true, false},
      {"main4", "clockpart_taken1 !Clue4_Saw", ptr(20), true, false},
      {"main4", "ball_taken3 !scissor_taken1", ptr(18), true, false},
      {"main4", "Clue6_Saw !ball_taken4", ptr(25), true, false},
      {"main4", "Clue10_Saw !Clue8_Saw", ptr(22), true, false},
      // "main5" while the tutorial runs: free hands.
      {"main5", "!Clue3_Saw", hand(60), true, false, cShow, cHide},
      {"main5", "Clue3_Saw !lever_taken1", hand(64), true, false, "", "main3 zoom27"},
      {"main5", "glass_taken1 !water_taken1", hand(60), true, false, cShow, cHide},
      {"main5", "water_taken1 !ball_taken2", hand(64), true, false, dShow, dHide},
      {"main5", "clockpart_taken2 !clockpart_taken1", hand(57), true, false, eShow, eHide},
      {"main5", "clockpart_taken1 !Clue4_Saw", hand(64), true, false, dShow, dHide},
      {"main5", "Clue4_Saw !carremote_taken1", hand(60), true, false, cShow, cHide},
      {"main5", "carremote_taken1 !Clue5_Saw", hand(57), true, false, eShow, eHide},
      {"main5", "Clue5_Saw !ball_taken3", hand(60), true, false, cShow, cHide},
      {"main5", "ball_taken3 !scissor_taken1", hand(59), true, false, dShow, dHide},
      {"main5", "scissor_taken1 !lighter_taken1", hand(57), true, false, eShow, eHide},
      {"main5", "lighter_taken1 !cooker_taken1", hand(60), true, false, cShow, cHide},
      {"main5", "cooker_taken1 !ball_taken1", hand(57), true, false, eShow, eHide},
      {"main5", "Clue6_Saw !ball_taken4", hand(59), true, false, dShow, dHide},
      {"main5", "ball_taken4 !Clue7_Saw", hand(57), true, false, eShow, eHide},
      {"main5", "Clue10_Saw !Clue8_Saw", hand(59), true, false, dShow, dHide},
      {"main5", "Clue8_Saw !key_taken2", hand(57), true, false, eShow, eHide},
      {"main5", "key_taken2 !key_hit2", hand(63), true, false, "zoom27", "main3 main4"},
      {"main5", "", {}, true, false},
      // "main5" once the tutorial is over: charged pointers.
      {"main5",
       "!maize_taken1 | !water_taken1 | !key_taken1 | !cooker_taken1 | !key_hit1 | "
       "!carremote_taken1 | !ball_taken3",
       ptr(29, 116), false, true},
      {"main5",
       "!glass_taken1 | !scissor_taken1 | !clockpart_taken2 | !clockparthitsolved | "
       "!ball_taken2 | !Clue8_Saw | !tvremote_taken1 | !lever_taken1 | !ball_taken4",
       ptr(30, 117), false, true},
      {"main5", "", ptr(26, 115), false, true},
  };
  return kRows;
}

namespace {

// Calls fn(item, flag) for each entry of a scan list ("3 18?lighter_hit1").
template <class Fn>
void eachScanEntry(std::string_view list, Fn&& fn) {
  size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    size_t j = i;
    while (j < list.size() && list[j] != ' ') ++j;
    if (j > i) {
      std::string_view tok = list.substr(i, j - i);
      std::string_view flag;
      if (size_t q = tok.find('?'); q != std::string_view::npos) {
        flag = tok.substr(q + 1);
        tok = tok.substr(0, q);
      }
      int id = 0;
      std::from_chars(tok.data(), tok.data() + tok.size(), id);
      fn(id, flag);
    }
    i = j;
  }
}

// The first visible slot whose item is in the list (with its flag set, where one is given).
int scanSlots(std::string_view list, const HintWorld& world) {
  for (int frame : world.visibleSlots()) {
    if (frame == 0) continue;
    bool found = false;
    eachScanEntry(list, [&](int id, std::string_view flag) {
      if (id == frame && (flag.empty() || world.flag(flag))) found = true;
    });
    if (found) return frame;
  }
  return 0;
}

HintChoice itemChoice(int k) {
  HintChoice c;
  c.kind = HintKind::Item;
  c.n = k;
  c.comeId = 1;
  c.zoomID = 100 * k;
  c.gate = HintGate::Zoom;
  return c;
}

// A table hint as a choice (Master, Head, Scan and HandIf are resolved by the caller).
HintChoice resolve(const HintSpec& h) {
  HintChoice c;
  switch (h.kind) {
    case K::Hand:
      c.kind = HintKind::Hand;
      c.n = h.a;
      c.comeId = 0;
      break;
    case K::Back:
      c.kind = HintKind::Back;
      break;
    case K::Pointer: {
      c.kind = HintKind::Pointer;
      c.n = h.a;
      c.comeId = 2;
      c.gate = HintGate::Zoom;
      if (h.a >= 1 && h.a <= 25) {
        const PointerTarget& t = pointerTargets()[static_cast<size_t>(h.a)];
        c.room = std::string(t.room);
        c.zoomID = t.zoomID;
      }
      if (h.zoomID != 0) c.zoomID = h.zoomID;
      c.showLastObj = h.showLastObj;
      c.enableAfter = h.enableAfter;
      break;
    }
    case K::Item:
      return itemChoice(h.a);
    case K::Picture:
      c.kind = HintKind::Picture;
      c.n = h.a;
      c.comeId = 4;
      c.zoomID = 100 + h.a;
      c.gate = HintGate::Zoom;
      break;
    case K::Demo:
      c.kind = HintKind::Demo;
      c.comeId = 4;
      c.clip = std::string(h.text);
      break;
    default:
      break;
  }
  return c;
}

// The first step of a range whose test holds, if any.
const ChainRow* firstStep(const std::vector<ChainRow>& steps, int a, int b,
                          const HintWorld& world) {
  for (int s = a; s <= b && s <= static_cast<int>(steps.size()); ++s) {
    const ChainRow& step = steps[static_cast<size_t>(s - 1)];
    if (holds(step.cond, world)) return &step;
  }
  return nullptr;
}

std::vector<NavChange> navChanges(std::string_view show, std::string_view hide) {
  std::vector<NavChange> out;
  auto add = [&](std::string_view list, bool visible) {
    size_t i = 0;
    while (i < list.size()) {
      while (i < list.size() && list[i] == ' ') ++i;
      size_t j = i;
      while (j < list.size() && list[j] != ' ') ++j;
      if (j > i) out.push_back({std::string(list.substr(i, j - i)), visible});
      i = j;
    }
  };
  add(show, true);
  add(hide, false);
  return out;
}

HintChoice roomFallback(std::string_view room) {
  HintChoice c;
  if (room == "main3") {
    c.kind = HintKind::Hand;
    c.n = 56;
    c.comeId = 0;
  } else if (room == "main2" || room == "main4") {
    c.kind = HintKind::Back;
  }
  return c;
}

// The index range of the hint order that a room's scan walks.
std::pair<int, int> scanRange(std::string_view room) {
  if (room == "main2") return {2, 9};
  if (room == "main3") return {10, 16};
  if (room == "main4") return {17, 25};
  return {1, 0};
}

}  // namespace

HintChoice chooseCloseupHint(const HintWorld& world) {
  const std::string label = world.label();
  const CloseupChain* chain = nullptr;
  for (const CloseupChain& c : closeupChains())
    if (c.label == label) chain = &c;
  if (!chain) return {};
  if (!chain->prescan.empty())
    if (int found = scanSlots(chain->prescan, world)) return itemChoice(found);
  for (const ChainRow& row : chain->rows) {
    if (!holds(row.cond, world)) continue;
    switch (row.hint.kind) {
      case K::Master:
      case K::Head: {
        const auto& steps = row.hint.kind == K::Master ? masterChain() : tvHead();
        if (const ChainRow* step = firstStep(steps, row.hint.a, row.hint.b, world))
          return resolve(step->hint);
        continue;  // no step of the range holds: go on with the next row
      }
      case K::Scan:
        if (int found = scanSlots(row.hint.text, world)) return itemChoice(found);
        return {};
      case K::HandIf:
        if (holds(row.hint.text, world)) return resolve(hand(row.hint.a));
        return {};
      default:
        return resolve(row.hint);
    }
  }
  return {};
}

HintChoice chooseHint(const HintWorld& world) {
  const std::string room = world.label();
  if (!isRoom(room)) return chooseCloseupHint(world);
  const bool tutorial = world.tutorial();
  for (const RoomRow& row : roomRows()) {
    if (row.room != room || (row.tutorialOnly && !tutorial) || (row.overOnly && tutorial)) continue;
    if (!holds(row.cond, world)) continue;
    HintChoice c = resolve(row.hint);
    if (c.kind == HintKind::Pointer) {
      c.room = room;
      // The tutorial pointers of "main2" to "main4" are shown at once; the others are gated.
      if (row.tutorialOnly) c.gate = HintGate::Direct;
    }
    if (tutorial) c.nav = navChanges(row.navShow, row.navHide);
    return c;
  }
  if (!tutorial) {
    auto [first, last] = scanRange(room);
    const auto& order = hintOrder();
    for (int k = first; k <= last; ++k) {
      if (!world.partShown(order[static_cast<size_t>(k)]) || world.seeHint(k) != 0) continue;
      HintChoice c;
      c.kind = HintKind::Pointer;
      c.n = k;
      c.comeId = 0;
      c.gate = world.roomHintShown(k) ? HintGate::Direct : HintGate::RoomCharge;
      return c;
    }
  }
  return roomFallback(room);
}

}  // namespace lf::level01
