// Level 1's hint choice, as tables: the room chooser (`HintCountFun1` in the five rooms) and
// the close-up chains (`conditionCheck`). Both only choose; the logic clip draws, charges and
// moves the hand (the engine's hint display).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level01/conditions.h"

namespace lf::level01 {

// What the hint tables read beyond the flags.
class HintWorld : public World {
 public:
  // The current label of the logic clip.
  virtual std::string label() const = 0;
  // Inventory slots 1..30 in slot order: the item frame of each visible slot, 0 for a hidden one.
  virtual std::vector<int> visibleSlots() const = 0;
  // Whether a part of the current room (a hot spot) is shown.
  virtual bool partShown(std::string_view name) const = 0;
  // Entry k of `seeHintArr` (0: not finished).
  virtual int seeHint(int k) const = 0;
  // Whether the room-hint key of index k ("1" + k) is in the shell's `SarrShownHint`.
  virtual bool roomHintShown(int k) const = 0;
};

enum class HintKind {
  None,     // nothing is shown
  Hand,     // DummyNo = n, DummyHandVis
  Back,     // DownVisible
  Pointer,  // backFrame1 / HID = n: the room-hint path on frame n
  Item,     // invDisNo = n: the inventory hint
  Picture,  // hintId = n: the picture panel
  Demo,     // the demonstration clip `clip` plays from frame 2
};

// How a chosen hint is shown.
enum class HintGate {
  Free,        // at once, nothing charged (hands, back, demonstrations)
  Direct,      // showHint at once (tutorial room pointers, already paid room pointers)
  Zoom,        // ShowHintCheckzoom with zoomID (keyed in ZSarrShownHint)
  RoomCharge,  // the shell's deductHint1PuzzleCoins(callback, level, n, 0)
};

struct NavChange {
  std::string name;
  bool visible;
  bool operator==(const NavChange&) const = default;
};

struct HintChoice {
  HintKind kind = HintKind::None;
  int n = 0;         // hand frame, pointer frame (HID), item id, picture frame
  int comeId = -1;   // ComeId after the choice (-1: unchanged)
  std::string room;  // backFrame1 (pointers of kind 2)
  int zoomID = 0;
  HintGate gate = HintGate::Free;
  std::string clip;            // Demo
  bool showLastObj = false;    // show the slot `lastobj` again first
  bool enableAfter = false;    // Data_1.enabletrue after the hint
  std::vector<NavChange> nav;  // tutorial-only navigation changes of the room

  bool operator==(const HintChoice&) const = default;
};

// A pointer target: its room and its charge id in the close-up chains.
struct PointerTarget {
  int n;
  std::string_view room;
  int zoomID;
  std::string_view closeup;
};
const std::array<PointerTarget, 26>& pointerTargets();  // entries 1..25 (0 is a filler)

// HintCountFun1's choice in the current scene. Outside the rooms it is conditionCheck's.
HintChoice chooseHint(const HintWorld& world);
// conditionCheck's choice (labels "zoom1".."zoom27", "iner1", "iner2"; None elsewhere).
HintChoice chooseCloseupHint(const HintWorld& world);

// ---- the tables, for checks ----

// A hint as a table writes it.
struct HintSpec {
  enum class Kind {
    None,
    Hand,
    Back,
    Pointer,
    Item,
    Picture,
    Demo,
    Master,  // master steps a..b
    Head,    // television head steps a..b
    Scan,    // the first visible slot holding one of `items`; ends the request either way
    HandIf,  // hand n when clip@frame, else no hint
  } kind = Kind::None;
  int a = 0;
  int b = 0;
  std::string_view text = {};  // Demo clip; Scan items ("3 18?lighter_hit1"); HandIf "p1@1"
  int zoomID = 0;              // room-chooser pointers: their own charge id
  bool showLastObj = false;
  bool enableAfter = false;
};

struct ChainRow {
  std::string_view cond;
  HintSpec hint;
};

struct CloseupChain {
  std::string_view label;
  std::string_view prescan;  // "" or scan items: the rule 0 of the list
  std::vector<ChainRow> rows;
};

const std::vector<ChainRow>& masterChain();  // steps 1..50 (index 0 = step 1)
const std::vector<ChainRow>& tvHead();       // steps 1..3
const std::vector<CloseupChain>& closeupChains();

struct RoomRow {
  std::string_view room;
  std::string_view cond;
  HintSpec hint;
  bool tutorialOnly;              // rows that apply only while the tutorial runs
  bool overOnly;                  // rows that apply only once it is over
  std::string_view navShow = {};  // tutorial navigation changes
  std::string_view navHide = {};
};
const std::vector<RoomRow>& roomRows();

}  // namespace lf::level01
