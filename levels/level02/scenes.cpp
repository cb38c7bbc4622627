/*
 * Builds the table that ties level 2's rooms and close-ups to the progress flags: which hot spots
 * a room drops, which message a close-up gives on entry and which flags go with seeing it. The
 * rows only describe; they hold no state and run no game logic. The flags they test are largely
 * saved by the object clips in objects.cpp, so taking an item or solving a lock there changes what
 * a scene offers here. Two small helpers keep the rows short by building a spot or a message from
 * a condition.
 */
#include "levels/level02/scenes.h"

namespace lf::level02 {

namespace {
// A hot spot hidden for good once `when` holds.
engine::SceneSpot spot(const char* name, Cond when) { return {.spot = name, .hiddenWhen = when}; }
// Message `frame` of Mtxt on entry while `when` holds.
std::vector<engine::EntryMessage> says(int frame, Cond when) {
  // The list has a single entry, so a row using this helper has one message whose condition must
  // cover each missing step, as zoom12 does for both the oil and the cutter.
  return {{.frame = frame, .when = when}};
}
}  // namespace

// Flags are matched as plain strings, so a spelling such as "lader" or "acesscard" has to stay the
// same here and in the offers of objects.cpp; changed on one side alone it still compiles, but the
// spot no longer follows the item. A close-up with two things to take needs both flags before its
// spot goes: with battery1 set and battery2 not, zoom8 stays open for the second battery.
engine::SceneRows sceneRows() {
  // The entry messages of the lock close-ups mirror the `needs` of their locks. For zoom26, with
  // puzzlesolved29 to 31 set and 32 not, the `any` still holds and message 4 shows; once the
  // fourth is set the message stops and the lock's needs are met, so change both together. Some
  // spots wait for a later flag than their own: zoom2 goes with puzzlesolved12, the lock of zoom3,
  // not with the mover's puzzlesolved22, so the mover stays within reach until that lock is
  // solved.
  return {
      {.label = "main1",
       .spots = {spot("zoom10", all(T("cluegrease"))),
                 spot("zoom8", all(T("battery1"), T("battery2"))),
                 spot("zoom7", all(T("scissor"))),
                 spot("zoom60", all(T("grains"))),
                 spot("zoom11", all(T("oil"))),
                 spot("zoom1", all(T("clueab"), T("torch"))),
                 spot("zoom14", all(T("redtin"))),
                 spot("zoom6", all(T("camera"))),
                 spot("zoom5", all(T("puzzlesolved13"))),
                 spot("zoom9", all(T("cutter"))),
                 spot("zoom12", all(T("okey"))),
                 spot("zoom3", all(T("starkey"))),
                 spot("zoom2", all(T("puzzlesolved12"))),
                 spot("zoom4", all(T("lader"))),
                 spot("zoom31", all(T("puzzlesolved7"))),
                 spot("zoom18", all(T("fuse"))),
                 spot("zoom32", all(T("acesscard"))),
                 spot("zoom21", all(T("puzzlesolved4"))),
                 spot("zoom22", all(T("puzzlesolved17"))),
                 spot("zoom25", all(T("puzzlesolved17"))),
                 spot("zoom23", all(T("puzzlesolved17")))},
       .marks = {{.index = 15, .when = all(T("okey_hit"))},
                 {.index = 22, .when = all(T("puzzlesolved20"))},
                 {.index = 18, .when = all(T("fusewithwire_hit"))},
                 {.index = 19, .when = all(T("fusewithwire_hit"))},
                 {.index = 20, .when = all(T("fusewithwire_hit"))}}},
      {.label = "main2",
       .spots = {spot("zoom20", all(T("hairpin"))),
                 spot("zoom15", all(T("glass"))),
                 spot("zoom30", all(T("cd"))),
                 spot("zoom26", all(T("puzzlesolved17"))),
                 spot("zoom24", all(T("puzzlesolved17"))),
                 spot("zoom16", all(T("screwdriver"))),
                 spot("zoom19", all(T("wire"))),
                 spot("zoom17", all(T("wings"))),
                 // The way on to main3 is the lock of zoom26 until it is open; then the arrow.
                 spot("main3", all(F("puzzlesolved17")))},
       .marks = {{.index = 30, .when = all(T("fusewithwire_hit"))}}},
      {.label = "main3",
       .room = "main2",
       .spots = {spot("zoom27", all(T("liquid"))),
                 spot("zoom28", all(T("puzzlesolved18"))),
                 spot("zoom29", all(T("hashkey"))),
                 spot("zoom34", all(T("acesscard")))}},
      // Close-ups entered from other close-ups; the back button still leads to main1.
      {.label = "zoom13", .room = "main1", .messages = says(5, all(F("okey_hit")))},
      {.label = "zoom33", .room = "main1"},  // the catch game (its skip is a skip row)
      {.label = "zoom35", .room = "main1", .messages = says(5, all(F("acesscard_hit")))},
      // "message N unless X": shown while X does not hold.
      {.label = "zoom1", .messages = says(5, all(F("grains_hit")))},
      {.label = "zoom3", .messages = says(4, any(F("puzzlesolved22"), F("puzzlesolved26")))},
      {.label = "zoom4", .messages = says(5, all(F("starkey_hit")))},
      {.label = "zoom6",
       .messages = says(4, any(F("puzzlesolved23"), F("puzzlesolved24"), F("puzzlesolved25")))},
      {.label = "zoom9", .messages = says(4, all(F("torch_hit")))},
      {.label = "zoom12", .messages = says(5, any(F("cutter_hit1"), F("oil_hit")))},
      {.label = "zoom16", .messages = says(5, all(F("redtin_hit")))},
      {.label = "zoom17", .messages = says(5, all(F("screwdriver_hit")))},
      {.label = "zoom18", .messages = says(4, all(F("puzzlesolved28")))},
      {.label = "zoom19", .messages = says(5, all(F("cutter_hit2")))},
      {.label = "zoom21", .messages = says(5, any(F("brass_hit"), F("fusewithwire_hit")))},
      {.label = "zoom22", .seen = {"puzzlesolved29"}},
      {.label = "zoom23", .seen = {"puzzlesolved30"}},
      {.label = "zoom24", .seen = {"puzzlesolved31"}},
      {.label = "zoom25", .seen = {"puzzlesolved32"}},
      {.label = "zoom26",
       .messages = says(4, any(F("puzzlesolved29"), F("puzzlesolved30"), F("puzzlesolved31"),
                               F("puzzlesolved32")))},
      {.label = "zoom28", .messages = says(5, all(F("liquid_hit1")))},
      {.label = "zoom29", .messages = says(4, all(F("liquid_hit1")))},
      {.label = "zoom30", .messages = says(5, all(F("hashkey_hit")))},
      {.label = "zoom32", .messages = says(5, all(T("puzzlesolved9"), F("cd_hit")))},
      {.label = "zoom34", .messages = says(4, all(F("puzzlesolved20")))},
      {.label = "iner1", .seen = {"puzzlesolved26"}},
      {.label = "iner3", .messages = says(5, any(F("battery_hit1"), F("battery_hit2")))},
      {.label = "iner4", .messages = says(5, all(F("scissor_hit")))},
      {.label = "iner5", .messages = says(5, all(F("torch_hit")))},
      {.label = "iner6", .seen = {"puzzlesolved27"}},
      {.label = "iner7", .messages = says(5, all(F("redtin_hit")))},
      {.label = "iner9", .messages = says(5, all(F("cutter_hit3")))},
      {.label = "iner10", .messages = says(5, all(F("wire_hit")))},
  };
}

}  // namespace lf::level02
