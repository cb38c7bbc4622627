// The scroll-bar control: a track, a thumb that slides along it, and optional arrow buttons.
//
// The position runs from 0 (thumb at the top or left end of the track) to 1 (bottom or right
// end). The player changes it by
//  - dragging the thumb: a press on the thumb, then pointer moves anywhere on the stage, until
//    the release or the pointer leaving the display; the thumb keeps the spot where it was
//    grabbed under the pointer;
//  - tapping the track: the thumb centres on the tapped point;
//  - tapping an arrow: the position moves by step() towards 0 (back arrow) or 1 (forward arrow);
//    with an arrow handler set, the handler gets the tap instead (-1 back, +1 forward) and the
//    position stays where it is, for an owner that moves its content by whole items and then
//    puts the thumb where the content rests.
// Each change made by the player calls the change handler with the new position, clamped to
// 0..1; a move that leaves the position as it was calls nothing. The control stops no event, so
// the taps on its parts still bubble to the clips above it.
//
// Two ways to get one:
//  - made in code: make<ScrollBar>(Orientation::Vertical, length, thickness, thumbLength)
//    creates the track and the thumb as Sprites ("track", "thumb") drawn as placeholders;
//  - as the class of a movie's scroll-bar symbol (linked to the library; subclasses may add
//    their own behaviour): the parts are the clip's children with the instance names in
//    ScrollBarParts, found when they are needed. A missing track or thumb disables dragging and
//    track taps (traced once); missing arrows are simply absent.
// The travel of the thumb is the track's length less the thumb's, both measured as bounds in
// the control's coordinates, so art with any registration point works.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/display.h"
#include "platform/display/event.h"
#include "platform/display/geometry.h"

namespace lf::ui {

enum class Orientation { Vertical, Horizontal };

// Instance names of the parts, as children of the control.
struct ScrollBarParts {
  std::string track = "track";
  std::string thumb = "thumb";
  std::string back = "mcUpLeft";        // arrow towards 0
  std::string forward = "mcDownRight";  // arrow towards 1
};

class ScrollBar : public MovieClip {
 public:
  using ChangeHandler = std::function<void(double position)>;

  // For a clip whose parts are its children (a class linked to a movie symbol).
  explicit ScrollBar(Orientation orientation = Orientation::Vertical, ScrollBarParts parts = {});
  // A bar made in code: a track `length` long along the axis and `thickness` across, with a
  // thumb `thumbLength` long, both at the control's origin and drawn as placeholders.
  ScrollBar(Orientation orientation, double length, double thickness, double thumbLength);
  ~ScrollBar() override;

  Orientation orientation() const { return orientation_; }

  double scrollPosition() const { return position_; }
  // Moves the thumb to p (clamped to 0..1). Programmatic moves call the change handler only
  // when `notify` is true (and the position changed).
  void setScrollPosition(double p, bool notify = false);

  // Called on every change made by the player (and by setScrollPosition with notify).
  void setChangeHandler(ChangeHandler fn) { onChange_ = std::move(fn); }
  // Called for an arrow tap in place of the step move (nullptr: arrows step the position).
  using ArrowHandler = std::function<void(int direction)>;
  void setArrowHandler(ArrowHandler fn) { onArrow_ = std::move(fn); }

  // Off: the control ignores presses and taps, and a drag in progress ends.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);

  // How far one arrow tap moves the position (default 0.1).
  double step() const { return step_; }
  void setStep(double s) { step_ = s; }

  bool dragging() const { return dragging_; }

  // The parts (nullptr when missing).
  DisplayObjectPtr track() const;
  DisplayObjectPtr thumb() const;
  DisplayObjectPtr backArrow() const;
  DisplayObjectPtr forwardArrow() const;

  // Puts the thumb where the scroll position says (after the track or the thumb changed size).
  void layout();

 protected:
  const char* kindName() const override { return "ScrollBar"; }

 private:
  struct Geometry {
    double start = 0;   // where the thumb's leading edge is at position 0
    double travel = 0;  // how far it moves from 0 to 1
    double thumbLength = 0;
  };
  void listen();
  bool geometry(Geometry& g) const;
  double along(Point p) const { return orientation_ == Orientation::Vertical ? p.y : p.x; }
  double pointerAlong(const Event& e) const;
  void change(double p, bool notify);
  void onPress(Event& e);
  void onTap(Event& e);
  void onLeave();
  void dragTo(double pointer);
  void endDrag();
  DisplayObjectPtr part(const std::string& name) const;
  static bool within(const DisplayObject* o, const DisplayObjectPtr& part);

  Orientation orientation_;
  ScrollBarParts parts_;
  double position_ = 0;
  double step_ = 0.1;
  bool enabled_ = true;
  bool dragging_ = false;
  double grab_ = 0;  // pointer minus the thumb's leading edge, along the axis, when grabbed
  mutable bool missingTraced_ = false;
  ChangeHandler onChange_;
  ArrowHandler onArrow_;
  ListenerHandle stageMove_;
  ListenerHandle stageUp_;
};

}  // namespace lf::ui
