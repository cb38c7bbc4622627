// Level 3's object clips: the engine's kinds chosen by rows (pick-ups, movers, item-use reveals
// and their passive copies, the dial locks, the tile-swap puzzles), the drawers a solved puzzle
// opens in a room as rows of one class, and the one-offs (the arrow lock, the two socket boards,
// the exit door, the lever).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/boards.h"
#include "engine/code_lock.h"
#include "engine/conditions.h"
#include "engine/object_rows.h"
#include "engine/objects.h"

namespace lf {
class Library;
}

namespace lf::level03 {

class GameMc_3;
class Data_3;

// The level's one-offs reach the logic clip and its state through this.
class LevelObject : public engine::ObjectClip {
 protected:
  GameMc_3* logic3() const;
  void goLogic(const std::string& label) const;  // the logic clip to a scene
};

// ---------------------------------------------------------------- drawers

// A drawer of a room that its puzzle unlocks: while the puzzle is unsolved a tap on `mc` opens
// the puzzle's close-up; once solved it slides open on the next showing of its room and offers
// its items.
struct DrawerRow {
  std::string symbol;
  std::string lockView;   // the close-up a tap leads to while locked
  std::string lockFlag;   // the puzzle solved
  std::string movedFlag;  // the drawer has opened
  int slideAt = 2;        // "Slide" plays on this frame of the opening
  std::vector<engine::Offer> offers;
  int hintEntry = 0;  // the hint-order entry a pick-up marks done
};
const std::vector<DrawerRow>& drawerRows();

class Drawer : public LevelObject {
 public:
  explicit Drawer(DrawerRow row) : row_(std::move(row)) {}
  void init() override;
  void mc_Fun(Event& e);

 private:
  void opened();
  DrawerRow row_;
};

// ---------------------------------------------------------------- dial locks

// The three dial locks: engine code locks whose wheels are dials resting on stop frames.
const std::vector<engine::CodeLockRow>& dialLockRows();

// ---------------------------------------------------------------- the arrow lock

// Four wheels of six faces, each turned forward (`C<k>`) or back (`L<k>`); once they show the
// code and the pyramid was seen, it opens and sends the logic clip to main3.
class ArrowLock : public LevelObject {
 public:
  static constexpr std::array<int, 4> kCode{5, 3, 4, 6};
  static constexpr int kFaces = 6;
  void init() override;
  void clickFun3(Event& e);  // forward
  void clickFun2(Event& e);  // back
  void clickFun();           // the test
  void removeList();

 private:
  void turn(Event& e, int by);
};

// ---------------------------------------------------------------- tile-swap puzzles

// The 20-tile (`nik`) and the 24-tile (`mc66`) puzzles: boards of tiles, two taps swap two.
const std::vector<engine::BoardRow>& swapPuzzleRows();

// ---------------------------------------------------------------- socket boards

// The diamond board `A` of iner5 (and its passive copy): markers H1..H4 for the filled
// sockets; solved, frame 2 (the board itself then sends the logic clip to main1).
class DiamondBoard : public LevelObject {
 public:
  explicit DiamondBoard(bool passive) : passive_(passive) {}
  void init() override;

 private:
  bool passive_;
};

// The wheel board `H` of iner3: closed by the key door B1 (frame 1), open with its sockets
// (frame 2), all four wheels in place (frame 3).
class WheelBoard : public LevelObject {
 public:
  void init() override;
};

// ---------------------------------------------------------------- the exit

class ExitDoor : public LevelObject {
 public:
  static constexpr int kUnlocked = 2;
  static constexpr int kExitEnd = 52;
  void init() override;
  void mc_Fun(Event& e);

 private:
  void exitDone();
};

class Lever : public LevelObject {
 public:
  void init() override;
  void movefun1(Event& e);
};

// ---------------------------------------------------------------- small clips

class WheelSoundLoop : public LevelObject {  // plays "wheel" on every pass of frame 2
 public:
  void init() override;
};

class HandSpot : public LevelObject {  // a hand cursor, gone once the arrow lock is solved
 public:
  explicit HandSpot(bool hidesWhenSolved) : hidesWhenSolved_(hidesWhenSolved) {}
  void init() override;

 private:
  bool hidesWhenSolved_;
};

// The level's object clips as rows of the engine's kinds.
const engine::ObjectRows& objectRows();
// Links every object clip class of the level to its symbol.
void linkObjects(Library& lib);

}  // namespace lf::level03
