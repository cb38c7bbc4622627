#include "levels/level16/scenes.h"

namespace lf::level16 {

namespace {
// iner6's lights mark1..mark10, lit on their last frame.
std::vector<engine::StateWords> iner6Lights() {
  std::vector<engine::StateWords> out;
  for (int k = 1; k <= 10; ++k)
    out.push_back({.clip = "mark" + std::to_string(k), .frames = {{.frame = -1, .words = "lit"}}});
  return out;
}
}  // namespace

engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  // A lock shown in two views is one lock: on every frame its caption says so, naming the other
  // view as that view's spot reads in its room (the double lock's also names the part whose
  // pieces stand).
  return {
      // The first room. Its close-ups go once what they hold is taken; the button of the room
      // zoom7 stays, and so does the door zoom1, the way to the third and the fourth rooms.
      {.label = "main1",
       .writesSaved = false,
       .spots = {spot("zoom58", "eye_taken3"),
                 spot("zoom59", all(T("eye_taken4"), T("rope_taken2"))),
                 spot("zoom5", "leaf_taken3"), spot("zoom4", "leaf_taken2"),
                 spot("zoom2", "rope_taken1"), spot("zoom3", "leaf_taken1"),
                 spot("zoom60", "pearl_taken1"), {.spot = "zoom1"},
                 {.spot = "zoom7"}}},
      {.label = "zoom60", .messages = {says(5, all(F("dinksolved1")))}},
      {.label = "zoom1", .messages = {says(5, engine::any(F("i45_Hit"), F("i47_Hit")))}},
      {.label = "zoom3", .messages = {says(5, all(F("i3_Hit")))}},
      {.label = "zoom6", .room = "zoom59"},
      {.label = "zoom17", .room = "zoom59"},
      // The floor's copy of the symbol lock has nothing behind it: open, its padlock says so
      // (the Symbol lies behind the lock of zoom11).
      {.label = "zoom28", .room = "main1",
       .states = {{.clip = "lock", .frames = {{.frame = -1, .words = "empty"}}, .on = "lock1"},
                  {.clip = "lock", .frames = {{.words = "symbol lock, the same lock as in “symbol lock”", .whole = true}}}}},
      // The double lock is one lock in both its views: its caption names the part whose pieces
      // stand, as its clue calls them, and the other view.
      {.label = "zoom44", .room = "main1",
       .states = {{.clip = "lock",
                   .frames = {{.frame = 1, .words = "double lock (first part), the same lock as in “double lock”", .whole = true},
                              {.label = "a", .words = "double lock (second part), the same lock as in “double lock”", .whole = true},
                              {.words = "double lock, the same lock as in “double lock”", .whole = true}}}}},
      {.label = "zoom47", .room = "zoom58"},

      // The second room, behind main1's zoom7 button. zoom10 shows the six-piece lock's code.
      {.label = "zoom7",
       .spots = {spot("zoom9", "leaf_taken5"), spot("zoom12", "eye_taken1"),
                 spot("zoom13", all(T("eye_taken2"), T("handle_taken2"))),
                 spot("zoom8", "leaf_taken4"), spot("zoom10", "num1_Corrected"),
                 spot("zoom11", "leaf_taken6"), spot("zoom14", "reeper_taken1"),
                 spot("zoom16", "wheel_taken1")},
       .marks = {{.index = 13, .when = all(T("Clue_saw1"))}}},
      {.label = "zoom10", .seen = {"Clue_saw1"}},
      {.label = "zoom11", .messages = {says(4, all(F("Clue_saw1")))},
       .states = {{.clip = "lock", .frames = {{.words = "symbol lock, the same lock as in “floor 1”", .whole = true}}}}},
      {.label = "zoom14", .messages = {says(5, all(F("i48_Hit")))}},
      {.label = "zoom15", .room = "zoom7", .messages = {says(5, all(F("i15_Hit")))}},
      {.label = "zoom16", .messages = {says(5, all(F("i21_Hit")))}},

      // The third room, behind the door of zoom1.
      {.label = "zoom18",
       .room = "zoom1",
       .spots = {spot("zoom25", "fruit_taken1"), spot("zoom26", "koondu_taken1"),
                 spot("zoom27", "rat_taken1"), spot("zoom19", "moon_taken1"),
                 spot("zoom20", "axe_taken1"), spot("zoom21", "pendent_taken1"),
                 spot("zoom23", "teye_taken2")}},
      {.label = "zoom19", .messages = {says(4, all(F("axe_saw1")))},
       .states = {{.clip = "lock", .frames = {{.words = "button frame (door frame), the same lock as in “window”", .whole = true}}}}},
      {.label = "zoom20", .messages = {says(5, all(F("i18_Hit")))}},
      {.label = "zoom21", .messages = {says(5, all(F("i19_Hit")))}},
      {.label = "zoom22", .room = "zoom18",
       .states = {{.clip = "lock", .frames = {{.words = "button frame (window), the same lock as in “door frame”", .whole = true}}}}},
      // The double lock's first part stands open whenever it is shown.
      {.label = "zoom23", .seen = {"num2_Corrected"}, .messages = {says(4, all(F("Clue_saw2")))},
       .states = {{.clip = "lock",
                   .frames = {{.frame = 1, .words = "double lock (second part), the same lock as in “double lock”", .whole = true},
                              {.words = "double lock, the same lock as in “double lock”", .whole = true}}}}},
      {.label = "zoom24", .room = "zoom18"},
      {.label = "zoom26", .messages = {says(5, all(F("i22_Hit")))}},
      {.label = "zoom27", .messages = {says(5, all(F("i23_Hit")))}},

      // The fourth room, also from zoom1. zoom30's own button is always hidden: bzoom30 opens it.
      {.label = "zoom29",
       .room = "zoom1",
       .seen = {"arrow_saw1"},
       .spots = {spot("zoom32", "head_taken1"), spot("zoom40", "square_taken5"),
                 spot("zoom37", "wood_taken2"), spot("zoom36", "square_taken3"),
                 spot("zoom41", "square_taken6"), spot("zoom38", "i49_Hit"),
                 spot("zoom30", always()), spot("zoom31", "i17_Hit"),
                 spot("zoom35", "square_taken2"), spot("zoom34", "square_taken1"),
                 spot("zoom42", "square_taken7"), spot("zoom33", "blueb_taken1"),
                 spot("zoom43", "i46_Hit"), spot("zoom39", "square_taken4")},
       .marks = {{.index = 34, .when = all(T("arrow_saw1"))}}},
      {.label = "zoom30", .room = "zoom29", .seen = {"arrow_saw1"}},
      {.label = "zoom31", .messages = {says(5, all(F("i17_Hit")))}},
      {.label = "zoom33", .messages = {says(5, all(F("binksolved1")))}},
      {.label = "zoom38", .messages = {says(5, all(T("puzzle_solvd5"), F("i49_Hit")))}},
      // The lever's run ends here, on the floor where its Box falls: the view says so.
      {.label = "zoom39", .messages = {says(kBoxFellMessage, all(T("i49_Hit"), F("square_taken4")))}},
      {.label = "zoom43", .room = "zoom29", .messages = {says(5, all(F("i26_Hit")))}},

      // The fifth room, opened from zoom43 once the Circle is placed; its clip zoom43 goes once
      // the Pearl is used in zoom46.
      {.label = "zoom45",
       .room = "zoom29",
       .spots = {{.spot = "zoom46"}, spot("zoom43", "i16_Hit")}},
      {.label = "zoom46", .messages = {says(5, all(F("i16_Hit")))}},

      // The sixth room, behind zoom45's zoom48 button; once zoom52's chest is open (and gone), a
      // way of its own leads to the feathers fallen in zoom53.
      {.label = "zoom48",
       .room = "zoom45",
       .spots = {spot("zoom49", "mleaf_taken1"), spot("zoom50", "mleaf_taken2"),
                 spot("zoom54", "clue_taken2"), spot("zoom51", "mleaf_taken3"),
                 spot("zoom52", "puzzle_solvd7"), spot("zoom55", "mleaf_taken10"),
                 spot("zoom56", "i46_Hit"),
                 // The way to the feathers that fell out of the chest: there from the chest's
                 // opening until the six are taken.
                 spot("zoom53", all(F("puzzle_solvd7"))),
                 spot("zoom53", all(T("mleaf_taken4"), T("mleaf_taken5"), T("mleaf_taken6"),
                                    T("mleaf_taken7"), T("mleaf_taken8"), T("mleaf_taken9")))}},
      {.label = "zoom53", .room = "zoom48"},
      {.label = "zoom55", .messages = {says(4, all(F("flut_saw1")))}},
      {.label = "zoom57", .room = "zoom48", .messages = {says(5, all(F("i46_Hit")))}},

      // The inner views opened from the strip, and the view below the feathers' inner view: not
      // resume points.
      {.label = "iner1", .storesLabel = false},
      {.label = "iner2", .storesLabel = false},
      {.label = "iner3", .storesLabel = false},
      {.label = "iner4", .storesLabel = false},
      {.label = "iner5", .storesLabel = false},
      // Its ten lights read lit once they have lit up.
      {.label = "iner6", .room = "iner3", .storesLabel = false, .states = iner6Lights()},
  };
}

}  // namespace lf::level16
