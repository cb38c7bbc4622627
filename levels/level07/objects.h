// Level 7's object clips: the engine's kinds chosen by rows (the nine dial locks, pick-ups,
// one-tap reveals, item-use results, display copies, the diamond panel's places), and the
// level's one-offs: the diamond panel, the knife left lying in zoom7, the cat of zoom25, the
// picture clue of zoom27 and the clue paper that shows itself.
#pragma once

#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level07 {

class GameMc_7;

// The eight-place diamond panel of zoom24 (`pinkAnim`): its completion plays from frame 2 and
// ends on its last frame with task 2.
class DiamondPanel : public engine::ObjectClipOf<GameMc_7> {
 public:
  void init() override;
};

// The knife lying in zoom7 after its first use: taken while the bag has not had its cut.
class LyingKnife : public engine::ObjectClip {
 public:
  void init() override;
};

// The cat of zoom25 with diamond 8: taking the diamond sends the cat and its basket away.
class CatWithDiamond : public engine::ObjectClip {
 public:
  void init() override;
  void takeDiamond(Event& e);

 private:
  void hideAll();
};

// The picture clue of zoom27: a tap shows the next of its five pictures, the fifth marks the
// clue seen, and the one after it is the first again.
class PictureClue : public engine::ObjectClip {
 public:
  void init() override;
  void mc_fun(Event& e);
};

// The five pictures themselves.
class PictureCycle : public engine::ObjectClip {
 public:
  void init() override;
};

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

}  // namespace lf::level07
