// Level 1's one-off object clips (linked to their symbols in link.cpp); the others are rows of
// the engine's object kinds (link.cpp).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects.h"
#include "engine/sequences.h"
#include "levels/level01/logic.h"
#include "levels/level01/use_rules.h"
#include "platform/display/display.h"
#include "platform/display/event.h"

namespace lf::level01 {

// What every level-1 one-off reaches: the engine's object base and level 1's logic clip.
class LevelClip : public engine::ObjectClip {
 protected:
  GameMc_1* mc() const;
};

class TvVideoClip : public LevelClip {
 public:
  void init() override;
};

class MatchingBoardClip : public LevelClip {
 public:
  void init() override;
  void clickFun2(Event& e);  // a board button of the menu
  void match_fun(Event& e);  // a card
  void checkfun(int board);

 private:
  struct Picks {
    std::shared_ptr<MovieClip> first, second;
    std::string n1, n2;
    int found = 0;
  };
  void menuFrame();
  void boardFrame(int board);
  std::array<Picks, 3> picks_;
};

// The TV: off, on with its button sequence (the engine's, once the remote is used), the clue
// view, solved.
class TvClip : public LevelClip {
 public:
  void init() override;
  void movefun1(Event& e);
  void movefun14(Event& e);
  void movefun2(Event& e);

 private:
  engine::ButtonSequence buttons_{tvSequence()};
  static engine::SequenceRow tvSequence();
};

class Tv2Clip : public LevelClip {
 public:
  void init() override;
  void toClue(Event& e);
  void fromClue(Event& e);

 private:
  void hook(const char* name, void (Tv2Clip::*fn)(Event&));
};

// Hot spots, room buttons and the back and close buttons: the hand cursor on themselves.
class TapAreaClip : public LevelClip {
 public:
  void init() override;
};

class RateButtonClip : public LevelClip {
 public:
  enum class Variant { HidesHints, Click, Silent };
  explicit RateButtonClip(Variant v);
  void init() override;
  void onTap(Event& e);

 private:
  Variant variant_;
};

class HomeDetachClip : public LevelClip {
 public:
  void init() override;
  void onTap(Event& e);
};

class HomeClip : public LevelClip {
 public:
  void init() override;
  void onTap(Event& e);
};

class LevelNumberClip : public LevelClip {
 public:
  void init() override;
};

class NameLineClip : public LevelClip {
 public:
  void init() override;
};

class TutorialPanelClip : public LevelClip {
 public:
  void init() override;
  void onNo(Event& e);

 private:
  void endTutorial();
};

class TutorialSkipClip : public LevelClip {
 public:
  void init() override;
  void onYes(Event& e);
  void onNo(Event& e);
};

}  // namespace lf::level01
