// Level 19's object clips: rows of the engine's kinds (locks, pick-ups, props, boards,
// sequences) and the level's one-offs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object_rows.h"

namespace lf {
class Library;
}

namespace lf::level19 {

// The grandfather clock of zoom6: each tap moves its small needle (`mc`) one of 13 positions
// on; the eighth position from the start shows the clue of the lock of zoom7.
class GrandfatherClock : public engine::ObjectClip {
 public:
  void init() override;
  void mc_fun(Event& e);
  // The hour that shows the clue; the clock's case marks it ("hour"), the needle's clue is its
  // own ("clue").
  std::vector<Answer> answers() const override;
};

// The sequence puzzle of zoom4: 24 pieces `s1`..`s24`, each showing a number, tapped in the
// order of four strips `g1`..`g4`, one strip after the other. A wrong piece puts back the pieces
// of the strip under way; a finished strip is hidden and stays done. With the fourth, the
// drawer `dr` opens.
class SequencePuzzle : public engine::ObjectClip {
 public:
  // The number each piece shows, s1 first.
  static const std::vector<int>& pieceNumbers();
  // The four strips' orders, as piece numbers.
  static const std::vector<std::vector<int>>& strips();

  void init() override;
  void ccfun(Event& e);
  // Each strip's order, which the strip itself writes; the drawer shows the clue it opens on.
  std::vector<Answer> answers() const override;

 private:
  void arm(bool on);
  size_t strip_ = 0;      // the strip under way
  std::vector<int> in_;   // its pieces tapped so far
  std::vector<DisplayObjectPtr> taken_;
};

// The drawer of the sequence puzzle: shut until the puzzle opens it, then shown open.
class Drawer : public engine::ObjectClip {
 public:
  void init() override;
};

// The painting of zoom3 (`a`): 15 spots `i1`..`i15`, each marked once by a tap, the counter
// `scoretxt` showing how many are left; the fifteenth opens the painting, item 39 inside.
class Painting : public engine::ObjectClip {
 public:
  static constexpr int kSpots = 15;
  void init() override;
  // Nothing to read: its counter is what the player has found so far.
  std::vector<Answer> answers() const override {
    return {{.kind = "spot puzzle", .flag = "diff_find", .reads = {}, .clues = {}}};
  }
  void clk_fun(Event& e);

 private:
  void showLeft();
  int found_ = 0;
};

// The holder of iner1 (`MAnim`): the matchbox on frame 1, its striking surface `M` on frame 2,
// shown half a second after the first matchstick is taken from the open box.
class MatchHolder : public engine::ObjectClip {
 public:
  void init() override;
  void added(Event& e);
  void takeFun(Event& e);
};

// The final animation of zoom48: a progress step on its frame 118 and, at its end, input back
// on and the third task done (its panel then leads to the level's end).
class FinalAnimation : public engine::ObjectClip {
 public:
  void init() override;
};

const engine::ObjectRows& objectRows();
// The rows and the level's own clips.
void linkObjects(Library& lib);

}  // namespace lf::level19
