/*
 * Drives numeric properties of display objects over time, with one engine per loop holding the
 * waiting and running tweens. to() and fromTo() turn their property lists into tracks and pass
 * them to start(), which finds or makes the engine and adds a record. After any delay, begin()
 * fixes the start values, step() moves the target on display frames, and a timed end task calls
 * finish(). Handles and tasks refer to records weakly, so the engine's list is what keeps a tween
 * and its target alive, and the record's phase tells them when it is over.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/display/event.h"
#include "platform/time/loop.h"
#include "platform/trace/trace.h"

namespace lf::tween {

namespace {
constexpr const char* kTag = "tween";

class Engine;

// Durations to the microsecond, so that 0.3 s is 300 ms exactly and chained tweens add up.
double toMs(Duration d) {
  const double ms = d.count();
  // Negative, zero, NaN and infinite durations all become 0. The test is !(ms > 0) because NaN
  // fails every comparison and would slip past ms <= 0.
  if (!(ms > 0) || !std::isfinite(ms)) return 0;
  // For example, 16.66667 ms becomes 16667 / 1000 = 16.667 ms.
  return std::round(ms * 1000.0) / 1000.0;
}
}  // namespace

namespace detail {

struct Track {
  Prop prop;
  double from = 0;
  double to = 0;
  // Set by fromTo(): begin() then writes from to the target instead of reading it from there.
  bool fromGiven = false;
  // Cleared when a newer tween or killProp() takes the property; step() and finish() then leave it
  // alone while the other tracks go on.
  bool live = true;
};

// State of one tween. The phase moves only forward and Done is final, so code that reaches a
// record late checks the phase before acting.
struct Rec {
  enum class Phase { Waiting, Running, Done };
  // Not owning; usable while the phase is not Done, because ~Engine marks the records it still
  // lists as Done.
  Engine* engine = nullptr;
  DisplayObjectPtr target;
  std::vector<Track> tracks;
  // Includes the delay: a tween made at 1000 with a 200 ms delay has start 1200.
  double start = 0;     // virtual ms
  double duration = 0;  // ms
  Ease ease = Ease::Default;
  std::function<void()> onComplete;
  OwnerId owner = 0;
  TaskId task = 0;  // the start task while waiting, the end task while running
  Phase phase = Phase::Waiting;

  bool hasLive() const {
    return std::any_of(tracks.begin(), tracks.end(), [](const Track& t) { return t.live; });
  }
};

}  // namespace detail

namespace {

using detail::Rec;
using RecPtr = std::shared_ptr<Rec>;

// The tweens of one loop. The loop owns it (through its owner-dropped listener), so it goes
// away with the loop and releases the targets it still holds.
class Engine {
 public:
  explicit Engine(Loop& loop) : loop_(loop) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Handle add(const DisplayObjectPtr& target, std::vector<detail::Track> tracks, Duration duration,
             Options opts);
  void kill(const RecPtr& r);
  int killOf(const DisplayObject* target);
  int killProp(const DisplayObject* target, Prop prop);
  bool tweening(const DisplayObject* target) const;
  size_t count() const { return recs_.size(); }
  void ownerDropped(OwnerId owner);

 private:
  void begin(const RecPtr& r);
  void armEnd(const RecPtr& r);
  void finish(const RecPtr& r);
  void step();
  void remove(const RecPtr& r);
  void overwrite(const Rec& r);
  void updateHandler();

  Loop& loop_;
  std::vector<RecPtr> recs_;  // waiting and running, in the order they were made
  // 0 while no frame handler is registered.
  int frameHandler_ = 0;
};

// Never destroyed, so an engine that outlives static destruction (a static loop) still finds it.
std::unordered_map<Loop*, std::weak_ptr<Engine>>& registry() {
  static auto* r = new std::unordered_map<Loop*, std::weak_ptr<Engine>>();
  return *r;
}

Engine::~Engine() {
  auto& reg = registry();
  auto it = reg.find(&loop_);
  // This engine's own weak entry has already expired when its destructor runs. An entry that is
  // still live belongs to a newer engine for a loop at the same address and must stay.
  if (it != reg.end() && it->second.expired()) reg.erase(it);
  // A record can outlive the engine while someone holds a locked pointer; Done keeps
  // Handle::kill() from following the dangling engine pointer.
  for (auto& r : recs_) r->phase = Rec::Phase::Done;
}

Engine* engineOf(Loop& loop, bool create) {
  auto& reg = registry();
  auto it = reg.find(&loop);
  if (it != reg.end()) {
    // An expired entry counts as missing and is overwritten below when a new engine is made.
    if (auto e = it->second.lock()) return e.get();
  }
  if (!create) return nullptr;
  auto e = std::make_shared<Engine>(loop);
  // The listener holds the engine for the loop's lifetime.
  loop.addOwnerDroppedListener([e](OwnerId o) { e->ownerDropped(o); });
  // Stored weakly, so the registry does not keep an engine alive after its loop has let go of it.
  reg[&loop] = e;
  return e.get();
}

// Queries and kills pass create = false: with no engine there is nothing to find, and asking
// should not install one.
Engine* currentEngine(bool create) {
  Loop* loop = Loop::currentOrNull();
  return loop ? engineOf(*loop, create) : nullptr;
}

Handle Engine::add(const DisplayObjectPtr& target, std::vector<detail::Track> tracks,
                   Duration duration, Options opts) {
  auto r = std::make_shared<Rec>();
  r->engine = this;
  r->target = target;
  r->tracks = std::move(tracks);
  r->duration = toMs(duration);
  r->ease = opts.ease;
  r->onComplete = std::move(opts.onComplete);
  r->owner = loop_.currentOwner();
  const double delay = toMs(opts.delay);
  r->start = loop_.now() + delay;

  // The tasks hold the record weakly, so a pending task does not keep a killed tween's target
  // alive.
  std::weak_ptr<Rec> weak = r;
  if (delay > 0) {
    r->task = loop_.callLater(delay, [this, weak] {
      if (auto rr = weak.lock(); rr && rr->phase == Rec::Phase::Waiting) {
        rr->task = 0;
        begin(rr);
        armEnd(rr);
      }
    });
  } else {
    armEnd(r);
  }
  // Checked before the record is listed and before begin(), so a refused tween neither touches the
  // target nor takes properties from other tweens.
  if (!loop_.isPending(r->task)) {
    // The loop refused the task: the current owner has been dropped.
    traceDebug(kTag, "tween of " + target->describe() + " for a dropped owner is ignored");
    return {};
  }
  // Listed before begin(), whose overwrite() may kill the last other tween; with this record in
  // the list, the frame handler is not removed and added again.
  recs_.push_back(r);
  if (delay <= 0) begin(r);
  updateHandler();
  return Handle(r);
}

void Engine::begin(const RecPtr& r) {
  r->phase = Rec::Phase::Running;
  // Other tweens give up the shared properties but the values stay where they are, so a `to`
  // carries on from there: if the old tween had brought x to 60, the new one starts at 60.
  overwrite(*r);
  for (auto& t : r->tracks) {
    if (t.fromGiven)
      set(*r->target, t.prop, t.from);
    else
      t.from = get(*r->target, t.prop);
  }
}

void Engine::armEnd(const RecPtr& r) {
  std::weak_ptr<Rec> weak = r;
  // Measured from the planned start, so a late beginning does not move the end: start 1000,
  // duration 800 and now 1010 give 790 ms. The clamp covers an end that has already passed.
  const double in = std::max(0.0, r->start + r->duration - loop_.now());
  r->task = loop_.callLater(in, [this, weak] {
    if (auto rr = weak.lock(); rr && rr->phase == Rec::Phase::Running) {
      rr->task = 0;
      finish(rr);
    }
  });
}

// Lands on the end values, then runs the completion (with the tween's owner current: the end
// task runs under it).
void Engine::finish(const RecPtr& r) {
  // Done is set and the record unlisted before the completion runs, so inside it the tween's
  // handle is inactive, activeCount() leaves it out and killTweensOf() cannot reach it.
  r->phase = Rec::Phase::Done;
  for (const auto& t : r->tracks)
    if (t.live) set(*r->target, t.prop, t.to);
  remove(r);
  updateHandler();
  if (r->onComplete) {
    // Moved out of the record, so whatever the completion captured is released after the call even
    // if someone still holds the record.
    auto fn = std::move(r->onComplete);
    guarded("tween completion on " + r->target->describe(), fn);
  }
}

// One display frame: every running tween takes its value at loop.now(). The end tasks run
// before a frame of the same time, so a tween found past its end here is a rounding leftover;
// it is finished after the stepping, with its owner current.
void Engine::step() {
  const double now = loop_.now();
  // Finishing erases from recs_ and may add new tweens, so ended tweens are collected here and
  // handled after the loop.
  std::vector<RecPtr> ended;
  for (const auto& r : recs_) {
    if (r->phase != Rec::Phase::Running) continue;
    const double elapsed = now - r->start;
    if (elapsed < 0) continue;
    // This also catches a zero duration, so the division below has a divisor above 0.
    if (elapsed >= r->duration) {
      ended.push_back(r);
      continue;
    }
    // For example, from 100 to 400 over 800 ms with the default ease: at 400 ms the fraction is
    // 0.5, k is 0.75 and the value is 325.
    const double k = ease(r->ease, elapsed / r->duration);
    for (const auto& t : r->tracks)
      if (t.live) set(*r->target, t.prop, t.from + (t.to - t.from) * k);
  }
  for (const auto& r : ended) {
    if (r->phase != Rec::Phase::Running) continue;  // killed by an earlier completion
    // The end task is still pending here, unlike when it calls finish() itself.
    loop_.cancel(r->task);
    r->task = 0;
    Loop::OwnerScope scope(loop_, r->owner);
    finish(r);
  }
}

void Engine::remove(const RecPtr& r) {
  auto it = std::find(recs_.begin(), recs_.end(), r);
  if (it != recs_.end()) recs_.erase(it);
}

void Engine::kill(const RecPtr& r) {
  // Makes a repeated kill harmless; the callers below rely on it when they work through a
  // collected list.
  if (r->phase == Rec::Phase::Done) return;
  r->phase = Rec::Phase::Done;
  if (r->task != 0) loop_.cancel(r->task);
  r->task = 0;
  remove(r);
  updateHandler();
}

// A starting tween takes its properties from the other running tweens of its target.
void Engine::overwrite(const Rec& r) {
  std::vector<RecPtr> emptied;
  for (const auto& o : recs_) {
    // Waiting tweens are passed over: they keep their properties and take them back in turn when
    // they start.
    if (o.get() == &r || o->phase != Rec::Phase::Running || o->target != r.target) continue;
    bool changed = false;
    for (auto& t : o->tracks) {
      if (!t.live) continue;
      const bool taken = std::any_of(r.tracks.begin(), r.tracks.end(),
                                     [&](const detail::Track& n) { return n.prop == t.prop; });
      if (taken) {
        t.live = false;
        changed = true;
      }
    }
    // Tested only after a loss, so a tween made with an empty property list is not dropped and
    // still completes on time.
    if (changed && !o->hasLive()) emptied.push_back(o);
  }
  // kill() erases from recs_, so it has to wait until the iteration is over.
  for (const auto& o : emptied) kill(o);
}

// Matches waiting and running tweens alike, and collects them first because kill() changes recs_.
int Engine::killOf(const DisplayObject* target) {
  std::vector<RecPtr> doomed;
  for (const auto& r : recs_)
    if (r->target.get() == target) doomed.push_back(r);
  for (const auto& r : doomed) kill(r);
  return static_cast<int>(doomed.size());
}

// Unlike overwrite(), this reaches waiting tweens too. The result counts tweens, not tracks, so
// one that lists the property twice adds 1.
int Engine::killProp(const DisplayObject* target, Prop prop) {
  int n = 0;
  std::vector<RecPtr> emptied;
  for (const auto& r : recs_) {
    if (r->target.get() != target) continue;
    bool hit = false;
    for (auto& t : r->tracks)
      if (t.live && t.prop == prop) {
        t.live = false;
        hit = true;
      }
    if (!hit) continue;
    ++n;
    if (!r->hasLive()) emptied.push_back(r);
  }
  for (const auto& r : emptied) kill(r);
  return n;
}

bool Engine::tweening(const DisplayObject* target) const {
  return std::any_of(recs_.begin(), recs_.end(),
                     [&](const RecPtr& r) { return r->target.get() == target; });
}

void Engine::ownerDropped(OwnerId owner) {
  std::vector<RecPtr> doomed;
  for (const auto& r : recs_)
    if (r->owner == owner) doomed.push_back(r);
  for (const auto& r : doomed) kill(r);
}

// The frame handler exists only while there are tweens, so an idle loop can skip frames.
void Engine::updateHandler() {
  // Called after each change to recs_; it acts only when the list turns empty or stops being
  // empty, so repeated calls do not register a second handler.
  if (!recs_.empty() && frameHandler_ == 0) {
    frameHandler_ = loop_.addFrameHandler(FramePhase::Tweens, [this] { step(); });
  } else if (recs_.empty() && frameHandler_ != 0) {
    loop_.removeFrameHandler(frameHandler_);
    frameHandler_ = 0;
  }
}

Handle start(const DisplayObjectPtr& target, std::vector<detail::Track> tracks, Duration duration,
             Options opts) {
  if (!target) {
    traceWarn(kTag, "tween of a null object ignored");
    return {};
  }
  Engine* e = currentEngine(true);
  if (!e) {
    traceError(kTag, "tween of " + target->describe() + " with no current loop ignored");
    return {};
  }
  return e->add(target, std::move(tracks), duration, std::move(opts));
}

}  // namespace

double ease(Ease e, double t) {
  // Also sends NaN to 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const double u = 1 - t;
  switch (e) {
    case Ease::Default:
      // At t = 0.5 this gives 1 - 0.25 = 0.75.
      return 1 - u * u;
    case Ease::Linear:
      return t;
    case Ease::ExpoOut:
      // The formula itself reaches only 1 - 1/1024 at t = 1; the early return above supplies the
      // exact 1.
      return 1 - std::pow(2.0, -10 * t);
    case Ease::StrongOut:
      return 1 - u * u * u * u * u;
  }
  return t;
}

double get(const DisplayObject& o, Prop p) {
  switch (p) {
    case Prop::X:
      return o.x();
    case Prop::Y:
      return o.y();
    case Prop::ScaleX:
      return o.scaleX();
    case Prop::ScaleY:
      return o.scaleY();
    case Prop::Alpha:
      return o.alpha();
  }
  return 0;
}

void set(DisplayObject& o, Prop p, double v) {
  switch (p) {
    case Prop::X:
      o.setX(v);
      break;
    case Prop::Y:
      o.setY(v);
      break;
    case Prop::ScaleX:
      o.setScaleX(v);
      break;
    case Prop::ScaleY:
      o.setScaleY(v);
      break;
    case Prop::Alpha:
      o.setAlpha(v);
      break;
  }
}

bool Handle::active() const {
  auto r = rec_.lock();
  // The phase is checked as well as the lock, because a record that has ended stays lockable while
  // finish() is still using it.
  return r && r->phase != detail::Rec::Phase::Done;
}

bool Handle::running() const {
  auto r = rec_.lock();
  return r && r->phase == detail::Rec::Phase::Running;
}

void Handle::kill() {
  if (auto r = rec_.lock(); r && r->phase != detail::Rec::Phase::Done) r->engine->kill(r);
}

DisplayObjectPtr Handle::target() const {
  auto r = rec_.lock();
  return r && r->phase != detail::Rec::Phase::Done ? r->target : nullptr;
}

Handle to(const DisplayObjectPtr& target, std::vector<To> props, Duration duration, Ease ease,
          std::function<void()> onComplete) {
  return to(target, std::move(props), duration, Options{ease, Duration{0}, std::move(onComplete)});
}

Handle to(const DisplayObjectPtr& target, std::vector<To> props, Duration duration, Options opts) {
  std::vector<detail::Track> tracks;
  tracks.reserve(props.size());
  // The 0 is a placeholder: with fromGiven false, begin() replaces it with the target's value at
  // the start.
  for (const auto& p : props) tracks.push_back({p.prop, 0, p.value, false, true});
  return start(target, std::move(tracks), duration, std::move(opts));
}

Handle fromTo(const DisplayObjectPtr& target, std::vector<FromTo> props, Duration duration,
              Ease ease, std::function<void()> onComplete) {
  return fromTo(target, std::move(props), duration,
                Options{ease, Duration{0}, std::move(onComplete)});
}

Handle fromTo(const DisplayObjectPtr& target, std::vector<FromTo> props, Duration duration,
              Options opts) {
  std::vector<detail::Track> tracks;
  tracks.reserve(props.size());
  for (const auto& p : props) tracks.push_back({p.prop, p.from, p.to, true, true});
  return start(target, std::move(tracks), duration, std::move(opts));
}

int killTweensOf(const DisplayObject* target) {
  Engine* e = currentEngine(false);
  return e && target ? e->killOf(target) : 0;
}

int killTweensOf(const DisplayObject* target, Prop prop) {
  // Only the current loop's engine is searched; tweens of the same object on another loop are not
  // affected.
  Engine* e = currentEngine(false);
  return e && target ? e->killProp(target, prop) : 0;
}

bool isTweening(const DisplayObject* target) {
  Engine* e = currentEngine(false);
  return e && target && e->tweening(target);
}

size_t activeCount() {
  Engine* e = currentEngine(false);
  return e ? e->count() : 0;
}

}  // namespace lf::tween
