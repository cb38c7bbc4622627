// Level 3's hint lists: what one press of the hint button picks in a room or close-up for a state
// of play, and what it charges. Every expectation is written out from the level's hint order (a
// room, the glow's frame, the charge id), never read back from the lists under test.
#include "levels/level03/hints.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lf::level03 {
namespace {

using engine::HintEnd;
using Kind = HintEnd::Kind;

// The flags that the solution's steps set, in solution order (S1 .. S23; S19 is the four
// diamonds on their board).
const std::vector<std::vector<std::string_view>> kSteps = {
    {"spray_taken"},  {"help_Seen"},      {"chisel_taken"},   {"hammer_taken"},
    {"key_taken"},    {"axe_taken"},      {"wheel1_taken"},   {"rod_taken"},
    {"i16_Hit"},      {"brush_taken"},    {"chair_Seen"},     {"wheel2_taken"},
    {"pyramid_Seen"}, {"diamond1_taken"}, {"diamond2_taken"}, {"knife_taken"},
    {"diamond3_taken"}, {"diamond4_taken"}, {"Ahit1", "Ahit2", "Ahit3", "Ahit4"},
    {"wheel3_taken"}, {"book_taken"},     {"escape_Seen"},    {"wheel4_taken"}};

// A state of play reduced to the two things a hint list reads: which flags are true and what the
// strip holds. A flag missing from `on` counts as false, so a misspelt name in a case raises no
// error and just reads as not done. The transparent `std::less<>` lets `count` look a string_view
// up without building a string.
struct State {
  std::set<std::string, std::less<>> on;
  std::vector<int> slots;  // the item each strip slot shows, in slot order (0: hidden)
};

// Steps S1 .. S`n` done, and the further flags `more`.
State stepsDone(int n, std::initializer_list<std::string_view> more = {}) {
  // The steps are cumulative: `stepsDone(3)` holds spray_taken, help_Seen and chisel_taken, and
  // `stepsDone(19)` adds all four Ahit flags at once because S19 is one entry. Inserting a step
  // into kSteps therefore shifts the meaning of each larger `n` used below. `n` is not checked
  // against the table, so it must stay within 0 to 23.
  State s;
  for (int k = 0; k < n; ++k)
    for (auto f : kSteps[static_cast<size_t>(k)]) s.on.emplace(f);
  // A flag that a step already set may be repeated here without effect, since `on` is a set.
  for (auto f : more) s.on.emplace(f);
  return s;
}
// For cases that depend on a few flags only: zero steps, so nothing is true except what is listed.
State flags(std::initializer_list<std::string_view> on) { return stepsDone(0, on); }
// Takes the state by value, so it can wrap a `stepsDone` result and leave a named state such as
// `all` unchanged. States built without it have no slots at all, which reads as an empty strip.
State holding(State s, std::vector<int> slots) {
  s.slots = std::move(slots);
  return s;
}

// `frame` picks the glow and `id` what is charged, and they vary independently. The hammer is
// frame 21 of main3 both times, but charges 21 when asked for in main3 and 4 when asked for in
// iner2.
HintEnd glow(const char* room, int frame, int id) { return HintEnd::wayBack(room, frame, id); }
HintEnd item(int i, int id) { return HintEnd::inventory(i, id); }
// Every panel expectation charges the same id, 111, so only the panel's number tells these cases
// apart.
HintEnd panel(int k) { return HintEnd::card(k, 111); }
HintEnd hand(int n) { return HintEnd::pointer(n); }
HintEnd back() { return HintEnd::back(); }

// One row of the table: a view, the state it is pressed in and the expected outcome. `what` is
// only used to label a failure.
struct Case {
  const char* view;
  State state;
  std::optional<HintEnd> hint;  // nullopt: the list picks nothing (a room: its scan decides)
  const char* what;
};

// Runs one press as a pure lookup: the state is offered through a reader, the book picks the first
// fitting row for the view, and that row is turned into the end the player would see. No movie or
// logic clip is needed.
std::optional<HintEnd> press(const Case& c) {
  // Both lambdas hold `c` by reference, which is fine as long as the reader does not outlive this
  // call.
  engine::HintReader reader{
      .cond = {.flag = [&](std::string_view f) { return c.state.on.count(f) > 0; }},
      .slots = [&] { return c.state.slots; }};
  engine::HintPick pick = hintListBook().pick(c.view, reader);
  // No row is a valid answer, not an error: in a room it means the scan takes over, and in views
  // such as iner10 it means there is no hint.
  if (!pick.row) return std::nullopt;
  // The picked item is passed along because a row may leave the choice to the strip. With slots
  // {4, 0, 19, 17}, iner3 must answer 19: 4 is no wheel, 0 is hidden, and 19 stands before 17.
  return engine::endOf(*pick.row, pick.item);
}

TEST(level03_hints, the_hint_a_press_picks_and_charges) {
  // The solution's steps plus the item uses and moves that kSteps leaves out; i16_Hit is absent
  // here because S9 already sets it. It is not literally every flag: the code-lock and tile-puzzle
  // flags stay false, so a case that needs one has to name it.
  const State all = stepsDone(23, {"i9_Hit", "i10_Hit", "i11_Hit", "i13_Hit", "i14_Hit", "i15_Hit",
                                   "book_Move", "book_Seen", "Bsolved", "lever_Move"});
  // Neighbouring cases usually differ by one flag, to pin down the order of a chain. In iner2,
  // three steps give item 9; adding i9_Hit moves on to the hammer's glow; the fourth step gives
  // item 11; i11_Hit gives the hand; and the fifth step, key_taken, gives the back button. When a
  // chain changes, update the cases on both sides of the changed link.
  const Case cases[] = {
      // main1's own rows run before its scan.
      {"main1", flags({}), glow("main1", 4, 4), "the chisel's drawer first"},
      {"main1", flags({"letters_Moved", "i11_Hit"}), glow("main1", 4, 4),
       "letters moved: the chisel's drawer even before the key"},
      {"main1", flags({"chisel_taken", "diamond2_taken", "num1_Corrected"}), glow("main1", 3, 3),
       "six-dial drawer open, its wheel not taken"},
      {"main1", flags({"chisel_taken", "diamond2_taken", "D2_Moved"}), glow("main1", 2, 2),
       "brush drawer open"},
      {"main1", flags({"chisel_taken", "diamond2_taken", "brush_taken", "i11_Hit"}),
       glow("main1", 1, 1), "stone broken, key not taken"},
      {"main1", flags({"chisel_taken", "diamond2_taken"}), glow("main1", 2, 2), "brush to take"},
      {"main1", flags({"chisel_taken", "diamond2_taken", "brush_taken"}), std::nullopt,
       "room rows done: the scan decides"},
      {"main2", flags({}), std::nullopt, "main2 has only its scan"},
      {"main3", flags({}), glow("main3", 21, 21), "hammer"},
      {"main3", flags({"hammer_taken"}), glow("main3", 20, 20), "axe"},
      {"main3", flags({"hammer_taken", "axe_taken", "water_Moved"}), glow("main3", 14, 14),
       "chest open, diamond not taken"},
      {"main3", flags({"hammer_taken", "axe_taken"}), std::nullopt, "scan"},
      {"main4", flags({}), glow("main4", 19, 19), "glass cutter"},
      {"main4", flags({"rod_taken", "D3_Moved"}), glow("main4", 18, 18), "drawer open, diamond"},
      {"main4", flags({"rod_taken"}), std::nullopt, "scan"},
      // The close-ups.
      {"iner2", flags({}), glow("main3", 13, 1), "S1: the spray"},
      {"iner2", stepsDone(1), glow("main2", 8, 2), "S2: the code on the wall"},
      {"iner2", stepsDone(3), item(9, 1700), "chisel on the stone"},
      {"iner2", stepsDone(3, {"i9_Hit"}), glow("main3", 21, 4), "S4: the hammer"},
      {"iner2", stepsDone(4, {"i9_Hit"}), item(11, 1700), "hammer on the stone"},
      {"iner2", stepsDone(4, {"i9_Hit", "i11_Hit"}), hand(1), "take the key"},
      {"iner2", stepsDone(5, {"i9_Hit", "i11_Hit"}), back(), "done"},
      {"iner3", holding(stepsDone(5, {"i10_Hit"}), {4, 0, 19, 17}), item(19, 39),
       "key used: the wheel in the lowest visible slot first"},
      {"iner3", holding(stepsDone(0), {17}), glow("main3", 13, 1), "wheel held before the key"},
      {"iner3", stepsDone(5), item(10, 1700), "the key into the door"},
      {"iner3", stepsDone(21, {"i10_Hit"}), back(), "book taken, not opened: back"},
      {"iner3", stepsDone(21, {"i10_Hit", "book_Move", "book_Seen"}), glow("main2", 9, 17),
       "S22: the escape plan"},
      {"iner3", all, back(), "done"},
      {"iner4", stepsDone(5), glow("main1", 6, 19), "key not in its door yet"},
      {"iner4", stepsDone(23, {"i10_Hit", "book_Move", "book_Seen"}), glow("main1", 6, 20),
       "wheels not on their board"},
      {"iner4", stepsDone(23, {"i10_Hit", "book_Move", "book_Seen", "Bsolved"}), hand(2),
       "pull the lever"},
      {"iner4", all, std::nullopt, "nothing left"},
      {"iner5", holding(stepsDone(0), {0, 5}), item(5, 105), "a held diamond before the pyramid"},
      {"iner5", stepsDone(0), glow("main4", 16, 12), "S13: the pyramid"},
      {"iner5", stepsDone(14), glow("main1", 4, 3), "S15 after S13, S14, S1, S2 (S3 done)"},
      {"iner5", stepsDone(18), glow("main1", 5, 101), "every diamond placed"},
      {"iner6", flags({}), panel(1), "colour tiles"},
      {"iner6", flags({"color_Solved"}), glow("main1", 2, 21), "solved: the brush drawer"},
      {"iner7", flags({}), glow("main4", 15, 16), "S21: the book"},
      {"iner7", flags({"book_taken", "escape_Seen"}), item(1, 1700), "read the book"},
      {"iner7", flags({"book_taken", "escape_Seen", "book_Move", "book_Seen"}), panel(2),
       "the six dials"},
      {"iner7", flags({"book_taken", "escape_Seen", "book_Move", "book_Seen", "num1_Corrected"}),
       glow("main1", 3, 18), "open: its drawer"},
      {"iner8", stepsDone(2), panel(3), "the four dials"},
      {"iner8", stepsDone(2, {"num2_Corrected"}), glow("main1", 4, 3), "open: its drawer"},
      {"iner9", stepsDone(1), item(4, 1700), "spray on the wall"},
      {"iner9", stepsDone(1, {"i4_Hit"}), glow("main1", 4, 3), "wall sprayed"},
      {"iner11", flags({}), glow("main1", 2, 21), "S10: the brush"},
      {"iner11", flags({"brush_taken"}), item(13, 1700), "brush on the chair"},
      {"iner11", flags({"brush_taken", "i13_Hit"}), glow("main4", 17, 9), "chair brushed"},
      {"iner12", flags({"book_taken"}), item(1, 101), "the book under id 101 here"},
      {"iner12", flags({"book_taken", "book_Move", "book_Seen"}), glow("main1", 3, 18), "read"},
      {"iner13", flags({}), glow("main2", 22, 14), "S16: the knife"},
      {"iner13", flags({"knife_taken"}), item(14, 1700), "knife on the case"},
      {"iner13", flags({"knife_taken", "i14_Hit"}), hand(3), "take the diamond"},
      {"iner13", flags({"knife_taken", "i14_Hit", "diamond3_taken"}), back(), "done"},
      {"iner14", flags({}), hand(4), "move the dust"},
      {"iner14", flags({"dust_Move"}), hand(5), "take the spray"},
      {"iner14", flags({"dust_Move", "spray_taken"}), back(), "done"},
      {"iner15", flags({}), glow("main3", 20, 6), "S6: the axe"},
      {"iner15", flags({"axe_taken"}), item(15, 1700), "axe on the crate"},
      {"iner15", flags({"axe_taken", "i15_Hit"}), hand(6), "take the wheel"},
      {"iner15", flags({"axe_taken", "i15_Hit", "wheel1_taken"}), back(), "done"},
      {"iner19", flags({}), glow("main4", 16, 12), "S13: the pyramid first"},
      {"iner19", flags({"pyramid_Seen"}), panel(4), "the arrow lock"},
      {"iner19", flags({"pyramid_Seen", "Puzzle_true"}), glow("main3", 14, 13), "open: the chest"},
      {"iner20", flags({}), glow("main4", 19, 8), "S8: the glass cutter"},
      {"iner20", flags({"rod_taken"}), item(16, 1700), "cutter on the glass"},
      {"iner20", flags({"rod_taken", "i16_Hit"}), glow("main1", 2, 21), "S10: the brush"},
      {"iner20", flags({"rod_taken", "i16_Hit", "brush_taken"}), glow("main2", 10, 10),
       "S11: the chair"},
      {"iner20", flags({"rod_taken", "i16_Hit", "brush_taken", "chair_Seen"}), panel(5),
       "the two dials"},
      {"iner20", flags({"rod_taken", "i16_Hit", "brush_taken", "chair_Seen", "num6_Corrected"}),
       hand(7), "take the wheel"},
      {"iner20",
       flags({"rod_taken", "i16_Hit", "brush_taken", "chair_Seen", "num6_Corrected",
              "wheel2_taken"}),
       back(), "done"},
      {"iner21", flags({}), hand(8), "open the book"},
      {"iner21", flags({"book_Move"}), glow("main1", 3, 18), "opened: the six-dial drawer"},
      {"iner22", flags({}), panel(6), "picture tiles"},
      {"iner22", flags({"image_Solved"}), glow("main4", 15, 11), "solved"},
      {"iner23", flags({}), glow("main3", 14, 13), "always the chest"},
      {"iner23", all, glow("main3", 14, 13), "always the chest, whatever the flags"},
      {"iner24", flags({}), hand(9), "take the book"},
      {"iner24", flags({"book_taken"}), back(), "done"},
      // Views the inventory opens and scenes without a chain show nothing.
      {"iner10", flags({}), std::nullopt, "clue view"},
      {"iner17", flags({}), std::nullopt, "pot view"},
      {"iner18", flags({}), std::nullopt, "scroll view"},
      {"main5", flags({}), std::nullopt, "further scene"},
  };
  for (const Case& c : cases) {
    // All cases share one test, so the trace is what names the failing view and situation.
    SCOPED_TRACE(std::string(c.view) + ": " + c.what);
    std::optional<HintEnd> got = press(c);
    // Guards the dereferences below: past this line either both sides hold a hint or neither does.
    // Being an ASSERT, a mismatch ends the whole test, and later cases are not run until it is
    // resolved.
    ASSERT_EQ(got.has_value(), c.hint.has_value());
    if (!got) continue;
    // The kind is compared as an int so that a failure prints a readable number for the scoped
    // enum.
    EXPECT_EQ(static_cast<int>(got->kind), static_cast<int>(c.hint->kind));
    EXPECT_EQ(got->room, c.hint->room);
    EXPECT_EQ(got->frame, c.hint->frame);
    // `zoomID` carries the charge id. Without this check two hints with the same glow would pass
    // for each other, such as iner4's frame 6 of main1, charged 19 before the key is used and 20
    // while the wheels are missing.
    EXPECT_EQ(got->zoomID, c.hint->zoomID);
  }
}

// A press that finds the book taken but not read points at the back button and leaves the
// book's inventory hint due under id 1700 for the room the player goes back to; the reading
// views first go back to where they were opened from.
TEST(level03_hints, the_book_hint_is_left_due_or_leaves_its_view) {
  // Returns the row itself rather than its end, because the opener and the charge left due are
  // read from the row. The pointer is used after the reader is gone, so the rows must live in the
  // book and not in the reader.
  const auto row = [](const char* view, const State& s) {
    engine::HintReader reader{.cond = {.flag = [&](std::string_view f) { return s.on.count(f) > 0; }},
                              .slots = [] { return std::vector<int>{}; }};
    return hintListBook().pick(view, reader).row;
  };
  // iner3 asks for the book before the escape plan (S22), iner4 after it.
  for (auto [view, done] : {std::pair{"iner3", 21}, std::pair{"iner4", 22}}) {
    SCOPED_TRACE(view);
    // Both states have book_taken and i10_Hit but neither book_Move nor book_Seen, which is the
    // "taken, not read" situation. Step 22 adds escape_Seen, so iner4 gets past the escape plan
    // and reaches its book row.
    const engine::HintRow* r = row(view, stepsDone(done, {"i10_Hit"}));
    // Stops before the null row would be dereferenced if the list picked nothing.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, engine::HintKind::BackButton);
    // On this back-button row the frame is 1, the same number the table above uses for the book in
    // `item(1, 1700)`. The table's `back()` cases do not spell out this number or the charge, so
    // they are checked here.
    EXPECT_EQ(r->frame, 1);
    EXPECT_EQ(r->chargeId, 1700);
  }
  for (const char* view : {"iner7", "iner12"}) {
    SCOPED_TRACE(view);
    // One state serves both views, with escape_Seen set so that the unread book is what remains to
    // ask for. Only the opener is compared, since the charges differ: 1700 in iner7 and 101 in
    // iner12.
    const engine::HintRow* r = row(view, flags({"book_taken", "escape_Seen"}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->opener, engine::Opener::Leave);
  }
  // The counterpart to the two views above: with book_Move set, iner21 points to the six-dial
  // drawer in main1, and its row must use the Show opener instead of Leave.
  const engine::HintRow* opened = row("iner21", flags({"book_Move"}));
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->opener, engine::Opener::Show);
}

}  // namespace
}  // namespace lf::level03
