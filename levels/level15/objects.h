// Level 15's object clips as rows of the engine's kinds.
#pragma once

#include "engine/object_rows.h"

namespace lf::level15 {

const engine::ObjectRows& objectRows();
// The rows' kinds and the level's one-offs, linked to their symbols.
void linkObjects(Library& lib);

// The ring assembly of zoom6 (`ytj_132`): once its four rings are solved it slides open; a tap
// (`ll`) then opens it further and offers the outer ring.
// The ring places of the ring holder of zoom7 (`ytjy_56`, the holder's `r1`): the rings set in
// show on `i1` and `i2`; with both in it opens by itself (frame 2 on) and offers the lever.
class RingPlaces : public engine::ObjectClip {
 public:
  void init() override;
};

class RingAssembly : public engine::ObjectClip {
 public:
  void init() override;
  // Looks at the rings: all four solved, it slides; slid before, it rests open.
  void kk();

 private:
  void tapFun(Event& e);
};

}  // namespace lf::level15
