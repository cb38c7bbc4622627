#include "levels/level09/scenes.h"

namespace lf::level09 {

using engine::all;
using engine::any;
using engine::F;
using engine::says;
using engine::spot;
using engine::T;

namespace {
constexpr int kFindClue = 4;  // Mtxt frame: "find the clue first"
constexpr int kUseItem = 7;   // Mtxt frame: an item is needed here
}  // namespace

engine::SceneRows sceneRows() {
  return {
      // Room 1 stores its label but writes no saved marker.
      {.label = "main1",
       .writesSaved = false,
       .spots = {spot("zoom10", all(T("water_taken"))),
                 spot("zoom1", all(T("cylinder_taken"))),
                 spot("zoom4", all(T("battary1_taken"), T("battary2_taken"))),
                 spot("zoom3", all(T("fan_taken"))),
                 spot("zoom9", all(T("coffe_taken"))),
                 spot("zoom20", all(T("tap_taken")))}},
      {.label = "main2",
       .spots = {spot("zoom17", all(T("tawol_taken"))),
                 spot("zoom8", all(T("light_taken"))),
                 spot("zoom14", all(T("glows1_taken"), T("glows2_taken"))),
                 spot("zoom2", all(T("pizza_taken"))),
                 spot("zoom18", all(T("chees_taken"))),
                 spot("zoom11", all(T("puzzlesolved4"))),
                 spot("zoom12", all(T("honey_taken"))),
                 spot("zoom15", all(T("lighter_taken"))),
                 spot("zoom7", all(T("brush_taken"))),
                 spot("zoom13", all(T("knief_taken"))),
                 spot("zoom5", all(T("i4_Hit"))),
                 // The clue paper's place shows once the fan has blown it there, until taken.
                 spot("zoom6", any(F("i4_Hit"), T("cluepaper_taken"))),
                 spot("zoom21", all(T("egg_taken"))),
                 {.spot = "zoom22"}},
       // Once the water bottle is in the coffee machine the room hint passes over it.
       .marks = {{.index = 12, .when = all(T("i10_Hit"))}}},
      // The clock puzzle and the second view of the glass panel lead back to room 2.
      {.label = "zoom16", .room = "main2"},
      {.label = "zoom19", .room = "main2"},
      // Entry messages (3.5 s): a lock whose clue is unseen, a place still waiting for an item.
      {.label = "zoom2", .messages = {says(kUseItem, all(T("Ahit6"), F("i1_Hit")))}},
      {.label = "zoom3", .messages = {says(kFindClue, all(F("Ahit7")))}},
      {.label = "zoom5", .messages = {says(kUseItem, all(F("i4_Hit")))}},
      {.label = "zoom7", .messages = {says(kFindClue, all(F("Ahit3")))}},
      {.label = "zoom9", .messages = {says(kFindClue, all(F("i8_Hit")))}},
      {.label = "zoom11",
       .messages = {says(kUseItem, all(T("Chit1"), F("i9_Hit"))),
                    says(kUseItem, all(F("i10_Hit")))}},
      {.label = "zoom12", .messages = {says(kFindClue, all(F("i10_Hit")))}},
      {.label = "zoom15", .messages = {says(kFindClue, all(F("Ahit4")))}},
      {.label = "zoom20", .messages = {says(kFindClue, all(F("i12_Hit")))}},
      {.label = "zoom21", .messages = {says(kFindClue, all(F("Ahit5")))}},
      {.label = "zoom22", .messages = {says(kFindClue, all(F("Ahit8")))}},
      // The pizza shows lock 1's clue: seen on every entry.
      {.label = "iner1", .seen = {"Ahit7"}},
  };
}

}  // namespace lf::level09
