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

// The lever slot of zoom8 (`yukmhj_465`): the lever set, pulled (`mc`) and pushed back (`mc1`);
// each move ends in main1 400 ms after its last frame, where the gate follows the flags.
class LeverSlot : public engine::ObjectClip {
 public:
  void init() override;

 private:
  void pull(Event& e);
  void push(Event& e);
};

// The gate of main1 (`uyhk_25`, with the cover `donttouch` over the room while it moves) and its
// second picture (`Symbol13copy_20`, no cover, no sounds): shut, half open once the lever is
// set, fully open while it is pulled, back to half open once it is pushed back.
class Gate : public engine::ObjectClip {
 public:
  explicit Gate(bool picture) : picture_(picture) {}
  void init() override;

 private:
  void cover(bool shown) const;
  bool picture_;
};

// The machine of iner1 (`yuhu_511`): three stones set one after the other, each opening a
// compartment by its button with a small stone to take.
class Machine : public engine::ObjectClip {
 public:
  void init() override;

 private:
  void open(Event& e);
  void take(Event& e);
};

// The final mechanism of zoom63 (`Symbol93copy_441`): ready while the lever stands pulled; its
// `hit` opens it once the second red lever is set, which ends the third task.
class FinalMechanism : public engine::ObjectClip {
 public:
  void init() override;

 private:
  void tapFun(Event& e);
};

// The second red-lever slot of zoom24 (`_87copy_357`): a use animation that ends in main2.
class SecondLeverSlot : public engine::Prop {
 public:
  using Prop::Prop;
  void init() override;
};

}  // namespace lf::level15
