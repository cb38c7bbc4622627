// Level 21's object clips: rows of the engine's kinds (locks, pick-ups, props, boards,
// sequences) and the level's one-offs.
#pragma once

#include <string>
#include <utility>

#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level21 {

class GameMc_21;

const engine::ObjectRows& objectRows();
// The object rows' kinds and the level's one-offs linked to their symbols.
void linkObjects(Library& lib);

// The snake passage of main1: once the snake's order is solved it plays open with input held
// (`mckk`), then offers the ways to main4 and main7 and the close-ups of insects 1 and 2.
class SnakePassage : public engine::ObjectClipOf<GameMc_21> {
 public:
  void init() override;
  // Shut with the order solved (in zoom7 or by the twin in main1): it plays open, once.
  void openWhenSolved();
};

// A label of zoom9 drawn once for each language: it shows the frame labelled with the game's
// language.
class LanguageLabel : public engine::ObjectClipOf<GameMc_21> {
 public:
  void init() override;
};

// An insect of its close-up (`pt1`): shown until caught, caught by a tap once the conical flask
// is taken; before that it ignores taps.
class InsectSpot : public engine::ObjectClipOf<GameMc_21> {
 public:
  explicit InsectSpot(std::string flag) : flag_(std::move(flag)) {}
  void init() override;

 private:
  void take(Event& e);
  std::string flag_;
};

// The chip's socket of main4: once the chip is in, it plays on every entry and ends in main3.
class ChipSocket : public engine::ObjectClipOf<GameMc_21> {
 public:
  void init() override;
};

// The finale of main3: played once the chip is in, it ends the level (task 3 and its panel);
// entered again after that, it shows its end.
class Finale : public engine::ObjectClipOf<GameMc_21> {
 public:
  void init() override;
};

// The door of main8: the insect bottle poured on it plays it (a row of the engine's props);
// halfway, at frame `kLightsAt`, it sets the room's `i1` to `i6` going (`i3` holds the
// close-up zoom37).
class MainEightDoor : public engine::Prop {
 public:
  static constexpr int kLightsAt = 70;
  using Prop::Prop;
  void init() override;
};

// The insect bag `bag1`: frame 1 shows the count, frame 2 (the full bag) gives the bottle.
class InsectBag : public engine::ObjectClipOf<GameMc_21> {
 public:
  void init() override;
};

}  // namespace lf::level21
