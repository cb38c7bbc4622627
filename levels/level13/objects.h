// Level 13's object clips: the engine's kinds chosen by rows (the pick-ups, the trophy places,
// the piece drawer, the umbrella case, the scene clips that item uses play and the exit door
// with its three piece slots), and the level's one-offs: the trophy shelf of main1 and the watch.
#pragma once

#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level13 {

// The trophy shelf of main1: the three trophies `mc`, `mc1`, `mc2`, each taken by a tap.
class TrophyShelf : public engine::ObjectClip {
 public:
  void init() override;
};

// The watch of zoom21 (`w_anim`): the lever fixed in it (its use rule plays it from frame 2),
// it rests on "end", where a tap on `top` winds it from "ss"; every winding ends on its last
// frame, which sets `lever_click` and rests on "end" again, ready for another.
class Watch : public engine::ObjectClip {
 public:
  void init() override;

 private:
  void wind(Event& e);
};

const engine::ObjectRows& objectRows();

// Links the rows and the one-offs to their symbols.
void linkObjects(Library& lib);

}  // namespace lf::level13
