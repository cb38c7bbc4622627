#include "levels/level04/scenes.h"

#include "engine/game_mc.h"

namespace lf::level04 {

using namespace engine::scene_words;

namespace {
// The object that enters a further view: always there.
engine::SceneSpot entry(const char* name) { return {.spot = name}; }
}  // namespace

engine::SceneRows sceneRows() {
  return {
      // Every showing of main1 marks done what is never offered in play (the cup, the screw
      // drive and the paper); main1 is the resume point but writes no saved marker.
      {.label = "main1",
       .writesSaved = false,
       .seen = {"screw_taken", "cup_taken", "paper_Seen", "i10_Hit", "paper_taken"},
       .spots = {spot("zoom52", all(T("big_Needle"), T("small_Needle"))),
                 spot("zoom1", "num1_Corrected"),
                 spot("zoom7", "mobile_taken"),
                 spot("zoom9", "num5_Corrected"),
                 spot("zoom2", "key_taken"),
                 spot("zoom8", "spacs_taken"),
                 spot("zoom10", "cable_taken"),
                 spot("zoom3", "cutter_taken"),
                 spot("zoom11", "screw_taken"),
                 spot("zoom21", "key_taken2"),
                 spot("zoom25", "i19_Hit"),
                 entry("zoom26"), entry("zoom28"), entry("zoom35"), entry("zoom38"),
                 entry("zoom39"), entry("zoom40"), entry("zoom43"), entry("zoom45"),
                 entry("zoom47"), entry("zoom48")}},
      {.label = "main2",
       .room = "main1",
       .spots = {spot("zoom16", "dog_taken"),
                 spot("zoom17", "piece_taken"),
                 spot("zoom6", "battery_taken"),
                 spot("zoom5", "num2_Corrected"),
                 spot("zoom4", "but_taken"),
                 spot("zoom24", "num10_Corrected"),
                 entry("zoom27"), entry("zoom29"), entry("zoom31"), entry("zoom32"),
                 entry("zoom33"), entry("zoom44"), entry("zoom46"), entry("zoom49"),
                 entry("zoom50"), entry("zoom54")}},
      {.label = "main3",
       .room = "main1",
       .spots = {spot("zoom19", "mobile_phone"),
                 spot("zoom14", "lever_taken"),
                 spot("zoom15", "batteries_taken"),
                 spot("zoom13", "num15_Corrected"),
                 spot("zoom12", "cup_taken"),
                 spot("zoom18", "num9_Corrected"),
                 spot("zoom22", "num10_Corrected"),
                 spot("zoom23", "num10_Corrected"),
                 spot("zoom20", "fuse_taken"),
                 entry("zoom30"), entry("zoom51"), entry("zoom53")}},
      // The cupboard's close-up holds the entries of further views of its own.
      {.label = "zoom52",
       .spots = {entry("zoom34"), entry("zoom36"), entry("zoom37"), entry("zoom41"),
                 entry("zoom42"), entry("zoom55")}},
      // Second views of the wire, the glasses stand and the sockets: the same things as in
      // their close-ups, read by the step done there.
      {.label = "zoom31", .states = {{.clip = "cutterTarget", .frames = {{.frame = -1, .words = "cut"}}}}},
      {.label = "zoom39",
       .states = {{.clip = "specsTarget", .frames = {{.frame = -1, .words = "specs on it"}}}}},
      {.label = "zoom40",
       .states = {{.clip = "cableTarget", .frames = {{.frame = -1, .words = "cable in"}}}}},
      {.label = "zoom43",
       .states = {{.clip = "cableTarget2", .frames = {{.frame = -1, .words = "cable in"}}}}},
      // Second views of the fuse lock and the lever lock: until the item of their close-ups is
      // in, they have no wheels to show.
      {.label = "zoom38", .states = {{.clip = "lockB", .frames = {{.frame = 1, .words = "no fuse"}}}}},
      {.label = "zoom51", .states = {{.clip = "lockB", .frames = {{.frame = 1, .words = "no lever"}}}}},
      // The last two further views are no resume points.
      {.label = "zoom54", .storesLabel = false},
      {.label = "zoom55", .storesLabel = false},
      {.label = "zoom2", .messages = {says(4, all(F("i1_Hit")))}},
      {.label = "zoom3", .messages = {says(5, all(F("i3_Hit")))}},
      {.label = "zoom4", .messages = {says(5, all(F("i4_Hit")))}},
      // The socket takes the Button: it says so like every other place that takes an item.
      {.label = "zoom5", .messages = {says(5, all(F("i5_Hit")))}},
      {.label = "zoom6", .messages = {says(4, all(F("i5_Hit")))}},
      {.label = "zoom8", .messages = {says(4, all(F("i6_Hit")))}},
      {.label = "zoom10", .messages = {says(4, all(F("i8_Hit")))}},
      {.label = "zoom14", .messages = {says(4, all(F("i9_Hit")))}},
      {.label = "zoom15", .messages = {says(5, all(F("i13_Hit")))}},
      {.label = "zoom17", .messages = {says(4, all(F("i14_Hit")))}},
      // A lock's second view reads as its close-up does: while the clue it waits for is still
      // to be found, it says so on entry as well.
      {.label = "zoom26", .messages = {says(4, all(F("i1_Hit")))}},
      {.label = "zoom27", .messages = {says(4, all(F("i5_Hit")))}},
      {.label = "zoom28", .messages = {says(4, all(F("i6_Hit")))}},
      {.label = "zoom35", .messages = {says(4, all(F("i8_Hit")))}},
      {.label = "zoom30", .messages = {says(4, all(F("i9_Hit")))}},
      {.label = "zoom29", .messages = {says(4, all(F("i14_Hit")))}},
      {.label = "zoom53", .messages = {says(4, any(F("clock_Seen"), F("arrow_Seen")))}},
      {.label = "zoom18", .seen = {"clock_Seen"}},
      {.label = "zoom19", .messages = {says(4, any(F("clock_Seen"), F("arrow_Seen")))}},
      // The fuse box's close-up (its puzzle's skip is a skip row). The fuse board draws its goal
      // and waits for the mobile to be switched on, a step elsewhere: until then it says that
      // something else must be done first (no item goes there).
      {.label = "zoom20",
       .messages = {{.when = all(F("M_Move")), .words = engine::kNotYetWords}}},
      {.label = "zoom21",
       .messages = {says(5, all(F("i18_Hit"))),
                    says(4, any(F("num_Seen1"), F("num_Seen2"), F("num_Seen3")))}},
      {.label = "zoom22", .seen = {"num_Seen1"}},
      {.label = "zoom23", .seen = {"num_Seen2"}},
      {.label = "zoom24", .seen = {"num_Seen3"}},
      {.label = "zoom25", .messages = {says(5, all(F("i19_Hit")))}},
      {.label = "iner3", .seen = {"paper_Seen"}},
      {.label = "iner5", .seen = {"arrow_Seen"}},
      // The Mobile's view: its press switches it on (the fuse board waits for that), which its
      // drawing alone does not show. The words go on the press, which covers the mobile's middle.
      {.label = "iner6",
       .states = {{.clip = "mobile",
                   .frames = {{.frame = 1, .words = "mobile: off"}, {.frame = -1, .words = "mobile: on"}},
                   .on = "mc"}}},
  };
}

}  // namespace lf::level04
