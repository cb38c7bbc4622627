// Value tweens of display objects on the loop clock.
//
//   using namespace std::chrono_literals;
//   tween::to(fly, {{Prop::X, 400}, {Prop::ScaleX, 4}, {Prop::ScaleY, 4}}, 0.8s,
//             Ease::Default, [this] { arrived(); });
//   tween::to(strip, {{Prop::Y, -120}}, tween::secs(0.5), {.ease = Ease::ExpoOut});
//   tween::fromTo(slot, {{Prop::ScaleX, 0, 1.2}, {Prop::ScaleY, 0, 1.2}}, 200ms);
//
// Durations are std::chrono durations, so the unit is always written: 0.8s, 300ms,
// tween::secs(0.8), tween::msecs(800). They are kept to the microsecond.
//
// Timing: a tween runs on the clock of Loop::current(), not on a frame count. Its values step
// with the display frames (FramePhase::Tweens), each computed from loop.now(); its start and end
// are timed tasks, so it lands exactly on its end values and runs its completion at its end time
// whatever the frame rate. A stage is not needed. A completion never runs inside the call that
// started the tween (a zero duration ends right after the running script).
//
// Start values: `to` reads the target's current values when the tween starts (after its
// delay); `fromTo` puts the target on its from-values when it starts. Nothing changes during the
// delay.
//
// Overwriting: when a tween starts, it takes its properties away from the tweens already
// running on the same target. A tween left with no property is dropped without its completion;
// one that keeps a property runs on and completes as usual.
//
// Lifetime: a tween holds its target until it ends (a tween on a clip removed from the tree is
// harmless). It belongs to the loop owner current when it was made: dropping that owner kills it
// without its completion, and a tween made for an owner already dropped does not start. The
// completion runs with that owner current, so what it starts belongs to the same owner; it may
// start new tweens on the same target. A completion that throws (a missing child) is traced.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/display/display.h"

namespace lf::tween {

// The properties a tween can drive.
enum class Prop { X, Y, ScaleX, ScaleY, Alpha };

enum class Ease {
  Default,  // quadratic ease-out
  Linear,
  ExpoOut,    // exponential ease-out
  StrongOut,  // strong (quintic) ease-out
};

// Progress of an easing at time fraction t (clamped to 0..1): 0 at 0 and exactly 1 at 1.
double ease(Ease e, double t);

// A property's value on an object, and setting it.
double get(const DisplayObject& o, Prop p);
void set(DisplayObject& o, Prop p, double v);

using Duration = std::chrono::duration<double, std::milli>;
constexpr Duration secs(double s) { return Duration(s * 1000.0); }
constexpr Duration msecs(double ms) { return Duration(ms); }

// {Prop::X, 100}: go from the current value to 100.
struct To {
  Prop prop;
  double value;
  template <class N>
  requires std::is_arithmetic_v<N>
  constexpr To(Prop p, N v) : prop(p), value(static_cast<double>(v)) {}
};

// {Prop::ScaleX, 0, 1.2}: go from 0 to 1.2.
struct FromTo {
  Prop prop;
  double from;
  double to;
  template <class A, class B>
  requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
  constexpr FromTo(Prop p, A f, B t)
      : prop(p), from(static_cast<double>(f)), to(static_cast<double>(t)) {}
};

struct Options {
  Ease ease = Ease::Default;
  Duration delay{0};
  std::function<void()> onComplete{};
};

namespace detail {
struct Rec;
}

// Refers to one tween; empty when the tween was refused. Copies refer to the same tween.
class Handle {
 public:
  Handle() = default;
  explicit Handle(std::weak_ptr<detail::Rec> r) : rec_(std::move(r)) {}
  // Waiting for its delay or running.
  bool active() const;
  // Past its delay (and not yet ended or killed).
  bool running() const;
  // Stops it where it is, without its completion. No effect once it has ended.
  void kill();
  DisplayObjectPtr target() const;  // nullptr once it has ended

 private:
  std::weak_ptr<detail::Rec> rec_;
};

Handle to(const DisplayObjectPtr& target, std::vector<To> props, Duration duration,
          Ease ease = Ease::Default, std::function<void()> onComplete = {});
Handle to(const DisplayObjectPtr& target, std::vector<To> props, Duration duration, Options opts);
Handle fromTo(const DisplayObjectPtr& target, std::vector<FromTo> props, Duration duration,
              Ease ease = Ease::Default, std::function<void()> onComplete = {});
Handle fromTo(const DisplayObjectPtr& target, std::vector<FromTo> props, Duration duration,
              Options opts);

// Kills every tween of the target (all properties), without completions. Returns how many.
int killTweensOf(const DisplayObject* target);
// Takes one property away from the target's tweens; a tween left with none is killed.
// Returns how many tweens lost the property.
int killTweensOf(const DisplayObject* target, Prop prop);
// A tween of the target is waiting for its delay or running.
bool isTweening(const DisplayObject* target);

template <class T>
int killTweensOf(const std::shared_ptr<T>& target) {
  return killTweensOf(static_cast<const DisplayObject*>(target.get()));
}
template <class T>
int killTweensOf(const std::shared_ptr<T>& target, Prop prop) {
  return killTweensOf(static_cast<const DisplayObject*>(target.get()), prop);
}
template <class T>
bool isTweening(const std::shared_ptr<T>& target) {
  return isTweening(static_cast<const DisplayObject*>(target.get()));
}

// Tweens of the current loop that are waiting or running.
size_t activeCount();

}  // namespace lf::tween
