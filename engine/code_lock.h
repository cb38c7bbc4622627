// The code lock: wheels `<wheel>1..` (dials, digits or two-frame toggles) that a tap moves one
// frame on (staying on the last), or that buttons `<turn>k` turn; the code is tested after
// every turn, on a tap on the lock's body, or both. Once the wheels stand on the code and `needs`
// holds (its clue seen, an item used), the solved flag is saved, the body shows "open" and,
// after a short delay, the opening plays from the frame after the rest; at its last frame the
// lock offers the item behind it. An opened lock is shown opened, its wheels on the code and its
// body open, every time its view is entered.
//
// A lock that only opens the way on (`goesTo`) has no opening: once solved it shows its opened
// frame and the logic clip moves to that scene after the delay.
//
// A lock may stand behind an item use (`use`): frame 1 waits for that flag, the use animation
// runs up to the label "end" where the lock rests, and its opening starts at the label "ss". A
// lock behind a cover (`cover`) is the same with the flag set by a tap on the cover.
//
// A lock may be drawn by several clips (`placements`): in its close-up and again in its room, or
// twice in one view. Every clip follows the lock's flags, so each shows the state the other left;
// two clips in one view follow each other at once: the code passed on one leaves the other's
// wheels still, the opening shows both opened, and the item taken from one is gone from both. A
// placement names how its clip differs (how the code is tested, its sounds, its body, when input
// goes off, a code of its own).
//
// A lock may wait in front of its rest on further frames (`waits`): each stops its clip until
// its condition holds (a device powered, then unlocked), and the lock rests armed on `restsOn`.
//
// A lock may have a second lock in front of it (`front`): two codes entered one after the other
// in one clip.
//
// A lock of dials (`stops`) has wheels that are timelines resting on stop frames: a tap plays
// the dial on to its next stop frame, after the last it runs on and wraps to the first, and the
// code is tested as the dial comes to rest.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/conditions.h"
#include "engine/objects.h"
#include "engine/sequences.h"

namespace lf::engine {

struct CodeLockRow {
  enum class Test { EachTurn, Body, Both };

  // One clip of a lock drawn more than once; what it leaves unset is the lock's.
  struct Placement {
    std::string symbol{};
    std::string view{};  // where it stands ("": the lock's view)
    Test test = Test::EachTurn;
    std::vector<int> code{};  // a code of its own (empty: the lock's)
    std::optional<std::string> body{};
    std::optional<std::string> turnSound{};
    std::optional<std::string> bodySound{};
    std::optional<std::string> openSound{};
    // Hint marks hidden as the code passes and as the player takes the item behind it.
    std::optional<bool> hidesHints{};
    std::optional<bool> inputOffOnPass{};
    std::optional<std::string> clue{};
    std::optional<int> start{};
    std::optional<int> firstFace{};  // its wheels' art numbers its faces from this
    // Its wheels are the lock's rings turned by this many faces: its frame f shows the face the
    // lock's wheels show on frame f + faceShift, around the ring (a copy with a code of its own
    // that opens on the faces its lock opens on). At rest its wheels, when they wrap, stand on
    // the faces the lock's wheels rest on, so that both read alike.
    std::optional<int> faceShift{};
    // Cues of its opening of its own (input on a frame later than its twin's, say).
    std::optional<std::vector<Cue>> cues{};
    // What must hold besides the code for this clip (a clue of its own).
    std::optional<Cond> needs{};
    // Its notice while the clue is missing (0: none, for a clip standing in a room), and the
    // clue flag that ends it ("": shown while what the lock needs besides the code does not
    // hold, or while it is shut when it needs nothing more).
    std::optional<int> notice{};
    std::optional<std::string> clueFlag{};
    // A flag it sets, without saving it, each time it comes to rest unsolved.
    std::optional<std::string> restFlag{};
    // Its own gate on arming, sound as the code passes (a second click, say) and scene after it
    // ("": none).
    std::optional<Cond> armsWhen{};
    std::optional<std::string> passSound{};
    std::optional<std::string> goesTo{};
    // The item it uses up as the code passes (0: none), and a reward of its own (the same item
    // with a step or hint clearing of its own).
    std::optional<int> usesUpOnPass{};
    std::optional<Offer> offer{};
  };

  std::string symbol{};
  std::string view{};  // the close-up the lock stands in (taps count only there)
  std::string solvedFlag{};
  Cond needs{};            // what must hold besides the code
  // The notice `notice` shows while neither this nor solvedFlag is set ("": see clueMissing),
  // on entry and on the right code while `needs` fails; the right code while `needs` fails and
  // the clue is not missing (or with no notice) shows `notYetNotice`, else the engine's words
  // (kNotYetWords).
  std::string clueFlag{};
  int notice = 0;
  // The notice the right code shows while `needs` fails and the clue is not missing (0: the
  // engine's words): the level's own words for the step still to do ("the battery slot first").
  int notYetNotice = 0;
  std::vector<int> code{};  // the wheel frames that open it
  std::string wheel = "N";  // wheels <wheel>1..<wheel><code.size()>
  // The numbers the wheels' names end in, in the code's order (empty: 1, 2, ...), for a lock
  // whose wheels skip numbers.
  std::vector<int> wheelNumbers{};
  std::string turn{};       // buttons <turn>k that turn wheel k (empty: a tap on the wheel)
  Test test = Test::EachTurn;
  std::string body{};                   // the padlock or body child: frame 1 shut, frame 2 open
  // A body that takes no tap (the code tested at every turn) is not drawn while the lock is shut
  // (it would read as a control with no words), and shows as the lock opens.
  bool bodyDrawnOpenOnly = false;
  // The body's title once open: "open", or words that tell it from the open body of another
  // lock in the same view ("clock lock: open").
  std::string openTitle = "open";
  std::string turnSound = "ClickSnd1";  // a turn ("" none)
  std::string bodySound{};              // a tap on the body
  std::string wrongSound = "wrongcode";  // a tap on the body that finds the code wrong ("" none)
  bool turnHidesHints = false;
  bool bodyHidesHints = false;  // a tap on the body clears the hint marks before its test
  bool passHidesHints = true;
  bool inputOffOnPass = true;  // else from the opening's first frame
  double openDelayMs = 300;
  std::string openSound{};  // as the opening starts
  std::string marker{};     // the logic clip's child hidden as the opening starts
  std::string restSound{};  // played each time the lock comes to rest armed
  std::string clue{};       // a child shown while armed once `clueShown` holds
  Cond clueShown{};
  std::string use{};        // the lock stands behind this item use (see above)
  std::string cover{};      // or behind this child of frame 1: a tap on it sets `use`
  std::string coverSound{};
  int start = 1;            // the frame every wheel shows as the lock comes to rest armed
  // Wheels are rings: a tap on a wheel's last frame shows its first (wheels without stops; a
  // two-frame toggle flips).
  bool wraps = false;
  std::vector<Cue> cues{};  // further cues of its own timeline
  Offer offer{};            // the item behind it (0: none)
  Offer offer2{.child = "oc1"};  // a second item behind it, on its own child (0: none)
  int usesUp = 0;           // this item leaves the strip at the opened frame
  // Words shown as `usesUp` leaves the strip where the player did not put it in ("The Phone was
  // used up."), in English: the level's word book translates them. Empty: none.
  std::string usedUpWords{};
  At usesUpAt = At::last();  // or earlier in the opening, at this frame (and again when opened)
  int usesUpOnPass = 0;     // this item leaves the strip as the code passes
  std::string setsFlag{};   // saved at the opened frame
  // Anything further at the opened frame, also when entered solved (a task the opening ends).
  std::function<void(ObjectClip&)> atOpened{};
  bool progressOnSolve = false;  // a progress step as the code passes
  // Solved locks without an opening: the lock shows itself opened at once (its last frame) and,
  // `openDelayMs` later, the logic clip goes to this scene; input stays off until then.
  std::string goesTo{};
  bool clueOnceOpen = false;  // `clue` shows once the lock is open (else only while armed)
  // Dials: the stop frames of every wheel, in order (empty: one frame on per tap, staying on
  // the last). The code names stop frames.
  std::vector<int> stops{};
  bool testsOnFirstStop = true;  // a dial coming to rest on its first stop tests the code too
  // The face a wheel's first frame (or a dial's first stop) shows, which its badge reads: 0 for
  // wheels numbered from 0. A dial's badge shows the number of its stop, never the frame.
  int firstFace = 1;
  // Wheels drawn as the lock's rings turned by this many faces (see Placement::faceShift).
  int faceShift = 0;
  bool turnsWithInputOff = false;  // a dial's turn switches input off until it comes to rest
  int usesUpAtRest = 0;          // this item leaves the strip each time the lock comes to rest
  // At its opened frame, also when entered solved, the logic clip goes to this scene.
  std::string opensTo{};
  // The wheels take taps only when this holds as the lock comes to rest (a device that must be
  // powered first); entered without it, they ignore taps until the view is entered again. A tap
  // while it still fails shows the notice `armsNotice` (0: the engine's words, kNotYetWords).
  Cond armsWhen{};
  int armsNotice = 0;
  // With `use`: the frame the lock rests armed on once the use flag is set (0: the label "end"
  // after the use animation). Frame 1 stops while the flag is unset; the use's own clip moves
  // the lock on to this frame.
  int restsOn = 0;
  // Frames before the rest (not with `use`): the clip stops on each until its condition holds,
  // then goes on to the next wait or to `restsOn`; entered with a wait held, it passes at once.
  std::vector<Wait> waits{};
  std::string passSound{};  // played as the code passes, before the opening's delay
  // Wheels and their turn buttons that turn on the press (finger down) rather than the tap.
  bool turnOnPress = false;

  // The clips that draw it (empty: the one clip `symbol`).
  std::vector<Placement> placements{};
  // Set, not saved, each time the lock comes to rest unsolved (a clue this clip shows by
  // itself): the record keeps the flag only where something else saves it.
  std::string restFlag{};

  // A lock of two parts, one behind the other (not with `use`): the part in front has wheels,
  // a code and a solved flag of its own, rests armed on frame 1 and is tested after every turn
  // with `needs`. Solved, it opens from frame 2 (input off there, back on the frame before
  // `rest`) to the label `rest`, where the lock's own wheels arm; the lock's opening then starts
  // at the label `opening`. Entered with the front part's flag set, the lock rests at `rest` at
  // once, so a game left between the parts resumes at the second.
  struct FrontPart {
    std::string wheel = "N";  // wheels <wheel>1..<wheel><code.size()>
    std::vector<int> code{};
    std::string solvedFlag{};
    std::string rest = "a";
    std::string opening = "a1";
  };
  std::optional<FrontPart> front{};

  int wheels() const { return static_cast<int>(code.size()); }
  // The name of wheel k (1..wheels()).
  std::string wheelName(int k) const;
};

// The row of each clip of a lock: the lock with its placement applied (the lock itself when it
// has no placements).
std::vector<CodeLockRow> lockClips(const CodeLockRow& lock);
std::vector<CodeLockRow> lockClips(const std::vector<CodeLockRow>& locks);

// True when the wheels stand on the code (one frame per wheel).
bool codeMatches(const CodeLockRow& lock, const std::vector<int>& frames);
// The frame a wheel moves to when turned: one on, staying on its last frame, or back to frame 1
// after it when the wheel `wraps`.
inline int nextWheelFrame(int frame, int frames, bool wraps = false) {
  if (frame < frames) return frame + 1;
  return wraps ? 1 : frames;
}

class CodeLock : public ObjectClip {
 public:
  explicit CodeLock(CodeLockRow row) : row_(std::move(row)) {}
  const CodeLockRow& row() const { return row_; }
  // The faces its wheels show when they stand on its code, as their badges number them (a
  // dial by its stop, a wheel drawn turned by the face it shows).
  std::vector<std::string> codeFaces() const;
  void init() override;
  void clickFun2(Event& e);   // a wheel
  void clickFun3(Event& e);   // a turn button
  void clickFun21(Event& e);  // the body
  void clickFun();            // the code test
  void clk_Fun(Event& e);     // the cover
  void clickFront(Event& e);  // a wheel of the part in front

 private:
  int restFrame() const;
  static int ringFrame(int f, int n);
  int restFrameOf(const MovieClip& w) const;
  int openingFrame() const;
  void enterFront();
  void listenFront(bool on);
  void testFront();
  void enterLock();
  // The lock's clue is still to be found: its clue flag is not set, or, for a clip that names
  // none, what it needs besides the code does not hold yet ("Find the clue first." is not said
  // of a lock whose clue was seen).
  bool clueMissing() const;
  void refuseCode() const;
  void opened();
  // The other clips of this lock on the screen (its twins in the same view), unsolved.
  void eachTwin(const std::function<void(CodeLock&)>& fn) const;
  void showOnTwins(const std::shared_ptr<MovieClip>& w);
  void turnWheel(const std::shared_ptr<MovieClip>& w);
  void restOnStops(const std::shared_ptr<MovieClip>& w);
  void listenTurns(bool on);
  std::shared_ptr<MovieClip> wheelAt(int k) const;
  std::shared_ptr<MovieClip> frontWheelAt(size_t k) const;
  std::shared_ptr<MovieClip> bodyClip() const;
  void quietParts();  // its wheels and buttons turn no more, its body is open
  CodeLockRow row_;
  bool passed_ = false;
  bool frontPassed_ = false;
  bool armed_ = false;  // the wheels took taps as the lock came to rest (`armsWhen`)
  bool turning_ = false;  // a dial turns with input off (`turnsWithInputOff`)
  bool following_ = false;  // shown open as its twin opened
};

void linkCodeLocks(Library& lib, const std::vector<CodeLockRow>& rows);

}  // namespace lf::engine
