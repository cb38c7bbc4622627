#include "levels/level15/scenes.h"

#include <string>

namespace lf::level15 {

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  engine::SceneRows rows = {
      // Room 1: a close-up's spot goes once what it holds is taken; the lever slot (zoom8) and
      // the gate's close-up (zoom62) stay.
      {.label = "main1",
       .spots = {spot("zoom10", "symbol2"), spot("zoom14", "stone1"),
                 spot("zoom9", "symbol1"), spot("zoom15", "stone2"),
                 spot("zoom2", "puzzlesolved11"), spot("zoom4", "puzzlesolved11"),
                 spot("zoom5", "puzzlesolved11"), spot("zoom3", "puzzlesolved11"),
                 spot("zoom6", "outerring1"), spot("zoom60", "puzzlesolved6"),
                 spot("zoom1", "inerring1"), spot("zoom7", "flever"),
                 {.spot = "zoom8"}, {.spot = "zoom61"}, {.spot = "zoom62"}},
       .marks = {{.index = 10, .when = all(T("puzzlesolved14"))}}},
      // Room 2, behind the door of main1.
      {.label = "main2",
       .room = "main1",
       .seen = {"ear_hit"},
       .spots = {spot("zoom18", "sun"), spot("zoom19", "moon"),
                 spot("zoom21", "magudi_hit"), spot("zoom24", "redlever_hit2")}},
      // Room 3, behind the gate of main1.
      {.label = "main3",
       .room = "main1",
       .spots = {spot("zoom16", "stone3"), spot("zoom12", "symbol4"),
                 spot("zoom11", "symbol3"), spot("zoom13", "machine"),
                 spot("zoom17", "redlever1"), {.spot = "zoom63"},
                 spot("zoom20", "magudi"), spot("zoom22", "redlever2"),
                 {.spot = "zoom64"}}},
      {.label = "main4", .room = "main1"},
      // Close-ups with an entry message or a seen flag (the ring orders of zoom2 to zoom5).
      // The dial lock waits for the tile board of zoom60: its message says so (6).
      {.label = "zoom1", .messages = {says(6, all(F("puzzlesolved14")))}},
      {.label = "zoom2", .seen = {"puzzlesolved31"}},
      {.label = "zoom3", .seen = {"puzzlesolved20"}},
      {.label = "zoom4", .seen = {"puzzlesolved21"}},
      {.label = "zoom5", .seen = {"puzzlesolved22"}},
      {.label = "zoom6",
       .messages = {says(4, all(F("puzzlesolved20"), F("puzzlesolved21"), F("puzzlesolved22"),
                                F("puzzlesolved31")))}},
      {.label = "zoom7", .messages = {says(5, all(F("puzzlesolved1")))}},
      {.label = "zoom8", .messages = {says(5, all(F("lever_hit")))}},
      {.label = "zoom13", .messages = {says(5, all(F("puzzlesolved2")))}},
      {.label = "zoom17",
       .messages = {says(5, any(F("smallstone_hit1"), F("smallstone_hit2"), F("smallstone_hit3")))}},
      {.label = "zoom20", .messages = {says(5, any(F("sun_hit"), F("moon_hit")))}},
      {.label = "zoom21", .messages = {says(5, all(F("magudi_hit")))}},
      {.label = "zoom22", .messages = {says(4, all(F("magudi_hit")))}},
      // Views no button leads to; they keep their parents and entry flags.
      {.label = "zoom23", .room = "main1"},
      {.label = "zoom25", .room = "zoom24"},
      {.label = "zoom26", .room = "main3"},
      {.label = "zoom27", .room = "main4"},
      {.label = "zoom28", .room = "main4"},
      {.label = "zoom29", .room = "zoom28"},
      {.label = "zoom30", .room = "zoom1"},
      {.label = "zoom31", .room = "zoom1"},
      {.label = "zoom32", .room = "zoom1"},
      {.label = "zoom33", .room = "main3"},
      {.label = "zoom34", .room = "main3"},
      {.label = "zoom35", .room = "main3", .seen = {"puzzlesolved13"}},
      {.label = "zoom36", .room = "main3"},
      {.label = "zoom37", .room = "zoom36"},
      {.label = "zoom38", .room = "zoom11"},
      {.label = "zoom39", .room = "zoom38"},
      {.label = "zoom40", .room = "zoom12"},
      {.label = "zoom41", .room = "zoom40"},
      {.label = "zoom42", .room = "zoom13"},
      {.label = "zoom43", .room = "zoom42"},
      {.label = "zoom52", .room = "main2"},
      {.label = "zoom53", .room = "main1", .seen = {"puzzlesolved30"}},
      {.label = "zoom54", .room = "main1"},
      // The inner view of the Machine: not a resume point; its close button leads back.
      {.label = "iner1", .storesLabel = false},
  };
  // The eight views zoom44 to zoom51, entered from zoom3, lead back to it.
  for (int k = 44; k <= 51; ++k)
    rows.push_back({.label = "zoom" + std::to_string(k), .room = "zoom3"});
  return rows;
}

}  // namespace lf::level15
