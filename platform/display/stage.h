// The stage: root of the display tree, frame stepping and input dispatch.
//
// Frames: the stage registers with its loop's frame phases. In FramePhase::Timelines every
// playing clip on the stage steps one frame and runs the script of the frame it enters (clips
// made during the phase start stepping on the next frame); in FramePhase::EnterFrame every
// object on the stage with an "enterFrame" listener gets one.
//
// Input (the front-end or a script calls these with stage coordinates):
//  - the target of a pointer event is the innermost visible object under the point that takes
//    input: children on top first; a container with mouseChildren off takes the presses on its
//    content itself; an object with mouseEnabled off lets them fall through to what lies beneath
//    (or to an enabled ancestor whose content it is); hidden objects take nothing; with nothing
//    under the point the stage itself is the target;
//  - pointerDown: "mouseDown" at the target; pointerUp: "mouseUp" at the target, then "click"
//    when press and release hit the same object and it is still on the stage, else
//    "releaseOutside" at the pressed object;
//  - pointerMove: "mouseMove" at the target, "mouseOut"/"mouseOver" (and "rollOut"/"rollOver")
//    when the object under the pointer changes; a dragged sprite follows;
//  - pointerLeave: "mouseOut"/"rollOut" at the object under the pointer, then "mouseLeave" to
//    every object on the stage listening for it;
//  - backKey: "keyDown" (keyCode kKeyBack) at the stage; unless a listener calls
//    preventDefault(), the default action runs.
// Every pointer event first moves the pointer (mouseX/mouseY of any object) to its point.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/display.h"
#include "platform/time/loop.h"

namespace lf {

// A frame change drops and builds thousands of clips at once. By default the C library hands
// the top of the heap back to the system whenever more than 128 KiB of it is free, so every such
// change gives its pages away and faults them in again (zeroed) on the next one. The game keeps
// up to kKeptFreeHeap of freed heap instead; call once at start, before the display is built.
inline constexpr int kKeptFreeHeap = 32 << 20;
void keepFreedHeap();

// Tells which objects a hit test looks through (see Stage::hitTarget).
using PassesPress = std::function<bool(const DisplayObject&)>;

class Stage : public DisplayObjectContainer {
 public:
  // A stage driven by `loop` (Loop::current() when null; none when there is no current loop:
  // then stepFrame() drives it).
  static std::shared_ptr<Stage> create(double width = 800, double height = 480,
                                       Loop* loop = nullptr);
  ~Stage() override;

  // The most recently created stage that is still alive (nullptr when none).
  static Stage* current();

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }

  // ---- input ----
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerMove(double x, double y);
  void pointerLeave();
  // Returns true when no listener prevented the default; the default action (if set) has run.
  bool backKey();
  void setBackDefault(std::function<void()> action) { backDefault_ = std::move(action); }
  // Runs before each press and each Back key reaches the display (nothing when unset).
  void setBeforeInput(std::function<void()> action) { beforeInput_ = std::move(action); }

  Point pointer() const { return pointer_; }
  bool pointerInside() const { return pointerInside_; }
  bool pointerPressed() const { return pressed_; }
  // How many presses the stage has had: a change says the player pressed meanwhile.
  uint64_t pressCount() const { return pressCount_; }
  // What a press at the point would hit (the stage itself when nothing else); with `exclude`,
  // as if that object and its content were not there (what lies under a dragged object).
  DisplayObjectPtr hitTarget(double x, double y, const DisplayObject* exclude = nullptr) const;
  // The same, where an object `passes` holds for is looked through as if it took no input (its
  // content and what lies beneath it still may).
  DisplayObjectPtr hitTarget(double x, double y, const DisplayObject* exclude,
                             const PassesPress& passes) const;
  // The innermost visible object whose placeholder holds the point, whatever its input flags,
  // skipping `exclude` and its content; nullptr when none.
  DisplayObjectPtr objectUnder(double x, double y, const DisplayObject* exclude = nullptr) const;
  // The hand cursor shows: the object under the pointer or an ancestor is a sprite with
  // buttonMode and useHandCursor on.
  bool handCursor() const;
  DisplayObjectPtr dragged() const { return drag_.object.lock(); }

  // ---- drawing ----
  // Counts the changes to what is drawn on the stage (DisplayObject::markChanged): the
  // front-end draws again only when it moved since its last picture.
  uint64_t drawRevision() const { return drawRevision_; }
  void noteDrawnChange() { ++drawRevision_; }
  // Puts the titles and texts of what is drawn into the player's language (the English words in,
  // the player's words out); unset, or "" from it: the words as written.
  using Words = std::function<std::string(std::string_view)>;
  void setWords(Words w) {
    words_ = std::move(w);
    noteDrawnChange();
  }
  std::string translate(std::string_view english) const {
    if (words_ && !english.empty())
      if (std::string t = words_(english); !t.empty()) return t;
    return std::string(english);
  }

  // ---- frames ----
  // One display frame by hand: timelines, then enter-frame listeners (the loop calls the two
  // halves from its phases).
  void stepFrame();
  void stepTimelines();
  void broadcastEnterFrame();

 protected:
  const char* kindName() const override { return "Stage"; }

 private:
  friend class Sprite;
  Stage(double width, double height);
  void movePointer(double x, double y);
  void updateDrag();
  void updateOver(const DisplayObjectPtr& now);
  void broadcast(const char* type);
  // Sends the event to each object still listening and on this stage.
  void dispatchEach(const std::vector<DisplayObjectPtr>& listening, const char* type);
  template <class Pred>
  void collect(DisplayObject* o, const Pred& wanted, std::vector<DisplayObjectPtr>& out);
  // The same walk, skipping the branches whose count of such objects is zero.
  template <class Pred>
  void collectCounted(DisplayObject* o, uint32_t DisplayObject::*below, const Pred& wanted,
                      std::vector<DisplayObjectPtr>& out);

  struct Drag {
    std::weak_ptr<DisplayObject> object;
    bool lockCenter = false;
    std::optional<Rect> bounds;
    Point offset;  // object origin minus pointer, in the parent's coordinates
  };

  double width_;
  double height_;
  uint64_t drawRevision_ = 0;
  Words words_;
  Loop* loop_ = nullptr;
  int timelineHandler_ = 0;
  int enterFrameHandler_ = 0;
  int ownerListener_ = 0;
  bool hasHandlers_ = false;
  Point pointer_;
  bool pointerInside_ = false;
  bool pressed_ = false;
  uint64_t pressCount_ = 0;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::weak_ptr<DisplayObject> overTarget_;
  Drag drag_;
  std::function<void()> beforeInput_;
  std::function<void()> backDefault_;
};

}  // namespace lf
