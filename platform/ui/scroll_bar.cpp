/*
 * Turns presses, pointer moves and taps on a scroll bar's parts into a position from 0 to 1 and
 * places the thumb to match. Player input and setScrollPosition() all go through change(), which
 * clamps, stores, lays out and then notifies. geometry() measures the parts afresh for each use,
 * so resized art is taken into account. A drag lives from onPress() to endDrag() and listens on
 * the stage in between.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/trace/trace.h"

namespace lf::ui {

namespace {
constexpr const char* kTag = "ui";

std::shared_ptr<Sprite> makePart(const std::string& name, const char* symbol, Rect r) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  s->setSymbolName(symbol);  // gives each part its own placeholder colour
  s->setPlaceholder(r);
  s->setButtonMode(true);
  return s;
}
}  // namespace

ScrollBar::ScrollBar(Orientation orientation, ScrollBarParts parts)
    : orientation_(orientation), parts_(std::move(parts)) {
  listen();
}

ScrollBar::ScrollBar(Orientation orientation, double length, double thickness, double thumbLength)
    : orientation_(orientation) {
  const bool vertical = orientation == Orientation::Vertical;
  // Puts the length on the scrolling axis: length 200 and thickness 10 give a 10 by 200 rect when
  // vertical, 200 by 10 when horizontal.
  auto rect = [&](double along) {
    return vertical ? Rect{0, 0, thickness, along} : Rect{0, 0, along, thickness};
  };
  addChild(makePart(parts_.track, "ScrollBarTrack", rect(length)));
  addChild(makePart(parts_.thumb, "ScrollBarThumb", rect(std::min(thumbLength, length))));
  listen();
}

// Drops the stage listeners of a drag still in progress.
ScrollBar::~ScrollBar() { endDrag(); }

void ScrollBar::listen() {
  addEventListener(ev::MouseDown, this, &ScrollBar::onPress);
  addEventListener(ev::Click, this, &ScrollBar::onTap);
  addEventListener(ev::MouseLeave, this, &ScrollBar::onLeave);
}

DisplayObjectPtr ScrollBar::part(const std::string& name) const {
  return name.empty() ? nullptr : getChildByName(name);
}
DisplayObjectPtr ScrollBar::track() const { return part(parts_.track); }
DisplayObjectPtr ScrollBar::thumb() const { return part(parts_.thumb); }
DisplayObjectPtr ScrollBar::backArrow() const { return part(parts_.back); }
DisplayObjectPtr ScrollBar::forwardArrow() const { return part(parts_.forward); }

bool ScrollBar::within(const DisplayObject* o, const DisplayObjectPtr& p) {
  if (!p) return false;
  // Walks up from the event's target, so a hit on something nested inside a part counts as a hit
  // on the part.
  for (; o != nullptr; o = o->parent())
    if (o == p.get()) return true;
  return false;
}

bool ScrollBar::geometry(Geometry& g) const {
  auto tr = track();
  auto th = thumb();
  if (!tr || !th) {
    // Dragging asks for the geometry on every pointer move, so the warning is given once per bar.
    // If both parts are missing, it names the track.
    if (!missingTraced_) {
      missingTraced_ = true;
      traceWarn(kTag, describe() + ": no '" + (tr ? parts_.thumb : parts_.track) +
                          "' part; the scroll bar cannot move");
    }
    return false;
  }
  const Rect t = tr->getBounds(this);
  const Rect b = th->getBounds(this);
  const bool vertical = orientation_ == Orientation::Vertical;
  g.start = vertical ? t.y : t.x;
  g.thumbLength = vertical ? b.height : b.width;
  // A track of 200 with a thumb of 40 leaves a travel of 160. A thumb longer than its track gives
  // 0, and callers must check for that before dividing.
  g.travel = std::max(0.0, (vertical ? t.height : t.width) - g.thumbLength);
  return true;
}

void ScrollBar::layout() {
  auto th = thumb();
  // Checked before geometry(), so setting a position on a bar without its parts stays quiet and
  // does not use up the one warning.
  if (!th || !track()) return;
  Geometry g;
  geometry(g);
  const Rect b = th->getBounds(this);
  const double leading = orientation_ == Orientation::Vertical ? b.y : b.x;
  // Moves by a difference instead of setting a coordinate, since the thumb's origin need not be at
  // its edge: with start 0, travel 160 and position 0.5 the edge belongs at 80, so from 50 it
  // shifts by 30.
  const double shift = g.start + position_ * g.travel - leading;
  if (orientation_ == Orientation::Vertical)
    th->setY(th->y() + shift);
  else
    th->setX(th->x() + shift);
}

double ScrollBar::pointerAlong(const Event& e) const {
  return along(globalToLocal({e.stageX, e.stageY}));
}

void ScrollBar::setScrollPosition(double p, bool notify) { change(p, notify); }

void ScrollBar::change(double p, bool notify) {
  // NaN is handled first because clamp would let it through.
  p = std::isnan(p) ? 0.0 : std::clamp(p, 0.0, 1.0);
  const bool changed = p != position_;
  position_ = p;
  // Runs even when the position is unchanged, which puts a displaced thumb back. The handler comes
  // after it and sees the new position and layout.
  layout();
  if (changed && notify && onChange_) {
    auto fn = onChange_;  // the handler may replace itself
    guarded("scroll bar change handler", [&] { fn(p); });
  }
}

void ScrollBar::setEnabled(bool on) {
  enabled_ = on;
  if (!on) endDrag();
}

void ScrollBar::onPress(Event& e) {
  // A second press during a drag would replace the grab offset and the stage listeners.
  if (!enabled_ || dragging_) return;
  auto th = thumb();
  if (!within(e.target().get(), th)) return;
  Geometry g;
  Stage* s = stage();
  if (!s || !geometry(g)) return;
  const Rect b = th->getBounds(this);
  // With the thumb's edge at 80 and the pointer at 95, grab_ is 15; moving to 125 puts the edge at
  // 110, which is 110 / 160 = 0.6875.
  grab_ = pointerAlong(e) - (orientation_ == Orientation::Vertical ? b.y : b.x);
  dragging_ = true;
  // Moves and the release may happen anywhere on the stage; they all bubble up to it.
  std::weak_ptr<EventDispatcher> weak = weak_from_this();
  // The stage may outlive the bar, so its listeners hold the bar weakly and do nothing once it is
  // gone.
  stageMove_ = s->on(ev::MouseMove, [weak](Event& m) {
    if (auto me = std::static_pointer_cast<ScrollBar>(weak.lock())) me->dragTo(me->pointerAlong(m));
  });
  stageUp_ = s->on(ev::MouseUp, [weak](Event&) {
    if (auto me = std::static_pointer_cast<ScrollBar>(weak.lock())) me->endDrag();
  });
}

void ScrollBar::dragTo(double pointer) {
  if (!dragging_) return;
  Geometry g;
  // The bar can be disabled, hidden or lose a part in mid-drag; the next move then ends the drag
  // without changing the position.
  if (!enabled_ || !visibleOnStage() || !geometry(g)) {
    endDrag();
    return;
  }
  change(g.travel > 0 ? (pointer - grab_ - g.start) / g.travel : 0.0, true);
}

void ScrollBar::endDrag() {
  dragging_ = false;
  stageMove_.remove();
  stageUp_.remove();
}

void ScrollBar::onLeave() { endDrag(); }

void ScrollBar::onTap(Event& e) {
  if (!enabled_) return;
  const DisplayObject* t = e.target().get();
  // Tested before the track, so the click that follows a press or drag on the thumb does not make
  // it jump.
  if (within(t, thumb())) return;
  if (within(t, backArrow())) {
    if (onArrow_) onArrow_(-1);
    else change(position_ - step_, true);
  } else if (within(t, forwardArrow())) {
    if (onArrow_) onArrow_(+1);
    else change(position_ + step_, true);
  } else if (within(t, track())) {
    Geometry g;
    if (!geometry(g)) return;
    // A tap at 120 with a thumb of 40 puts the edge at 100, giving 100 / 160 = 0.625; taps near
    // the ends are clamped by change().
    const double leading = pointerAlong(e) - g.thumbLength / 2;  // centre the thumb on the tap
    change(g.travel > 0 ? (leading - g.start) / g.travel : 0.0, true);
  }
}

}  // namespace lf::ui
