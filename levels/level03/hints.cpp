#include "levels/level03/hints.h"

#include <string_view>

#include "levels/level03/items.h"

namespace lf::level03 {

namespace {

using engine::all;
using engine::always;
using engine::any;
using engine::F;
using engine::HintPart;
using engine::HintPartsPlan;
using engine::HintRow;
using engine::Opener;
using engine::T;
using engine::hintBack;
using engine::hintCard;
using engine::hintItem;
using engine::hintPath;
using engine::hintPathUntil;
using engine::hintPointer;
using engine::hintScan;
using engine::rows;
using engine::steps;

// A row that holds while `set` is true and `flag` false: back to `room`, path `glow`, charged
// as `id`.
constexpr HintRow after(std::string_view set, std::string_view flag, std::string_view room,
                        int glow, int id) {
  return hintPath(all(T(set), F(flag)), glow, id, room);
}

// The level's steps in solution order (S1 .. S23).
constexpr HintRow kSolution[] = {
    hintPathUntil("spray_taken", 13, 1, "main3"),
    hintPathUntil("help_Seen", 8, 2, "main2"),
    hintPathUntil("chisel_taken", 4, 3, "main1"),
    hintPathUntil("hammer_taken", 21, 4, "main3"),
    hintPathUntil("key_taken", 1, 5, "main1"),
    hintPathUntil("axe_taken", 20, 6, "main3"),
    hintPathUntil("wheel1_taken", 12, 7, "main3"),
    hintPathUntil("rod_taken", 19, 8, "main4"),
    hintPathUntil("i16_Hit", 17, 9, "main4"),
    hintPathUntil("brush_taken", 2, 21, "main1"),
    hintPathUntil("chair_Seen", 10, "main2"),
    hintPathUntil("wheel2_taken", 17, 9, "main4"),
    hintPathUntil("pyramid_Seen", 16, 12, "main4"),
    hintPathUntil("diamond1_taken", 14, 13, "main3"),
    hintPathUntil("diamond2_taken", 4, 3, "main1"),
    hintPathUntil("knife_taken", 22, 14, "main2"),
    hintPathUntil("diamond3_taken", 11, 15, "main3"),
    hintPathUntil("diamond4_taken", 18, 11, "main4"),
    hintPath(any(F("Ahit1"), F("Ahit2"), F("Ahit3"), F("Ahit4")), 5, 15, "main1"),
    hintPathUntil("wheel3_taken", 5, 15, "main1"),
    hintPathUntil("book_taken", 15, 16, "main4"),
    hintPathUntil("escape_Seen", 9, 17, "main2"),
    hintPathUntil("wheel4_taken", 3, 18, "main1"),
};

// Steps S<first> .. S<last>.
HintPart S(int first, int last = 0) { return steps(kSolution, first, last == 0 ? first : last); }

HintRow item(std::string_view flag, int i) { return hintItem(all(F(flag)), i, kBookHintId); }
HintRow card(std::string_view flag, int k) { return hintCard(all(F(flag)), k, kCardId); }
HintRow hand(std::string_view flag, int n) { return hintPointer(all(F(flag)), n); }

// The book opened but not read: its inventory hint is due, shown once back in a room (the
// rooms' scene scripts); this press only points at the back button.
HintPart bookDue() {
  return rows({hintBack(all(F("book_Move")), 1, kBookHintId),
               hintBack(all(F("book_Seen")), 1, kBookHintId)});
}

// The book still to be read: back to the view the inner view was opened from, then the book's
// inventory hint.
HintPart readTheBook(int id) {
  return rows({hintItem(all(F("book_Move")), 1, id, Opener::Leave),
               hintItem(all(F("book_Seen")), 1, id, Opener::Leave)});
}

// The wheels held in the strip, each charged as its item + 20, and the diamonds (one slot).
constexpr int kWheels[] = {17, 18, 19, 20};
constexpr int kDiamonds[] = {kDiamond};

const std::vector<HintPartsPlan>& plans() {
  static const std::vector<HintPartsPlan> p = {
      // The rooms' own rows, before their scans.
      {"main1",
       {rows({after("letters_Moved", "chisel_taken", "main1", 4, 4),
              after("letters_Moved", "diamond2_taken", "main1", 4, 4),
              after("num1_Corrected", "wheel4_taken", "main1", 3, 3),
              after("D2_Moved", "brush_taken", "main1", 2, 2),
              after("i11_Hit", "key_taken", "main1", 1, 1),
              hintPath(any(F("diamond2_taken"), F("chisel_taken")), 4, 4, "main1"),
              hintPathUntil("brush_taken", 2, "main1")})}},
      {"main3",
       {rows({hintPathUntil("hammer_taken", 21, "main3"), hintPathUntil("axe_taken", 20, "main3"),
              after("water_Moved", "diamond1_taken", "main3", 14, 14)})}},
      {"main4",
       {rows({hintPathUntil("rod_taken", 19, "main4"),
              after("D3_Moved", "diamond4_taken", "main4", 18, 18)})}},
      // The close-ups.
      {"iner2",
       {S(1, 3), rows({item("i9_Hit", 9)}), S(4),
        rows({item("i11_Hit", 11), hand("key_taken", 1), hintBack(always())})}},
      {"iner3",
       {rows({hintScan(all(T("i10_Hit")), kWheels, 20, 1, false)}), S(1, 5),
        rows({item("i10_Hit", 10)}), S(6, 21), bookDue(), S(22, 23),
        rows({hintBack(always())})}},
      {"iner4",
       {S(1, 5), rows({hintPathUntil("i10_Hit", 6, 19, "main1")}), S(6, 22), bookDue(), S(23),
        rows({hintPathUntil("Bsolved", 6, 20, "main1"), hand("lever_Move", 2)})}},
      {"iner5",
       {rows({hintScan(always(), kDiamonds, 105, 0, false)}), S(13, 14), S(1, 2), S(15, 18),
        rows({hintPath(always(), 5, 101, "main1")})}},
      {"iner6", {rows({card("color_Solved", 1), hintPath(always(), 2, 21, "main1")})}},
      {"iner7",
       {S(21, 22), readTheBook(kBookHintId),
        rows({card("num1_Corrected", 2), hintPath(always(), 3, 18, "main1")})}},
      {"iner8", {S(1, 2), rows({card("num2_Corrected", 3), hintPath(always(), 4, 3, "main1")})}},
      {"iner9", {S(1), rows({item("i4_Hit", 4), hintPath(always(), 4, 3, "main1")})}},
      {"iner11", {S(10), rows({item("i13_Hit", 13), hintPath(always(), 17, 9, "main4")})}},
      {"iner12", {S(21), readTheBook(101), rows({hintPath(always(), 3, 18, "main1")})}},
      {"iner13",
       {S(16), rows({item("i14_Hit", 14), hand("diamond3_taken", 3), hintBack(always())})}},
      {"iner14", {rows({hand("dust_Move", 4), hand("spray_taken", 5), hintBack(always())})}},
      {"iner15",
       {S(6), rows({item("i15_Hit", 15), hand("wheel1_taken", 6), hintBack(always())})}},
      {"iner19", {S(13), rows({card("Puzzle_true", 4), hintPath(always(), 14, 13, "main3")})}},
      {"iner20",
       {S(8), rows({item("i16_Hit", 16)}), S(10, 11),
        rows({card("num6_Corrected", 5), hand("wheel2_taken", 7), hintBack(always())})}},
      // The book's own view: once the book is opened, the slot it came from shows again and the
      // hint leads to the six-dial lock.
      {"iner21",
       {rows({hand("book_Move", 8), hintPath(always(), 3, 18, "main1", Opener::Show)})}},
      {"iner22", {rows({card("image_Solved", 6), hintPath(always(), 15, 11, "main4")})}},
      {"iner23", {rows({hintPath(always(), 14, 13, "main3")})}},
      {"iner24", {rows({hand("book_taken", 9), hintBack(always())})}},
  };
  return p;
}

}  // namespace

std::vector<engine::RoomScan> roomScans() {
  return {{.room = "main1", .first = 1, .last = 7},
          {.room = "main2", .first = 8, .last = 10},
          {.room = "main3", .first = 11, .last = 14},
          {.room = "main4", .first = 15, .last = 18}};
}

const engine::HintLists& hintListBook() {
  static const engine::HintLists lists(plans());
  return lists;
}

}  // namespace lf::level03
