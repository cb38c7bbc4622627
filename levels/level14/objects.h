// Level 14's object clips: rows of the engine's kinds (locks, pick-ups, props) and the level's
// one-off, the tile swap puzzle of zoom15.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/object_rows.h"

namespace lf {
class Library;
}

namespace lf::level14 {

// Five tiles swapped two at a time; each tile's slot number follows it. Solved (once the orange
// key is in the box of zoom14) when every tile stands on its target slot; it opens on the book.
class TileSwap : public engine::ObjectClip {
 public:
  // Tile k's target slot (entry 0 unused).
  static constexpr std::array<int, 6> kTarget{0, 2, 1, 4, 3, 5};
  void init() override;
  // A tap on tile k (1 to 5).
  void tap(int k);
  bool solvedOrder() const;
  // The tiles that move, slot by slot (the fifth starts in its slot): the picture's order, which
  // the lamps of zoom14's box show once the orange key is in.
  static std::vector<int> order();
  std::vector<Answer> answers() const override;

 private:
  std::array<int, 6> slot_{0, 1, 2, 3, 4, 5};  // the slot each tile stands in
  std::vector<int> chosen_;
  bool listening_ = false;
};

// A button of the mobile (iner5): a tap lights it and puts the other three out; its flag, once
// set, stays set, and an unlit button whose flag is set carries a tick. The view always opens
// with all four out. The mobile's clue (the first room lock's code) shows once all four flags
// are set.
class MobileButton : public engine::ObjectClip {
 public:
  explicit MobileButton(std::string flag) : flag_(std::move(flag)) {}
  void init() override;
  void press(Event& e);

 private:
  std::string flag_;
};

// Shows the mobile's clue on the logic clip's view while all four of its buttons have been
// pressed, hides it otherwise.
void showMobileClue(engine::GameMc& mc);

const engine::ObjectRows& objectRows();
void linkObjects(Library& lib);

}  // namespace lf::level14
