// Object kinds: the clips of a level's rooms and close-ups as engine components, each chosen for
// a symbol by one row. A clip keeps no state of its own: every time its view is entered it reads
// the level's flags and goes to its resting frame; while it animates it turns the level's input
// off and back on.
//
//   PickUp     an item lying free: a tap on its item child takes it into the strip
//   Picture    the picture of an item seen elsewhere: gone once the item is taken
//   Prop       an object that rests in states (frame 1, then labels) and goes on from one to the
//              next once a flag is set: by a tap on a child of its own (tap to open), by an item
//              use (its use rule plays it), or both; frame cues turn input off and on and play
//              sounds; at its last frame it may offer an item, use one up or mark a clue seen
//   CodeLock   a code lock of wheels (dials, digits, toggles): see code_lock.h
//   Board      a tile-swap, sliding or rotating board: see boards.h
//
// Frame numbers and labels of a clip are read from its symbol at run time; rows name only the
// labels a state rests on and the frames of cues within an animation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/event.h"

namespace lf {
class Library;
}

namespace lf::engine {

class GameMc;

// A frame of an object's timeline: a number, a label, or (`last()`) the last frame.
struct At {
  int frame = 0;
  std::string label{};
  At() = default;
  At(int f) : frame(f) {}          // NOLINT: rows write frames as numbers
  At(const char* l) : label(l) {}  // NOLINT: and labels as strings
  static At last() { return At(-1); }
  int resolve(const MovieClip& clip) const;  // 0 when the label is missing
};

// The number a child's name ends in ("M12": 12; 0 when it ends in no digit).
int trailingNumber(std::string_view name);

// What an object does on a frame of its own timeline.
struct Cue {
  enum class Act { InputOff, InputOn, Sound, StopSound, Stop, HideHints, Go, Skips, Hide };
  At at{};
  Act act = Act::Stop;
  std::string sound{};
  // Go: the logic clip goes to this view as the timeline passes the frame; Hide: the logic
  // clip's child of this name is hidden there
  std::string scene{};
};
namespace cue {
inline Cue off(At a) { return {std::move(a), Cue::Act::InputOff, {}}; }
inline Cue on(At a) { return {std::move(a), Cue::Act::InputOn, {}}; }
inline Cue sound(At a, std::string name) {
  return {std::move(a), Cue::Act::Sound, std::move(name)};
}
inline Cue quiet(At a) { return {std::move(a), Cue::Act::StopSound, {}}; }
inline Cue stop(At a) { return {std::move(a), Cue::Act::Stop, {}}; }
// Only when the timeline plays through the frame: an entry that shows a later rest skips it.
inline Cue go(At a, std::string scene) {
  return {std::move(a), Cue::Act::Go, {}, std::move(scene)};
}
// The logic clip's skip buttons of the view brought up to date (hidden once the puzzle is solved).
inline Cue skips(At a) { return {std::move(a), Cue::Act::Skips, {}}; }
// The logic clip's child `name` (a field of the view, a strip over a puzzle) hidden.
inline Cue hides(At a, std::string name) {
  return {std::move(a), Cue::Act::Hide, {}, std::move(name)};
}
}  // namespace cue

// An item an object offers: a tap on its child `child` takes item `item` into the strip and
// sets `flag`; hidden once `flag` is set.
struct Offer {
  int item = 0;
  std::string flag{};
  std::string child = "oc";
  bool clearsHints = false;  // the tap clears the hint marks first
  std::string tapSound{};    // played by the tap before "itemcollect"
  std::string view{};        // taken only while the logic clip shows this view ("": anywhere)
  // The tap takes a progress step of its own besides the pick-up's; both are recorded with the
  // item's flag as it lands.
  bool ownStep = false;
  // Whether the tap takes a progress step; unset: the level's `pickUp.advancesProgress`.
  std::optional<bool> step{};
  // Flags the tap saves at once besides the item's own (a bunch that holds several pieces: a
  // group item's count rises by one for the item and one for each of these not yet set).
  std::vector<std::string> alsoSets{};
  bool cutsSound = false;  // the tap stops the running effect first
  // The whole clip takes the tap, without the hand cursor (a picture of the item drawn over a
  // larger area); the take hides only `child`, and the clip takes no further taps.
  bool wholeClip = false;
  // Flags that must all be set before the item can be taken (what guards it is dealt with);
  // until then a tap leaves it where it is and says so: the level's notice `needsNotice`, or
  // with 0 the engine's words.
  std::vector<std::string> needs{};
  int needsNotice = 0;
};

// The base of every object clip: the logic clip it stands in and the level's state.
class ObjectClip : public MovieClip {
 public:
  GameMc* logic() const;
  bool flag(std::string_view name) const;
  void save(std::string_view name, bool v = true) const;  // the field and its record key
  void sound(std::string_view name) const;
  void stopEffect() const;
  void inputOff() const;
  void inputOn() const;
  void hideHints() const;
  bool showing(std::string_view label) const;  // the logic clip's current label
  void hideLogicChild(std::string_view name) const;
  void notice(int n) const;  // the level's notice `n` (GameMc::notice)
  // A tap refused, or a right answer held, while what it waits for does not hold: the level's
  // notice `n`, or the engine's words with 0 (GameMc::refuse).
  void refuse(int n) const;
  // Task k done, once: its flag saved (with the step the object took) and the task panel opened;
  // nothing while the flag is set.
  void completeTask(int k) const;
  static void tappable(const DisplayObjectPtr& o);
  // Runs fn after ms unless the clip is gone or off the stage by then.
  void later(double ms, std::function<void(ObjectClip&)> fn);

  // Frame scripts for cues and further scripts by frame (one script per frame: its cues in
  // order, then the further scripts). Call from init().
  using FrameScripts = std::map<int, std::vector<std::function<void()>>>;
  void addCues(const std::vector<Cue>& cues, FrameScripts more = {});
  void runCue(const Cue& c);
  // Arms the offer on the current frame (an object may offer several, each on its own child).
  void offer(const Offer& o);
  void takeFun1(Event& e);
  // Each object clip below the logic clip (this one included), in display order.
  void forEachOnStage(const std::function<void(ObjectClip&)>& fn) const;

  // What solves a puzzle of the level's own kind (a swap puzzle, a toggle lock, a clock, a
  // counter), as a player must read it on some screen: the kind's name, the flag set once it is
  // solved, the numbers and marks of the answer in order, and the children of the clip that draw
  // its clue (whatever else the clip draws is what the player sets). A clip that is no such
  // puzzle gives none.
  struct Answer {
    std::string kind{};
    std::string flag{};
    std::vector<std::string> reads{};
    std::vector<std::string> clues{"clue"};
  };
  virtual std::vector<Answer> answers() const { return {}; }

 private:
  // An item taken through another clip of the same object: its spot here goes at once.
  void withdraw(const std::string& flag);
  std::vector<Offer> offered_;
};

// The base of a level's one-offs that reach its own logic clip class `Mc` and its state.
template <class Mc>
class ObjectClipOf : public ObjectClip {
 protected:
  Mc* mc() const { return dynamic_cast<Mc*>(logic()); }
  auto* data() const {
    Mc* m = mc();
    return m ? &m->data() : nullptr;
  }
};

// ---------------------------------------------------------------- rows

struct PickUpRow {
  std::string symbol{};
  Offer offer{};
};

struct PictureRow {
  std::string symbol{};
  std::string flag{};  // the item's taken flag
  bool whole = false;  // the whole clip goes (else its child "oc")
};

// A resting state of a Prop.
struct Rest {
  At at = 1;
  std::string until{};  // once set, the object goes on to the next rest (or its last frame)
  std::string goesOnSound{};
  // A tap on this child while resting here saves `until` and plays the clip on.
  std::string tap{};
  // A tap on the tap child counts only while every one of these flags is set (the way out that
  // waits for the tasks); before that it does nothing.
  std::vector<std::string> tapNeeds{};
  int tapNeedsNotice = 0;  // the level's notice on a tap while one of `tapNeeds` is unset (0: the
                           // engine's words)
  std::string tapSound{};
  bool tapHidesHints = true;  // the tap takes the hint marks off
  // Children i1..i<partCount> shown while flag <parts><k> is set (parts put in one by one).
  std::string parts{};
  int partCount = 0;
  bool inputOn = false;  // input back on when it comes to rest here
  int notice = 0;        // the level's notice while `until` is not set (0: none)
  bool onPress = false;  // the tap child answers the press (finger down), not the release
  bool progress = false;  // the tap takes a progress step with its flag
  // Anything further each time it comes to rest here, restores included (a task it ends).
  std::function<void(ObjectClip&)> atRest{};
  // Anything further as the tap child's tap plays it on (a way it opens as it starts to move).
  std::function<void(ObjectClip&)> atTap{};
};

struct PropRow {
  std::string symbol{};
  std::vector<Rest> rests{{}};
  std::vector<Cue> cues{};
  std::string view{};    // taps count only while the logic clip shows this view
  bool toggles = false;  // a tap flips its flag instead of setting it
  // At the last frame: it stops, then
  bool inputOnAtEnd = false;
  bool hidesHintsAtEnd = false;
  Offer offer{};                             // item 0: none
  int usesUp = 0;                            // this item leaves the strip
  std::string usedUpWords{};                 // shown as it leaves (see CodeLockRow)
  std::string setsFlag{};                    // a clue seen
  bool finishesLevel = false;                // the exit: `GameMc::finishLevel`
  std::function<void(ObjectClip&)> atEnd{};  // anything further (a one-off of the level)
};

// A lid: resting shut until a use (`use`, when given) has played it to `shutAt`; a tap on `mc`
// flips `openFlag` and plays it open, a tap on the open lid plays it on past its last frame to
// its first, shut again. The open (last) frame offers its items and sets `setsFlag`; a lid
// entered with `openFlag` set shows it open at once.
struct LidRow {
  std::string symbol{};
  std::string use{};  // the use that must have played first ("": none)
  int shutAt = 1;     // the shut resting frame
  std::string openFlag{};
  std::string tapSound{};
  bool takes = true;        // a tap on `mc` opens and shuts it (a twin shows the state only)
  bool stepPerTap = false;  // every tap takes a progress step
  std::vector<Cue> cues{};
  std::vector<Offer> offers{};
  std::string setsFlag{};
};

class PickUp : public ObjectClip {
 public:
  explicit PickUp(PickUpRow row) : row_(std::move(row)) {}
  void init() override;

 private:
  PickUpRow row_;
};

class Picture : public ObjectClip {
 public:
  explicit Picture(PictureRow row) : row_(std::move(row)) {}
  void init() override;
  // Hidden once its item is taken: on its first frame, and again when a view's entry marks
  // the item taken after the picture was drawn (a view's seen flags).
  void hideIfTaken();

 private:
  PictureRow row_;
};

class Prop : public ObjectClip {
 public:
  explicit Prop(PropRow row) : row_(std::move(row)) {}
  void init() override;
  void movefun1(Event& e);  // a tap on the child of the current rest

 protected:
  const PropRow& row() const { return row_; }

 private:
  void rest(size_t k);
  void goOn(size_t k);
  PropRow row_;
  size_t tapRest_ = 0;
};

class Lid : public ObjectClip {
 public:
  explicit Lid(LidRow row) : row_(std::move(row)) {}
  void init() override;
  void tapFun(Event& e);

 private:
  void restShut();
  void restOpen();
  void listen(bool on);
  LidRow row_;
};

// Links each row's symbol to its kind.
void linkPickUps(Library& lib, const std::vector<PickUpRow>& rows);
void linkPictures(Library& lib, const std::vector<PictureRow>& rows);
void linkProps(Library& lib, const std::vector<PropRow>& rows);
void linkLids(Library& lib, const std::vector<LidRow>& rows);

}  // namespace lf::engine
