// Tables of level rules that the engine's generic operations read: item-use rules (`upFun`),
// how a hint request ends and room scans (`HintCountFun1`; the hint rows are in hint_lists.h). A level lists
// its rules as data in its own folder; a rule that a table cannot say is written as a `when`
// function of the row, or the level overrides the operation.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/conditions.h"

namespace lf::engine {

class GameMc;

// A state of a target clip: a frame number, or a frame label (the label standing on the clip's
// current frame, or the nearest one before it).
struct ClipState {
  int frame = 0;
  std::string label{};
  static ClipState at(int f) { return {f, {}}; }
  static ClipState labelled(std::string l) { return {0, std::move(l)}; }
  bool any() const { return frame == 0 && label.empty(); }
};

// A target of several places (a socket board, parts put in one by one): once every flag
// <prefix>1..<prefix><count> is set, `solvedFlag` is saved and, after `delayMs`, the target plays
// from `play` (or stops on frame `stopOn`).
struct PartsDone {
  std::string prefix{};
  int count = 0;
  std::string solvedFlag{};
  ClipState play{};
  int stopOn = 0;
  int delayMs = 400;
  std::string sound{};  // played as the target moves on, after the delay
};

// A numbered set of places, one flag <prefix><k> each (k from 1 to `count`), filled one at a time
// by dropped items: a drop fills the first place of first..last still free, shows that place's
// part and counts a group item down (its slot leaves the strip at 0; any other item leaves it at
// once). A drop while first..last are all filled does not match. Once every place of the set is
// filled, the set is finished: `solvedFlag` saved, input off if asked, and after `delayMs` the
// finishing clip moves with `finishSound` (while the view is still the rule's; a view left
// meanwhile gets its input back) or the logic clip goes to `goesTo`.
struct PlaceSet {
  enum class Shows {
    Visible,  // the part is made visible
    Plays,    // the part plays from its frame 2
    Opaque,   // the part's alpha becomes 1
  };
  std::string prefix{};  // the places' flags: prefix + k
  int first = 1;         // the places this rule's item fills
  int last = 0;
  int count = 0;         // the places of the whole set (0: last)
  std::string part{};    // the clip of place k below the logic clip, "%" standing for k
  Shows shows = Shows::Visible;
  std::vector<int> steps{};  // the places whose filling takes a progress step
  std::string sound{};       // played as a place fills
  // The set finished (once: nothing more while `solvedFlag` is set).
  std::string solvedFlag{};
  bool inputOff = false;  // input off as it finishes (the finishing clip turns it back on)
  int delayMs = 0;
  std::string clip{};     // the finishing clip below the logic clip: plays from `at`, or stops
  ClipState at{};         // there with `stops`
  bool stops = false;
  std::string finishSound{};  // played as the finishing clip moves
  std::string goesTo{};   // the view the logic clip goes to after the delay, wherever it is
  bool any() const { return !prefix.empty(); }
};

// A use rule's `notYet` that shows the engine's own not-yet words rather than a level notice.
inline constexpr int kEngineNotYet = -1;

// One item-use rule: item `item` dropped in view `label` so that it overlaps `target` (an
// instance path below the logic clip), or its child `hitArea` when given, while `resultFlag` is
// still false, the target stands in `state` and every flag of `need` is true (and `when`, if
// given, holds).
struct UseRule {
  int item = 0;
  std::string label{};
  std::string target = "B";
  std::string hitArea{};
  // The caption of the place while it takes an item, where its area has no title of its own
  // (what the place is: "frame hook", not what goes there).
  std::string mark{};
  // What the place is once the rule has taken its item, where `mark` says a state that the
  // item ended ("dog" for a rule marked "dog (fed, thirsty)"); empty: `mark` stays.
  std::string markTaken{};
  // Once the rule has taken its item (its result flag set), the place, while it is still
  // drawn with no caption of its own, reads the item's name in the player's language after its
  // title ("hook (Wreath)"; the name alone on a place with no title): a placeholder does not
  // draw the item going in. False: the place shows it its own way.
  bool showsItem = true;
  std::string resultFlag{};
  ClipState state = ClipState::at(1);
  std::vector<std::string> need{};
  std::function<bool(GameMc&)> when{};
  // The notice (a frame of `Mtxt`) shown when the item is dropped on the target while the rule
  // cannot take it yet (a flag of `need` unset, `when` failing, the target still before
  // `state`): the drop says why nothing happened. 0 (or kEngineNotYet): the engine's words
  // (kNotYetWords), where the level has no notice of its own that fits. A target moved past
  // `state`, a rule that has taken its item or a full set of places says nothing.
  int notYet = 0;
  // Or these words (in English: the level's word book puts them into the player's language),
  // where the level has no notice that says why.
  std::string notYetWords{};
  // What it does on a match.
  bool progress = true;                   // NProgresscheck
  std::string sound{};                    // playsound
  ClipState playFrom = ClipState::at(2);  // the target plays from here
  std::string playClip{};                 // the clip that plays (default: the target)
  int stopOn = 0;                         // the target stops on this frame instead
  std::string part{};                     // the target's child shown (one place filled)
  PartsDone done{};                       // the places of the target, when it has several
  bool consume = true;                    // the slot is emptied and the strip compacted
  std::function<void(GameMc&)> then{};    // anything further the rule does
  // A rule of places: the drop fills the next free place of a numbered set (`PlaceSet`) in place
  // of the actions above (resultFlag, progress, sound, playFrom, part, done, consume); `then`
  // still runs.
  PlaceSet places{};
};

// A rule whose target waits on its label `waitsAt` (a cover, a box held there) and, as the item
// lands, plays on from the frame it stands on, without running that frame's script again.
UseRule playsOn(UseRule rule, std::string waitsAt);

// How a hint request ends (the hint screens tell the kinds apart by `ComeId`).
struct HintEnd {
  enum class Kind {
    WayBack,    // ComeId 2: jump to `room`, glow room path frame HID; charged as zoomID
    Inventory,  // ComeId 1: glow (or hand) on the inventory item invDisNo; charged
    Card,       // ComeId 4: text card at frame hintId; charged
    Pointer,    // free: close-up pointer frame DummyNo
    Back,       // free: glow on the back button
    Demo,       // free: the demonstration clip `clip` plays from its frame 2 (ComeId 4)
    Nothing,
    Scene,      // ComeId 0: room path frame HID over the room on screen; charged as a scene hint
  };
  Kind kind = Kind::Nothing;
  std::string room{};  // WayBack
  int frame = 0;       // HID, invDisNo, hintId or DummyNo by kind
  int zoomID = 0;      // the charge id's hint number
  std::string clip{};  // Demo

  static HintEnd wayBack(std::string room, int HID, int zoomID) {
    return {Kind::WayBack, std::move(room), HID, zoomID};
  }
  static HintEnd inventory(int item, int zoomID) { return {Kind::Inventory, {}, item, zoomID}; }
  static HintEnd card(int hintId, int zoomID) { return {Kind::Card, {}, hintId, zoomID}; }
  static HintEnd pointer(int DummyNo) { return {Kind::Pointer, {}, DummyNo, 0}; }
  static HintEnd back() { return {Kind::Back, {}, 0, 0}; }
  static HintEnd demo(std::string clip) { return {Kind::Demo, {}, 0, 0, std::move(clip)}; }
  static HintEnd nothing() { return {}; }
  static HintEnd scene(int HID) { return {Kind::Scene, {}, HID, 0}; }
};

// The scene-hint form of a room: hint-order indices first..last are scanned for the first
// close-up whose opener clip is visible and not yet marked seen, while `when` holds; `fallback`
// ends a request the scan does not decide. The room's own hint rows run before the scan.
struct RoomScan {
  std::string room{};
  int first = 1;
  int last = 0;
  HintEnd fallback = HintEnd::back();
  Cond when{};
  // The scan runs before the room's own list rows, which follow when it finds nothing (and
  // then the fallback); false: the rows first.
  bool beforeRows = false;
};

}  // namespace lf::engine
