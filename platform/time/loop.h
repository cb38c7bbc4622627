// The one-thread game loop and its clock.
//
// Time is virtual: advance(ms) runs, in order, everything that falls due in that span
// (timers and delayed calls by due time, ties in the order they were armed; display frames at
// the fixed frame rate; results posted from other threads after each frame). The headless mode
// and the tests call advance() directly; the window front-end calls it with the real elapsed
// time, so both run one code path.
//
// A callback never runs inside the call that armed it, even with a delay of 0.
//
// Owners: every task (delayed call, interval, timer) belongs to the owner that was current when
// it was armed; a callback runs with its own owner current, so what it arms belongs to the same
// owner. Dropping an owner cancels all of its tasks and tells the other runtime modules
// (tweens, sounds, display listeners) through onOwnerDropped, so an unloaded level leaves
// nothing behind.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lf {

using TaskId = uint64_t;   // 0 means "no task"
using OwnerId = uint32_t;  // 0 is the application itself, never dropped

// Seeded pseudo-random source (deterministic for a given seed), like the script's Math.random.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eedULL) { reseed(seed); }
  void reseed(uint64_t seed);
  // A seed unlike any earlier run's (the system's entropy mixed with the clock), for a game that
  // should not play alike at every start; scripted runs keep the fixed default to replay alike.
  static uint64_t freshSeed();
  double next();                 // [0, 1)
  int32_t nextInt(int32_t n);    // [0, n), 0 when n <= 0
 private:
  uint64_t s_[2]{};
};

enum class FramePhase {
  Timelines = 0,   // every playing timeline steps and runs its frame scripts
  EnterFrame = 1,  // enter-frame handlers
  Tweens = 2,      // tweens step
  Late = 3,        // anything that must see the frame's final state (rendering hooks)
};

class Loop {
 public:
  explicit Loop(double frameRate = 30.0);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // The loop that game code uses (set by the app or a test; one at a time).
  static Loop& current();
  static Loop* currentOrNull();
  class Scope {  // makes a loop current for its lifetime, restoring the previous one
   public:
    explicit Scope(Loop& l);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
   private:
    Loop* prev_;
  };

  // ---- clock ----
  double now() const;            // virtual ms since the loop started
  double epochMs() const;        // epoch base + now(); ms since 1970 UTC
  void setEpochBase(double ms);  // default: the wall clock when the loop was made
  uint64_t frameCount() const;   // display frames run so far

  // ---- delayed calls and intervals ----
  TaskId callLater(double delayMs, std::function<void()> fn);
  TaskId setInterval(double periodMs, std::function<void()> fn);
  bool cancel(TaskId id);  // false when the task already ran or was cancelled
  bool isPending(TaskId id) const;
  size_t pendingTaskCount() const;               // armed and not cancelled, all owners
  size_t pendingTaskCount(OwnerId owner) const;  // the same for one owner

  // ---- owners ----
  OwnerId newOwner(std::string name);
  void dropOwner(OwnerId owner);  // cancels the owner's tasks; runs the dropped listeners
  OwnerId currentOwner() const;
  std::string ownerName(OwnerId owner) const;
  class OwnerScope {  // makes an owner current for its lifetime
   public:
    OwnerScope(Loop& l, OwnerId owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;
   private:
    Loop& loop_;
    OwnerId prev_;
  };
  using OwnerDroppedListener = std::function<void(OwnerId)>;
  int addOwnerDroppedListener(OwnerDroppedListener fn);  // returns a handle
  void removeOwnerDroppedListener(int handle);

  // ---- display frames ----
  double frameRate() const;
  void setFrameRate(double fps);
  int addFrameHandler(FramePhase phase, std::function<void()> fn);  // returns a handle
  // A handler that runs with `owner` current and is removed when that owner is dropped.
  int addFrameHandler(FramePhase phase, std::function<void()> fn, OwnerId owner);
  void removeFrameHandler(int handle);

  // ---- results from other threads ----
  // Thread-safe. The function runs on the loop after the next display frame (or at the next
  // pumpPosted()). Posted functions run with the owner that was current where post() was
  // called on the loop thread, or the application owner when called from another thread.
  void post(std::function<void()> fn, OwnerId owner = 0);
  size_t pumpPosted();  // runs posted functions now; returns how many ran

  // ---- driving ----
  // Runs everything due within the next ms of virtual time, then leaves now() at now()+ms.
  void advance(double ms);
  void advanceTo(double virtualMs);  // the same, up to an absolute virtual time
  // Advances in frame-sized steps until pred() holds or maxVirtualMs passed. While waiting on
  // other threads (HTTP), it also sleeps for real, up to realTimeoutMs in all. True when pred
  // held.
  bool runUntil(const std::function<bool()>& pred, double maxVirtualMs, int realTimeoutMs = 0);
  // The due time of the next timer task or frame (for a front-end that wants to sleep).
  double nextDueTime() const;

  Random& random();

  // ---- pacing ----
  // While busy() holds (work in flight on other threads: HTTP transfers), advancing does not
  // run ahead of the wall clock: each step waits for real time to catch up with it, running
  // results posted meanwhile. The headless executable sets this, so that its waits let the
  // network finish; without it virtual time runs as fast as it can. Empty: no pacing.
  void setPacing(std::function<bool()> busy);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A repeating timer in the style of the script's Timer: `delay` ms between ticks, stopping by
// itself after `repeatCount` ticks (0 = forever). Belongs to the owner current at start().
class Timer {
 public:
  Timer(double delayMs, int repeatCount = 0, Loop* loop = nullptr);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void start();  // no effect when running
  void stop();   // keeps currentCount
  void reset();  // stops and sets currentCount to 0
  bool running() const;
  int currentCount() const;
  double delay() const;
  void setDelay(double ms);
  int repeatCount() const;
  void setRepeatCount(int n);

  std::function<void()> onTimer;     // each tick
  std::function<void()> onComplete;  // after the last tick when repeatCount > 0

 private:
  void arm();
  Loop* loop_;
  double delay_;
  int repeatCount_;
  int count_ = 0;
  TaskId task_ = 0;
  std::shared_ptr<bool> alive_;
};

}  // namespace lf
