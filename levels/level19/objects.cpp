#include "levels/level19/objects.h"

#include "levels/level19/items.h"

namespace lf::level19 {

namespace {

engine::Offer item(int frame, const char* flag) { return {.item = frame, .flag = flag}; }

constexpr double kOpenDelayMs = 500;

// The code locks: wheels N1.. that do not wrap, tested by a tap on the lock button `lock1`; a
// wrong code or a missing condition changes nothing and says nothing.
std::vector<engine::CodeLockRow> lockRows() {
  auto lock = [](const char* symbol, const char* view, const char* flag, engine::Cond needs,
                 std::vector<int> code) {
    return engine::CodeLockRow{.symbol = symbol, .view = view, .solvedFlag = flag,
                               .needs = std::move(needs), .code = std::move(code),
                               .test = engine::CodeLockRow::Test::Body, .body = "lock1",
                               .wrongSound = "",
                               .openDelayMs = kOpenDelayMs, .openSound = "Slid"};
  };
  std::vector<engine::CodeLockRow> r;
  // zoom1: no opening; its clue drawing (the code of zoom2) shows once it is open.
  auto l6 = lock("Puzzle_02_470", "zoom1", "num6_Corrected", {}, {6, 6, 6, 2});
  l6.inputOffOnPass = false;
  l6.openSound = "";
  l6.clue = "mc";
  l6.clueOnceOpen = true;
  r.push_back(l6);
  // zoom2: opens only once the lock of zoom1 is open; the balls behind it.
  auto l2 = lock("Caboard_Brwn_New_471", "zoom2", "num2_Corrected",
                 engine::all(engine::T("num6_Corrected")), {5, 10});
  l2.offer = item(kBalls, "ball_taken1");
  r.push_back(l2);
  return r;
}

}  // namespace

const engine::ObjectRows& objectRows() {
  static const engine::ObjectRows rows = [] {
    engine::ObjectRows r;
    r.pickUps = {
        // The six pieces of the board of zoom14, one in each close-up of main1.
        {"Symbol6_526", item(8, "bx_taken1")},
        {"Symbol7_528", item(9, "bx_taken2")},
        {"Symbol8_530", item(10, "bx_taken3")},
        {"Symbol9_532", item(11, "bx_taken4")},
        {"Symbol10_534", item(12, "bx_taken5")},
        {"Symbol11_536", item(13, "bx_taken6")},
        // Decorations for the cake, each a tap in its close-up.
        {"Symbol58_541", item(kBalls, "ball_taken2")},
        {"Symbol59_543", item(kBalls, "ball_taken3")},
        {"Symbol24_545", item(16, "aaa_taken1")},
        {"Symbol25_332", item(17, "yyy_taken1")},
        {"Symbol26_319", item(18, "ppp_taken1")},
        {"Symbol78_364", item(19, "ppp_taken2")},
        {"decor_LEAVES_368", item(kLeaf, "leaf_taken1")},
        {"decor_LEAVEScopy2_547", item(kLeaf, "leaf_taken2")},
        {"decor_LEAVEScopy4_548", item(kLeaf, "leaf_taken3")},
        {"decor_LEAVEScopy6_549", item(kLeaf, "leaf_taken4")},
        // A second form of the fourth leaf: it tests and sets the same key, so the leaf is
        // taken once whichever form shows it.
        {"decor_LEAVEScopy9_375", item(kLeaf, "leaf_taken4")},
        {"Symbol81_550", item(kTree, "tree_taken2")},
        {"Symbol82_553", item(kTree, "tree_taken3")},
        {"Symbol83_555", item(kTree, "tree_taken4")},
        {"Symbol84_557", item(kTree, "tree_taken5")},
        {"Symbol86_559", item(kApples, "appke_taken1")},
        {"Symbol87_561", item(kApples, "appke_taken2")},
        {"Symbol88_563", item(kApples, "appke_taken3")},
        {"Symbol89_565", item(kApples, "appke_taken4")},
        // The remote for the television of zoom42.
        {"zczsdczsczsc_371", item(37, "remote_taken1")},
    };
    r.locks = lockRows();
    return r;
  }();
  return rows;
}

}  // namespace lf::level19
