/*
 * Builds the hint lists of level 14: a plan for a close-up view holds parts, a part holds rows,
 * and a row ties a condition on progress flags to one hint. The small word functions wrap the
 * engine's row makers, and the builders after them return runs of rows that several views share.
 * plans() joins these runs with rows of the view's own, passing in the charge ids that differ from
 * view to view. The runs are chained by flags: one ends at the flag the next one starts from, so
 * their order inside a plan matters. hintListBook() builds the whole set once and hands out the
 * same object afterwards.
 */
#include "levels/level14/hints.h"

#include <array>
#include <string_view>
#include <vector>

#include "levels/level14/items.h"

namespace lf::level14 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;
using engine::HintRow;
using engine::Opener;
using engine::rows;
using engine::T;

// The words of the lists: a path to a room marking its close-up button `button`; a free hand on
// frame `frame` of the view's pointer; the free glow on the back button; the mark on an item of
// the strip; a hint card.
HintRow to(engine::Cond c, std::string_view room, int button, int charge,
           Opener o = Opener::None) {
  // The arguments change places here: the room comes second in this file's rows but fourth in
  // hintPath. Button and charge are both plain ints, so swapping them would still compile. They
  // are often equal, as in 21, 21, but not in zoom25, where button 9 is charged under 1.
  return hintPath(c, button, charge, room, o);
}
HintRow hand(engine::Cond c, int frame) { return hintPointer(c, frame); }
// With no argument the back glow holds in every state, so such a row belongs at the end of its
// list, as in zoom9.
HintRow down(engine::Cond c = always()) { return hintBack(c); }
HintRow item(engine::Cond c, int n, int charge, Opener o = Opener::None) {
  // The first number picks the item of the strip and the second is the charge id; a row that
  // reuses an id used elsewhere shares that charge.
  return hintItem(c, n, charge, o);
}
HintRow panel(engine::Cond c, int n, int charge) { return hintCard(c, n, charge); }

// The common opening: the batteries, the knife, the cut, the bottle, the funnel, the liquid and
// the paper, in the order the solution meets them.
std::vector<HintRow> opening(int count, Opener o = Opener::None) {
  // Each row after the first asks for the flag of the step before and the absence of its own.
  // While the flags are set in this order exactly one row holds: with Ahit2 and battery1_taken set
  // and battery2_taken unset, that is row 3. Once paper_taken is set too, none holds and the
  // view's later parts take over. A new step must therefore be linked on both sides, in its own
  // row and in the one after it.
  const std::vector<HintRow> all14 = {
      to(all(F("Ahit2")), "main3", 21, 21, o),                               // 1: the battery box
      to(all(T("Ahit2"), F("battery1_taken")), "main3", 21, 21, o),          // 2
      to(all(T("battery1_taken"), F("battery2_taken")), "main3", 21, 21, o),  // 3
      to(all(T("battery2_taken"), F("batteryhit1")), "main2", 15, 15, o),    // 4: the holder
      to(all(T("batteryhit1"), F("batteryhit2")), "main2", 15, 15, o),       // 5
      to(all(T("batteryhit2"), F("puzzlesolved1")), "main3", 24, 24, o),     // 6: the knife lock
      to(all(T("puzzlesolved1"), F("knief_taken")), "main3", 24, 24, o),     // 7
      to(all(T("knief_taken"), F("i5_Hit")), "main3", 25, 25, o),            // 8: the rope
      to(all(T("i5_Hit"), F("Bhit1")), "main3", 22, 22, o),                  // 9: what it let down
      to(all(T("Bhit1"), F("puzzlesolved2")), "main3", 23, 23, o),           // 10: the bottle lock
      to(all(T("puzzlesolved2"), F("battle_taken")), "main3", 23, 23, o),    // 11
      to(all(T("battle_taken"), F("funnel_taken")), "main3", 20, 20, o),     // 12: the funnel
      to(all(T("funnel_taken"), F("liquid_taken")), "main1", 3, 3, o),       // 13: the liquid
      to(all(T("liquid_taken"), F("paper_taken")), "main1", 4, 4, o),        // 14: the paper
  };
  // Copies the first `count` rows, so opening(3) gives the three rows up to battery2_taken. The
  // count must stay within 0 to 14, since nothing checks it and a larger one would read past the
  // end of the vector. The opener has already been put on every row.
  return {all14.begin(), all14.begin() + count};
}

// Rules 15 to 24 of zoom15, zoom16 and zoom18, with the ids of their first four rules.
std::vector<HintRow> toTheOrangeKey(std::array<int, 4> ids) {
  // The four ids belong, in order, to the paper and the three uses of the bottle; the other rows
  // have fixed ids, so their charges are shared between the views. The gun row tests only that
  // Asidgun_taken is unset and so holds during the earlier steps as well, which is why it stands
  // below them. The run starts at paper_taken, where the full opening ends, and stops at i16_Hit.
  return {
      item(all(T("paper_taken"), F("Ahit3")), kPaper, ids[0]),
      item(all(T("Ahit3"), F("i8_Hit")), kBottle, ids[1]),
      item(all(T("i8_Hit"), F("i9_Hit")), kBottle, ids[2]),
      item(all(T("i9_Hit"), F("asid_taken")), kBottle, ids[3]),
      to(all(T("asid_taken"), F("Ahit1")), "main1", 6, 6),
      to(all(T("Ahit1"), F("gun_taken")), "main1", 6, 6),
      item(all(F("Asidgun_taken")), kGun, 7660),
      to(all(T("Asidgun_taken"), F("i2_Hit")), "main2", 16, 16),
      to(all(T("i2_Hit"), F("orangekey_taken")), "main2", 16, 16),
      to(all(T("orangekey_taken"), F("i16_Hit")), "main2", 17, 17),
  };
}

// The book and the glass, rules 25 to 29 of zoom16 and zoom18 (the book's id differs).
std::vector<HintRow> toTheGlass(int bookId) {
  // Takes over at i16_Hit, the flag that the last row of toTheOrangeKey waits for, and ends when
  // Bhit5 is set. A view using it needs rows of its own that start from Bhit5.
  return {
      to(all(T("i16_Hit"), F("Chit5")), "main1", 8, 8),
      to(all(T("Chit5"), F("book_taken")), "main1", 8, 8),
      item(all(T("book_taken"), F("Bhit5")), kBook, bookId),
  };
}

// Rules 15 to 50 of zoom29, zoom30 and zoom31: the rest of the level up to the third toy key.
struct LongIds {
  // Filled by position from a braced list, so the order of the fields is part of the contract. In
  // zoom29's {366, 101, 666, 70, 1, 978, 24} the fifth number is `cover`, and the path to button 6
  // in row 19 is charged under 1; zoom30 and zoom31 pass 6 there, the same id as row 20.
  int paper, bottle1, bottle2, bottle3, cover, book, mobile;
};
std::vector<HintRow> throughTheLevel(LongIds id) {
  // The chain follows the order of play, not the numbers in the flag names: after toys5_taken it
  // runs i20, i21, i22, i18, i19 and then Chit3. Sorting the rows by flag number would hide that
  // order, and changing one link without its neighbour would leave a state with no row or with
  // two. Row 21 is the exception to the linking, as it tests only its own flag.
  return {
      item(all(T("paper_taken"), F("Ahit3")), kPaper, id.paper),               // 15
      item(all(T("Ahit3"), F("i8_Hit")), kBottle, id.bottle1),                 // 16
      item(all(T("i8_Hit"), F("i9_Hit")), kBottle, id.bottle2),                // 17
      item(all(T("i9_Hit"), F("asid_taken")), kBottle, id.bottle3),            // 18
      to(all(T("asid_taken"), F("Ahit1")), "main1", 6, id.cover),              // 19
      to(all(T("Ahit1"), F("gun_taken")), "main1", 6, 6),                      // 20
      item(all(F("Asidgun_taken")), kGun, 7660),                               // 21
      to(all(T("Asidgun_taken"), F("i2_Hit")), "main2", 16, 16),               // 22
      to(all(T("i2_Hit"), F("orangekey_taken")), "main2", 16, 16),             // 23
      to(all(T("orangekey_taken"), F("i16_Hit")), "main2", 17, 17),            // 24
      to(all(T("i16_Hit"), F("Chit5")), "main1", 8, 8),                        // 25
      to(all(T("Chit5"), F("book_taken")), "main1", 8, 8),                     // 26
      item(all(T("book_taken"), F("Bhit5")), kBook, id.book),                  // 27
      to(all(T("Bhit5"), F("puzzlesolved3")), "main2", 13, 13),                // 28
      to(all(T("puzzlesolved3"), F("class_taken")), "main2", 13, 13),          // 29
      to(all(T("class_taken"), F("i12_Hit")), "main1", 11, 11),                // 30
      to(all(T("i12_Hit"), F("puzzlesolved4")), "main2", 14, 14),              // 31
      to(all(T("puzzlesolved4"), F("key1_taken")), "main2", 14, 14),           // 32
      to(all(T("key1_taken"), F("toys1_taken")), "main1", 1, 1),               // 33
      to(all(T("toys1_taken"), F("toys2_taken")), "main1", 2, 2),              // 34
      to(all(T("toys2_taken"), F("toys3_taken")), "main2", 12, 12),            // 35
      to(all(T("toys3_taken"), F("toys4_taken")), "main3", 18, 18),            // 36
      to(all(T("toys4_taken"), F("toys5_taken")), "main3", 19, 19),            // 37
      to(all(T("toys5_taken"), F("i20_Hit")), "main1", 9, 9),                  // 38
      to(all(T("i20_Hit"), F("i21_Hit")), "main1", 9, 9),                      // 39
      to(all(T("i21_Hit"), F("i22_Hit")), "main1", 9, 9),                      // 40
      to(all(T("i22_Hit"), F("i18_Hit")), "main1", 9, 9),                      // 41
      to(all(T("i18_Hit"), F("i19_Hit")), "main1", 9, 9),                      // 42
      to(all(T("i19_Hit"), F("Chit3")), "main1", 9, 9),                        // 43
      to(all(T("Chit3"), F("key2_taken")), "main1", 10, 10),                   // 44
      to(all(T("key2_taken"), F("carret_taken")), "main1", 5, 5),              // 45
      to(all(T("carret_taken"), F("i23_Hit")), "main3", 26, 26),               // 46
      to(all(T("i23_Hit"), F("mobile_taken")), "main3", 26, 26),               // 47
      item(all(T("mobile_taken"), F("Ahit13")), kMobile, id.mobile),           // 48
      to(all(T("Ahit13"), F("puzzlesolved5")), "main1", 7, 7),                 // 49
      to(all(T("puzzlesolved5"), F("key3_taken")), "main1", 7, 7),             // 50
  };
}

// The toy keys of zoom29, asked for from zoom30 and zoom31 (rules 51 to 54).
std::vector<HintRow> toTheToyKeys() {
  // Starts at key3_taken, where throughTheLevel ends. All four rows lead to the same button under
  // the same id 27, so the three keys and the magnet count as one charge.
  return {
      to(all(T("key3_taken"), F("keyhit1")), "main3", 27, 27),
      to(all(T("keyhit1"), F("keyhit2")), "main3", 27, 27),
      to(all(T("keyhit2"), F("keyhit3")), "main3", 27, 27),
      to(all(T("keyhit3"), F("magnet_taken")), "main3", 27, 27),
  };
}

// The five bears to collect, as zoom24 and zoom25 ask for them.
std::vector<HintRow> toTheBears() {
  // Unlike rows 33 to 37 of throughTheLevel, the first row here does not wait for key1_taken, so
  // the bears are asked for whatever else has been done. With toys1_taken and toys2_taken set and
  // toys3_taken unset, only the third row holds and leads to main2.
  return {
      to(all(F("toys1_taken")), "main1", 1, 1),
      to(all(T("toys1_taken"), F("toys2_taken")), "main1", 2, 2),
      to(all(T("toys2_taken"), F("toys3_taken")), "main2", 12, 12),
      to(all(T("toys3_taken"), F("toys4_taken")), "main3", 18, 18),
      to(all(T("toys4_taken"), F("toys5_taken")), "main3", 19, 19),
  };
}

// A close-up with one thing to take: a hand on it, then the back button.
engine::HintPartsPlan oneFlag(std::string_view label, std::string_view flag, int frame) {
  // The two conditions are opposites on one flag, so exactly one row holds in any state. Callers
  // pass string literals for the label and the flag, whose characters outlive any view kept of
  // them.
  return {label, {rows({hand(all(F(flag)), frame), down(all(T(flag)))})}};
}

// The items of the strip that zoom4, zoom24 and zoom29 look for before their lists, and the id
// each is charged under.
constexpr int kBatteries[] = {kBattery};
// Read in step with kBearIds, place by place: item 18 goes with 100, 19 with 101, and 20, 21 and
// 22 all with 102. Both arrays must keep the same length and order; kToyKeys and kToyKeyIds are
// paired in the same way.
constexpr int kBears[] = {18, 19, 20, 21, 22};
constexpr int kBearIds[] = {100, 101, 102, 102, 102};
constexpr int kToyKeys[] = {13, 14, 26};
constexpr int kToyKeyIds[] = {100, 101, 102};

// A view that stands on the solution's path replaces the paths to itself with hints for what is
// done inside it. The count given to opening() marks where that happens: zoom6 takes five rows
// because steps 6 and 7, the knife lock, are its own card and hand, and views met after the paper
// take all fourteen.
std::vector<engine::HintPartsPlan> plans() {
  std::vector<engine::HintPartsPlan> p;
  // Takes the parts by value and moves them into the plan, so the temporary lists built at each
  // call are not copied again here. It holds `p` by reference and is used only inside this
  // function. The plans made by oneFlag are already complete and are pushed directly.
  auto add = [&p](std::string_view label, std::vector<engine::HintPart> parts) {
    p.push_back({label, std::move(parts)});
  };
  add("zoom2", {rows({hand(all(F("Ahit1")), 5), hand(all(T("Ahit1"), F("gun_taken")), 6),
                      down(all(T("gun_taken")))})});
  add("zoom3", {rows({hand(all(F("Ahit2")), 7), hand(all(T("Ahit2"), F("battery1_taken")), 8),
                      hand(all(T("battery1_taken"), F("battery2_taken")), 9),
                      // Charged under the path's id to zoom3 (21): paid once for both.
                      to(all(F("batteryhit")), "main2", 15, 21),
                      to(all(T("battery2_taken")), "main3", 24, 21)})});
  // Looks for a battery in the strip before anything else. The opening is cut at row 3, so the
  // paths to the holder, rows 4 and 5, do not appear here. The last row tests only puzzlesolved1
  // and also holds during the first three steps, so it has to stay behind them.
  add("zoom4", {rows({engine::hintScan(always(), kBatteries, 100, 0, false)}), rows(opening(3)),
                rows({to(all(F("puzzlesolved1")), "main3", 24, 24)})});
  add("zoom6", {rows(opening(5)),
                rows({panel(all(T("Ahit2"), F("puzzlesolved1")), 1, 4002),
                      hand(all(T("puzzlesolved1"), F("knief_taken")), 10),
                      down(all(T("knief_taken")))})});
  // The knife row is step 8 of the opening turned into a strip item. The path after it holds in
  // every state and is the fallback, so a row added below it would compete with a condition that
  // is always true.
  add("zoom7", {rows(opening(7)), rows({item(all(T("knief_taken"), F("i5_Hit")), kKnife, 70),
                                        to(always(), "main3", 23, 23)})});
  add("zoom8", {rows(opening(9)), rows({to(always(), "main3", 23, 23)})});
  // These conditions overlap on purpose of order: before puzzlesolved2 is set the card, the hand
  // and the back button all hold, after it the last two, and after battle_taken only the last.
  // Their sequence therefore carries the meaning.
  add("zoom9", {rows(opening(9)), rows({panel(all(F("puzzlesolved2")), 2, 4005),
                                        hand(all(F("battle_taken")), 11), down()})});
  p.push_back(oneFlag("zoom10", "funnel_taken", 12));
  p.push_back(oneFlag("zoom11", "liquid_taken", 13));
  p.push_back(oneFlag("zoom12", "paper_taken", 14));
  // The lists of the iner views are the ones that pass an opener: their paths use Opener::Show,
  // and some of their items Opener::ShowAndLeave. The zoom lists keep the default, None.
  add("iner1", {rows({hand(all(F("Ahit3")), 15),
                      to(all(F("funnel_taken")), "main3", 20, 20, Opener::Show),
                      to(all(T("funnel_taken"), F("liquid_taken")), "main1", 3, 3, Opener::Show),
                      to(all(T("liquid_taken"), F("paper_taken")), "main1", 4, 4, Opener::Show),
                      item(all(T("Ahit3"), F("i8_Hit")), kBottle, 5555, Opener::ShowAndLeave)})});
  // The funnel item tests only i8_Hit, so it also holds while the funnel has not been taken; the
  // path to the funnel stands above it for that case. With the paper taken but Ahit3 unset, the
  // back button is offered.
  add("iner2", {rows({to(all(F("funnel_taken")), "main3", 20, 20, Opener::Show),
                      item(all(F("i8_Hit")), kFunnel, 5555),
                      to(all(T("funnel_taken"), F("liquid_taken")), "main1", 3, 3, Opener::Show),
                      to(all(T("liquid_taken"), F("paper_taken")), "main1", 4, 4, Opener::Show),
                      down(all(T("paper_taken"), F("Ahit3"))),
                      item(all(T("i8_Hit"), F("i9_Hit")), kLiquid, 777),
                      hand(all(T("i9_Hit"), F("asid_taken")), 16), down(all(T("asid_taken")))})});
  // The bottle row holds until asid_taken is set, even after i8_Hit, when the acid bottle row
  // already holds as well. Keeping the bottle first puts the filling before the use of what it
  // yields.
  add("iner3",
      {rows(opening(14, Opener::Show)),
       rows({item(all(T("paper_taken"), F("Ahit3")), kPaper, 444, Opener::ShowAndLeave),
             item(all(F("asid_taken")), kBottle, 5555, Opener::ShowAndLeave),
             item(all(T("i8_Hit"), F("i7_Hit")), kAcidBottle, 750),
             hand(all(T("i7_Hit"), F("Asidgun_taken")), 17), down(all(T("Asidgun_taken")))})});
  // Splits the gun's work into two charges, 7022 up to i7_Hit and 880 up to Asidgun_taken, where
  // other lists cover both with the single row under 7660. From Asidgun_taken on, the rows are
  // hints for this view itself: the item, the hand, then the back button.
  add("zoom13", {rows(opening(14)),
                 rows({item(all(T("paper_taken"), F("Ahit3")), kPaper, 7044),
                       item(all(T("Ahit3"), F("i8_Hit")), kBottle, 7045),
                       item(all(T("i8_Hit"), F("i9_Hit")), kBottle, 7032),
                       item(all(T("i9_Hit"), F("asid_taken")), kBottle, 7033),
                       to(all(T("asid_taken"), F("Ahit1")), "main1", 6, 6),
                       to(all(T("Ahit1"), F("gun_taken")), "main1", 6, 6),
                       item(all(T("gun_taken"), F("i7_Hit")), kGun, 7022),
                       item(all(T("i7_Hit"), F("Asidgun_taken")), kGun, 880),
                       item(all(T("Asidgun_taken"), F("i2_Hit")), kAcidGun, 790),
                       hand(all(T("i2_Hit"), F("orangekey_taken")), 18),
                       down(all(T("orangekey_taken")))})});
  add("zoom14", {rows(opening(14)),
                 rows({item(all(T("paper_taken"), F("Ahit3")), kPaper, 70444),
                       item(all(F("asid_taken")), kBottle, 7507),
                       to(all(T("asid_taken"), F("Ahit1")), "main1", 6, 6),
                       to(all(T("Ahit1"), F("gun_taken")), "main1", 6, 6),
                       item(all(F("Asidgun_taken")), kGun, 7660),
                       to(all(T("Asidgun_taken"), F("i2_Hit")), "main2", 16, 16),
                       to(all(T("i2_Hit"), F("orangekey_taken")), "main2", 16, 16),
                       item(all(T("orangekey_taken"), F("i16_Hit")), 16, 7630),
                       to(always(), "main1", 8, 8)})});
  add("zoom15", {rows(opening(14)), rows(toTheOrangeKey({170, 770, 7690, 7055})),
                 rows({panel(all(T("i16_Hit"), F("Chit5")), 3, 4100),
                       hand(all(T("Chit5"), F("book_taken")), 19), down(all(T("book_taken")))})});
  add("iner4", {rows({item(all(F("Bhit5")), kBook, 710),
                      to(all(T("Bhit5")), "main2", 13, 13, Opener::Show)})});
  // The shared runs bring the player to Bhit5, and the last part starts from that flag: the card
  // until puzzlesolved3, the hand until class_taken, then the back button. zoom18 gives paths to
  // main2 for the same two steps.
  add("zoom16", {rows(opening(14)), rows(toTheOrangeKey({970, 670, 780, 3070})),
                 rows(toTheGlass(7550)),
                 rows({panel(all(T("Bhit5"), F("puzzlesolved3")), 4, 4050),
                       hand(all(T("puzzlesolved3"), F("class_taken")), 20),
                       down(all(T("class_taken")))})});
  // One bottle row, from Ahit3 to asid_taken, stands here for the three bottle rows of
  // toTheOrangeKey, so all three uses fall under the id 7520.
  add("zoom17", {rows(opening(14)),
                 rows({item(all(T("Ahit3"), F("asid_taken")), kBottle, 7520),
                       to(all(T("asid_taken"), F("Ahit1")), "main1", 6, 6),
                       to(all(T("Ahit1"), F("gun_taken")), "main1", 6, 6),
                       item(all(F("Asidgun_taken")), kGun, 7660),
                       to(all(T("Asidgun_taken"), F("i2_Hit")), "main2", 16, 16),
                       to(all(T("i2_Hit"), F("orangekey_taken")), "main2", 16, 16),
                       to(all(T("orangekey_taken"), F("i16_Hit")), "main2", 17, 17),
                       to(all(T("i16_Hit"), F("Chit5")), "main1", 8, 8),
                       to(all(T("Chit5"), F("book_taken")), "main1", 8, 8),
                       item(all(T("book_taken"), F("Bhit5")), kBook, 888),
                       to(all(T("Bhit5"), F("puzzlesolved3")), "main2", 13, 13),
                       to(all(T("puzzlesolved3"), F("class_taken")), "main2", 13, 13),
                       item(all(T("class_taken"), F("i12_Hit")), kGlass, 7033),
                       to(all(T("i12_Hit"), F("puzzlesolved4")), "main2", 14, 14)})});
  add("zoom18", {rows(opening(14)), rows(toTheOrangeKey({963, 369, 654, 7785})),
                 rows(toTheGlass(852)),
                 rows({to(all(T("Bhit5"), F("puzzlesolved3")), "main2", 13, 13),
                       to(all(T("puzzlesolved3"), F("class_taken")), "main2", 13, 13),
                       to(all(T("class_taken"), F("i12_Hit")), "main1", 11, 11),
                       panel(all(T("i12_Hit"), F("puzzlesolved4")), 5, 580),
                       hand(all(T("puzzlesolved4"), F("key1_taken")), 21),
                       down(all(T("key1_taken")))})});
  p.push_back(oneFlag("zoom19", "toys1_taken", 22));
  p.push_back(oneFlag("zoom20", "toys2_taken", 24));
  p.push_back(oneFlag("zoom21", "toys3_taken", 25));
  p.push_back(oneFlag("zoom22", "toys4_taken", 26));
  p.push_back(oneFlag("zoom23", "toys5_taken", 27));
  // The strip is searched for bears first, then come the paths to those not yet taken, then the
  // card. The last path tests only Chit3, so it goes on holding after key2_taken.
  add("zoom24", {rows({engine::hintScanCharged(always(), kBears, kBearIds, false)}),
                 rows(toTheBears()),
                 rows({panel(all(T("i19_Hit"), F("Chit3")), 6, 111),
                       to(all(T("Chit3")), "main1", 10, 10)})});
  add("zoom25", {rows(toTheBears()),
                 rows({// Charged under the id of the path to zoom19 (1), the next ones under 9.
                       to(all(T("toys5_taken"), F("i20_Hit")), "main1", 9, 1),
                       to(all(T("i20_Hit"), F("i21_Hit")), "main1", 9, 9),
                       to(all(T("i21_Hit"), F("i22_Hit")), "main1", 9, 9),
                       to(all(T("i22_Hit"), F("i18_Hit")), "main1", 9, 9),
                       to(all(T("i18_Hit"), F("i19_Hit")), "main1", 9, 9),
                       to(all(T("i19_Hit"), F("Chit3")), "main1", 9, 9),
                       hand(all(T("Chit3"), F("key2_taken")), 28), down(all(T("key2_taken")))})});
  p.push_back(oneFlag("zoom26", "carret_taken", 29));
  add("zoom27", {rows({to(all(F("carret_taken")), "main1", 5, 5),
                       item(all(T("carret_taken"), F("i23_Hit")), kCarrot, 880),
                       hand(all(T("i23_Hit"), F("mobile_taken")), 30),
                       down(all(T("mobile_taken")))})});
  // The mobile's buttons in the order l1, l2, l3, l4, each under an id of its own.
  add("iner5", {rows({panel(all(F("Ahit13")), 8, 40400), panel(all(F("Ahit10")), 8, 40501),
                      panel(all(F("Ahit11")), 8, 200), panel(all(F("Ahit12")), 8, 800),
                      to(all(T("Ahit13"), T("Ahit10"), T("Ahit11"), T("Ahit12")), "main1", 7, 7,
                         Opener::Show)})});
  // The mobile is asked for while any of the four button flags is unset, which is the exact
  // opposite of the condition on iner5's last row. Row 48 of throughTheLevel looks at Ahit13
  // alone. The card and the hand both hold until puzzlesolved5, so the card comes first.
  add("zoom28",
      {rows({to(all(F("carret_taken")), "main1", 5, 5),
             to(all(T("carret_taken"), F("i23_Hit")), "main3", 26, 26),
             to(all(T("i23_Hit"), F("mobile_taken")), "main3", 26, 26),
             item(any(F("Ahit13"), F("Ahit12"), F("Ahit11"), F("Ahit10")), kMobile, 808),
             panel(all(F("puzzlesolved5")), 7, 909), hand(all(F("key3_taken")), 31),
             down(all(T("key3_taken")))})});
  // The search for toy keys in the strip does the work of the keyhit steps here, so toTheToyKeys
  // is left out and the last part resumes at keyhit3.
  add("zoom29", {rows({engine::hintScanCharged(always(), kToyKeys, kToyKeyIds, false)}),
                 rows(opening(14)),
                 rows(throughTheLevel({366, 101, 666, 70, 1, 978, 24})),
                 rows({hand(all(T("keyhit3"), F("magnet_taken")), 32),
                       down(all(T("magnet_taken")))})});
  add("zoom30", {rows(opening(14)), rows(throughTheLevel({4564, 741, 61, 598, 6, 3030, 4564})),
                 rows(toTheToyKeys()),
                 rows({item(all(T("magnet_taken"), F("i25_Hit")), kMagnet, 3364),
                       hand(all(T("i25_Hit"), F("key5_taken")), 33),
                       down(all(T("key5_taken")))})});
  // Goes one stage beyond zoom30: the magnet and the fifth key, which are an item and a hand
  // there, are both paths to button 28 here. The view's own item follows once key5_taken is set.
  add("zoom31", {rows(opening(14)), rows(throughTheLevel({4444, 5555, 7414, 9845, 6, 75258, 364})),
                 rows(toTheToyKeys()),
                 rows({to(all(T("magnet_taken"), F("i25_Hit")), "main3", 28, 28),
                       to(all(T("i25_Hit"), F("key5_taken")), "main3", 28, 28),
                       item(all(T("key5_taken"), F("i17_Hit")), 17, 44447),
                       down(all(T("i17_Hit")))})});
  return p;
}

}  // namespace

const engine::HintLists& hintListBook() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls cost nothing more. C++ makes this first construction happen once even if
  // several threads call together.
  static const engine::HintLists kLists(plans());
  return kLists;
}

}  // namespace lf::level14
