#include "levels/level18/hints.h"

#include <array>

#include "levels/level18/items.h"
#include "levels/level18/logic.h"

namespace lf::level18 {

namespace {

using engine::all;
using engine::F;
using engine::HintEnd;
using engine::HintListPlan;
using engine::HintRow;
using engine::T;
using engine::hintBack;
using engine::hintItem;
using engine::hintPath;

// "a set, b not set": the form of every condition of the chain.
constexpr engine::Cond after(std::string_view a, std::string_view b) { return all(T(a), F(b)); }

// The solution of level 18 in order. A step of several conditions is several rows with the same
// hint; a view pointer moves to the view and marks the close-up of that pointer frame; the ids
// 37 (the first two steps and the ring slots) and 10 (puzzle 6 and the four-dial lock) are
// shared, so one payment frees all their rows.
constexpr std::array<HintRow, 67> kChain{{
    // 1: the cover, the six buttons and the dollar behind them.
    hintPath(all(F("puzzlesolved4")), 2, 37, "main2"),
    hintPath(after("puzzlesolved4", "puzzlesolved5"), 2, 37, "main2"),
    hintPath(after("puzzlesolved5", "dollar1"), 2, 37, "main2"),
    // 2: the Card Box.
    hintPath(after("dollar1", "cardbox"), 1, 37, "main2"),
    // 3: the Card Box opened, and its dollar: pointed at in the strip.
    hintItem(after("cardbox", "puzzlesolved10"), kCardBox, 300),
    hintItem(after("puzzlesolved10", "dollar6"), kCardBox, 300),
    // 4-6: the three arrows.
    hintPath(after("dollar6", "bluearrow"), 3, 3, "main3"),
    hintPath(after("bluearrow", "yellowarrow"), 4, 4, "main3"),
    hintPath(after("yellowarrow", "pinkarrow"), 5, 5, "main3"),
    // 7: the archery target and its orange key.
    hintPath(after("pinkarrow", "arrow_hit1"), 6, 6, "main3"),
    hintPath(after("arrow_hit1", "arrow_hit2"), 6, 6, "main3"),
    hintPath(after("arrow_hit2", "arrow_hit3"), 6, 6, "main3"),
    hintPath(after("arrow_hit3", "orangekey"), 6, 6, "main3"),
    // 8: the orange-key lock and its dollar.
    hintPath(after("orangekey", "orangekey_hit"), 7, 7, "main3"),
    hintPath(after("orangekey_hit", "dollar2"), 7, 7, "main3"),
    // 9-12: the white ball, its target, puzzle 6 and the four-dial lock.
    hintPath(after("dollar2", "whiteball"), 8, 8, "main4"),
    hintPath(after("whiteball", "whiteball_hit"), 9, 9, "main4"),
    hintPath(after("whiteball_hit", "puzzlesolved6"), 10, 10, "main4"),
    hintPath(after("puzzlesolved6", "puzzlesolved7"), 11, 10, "main4"),
    // 13-15: the stick, its target and the silver key, the silver-key lock.
    hintPath(after("puzzlesolved7", "stick"), 12, 12, "zoom2"),
    hintPath(after("stick", "stick_hit"), 13, 13, "zoom2"),
    hintPath(after("stick_hit", "silverkey"), 13, 13, "zoom2"),
    hintPath(after("silverkey", "silverkey_hit"), 14, 14, "zoom2"),
    // 16-18: the pink ball, its target, puzzle 8 and the bow and arrow.
    hintPath(after("silverkey_hit", "pinkball"), 15, 15, "zoom3"),
    hintPath(after("pinkball", "pinkball_hit"), 16, 16, "zoom3"),
    hintPath(after("pinkball_hit", "puzzlesolved8"), 17, 17, "zoom3"),
    hintPath(after("puzzlesolved8", "bowandarrow"), 17, 17, "zoom3"),
    // 19-20: the bow-and-arrow target and its square key, the square-key lock and its dollar.
    hintPath(after("bowandarrow", "bowarrow_hit"), 18, 18, "zoom4"),
    hintPath(after("bowarrow_hit", "squarekey"), 18, 18, "zoom4"),
    hintPath(after("squarekey", "squarekey_hit"), 19, 19, "zoom4"),
    hintPath(after("squarekey_hit", "dollar3"), 19, 19, "zoom4"),
    // 21-26: each basketball, then its hoop.
    hintPath(after("dollar3", "basketball1"), 21, 21, "zoom5"),
    hintPath(after("basketball1", "ball_hit1"), 25, 25, "zoom5"),
    hintPath(after("ball_hit1", "basketball2"), 22, 22, "zoom5"),
    hintPath(after("basketball2", "ball_hit2"), 26, 26, "zoom5"),
    hintPath(after("ball_hit2", "basketball3"), 23, 23, "zoom5"),
    hintPath(after("basketball3", "ball_hit3"), 27, 27, "zoom5"),
    // 27: the three-dial lock and its platinum key.
    hintPath(after("ball_hit3", "puzzlesolved9"), 24, 24, "zoom5"),
    hintPath(after("puzzlesolved9", "platinumkey"), 24, 24, "zoom5"),
    // 28: the platinum-key lock.
    hintPath(after("platinumkey", "platinumkey_hit"), 20, 20, "zoom4"),
    // 29-32: the three bullets and the gun.
    hintPath(after("platinumkey_hit", "bullet1"), 28, 28, "zoom6"),
    hintPath(after("bullet1", "bullet2"), 29, 29, "zoom6"),
    hintPath(after("bullet2", "bullet3"), 30, 30, "zoom6"),
    hintPath(after("bullet3", "gun"), 31, 31, "zoom6"),
    // 33-35: the shooting boards: the gun, a bullet, the coin and the gun back.
    hintPath(after("gun", "gun_hit1"), 33, 33, "zoom6"),
    hintPath(after("gun_hit1", "bullet_hit1"), 33, 33, "zoom6"),
    hintPath(after("bullet_hit1", "goldcoin"), 33, 33, "zoom6"),
    hintPath(after("goldcoin", "gun1"), 33, 33, "zoom6"),
    hintPath(after("gun1", "gun_hit2"), 34, 34, "zoom6"),
    hintPath(after("gun_hit2", "bullet_hit2"), 34, 34, "zoom6"),
    hintPath(after("bullet_hit2", "bluecoin"), 34, 34, "zoom6"),
    hintPath(after("bluecoin", "gun2"), 34, 34, "zoom6"),
    hintPath(after("gun2", "gun_hit3"), 35, 35, "zoom6"),
    hintPath(after("gun_hit3", "bullet_hit3"), 35, 35, "zoom6"),
    hintPath(after("bullet_hit3", "silvercoin"), 35, 35, "zoom6"),
    // 36: the coin slots and their dollar.
    hintPath(after("silvercoin", "coin_hit1"), 32, 32, "zoom6"),
    hintPath(after("coin_hit1", "coin_hit2"), 32, 32, "zoom6"),
    hintPath(after("coin_hit2", "coin_hit3"), 32, 32, "zoom6"),
    hintPath(after("coin_hit3", "dollar4"), 32, 32, "zoom6"),
    // 37: the pink ring.
    hintPath(after("dollar4", "pinkring"), 36, 36, "zoom7"),
    // 38: the ring slots (two are filled at every start) and the clover key.
    hintPath(after("redring", "ring_hit1"), 37, 37, "zoom7"),
    hintPath(after("ring_hit1", "ring_hit2"), 37, 37, "zoom7"),
    hintPath(after("ring_hit2", "ring_hit3"), 37, 37, "zoom7"),
    hintPath(after("ring_hit3", "claverkey"), 37, 37, "zoom7"),
    // 39: the clover-key lock and the last dollar.
    hintPath(after("claverkey", "claverkey_hit"), 38, 38, "zoom7"),
    hintPath(after("claverkey_hit", "dollar5"), 38, 38, "zoom7"),
    // 40: everything done: the back button, free.
    hintBack(all(T("dollar5"))),
}};

constexpr HintListPlan kPlans[] = {{.label = kChainView, .own = kChain}};

}  // namespace

std::span<const HintRow> chainRows() { return kChain; }

int cardBoxCharge(std::string_view view) {
  static constexpr struct {
    std::string_view view;
    int charge;
  } kCharges[] = {{"main2", 301}, {"main3", 302}, {"main4", 303}, {"zoom2", 304}, {"zoom3", 305},
                  {"zoom4", 306}, {"zoom5", 307}, {"zoom6", 308}, {"zoom7", 309}};
  for (const auto& c : kCharges)
    if (c.view == view) return c.charge;
  return 0;
}

const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(kPlans);
  return lists;
}

void installHints(GameMc_18& mc) {
  // Each room and area view points at its own close-ups first (the first whose hot spot shows
  // and that is not marked done), then goes on with the chain.
  mc.roomScans = {
      {.room = "main2", .first = 1, .last = 2},   {.room = "main3", .first = 3, .last = 7},
      {.room = "main4", .first = 8, .last = 11},  {.room = "zoom2", .first = 12, .last = 14},
      {.room = "zoom3", .first = 15, .last = 17}, {.room = "zoom4", .first = 18, .last = 20},
      {.room = "zoom5", .first = 21, .last = 27}, {.room = "zoom6", .first = 28, .last = 35},
      {.room = "zoom7", .first = 36, .last = 38},
  };
  for (auto& scan : mc.roomScans) scan.fallback = HintEnd::nothing();
  mc.hintLists = &hintListBook();
}

}  // namespace lf::level18
