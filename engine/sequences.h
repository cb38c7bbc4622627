// Button and tap sequences: buttons `<button>1..` of a clip that must be pressed in the order of
// a code. Each press is compared by its button number with the button due at that place, so
// "n1" never passes where "n10" is due; a wrong press empties the entry (it does not start a
// new try) and puts the feedback back; the whole code in, with the gate holding, solves it.
//
//   ButtonSequence  the presses, the feedback and the solving, for any clip that owns one: its
//                   resting frame calls arm() (a level's one-off, such as a TV, keeps its other
//                   states and uses this for its buttons)
//   SequenceLock    an object kind chosen by a row: it may wait for item uses first (`waits`),
//                   rests armed on `at`, runs its solved animation with its cues, and at its
//                   last frame offers the item behind it. Solved, it is shown solved on entry.
//
// Frame numbers and labels come from the clip's symbol at run time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/conditions.h"
#include "engine/objects.h"
#include "platform/movie/movie.h"

namespace lf::engine {

// What a right press shows on the pressed button (a wrong press puts every button back on
// frame 1 and takes its glow off).
enum class ButtonShows { Nothing, Lit, PlaysOn, NextFrame, Glow };

// A progress clip of the sequence: on frame `first` with no right press (on arming and after a
// mistake); on a right press it plays on (`plays`) or shows a frame counted from `base`; `done`
// once solved (0: left as it is; At::last() its last frame).
struct Indicator {
  std::string child{};  // "" none
  bool plays = false;
  int first = 1;
  int step = 1;
  // right presses show base + step × (right presses); unset: counted from `first`
  std::optional<int> base{};
  At done{};
  // A gate tested at completion: the right presses move it while the gate fails too (else it
  // counts only the presses the gate lets through).
  bool countsWithoutGate = false;
  bool onLogic = false;  // `child` is the logic clip's (a field of the view), not the sequence's
  int firstFace = 1;     // the count its first frame shows, which its badge reads (0: from 0)
};

// A resting state before the sequence: the clip stops on `at` until `until` holds (an item use
// sets the flag and plays the clip on; on entry a held wait is passed at once).
struct Wait {
  At at = 1;
  Cond until{};
  int notice = 0;  // the level's notice on a tap of a button while the clip waits here (0: the engine's)
};

struct SequenceRow {
  // When the gate is tested: before each press counts (a press while it fails only sounds),
  // or only when the whole code is in (presses count, the indicator waits for it).
  enum class GateAt { EachPress, Completion };

  std::string symbol{};
  std::string view{};        // presses count only while the logic clip shows it ("" any)
  std::string button = "n";  // buttons <button>1 .. <button><buttons>
  int buttons = 0;           // 0: the highest number in `code`
  std::vector<int> code{};   // the button numbers in the order that solves it
  // Each press appends the button's name to the entry, which is compared with the code's names
  // written one after another by the entry's last character at its place: "n1" passes where
  // "n12" is due (and the next press then fails); only the exact order solves it.
  bool comparesText = false;
  bool onPress = false;      // the buttons take presses (mouse down) instead of taps
  std::string solvedFlag{};  // saved when solved; a set flag shows it solved on entry
  Cond arms{};               // tested on arming: else the buttons take nothing
  int notice = 0;            // the level's notice on arming while `arms` fails
  Cond gate{};               // what must hold for the presses to count
  int gateNotice = 0;        // the level's notice on a press the failing gate does not count, or
                             // on the whole code in before it holds (0: the engine's words)
  GateAt gateAt = GateAt::EachPress;
  std::vector<std::string> gateShows{};  // children shown on arming exactly while `gate` holds
  std::vector<std::string> pressSounds = {"ClickSnd1"};  // each press, right or wrong
  // Each press plays the pressed button on from frame 2, right or wrong, before the gate is
  // tested (a wrong press then puts it back on frame 1 with the others).
  bool pressPlaysButton = false;
  std::string rightSound{};                              // a right press
  bool pressHidesHints = false;
  ButtonShows shows = ButtonShows::Nothing;
  std::string lamp{};        // lamps <lamp>k go to frame 2 on a right press
  bool lampByCount = false;  // lamp k is the k-th right press (else the button's number)
  Indicator indicator{};
  // Solved: taps off, the flag saved, the indicator done, then
  bool inputOffOnSolve = true;
  int usesUp = 0;                // this item leaves the strip at once
  bool progressOnSolve = false;  // a progress step
  double solveDelayMs = 300;     // 0: at once, from the press
  // after the delay: the sound, then the clip goes to `run` (0: the frame after the resting
  // one) and plays on, or stops there (`runStops`); or, with `goesTo`, the level shows that view.
  std::string solveSound{};
  At run{};
  bool runStops = false;
  std::string goesTo{};

  // SequenceLock only:
  std::vector<Wait> waits{};
  At at = 1;                  // where it rests armed
  bool inputOnAtRest = true;  // input back on when it comes to rest armed
  At end = At::last();        // where it rests solved
  std::vector<Cue> cues{};    // of its own timeline (the solved run's input off and on, sounds)
  Offer offer{};              // at `end`: the item behind it (0: none)
  std::vector<int> usesUpAtEnd{};
  std::string setsFlag{};                    // saved at `end`
  std::function<void(ObjectClip&)> atEnd{};  // anything further at `end` (a one-off of the level)

  int buttonCount() const;
};

// The entry of one try: the right presses so far, compared by button number.
class SequenceEntry {
 public:
  enum class Step { Right, Wrong, Done };
  // By button numbers; with `textPrefix`, by the buttons' names (prefix and number) as text.
  explicit SequenceEntry(std::vector<int> code = {}, std::string textPrefix = {});
  // A press of button `n`: Right when it is the one due, Done when it completes the code, Wrong
  // (the entry emptied) otherwise, also for a press past the end of the code.
  Step press(int n);
  void clear() {
    count_ = 0;
    entered_.clear();
  }
  int count() const { return count_; }
  bool complete() const { return count_ == static_cast<int>(code_.size()); }

 private:
  std::vector<int> code_;
  std::string prefix_;
  std::string target_;   // the code's names written out (text comparison)
  std::string entered_;  // the names pressed since the entry was last emptied
  int count_ = 0;
};

// The number of button `name` ("n10" with prefix "n": 10); 0 when it is not one of them.
int buttonNumber(std::string_view prefix, std::string_view name);

class ButtonSequence {
 public:
  explicit ButtonSequence(SequenceRow row)
      : row_(std::move(row)), entry_(row_.code, row_.comparesText ? row_.button : "") {}
  const SequenceRow& row() const { return row_; }

  // On the resting frame of `clip`: the entry emptied, the feedback back on its start, the gate's
  // children shown or hidden, and the buttons taking presses while `arms` holds (else the notice,
  // and a press only says why, as in `hold`).
  void arm(ObjectClip& clip);
  // While `clip` waits in front of its rest: a tap of a button only shows the level's notice
  // `notice` (the engine's kNotYetWords with 0).
  void hold(ObjectClip& clip, int notice);
  // Takes the buttons' presses off.
  void disarm();
  // Shows the solved state: the indicator done, the buttons off.
  void showSolved(ObjectClip& clip);
  int rightPresses() const { return entry_.count(); }

  void ccfun(Event& e);  // a button

 private:
  std::shared_ptr<MovieClip> child(const std::string& name) const;
  std::shared_ptr<MovieClip> indicator() const;
  void listen(bool on);
  void resetFeedback();
  void right(int n, const DisplayObjectPtr& pressed, bool gate);
  void solve();
  void afterSolve(ObjectClip& clip);

  SequenceRow row_;
  SequenceEntry entry_;
  ObjectClip* clip_ = nullptr;  // the clip that owns this sequence
  int armFrame_ = 1;
  bool solved_ = false;
  int heldNotice_ = -1;  // >= 0 while held (see hold)
};

class SequenceLock : public ObjectClip {
 public:
  explicit SequenceLock(SequenceRow row) : sequence_(std::move(row)) {}
  const SequenceRow& row() const { return sequence_.row(); }
  ButtonSequence& sequence() { return sequence_; }
  void init() override;

 private:
  bool solved() const;
  void rest(size_t wait);
  void ended();
  ButtonSequence sequence_;
};

void linkSequences(Library& lib, const std::vector<SequenceRow>& rows);
// What the movie must hold for a row: its buttons, lamps, indicator, gate children, labels and
// the item child of its offer.
void addSequenceUses(MovieUses& uses, const SequenceRow& row);

}  // namespace lf::engine
