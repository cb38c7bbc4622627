// Level 21's hint rules for states of play the walkthrough does not reach (its hint points show
// the others): which row the hint button picks in a view, the rooms' ways on, the keys shared
// and kept apart, and the inner views' slots shown again.
#include "levels/level21/hints.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level21/items.h"
#include "levels/level21/logic.h"
#include "tests/levels/hint_expect.h"
#include "tests/levels/walkthrough.h"

namespace lf::level21 {
namespace {

using engine::HintKind;
using engine::HintPick;
using engine::HintReader;
using engine::HintRow;
using engine::Opener;

// The flags in the order a player sets them.
const std::vector<std::string_view> kSolution{
    "stone_taken1", "stone_hit1", "Clue1_Saw", "num1_Corrected", "diamond_taken2",
    "snakediamond_taken1", "puzzlesolved7", "diamond_taken1", "open1", "open2", "open3", "open4",
    "open5", "open6", "diamond_taken3", "snakediamond_taken2", "puzzlesolved4", "diamond_taken4",
    "diamond_hit1", "diamond_hit2", "diamond_hit3", "diamond_hit4", "diamondhitsolved",
    "Clue2_Saw", "snakediamond_hit1", "snakediamond_hit2", "puzzlesolved1", "puzzlesolved8",
    "light_taken1", "scroll_taken2", "open7", "light_hit1", "standtimer_taken1", "Clue3_Saw",
    "num2_Corrected", "conicalflask_taken1", "open14", "key_taken1", "conicalflask_hit1",
    "puzzlesolved2", "paper_taken1", "num4_Corrected", "ring_taken3", "open9", "ball_taken4",
    "open10", "ball_taken5", "open11", "paper_hit1", "Clue4_Saw", "num5_Corrected", "ring_taken1",
    "puzzlesolved6", "ball_taken1", "open8", "scroll_taken1", "Clue6_Saw", "puzzlesolved3",
    "ball_taken2", "open13", "paper_taken2", "Clue7_Saw", "puzzlesolved5", "ball_taken3",
    "ballhitsolved", "Clue5_Saw", "num3_Corrected", "ring_taken2", "key_hit1",
    "conicalflask_taken2", "insect_taken1", "insect_taken2", "insect_taken3", "insect_taken4",
    "insect_taken5", "insect_taken6", "insect_taken7", "insect_taken8", "insect_taken9",
    "insect_taken10", "insectbottle_hit1", "ring_hit1", "ring_hit2", "ring_hit3", "ringhitsolved",
    "slide_taken1", "open15", "slide_hit1"};

// A state of play: every flag up to `last` ("": none, "*": all), with some set or cleared.
struct State {
  std::string_view last;
  std::set<std::string_view> on{};
  std::set<std::string_view> off{};
  std::vector<int> strip{};  // the items the strip shows, in slot order
};

std::set<std::string, std::less<>> flagsOf(const State& s) {
  std::set<std::string, std::less<>> f;
  if (!s.last.empty())
    for (std::string_view x : kSolution) {
      f.emplace(x);
      if (x == s.last) break;
    }
  for (auto x : s.on) f.emplace(x);
  for (auto x : s.off) f.erase(std::string(x));
  return f;
}

// No hot spot of the rooms is open (their close-ups are done).
HintReader readerOf(const State& s, std::function<int(int, int, std::string_view)> spots = {}) {
  auto flags = flagsOf(s);
  HintReader r{{.flag = [flags](std::string_view f) { return flags.count(f) != 0; }},
               [strip = s.strip] { return strip; },
               spots ? spots : [](int, int, std::string_view) { return 0; }};
  return r;
}

using Expect = leveltest::ExpectedHint;
Expect Spot(int h, int key, std::string_view room, Opener o = Opener::None) {
  return {HintKind::RoomPath, h, key, room, o};
}
Expect Item(int item, int key, std::string_view room = {}) {
  return {HintKind::Inventory, item, key, room};
}
Expect Card(int card, int key) { return {HintKind::Card, card, key}; }
Expect Hand(int frame, std::string_view room = {}) { return {HintKind::Pointer, frame, 0, room}; }
Expect Scene(int index) { return {HintKind::Scene, index}; }
Expect Back() { return {HintKind::BackButton}; }
Expect Nothing() { return {HintKind::Nothing}; }

void expectRow(const HintPick& p, const Expect& e) { leveltest::expectHint(p.row, e); }

TEST(level21_hints, chosen_hint_for_states_of_play) {
  struct Case {
    const char* view;
    State state;
    Expect hint;
    const char* what;
  };
  const std::vector<Case> cases = {
      // main1's first rows share the close-ups' key 1.
      {"main1", {"stone_taken1", {"snakediamond_taken2"}}, Spot(6, 1, "main1"),
       "the stone and the snake eye taken, the rock's clue not seen: the rock"},
      {"main1", {"stone_hit1", {"snakediamond_taken2", "Clue1_Saw"}}, Spot(5, 1, "main1"),
       "the clue seen, lock 1's items not taken: the lock"},
      {"main1", {"num1_Corrected", {"snakediamond_taken2"}, {"snakediamond_taken1"}},
       Spot(5, 1, "main1"), "the lock open, its snake eye left: the lock"},
      // Its close-ups done: the insects of the snake passage, the way to the lamp, the way back.
      {"main1", {"puzzlesolved8"}, Scene(9), "the first insect"},
      {"main1", {"puzzlesolved8", {"insect_taken1", "insect_taken2"}}, Scene(11), "the lamp"},
      {"main1", {"*"}, Back(), "all done"},
      // main2 hands on to its chain only while the acid is not in the drum.
      {"main2", {"conicalflask_taken1"}, Item(kAcidBottle, 800), "the acid, in place"},
      {"main2", {"conicalflask_hit1", {}, {"Clue3_Saw"}}, Scene(18),
       "the drum open though the clue was never read: the paper's close-up"},
      {"main2", {"paper_taken1"}, Back(), "main2 done"},
      // main3 and main4 with everything but the chip done: main4 marks it in place, main3
      // goes there first under the scroll's key.
      {"main4", {"*", {}, {"slide_hit1"}}, Item(kChip, 2100), "the chip in main4"},
      {"main3", {"*", {}, {"slide_hit1"}}, Item(kChip, 32, "main4"), "the chip from main3"},
      {"main3", {"*"}, Back(), "the chip in: main3 done"},
      // The sand timer: key 160 in zoom43, 1600 in zoom14.
      {"zoom43", {"standtimer_taken1", {"Clue3_Saw", "conicalflask_taken1"}}, Item(kSandTimer, 160),
       "zoom43's own key for the sand timer"},
      {"zoom14", {"standtimer_taken1", {"Clue3_Saw", "conicalflask_taken1"}}, Item(kSandTimer, 1600),
       "zoom14's"},
      // The light: key 700 elsewhere, 70 in zoom40, zoom22 and zoom27.
      {"zoom40", {"light_taken1", {"scroll_taken2", "Clue3_Saw"}, {"open7"}}, Item(kLamp, 70, "main6"),
       "zoom40: key 70"},
      {"zoom18", {"light_taken1", {"scroll_taken2", "Clue3_Saw"}, {"open7"}}, Item(kLamp, 700, "main6"),
       "zoom18: key 700"},
      // The four diamonds of zoom2 in turn, then nothing.
      {"zoom2", {"diamond_taken4"}, Item(kDiamond1, 100), "diamond 1"},
      {"zoom2", {"diamond_hit1"}, Item(kDiamond2, 200), "diamond 2"},
      {"zoom2", {"diamond_hit2"}, Item(kDiamond3, 400), "diamond 3"},
      {"zoom2", {"diamond_hit3"}, Item(kDiamond4, 600), "diamond 4"},
      {"zoom2", {"diamondhitsolved", {}, {"puzzlesolved8"}}, Spot(8, 8, "main1"),
       "the snake passage"},
      {"zoom2", {"*"}, Nothing(), "zoom2 has no last step"},
      // The slabs of zoom8, then what lies behind them.
      {"zoom8", {"puzzlesolved7"}, Hand(4), "the first slab"},
      {"zoom8", {"open3"}, Hand(7), "the fourth slab"},
      {"zoom8", {"open6"}, Hand(10), "the diamond"},
      {"zoom8", {"diamond_taken3"}, Hand(13), "the snake eye"},
      // The inner views: the opened item's slot shown again on every step of iner1 and iner3,
      // and on every step of iner4 but its first.
      {"iner4", {"puzzlesolved8"}, Hand(50), "the paper unfolded first, its slot left hidden"},
      {"iner4", {"puzzlesolved8", {"open15"}}, Spot(11, 11, "main1", Opener::Show),
       "then the lamp, the slot shown again"},
      {"iner4", {"*"}, Nothing(), "iner4 has no last step"},
      {"iner1", {"*"}, Spot(27, 27, "main5", Opener::Show), "iner1 done: on to zoom24"},
      {"iner3", {"*"}, Spot(34, 34, "main6", Opener::Show), "iner3 done: on to zoom27"},
      {"iner2", {"standtimer_taken1"}, Hand(48), "the sand timer's lid"},
      // The ball stack comes first in zoom40, whatever else is due.
      {"zoom40", {"*"}, Nothing(), "zoom40 has no last step"},
      // zoom37: main8's door as soon as the bottle opened it, before the paper's use.
      {"zoom37", {"paper_taken1", {"insectbottle_hit1"}, {"open11"}}, Hand(44, "main8"),
       "the door of main8, free, in main8"},
      {"zoom37", {"paper_taken1", {"open11"}, {"open7"}}, Item(kPaper, 900, "main10"),
       "then the paper in main10"},
      {"zoom37", {"ringhitsolved"}, Hand(47), "the chip"},
      // Keys shared between chains.
      {"zoom22", {"scroll_taken2", {"light_hit1", "conicalflask_taken1"}, {"Clue3_Saw", "open7"}},
       Item(kClue3, 32), "the scroll's clue under the scroll room's key"},
      {"zoom22", {"*", {}, {"insectbottle_hit1"}},
       Item(kInsectBottle, 32, "main8"), "the insect bottle under key 32, in main8"},
      {"zoom27", {"light_hit1", {"conicalflask_taken1", "Clue3_Saw"}, {"conicalflask_hit1"}},
       Item(kAcidBottle, 32, "main2"), "the acid under key 32, in main2"},
      {"zoom22", {"ring_taken1", {}, {"open7"}}, Hand(40, "main2"),
       "main2's door shut again: the free hand on it, in main2"},
      {"main10", {"open11", {"paper_taken1", "Clue3_Saw"}}, Item(kPaper, 900),
       "main10: the paper, in place"},
      {"zoom31", {"*", {}, {"open8"}}, Hand(22), "the scroll taken, the door shut again: the door"},
      {"zoom1", {"conicalflask_taken2", {"scroll_taken2", "Clue3_Saw", "light_hit1",
                                         "conicalflask_taken1"}},
       Hand(30), "the first insect"},
      {"zoom27", {"*", {}, {"puzzlesolved5", "ball_taken3"}}, Card(10, 210),
       "every step before it done: puzzle 5's card"},
      {"zoom5", {"*"}, Back(), "zoom5 done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + ": " + c.what);
    State s = c.state;
    if (s.last == "*") s.last = kSolution.back();
    expectRow(hintListBook().pick(c.view, readerOf(s)), c.hint);
  }
  EXPECT_EQ(hintListBook().listFor("zoom38"), nullptr);  // a view without a chain
  // A ball in the strip comes first in zoom40, whatever else is due: the ball, under the key of
  // the first diamond's mark.
  const HintPick ball = hintListBook().pick("zoom40", readerOf({"", {}, {}, {kDiamond1, kBall}}));
  ASSERT_NE(ball.row, nullptr);
  const engine::HintEnd end = engine::endOf(*ball.row, ball.item);
  EXPECT_EQ(end.kind, engine::HintEnd::Kind::Inventory);
  EXPECT_EQ(end.frame, kBall);
  EXPECT_EQ(end.zoomID, 100);
}

// The rooms' ways on: main7's hands, main8's and main9's glow on the way back shown with the
// hand, and main6's close-ups found in the light's holder.
TEST(level21_hints, rooms_point_the_way_on) {
  const auto& book = hintListBook();
  expectRow(book.pick("main7", readerOf({"ball_taken5", {}, {"ball_taken2"}})), Hand(57));
  expectRow(book.pick("main7", readerOf({"ringhitsolved"})), Hand(56));
  expectRow(book.pick("main7", readerOf({"*"})), Back());
  for (std::string_view room : {"main8", "main9"}) {
    SCOPED_TRACE(std::string(room));
    const State notDone{"ringhitsolved", {}, {"ballhitsolved", "paper_hit1"}};
    const HintReader r = readerOf(notDone);
    const HintPick first = book.pick(room, r);
    expectRow(first, Back());
    EXPECT_TRUE(first.row->andNext);
    expectRow(book.pick(room, r, first.row), Hand(room == "main8" ? 57 : 58));
    expectRow(book.pick(room, readerOf({"*"})), Hand(room == "main8" ? 57 : 58));
  }
  expectRow(book.pick("main8", readerOf({"insectbottle_hit1"})), Scene(38));
  // main6's hot spots are looked for in `handMc`, once the lamp is in.
  std::string holder;
  const auto spots = [&holder](int first, int last, std::string_view h) {
    holder = std::string(h);
    return first == 29 && last == 34 ? 31 : 0;
  };
  expectRow(book.pick("main6", readerOf({"puzzlesolved8"}, spots)), Spot(11, 11, "main1"));
  expectRow(book.pick("main6", readerOf({"light_taken1"}, spots)), Item(kLamp, 70));
  const HintPick lit = book.pick("main6", readerOf({"light_hit1"}, spots));
  ASSERT_NE(lit.row, nullptr);
  EXPECT_EQ(lit.row->kind, HintKind::Spots);
  EXPECT_EQ(lit.item, 31);
  EXPECT_EQ(holder, "handMc");
}

// Every close-up hand from 2 to 50 and every card from 2 to 12 marks one step, wherever a chain
// asks for it; cards are charged as 200 and their number.
TEST(level21_hints, each_hand_and_card_stands_for_one_step) {
  // A step's flag: the first one its row waits for.
  const auto flagOf = [](const HintRow& r) {
    for (uint8_t k = 0; k < r.when.count; ++k)
      if (!r.when.tests[k].value) return std::string(r.when.tests[k].flag);
    return std::string();
  };
  std::map<int, std::set<std::string>> hands, cards;
  for (const auto& list : hintListBook().lists())
    for (const HintRow& r : list.rows) {
      if (r.kind == HintKind::Pointer && r.frame <= 50) hands[r.frame].emplace(flagOf(r));
      if (r.kind == HintKind::Card) {
        cards[r.frame].emplace(flagOf(r));
        EXPECT_EQ(r.chargeId, 200 + r.frame) << list.label;
      }
    }
  for (int f = 2; f <= 50; ++f) ASSERT_EQ(hands[f].size(), 1u) << "hand " << f;
  for (int p = 2; p <= 12; ++p) EXPECT_EQ(cards[p].size(), 1u) << "card " << p;
  EXPECT_EQ(hands.size(), 49u);
  EXPECT_EQ(cards.size(), 11u);
  EXPECT_EQ(*hands[40].begin(), "open7");
  EXPECT_EQ(*hands[44].begin(), "open11");
}

using Level21Run = leveltest::LevelRunOf<GameMc_21, kLevelNumber>;

// main8 with the rings placed and the ball door reported unsolved: one press shows the glow on
// the way back and the hand on the way on together; the single glow picture sits on the hand.
TEST(level21_hints, main8_shows_the_way_back_and_the_hand_together) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("slide_taken1"));
  {
    engine::LevelOwner own(r.mc());
    r.data().ballhitsolved.save(false);
  }
  ASSERT_TRUE(r.run("assert-label game main8\ntap game.hint_btn\nadvance 50\n"
                    "assert-visible game.DownHintpath_mc true\n"
                    "assert-visible game.FreeZoomHintpath_mc true\n"
                    "assert-frame game.FreeZoomHintpath_mc 57\nassert-hint-ends game.main7\n"));
  auto hand = r.mc().lookup("FreeZoomHintpath_mc.mcHintVis");
  ASSERT_TRUE(hand);
  ASSERT_TRUE(r.mc().hintGlow);
  EXPECT_EQ(r.mc().hintGlow->parent(), hand.get());
  EXPECT_TRUE(r.h().asDouble()->shell().hintRequests.empty());  // both free
}

// The close-up chain of zoom35 with the lamp held: the player goes to main6 at once and the
// lamp's mark waits there for its charge; declined, nothing shows and main6 stays.
TEST(level21_hints, a_room_first_mark_moves_before_its_charge) {
  Level21Run r;
  ASSERT_TRUE(r.playTo("light_taken1"));
  ASSERT_TRUE(r.run("tap game.wall.main7\nadvance 100\ntap game.zoom35\nadvance 100\n"
                    "assert-label game zoom35\ntap game.hint_btn\nadvance 50\n"
                    "assert-label game main6\n"));
  auto& shell = r.h().asDouble()->shell();
  ASSERT_TRUE(shell.hintPanelShown());
  EXPECT_EQ(shell.hintRequests.back().hintNumber, 700);
  EXPECT_EQ(shell.hintRequests.back().kind, 1);
  shell.answerHint(false);
  ASSERT_TRUE(r.run("advance 700\nassert-label game main6\n"
                    "assert-visible game.InvenHintpath_mc false\n"));
}

}  // namespace
}  // namespace lf::level21
