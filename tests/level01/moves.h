// The one script of moves that plays level 1, shared by every run that hosts it (the engine's
// shell double and the real shell from its level map): the solution step by step, the way
// between rooms, the hint points with the hints the chains give, and the picture of a game that
// a quit and a continue must keep. A run supplies the input (script lines whose "root" is the
// level's document), the clock, the logic clip, snapshots and the charge of a paid hint.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level01/game_mc_1.h"
#include "levels/level01/hints.h"

namespace lf::level01test {

class Level1Moves {
 public:
  virtual ~Level1Moves() = default;

  // ---- what a run supplies ----
  // Runs script lines; false with the reason in linesError().
  virtual bool runLines(std::string_view lines) = 0;
  virtual std::string linesError() const = 0;
  virtual void advance(double ms) = 0;
  virtual level01::GameMc_1& mc() = 0;
  // A PNG of the stage; "" or why it could not be written.
  virtual std::string snapshot(const std::string& file) = 0;

  struct HintPoint {
    int afterStep;
    std::function<void(Level1Moves&)> goThere;
    level01::HintKind kind;
    int n;                      // hand frame, pointer frame, item id, picture frame
    int pathFrame;              // inventory hints: the path frame shown
    int zoomID;                 // charged hints: the charge id (0: free)
    int chargeKind;             // charged hints: ComeId handed to the shell
    std::string room;           // pointers: the room shown
    std::string snapshot = {};  // a picture of the hint on screen
  };
  // Called just before and just after the hint button's tap: the run checks that a paid hint
  // was charged (and pays it on the shell's panel) and that a free one was not.
  virtual void beforeHint(const HintPoint&) {}
  virtual void afterHintTap(const HintPoint& p) = 0;

  // ---- the level's state ----
  level01::Data_1& data() { return mc().data(); }
  std::string label() { return mc().currentLabel(); }
  ObjectPtr record() { return mc().sharedobj.data; }
  // The item frames of the shown, filled slots from slot 1.
  std::vector<int> strip();
  // The slot number holding `item` (0 when none).
  int slotOf(int item);

  // ---- input (paths below the logic clip) ----
  void run(const std::string& lines);
  void tap(const std::string& path);
  void take(const std::string& path);
  void drag(int item, const std::string& target);
  void waitFrame(const std::string& clip, int frame, int ms = 6000);
  void dial(const std::string& lock, const std::vector<int>& code);
  void snap(const std::string& file);

  // ---- navigation ----
  void goRoom(const std::string& room);
  void openZoom(int k);
  void closeTaskPanel();

  // ---- the game ----
  // From the title of a level with no saved game: play, the instructions, the first room.
  void newGame();
  // From the title of a level with a saved game: continue.
  void continueGame();
  // The solution, steps 1 to 27 (27 ends on "cong"). Each returns early (with a failure) when
  // an input fails.
  void playStep(int step);
  void playSteps(int from, int to);  // with the hint points after each step
  void hintsAfter(int step);
  void checkHint(const HintPoint& p);
  static const std::vector<HintPoint>& hintPoints();
  // On "cong": the score shows the time played (the clock runs on through the level-end
  // animation, under two seconds).
  void expectScore();

  // Everything of a game that a quit and a continue must keep.
  struct GameImage {
    std::map<std::string, std::string> fields;  // every saved field of Data_1, as text
    std::vector<int> strip;
    std::string label;
  };
  GameImage image();
  static void expectSame(const GameImage& before, const GameImage& after);

  int playedSeconds = 0;  // the clock when the level-end animation began
};

}  // namespace lf::level01test
