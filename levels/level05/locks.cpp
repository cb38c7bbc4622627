/*
 * Keeps the code locks as one table of LockDef entries and turns an entry into the engine's rows.
 * A lock is drawn by two clips, so it takes two calls of lockRow, one with latchClip false and one
 * with true. Both rows carry the same solved flag, code, needs and offers, which keeps the twins
 * in step; they differ in symbol, view and test.
 */
#include "levels/level05/locks.h"

#include <string>

namespace lf::level05 {

namespace {

using engine::all;
using engine::T;

// The second offer of a lock passes `oc1`, so that its two items don't share the child `oc`.
engine::Offer item(int frame, const char* flag, const char* child = "oc") {
  return {.item = frame, .flag = flag, .child = child, .clearsHints = true};
}

}  // namespace

// Built on the first call and returned by reference from then on. A code holds one number per dial
// in dial order, so {5, 3, 2} belongs to a lock of three dials, and no number may exceed
// kDialFaces, as a dial stops on its last face.
const std::vector<LockDef>& lockDefs() {
  static const std::vector<LockDef> kLocks = {
      {.solvedFlag = "num1_Corrected", .view = "zoom52", .room = "main1", .code = {5, 3, 2},
       .needs = all(T("emiseen")), .openSound = "Slide", .openSoundFrame = 2, .usesUp = 0,
       .offer = item(2, "C_taken1"), .offer2 = {},
       .eachTap = "Symbol4copy8_237", .latch = "Symbol4copy3_32", .latchInCloseUp = true},
      {.solvedFlag = "num2_Corrected", .view = "zoom2", .room = "main2", .code = {6, 2, 8, 10},
       .needs = all(T("D1_Move")), .openSound = "Slide", .openSoundFrame = 2, .usesUp = 0,
       .offer = item(2, "C_taken2"), .offer2 = item(5, "book_taken", "oc1"),
       .eachTap = "freagegv_242", .latch = "freagegvcopy_190", .latchInCloseUp = false},
      {.solvedFlag = "num3_Corrected", .view = "zoom4", .room = "main3", .code = {2, 3, 4, 5},
       .needs = all(T("i5_Hit")), .openSound = "Slide", .openSoundFrame = 3, .usesUp = 0,
       .offer = item(6, "stick_taken"), .offer2 = item(7, "paper_taken", "oc1"),
       .eachTap = "sthsssscopy2_244", .latch = "sthsssscopy_211", .latchInCloseUp = true},
      {.solvedFlag = "num4_Corrected", .view = "zoom6", .room = "main1",
       .code = {8, 7, 6, 5, 4, 2, 8, 6, 9, 7, 2, 10},
       .needs = all(T("winter_Seen"), T("win_Seen")), .openSound = "dooropen_1",
       .openSoundFrame = 2, .usesUp = 7, .offer = item(2, "C_taken3"),
       .offer2 = item(8, "key_taken", "oc1"),
       .eachTap = "uyyddy_247", .latch = "uyyddycopy_50", .latchInCloseUp = false},
      {.solvedFlag = "num6_Corrected", .view = "zoom11", .room = "main2", .code = {4, 2, 5, 3},
       .needs = all(T("i12_Hit")), .openSound = "Slide", .openSoundFrame = 2, .usesUp = 0,
       .offer = item(2, "C_taken4"), .offer2 = {},
       .eachTap = "raewgrtrty_252", .latch = "raewgrtrtycopy_195", .latchInCloseUp = true},
      {.solvedFlag = "num7_Corrected", .view = "zoom7", .room = "main2", .code = {7, 3, 6, 5},
       .needs = all(T("key_Seen")), .openSound = "Slide", .openSoundFrame = 2, .usesUp = 8,
       .offer = item(9, "mag_taken"), .offer2 = {},
       .eachTap = "arggrg_248", .latch = "arggrgcopy_187", .latchInCloseUp = false},
      {.solvedFlag = "num13_Corrected", .view = "zoom13", .room = "main1", .code = {7, 4, 6, 9},
       .needs = all(T("num12_Corrected")), .openSound = "Slide", .openSoundFrame = 2,
       .usesUp = 0, .offer = item(13, "doller_taken"), .offer2 = {},
       .eachTap = "Symbol4copy10_255", .latch = "Symbol4copy4_40", .latchInCloseUp = true},
      // The four-dial lock in front of the Weight and the Laptop; its clue comes in four parts.
      {.solvedFlag = "num9_Corrected", .view = "zoom15", .room = "main1", .code = {3, 2, 3, 2},
       .needs = all(T("P1_Seen"), T("P2_Seen"), T("P3_Seen"), T("P4_Seen")),
       .openSound = "dooropen_1", .openSoundFrame = 2, .usesUp = 15,
       .offer = {.item = 16, .flag = "weight_taken"},
       .offer2 = {.item = 17, .flag = "lap_taken", .child = "oc1"},
       .eachTap = "ARGEGcopy3_256", .latch = "ARGEGcopy4_45", .latchInCloseUp = false},
  };
  return kLocks;
}

engine::CodeLockRow lockRow(const LockDef& l, bool latchClip) {
  using Test = engine::CodeLockRow::Test;
  // True for exactly one clip of a pair. For zoom52 latchInCloseUp is true, so the latch clip gets
  // view zoom52 and its twin main1; for zoom2 it is false, so the latch clip gets main2 and its
  // twin zoom2.
  bool inCloseUp = latchClip == l.latchInCloseUp;
  engine::CodeLockRow r{
      .symbol = std::string(latchClip ? l.latch : l.eachTap),
      .view = std::string(inCloseUp ? l.view : l.room),
      .solvedFlag = std::string(l.solvedFlag),
      .needs = l.needs,
      .code = l.code,
      .wheel = "N",
      .test = latchClip ? Test::Body : Test::EachTurn,
      .body = "lock1",
      .openSound = l.openSoundFrame == 2 ? std::string(l.openSound) : "",
      .offer = l.offer,
      .offer2 = l.offer2,
      .usesUp = l.usesUp,
  };
  // A sound on any frame but 2 goes in as a cue, while openSound was left empty above, so the row
  // names it once. The lock of zoom4 has frame 3: its row gets an empty openSound and a cue for
  // Slide on frame 3.
  if (l.openSoundFrame != 2)
    r.cues.push_back(engine::cue::sound(l.openSoundFrame, std::string(l.openSound)));
  // The four-dial lock turns input off again on its frame 4.
  if (l.solvedFlag == "num9_Corrected") r.cues.push_back(engine::cue::off(4));
  return r;
}

}  // namespace lf::level05
