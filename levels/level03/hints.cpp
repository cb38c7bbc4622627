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
using engine::hintPointer;
using engine::hintScan;
using engine::rows;
using engine::steps;

// A row that holds while `flag` is false: back to `room`, path `glow`, charged as `id`.
constexpr HintRow until(std::string_view flag, std::string_view room, int glow, int id) {
  return hintPath(all(F(flag)), glow, id, room);
}
// The same while `set` is true and `flag` false.
constexpr HintRow after(std::string_view set, std::string_view flag, std::string_view room,
                        int glow, int id) {
  return hintPath(all(T(set), F(flag)), glow, id, room);
}

// The level's steps in solution order (S1 .. S23).
constexpr HintRow kSolution[] = {
    until("spray_taken", "main3", 13, 1),
    until("help_Seen", "main2", 8, 2),
    until("chisel_taken", "main1", 4, 3),
    until("hammer_taken", "main3", 21, 4),
    until("key_taken", "main1", 1, 5),
    until("axe_taken", "main3", 20, 6),
    until("wheel1_taken", "main3", 12, 7),
    until("rod_taken", "main4", 19, 8),
    until("i16_Hit", "main4", 17, 9),
    until("brush_taken", "main1", 2, 21),
    until("chair_Seen", "main2", 10, 10),
    until("wheel2_taken", "main4", 17, 9),
    until("pyramid_Seen", "main4", 16, 12),
    until("diamond1_taken", "main3", 14, 13),
    until("diamond2_taken", "main1", 4, 3),
    until("knife_taken", "main2", 22, 14),
    until("diamond3_taken", "main3", 11, 15),
    until("diamond4_taken", "main4", 18, 11),
    hintPath(any(F("Ahit1"), F("Ahit2"), F("Ahit3"), F("Ahit4")), 5, 15, "main1"),
    until("wheel3_taken", "main1", 5, 15),
    until("book_taken", "main4", 15, 16),
    until("escape_Seen", "main2", 9, 17),
    until("wheel4_taken", "main1", 3, 18),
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
              until("brush_taken", "main1", 2, 2)})}},
      {"main3",
       {rows({until("hammer_taken", "main3", 21, 21), until("axe_taken", "main3", 20, 20),
              after("water_Moved", "diamond1_taken", "main3", 14, 14)})}},
      {"main4",
       {rows({until("rod_taken", "main4", 19, 19),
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
       {S(1, 5), rows({until("i10_Hit", "main1", 6, 19)}), S(6, 22), bookDue(), S(23),
        rows({until("Bsolved", "main1", 6, 20), hand("lever_Move", 2)})}},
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
