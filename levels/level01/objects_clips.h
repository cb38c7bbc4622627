// The classes of level 1's object clips (linked to their symbols in link.cpp).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "levels/level01/game_mc_1.h"
#include "levels/level01/rules.h"
#include "platform/display/display.h"
#include "platform/display/event.h"

namespace lf::level01 {

// What every level-1 clip reaches: the logic clip and the state of Data_1.
class LevelClip : public MovieClip {
 protected:
  GameMc_1* mc() const;
  bool flag(std::string_view name) const;
  void save(std::string_view name, bool v) const;  // the field and its record key
  void sound(std::string_view name) const;
  void stopEffect() const;
  void inputOff() const;  // Data_1.enablefalse
  void inputOn() const;
  void hideHints() const;
  bool showing(std::string_view label) const;  // the logic clip's current label
  void hideLogicChild(std::string_view name) const;
  static void tappable(const DisplayObjectPtr& o);
};

// A clip that offers an item `pt1` at its arming frame.
class ItemSpotClip : public LevelClip {
 public:
  ItemSpotClip(int item, std::string takenFlag, int armFrame, bool clearsHints);
  void takeFun1(Event& e);

 protected:
  void armItem();
  int item_;
  std::string flag_;
  int armFrame_;
  bool clearsHints_;
};

class PickupClip : public ItemSpotClip {
 public:
  using ItemSpotClip::ItemSpotClip;
  void init() override;
};

class StoveClip : public ItemSpotClip {
 public:
  StoveClip() : ItemSpotClip(4, "cooker_taken1", 77, true) {}
  void init() override;
};

class LockClip : public ItemSpotClip {
 public:
  LockClip() : ItemSpotClip(8, "ball_taken2", 116, true) {}
  void init() override;
};

class PipeClip : public ItemSpotClip {
 public:
  PipeClip() : ItemSpotClip(10, "water_taken1", 52, true) {}
  void init() override;
};

class MaizePlantClip : public ItemSpotClip {
 public:
  MaizePlantClip() : ItemSpotClip(18, "maize_taken2", 30, false) {}
  void init() override;
};

class GlassClip : public LevelClip {
 public:
  void init() override;
  void movefun1(Event& e);
};

class ExitDoorClip : public LevelClip {
 public:
  void init() override;
};

class TvVideoClip : public LevelClip {
 public:
  void init() override;
};

class RestingClip : public LevelClip {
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

class CodeLockClip : public LevelClip {
 public:
  explicit CodeLockClip(const LockSpec& def);
  void init() override;
  void clickFun2(Event& e);   // a wheel
  void padlockTap(Event& e);  // the padlock of the padlock-tap forms
  void clickFun21();          // the code test
  void takeFun1(Event& e);
  const LockSpec& def() const { return def_; }

 private:
  void showLock();
  void openedFrame();
  std::shared_ptr<MovieClip> wheel(int k) const;
  const LockSpec& def_;
  bool passed_ = false;
};

class TvClip : public LevelClip {
 public:
  void init() override;
  void movefun1(Event& e);
  void movefun14(Event& e);
  void movefun2(Event& e);
  void ccfun(Event& e);
  const std::string& entry() const { return entry_; }

 private:
  void resetButtons();
  std::string entry_;
};

class Tv2Clip : public LevelClip {
 public:
  void init() override;
  void toClue(Event& e);
  void fromClue(Event& e);

 private:
  void hook(const char* name, void (Tv2Clip::*fn)(Event&));
};

// Clips opened by a tap on their cover or handle `mc`.
class OpeningClip : public LevelClip {
 public:
  virtual void movefun1(Event& e) = 0;

 protected:
  void hookCover();
};

class ClockClip : public OpeningClip {
 public:
  void init() override;
  void movefun1(Event& e) override;
};

class CarClip : public OpeningClip {
 public:
  void init() override;
  void movefun1(Event& e) override;
};

class OpenerClip : public OpeningClip {
 public:
  void init() override;
  void movefun1(Event& e) override;
};

class DoorClip : public LevelClip {
 public:
  void init() override;
};

class DrawerClip : public ItemSpotClip {
 public:
  DrawerClip();
  void init() override;
  void movefun1(Event& e);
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
