// Level 4's hint rules: which hint the button picks in a view for a state of play.
#include "levels/level04/hints.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "levels/level04/scenes.h"
#include "levels/level04/tests/solution.h"
#include "tests/levels/hint_expect.h"

namespace lf::level04 {
namespace {

using testing::Flags;
using testing::playedUpTo;

using Expect = leveltest::ExpectedHint;

// The path and the charge id are separate numbers. Path(5, 8, "main1") points at close-up 5 of
// `kCloseUpOrder`, zoom2, but is charged under id 8. Both are compared, so neither may be derived
// from the other.
Expect Path(int path, int charge, std::string_view room, Opener o = Opener::None) {
  return {HintKind::RoomPath, path, charge, room, o};
}
// Takes the charge id apart from the item for the same reason: item 16 is expected under id 160 in
// zoom19 and under 150 in zoom18.
Expect Item(int item, int charge, Opener o = Opener::None) {
  return {HintKind::Inventory, item, charge, {}, o};
}
// A card's charge id follows from its number, so Card(4) expects 400; `row_form` holds every card
// row to the same rule.
Expect Card(int card) { return {HintKind::Card, card, 100 * card}; }
// Pointers and the back button give no charge id and rely on the default of `Expect`; their rows
// must carry 0.
Expect Pointer(int p) { return {HintKind::Pointer, p}; }
Expect Back() { return {HintKind::BackButton}; }

// One expectation: in this view, with these flags set, this hint is chosen. `what` serves only to
// identify the case in a failure message.
struct Case {
  const char* view;
  Flags flags;
  std::optional<Expect> hint;  // nullopt: nothing shown, nothing charged
  const char* what;
};

// Works on its own copy, so the named states below can be reused as bases. Clearing comes after
// setting, so a flag given in both lists ends up cleared.
Flags with(Flags f, std::initializer_list<std::string_view> on,
           std::initializer_list<std::string_view> off = {}) {
  for (auto s : on) f.set(s);
  for (auto s : off) f.clear(s);
  return f;
}

// The cases pin exact rows, including charge ids that look irregular. Tidying an id in the hint
// tables will fail here, which is intended: the view, the target and the id are all part of the
// expected result.
TEST(level04_hints, chosen_hint_for_states_of_play) {
  // `playedUpTo` includes the step it names: after "small_Needle" the hint in zoom52 already moves
  // on to the big needle. With an empty name it gives the state at the start of play, where the
  // flags that main1 sets on showing, such as `cup_taken`, are already true. A bare `Flags{}`
  // lacks those, which is why zoom12 gives a different hint for each.
  const Flags needlesIn = playedUpTo("i1_Hit");
  // `D_Move` is set by hand, so the case holds wherever the solution itself places that step.
  const Flags toPhone = with(playedUpTo("mobile_taken"), {"D_Move"});
  const Flags toBattery = playedUpTo("i6_Hit");
  const Flags allMain1 = playedUpTo("i19_Hit");
  // Put together from the start state instead of following the solution: things in main2 are done
  // while `num_Seen2` and `fuse_taken` are still false. In that state main2 gives pointer 70; the
  // case that adds those two flags gives the back button.
  const Flags mainTwoSix = with(playedUpTo(""), {"dog_taken", "num_Seen3", "but_taken", "i5_Hit",
                                                 "battery_taken", "piece_taken"});
  const Flags toPiece = playedUpTo("piece_taken");
  const Flags toSeen3 = playedUpTo("num_Seen3");
  const Flags toCable = playedUpTo("cable_taken");

  // Several views are tried with one and the same state, so a difference in the result comes from
  // the view's own list. With `toPiece`, zoom19 and zoom18 both offer item 16 but under ids 160
  // and 150; at the start, close-up 1 is charged as 3501 from main1, 2 from zoom20 and 1 from
  // iner1.
  const Case cases[] = {
      {"zoom2", needlesIn, Card(2), "lock card while the clock is mended"},
      {"zoom1", needlesIn, Path(5, 8, "main1"), "clock done: on to zoom2 under id 8"},
      {"zoom1", with(Flags{}, {"small_Needle", "big_Needle"}), Pointer(7), "closed clock"},
      {"zoom1", playedUpTo("clock_Move"), Item(2, 50), "small needle first"},
      {"main1", playedUpTo(""), Path(1, 3501, "main1"), "first room hint"},
      {"main1", allMain1, std::nullopt, "main1 done"},
      {"iner8", playedUpTo(""), std::nullopt, "no list"},
      {"iner7", playedUpTo(""), std::nullopt, "no list"},
      {"zoom26", playedUpTo(""), std::nullopt, "further view"},
      {"zoom52", playedUpTo(""), Pointer(5), "small needle"},
      {"zoom52", playedUpTo("small_Needle"), Pointer(6), "big needle"},
      {"zoom52", playedUpTo("big_Needle"), Back(), "both taken"},
      {"main2", mainTwoSix, Pointer(70), "zoom24 seen but fuse missing"},
      {"main2", with(mainTwoSix, {"num_Seen2", "fuse_taken"}), Back(), "main2 done"},
      {"zoom15", toBattery, Path(4, 4, "main1"), "no row for num4 false"},
      {"iner4", with(toBattery, {"D_Move"}), Path(4, 4, "main1", Opener::Show), "no num4 row"},
      {"zoom8", toBattery, Card(4), "step list has the lock card"},
      {"iner1", playedUpTo(""), Path(1, 1, "main1", Opener::Show), "opener shown first"},
      {"iner1", playedUpTo("battery_taken"), Pointer(13), "phone cover closed"},
      {"iner1", playedUpTo("B_Move"), Item(6, 2000), "battery into the phone"},
      {"iner1", playedUpTo("num4_Corrected"), std::nullopt, "nothing left in iner1"},
      {"iner1", playedUpTo("i5_Hit"), Path(14, 17, "main2", Opener::Show), "id 17 for path 14"},
      {"iner4", toPhone, Item(7, 70, Opener::ShowAndLeave), "back out to mark the phone"},
      {"iner4", with(playedUpTo("lever_taken"), {"D_Move"}), Path(26, 26, "main3", Opener::Show),
       "to zoom15"},
      {"iner4", playedUpTo("D_Move"), Item(14, 140), "battery into the dog"},
      {"zoom13", toCable, Item(9, 90), "cable on its target"},
      {"zoom13", playedUpTo("num15_Corrected"), std::nullopt, "zoom13 spent"},
      {"zoom14", playedUpTo("i9_Hit"), Card(6), "lever lock card"},
      {"zoom14", playedUpTo("num15_Corrected"), Pointer(40), "take the lever"},
      {"zoom12", with(Flags{}, {}), Pointer(17), "cup not taken"},
      {"zoom12", playedUpTo(""), Back(), "cup taken"},
      {"zoom17", toPiece, Back(), "zoom17 done"},
      {"zoom17", playedUpTo("dog_taken"), Item(15, 150), "dog"},
      {"zoom19", with(toPiece, {"arrow_Seen", "clock_Seen"}), Card(9), "mobile lock card"},
      {"zoom19", playedUpTo("num9_Corrected"), Pointer(23), "take the mobile"},
      {"zoom19", toPiece, Item(16, 160), "item 16 under its own id"},
      {"zoom18", toPiece, Item(16, 150), "item 16 under the dog's id"},
      {"zoom18", with(playedUpTo("arrow_Seen"), {"num9_Corrected"}), std::nullopt, "no row"},
      {"zoom18", toBattery, Path(4, 4, "main1"), "flat list"},
      {"zoom22", toBattery, Path(4, 4, "main1"), "flat list"},
      {"zoom25", toBattery, Path(4, 4, "main1"), "flat list"},
      {"zoom22", toSeen3, Path(10, 10, "main1"), "on to zoom21"},
      {"zoom23", playedUpTo("i19_Hit"), Path(10, 10, "main1"), "still zoom21"},
      {"zoom24", toSeen3, Path(10, 10, "main1"), "same list as zoom23"},
      {"zoom20", playedUpTo(""), Path(1, 2, "main1"), "needle path under id 2"},
      {"zoom20", playedUpTo("clock_Seen"), Path(23, 1, "main3"), "id 1 for path 23"},
      {"zoom20", playedUpTo("mobile_phone"), Item(17, 170), "switch the mobile on"},
      {"zoom20", playedUpTo("M_Move"), Card(10), "puzzle card"},
      {"zoom20", playedUpTo("D1_Move"), Pointer(25), "take the fuse"},
      {"iner5", toPiece, Path(19, 19, "main3", Opener::Show), "see the clock first"},
      {"iner5", playedUpTo("clock_Seen"), Path(23, 23, "main3", Opener::Show), "then zoom19"},
      {"iner6", playedUpTo("mobile_phone"), Pointer(24), "switch it on"},
      {"iner6", playedUpTo("M_Move"), Path(24, 24, "main3", Opener::Show), "to the puzzle"},
      {"zoom21", toSeen3, Item(18, 180), "fuse into its socket"},
      {"zoom21", playedUpTo("i18_Hit"), Card(11), "last lock card"},
      {"zoom21", playedUpTo("key_taken2"), Back(), "zoom21 done"},
      {"zoom25", playedUpTo("num10_Corrected"), Path(10, 1, "main1"), "id 1 for path 10"},
      {"zoom25", playedUpTo("key_taken2"), Item(19, 190), "key into the door"},
      {"zoom25", allMain1, Back(), "door open"},
      {"zoom17", toCable, Path(25, 25, "main3"), "on to zoom13"},
      {"zoom21", toCable, Path(25, 25, "main3"), "on to zoom13"},
      {"zoom10", playedUpTo("i2_Hit"), Path(8, 1, "main1"), "id 1 for path 8"},
      {"zoom14", playedUpTo("i3_Hit"), Path(9, 1, "main1"), "id 1 for path 9"},
  };
  for (const auto& c : cases) {
    // A null row means that no hint is shown, either because the view has no list (iner8) or
    // because none of its rows fits the state (main1 once it is done).
    const HintRow* row = chooseHint(c.view, c.flags.reader());
    // Adds the view and the description to each failure in this pass, which would otherwise point
    // at the same line for every case.
    SCOPED_TRACE(std::string(c.view) + ": " + c.what);
    if (!c.hint) {
      EXPECT_EQ(row, nullptr);
      // There is no row to compare, so the case ends here; going on would read an empty `hint`.
      continue;
    }
    leveltest::expectHint(row, *c.hint);
  }
}

TEST(level04_hints, every_scene_with_rules_has_its_list) {
  std::set<std::string_view> labels;
  for (const auto& l : hintLists()) {
    // Each label may have one list only, since a list is looked up by its label.
    EXPECT_TRUE(labels.insert(l.label).second) << l.label;
  }
  for (auto v : {"main1", "main2", "main3"}) {
    EXPECT_TRUE(labels.count(v)) << v;
  }
  for (size_t k = 1; k < kCloseUpOrder.size(); ++k)
    EXPECT_TRUE(labels.count(kCloseUpOrder[k])) << kCloseUpOrder[k];
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(labels.count("iner" + std::to_string(k))) << k;
  }
  // Together with the checks above, the total proves that there is no list beyond the 35 expected.
  // Views such as iner7 and the further views must stay without one, as the cases with no hint
  // rely on that.
  EXPECT_EQ(labels.size(), 3u + 26u + 6u);
  // Compares addresses, not contents: the two views share one array of rows, so an edit for one
  // changes the other.
  EXPECT_EQ(hintListFor("zoom23")->rows.data(), hintListFor("zoom24")->rows.data());
}

// Checks the form of each row whatever the state of play, so a mistake in a row that no case above
// reaches is still found.
TEST(level04_hints, row_form) {
  for (const auto& list : hintLists()) {
    for (size_t i = 0; i < list.rows.size(); ++i) {
      const HintRow& r = list.rows[i];
      SCOPED_TRACE(std::string(list.label) + " row " + std::to_string(i + 1));
      switch (r.kind) {
        case HintKind::RoomPath:
          // A room path goes to the room that holds the close-up it points at.
          ASSERT_GE(r.frame, 1);
          // The bounds are asserted because the frame is an index into `kCloseUpOrder`. A failed
          // assertion leaves the whole test, so later lists go unchecked until it is mended.
          ASSERT_LE(r.frame, 26);
          // The room is written in the row though it follows from the frame, and the two must
          // agree: frame 12 is zoom16, so its room has to be main2.
          EXPECT_EQ(r.room, roomOfCloseUp(r.frame));
          EXPECT_GT(r.chargeId, 0);
          break;
        case HintKind::Inventory:
          EXPECT_GE(r.frame, 1);
          // The frame of an inventory hint is the item's number, 1 to 19.
          EXPECT_LE(r.frame, 19);
          EXPECT_GT(r.chargeId, 0);
          // The moving hand is the hand-path table's, for exactly the rows that have one.
          EXPECT_EQ(r.handPath, handPathFrame(list.label, r.frame));
          break;
        case HintKind::Card:
          EXPECT_EQ(r.chargeId, 100 * r.frame);
          break;
        case HintKind::Pointer:
        case HintKind::BackButton:
        case HintKind::Demo:
        case HintKind::Nothing:
          // These kinds are not charged for, so a charge id left over from a copied row is an
          // error.
          EXPECT_EQ(r.chargeId, 0);
          break;
        // This kind and the two below are known to the engine but not used in this level; a row of
        // such a kind fails at once instead of passing unchecked.
        case HintKind::SlotScan:
          ADD_FAILURE() << "level 4 has no slot scans";
          break;
        case HintKind::Scene:
          ADD_FAILURE() << "level 4 has no fixed scene hints";
          break;
        case HintKind::Spots:
          ADD_FAILURE() << "level 4 has no spot rows";
          break;
      }
      // Only inner views show their opener again.
      if (r.opener != Opener::None) {
        EXPECT_EQ(list.label.substr(0, 4), "iner");
      }
      // Room lists charge under ids of their own.
      bool room = list.label.substr(0, 4) == "main";
      if (r.kind == HintKind::RoomPath) {
        // Works both ways: a path in a room's list needs an id above 3500, such as 3501, and a
        // path in any other list must stay at or below it. The two groups therefore cannot share
        // an id.
        EXPECT_EQ(room, r.chargeId > 3500);
      }
    }
  }
}

// Along the whole solution, a room's hint never points at a close-up whose hot spot the room
// has already hidden.
TEST(level04_hints, room_paths_never_point_at_a_hidden_hot_spot) {
  // Tells whether the hot spot of a close-up has gone for good in the state `f`. Entries of
  // further views carry no condition and are passed over, and a name without a conditional spot
  // counts as not hidden.
  auto hidden = [](std::string_view closeUp, const Flags& f) {
    for (const auto& row : sceneRows())
      for (const auto& h : row.spots)
        if (h.spot == closeUp && h.hiddenWhen) return holds(*h.hiddenWhen, f.reader());
    return false;
  };
  Flags f = playedUpTo("");
  // Runs once more than there are steps: pass `s` sees the state after the first `s` steps, so
  // both the start and the finished game are checked.
  for (size_t s = 0; s <= testing::kSolution.size(); ++s) {
    for (const auto& list : hintLists()) {
      if (list.label.substr(0, 4) != "main") continue;
      const HintRow* row = chooseHint(list.label, f.reader());
      // A room with nothing left to do gives no row, and hints of other kinds have no close-up as
      // their target.
      if (!row || row->kind != HintKind::RoomPath) continue;
      // The frame can index the order directly because `row_form` keeps it within 1 to 26. For
      // example, frame 1 is zoom52, which main1 hides once both needles are taken, so from then on
      // main1 must hint at something else.
      std::string_view target = kCloseUpOrder[static_cast<size_t>(row->frame)];
      EXPECT_FALSE(hidden(target, f))
          << list.label << " points at " << target << " after step " << s;
    }
    // Sets the next step's flag for the following pass. The test on `s` keeps the last pass from
    // reading beyond the end of the solution.
    if (s < testing::kSolution.size()) f.set(testing::kSolution[s]);
  }
}

}  // namespace
}  // namespace lf::level04
