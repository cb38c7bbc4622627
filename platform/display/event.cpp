/*
 * Stores listeners on each dispatcher and delivers events to them along a path that runs from the
 * target up through its bubbling parents. Dispatch pins the path first, then takes a snapshot of
 * the matching listeners at each step, so handlers may change the tree or the listener lists while
 * they run. Entries are shared between the live list and those snapshots, and a flag on the entry
 * tells a running dispatch that it has been taken off. Each entry also records the loop owner
 * current when it was added, and a process-wide registry of dispatchers lets one call drop
 * everything an owner added.
 */
#include "platform/display/event.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>

#include "platform/display/display.h"
#include "platform/trace/trace.h"

namespace lf {

namespace {

constexpr const char* kTag = "display";

// Dispatchers that hold listeners of a droppable owner.
std::unordered_set<EventDispatcher*>& ownedRegistry() {
  // Holds raw pointers, so the dispatcher's destructor has to erase itself. Removing listeners one
  // by one does not take a dispatcher out; a stale entry goes at the next dropListenersOf with a
  // nonzero owner.
  static std::unordered_set<EventDispatcher*> r;
  return r;
}

// 0 stands for no owner, which is also the answer when no loop is current; such listeners are
// never dropped by owner.
OwnerId currentOwnerId() {
  Loop* l = Loop::currentOrNull();
  return l ? l->currentOwner() : 0;
}

void traceListenerError(const Event& e, const char* what) {
  std::string msg = "listener for '" + e.type() + "'";
  if (auto t = e.currentTarget()) msg += " on " + t->describe();
  msg += " ended: ";
  msg += what;
  traceWarn(kTag, msg);
}

}  // namespace

// Held by shared_ptr so that a callback erased from the list during its own run stays alive until
// the dispatch lets go of its snapshot.
struct EventDispatcher::Entry {
  std::string type;
  ListenerKey key;
  Listener fn;
  OwnerId owner = 0;
  bool removed = false;
};

namespace {
std::shared_ptr<DisplayObject> displayObjectOf(const std::shared_ptr<EventDispatcher>& d) {
  DisplayObject* o = d ? d->asDisplayObject() : nullptr;
  // The aliasing constructor shares the dispatcher's ownership count while pointing at the display
  // object, so no second owner is created.
  return o ? std::shared_ptr<DisplayObject>(d, o) : nullptr;
}
}  // namespace

std::shared_ptr<DisplayObject> Event::target() const { return displayObjectOf(target_); }

std::shared_ptr<DisplayObject> Event::currentTarget() const {
  return displayObjectOf(currentTarget_);
}

std::string Event::targetName() const {
  auto t = target();
  return t ? t->name() : std::string();
}

double Event::localX() const {
  auto t = target();
  return t ? t->globalToLocal({stageX, stageY}).x : stageX;
}

double Event::localY() const {
  auto t = target();
  return t ? t->globalToLocal({stageX, stageY}).y : stageY;
}

ListenerKey ListenerKey::unique() {
  static uint64_t next = 0;
  ListenerKey k;
  // The object stays null and the tag counts up ("#1", "#2", ...), so two handles never share a
  // key.
  k.tag = std::string(1, '#');
  k.tag += std::to_string(++next);
  return k;
}

void ListenerHandle::remove() {
  if (auto t = target_.lock()) t->removeEventListener(type_, key_);
  // Forgetting the target makes a second remove() do nothing and active() answer false.
  target_.reset();
}

bool ListenerHandle::active() const {
  auto t = target_.lock();
  return t && t->hasEventListener(type_, key_);
}

void guarded(std::string_view what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& ex) {
    traceWarn(kTag, std::string(what) + " ended: " + ex.what());
  } catch (...) {
    traceWarn(kTag, std::string(what) + " ended by an unknown exception");
  }
}

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { ownedRegistry().erase(this); }

void EventDispatcher::addEventListener(std::string_view type, ListenerKey key, Listener fn) {
  if (!fn) return;
  // On a duplicate the first entry wins: its callback and its owner both stay, and the new fn is
  // discarded.
  for (const auto& e : listeners_)
    if (!e->removed && e->type == type && e->key == key) return;
  auto entry = std::make_shared<Entry>();
  entry->type = std::string(type);
  entry->key = std::move(key);
  entry->fn = std::move(fn);
  entry->owner = currentOwnerId();
  if (entry->owner != 0) ownedRegistry().insert(this);
  listeners_.push_back(std::move(entry));
  listenersChanged();
}

ListenerHandle EventDispatcher::on(std::string_view type, Listener fn) {
  ListenerKey key = ListenerKey::unique();
  addEventListener(type, key, std::move(fn));
  return ListenerHandle(weak_from_this(), std::string(type), std::move(key));
}

bool EventDispatcher::removeEventListener(std::string_view type, const ListenerKey& key) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    if ((*it)->type == type && (*it)->key == key && !(*it)->removed) {
      (*it)->removed = true;  // a dispatch holding a snapshot skips it from now on
      // The erase invalidates the iterator, so the loop must not go on after it; a key occurs at
      // most once per type anyway.
      listeners_.erase(it);
      listenersChanged();
      return true;
    }
  }
  return false;
}

void EventDispatcher::removeEventListeners(std::string_view type) {
  if (std::erase_if(listeners_, [&](const std::shared_ptr<Entry>& e) {
        if (e->type != type) return false;
        e->removed = true;
        return true;
      }) > 0)
    listenersChanged();
}

void EventDispatcher::removeAllEventListeners() {
  if (listeners_.empty()) return;
  for (auto& e : listeners_) e->removed = true;
  listeners_.clear();
  listenersChanged();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const std::shared_ptr<Entry>& e) { return e->type == type; });
}

bool EventDispatcher::hasEventListener(std::string_view type, const ListenerKey& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const std::shared_ptr<Entry>& e) {
    return e->type == type && e->key == key;
  });
}

bool EventDispatcher::willTrigger(std::string_view type) const {
  for (const EventDispatcher* d = this; d; d = d->bubbleParent())
    if (d->hasEventListener(type)) return true;
  return false;
}

namespace {
// A shared pointer to a dispatcher, owning when the object is shared-owned.
std::shared_ptr<EventDispatcher> pin(EventDispatcher* d) {
  auto p = d->weak_from_this().lock();
  if (p) return p;
  // A dispatcher not owned by a shared_ptr gets a pointer that owns nothing, so it must itself
  // outlive the dispatch.
  return std::shared_ptr<EventDispatcher>(std::shared_ptr<void>(), d);
}
}  // namespace

bool EventDispatcher::dispatchEvent(Event& e) {
  // Most events reach no listener at all (every clip built hears that it was added): then
  // the event only learns its target.
  const bool heard = e.bubbles() ? willTrigger(e.type()) : hasEventListener(e.type());
  if (!heard) {
    e.target_ = pin(this);
    e.currentTarget_ = e.target_;
    e.stop_ = e.stopNow_ = false;
    e.phase_ = EventPhase::None;
    // The stop flags are reset on each dispatch but defaultPrevented_ is not, so an event object
    // sent again keeps an earlier preventDefault().
    return !e.defaultPrevented_;
  }
  // The path, held for the whole dispatch; bubbling paths are short, so they are kept in place.
  constexpr size_t kHeldInPlace = 16;
  // With a path of 18 objects, indices 0 to 15 lie here and 16 and 17 become far[0] and far[1];
  // shorter paths need no heap allocation.
  std::array<std::shared_ptr<EventDispatcher>, kHeldInPlace> near;
  std::vector<std::shared_ptr<EventDispatcher>> far;
  size_t length = 0;
  auto hold = [&](EventDispatcher* d) {
    if (length < kHeldInPlace)
      near[length] = pin(d);
    else
      far.push_back(pin(d));
    ++length;
  };
  auto at = [&](size_t i) -> const std::shared_ptr<EventDispatcher>& {
    return i < kHeldInPlace ? near[i] : far[i - kHeldInPlace];
  };
  hold(this);
  if (e.bubbles())
    for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) hold(p);
  e.target_ = near[0];
  e.stop_ = e.stopNow_ = false;
  for (size_t i = 0; i < length; ++i) {
    e.currentTarget_ = at(i);
    e.phase_ = i == 0 ? EventPhase::AtTarget : EventPhase::Bubbling;
    at(i)->invokeListeners(e);
    // Tested only after the object's listeners have run, which is what lets stopPropagation()
    // finish the current object first.
    if (e.stop_) break;
  }
  e.phase_ = EventPhase::None;
  return !e.defaultPrevented_;
}

void EventDispatcher::invokeListeners(Event& e) {
  // The listeners of the type as they stand now: one is held without a list.
  std::shared_ptr<Entry> first;
  std::vector<std::shared_ptr<Entry>> more;
  for (const auto& l : listeners_)
    if (l->type == e.type()) {
      if (!first)
        first = l;
      else
        more.push_back(l);
    }
  if (!first) return;
  auto call = [&e](const std::shared_ptr<Entry>& l) {
    // An earlier listener in this same snapshot may have removed this one.
    if (l->removed) return;
    Loop* loop = Loop::currentOrNull();
    std::optional<Loop::OwnerScope> ownerScope;
    // Whatever the handler adds belongs to the listener's own owner, not to whoever dispatched the
    // event. The scope lies outside the try, so it still holds while an error is traced.
    if (loop) ownerScope.emplace(*loop, l->owner);
    try {
      l->fn(e);
    } catch (const std::exception& ex) {
      traceListenerError(e, ex.what());
    } catch (...) {
      traceListenerError(e, "unknown exception");
    }
  };
  if (e.stopNow_) return;
  call(first);
  for (const auto& l : more) {
    if (e.stopNow_) return;
    call(l);
  }
}

void EventDispatcher::dropListenersOf(OwnerId owner) {
  if (owner == 0) return;
  auto& reg = ownedRegistry();
  // Works on a copy because the loop erases from the registry.
  std::vector<EventDispatcher*> ds(reg.begin(), reg.end());
  for (EventDispatcher* d : ds) {
    bool any = false;
    const size_t dropped = std::erase_if(d->listeners_, [&](const std::shared_ptr<Entry>& e) {
      if (e->owner != owner) {
        // Notes whether another owner still has listeners here. With owners 3, 0 and 5, dropping 3
        // keeps the dispatcher registered because of 5; dropping 5 next leaves only the unowned
        // one, and it is unregistered.
        any = any || e->owner != 0;
        return false;
      }
      e->removed = true;
      return true;
    });
    if (!any) reg.erase(d);
    if (dropped > 0) d->listenersChanged();
  }
}

}  // namespace lf
