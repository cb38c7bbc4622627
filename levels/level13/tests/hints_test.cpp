// Level 13's hint rules: which hint the button picks in a view for a state of play (the rooms'
// scans aside: the walkthrough's hint points show those), the trophy and piece tests, and what
// the engine draws for them on the shell double.
#include "levels/level13/hints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level13/logic.h"
#include "tests/levels/hint_expect.h"
#include "tests/levels/level_double.h"
#include "tests/levels/solution_flags.h"

namespace lf::level13 {
namespace {

using engine::HintKind;
using engine::HintRow;
using engine::Opener;

// The flags in the order a player sets them along the solution.
constexpr std::array<std::string_view, 60> kSolution{
    "trophy1_taken",      "paper_taken",      "trophy2_taken",   "i2_Hit",
    "glass_taken",        "i11_Hit",          "letters_corrected", "key2_taken",
    "i12_Hit",            "i1_Hit",           "tab_taken",       "mcard_taken",
    "i5_Hit",             "bird_corrected",   "switchbox_taken", "i6_Hit",
    "shapes_corrected",   "ball_taken",       "way_corrected",   "i7_Hit",
    "key1_taken",         "i8_Hit",           "piece1_taken",    "bag_taken",
    "bag_open",           "bagclue_seen",     "design3_corrected", "bobin_taken",
    "magnifier_taken",    "i15_Hit",          "letters2_corrected", "cd_taken",
    "switch_on",          "i16_Hit",          "music_on",        "nums_corrected",
    "piece2_taken",       "trophy3_taken",    "i3_Hit",          "cutter_taken",
    "i18_Hit",            "umberlla_taken",   "umberlla_open",   "umberllaclue_seen",
    "color_corrected",    "pin_taken",        "i20_Hit",         "lever_click",
    "num2_corrected",     "colorclue_seen",   "color_Clicked",   "piece3_taken",
    "i9_Hit",             "i17_Hit",          "i21_Hit",         "task1",
    "task2",              "task3",            "task1_show",      "task2_show"};

using Flags = leveltest::FlagSet;
// Builds a state of play from the start of kSolution up to and including `last`, so one name
// brings the earlier ones with it: playedUpTo("trophy2_taken") holds trophy1_taken, paper_taken
// and trophy2_taken. Moving a name within kSolution therefore changes the state of the cases that
// stop at or after it.
Flags playedUpTo(std::string_view last) { return leveltest::flagsThrough(kSolution, last); }

using Expect = leveltest::ExpectedHint;
// Repeats the split of roomOfIndex in scenes.h, but without its bounds: 0 gives "main1" and 28
// gives "main4", where roomOfIndex gives "". It is meant for frames 1 to 27 only.
std::string_view roomOf(int n) {
  // 27 has to be caught together with 8 to 11, before the last branch: 26 falls through to
  // "main4", while 27, the way to zoom1, belongs to "main2".
  return n <= 7 ? "main1" : n <= 11 || n == 27 ? "main2" : n <= 20 ? "main3" : "main4";
}
// The frame and the charge are separate numbers, since a list may charge a way under another
// number than its own frame. Way(12, 14) expects frame 12, which is zoom9 in kCloseUpOrder,
// charged as 14, with the room "main3" worked out from the 12.
Expect Way(int n, int charge) { return {HintKind::RoomPath, n, charge, roomOf(n)}; }
// The same expectation for the views opened from an item (iner1 to iner5), with the opener added
// as the fifth field.
Expect InnerWay(int n, int charge) { return {HintKind::RoomPath, n, charge, roomOf(n), Opener::Show}; }
// Gives the kind and number only; the other fields keep ExpectedHint's defaults. The numbers do
// not follow the order of taking: the second trophy is hint 3 and the third is hint 2, both here
// and in the ways of zoom8 and zoom18.
Expect Scene(int n) { return {HintKind::Scene, n}; }
// `item` is the item number listed in state.h, not a slot position. The charge depends on the
// view: the same trophy, item 1, is charged 16 in zoom1 and 53 in zoom18.
Expect Item(int item, int charge) { return {HintKind::Inventory, item, charge}; }
Expect Card(int card, int charge) { return {HintKind::Card, card, charge}; }
Expect Hand(int frame) { return {HintKind::Pointer, frame}; }
// Has no frame or charge to check: it is the answer in close-ups whose own work is finished, such
// as zoom2 once the memory card is taken.
Expect Back() { return {HintKind::BackButton}; }

// One row of the table: a view and a state going in, the expected pick coming out. The rows fill
// the fields by position, so a new field has to go at the end and needs a default, or the existing
// rows stop matching.
struct Case {
  const char* view;
  // A flag missing from this set reads as false, so {} is a fresh game.
  Flags flags;
  std::optional<Expect> hint;  // nullopt: the list decides nothing (the room's scan, or nothing)
  const char* what;
  // Left empty, it keeps the piece rule of zoom25 out of play, so those rows test the walk through
  // the solution. The next test covers a strip with a piece in it.
  std::vector<int> strip = {};  // the items the strip's visible slots show
};

// Adds flags out of the solution's order, for states playedUpTo cannot build: with({},
// {"trophy3_taken"}) has the third trophy without the first two. `f` is a copy, so the caller's
// set stays as it was, and adding a flag that is already there changes nothing for the reader.
Flags with(Flags f, std::initializer_list<const char*> more) {
  for (const char* m : more) f.emplace(m);
  return f;
}

TEST(level13_hints, chosen_hint_for_states_of_play) {
  // task2_show is the last name of kSolution, so this state has the whole solution behind it.
  const Flags all = playedUpTo("task2_show");
  // Rows are independent and may stand in any order. Some need a state outside the solution to pin
  // one rule: in zoom4, trophy1_taken alone leads to the paper, Way(12, 12), while adding
  // tab_taken jumps to the memory card, Way(13, 13). playedUpTo("tab_taken") could not show this,
  // because it already includes paper_taken.
  const Case cases[] = {
      // The rooms' own rows.
      {"main1", {}, Scene(1), "the first trophy"},
      {"main1", playedUpTo("trophy1_taken"), Scene(3), "then the second"},
      {"main1", playedUpTo("trophy2_taken"), Scene(2), "then the third"},
      {"main1", playedUpTo("trophy3_taken"), std::nullopt, "the scan 4-7 goes on"},
      {"main2", {}, Scene(27), "the way into zoom1 until the tab is taken"},
      {"main2", playedUpTo("tab_taken"), std::nullopt, "then the scan"},
      {"main3", {}, Way(12, 14), "the paper, charged as 14"},
      {"main3", playedUpTo("mcard_taken"), Way(14, 14), "the magnifier next"},
      {"main3", playedUpTo("key2_taken"), Way(13, 14), "paper, glass and key done: the card"},
      {"main3", all, std::nullopt, "every row done: the scan"},
      {"main4", {}, Way(24, 14), "the cutter"},
      {"main4", playedUpTo("pin_taken"), Way(26, 14), "the watch not wound"},
      {"main4", with(playedUpTo("lever_click"), {"music_on"}), Way(22, 14), "the colour clue"},
      // The trophy test.
      {"zoom1", {}, Way(1, 14), "no trophy yet: to the first, charged as 14"},
      {"zoom1", playedUpTo("trophy1_taken"), Item(1, 16), "a trophy taken: put it here"},
      {"zoom1", with({}, {"trophy3_taken"}), Item(1, 16), "any trophy will do"},
      {"zoom1", with(playedUpTo("trophy1_taken"), {"i1_Hit"}), Hand(2), "placed: take the tab"},
      {"zoom1", with({}, {"i1_Hit", "tab_taken"}), Back(), "the tab taken"},
      {"zoom8", {}, Way(3, 3), "to the second trophy"},
      {"zoom8", playedUpTo("i2_Hit"), Hand(7), "placed: take the glass"},
      {"zoom18", {}, Way(2, 2), "to the third trophy"},
      {"zoom18", playedUpTo("trophy3_taken"), Item(1, 53), "a trophy under the view's own id"},
      {"zoom18", playedUpTo("i3_Hit"), Hand(18), "placed: take the cutter"},
      {"zoom18", playedUpTo("cutter_taken"), Back(), "done"},
      // The close-ups' lists.
      {"zoom2", {}, Hand(3), "the memory card"},
      {"zoom2", playedUpTo("mcard_taken"), Back(), "taken"},
      {"zoom3", playedUpTo("tab_taken"), Way(13, 13), "R9: the memory card"},
      {"zoom3", playedUpTo("mcard_taken"), Item(4, 16), "R10: the tab opens its view"},
      {"zoom3", playedUpTo("i5_Hit"), Card(1, 460), "the bird lock's card"},
      {"zoom3", playedUpTo("bird_corrected"), Hand(4), "the switch box"},
      {"zoom4", with({}, {"trophy1_taken", "tab_taken"}), Way(13, 13),
       "the tab taken: R2 to R8 passed over, R9 next"},
      {"zoom4", playedUpTo("trophy1_taken"), Way(12, 12), "the tab not taken: R2"},
      {"zoom4", playedUpTo("switchbox_taken"), Item(6, 16), "the switch box here"},
      {"zoom4", playedUpTo("i6_Hit"), Way(11, 11), "to the shape lock"},
      {"zoom4", playedUpTo("shapes_corrected"), std::nullopt, "nothing"},
      {"zoom5", playedUpTo("i6_Hit"), Card(2, 13), "the shape lock's card"},
      {"zoom6", playedUpTo("ball_taken"), Card(3, 130), "the path board's card"},
      {"zoom6", playedUpTo("way_corrected"), Item(7, 750), "the ball on the board"},
      {"zoom6", playedUpTo("i7_Hit"), Hand(11), "the key"},
      {"zoom7", playedUpTo("i5_Hit"), Way(10, 10), "R11 under zoom7's own number"},
      {"zoom7", playedUpTo("ball_taken"), Way(5, 5), "R14 likewise"},
      {"zoom7", playedUpTo("key1_taken"), Item(8, 29), "the key into the drawer"},
      {"zoom7", playedUpTo("i8_Hit"), Hand(25), "the first piece"},
      {"zoom9", {}, Hand(8), "the paper"},
      {"zoom10", playedUpTo("glass_taken"), Item(10, 16), "R5: the glass opens its view"},
      {"zoom10", playedUpTo("i11_Hit"), Card(4, 46), "the big digit lock's card"},
      {"zoom11", playedUpTo("i11_Hit"), Way(17, 16), "R6 under zoom11's number"},
      {"zoom11", playedUpTo("key2_taken"), Item(12, 16), "the key into the door"},
      {"zoom11", playedUpTo("i12_Hit"), Hand(10), "the open door, every time"},
      {"zoom11", all, Hand(10), "also at the end"},
      {"zoom12", playedUpTo("i12_Hit"), Hand(12), "the bag"},
      {"zoom13", playedUpTo("bag_taken"), Item(13, 16), "R19: the bag opens its view"},
      {"zoom13", playedUpTo("bagclue_seen"), Card(5, 800), "the design lock's card"},
      {"zoom14", {}, Hand(14), "the magnifier"},
      {"zoom15", playedUpTo("i15_Hit"), Card(6, 49), "the small digit lock's card"},
      {"zoom16", playedUpTo("cd_taken"), Hand(24), "switch the player on"},
      {"zoom16", playedUpTo("switch_on"), Item(16, 51), "the disc into it"},
      {"zoom16", all, Way(23, 23), "every rule done: the way to zoom17"},
      {"zoom17", playedUpTo("i16_Hit"), Card(7, 600), "the number lock's card"},
      {"zoom19", playedUpTo("cutter_taken"), Item(18, 54), "the cutter on the case"},
      {"zoom20", playedUpTo("umberlla_taken"), Item(19, 55), "R34: the umbrella opens its view"},
      {"zoom20", playedUpTo("umberllaclue_seen"), Card(8, 56), "the colour lock's card"},
      {"zoom21", playedUpTo("pin_taken"), Item(20, 56), "the lever into the watch"},
      {"zoom21", playedUpTo("i20_Hit"), Hand(22), "wind it"},
      {"zoom21", playedUpTo("lever_click"), Way(22, 20), "wound: R39 under zoom21's number"},
      {"zoom22", playedUpTo("lever_click"), Card(9, 57), "the second number lock's card"},
      {"zoom22", playedUpTo("num2_corrected"), Way(18, 27), "solved: R41, the colour buttons"},
      {"zoom22", all, std::nullopt, "nothing"},
      {"zoom23", playedUpTo("num2_corrected"), Way(22, 22), "R40 under zoom23's number"},
      {"zoom23", playedUpTo("colorclue_seen"), Card(10, 58), "the colour buttons' card"},
      {"zoom23", playedUpTo("color_Clicked"), Hand(23), "the third piece"},
      // The exit door with no piece in the strip: the whole way.
      {"zoom25", {}, Way(1, 1), "from the start"},
      {"zoom25", playedUpTo("i16_Hit"), Way(23, 17), "the number lock"},
      {"zoom25", playedUpTo("num2_corrected"), Way(22, 27), "only the colour clue missing"},
      {"zoom25", playedUpTo("color_Clicked"), Way(18, 27), "only the third piece missing"},
      // The inner views: their ways show the opening item's slot again first.
      {"iner1", {}, InnerWay(13, 13), "to the memory card"},
      {"iner1", playedUpTo("mcard_taken"), Item(5, 60), "the card on the tab"},
      {"iner1", playedUpTo("i5_Hit"), InnerWay(10, 10), "to the bird lock"},
      {"iner2", {}, InnerWay(12, 12), "to the paper"},
      {"iner2", playedUpTo("paper_taken"), Item(11, 61), "the paper on the glass"},
      {"iner2", playedUpTo("i11_Hit"), InnerWay(17, 17), "to the big digit lock"},
      {"iner3", {}, Hand(15), "open the bag"},
      {"iner3", playedUpTo("bag_open"), InnerWay(9, 9), "to the bobbin"},
      {"iner4", {}, InnerWay(14, 14), "to the magnifier"},
      {"iner4", playedUpTo("magnifier_taken"), Item(15, 50), "the magnifier on the bobbin"},
      {"iner4", playedUpTo("i15_Hit"), InnerWay(20, 20), "to the disc"},
      {"iner5", {}, Hand(21), "open the umbrella"},
      {"iner5", playedUpTo("umberlla_open"), InnerWay(21, 21), "to the watch lever"},
      {"iner5", all, std::nullopt, "nothing"},
      // Views without a list.
      {"zoom24", {}, std::nullopt, "no list"},
      {"iner8", {}, std::nullopt, "no such view"},
  };
  for (const Case& c : cases) {
    // The rows share the same checks, so a failure would otherwise not tell which row it came
    // from. The trace lasts for one pass of the loop.
    SCOPED_TRACE(std::string(c.view) + ": " + c.what);
    // Stands in for the running game: the list sees flags and strip only through these two
    // callbacks. They refer to `c` rather than copy it, so the reader must not outlive this pass.
    const engine::HintReader reader{
        .cond = {.flag = [&](std::string_view f) { return c.flags.find(f) != c.flags.end(); }},
        .slots = [&] { return c.strip; }};
    const engine::HintPick pick = hintListBook().pick(c.view, reader);
    // A null row covers three cases that this check cannot tell apart: a room whose own rows are
    // done and whose scan takes over, a close-up with nothing left to say, and a view without a
    // list, such as zoom24.
    if (!c.hint) {
      EXPECT_EQ(pick.row, nullptr);
      // Needed because `c.hint` is empty here and must not be dereferenced below.
      continue;
    }
    leveltest::expectHint(pick.row, *c.hint);
  }
}

// zoom25 gives the piece's item hint whenever a piece is in the strip, before any other rule,
// one id for all three pieces; without one it walks the solution.
TEST(level13_hints, a_piece_in_the_strip_comes_first_at_the_exit_door) {
  // Three states that would lead to different places without a piece in the strip: a fresh game,
  // the first piece taken, and the third taken, which by the solution's order includes the first
  // two. Getting the same answer for them shows that the strip is looked at before the flags.
  for (const Flags& flags : {Flags{}, playedUpTo("piece1_taken"), playedUpTo("piece3_taken")}) {
    // The piece, item 9, stands third, behind the tab (4) and a 0, and before a trophy (1), so a
    // rule that looked only at the first slot would fail here.
    const engine::HintReader reader{
        .cond = {.flag = [&](std::string_view f) { return flags.find(f) != flags.end(); }},
        .slots = [] { return std::vector<int>{4, 0, 9, 1}; }};
    const engine::HintPick pick = hintListBook().pick("zoom25", reader);
    // Must be an ASSERT, which leaves the test on failure: the row is dereferenced a few lines
    // down.
    ASSERT_NE(pick.row, nullptr);
    // The matching item is reported beside the row, and endOf needs both to work out where the
    // hint ends.
    EXPECT_EQ(pick.item, 9);
    const engine::HintEnd end = engine::endOf(*pick.row, pick.item);
    EXPECT_EQ(end.kind, engine::HintEnd::Kind::Inventory);
    EXPECT_EQ(end.frame, 9);
    // The charge stays 59 in the three states, however many pieces were taken.
    EXPECT_EQ(end.zoomID, 59);
  }
  // A piece's slot out of sight (hidden) does not count.
  const engine::HintReader none{.cond = {.flag = [](std::string_view) { return false; }},
                                .slots = [] { return std::vector<int>{4, 0}; }};
  // With the flags false and no 9 in the strip, the pick falls back to the walk and gives its
  // first step, as the table's fresh zoom25 row does.
  const engine::HintPick pick = hintListBook().pick("zoom25", none);
  ASSERT_NE(pick.row, nullptr);
  EXPECT_EQ(pick.row->kind, HintKind::RoomPath);
  // Frame 1 is the first trophy on main1's shelf, where the solution begins.
  EXPECT_EQ(pick.row->frame, 1);
}

}  // namespace
}  // namespace lf::level13
