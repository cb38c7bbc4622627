// Events and listeners.
//
// A listener has an identity (ListenerKey): adding a listener whose key is already registered
// for the same type does nothing, and removing by key removes it. Member-function listeners take
// their key from the object and the member function, so code can add the same handler on every
// visit to a screen and it still runs once per event:
//
//   button->addEventListener(ev::Click, this, &Screen::onStart);
//   listen(button, ev::Click, this, &Screen::onStart);          // the same, as a free function
//   auto h = button->on(ev::Click, [](Event& e) { ... });      // lambda: returns a handle
//   h.remove();
//
// Dispatch: the path (target, then its ancestors up to the stage) is fixed when dispatch starts,
// so a target removed by a handler still bubbles to its former ancestors. There is no capture
// phase. A listener removed during dispatch is not called afterwards, but a running handler that
// removes itself runs to its end. A listener added during dispatch is called from the next
// dispatch on. An exception escaping a listener ends that listener only; it is traced.
//
// Listeners belong to the loop owner that was current when they were added (see
// platform/time/loop.h): dropping that owner removes them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/time/loop.h"
#include "platform/value/value.h"

namespace lf {

class EventDispatcher;
class DisplayObject;

// Event type names used by the runtime.
namespace ev {
inline constexpr const char* MouseDown = "mouseDown";  // press
inline constexpr const char* MouseUp = "mouseUp";      // release
inline constexpr const char* Click = "click";          // tap: press and release on one object
inline constexpr const char* MouseMove = "mouseMove";  // pointer moved (to the object under it)
inline constexpr const char* MouseOver = "mouseOver";  // pointer came over (bubbles)
inline constexpr const char* MouseOut = "mouseOut";    // pointer went off (bubbles)
inline constexpr const char* RollOver = "rollOver";    // entered this object or a child (no bubble)
inline constexpr const char* RollOut = "rollOut";      // left this object and its children
inline constexpr const char* ReleaseOutside =
    "releaseOutside";                                        // release away from the pressed one
inline constexpr const char* MouseLeave = "mouseLeave";      // pointer left the display (broadcast)
inline constexpr const char* KeyDown = "keyDown";            // to the stage; keyCode set
inline constexpr const char* EnterFrame = "enterFrame";      // each display frame (broadcast)
inline constexpr const char* Added = "added";                // added to a parent (bubbles)
inline constexpr const char* Removed = "removed";            // about to leave its parent (bubbles)
inline constexpr const char* AddedToStage = "addedToStage";  // joined the stage (to each object)
inline constexpr const char* RemovedFromStage = "removedFromStage";  // leaving the stage
}  // namespace ev

// Key codes for KeyDown.
inline constexpr uint32_t kKeyBack = 0x01000016;  // the Back key (Escape on the desktop)

enum class EventPhase { None, AtTarget, Bubbling };

class Event {
 public:
  explicit Event(std::string type, bool bubbles = false)
      : type_(std::move(type)), bubbles_(bubbles) {}

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  EventPhase phase() const { return phase_; }

  // The object the event was dispatched to, and the one whose listener runs now.
  std::shared_ptr<DisplayObject> target() const;
  std::shared_ptr<DisplayObject> currentTarget() const;
  template <class T>
  std::shared_ptr<T> targetAs() const {
    return std::dynamic_pointer_cast<T>(target_);
  }
  template <class T>
  std::shared_ptr<T> currentTargetAs() const {
    return std::dynamic_pointer_cast<T>(currentTarget_);
  }
  const std::shared_ptr<EventDispatcher>& targetDispatcher() const { return target_; }
  // The target's instance name ("" when the target is not a display object).
  std::string targetName() const;

  // Ends the dispatch after the listeners of the current object have run.
  void stopPropagation() { stop_ = true; }
  // Ends the dispatch at once: no further listener runs.
  void stopImmediatePropagation() { stop_ = stopNow_ = true; }
  bool propagationStopped() const { return stop_; }
  // Suppresses the default action of the event (the Back key's).
  void preventDefault() { defaultPrevented_ = true; }
  bool isDefaultPrevented() const { return defaultPrevented_; }

  // Pointer events: the pointer in stage coordinates, and in the target's own coordinates.
  double stageX = 0;
  double stageY = 0;
  double localX() const;
  double localY() const;
  // Over/out events: the object on the other side of the move (may be null).
  std::shared_ptr<DisplayObject> relatedObject;
  // Key events.
  uint32_t keyCode = 0;
  // Custom events: any payload.
  Value data;

 private:
  friend class EventDispatcher;
  std::string type_;
  bool bubbles_;
  EventPhase phase_ = EventPhase::None;
  bool stop_ = false;
  bool stopNow_ = false;
  bool defaultPrevented_ = false;
  std::shared_ptr<EventDispatcher> target_;
  std::shared_ptr<EventDispatcher> currentTarget_;
};

using Listener = std::function<void(Event&)>;

// Identity of a listener: an object and a tag naming the function within it.
struct ListenerKey {
  const void* object = nullptr;
  std::string tag;
  bool operator==(const ListenerKey&) const = default;

  // Key of a member function of an object (the same pair always gives the same key).
  template <class C, class F>
  static ListenerKey member(const C* obj, F C::*fn) {
    ListenerKey k;
    k.object = obj;
    k.tag.assign(typeid(C).name());
    k.tag.push_back('/');
    k.tag.append(typeid(F).name());
    k.tag.push_back('/');
    k.tag.append(reinterpret_cast<const char*>(&fn), sizeof fn);
    return k;
  }
  // A key that no other listener has.
  static ListenerKey unique();
};

// Refers to one added listener; remove() takes it off again (no effect once gone). Dropping a
// handle does not remove the listener.
class ListenerHandle {
 public:
  ListenerHandle() = default;
  ListenerHandle(std::weak_ptr<EventDispatcher> target, std::string type, ListenerKey key)
      : target_(std::move(target)), type_(std::move(type)), key_(std::move(key)) {}
  void remove();
  bool active() const;  // the listener is still registered
  const ListenerKey& key() const { return key_; }

 private:
  std::weak_ptr<EventDispatcher> target_;
  std::string type_;
  ListenerKey key_;
};

// Thrown by the throwing child lookups (DisplayObjectContainer::must) when a name is missing.
// Listener calls, frame scripts and guarded() catch it and trace it, so a missing name ends
// the running handler quietly.
class MissingChild : public std::runtime_error {
 public:
  explicit MissingChild(const std::string& what) : std::runtime_error(what) {}
};

// Runs fn; an exception escaping it is traced with `what` and swallowed. For callbacks that the
// runtime does not already guard (timers, tweens, load results) when they use must().
void guarded(std::string_view what, const std::function<void()>& fn);

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  // The dispatcher as a display object, or nullptr (events ask this of their targets).
  virtual DisplayObject* asDisplayObject() noexcept { return nullptr; }
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Adds `fn` under `key` for `type`; no effect when that key is already registered for type.
  void addEventListener(std::string_view type, ListenerKey key, Listener fn);
  // Adds a lambda under a fresh key and returns its handle.
  ListenerHandle on(std::string_view type, Listener fn);

  // Member-function listeners: `void C::fn(Event&)` or `void C::fn()`. When C is a display
  // object that is already owned by a shared_ptr, the listener is skipped once it is destroyed.
  template <class C, class R>
  void addEventListener(std::string_view type, C* obj, R (C::*fn)(Event&)) {
    addEventListener(type, ListenerKey::member(obj, fn), bindMember(obj, fn));
  }
  template <class C, class R>
  void addEventListener(std::string_view type, C* obj, R (C::*fn)()) {
    addEventListener(type, ListenerKey::member(obj, fn), bindMember(obj, fn));
  }
  template <class C, class R>
  void removeEventListener(std::string_view type, C* obj, R (C::*fn)(Event&)) {
    removeEventListener(type, ListenerKey::member(obj, fn));
  }
  template <class C, class R>
  void removeEventListener(std::string_view type, C* obj, R (C::*fn)()) {
    removeEventListener(type, ListenerKey::member(obj, fn));
  }
  template <class C, class R>
  bool hasEventListener(std::string_view type, C* obj, R (C::*fn)(Event&)) const {
    return hasEventListener(type, ListenerKey::member(obj, fn));
  }
  template <class C, class R>
  bool hasEventListener(std::string_view type, C* obj, R (C::*fn)()) const {
    return hasEventListener(type, ListenerKey::member(obj, fn));
  }

  // True when removed.
  bool removeEventListener(std::string_view type, const ListenerKey& key);
  void removeEventListeners(std::string_view type);  // all listeners of one type
  void removeAllEventListeners();
  bool hasEventListener(std::string_view type) const;
  bool hasEventListener(std::string_view type, const ListenerKey& key) const;
  // Any listener for type on this object or on an object of its bubbling path.
  bool willTrigger(std::string_view type) const;

  // Dispatches to this object (and, for bubbling events, its ancestors). Returns false when a
  // listener called preventDefault().
  bool dispatchEvent(Event& e);
  bool dispatchEvent(Event&& e) { return dispatchEvent(e); }

  // Removes every listener that belongs to `owner` on every dispatcher (called when a loop
  // owner is dropped).
  static void dropListenersOf(OwnerId owner);

 protected:
  // The next object up the bubbling path; display objects return their parent.
  virtual EventDispatcher* bubbleParent() const { return nullptr; }
  // A listener was added or removed (display objects draw differently when they take taps).
  virtual void listenersChanged() {}

 private:
  struct Entry;
  template <class C, class Fn>
  static Listener bindMember(C* obj, Fn fn) {
    std::weak_ptr<const void> alive;
    bool tracked = false;
    if constexpr (std::is_base_of_v<EventDispatcher, C>) {
      auto w = static_cast<const EventDispatcher*>(obj)->weak_from_this();
      if (!w.expired()) {
        alive = w;
        tracked = true;
      }
    }
    return [obj, fn, alive, tracked](Event& e) {
      if (tracked && alive.expired()) return;
      if constexpr (std::is_invocable_v<Fn, C*, Event&>) {
        (obj->*fn)(e);
      } else {
        (void)e;
        (obj->*fn)();
      }
    };
  }
  void invokeListeners(Event& e);

  std::vector<std::shared_ptr<Entry>> listeners_;
};

// Free-function forms for game code: listen(button, ev::Click, this, &Screen::onStart).
template <class D, class C, class F>
void listen(const std::shared_ptr<D>& target, std::string_view type, C* obj, F C::*fn) {
  if (target) target->addEventListener(type, obj, fn);
}
template <class D, class C, class F>
void unlisten(const std::shared_ptr<D>& target, std::string_view type, C* obj, F C::*fn) {
  if (target) target->removeEventListener(type, obj, fn);
}

}  // namespace lf
