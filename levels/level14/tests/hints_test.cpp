// Level 14's hint lists: which hint the button picks in a view for a state of play and a strip,
// with the charge id it is paid under (the rooms' scans are shown by the walkthrough's hint
// points).
#include "levels/level14/hints.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/levels/hint_expect.h"
#include "tests/levels/solution_flags.h"

namespace lf::level14 {
namespace {

using engine::HintKind;
using engine::Opener;

// The flags in the order the walkthrough sets them.
constexpr std::array<std::string_view, 69> kSolution{
    "Ahit2",          "battery1_taken", "battery2_taken",  "batteryhit1",   "batteryhit2",
    "batteryhit",     "puzzlesolved1",  "knief_taken",     "i5_Hit",        "Bhit1",
    "puzzlesolved2",  "battle_taken",   "funnel_taken",    "liquid_taken",  "paper_taken",
    "Ahit3",          "i8_Hit",         "i9_Hit",          "asid_taken",    "Ahit1",
    "gun_taken",      "i7_Hit",         "Asidgun_taken",   "i2_Hit",        "orangekey_taken",
    "i16_Hit",        "Chit5",          "book_taken",      "Bhit5",         "puzzlesolved3",
    "class_taken",    "i12_Hit",        "puzzlesolved4",   "key1_taken",    "toys1_taken",
    "toys2_taken",    "toys3_taken",    "toys4_taken",     "toys5_taken",   "i20_Hit",
    "i21_Hit",        "i22_Hit",        "i18_Hit",         "i19_Hit",       "Chit1",
    "Chit3",          "key2_taken",     "carret_taken",    "i23_Hit",       "mobile_taken",
    "Ahit13",         "Ahit10",         "Ahit11",          "Ahit12",        "puzzlesolved5",
    "key3_taken",     "keyhit1",        "keyhit2",         "keyhit3",       "keyhitover",
    "magnet_taken",   "i25_Hit",        "key5_taken",      "i17_Hit",       "task1",
    "task2",          "task3",          "Bhit6",           "Ahit4"};

// A case names a single flag, and the set it stands for comes from the order of kSolution. Moving
// an entry in that array therefore changes the state behind each case that names a flag near it,
// even though the case's own line stays the same.
leveltest::FlagSet playedUpTo(std::string_view last) {
  return leveltest::flagsThrough(kSolution, last);
}

using Expect = leveltest::ExpectedHint;
// `button` is a place in kCloseUpOrder and `room` must be the room of that place: 15 is "zoom4" in
// "main2", 21 is "zoom3" in "main3". `charge` is separate, since a path can be paid under another
// id: zoom3 with battery2_taken points along path 15 but charges 21.
Expect To(std::string_view room, int button, int charge, Opener o = Opener::None) {
  return {HintKind::RoomPath, button, charge, room, o};
}
// The braces fill the room with an empty value, so that the opener lands in its own field.
Expect Item(int item, int charge, Opener o = Opener::None) {
  return {HintKind::Inventory, item, charge, {}, o};
}
// Room and opener keep their defaults, and the test compares those too: a card row that named a
// room would fail.
Expect Panel(int n, int charge) { return {HintKind::Card, n, charge}; }
// With no charge given, the default is what the picked row's id has to equal; this is how the
// table says that a hint is free.
Expect Hand(int frame) { return {HintKind::Pointer, frame}; }
Expect Back() { return {HintKind::BackButton}; }

// One state of play and the hint expected from it. Cases share nothing, so they can be added or
// reordered freely.
struct Case {
  const char* view;
  // A flag name from kSolution, not the name of a walkthrough step.
  std::string_view playedTo;
  // Written by hand, not derived from `playedTo`: a case may hold an item that its flags never
  // took, or leave out one they did. zoom16 after book_taken expects item 11 with an empty strip,
  // so that hint rests on the flags alone.
  std::vector<int> strip;      // the items of the strip's visible slots, in slot order
  std::optional<Expect> hint;  // nullopt: nothing is shown
  const char* what;
};

TEST(level14_hints, chosen_hint_and_charge_for_states_of_play) {
  // The three zoom24 cases after toys2_taken differ only in the strip. With {5, 21, 9, 18} the
  // scan passes over 5 and stops at 21, charge 102; with {18} it gives 18, charge 100; with no
  // bear held the hint becomes path 12, "zoom21" in "main2".
  const Case cases[] = {
      {"zoom2", "", {}, Hand(5), "the cover to slide, free"},
      {"zoom3", "battery2_taken", {3}, To("main2", 15, 21), "to the holder, under the box's id"},
      {"zoom3", "batteryhit", {}, To("main3", 24, 21), "to the knife lock, under the box's id"},
      {"zoom4", "", {3}, Item(3, 100), "a battery held: its slot, whatever the flags"},
      {"zoom4", "Ahit2", {}, To("main3", 21, 21), "no battery held: the common opening"},
      {"zoom4", "puzzlesolved1", {}, std::nullopt, "nothing left here"},
      {"zoom6", "batteryhit2", {}, Panel(1, 4002), "the knife lock's card"},
      {"zoom7", "knief_taken", {5}, Item(5, 70), "the knife, under the id 70"},
      {"zoom8", "i5_Hit", {}, To("main3", 22, 22), "what the rope let down"},
      {"zoom9", "battle_taken", {}, Back(), "the bottle taken: back, free"},
      {"iner1", "Ahit3", {}, Item(6, 5555, Opener::ShowAndLeave), "the bottle, from outside"},
      {"iner1", "i8_Hit", {}, std::nullopt, "nothing once the funnel is in"},
      {"iner2", "paper_taken", {}, Item(8, 5555), "the funnel, under the bottle's id"},
      {"iner2", "i8_Hit", {}, Item(9, 777), "the liquid"},
      {"iner3", "", {}, To("main3", 21, 21, Opener::Show), "the opening, slot shown first"},
      {"iner3", "i8_Hit", {}, Item(6, 5555, Opener::ShowAndLeave), "the bottle before the acid"},
      {"zoom13", "i9_Hit", {}, Item(6, 7033), "the bottle, under 7033"},
      {"zoom13", "i7_Hit", {}, Item(1, 880), "the gun to take out, under 880"},
      {"zoom14", "i16_Hit", {}, To("main1", 8, 8), "otherwise: the tiles"},
      {"zoom15", "i16_Hit", {}, Panel(3, 4100), "the tile card"},
      {"zoom16", "orangekey_taken", {}, To("main2", 17, 17), "the shared rules of 15-24"},
      {"zoom16", "book_taken", {}, Item(11, 7550), "the book to read"},
      {"zoom17", "class_taken", {}, Item(12, 7033), "the glass, under the id of zoom13's bottle"},
      {"zoom17", "puzzlesolved4", {}, std::nullopt, "nothing left here"},
      {"zoom18", "i12_Hit", {}, Panel(5, 580), "the key lock's card"},
      {"zoom24", "toys2_taken", {5, 21, 9, 18}, Item(21, 102), "the first bear in slot order"},
      {"zoom24", "toys2_taken", {18}, Item(18, 100), "bear 18"},
      {"zoom24", "toys2_taken", {}, To("main2", 12, 12), "no bear held: the next one"},
      {"zoom24", "key2_taken", {}, To("main1", 10, 10), "solved: always the key box"},
      {"zoom25", "toys5_taken", {}, To("main1", 9, 1), "to the shelf under the id 1"},
      {"zoom25", "i20_Hit", {}, To("main1", 9, 9), "then under 9"},
      {"zoom25", "Chit3", {}, Hand(28), "the key, free"},
      {"zoom27", "carret_taken", {23}, Item(23, 880), "the carrot, under 880"},
      {"iner5", "mobile_taken", {}, Panel(8, 40400), "no button lit"},
      {"iner5", "Ahit13", {}, Panel(8, 40501), "l1 lit: the same card, another id"},
      {"iner5", "Ahit12", {}, To("main1", 7, 7, Opener::Show), "all four: the lock, slot shown"},
      {"zoom28", "mobile_taken", {24}, Item(24, 808), "the mobile's buttons"},
      {"zoom28", "Ahit12", {}, Panel(7, 909), "the lock's card"},
      {"zoom29", "", {9, 26, 13}, Item(26, 102), "a toy key held, whatever is undone"},
      {"zoom29", "i9_Hit", {}, Item(6, 70), "the bottle under 70"},
      {"zoom29", "asid_taken", {}, To("main1", 6, 1), "the cover under the id 1"},
      {"zoom29", "mobile_taken", {}, Item(24, 24), "the mobile under 24"},
      {"zoom29", "keyhit3", {}, Hand(32), "the magnet, free"},
      {"zoom30", "asid_taken", {}, To("main1", 6, 6), "the cover under 6"},
      {"zoom30", "key3_taken", {}, To("main3", 27, 27), "to the toy keys"},
      {"zoom30", "magnet_taken", {25}, Item(25, 3364), "the magnet"},
      {"zoom31", "Ahit3", {}, Item(6, 5555), "the bottle, under the inner views' id"},
      {"zoom31", "key5_taken", {17}, Item(17, 44447), "the last key"},
      {"zoom31", "i17_Hit", {}, Back(), "used: back, free"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " after " + std::string(c.playedTo) + ": " + c.what);
    const auto flags = playedUpTo(c.playedTo);
    // The flag lookup holds `flags` by reference, so the set has to stay alive until pick returns.
    const engine::HintReader reader{
        .cond = {.flag = [&](std::string_view f) { return flags.find(f) != flags.end(); }},
        .slots = [&c] { return c.strip; }};
    const engine::HintPick p = hintListBook().pick(c.view, reader);
    if (!c.hint) {
      // Showing nothing has two accepted forms: no row picked, or a row whose kind is Nothing.
      EXPECT_TRUE(!p.row || p.row->kind == HintKind::Nothing);
      continue;
    }
    // A failure here leaves the whole test, so the cases after it do not run; the EXPECT checks
    // below let the loop go on.
    ASSERT_NE(p.row, nullptr);
    // Frame and charge are worked out from the row together with the picked item, because one
    // scanning row can end differently for each item: 102 for bear 21, 100 for bear 18.
    const engine::HintEnd end = engine::endOf(*p.row, p.item);
    // A strip scan ends on an item's slot just as a fixed inventory row does, so both count as
    // Inventory. The table cannot tell which of the two gave the hint.
    const bool inventory = p.row->kind == HintKind::SlotScan;
    EXPECT_EQ(inventory ? HintKind::Inventory : p.row->kind, c.hint->kind);
    EXPECT_EQ(end.frame, c.hint->frame);
    EXPECT_EQ(end.zoomID, c.hint->charge);
    EXPECT_EQ(p.row->room, c.hint->room);
    EXPECT_EQ(p.row->opener, c.hint->opener);
  }
}

// The close-up zoom1 and the frames around play have no list: the button shows nothing there.
TEST(level14_hints, views_without_a_list) {
  // Stricter than a nullopt case above: a list holding only a Nothing row would pass there but
  // fail here.
  for (const char* view : {"zoom1", "zoom5", "start", "game", "cong"})
    EXPECT_EQ(hintListBook().listFor(view), nullptr) << view;
}

}  // namespace
}  // namespace lf::level14
