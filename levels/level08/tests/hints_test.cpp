// Level 8's hint chains: which hint the button picks in a close-up or inner view for a state of
// play, against the values the level's description gives.
#include "levels/level08/hints.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/levels/hint_expect.h"

namespace lf::level08 {
namespace {

using engine::HintKind;
using engine::Opener;

using Expect = leveltest::ExpectedHint;
// Entry is a position in kCloseUpOrder, so entry 6 stands for zoom3 and 27 for zoom10. The charge
// is given separately because it does not always equal the entry: the zoom27 case expects entry 25
// with charge 24.
Expect Path(int entry, int charge, std::string_view room, Opener o = Opener::None) {
  return {HintKind::RoomPath, entry, charge, room, o};
}
// The empty braces fill the room's place, so that the opener lands in the fifth field as it does
// in Path.
Expect Item(int item, int charge, Opener o = Opener::None) {
  return {HintKind::Inventory, item, charge, {}, o};
}
Expect Card(int card, int charge) { return {HintKind::Card, card, charge}; }
Expect Pointer(int frame) { return {HintKind::Pointer, frame}; }
Expect Back() { return {HintKind::BackButton}; }

using Flags = std::set<std::string, std::less<>>;

// The flags of the description's solution order, up to and including `last`.
Flags upTo(std::string_view last) {
  // The order is what gives upTo its meaning. Moving a flag changes the state of each case whose
  // last flag lies between its old and new places.
  static constexpr std::string_view kOrder[] = {
      "scissor_taken1", "scissor_hit1", "mirror_taken1", "doorlever_taken1", "doorlever_hit1",
      "mirror_taken2", "magnifier_taken1", "magnifier_hit1", "Clue1_Saw", "num1_Corrected",
      "mirror_taken3", "inkpart_taken1", "inkpart_hit1", "Clue2_Saw", "num2_Corrected",
      "mirror_taken4", "paper_taken1", "rubber_taken1", "rubber_hit1", "Clue3_Saw",
      "num3_Corrected", "mirror_taken5", "open1", "knife_taken1", "food_taken1", "knife_hit1",
      "mirror_taken6", "Clue5_Saw", "puzzlesolved1", "key_taken1", "screwdriver_taken1",
      "screwdriver_hit1", "axe_taken1", "axe_hit1", "airpump_taken1", "airpump_hit1", "open4",
      "numberseen", "puzzlesolved2", "pedigree_taken1", "open2", "receiver_taken1",
      "receiver_hit1", "cluepiece_taken1", "Clue6_Saw", "pot_taken1", "pot_hit1",
      "puzzlesolved3", "water_taken1", "water_hit1", "cluepiece_taken2", "stick_taken1",
      "stick_hit1", "Clue4_Saw", "num4_Corrected", "cluepiece_taken3", "piece_hit1",
      "piece_hit2", "piece_hit3", "plate_taken1", "pedigree_hit2", "scissor_hit2",
      "pedigree_taken2", "pedigree_hit1", "key_hit1"};
  Flags f;
  // An empty name stands for the start of the game, with no flag set.
  if (last.empty()) return f;
  for (auto s : kOrder) {
    // The flag goes in before the comparison, which keeps `last` itself in the set:
    // upTo("scissor_hit1") holds scissor_taken1 and scissor_hit1. A name absent from kOrder never
    // stops the loop and yields the whole list.
    f.emplace(s);
    if (s == last) break;
  }
  return f;
}
// Builds states the solution order does not pass through, such as the pot used while Clue6_Saw is
// still unset. The set is taken by value, so the caller's copy stays as it was, and a flag named
// in both lists ends up off.
Flags with(Flags f, std::initializer_list<std::string_view> on,
           std::initializer_list<std::string_view> off = {}) {
  for (auto s : on) f.emplace(s);
  for (auto s : off) f.erase(std::string(s));
  return f;
}

// One state of play in one view. `what` only labels a failure and takes no part in the check.
struct Case {
  const char* view;
  Flags flags;
  std::optional<Expect> hint;  // nullopt: nothing shown, nothing charged
  const char* what;
};

// Several cases share a view and differ only in flags, which pins the order of precedence within
// its chain: zoom4 goes from path to item to pointer to back button as the scissor is found, used
// and the mirror piece taken.
TEST(level08_hints, chosen_hint_for_states_of_play) {
  const Case cases[] = {
      {"zoom4", upTo(""), Path(6, 6, "main2"), "the scissor first, from zoom3"},
      {"zoom4", upTo("scissor_taken1"), Item(1, 100), "the scissor on the table"},
      {"zoom4", upTo("scissor_hit1"), Pointer(3), "the mirror piece to take"},
      {"zoom4", upTo("mirror_taken1"), Back(), "done"},
      {"zoom1", upTo("pedigree_hit1"), Pointer(40), "until the dog drinks"},
      {"zoom1", upTo("key_hit1"), Back(), "then the back button"},
      {"zoom5", with({}, {"open1", "food_taken1"}), Pointer(5), "the knife's row before the bread"},
      {"zoom9", upTo("Clue1_Saw"), Path(27, 27, "main3"), "clue read: on to the lock of zoom10"},
      {"zoom10", upTo("Clue1_Saw"), Card(1, 600), "the lock's card"},
      {"zoom10", upTo("magnifier_taken1"), Path(15, 15, "main2"), "the magnifier to use in zoom9"},
      {"zoom16", upTo("rubber_hit1"), Item(11, 1277), "the erased paper not yet read"},
      {"zoom17", upTo(""), Path(6, 6, "main2"), "the mirror's first step"},
      {"zoom17", upTo("mirror_taken6"), Item(27, 37), "the mirror not yet seen whole"},
      {"zoom17", upTo("Clue5_Saw"), Card(4, 457), "the buttons' card"},
      {"zoom21", upTo("airpump_taken1"), Item(17, 162), "the pump on the fire"},
      {"zoom21", upTo("airpump_hit1"), Pointer(45), "the lid to tap"},
      {"zoom21", upTo("numberseen"), Path(28, 28, "main3"), "the number read: zoom22"},
      {"zoom26", upTo("Clue6_Saw"), Path(9, 9, "main2"), "the pot first"},
      {"zoom27", with(upTo("pot_hit1"), {}, {"Clue6_Saw"}), Path(25, 24, "main3"),
       "the taps' clue in zoom26"},
      {"zoom32", upTo("cluepiece_taken3"), Pointer(33), "the bowl to take once the door opened"},
      {"zoom33", with(upTo(""), {"pedigree_taken2"}), Item(28, 102), "the pedigree held comes first"},
      {"zoom33", upTo("pedigree_hit1"), Item(14, 16887), "then the water bottle"},
      {"zoom33", upTo("key_hit1"), Back(), "the dog has drunk"},
      {"iner1", upTo(""), Path(10, 10, "main2"), "the knife and the bread from zoom5"},
      {"iner2", upTo("paper_taken1"), Path(4, 5, "main2", Opener::Show), "the eraser, slot back"},
      {"iner2", upTo("rubber_hit1"), std::nullopt, "erased, not yet read: no row"},
      {"iner2", upTo("Clue3_Saw"), Path(11, 12, "main2"), "read: the lock of zoom16"},
      {"iner3", upTo("rubber_taken1"), Item(11, 1111, Opener::ShowAndLeave),
       "out of the mirror to the clue paper"},
      {"iner3", upTo("mirror_taken6"), Path(30, 30, "main3"), "whole: the buttons of zoom17"},
      {"iner4", upTo("plate_taken1"), Item(18, 1689), "the pedigree into the bowl"},
      {"iner4", upTo("pedigree_hit2"), Item(1, 1698), "then the scissor"},
      {"main1", upTo(""), std::nullopt, "rooms take the room rule, not a chain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + ": " + c.what);
    const Flags& flags = c.flags;
    // The chain sees the game only through this reader, so a plain set of names can replace a real
    // Data_8. A flag missing from the set reads as false.
    const engine::HintRow* row = hintListBook().choose(
        c.view, engine::CondReader{[&flags](std::string_view f) { return flags.count(f) > 0; }});
    if (!c.hint) {
      EXPECT_EQ(row, nullptr);
      // An empty optional must not reach the dereference below.
      continue;
    }
    leveltest::expectHint(row, *c.hint);
  }
}

// zoom32 glows the first image piece of the strip, each under its own charge id.
TEST(level08_hints, the_picture_door_glows_the_first_image_piece_held) {
  // The strip lists the held item numbers in slot order, which decides the answer.
  struct Row {
    std::vector<int> strip;
    int item, charge;  // item 0: none held
  };
  // Slot order beats item number: in {1, 25, 20} the answer is 25, not 20. Items 1, 14 and 26 are
  // held but are no image pieces, so that strip gives nothing. Pieces 20, 23 and 25 carry charges
  // 100, 101 and 102.
  const Row rows[] = {
      {{}, 0, 0},
      {{1, 14, 26}, 0, 0},
      {{1, 25, 20}, 25, 102},
      {{0, 23, 25}, 23, 101},
      {{20}, 20, 100},
  };
  for (const Row& r : rows) {
    auto end = imagePieceHint(r.strip);
    if (r.item == 0) {
      EXPECT_FALSE(end.has_value());
      continue;
    }
    // Ends the whole test when there is no hint, since the lines below dereference it.
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->kind, engine::HintEnd::Kind::Inventory);
    EXPECT_EQ(end->frame, r.item);
    EXPECT_EQ(end->zoomID, r.charge);
  }
}

}  // namespace
}  // namespace lf::level08
