#include "levels/level03/hints.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/game_mc.h"
#include "levels/level03/items.h"

namespace lf::level03 {

namespace {

using engine::GameMc;
using engine::HintChain;
using engine::HintEnd;
using engine::HintStep;
using Steps = std::vector<HintStep>;

HintEnd room(const char* r, int glow, int id) { return HintEnd::wayBack(r, glow, id); }

// A step that holds while `flag` is false.
HintStep until(const char* flag, HintEnd end) { return {.notDone = {flag}, .end = std::move(end)}; }
// A step that holds while `set` is true and `flag` false.
HintStep after(const char* set, const char* flag, HintEnd end) {
  return {.done = {set}, .notDone = {flag}, .end = std::move(end)};
}
// A step that holds while any of `flags` is false (and `set`, when given, is true).
HintStep untilAll(std::vector<std::string> flags, HintEnd end, const char* set = "") {
  HintStep s{.end = std::move(end), .when = [flags](GameMc& mc) {
               for (const auto& f : flags)
                 if (!mc.state().flag(f)) return true;
               return false;
             }};
  if (*set) s.done = {set};
  return s;
}

// The level's steps in solution order (S1 .. S23).
const Steps& solution() {
  static const Steps s = {
      until("spray_taken", room("main3", 13, 1)),
      until("help_Seen", room("main2", 8, 2)),
      until("chisel_taken", room("main1", 4, 3)),
      until("hammer_taken", room("main3", 21, 4)),
      until("key_taken", room("main1", 1, 5)),
      until("axe_taken", room("main3", 20, 6)),
      until("wheel1_taken", room("main3", 12, 7)),
      until("rod_taken", room("main4", 19, 8)),
      until("i16_Hit", room("main4", 17, 9)),
      until("brush_taken", room("main1", 2, 21)),
      until("chair_Seen", room("main2", 10, 10)),
      until("wheel2_taken", room("main4", 17, 9)),
      until("pyramid_Seen", room("main4", 16, 12)),
      until("diamond1_taken", room("main3", 14, 13)),
      until("diamond2_taken", room("main1", 4, 3)),
      until("knife_taken", room("main2", 22, 14)),
      until("diamond3_taken", room("main3", 11, 15)),
      until("diamond4_taken", room("main4", 18, 11)),
      untilAll({"Ahit1", "Ahit2", "Ahit3", "Ahit4"}, room("main1", 5, 15)),
      until("wheel3_taken", room("main1", 5, 15)),
      until("book_taken", room("main4", 15, 16)),
      until("escape_Seen", room("main2", 9, 17)),
      until("wheel4_taken", room("main1", 3, 18)),
  };
  return s;
}

// Steps S<first> .. S<last>.
Steps S(int first, int last = 0) {
  if (last == 0) last = first;
  return Steps(solution().begin() + (first - 1), solution().begin() + last);
}

// The book opened but not read: its inventory hint is due, shown once back in a room (the
// rooms' scene scripts); this press only points at the back button.
Steps bookDue() {
  Steps out;
  for (const char* flag : {"book_Move", "book_Seen"})
    out.push_back({.end = HintEnd::back(), .when = [flag = std::string(flag)](GameMc& mc) {
                     if (mc.state().flag(flag)) return false;
                     mc.invDisNo = 1;
                     mc.ComeId = 1;
                     mc.zoomID = kBookHintId;
                     return true;
                   }});
  return out;
}

// The book still to be read: back to the room the view was opened from, then the book's
// inventory hint.
Steps readTheBook(int id) {
  Steps out;
  for (const char* flag : {"book_Move", "book_Seen"})
    out.push_back({.end = HintEnd::inventory(1, id), .when = [flag = std::string(flag)](GameMc& mc) {
                     if (mc.state().flag(flag)) return false;
                     mc.go(mc.lastFrame);
                     return true;
                   }});
  return out;
}

// The first visible slot holding one of `items` gives the inventory hint of its item, charged
// as `idOf(item)`; with `set`, only while that flag is true. The step shows its hint itself
// (its end is nothing), so its test reads the flag before it looks at the strip.
HintStep heldItem(std::vector<int> items, std::function<int(int)> idOf, std::string set = {}) {
  return {.end = HintEnd::nothing(), .when = [items, idOf, set](GameMc& mc) {
            if (!set.empty() && !mc.state().flag(set)) return false;
            for (int k = 1; k <= mc.inventaryitemcount; ++k) {
              auto slot = mc.slot(k);
              if (!slot || !slot->visible()) continue;
              int f = slot->currentFrame();
              if (std::find(items.begin(), items.end(), f) == items.end()) continue;
              mc.invDisNo = f;
              mc.ComeId = 1;
              mc.zoomID = idOf(f);
              mc.ShowHintCheckzoom();
              return true;
            }
            return false;
          }};
}

Steps operator+(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Steps operator+(Steps a, HintStep b) {
  a.push_back(std::move(b));
  return a;
}

HintChain chain(const char* label, Steps steps, HintEnd otherwise = HintEnd::nothing()) {
  return {.labels = {label}, .steps = std::move(steps), .otherwise = std::move(otherwise)};
}

}  // namespace

std::vector<engine::RoomScan> roomScans() {
  return {{.room = "main1", .first = 1, .last = 7},
          {.room = "main2", .first = 8, .last = 10},
          {.room = "main3", .first = 11, .last = 14},
          {.room = "main4", .first = 15, .last = 18}};
}

std::vector<HintChain> hintChains() {
  const HintEnd back = HintEnd::back();
  auto item = [](int i) { return HintEnd::inventory(i, kBookHintId); };
  auto card = [](int k) { return HintEnd::card(k, kCardId); };
  auto hand = [](int n) { return HintEnd::pointer(n); };
  return {
      // The rooms' own steps, before their scans.
      chain("main1", Steps{untilAll({"chisel_taken", "diamond2_taken"}, room("main1", 4, 4), "letters_Moved"),
                           after("num1_Corrected", "wheel4_taken", room("main1", 3, 3)),
                           after("D2_Moved", "brush_taken", room("main1", 2, 2)),
                           after("i11_Hit", "key_taken", room("main1", 1, 1)),
                           untilAll({"diamond2_taken", "chisel_taken"}, room("main1", 4, 4)),
                           until("brush_taken", room("main1", 2, 2))}),
      chain("main3", Steps{until("hammer_taken", room("main3", 21, 21)),
                           until("axe_taken", room("main3", 20, 20)),
                           after("water_Moved", "diamond1_taken", room("main3", 14, 14))}),
      chain("main4", Steps{until("rod_taken", room("main4", 19, 19)),
                           after("D3_Moved", "diamond4_taken", room("main4", 18, 18))}),
      // The close-ups.
      chain("iner2", S(1, 3) + until("i9_Hit", item(9)) + S(4) + until("i11_Hit", item(11)) +
                         until("key_taken", hand(1)),
            back),
      chain("iner3", Steps{heldItem({17, 18, 19, 20}, [](int w) { return w + 20; }, "i10_Hit")} + S(1, 5) +
                         until("i10_Hit", item(10)) + S(6, 21) + bookDue() + S(22, 23),
            back),
      chain("iner4", S(1, 5) + until("i10_Hit", room("main1", 6, 19)) + S(6, 22) + bookDue() + S(23) +
                         until("Bsolved", room("main1", 6, 20)) + until("lever_Move", hand(2))),
      chain("iner5", Steps{heldItem({kDiamond}, [](int) { return 105; })} + S(13, 14) + S(1, 2) + S(15, 18),
            room("main1", 5, 101)),
      chain("iner6", Steps{until("color_Solved", card(1))}, room("main1", 2, 21)),
      chain("iner7", S(21, 22) + readTheBook(kBookHintId) + until("num1_Corrected", card(2)),
            room("main1", 3, 18)),
      chain("iner8", S(1, 2) + until("num2_Corrected", card(3)), room("main1", 4, 3)),
      chain("iner9", S(1) + until("i4_Hit", item(4)), room("main1", 4, 3)),
      chain("iner11", S(10) + until("i13_Hit", item(13)), room("main4", 17, 9)),
      chain("iner12", S(21) + readTheBook(101), room("main1", 3, 18)),
      chain("iner13", S(16) + until("i14_Hit", item(14)) + until("diamond3_taken", hand(3)), back),
      chain("iner14", Steps{until("dust_Move", hand(4)), until("spray_taken", hand(5))}, back),
      chain("iner15", S(6) + until("i15_Hit", item(15)) + until("wheel1_taken", hand(6)), back),
      chain("iner19", S(13) + until("Puzzle_true", card(4)), room("main3", 14, 13)),
      chain("iner20", S(8) + until("i16_Hit", item(16)) + S(10, 11) + until("num6_Corrected", card(5)) +
                          until("wheel2_taken", hand(7)),
            back),
      // The book's own view: once the book is opened, the slot it came from shows again and the
      // hint leads to the six-dial lock.
      chain("iner21", Steps{until("book_Move", hand(8)),
                            {.end = room("main1", 3, 18), .when = [](GameMc& mc) {
                               if (!mc.lastobj.empty())
                                 if (auto s = mc.lookup("mcContent.mcContainer." + mc.lastobj))
                                   s->setVisible(true);
                               return true;
                             }}}),
      chain("iner22", Steps{until("image_Solved", card(6))}, room("main4", 15, 11)),
      chain("iner23", Steps{}, room("main3", 14, 13)),
      chain("iner24", Steps{until("book_taken", hand(9))}, back),
  };
}

}  // namespace lf::level03
