#include "levels/level09/hints.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "levels/level09/items.h"

namespace lf::level09 {

namespace {

using engine::all;
using engine::always;
using engine::F;
using engine::HintPart;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::T;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintNothing;
using engine::hintPath;
using engine::hintPointer;

// How a step is hinted in a view where it is done.
struct Local {
  std::string_view view{};
  enum class Kind { Pointer, Item, Card } kind = Kind::Pointer;
  int frame = 0;  // pointer frame, item or card
  int key = 0;    // the charge key (items and cards)
};

// One step of the solution order: its flag (open while false), its hints where it is done, the
// room and hot spot every other view routes to (the hot spot is also the route's charge key),
// and the step from which on a main-line chain tests it (0: from its own place in the order).
struct Step {
  std::string_view flag;
  Local here[3];
  std::string_view room;
  int spot;
  int onlyFrom = 0;
};

using K = Local::Kind;

// The 49 steps in solution order.
constexpr Step kSteps[] = {
    /* 1 */ {"puzzlesolved5", {{"zoom13", K::Card, 5, 46}}, "main2", 15, 42},
    /* 2 */ {"knief_taken", {{"zoom13", K::Pointer, 15}}, "main2", 15, 42},
    /* 3 */ {"tawol_taken", {{"zoom17", K::Pointer, 19}}, "main2", 7, 41},
    /* 4 */ {"i16_Hit", {{"zoom18", K::Item, kTowel, 35}}, "main2", 11, 41},
    /* 5 */ {"light_taken", {{"zoom8", K::Pointer, 9}}, "main2", 8, 26},
    /* 6 */ {"cylinder_taken", {{"zoom1", K::Pointer, 1}}, "main1", 2},
    /* 7 */ {"Ahit6", {{"zoom2", K::Pointer, 2}}, "main2", 10},
    /* 8 */ {"i1_Hit", {{"zoom2", K::Item, kExtinguisher, 20}}, "main2", 10},
    /* 9 */ {"glows1_taken", {{"zoom14", K::Pointer, 16}}, "main2", 9},
    /* 10 */ {"glows2_taken", {{"zoom14", K::Pointer, 17}}, "main2", 9, 36},
    /* 11 */ {"i13_Hit", {{"zoom2", K::Item, kGlove1, 32}}, "main2", 10},
    /* 12 */ {"pizza_taken", {{"zoom2", K::Pointer, 3}}, "main2", 10},
    /* 13 */ {"Ahit7", {{"zoom3", K::Item, kPizza, 21}}, "main1", 4},
    /* 14 */ {"puzzlesolved1", {{"zoom3", K::Card, 1, 42}}, "main1", 4},
    /* 15 */ {"fan_taken", {{"zoom3", K::Pointer, 4}}, "main1", 4},
    /* 16 */ {"Ahit1", {{"zoom4", K::Pointer, 5}}, "main1", 3},
    /* 17 */ {"Ahit2", {{"zoom4", K::Pointer, 6}}, "main1", 3},
    /* 18 */ {"battary1_taken", {{"zoom4", K::Pointer, 6}}, "main1", 3},
    /* 19 */ {"battary2_taken", {{"zoom4", K::Pointer, 6}}, "main1", 3},
    /* 20 */ {"fanbattaty_taken", {{"zoom5", K::Item, kFan, 22}}, "main2", 18},
    /* 21 */ {"i4_Hit", {{"zoom5", K::Item, kFanWithBatteries, 23}}, "main2", 18},
    /* 22 */ {"cluepaper_taken", {{"zoom6", K::Pointer, 7}}, "main2", 19},
    /* 23 */ {"Ahit3", {{"zoom7", K::Item, kCluePaper, 26}, {"iner2", K::Pointer, 23}}, "main2", 14},
    /* 24 */ {"puzzlesolved2", {{"zoom7", K::Card, 2, 43}}, "main2", 14},
    /* 25 */ {"brush_taken", {{"zoom7", K::Pointer, 8}}, "main2", 14},
    /* 26 */ {"i8_Hit", {{"zoom9", K::Item, kPlate, 41}, {"iner4", K::Item, kBrush, 27}}, "main1", 5},
    /* 27 */ {"puzzlesolved3", {{"zoom9", K::Card, 3, 44}}, "main1", 5},
    /* 28 */ {"coffe_taken", {{"zoom9", K::Pointer, 10}}, "main1", 5},
    /* 29 */ {"water_taken", {{"zoom10", K::Pointer, 11}}, "main1", 1},
    /* 30 */ {"Chit1", {{"zoom11", K::Pointer, 12}}, "main2", 12},
    /* 31 */ {"i9_Hit", {{"zoom11", K::Item, kCoffeePowder, 28}}, "main2", 12},
    /* 32 */ {"Chit2", {{"zoom11", K::Pointer, 13}}, "main2", 12},
    /* 33 */ {"i10_Hit", {{"zoom11", K::Item, kWaterBottle, 29}}, "main2", 12},
    /* 34 */ {"puzzlesolved4", {{"zoom12", K::Card, 4, 45}}, "main2", 16},
    /* 35 */ {"honey_taken", {{"zoom12", K::Pointer, 14}}, "main2", 16},
    /* 36 */ {"Ahit4", {{"zoom15", K::Item, kGlove2, 33}, {"iner5", K::Pointer, 25}}, "main2", 13},
    /* 37 */ {"puzzlesolved6", {{"zoom15", K::Card, 6, 47}}, "main2", 13},
    /* 38 */ {"lighter_taken", {{"zoom15", K::Pointer, 18}}, "main2", 13},
    /* 39 */ {"i15_Hit", {{"zoom16", K::Item, kHoney, 30}, {"zoom18", K::Item, kHoney, 30},
                          {"zoom19", K::Item, kHoney, 30}}, "main2", 11},
    /* 40 */ {"puzzlesolved14", {{"zoom16", K::Card, 7, 48}, {"zoom18", K::Pointer, 28},
                                 {"zoom19", K::Pointer, 29}}, "main2", 11},
    /* 41 */ {"chees_taken", {{"zoom18", K::Pointer, 20}, {"zoom19", K::Pointer, 20}}, "main2", 11},
    /* 42 */ {"i12_Hit", {{"zoom20", K::Item, kCheese, 38}, {"iner7", K::Item, kKnife, 31}}, "main1", 6},
    /* 43 */ {"puzzlesolved7", {{"zoom20", K::Card, 8, 49}}, "main1", 6},
    /* 44 */ {"tap_taken", {{"zoom20", K::Pointer, 21}}, "main1", 6},
    /* 45 */ {"Ahit5", {{"zoom21", K::Item, kTapeRecorder, 39}, {"iner8", K::Pointer, 26}}, "main2", 17},
    /* 46 */ {"puzzlesolved8", {{"zoom21", K::Card, 9, 50}}, "main2", 17},
    /* 47 */ {"egg_taken", {{"zoom21", K::Pointer, 22}}, "main2", 17},
    /* 48 */ {"Ahit8", {{"zoom22", K::Item, kEgg, 40}}, "main2", 20},
    /* 49 */ {"puzzlesolved9", {{"zoom22", K::Card, 10, 51}}, "main2", 20},
};
constexpr int kStepCount = static_cast<int>(std::size(kSteps));

const Step& step(int n) { return kSteps[n - 1]; }

// The frame of the moving hand's path of an item hint in a view (0: the slot alone glows).
int handPath(std::string_view view, int item) {
  if (view == "zoom2") return 9;
  if (view == "zoom5" && item == kFanWithBatteries) return 10;
  if (view == "zoom11" && item == kCoffeePowder) return 11;
  if (view == "zoom11" && item == kWaterBottle) return 12;
  if (view == "zoom18" && item == kTowel) return 13;
  if (view == "iner4") return 14;
  if (view == "iner6") return 15;
  if (view == "iner3") return 16;
  if (view == "iner7") return 17;
  return 0;
}

const Local* localIn(const Step& s, std::string_view view) {
  for (const Local& l : s.here)
    if (l.view == view) return &l;
  return nullptr;
}

HintRow routeOf(const Step& s, Opener o = Opener::None) {
  return hintPath(all(F(s.flag)), s.spot, s.spot, s.room, o);
}

// Step n as view `view` gives it: its own hint where it is done there, else the route.
HintRow rowOf(int n, std::string_view view, Opener routeOpener = Opener::None) {
  const Step& s = step(n);
  const Local* l = localIn(s, view);
  if (!l) return routeOf(s, routeOpener);
  const engine::Cond open = all(F(s.flag));
  switch (l->kind) {
    case K::Pointer:
      return hintPointer(open, l->frame);
    case K::Card:
      return hintCard(open, l->frame, l->key);
    case K::Item:
      return hintItem(open, l->frame, l->key, Opener::None, handPath(view, l->frame));
  }
  return hintNothing(open);
}

// A main-line chain ending at step `last`: the steps up to it in order, without those tested
// only from a later step.
std::vector<HintRow> mainLine(std::string_view view, int last, Opener o = Opener::None) {
  std::vector<HintRow> rows;
  for (int n = 1; n <= last; ++n)
    if (step(n).onlyFrom <= last) rows.push_back(rowOf(n, view, o));
  return rows;
}

// An own-step chain: only the steps done in the view, in order.
std::vector<HintRow> ownSteps(std::string_view view) {
  std::vector<HintRow> rows;
  for (int n = 1; n <= kStepCount; ++n)
    if (localIn(step(n), view)) rows.push_back(rowOf(n, view));
  return rows;
}

HintRow backHint() { return hintBack(always()); }

HintRow routeTo(std::string_view room, int spot, Opener o = Opener::None) {
  return hintPath(always(), spot, spot, room, o);
}

std::vector<HintRow> joined(std::vector<HintRow> a, const std::vector<HintRow>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The items the battery hint looks for in the strip.
constexpr int kBatteries[] = {kBattery};

std::vector<HintPartsPlan> plans() {
  std::vector<HintPartsPlan> p;
  auto add = [&p](std::string_view view, std::vector<HintRow> rows) {
    p.push_back({.label = view, .parts = {engine::rows(std::move(rows))}});
  };
  // The main-line close-ups: (view, last step, final action).
  struct MainLine {
    std::string_view view;
    int last;
    HintRow final;
  };
  const MainLine kMain[] = {
      {"zoom2", 12, backHint()},
      {"zoom3", 15, backHint()},
      {"zoom5", 21, routeTo("main2", 19)},  // on to the clue paper, whatever is done there
      {"zoom7", 25, backHint()},
      {"zoom9", 28, backHint()},
      {"zoom11", 33, routeTo("main2", 16)},  // on to the honey lock
      {"zoom12", 35, backHint()},
      {"zoom16", 40, backHint()},
      {"zoom18", 41, backHint()},
      {"zoom19", 41, hintNothing(always())},
      {"zoom20", 44, backHint()},
      {"zoom21", 47, backHint()},
  };
  for (const MainLine& m : kMain) add(m.view, joined(mainLine(m.view, m.last), {m.final}));
  // The exit door tests its first twelve steps in an order of its own, then 13 to 49.
  {
    std::vector<HintRow> rows;
    for (int n : {3, 4, 1, 2, 9, 6, 7, 11, 12, 10, 5, 8}) rows.push_back(rowOf(n, "zoom22"));
    for (int n = 13; n <= kStepCount; ++n) rows.push_back(rowOf(n, "zoom22"));
    rows.push_back(hintNothing(always()));
    add("zoom22", std::move(rows));
  }
  // The own-step close-ups; zoom15 first sends the player for the second glove.
  for (std::string_view v : {"zoom1", "zoom4", "zoom6", "zoom8", "zoom10", "zoom13", "zoom14",
                             "zoom17"})
    add(v, joined(ownSteps(v), {backHint()}));
  add("zoom15", joined(joined({routeOf(step(10))}, ownSteps("zoom15")), {backHint()}));

  // The inner views. Their route rows show the opened item's slot again first, except the
  // final routes of iner1, iner4 and iner6 to iner9.
  const Opener show = Opener::Show;
  add("iner1", {routeTo("main1", 4)});
  add("iner2", {rowOf(23, "iner2"), routeTo("main2", 14, show)});
  {
    // The battery hint: a battery in a shown slot with the cover open.
    HintRow battery = engine::hintScan(all(T("Chit3")), kBatteries, 700, 0, false);
    battery.handPath = handPath("iner3", kBattery);
    std::vector<HintRow> rows = {battery, hintPointer(all(F("Chit3")), 24)};
    for (int n = 16; n <= 19; ++n) rows.push_back(routeOf(step(n), show));
    rows.push_back(hintPointer(all(F("fanbattaty_taken")), 24));
    rows.push_back(backHint());
    add("iner3", std::move(rows));
  }
  {
    std::vector<HintRow> rows = mainLine("iner4", 26, show);
    rows.push_back(routeTo("main1", 5));
    add("iner4", std::move(rows));
  }
  add("iner5", {rowOf(36, "iner5"), routeTo("main2", 13, show)});
  {
    std::vector<HintRow> rows = {hintPath(all(F("glows1_taken")), 9, 9, "main2", show)};
    for (int n = 36; n <= 38; ++n) rows.push_back(routeOf(step(n), show));
    rows.push_back(rowOf(39, "iner6"));
    rows.push_back(routeTo("main2", 11));
    add("iner6", std::move(rows));
  }
  add("iner7", {routeOf(step(1), show), routeOf(step(2), show), rowOf(42, "iner7"),
                routeTo("main1", 6)});
  add("iner8", {rowOf(45, "iner8"), routeTo("main2", 17)});
  {
    std::vector<HintRow> rows;
    static constexpr std::string_view kMarks[] = {"Bhit1", "Bhit2", "Bhit3",
                                                  "Bhit4", "Bhit5", "Bhit6"};
    for (int k = 0; k < 6; ++k) rows.push_back(hintPointer(all(F(kMarks[k])), 30 + k));
    rows.push_back(routeTo("main2", 20));
    add("iner9", std::move(rows));
  }
  return p;
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const engine::HintLists kBook(plans());
  return kBook;
}

}  // namespace lf::level09
