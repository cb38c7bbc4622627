/*
 * Turns pointer and Back input into display events, moves the dragged object and runs the
 * per-frame walks over the tree. Each press, release or move first stores the point, then moves
 * the drag, then settles what lies under the pointer, and only then sends its own event to a
 * freshly looked-up target. Hit tests descend from the stage, multiplying matrices on the way.
 * Frame steps and broadcasts gather their objects into a list that holds them before running any
 * handler, so handlers may change the tree meanwhile.
 */
#include "platform/display/stage.h"

#include <malloc.h>

#include <algorithm>
#include <vector>

#include "platform/trace/trace.h"

namespace lf {

void keepFreedHeap() {
#ifdef M_TRIM_THRESHOLD
  // Setting the threshold also stops the library raising it on its own, which it would do only
  // after a large block had been mapped and freed. Where the allocator is not the C library's
  // (a sanitizer's), the call does nothing, and that is fine: it only saves page faults.
  mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
#endif
}

namespace {
constexpr const char* kTag = "display";

// Holds plain pointers in creation order without owning the stages: create() appends and the
// destructor erases, so no entry outlives its stage. Being local to the function, the list is
// built on first use, whatever the order in which other statics are set up.
std::vector<Stage*>& liveStages() {
  static std::vector<Stage*> s;
  return s;
}

// `m` takes o's own coordinates to the stage's, so its inverse brings the point back. With o moved
// by 100 along x and a placeholder from 0 to 50, a point at x 130 becomes 30 and is inside.
bool ownContains(const DisplayObject& o, const Matrix& m, Point p) {
  if (o.placeholder().empty()) return false;
  Point l = m.inverted().apply(p);
  return o.placeholder().contains(l.x, l.y);
}

// Any visible content of o (itself or a descendant) holds the point.
bool contentContains(const DisplayObject& o, const Matrix& m, Point p) {
  // Neither o's own drawn() nor any mouse flag is looked at here; pick() has checked drawn()
  // before it calls.
  if (ownContains(o, m, p)) return true;
  if (auto c = o.asContainer())
    for (const auto& ch : c->children())
      if (ch->drawn() && contentContains(*ch, m * ch->matrix(), p)) return true;
  return false;
}

// The input target among c's children (topmost first); `hit` tells whether some visible content
// lay under the point even though nothing there takes input.
// With `passes`, an object it holds for takes no press itself (its content still may).
DisplayObjectPtr pick(const DisplayObjectContainer& c, const Matrix& m, Point p, bool& hit,
                      const DisplayObject* exclude, const PassesPress* passes = nullptr) {
  const auto& kids = c.children();
  // Counts down from the last child, the topmost; an empty list never enters the loop, so the
  // unsigned index is not used after wrapping.
  for (size_t k = kids.size(); k-- > 0;) {
    const DisplayObjectPtr& child = kids[k];
    if (child.get() == exclude || !child->drawn()) continue;
    Matrix cm = m * child->matrix();
    auto cc = child->asContainer();
    bool under = false;
    if (cc && cc->mouseChildren()) {
      // The nested call reports through `under` that it met content taking no input. For an
      // enabled clip holding a label with mouseEnabled off, a point on the label finds no target
      // inside, yet `under` is true, so the clip itself becomes the target.
      if (auto t = pick(*cc, cm, p, under, exclude, passes)) return t;
      under = under || ownContains(*child, cm, p);
    } else {
      // A leaf, or a container that keeps presses from its children: the content decides only
      // whether the point is covered, never which object is returned.
      under = contentContains(*child, cm, p);
    }
    if (!under) continue;
    if (child->mouseEnabled() && !(passes && (*passes)(*child))) return child;
    hit = true;  // falls through to what lies beneath, or to an enabled ancestor
  }
  return nullptr;
}

DisplayObjectPtr under(const DisplayObjectContainer& c, const Matrix& m, Point p,
                       const DisplayObject* exclude) {
  const auto& kids = c.children();
  for (size_t k = kids.size(); k-- > 0;) {
    const DisplayObjectPtr& child = kids[k];
    if (child.get() == exclude || !child->drawn()) continue;
    Matrix cm = m * child->matrix();
    if (auto cc = child->asContainer())
      if (auto t = under(*cc, cm, p, exclude)) return t;
    // Tested after the children, since an object's own placeholder lies beneath them. A container
    // with an empty placeholder is therefore never the answer itself.
    if (ownContains(*child, cm, p)) return child;
  }
  return nullptr;
}

// The object and its ancestors, innermost first.
std::vector<DisplayObjectPtr> chainOf(const DisplayObjectPtr& o) {
  // The pointers own their objects, so a chain stays whole even if a handler removes or reparents
  // something while it is being walked.
  std::vector<DisplayObjectPtr> out;
  for (DisplayObject* d = o.get(); d; d = d->parent()) out.push_back(d->self());
  return out;
}

bool inChain(const std::vector<DisplayObjectPtr>& chain, const DisplayObject* o) {
  return std::any_of(chain.begin(), chain.end(),
                     [&](const DisplayObjectPtr& d) { return d.get() == o; });
}
}  // namespace

Stage::Stage(double width, double height) : width_(width), height_(height) {
  isStage_ = true;
  setName("stage");
}

std::shared_ptr<Stage> Stage::create(double width, double height, Loop* loop) {
  // The constructor is private, so std::make_shared could not reach it.
  std::shared_ptr<Stage> s(new Stage(width, height));
  s->loop_ = loop ? loop : Loop::currentOrNull();
  if (s->loop_) {
    // The handlers capture a plain pointer: a shared one would keep the stage alive for as long as
    // the loop held them. The destructor removes them, so the loop has to outlive the stage.
    Stage* raw = s.get();
    s->timelineHandler_ =
        s->loop_->addFrameHandler(FramePhase::Timelines, [raw] { raw->stepTimelines(); });
    s->enterFrameHandler_ =
        s->loop_->addFrameHandler(FramePhase::EnterFrame, [raw] { raw->broadcastEnterFrame(); });
    s->ownerListener_ =
        s->loop_->addOwnerDroppedListener([](OwnerId o) { EventDispatcher::dropListenersOf(o); });
    s->hasHandlers_ = true;
  }
  liveStages().push_back(s.get());
  return s;
}

Stage::~Stage() {
  // A stage made without a loop registered nothing, and its handler numbers are still 0.
  if (hasHandlers_) {
    loop_->removeFrameHandler(timelineHandler_);
    loop_->removeFrameHandler(enterFrameHandler_);
    loop_->removeOwnerDroppedListener(ownerListener_);
  }
  // Stages may go in any order: with A then B created, dropping B makes A current again, while
  // dropping A leaves B current.
  auto& l = liveStages();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Stage* Stage::current() {
  auto& l = liveStages();
  return l.empty() ? nullptr : l.back();
}

// ---------------------------------------------------------------- hit tests

DisplayObjectPtr Stage::hitTarget(double x, double y, const DisplayObject* exclude) const {
  auto me = std::const_pointer_cast<DisplayObject>(self());
  // With the stage's own mouseChildren off, nothing in the tree is searched and the stage takes
  // every press.
  if (!mouseChildren()) return me;
  bool hit = false;
  auto t = pick(*this, Matrix{}, {x, y}, hit, exclude);
  return t ? t : me;
}

DisplayObjectPtr Stage::hitTarget(double x, double y, const DisplayObject* exclude,
                                  const PassesPress& passes) const {
  auto me = std::const_pointer_cast<DisplayObject>(self());
  if (!mouseChildren()) return me;
  bool hit = false;
  auto t = pick(*this, Matrix{}, {x, y}, hit, exclude, &passes);
  return t ? t : me;
}

DisplayObjectPtr Stage::objectUnder(double x, double y, const DisplayObject* exclude) const {
  return under(*this, Matrix{}, {x, y}, exclude);
}

bool Stage::handCursor() const {
  // Reads the target stored by the last pointer event, not a new hit test; a target destroyed
  // since then gives false.
  auto t = overTarget_.lock();
  for (DisplayObject* d = t.get(); d; d = d->parent())
    if (auto s = dynamic_cast<Sprite*>(d); s && s->buttonMode() && s->useHandCursor()) return true;
  return false;
}

// ---------------------------------------------------------------- input

namespace {
Event pointerEvent(const char* type, Point p, bool bubbles = true) {
  Event e(type, bubbles);
  e.stageX = p.x;
  e.stageY = p.y;
  return e;
}
}  // namespace

void Stage::movePointer(double x, double y) {
  pointer_ = {x, y};
  pointerInside_ = true;
  // Comes after pointer_ is set, which it reads, and before the hit test, which must see the
  // dragged object at its new place.
  updateDrag();
  updateOver(hitTarget(x, y));
}

void Stage::updateOver(const DisplayObjectPtr& now) {
  auto old = overTarget_.lock();
  if (old == now) return;
  // Stored before any event goes out, so a handler that asks for the hand cursor or moves the
  // pointer again starts from the new target.
  overTarget_ = now;
  // Both chains are taken before handlers can alter the tree. For siblings a and b in a panel,
  // moving from a to b gives a, panel, stage and b, panel, stage: a gets the roll-out, b the
  // roll-over, and the panel and stage neither.
  auto oldChain = old ? chainOf(old) : std::vector<DisplayObjectPtr>{};
  auto newChain = now ? chainOf(now) : std::vector<DisplayObjectPtr>{};
  if (old && old->onStage()) {
    Event e = pointerEvent(ev::MouseOut, pointer_);
    e.relatedObject = now;
    old->dispatchEvent(e);
    for (const auto& d : oldChain) {
      // From the first shared ancestor outwards all the rest are shared too, so the walk can stop.
      if (inChain(newChain, d.get())) break;
      Event r = pointerEvent(ev::RollOut, pointer_, false);
      r.relatedObject = now;
      d->dispatchEvent(r);
    }
  }
  // Checked only now, as a handler of the out events may have taken the new target off the stage.
  if (now && now->onStage()) {
    Event e = pointerEvent(ev::MouseOver, pointer_);
    e.relatedObject = old;
    now->dispatchEvent(e);
    // Runs outermost first, so a panel hears the roll-over before the button in it; shared
    // ancestors come first here and are skipped rather than ending the walk.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
      if (inChain(oldChain, it->get())) continue;
      Event r = pointerEvent(ev::RollOver, pointer_, false);
      r.relatedObject = old;
      (*it)->dispatchEvent(r);
    }
  }
}

void Stage::pointerDown(double x, double y) {
  // Runs ahead of the hit test, so whatever it changes in the tree counts for this press.
  if (beforeInput_) beforeInput_();
  movePointer(x, y);
  pressed_ = true;
  ++pressCount_;
  // Looked up again because the out and over handlers run by movePointer() may have changed what
  // lies there.
  auto t = hitTarget(x, y);
  pressTarget_ = t;
  t->dispatchEvent(pointerEvent(ev::MouseDown, pointer_));
}

void Stage::pointerUp(double x, double y) {
  movePointer(x, y);
  pressed_ = false;
  auto t = hitTarget(x, y);
  auto pressedOn = pressTarget_.lock();
  // Cleared before the mouse-up handlers run, so a press started from one of them is not wiped.
  pressTarget_.reset();
  t->dispatchEvent(pointerEvent(ev::MouseUp, pointer_));
  // No press preceded this release, or the pressed object is gone: neither a click nor a release
  // outside follows.
  if (!pressedOn) return;
  if (pressedOn == t) {
    if (t->onStage()) t->dispatchEvent(pointerEvent(ev::Click, pointer_));
  } else if (pressedOn->onStage()) {
    pressedOn->dispatchEvent(pointerEvent(ev::ReleaseOutside, pointer_));
  }
}

void Stage::pointerMove(double x, double y) {
  movePointer(x, y);
  hitTarget(x, y)->dispatchEvent(pointerEvent(ev::MouseMove, pointer_));
}

void Stage::pointerLeave() {
  pointerInside_ = false;
  updateOver(nullptr);
  broadcast(ev::MouseLeave);
}

bool Stage::backKey() {
  if (beforeInput_) beforeInput_();
  Event e(ev::KeyDown, false);
  e.keyCode = kKeyBack;
  bool proceed = dispatchEvent(e);
  if (proceed && backDefault_) {
    // A copy is run, since the action may call setBackDefault() and replace the stored function
    // while it is executing.
    auto action = backDefault_;
    action();
  }
  return proceed;
}

// ---------------------------------------------------------------- drag

void Stage::updateDrag() {
  auto d = drag_.object.lock();
  if (!d) return;
  DisplayObjectContainer* p = d->parent();
  if (!p) return;
  // Positions are in the parent's coordinates, so the pointer is converted there, which also
  // allows for a scaled or moved parent.
  Point pp = p->globalToLocal(pointer_);
  double nx = drag_.lockCenter ? pp.x : pp.x + drag_.offset.x;
  double ny = drag_.lockCenter ? pp.y : pp.y + drag_.offset.y;
  if (drag_.bounds) {
    const Rect& b = *drag_.bounds;
    // std::clamp needs an upper limit not below the lower one; for a box whose right edge lies
    // left of b.x, the max pins the object to b.x.
    nx = std::clamp(nx, b.x, std::max(b.x, b.right()));
    ny = std::clamp(ny, b.y, std::max(b.y, b.bottom()));
  }
  d->setPosition(nx, ny);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  Stage* s = stage();
  if (!s) s = Stage::current();
  if (!s) {
    traceDebug(kTag, "startDrag without a stage on " + describe());
    return;
  }
  // A stage has one drag at a time: starting another replaces it.
  s->drag_ = {};
  s->drag_.object = self();
  s->drag_.lockCenter = lockCenter;
  s->drag_.bounds = bounds;
  if (DisplayObjectContainer* p = parent()) {
    Point pp = p->globalToLocal(s->pointer_);
    // A sprite at x 100 grabbed at 130 gets offset -30; with the pointer at 150, updateDrag() puts
    // it at 120, so it does not jump to the pointer.
    s->drag_.offset = {x() - pp.x, y() - pp.y};
  }
  dropTarget_.reset();
  // Without centring or bounds the sprite already stands where the drag would put it.
  if (lockCenter || bounds) s->updateDrag();
}

void Sprite::stopDrag() {
  Stage* s = stage();
  if (!s) s = Stage::current();
  if (!s) return;
  // Ends whatever the stage is dragging, whichever sprite the call is made on; the drop target is
  // recorded on the dragged one, which is itself left out of the search as it lies under the
  // pointer.
  auto d = s->drag_.object.lock();
  if (d) {
    if (auto sp = dynamic_cast<Sprite*>(d.get()))
      sp->dropTarget_ = s->objectUnder(s->pointer_.x, s->pointer_.y, d.get());
  }
  s->drag_ = {};
}

// ---------------------------------------------------------------- frames

void Stage::stepFrame() {
  stepTimelines();
  broadcastEnterFrame();
}

// The objects of the tree under `o` (itself first, then depth first) that `wanted` selects. The
// walk runs no code of the game, so plain pointers are safe during it; what it keeps is held.
template <class Pred>
void Stage::collect(DisplayObject* o, const Pred& wanted, std::vector<DisplayObjectPtr>& out) {
  if (wanted(*o)) out.push_back(o->self());
  if (o->isContainer_)
    for (const auto& ch : static_cast<DisplayObjectContainer*>(o)->children())
      collect(ch.get(), wanted, out);
}

template <class Pred>
void Stage::collectCounted(DisplayObject* o, uint32_t DisplayObject::*below, const Pred& wanted,
                           std::vector<DisplayObjectPtr>& out) {
  // Tested before the object itself, so the count has to include the object as well as its
  // descendants, or a wanted one would be skipped. The member pointer lets one walk serve both
  // counts.
  if (o->*below == 0) return;
  if (wanted(*o)) out.push_back(o->self());
  if (o->isContainer_)
    for (const auto& ch : static_cast<DisplayObjectContainer*>(o)->children())
      collectCounted(ch.get(), below, wanted, out);
}

void Stage::stepTimelines() {
  if (playingBelow_ == 0) return;
  std::vector<DisplayObjectPtr> clips;
  collectCounted(
      this, &DisplayObject::playingBelow_,
      [](const DisplayObject& o) {
        // The flag is tested first, which is what makes the static cast valid.
        return o.isClip_ && static_cast<const MovieClip&>(o).isPlaying();
      },
      clips);
  for (auto& o : clips) {
    auto* mc = static_cast<MovieClip*>(o.get());
    // Asked again at its turn: the script of an earlier clip in the list may have stopped this one
    // or taken it off the stage.
    if (mc->isPlaying() && mc->stage() == this) mc->step();
  }
}

void Stage::broadcastEnterFrame() {
  if (listeningBelow_ == 0) return;
  std::vector<DisplayObjectPtr> listening;
  collectCounted(
      this, &DisplayObject::listeningBelow_,
      [](const DisplayObject& o) { return o.listensEnterFrame_; }, listening);
  dispatchEach(listening, ev::EnterFrame);
}

void Stage::broadcast(const char* type) {
  std::vector<DisplayObjectPtr> listening;
  // Walks the whole tree, as the counts kept on objects cover only playing clips and enter-frame
  // listeners.
  collect(
      this, [type](const DisplayObject& o) { return o.hasEventListener(type); }, listening);
  dispatchEach(listening, type);
}

void Stage::dispatchEach(const std::vector<DisplayObjectPtr>& listening, const char* type) {
  for (auto& o : listening) {
    // An earlier listener may have removed this object's listener or moved the object off this
    // stage.
    if (!o->hasEventListener(type) || o->stage() != this) continue;
    // Each object gets a new event, so what one listener does to it does not carry over to the
    // next object.
    Event e(type, false);
    o->dispatchEvent(e);
  }
}

}  // namespace lf
