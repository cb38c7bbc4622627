#include "levels/level09/scenes.h"

namespace lf::level09 {

using namespace engine::scene_words;

namespace {
constexpr int kFindClue = 4;  // Mtxt frame: "find the clue first"
constexpr int kUseItem = 7;   // Mtxt frame: an item is needed here
constexpr int kHoneyWaits = 10;  // Mtxt frame: the honey lock waits for the coffee machine
}  // namespace

engine::SceneRows sceneRows() {
  return {
      // Room 1 stores its label but writes no saved marker.
      {.label = "main1",
       .writesSaved = false,
       .spots = {spot("zoom10", "water_taken"),
                 spot("zoom1", "cylinder_taken"),
                 spot("zoom4", all(T("battary1_taken"), T("battary2_taken"))),
                 spot("zoom3", "fan_taken"),
                 spot("zoom9", "coffe_taken"),
                 spot("zoom20", "tap_taken")}},
      {.label = "main2",
       .spots = {spot("zoom17", "tawol_taken"),
                 spot("zoom8", "light_taken"),
                 spot("zoom14", all(T("glows1_taken"), T("glows2_taken"))),
                 spot("zoom2", "pizza_taken"),
                 spot("zoom18", "chees_taken"),
                 spot("zoom11", "puzzlesolved4"),
                 spot("zoom12", "honey_taken"),
                 spot("zoom15", "lighter_taken"),
                 spot("zoom7", "brush_taken"),
                 spot("zoom13", "knief_taken"),
                 spot("zoom5", "i4_Hit"),
                 // The clue paper's place shows once the fan has blown it there, until taken.
                 spot("zoom6", any(F("i4_Hit"), T("cluepaper_taken"))),
                 spot("zoom21", "egg_taken"),
                 {.spot = "zoom22"}},
       // Once the water bottle is in the coffee machine the room hint passes over it.
       .marks = {{.index = 12, .when = all(T("i10_Hit"))}}},
      // The clock puzzle and the second view of the glass panel lead back to room 2.
      {.label = "zoom16", .room = "main2"},
      {.label = "zoom19", .room = "main2"},
      // Entry messages (3.5 s): a lock whose clue is unseen, a place still waiting for an item.
      // The oven reads on fire or put out; the coffee machine what it holds, and while it plays
      // on from one state to the next what it is doing then.
      {.label = "zoom2",
       .messages = {says(kUseItem, all(T("Ahit6"), F("i1_Hit")))},
       .states = {{.clip = "A.A1",
                   .frames = {{.label = "end", .words = "oven: on fire"},
                              {.label = "end1", .words = "oven: fire out"}}}}},
      {.label = "zoom3", .messages = {says(kFindClue, all(F("Ahit7")))}},
      {.label = "zoom5", .messages = {says(kUseItem, all(F("i4_Hit")))}},
      {.label = "zoom7", .messages = {says(kFindClue, all(F("Ahit3")))}},
      // The coffee, honey and recorder locks also open by their plain forms in the rooms: once
      // open, they ask for no clue.
      {.label = "zoom9", .messages = {says(kFindClue, all(F("i8_Hit"), F("puzzlesolved3")))}},
      {.label = "zoom11",
       .messages = {says(kUseItem, all(T("Chit1"), F("i9_Hit"))),
                    says(kUseItem, all(F("i10_Hit")))},
       .states = {{.clip = "A",
                   .frames = {{.label = "end",
                               .words = "coffee machine: no powder yet",
                               .toward = "coffee machine: opening"},
                              {.label = "end1",
                               .words = "coffee machine: powder in",
                               .toward = "coffee machine: taking the powder"},
                              {.label = "end2",
                               .words = "coffee machine: powder in, no water yet",
                               .toward = "coffee machine: opening for the water"},
                              {.label = "end3",
                               .words = "coffee machine: powder and water in",
                               .toward = "coffee machine: making coffee"}}}}},
      // The honey lock waits for the coffee machine, not for a clue (the plate's code may stand
      // under it already): it says what it waits for.
      {.label = "zoom12", .messages = {says(kHoneyWaits, all(F("i10_Hit"), F("puzzlesolved4")))}},
      {.label = "zoom15", .messages = {says(kFindClue, all(F("Ahit4")))}},
      {.label = "zoom20", .messages = {says(kFindClue, all(F("i12_Hit"), F("puzzlesolved7")))}},
      {.label = "zoom21", .messages = {says(kFindClue, all(F("Ahit5")))}},
      {.label = "zoom22", .messages = {says(kFindClue, all(F("Ahit8")))}},
      // The pizza shows lock 1's clue: seen on every entry.
      {.label = "iner1", .seen = {"Ahit7"}},
      // The honey bottle, warmed by the Lighter, reads so: the clocks' hands turn from then on.
      {.label = "iner6",
       .states = {{.clip = "A", .frames = {{.frame = -1, .words = "honey bottle: warmed"}}}}},
  };
}

}  // namespace lf::level09
