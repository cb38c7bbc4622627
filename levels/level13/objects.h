// Level 13's object clips: the engine's kinds chosen by rows (the pick-ups, the trophy places,
// the piece drawer, the umbrella case, the scene clips that item uses play and the exit door
// with its three piece slots), and the level's one-off: the trophy shelf of main1.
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

const engine::ObjectRows& objectRows();

// Links the rows and the one-offs to their symbols.
void linkObjects(Library& lib);

}  // namespace lf::level13
