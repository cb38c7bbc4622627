// Level 12's hint rules: which hint the button picks in a view for a state of play, the two main
// rooms' scans aside (the walkthrough's hint points show those).
#include "levels/level12/hints.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "tests/levels/hint_expect.h"
#include "tests/levels/solution_flags.h"

namespace lf::level12 {
namespace {

using engine::HintKind;
using engine::HintRow;
using engine::Opener;

// The flags in the order the walkthrough sets them.
constexpr std::array<std::string_view, 51> kSolution{
    "row_Saw",        "vilambaram",     "ball_taken1",     "i4_Hit",          "paper_taken1",
    "paper_taken2",   "paper_taken3",   "paper_taken4",    "paper_taken5",    "num_Saw",
    "count_solvd",    "pouch_taken1",   "Puz_solvd2",      "cd_taken1",       "Puz_solvd1",
    "i7_Hit",         "Clue_saw1",      "num1_Corrected",  "bottle_taken1",   "i1_Hit",
    "Clue_saw2",      "num2_Corrected", "battery_taken1",  "battery_taken2",  "i2_Hit",
    "Puz_solvd3",     "Puz_solvd4",     "Puz_solvd5",      "Puz_solvd6",      "Puz_solvd7",
    "Clue_saw4",      "num4_Corrected", "binary_saw1",     "Clue_saw21",      "i3_Hit",
    "num5_Corrected", "num21_Corrected", "cup_opnd",       "Puz_solvd8",      "Box_hit",
    "Clue_saw3",      "num3_Corrected", "card_taken1",     "i6_Hit",          "task1",
    "task2",          "task3",          "task1_show",      "task2_show",      "task3_show",
    "task_show"};

using Flags = leveltest::FlagSet;
// A state of play is a prefix of kSolution up to and including `last`, so a case cannot set one
// flag without the flags listed before it. Moving an entry in kSolution therefore changes the
// state of every case whose last flag lies between its old place and its new one.
Flags playedUpTo(std::string_view last) { return leveltest::flagsThrough(kSolution, last); }

using Expect = leveltest::ExpectedHint;
// The path number doubles as the expected id: Path(16, "main2") expects path 16 under id 16. The
// opener matters to the iner1 cases, which pass Show.
Expect Path(int n, std::string_view room, Opener o = Opener::None) {
  return {HintKind::RoomPath, n, n, room, o};
}
// Here the id stays 1 whichever path is expected, so Main1Path(7) and Main1Path(6) differ in path
// but share an id, where Path would expect 7 and 6.
Expect Main1Path(int n) { return {HintKind::RoomPath, n, 1, "main1"}; }
// Item ids start from 100, apart from the path ids: Item(4) expects id 104.
Expect Item(int item) { return {HintKind::Inventory, item, 100 + item}; }
// Card ids start from 200, so card 3 expects 203 and cannot be confused with item 3 at 103.
Expect Card(int card) { return {HintKind::Card, card, 200 + card}; }
// Only the pointer's frame is given; the id and room keep the defaults of ExpectedHint.
Expect Hand(int frame) { return {HintKind::Pointer, frame}; }
Expect Back() { return {HintKind::BackButton}; }
// This expects a row that was chosen and whose kind is Nothing. An empty `hint` in a Case is
// different: there no row may be chosen at all.
Expect Nothing() { return {HintKind::Nothing}; }

// One row of the table: the view asked, the last flag set by then, and the hint due. `what`
// appears only in failure output.
struct Case {
  const char* view;
  std::string_view playedTo;
  std::optional<Expect> hint;  // nullopt: the list decides nothing (the room's scan goes on)
  const char* what;
};

TEST(level12_hints, chosen_hint_for_states_of_play) {
  // Each case builds its own flags, so the order of the rows does not matter. For example, zoom3
  // played to battery_taken1 has the first battery but not battery_taken2, which comes next in
  // kSolution, so the pointer at frame 9 is due.
  const Case cases[] = {
      {"main1", "paper_taken5", Main1Path(7), "R1: path 7 leads to zoom12, under id 1"},
      {"main1", "num_Saw", Main1Path(6), "R3: path 6 leads to zoom14, under id 1"},
      {"main1", "pouch_taken1", Main1Path(8), "R4: the CD player"},
      {"main1", "i7_Hit", std::nullopt, "the scan 4-11 goes on"},
      {"main2", "", Path(16, "main2"), "R23 first"},
      {"main3", "i6_Hit", Path(14, "main2"), "never the back pointer"},
      {"zoom1", "Clue_saw1", Card(1), "the bottle lock's card"},
      {"zoom1", "num1_Corrected", Hand(7), "take the bottle"},
      {"zoom1", "bottle_taken1", Back(), "zoom1 done"},
      {"zoom2", "bottle_taken1", Item(1), "the bottle on the water"},
      {"zoom2", "i1_Hit", Path(5, "main1"), "then the battery lock"},
      {"zoom3", "Clue_saw2", Card(3), "the battery lock's card"},
      {"zoom3", "num2_Corrected", Hand(8), "first battery"},
      {"zoom3", "battery_taken1", Hand(9), "second battery"},
      {"zoom3", "battery_taken2", Back(), "zoom3 done"},
      {"zoom5", "", Hand(1), "the ball"},
      {"zoom6", "ball_taken1", Item(4), "the ball on the glass case"},
      {"zoom6", "i4_Hit", Hand(2), "first piece"},
      {"zoom6", "paper_taken5", Back(), "zoom6 done"},
      {"zoom7", "i6_Hit", Path(15, "main2"), "zoom7 with nothing left"},
      {"zoom7", "Puz_solvd7", Item(12), "the board not yet complete: a piece opens it"},
      {"zoom7", "Clue_saw4", Card(6), "the panel lock's card once the board is done"},
      {"zoom10", "cup_opnd", Hand(10), "the box switch"},
      {"zoom11", "Puz_solvd8", Back(), "the counter panel solved"},
      {"zoom12", "", Path(6, "main1"), "always the way to zoom14"},
      {"zoom14", "num_Saw", Card(8), "the counter panel's card"},
      {"zoom14", "count_solvd", Hand(20), "take the pouch"},
      {"zoom15", "pouch_taken1", Item(5), "open the pouch"},
      {"zoom16", "pouch_taken1", Item(5), "the pouch first, under the same id"},
      {"zoom16", "cd_taken1", Hand(13), "open the CD player"},
      {"zoom16", "Puz_solvd1", Item(7), "the disc in the player"},
      {"zoom17", "i6_Hit", Path(9, "main1"), "zoom17 with nothing left"},
      {"zoom19", "Clue_saw3", Card(9), "the card lock's card"},
      {"zoom19", "num3_Corrected", Hand(55), "take the card"},
      {"zoom20", "card_taken1", Item(6), "the card on the reader"},
      {"zoom20", "i6_Hit", Nothing(), "every rule done: nothing"},
      {"zoom23", "", Path(13, "main2"), "R6: the bottle lock"},
      {"iner1", "", Path(2, "main1", Opener::Show), "take the pieces, the slot shown first"},
      {"iner1", "paper_taken5", Hand(15), "turn the first piece"},
      {"iner1", "Puz_solvd7", Path(15, "main2", Opener::Show), "board done: to the panel lock"},
      {"iner2", "pouch_taken1", Hand(12), "open the pouch"},
      {"iner2", "Puz_solvd2", Hand(11), "take the disc (vilambaram always set in play)"},
      {"iner2", "cd_taken1", Back(), "iner2 done"},
      {"main", "", std::nullopt, "no list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + ": " + c.what);
    const Flags flags = playedUpTo(c.playedTo);
    // The lambda holds `flags` by reference, so the set has to be a named local that lives through
    // the call. Only flags are supplied here; the rules that look into the strip have their own
    // test below.
    const HintRow* row = hintListBook().choose(c.view, {.flag = [&](std::string_view f) { return flags.contains(f); }});
    // An empty `hint` has to leave the loop here, since `*c.hint` below may only be read when a
    // value is present.
    if (!c.hint) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    leveltest::expectHint(row, *c.hint);
  }
}

// zoom4 and zoom9 give the battery's item hint, under one id, whenever a battery is in the strip
// and their own battery is not yet in, before any other rule; without one they go on.
TEST(level12_hints, the_battery_test_comes_first_in_both_devices) {
  // In kSolution both i2_Hit and i3_Hit come after battery_taken2, so at this point neither device
  // has its battery yet.
  const Flags flags = playedUpTo("battery_taken2");
  engine::HintReader withBattery{.cond = {.flag = [&](std::string_view f) { return flags.contains(f); }},
                                 .slots = [] { return std::vector<int>{2, 12, 11}; }};
  // The same condition is reused, so the two readers differ only in item 2, the battery, being in
  // the strip or not.
  engine::HintReader without{.cond = withBattery.cond,
                             .slots = [] { return std::vector<int>{12, 11}; }};
  for (const char* view : {"zoom4", "zoom9"}) {
    SCOPED_TRACE(view);
    engine::HintPick p = hintListBook().pick(view, withBattery);
    // The row is dereferenced below, so a null one must stop the test here; that also skips the
    // views still to come.
    ASSERT_NE(p.row, nullptr);
    EXPECT_EQ(p.item, 2);
    // The id is worked out from the row and the item found: item 2 gives 102, the same 100 + item
    // that Item() expects.
    EXPECT_EQ(engine::endOf(*p.row, p.item).zoomID, 102);
    p = hintListBook().pick(view, without);
    ASSERT_NE(p.row, nullptr);
    // Some other rule must still answer, so the row may not be null, but it must not be the strip
    // scan.
    EXPECT_NE(p.row->kind, HintKind::SlotScan);
  }
}

}  // namespace
}  // namespace lf::level12
