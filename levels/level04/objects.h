// Level 4's object clips: pick-ups, pictures of taken items, the objects that open with a tap,
// the targets of the drop rules, the code locks, the swap puzzle and the two doors of the exit.
// Each decides its look from the flags of Data_4 in the script of its first frame, every time
// its view is entered, and reaches the engine through the logic clip it stands in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/level04/locks.h"
#include "platform/display/display.h"
#include "platform/display/event.h"
#include "platform/time/loop.h"

namespace lf {
class Library;
}

namespace lf::level04 {

class GameMc_4;
class Data_4;

// What an animated object does on a frame of its own timeline.
struct Cue {
  int frame;
  enum class Act { InputOff, InputOn, Sound, Stop } act;
  std::string sound = {};
};

// The base of the level's object clips: the logic clip and its state, and cue tables.
class LevelObject : public MovieClip {
 protected:
  GameMc_4* logic() const;
  Data_4* data() const;
  bool flag(std::string_view name) const;
  void saveFlag(std::string_view name);
  void playsound(std::string_view name) const;
  // Input off/on, sounds and stops on the given frames (frame scripts added in init()).
  void addCues(const std::vector<Cue>& cues);
  // Arms the item child `oc`: hidden when `itemFlag` is already set, else a tap takes item
  // `item` into the strip; `clearHints` also clears the hint pointers first.
  void offerItem(int item, std::string itemFlag, bool clearHints = false);
  void takeFun1(Event& e);

 private:
  int offeredItem_ = 0;
  std::string offeredFlag_;
  bool offerClears_ = false;
};

// An item lying free: a tap on `oc` takes it.
class PickUp : public LevelObject {
 public:
  PickUp(int item, std::string flag) : item_(item), flag_(std::move(flag)) {}
  void init() override;

 private:
  int item_;
  std::string flag_;
};

// A picture of an item in another view: `oc` (or the whole clip) is gone once it is taken.
class Picture : public LevelObject {
 public:
  Picture(std::string flag, bool whole) : flag_(std::move(flag)), whole_(whole) {}
  void init() override;

 private:
  std::string flag_;
  bool whole_;
};

// The clock, the back of the phone, the dog and the mobile: a tap on `mc` opens them; some
// then wait (labels "end", "end1") for the item a drop rule brings.
class TapOpen : public LevelObject {
 public:
  struct Wait {
    std::string label;       // the waiting state
    std::string useFlag;     // once set, the object goes on ...
    std::string next;        // ... to this label (empty: the last frame)
    std::string sound = {};  // played when it goes on
  };
  TapOpen(std::string flag, std::string tapSound, std::vector<Cue> cues, std::vector<Wait> waits)
      : flag_(std::move(flag)),
        tapSound_(std::move(tapSound)),
        cues_(std::move(cues)),
        waits_(std::move(waits)) {}
  void init() override;
  void movefun1(Event& e);

 private:
  void enter();
  std::string flag_, tapSound_;
  std::vector<Cue> cues_;
  std::vector<Wait> waits_;
};

// A target of a drop rule: rests on frame 1, plays from frame 2 when its item is used, and on
// its last frame offers a further item or takes item 12 away.
class UseTarget : public LevelObject {
 public:
  UseTarget(std::string useFlag, std::vector<Cue> cues, int offerItem = 0,
            std::string offerFlag = {}, int removesItem = 0)
      : useFlag_(std::move(useFlag)),
        cues_(std::move(cues)),
        offerItem_(offerItem),
        offerFlag_(std::move(offerFlag)),
        removesItem_(removesItem) {}
  void init() override;

 private:
  std::string useFlag_;
  std::vector<Cue> cues_;
  int offerItem_;
  std::string offerFlag_;
  int removesItem_;
};

// One placement of a code lock.
class LockClip : public LevelObject {
 public:
  LockClip(const LockSpec& lock, int placement)
      : lock_(lock), p_(lock.placements[static_cast<size_t>(placement)]) {}
  void init() override;
  void clickFun2(Event& e);   // a wheel N<k>
  void clickFun3(Event& e);   // a button C<k> of the three-wheel lock
  void clickFun21(Event& e);  // a tap on lock1 (the placements that test there)
  void clickFun();            // the code test

 private:
  void enterLock();
  void opened();
  std::string wheelName(int k) const;
  void removeList();
  const LockSpec& lock_;
  const LockPlacement& p_;
};

// The 12-cell swap puzzle of zoom20 (`puzz11`).
class SwapPuzzle : public LevelObject {
 public:
  void init() override;
  void m_fun(Event& e);
  void swapfun();
  void checkfun();

 private:
  void enter();
  void forget();
  std::shared_ptr<MovieClip> cell(int c) const;
  std::vector<int> temparr;  // selected cell numbers (0, 1 or 2)
  int cfrm1 = 0, cfrm2 = 0;
};

// The door of zoom25: the key unlocks it and it sends the logic clip to main1.
class ZoomDoor : public LevelObject {
 public:
  void init() override;
};

// The door of main1: opens once the key has been used, then ends the play.
class RoomDoor : public LevelObject {
 public:
  void init() override;
};

// Links every object clip class of the level to its symbol.
void linkObjects(Library& lib);

}  // namespace lf::level04
