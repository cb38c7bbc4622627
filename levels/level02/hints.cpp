/*
 * Builds the hint lists of the level's close-ups and inner views, and hands them out as one
 * engine::HintLists. The solution steps stand once in two tables, kC and kD; a List copies the
 * steps a view cites and mixes in rows for what is done in that view. makeBook() stores those rows
 * under the view's label, and hintListBook() keeps the result for the life of the program.
 * GameMc_2::HintCountFun1() then asks for a row by label and the current flags, and acts on its
 * opener, kind and room. Row order follows the order of play, so moving a row can change which
 * hint is given.
 */
#include "levels/level02/hints.h"

#include <deque>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace lf::level02 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::Cond;
using engine::F;
using engine::HintRow;
using engine::Opener;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPointer;

// Each step holds while its work is not done (its flag, or one of its flags, is false).
constexpr Cond open(std::string_view f) { return all(F(f)); }

// The level's steps in solution order, as most close-up lists walk them (C1..C35).
const HintRow kC[] = {
    {},  // steps count from 1
    hintPath(any(F("battery1"), F("battery2")), 1, 17, "main1"),  // the batteries in zoom8
    hintPath(open("grains"), 4, 18, "main1"),                     // the bowl in zoom60
    hintPath(open("clueab"), 6, 37, "main1"),                     // the clue paper in zoom1
    hintPath(open("scissor"), 3, 18, "main1"),                    // zoom7
    hintPath(open("torch"), 6, 19, "main1"),                      // zoom1
    hintPath(any(F("puzzlesolved23"), F("puzzlesolved24"), F("puzzlesolved25")), 8, 4,
             "main1"),                                             // the switches of zoom5
    hintPath(open("puzzlesolved13"), 9, 6, "main1"),               // the lock of zoom6
    hintPath(open("camera"), 9, 7, "main1"),                       // zoom6
    hintItem(open("filmroom"), 3, 8),                              // open the camera
    hintItem(open("torchwithbattery"), 24, 10),                    // open the torch
    hintItem(open("film"), 23, 11),                                // open the film roll
    hintItem(open("torch_hit"), 26, 12),                           // open the film
    hintPath(open("puzzlesolved14"), 10, 19, "main1"),             // the lock of zoom9
    hintPath(open("cutter"), 10, 20, "main1"),                     // zoom9
    hintPath(open("oil"), 5, 21, "main1"),                         // zoom11
    hintPath(open("cluegrease"), 2, 31, "main1"),                  // zoom10
    hintItem(open("puzzlesolved27"), 9, 22),                       // the second clue paper
    hintPath(open("oil_hit"), 11, 22, "main1"),                    // zoom12
    hintPath(open("cutter_hit1"), 11, 23, "main1"),                // zoom12
    hintPath(open("okey"), 11, 29, "main1"),                       // zoom12
    hintPath(open("puzzlesolved22"), 12, 25, "main1"),             // the ball of zoom2
    hintPath(open("puzzlesolved12"), 13, 26, "main1"),             // the lock of zoom3
    hintPath(open("starkey"), 13, 27, "main1"),                    // zoom3
    hintPath(open("starkey_hit"), 14, 28, "main1"),                // zoom4
    hintPath(open("lader"), 14, 85, "main1"),                      // zoom4
    {open("lader_hit"), engine::HintKind::Inventory, 2, 2, "main1", Opener::None, 0},  // in main1
    hintPath(open("okey_hit"), 15, 39, "main1"),                   // zoom13
    hintPath(open("glass"), 25, 42, "main2"),                      // zoom15
    hintPath(open("redtin"), 7, 41, "main1"),                      // zoom14
    hintItem(open("redtin_hit"), 13, 43),                          // open the glass
    hintPath(open("puzzlesolved15"), 27, 44, "main2"),             // the lock of zoom16
    hintPath(open("screwdriver"), 27, 45, "main2"),                // zoom16
    hintPath(open("screwdriver_hit"), 28, 46, "main2"),            // zoom17
    hintPath(open("wings"), 28, 47, "main2"),                      // zoom17
    hintItem(open("puzzlesolved28"), 15, 51),                      // open the fan wing
};

// The later steps (D1..D27).
const HintRow kD[] = {
    {},
    hintPath(open("hairpin"), 24, 56, "main2"),           // zoom20
    hintPath(open("cutter"), 10, 35, "main1"),            // zoom9
    hintPath(open("cutter_hit2"), 26, 36, "main2"),       // zoom19
    hintPath(open("wire"), 26, 65, "main2"),              // zoom19
    hintPath(open("fuse"), 16, 48, "main1"),              // zoom18
    hintItem(open("cutter_hit3"), 17, 54),                // open the wire
    hintItem(open("copperwire"), 17, 54),                 // open the wire
    hintItem(open("fusewithcopper"), 16, 55),             // open the fuse
    hintPath(open("brass_hit"), 17, 59, "main1"),         // zoom21
    hintPath(open("fusewithwire_hit"), 17, 60, "main1"),  // zoom21
    hintPath(open("puzzlesolved29"), 18, 64, "main1"),    // zoom22
    hintPath(open("puzzlesolved30"), 20, 65, "main1"),    // zoom23
    hintPath(open("puzzlesolved31"), 30, 66, "main2"),    // zoom24
    hintPath(open("puzzlesolved32"), 19, 67, "main1"),    // zoom25
    hintPath(open("puzzlesolved17"), 29, 50, "main2"),    // the lock of zoom26
    hintPath(open("liquid"), 32, 69, "main3"),            // zoom27
    hintPath(open("liquid_hit1"), 33, 71, "main3"),       // zoom28
    hintPath(open("puzzlesolved18"), 34, 72, "main3"),    // the buttons of zoom29
    hintPath(open("hashkey"), 34, 70, "main3"),           // zoom29
    hintPath(open("hashkey_hit"), 31, 73, "main2"),       // zoom30
    hintPath(open("cd"), 31, 74, "main2"),                // zoom30
    hintPath(open("puzzlesolved6"), 21, 75, "main1"),     // the button of zoom31
    hintPath(open("puzzlesolved9"), 22, 76, "main1"),     // the player of zoom32
    hintPath(open("cd_hit"), 22, 77, "main1"),            // zoom32
    hintPath(open("puzzlesolved19"), 35, 78, "main3"),    // the lock of zoom34
    hintPath(open("acesscard"), 35, 79, "main3"),         // zoom34
    hintItem(open("acesscard_hit"), 22, 80),              // zoom35
};

// A view's list written as the steps it cites and rows of its own.
class List {
 public:
  // The numbers are those of the C steps, 1 to 35, and a range takes in both ends. Inserting a
  // step into kC shifts the later ones, so the citations in makeBook() must be renumbered with it.
  List& c(int from, int to = 0, Opener o = Opener::None) { return steps(kC, from, to, o); }
  List& d(int from, int to = 0, Opener o = Opener::None) { return steps(kD, from, to, o); }
  // A step cited with a charge id of this view's own.
  List& cAs(int k, int id) { return as(kC[k], id); }
  // The table row goes to as() by value, so the new charge id stays with this view and other views
  // citing the same step keep the table's.
  List& dAs(int k, int id) { return as(kD[k], id); }
  List& row(const HintRow& r) {
    rows.push_back(r);
    return *this;
  }
  std::vector<HintRow> rows;

 private:
  List& steps(const HintRow* table, int from, int to, Opener o) {
    // With `to` left at 0 one step is added: steps(kC, 2, 0, o) gives C2 alone, while 4 and 12
    // give the nine rows C4 to C12. Zero can mean "no end" because row 0 of both tables is a blank
    // placeholder. Nothing checks the range, so it must stay inside the table.
    for (int k = from; k <= (to ? to : from); ++k) {
      HintRow r = table[k];
      // None keeps the opener the table row came with; another value is set on every row of the
      // range.
      if (o != Opener::None) r.opener = o;
      rows.push_back(r);
    }
    return *this;
  }
  List& as(HintRow r, int id) {
    r.chargeId = id;
    rows.push_back(r);
    return *this;
  }
};

// The row for something done in the view itself: it holds until flag `f` is set and points with
// the hand at `frame`.
HintRow hand(std::string_view f, int frame) { return hintPointer(open(f), frame); }
// Holds whatever the flags are, so it belongs at the end of a list; placed earlier it would
// compete with steps still to be done.
HintRow back() { return hintBack(always()); }
// Like back() it holds unconditionally and closes a list, but it shows the hand at `frame` instead
// of the way back.
HintRow handElse(int frame) { return hintPointer(always(), frame); }

struct Book {
  // A deque leaves its elements in place when one is added at the end, so a reference to an
  // earlier list stays valid while later ones are added. A plain copy of a Book would not redirect
  // such references to the copied rows.
  std::deque<std::vector<HintRow>> rows;
  std::vector<engine::HintListPlan> plans;
};

Book makeBook() {
  Book b;
  // The List is usually a temporary that ends with the call, so its rows are copied into the book
  // first and the plan is made from the stored copy, not from `l`.
  auto add = [&b](std::string_view label, const List& l) {
    b.rows.push_back(l.rows);
    b.plans.push_back({.label = label, .own = b.rows.back()});
  };
  // Adds a plan without rows of its own; `as` must be spelled exactly like the label of the list
  // it names.
  auto same = [&b](std::string_view label, std::string_view as) {
    b.plans.push_back({.label = label, .sameAs = as});
  };
  // Openers for hints given over an inner view. Both make HintCountFun1() show the slot of the
  // last used item again; ShowAndLeave also returns to the last frame before the hint ends.
  const Opener S = Opener::Show, SR = Opener::ShowAndLeave;

  // The close-ups of main1.
  add("zoom8", List().row(hand("puzzlesolved2", 2)).row(hand("battery1", 3))
                   .row(hand("battery2", 4)).row(back()));
  add("zoom10", List().row(hand("cluegrease", 5)).row(back()));
  add("zoom7", List().row(hand("scissor", 6)).row(back()));
  add("zoom60", List().row(hand("puzzlesolved1", 7)).row(hintCard(open("puzzlesolved11"), 1, 1))
                    .row(hand("grains", 8)).row(back()));
  add("zoom11", List().row(hand("oil", 9)).row(back()));
  // The order follows the work: fetch the grains (C2), use item 29 here, then take the paper. The
  // hand for the paper comes last because the grains come before it.
  add("zoom1", List().row(hand("torch", 10)).c(2).row(hintItem(open("grains_hit"), 29, 2))
                   .row(hand("clueab", 11)).row(back()));
  add("zoom14", List().row(hand("puzzlesolved3", 12)).row(hand("redtin", 13)).row(back()));
  add("zoom5", List().row(hand("puzzlesolved23", 14)).row(hand("puzzlesolved24", 15))
                   .row(hand("puzzlesolved25", 16)).row(hintPath(open("camera"), 9, 3, "main1")));
  // Steps C7 and C8 lead to this view, so they are not cited: inside it, a card for the lock and a
  // hand for the camera take their place. Other close-ups replace their own steps in the same way.
  add("zoom6", List().c(6).row(hintCard(open("puzzlesolved13"), 2, 5)).row(hand("camera", 17))
                   .row(back()));
  // The range stops at C12 because C13 and C14, the lock and the cutter, are this view's own and
  // follow as card and hand.
  add("zoom9", List().c(1).c(4, 12).row(hintCard(open("puzzlesolved14"), 3, 9))
                   .row(hand("cutter", 18)).row(back()));
  add("zoom12", List().c(15).row(hintItem(open("oil_hit"), 10, 22)).c(1).c(4, 14).c(16).c(17)
                    .row(hintItem(open("cutter_hit1"), 7, 23)).row(hand("okey", 24)).row(back()));
  // Leads to the same place as C3 but waits for two flags: with the paper taken and grains_hit
  // still false it holds, where C3 would not.
  const HintRow grainsOrPaper = hintPath(any(F("grains_hit"), F("clueab")), 6, 37, "main1");
  add("zoom2", List().c(2).row(grainsOrPaper).row(hand("puzzlesolved22", 25))
                   .row(hintPath(open("starkey"), 13, 24, "main1")));
  add("zoom3", List().c(2).row(grainsOrPaper).c(21).row(hintItem(open("puzzlesolved26"), 8, 34))
                   .row(hintCard(open("puzzlesolved12"), 4, 26)).row(hand("starkey", 26))
                   .row(back()));
  add("zoom4", List().c(2, 3).c(22, 23).row(hintItem(open("starkey_hit"), 1, 28))
                   .row(hand("lader", 27)).row(back()));
  add("zoom13", List().c(1, 24).cAs(25, 30).row(hintItem(open("okey_hit"), 11, 39))
                    .row(handElse(45)));
  add("zoom18", List().c(1, 35).row(hintCard(open("puzzlesolved16"), 7, 52)).row(hand("fuse", 33))
                    .row(back()));
  // The fuse is asked for before cutter_hit2 and the wire, the reverse of D3 to D5, so these rows
  // are written out instead of cited. C29 is left out.
  add("zoom21", List().c(1, 27).row(hintPath(open("hairpin"), 24, 56, "main2")).c(28).c(30, 35)
                    .row(hintPath(open("fuse"), 16, 57, "main1"))
                    .row(hintPath(open("cutter_hit2"), 26, 36, "main2"))
                    .row(hintPath(open("wire"), 26, 65, "main2"))
                    .row(hintItem(open("copperwire"), 17, 54))
                    .row(hintItem(open("fusewithcopper"), 16, 55))
                    .row(hintItem(open("brass_hit"), 18, 59))
                    .row(hintItem(open("fusewithwire_hit"), 28, 60)).row(back()));
  // The close-ups of main2.
  add("zoom20", List().c(1, 24).cAs(25, 30).c(27).row(hand("hairpin", 28)).row(back()));
  add("zoom15", List().row(hand("glass", 29)).row(back()));
  add("zoom19", List().c(1).c(4, 13).row(hintPath(open("cutter"), 10, 35, "main1"))
                    .row(hintItem(open("cutter_hit2"), 7, 36)).row(hand("wire", 30)).row(back()));
  add("zoom16", List().c(28, 30).row(hintCard(open("puzzlesolved15"), 5, 44))
                    .row(hand("screwdriver", 31)).row(back()));
  add("zoom17", List().c(28, 32).row(hintItem(open("screwdriver_hit"), 14, 46))
                    .row(hand("wings", 32)).row(back()));
  // The inner views: a step that leaves the view shows its item's slot again first.
  add("iner1", List().row(hintPath(open("starkey"), 13, 38, "main1", S)));
  add("iner2", List().row(hand("puzzlesolved21", 19)).row(hand("filmroom", 20)).row(back()));
  // HintCountFun1() tries batteryHint() before this list. Once puzzlesolved10 is set, a battery
  // visible in the strip ends the hint there, so the path to the batteries is reached when none is
  // visible.
  add("iner3", List().row(hand("puzzlesolved10", 21))
                   .row(hintPath(any(F("battery1"), F("battery2")), 1, 18, "main1", S))
                   .row(hand("torchwithbattery", 22)).row(back()));
  add("iner4", List().row(hintPath(open("scissor"), 3, 18, "main1", S))
                   .row(hintItem(open("scissor_hit"), 4, 15)).row(hand("film", 23)).row(back()));
  add("iner5", List().row(hintPath(open("torchwithbattery"), 10, 16, "main1", S))
                   .row(hintItem(open("torch_hit"), 25, 15))
                   .row(hintPath(open("cutter"), 10, 16, "main1", S)));
  add("iner6", List().row(hintPath(open("okey"), 11, 32, "main1", S)));
  add("iner7", List().row(hintPath(open("redtin"), 7, 81, "main1", S))
                   .row(hintItem(open("redtin_hit"), 12, 68))
                   .row(hintPath(open("screwdriver"), 27, 45, "main2", S)));
  add("iner8", List().row(hand("puzzlesolved28", 34))
                   .row(hintPath(open("fuse"), 16, 53, "main1", S)));
  // C9 to C12 are inventory steps, so the view is left first (SR); C1 to C8 and C13 to C14 are
  // room paths and only show the slot again (S). Item 7 is used in this view and needs no opener.
  add("iner9", List().c(1, 8, S).c(9, 12, SR).c(13, 14, S).row(hintItem(open("cutter_hit3"), 7, 61))
                   .row(hand("copperwire", 35)).row(back()));
  add("iner10", List().row(hintPath(open("wire"), 26, 65, "main2", SR))
                    .row(hintItem(open("copperwire"), 17, 62, SR))
                    .row(hintItem(open("wire_hit"), 27, 62)).row(hand("fusewithcopper", 36))
                    .row(back()));
  // The later close-ups.
  add("zoom22", List().d(1).c(28, 34).d(2, 5).dAs(9, 49).dAs(10, 63).d(11, 14).dAs(15, 68));
  same("zoom23", "zoom22");
  same("zoom24", "zoom22");
  same("zoom25", "zoom22");
  add("zoom26", List().d(1).c(28).c(30, 34).d(3, 14).row(hintCard(open("puzzlesolved17"), 6, 50))
                    .row(handElse(46)));
  add("zoom27", List().row(hand("puzzlesolved5", 37)).row(hand("liquid", 38)).row(back()));
  add("zoom28", List().d(16).row(hintItem(open("liquid_hit1"), 19, 68)).d(19));
  add("zoom29", List().d(16, 17).row(hintCard(open("puzzlesolved18"), 8, 72))
                    .row(hand("hashkey", 39)).row(back()));
  add("zoom30", List().d(1).c(28).c(30, 34).d(3, 19).row(hintItem(open("hashkey_hit"), 20, 73))
                    .row(hand("cd", 41)).row(back()));
  add("zoom31", List().row(hand("puzzlesolved6", 42))
                    .row(hintPath(open("puzzlesolved20"), 22, 76, "main1")));
  // The middle stretch shared by zoom32, zoom34 and zoom35, appended to the early steps the caller
  // passes in. `l` is a copy, and the deduced return type is List, not a reference, so the result
  // outlives the parameter.
  auto lateSteps = [](List l) {
    return l.cAs(25, 30).c(26, 27).d(1).c(28).c(30, 34).d(3, 5).d(7, 12).dAs(13, 67).dAs(14, 66);
  };
  // D23 and D24 are done in this view, so a hand and item 21 replace them after D22.
  add("zoom32", lateSteps(List().c(1, 24)).d(15, 22).row(hand("puzzlesolved9", 43))
                    .row(hintItem(open("cd_hit"), 21, 77)).dAs(26, 78));
  // The catch game: the hand on the game while it is unsolved.
  add("zoom33", List().row(hand("puzzlesolved20", 40)).row(back()));
  // Same as C1 to C24, except that C3 is replaced by a row that waits for grains_hit instead of
  // clueab.
  add("zoom34", lateSteps(List().c(1, 2).row(hintPath(open("grains_hit"), 6, 37, "main1"))
                              .c(4, 24))
                    .d(15, 24).row(hintCard(open("puzzlesolved19"), 9, 78))
                    .row(hand("acesscard", 44)).row(back()));
  // Cites steps only: the last one, D27, is the item to use in this very view. With no closing
  // row, nothing in the list holds once acesscard_hit and the earlier flags are set.
  add("zoom35", lateSteps(List().c(1, 24)).d(15, 27));
  return b;
}

}  // namespace

const engine::HintLists& hintListBook() {
  static const Book book = makeBook();
  // Must come after `book`, whose plans it is built from. Statics are destroyed in reverse order,
  // so the lists also go before the rows behind them.
  static const engine::HintLists lists(book.plans);
  return lists;
}

}  // namespace lf::level02
