#include "levels/level21/scenes.h"

namespace lf::level21 {

// The rooms and their hot spots. A close-up's spot goes once what it holds is taken or its lock
// is open. Room arrows: main1 leads on through the diamond door of zoom2 (main2, main6) and
// through its wall, the snake passage (main4, main7, and the close-ups zoom1 and zoom11); main2
// leads to main3, main7 to main5 and main8, main8 to main9, main9 to main10; every room but
// main1 has an arrow back the way it was entered, so that no stage strands the player.
engine::SceneRows sceneRows() {
  using namespace engine::scene_words;
  // Entry messages show for 5 s: 1, the insects' close-ups until the flask is taken; 4, a
  // lock or puzzle whose clue is not yet seen; 5, a place that waits for an item or an earlier
  // step.
  constexpr double kMessageMs = 5000;
  const engine::EntryMessage noFlask{
      .frame = 1, .ms = kMessageMs, .when = all(F("conicalflask_taken2"))};
  auto clueFirst = [](const char* clue) {
    return engine::EntryMessage{.frame = 4, .ms = kMessageMs, .when = all(F(clue))};
  };
  auto waits = [](engine::Cond when) {
    return engine::EntryMessage{.frame = 5, .ms = kMessageMs, .when = when};
  };
  return {
      // zoom2 stays shown once lock 4 and puzzle 1 are done: its door is the only way to main6
      // and zoom10.
      {.label = "main1",
       .spots = {{.spot = "zoom2"},
                 spot("zoom3", "diamond_taken1"),
                 spot("zoom4", "num1_Corrected"),
                 spot("zoom5", all(T("diamond_taken2"), T("snakediamond_taken1"))),
                 spot("zoom6", "stone_taken1"),
                 spot("zoom7", "puzzlesolved1"),
                 spot("zoom8", all(T("diamond_taken3"), T("snakediamond_taken2"))),
                 spot("zoom9", "diamond_taken4")},
       // The rock (index 6) and the diamond door (7) are passed over once their clues are seen.
       .marks = {{.index = 6, .when = all(T("Clue1_Saw"))}, {.index = 7, .when = all(T("Clue2_Saw"))}}},
      // The close-up of puzzle 2 stands in the opened acid drum `hand`.
      {.label = "main2",
       .spots = {spot("zoom14", "insect_taken3"), spot("zoom19", "scroll_taken2"),
                 spot("zoom43", "insect_taken4"),
                 {.spot = "zoom13", .hiddenWhen = all(T("paper_taken1")), .in = "hand"}}},
      {.label = "main3",
       .spots = {spot("zoom15", "insect_taken5"), spot("zoom16", "ball_taken1"),
                 spot("zoom17", "insect_taken6"), spot("zoom18", "ring_taken1")}},
      {.label = "main4",
       .spots = {spot("zoom20", "insect_taken7"), spot("zoom21", "insect_taken8"),
                 spot("zoom22", "ring_taken2")}},
      {.label = "main5",
       .spots = {spot("zoom24", "ball_taken2"), spot("zoom25", "ring_taken3")}},
      // main6's close-ups stand in its dark corner, shown once the lamp lights it.
      {.label = "main6"},
      {.label = "main7",
       .spots = {spot("zoom33", "ball_taken4"), spot("zoom34", "ball_taken5"),
                 spot("zoom35", "conicalflask_taken2")}},
      // main8's close-up zoom37 stands in its `i3`, shown once the insect bottle opened the door.
      {.label = "main8"},
      {.label = "main9",
       .spots = {spot("zoom40", "num3_Corrected"), spot("zoom41", "paper_taken2")},
       // The ball door is passed over once it has shown its clue.
       .marks = {{.index = 39, .when = all(T("Clue5_Saw"))}}},
      {.label = "main10"},
      // The close-ups of main1 that wait for something.
      {.label = "zoom2", .messages = {waits(all(F("diamondhitsolved")))}},
      {.label = "zoom4", .messages = {waits(all(F("stone_hit1")))}},
      // The six stone slabs slide aside for about four seconds before the diamonds behind them
      // can be taken: meanwhile the view says so.
      {.label = "zoom8", .states = {{.clip = "S", .playing = "stone slabs: sliding aside"}}},
      // Lock 1 waits for the rock's water, which shows its code: it asks for that clue, not for
      // an item.
      {.label = "zoom5",
       .messages = {{.frame = 5, .ms = kMessageMs, .when = all(F("Clue1_Saw")),
                     .words = "Find the clue that opens this lock first."}}},
      // The snake: an eye socket empty, then its order's clue (shown whether or not clue 2 was
      // seen, until the order is solved).
      {.label = "zoom7",
       .messages = {waits(any(F("snakediamond_hit1"), F("snakediamond_hit2"))),
                    {.frame = 4, .ms = kMessageMs, .when = all(F("puzzlesolved1"))}}},
      // The dial locks and puzzles whose clues are read elsewhere.
      // Lock 5's clue counts as seen once its twin in main3 was shown shut in this game.
      {.label = "zoom18",
       .messages = {{.frame = 4, .ms = kMessageMs, .when = all(F("Clue4_Saw"), F("clue4Seen"))}}},
      {.label = "zoom22", .messages = {clueFirst("Clue5_Saw")}},
      {.label = "zoom24", .messages = {clueFirst("Clue6_Saw")}},
      {.label = "zoom25", .messages = {clueFirst("Clue2_Saw")}},
      // The doors of main7, main8 and main9 that wait for the key, the rings and the balls.
      {.label = "zoom35", .messages = {waits(all(F("key_hit1")))}},
      {.label = "zoom40", .messages = {waits(all(F("ballhitsolved")))}},
      // The close-ups behind the diamond door and the snake passage lead back to main1.
      {.label = "zoom10", .room = "main1"},
      {.label = "zoom1", .room = "main1", .messages = {noFlask}},
      {.label = "zoom11", .room = "main1", .messages = {noFlask}},
      {.label = "zoom12", .room = "main6", .messages = {clueFirst("Clue3_Saw")}},
      {.label = "zoom13", .room = "main2"},
      {.label = "zoom27", .room = "main6", .messages = {clueFirst("Clue7_Saw")}},
      {.label = "zoom28", .room = "main6"},
      {.label = "zoom29", .room = "main6", .messages = {noFlask}},
      {.label = "zoom30", .room = "main6", .messages = {noFlask}},
      {.label = "zoom31", .room = "main6"},
      {.label = "zoom37", .room = "main8", .messages = {waits(all(F("ringhitsolved")))}},
      {.label = "zoom14", .messages = {noFlask}},
      {.label = "zoom43", .messages = {noFlask}},
      {.label = "zoom15", .messages = {noFlask}},
      {.label = "zoom17", .messages = {noFlask}},
      {.label = "zoom20", .messages = {noFlask}},
      {.label = "zoom21", .messages = {noFlask}},
      // The inner views of the scroll and of the clue paper: seeing them counts as having read
      // clues 6 and 7.
      {.label = "iner1", .seen = {"Clue6_Saw"}},
      {.label = "iner3", .seen = {"Clue7_Saw"}},
  };
}

}  // namespace lf::level21
