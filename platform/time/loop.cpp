#include "platform/time/loop.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <queue>
#include <random>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/trace/trace.h"

namespace lf {

// ---------------------------------------------------------------- Random (xorshift128+)

namespace {

uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(uint64_t seed) {
  s_[0] = splitmix64(seed);
  s_[1] = splitmix64(seed);
  if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;  // the all-zero state never leaves zero
}

uint64_t Random::freshSeed() {
  uint64_t seed = static_cast<uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    seed ^= (static_cast<uint64_t>(device()) << 32) | device();
  } catch (const std::exception&) {
    // No entropy source: the clock alone still differs from run to run.
  }
  return seed;
}

double Random::next() {
  uint64_t s1 = s_[0];
  const uint64_t s0 = s_[1];
  s_[0] = s0;
  s1 ^= s1 << 23;
  s_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  const uint64_t r = s_[1] + s0;
  return static_cast<double>(r >> 11) * 0x1.0p-53;  // 53 random bits: [0, 1)
}

int32_t Random::nextInt(int32_t n) {
  if (n <= 0) return 0;
  const auto v = static_cast<int32_t>(next() * n);
  return std::min(v, n - 1);
}

// ---------------------------------------------------------------- Loop internals

namespace {

std::atomic<Loop*> g_current{nullptr};

// Shortest interval period: a zero period would run forever inside one advance().
constexpr double kMinIntervalMs = 1.0;

// Runs one callback; an exception ends that callback only, like an uncaught error in a
// script handler, and the loop goes on.
void invokeGuarded(const std::function<void()>& fn, const char* what) {
  try {
    fn();
  } catch (const std::exception& e) {
    traceError("loop", std::string(what) + " threw: " + e.what());
  } catch (...) {
    traceError("loop", std::string(what) + " threw a non-standard exception");
  }
}

}  // namespace

struct Loop::Impl {
  struct Task {
    std::shared_ptr<std::function<void()>> fn;  // shared: stays alive while it runs
    OwnerId owner = 0;
    bool interval = false;
    double base = 0;    // interval: when it was armed
    double period = 0;  // interval period
    uint64_t n = 0;     // interval: index of the next tick (due = base + n * period)
    double due = 0;
    uint64_t seq = 0;  // arming order; a heap entry is live only while it matches
  };
  struct HeapEntry {
    double due;
    uint64_t seq;
    TaskId id;
    bool operator>(const HeapEntry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  struct FrameHandler {
    std::function<void()> fn;
    OwnerId owner = 0;
    bool alive = true;
  };
  struct Listener {
    OwnerDroppedListener fn;
    bool alive = true;
  };
  struct OwnerInfo {
    std::string name;
    bool dropped = false;
  };
  struct Posted {
    std::function<void()> fn;
    OwnerId owner;
  };

  double now = 0;
  double epochBase = 0;
  double fps = 30.0;
  uint64_t frameCount = 0;
  double frameBaseTime = 0;     // frames are counted from here at the current rate
  uint64_t frameBaseIndex = 0;  // frameCount at frameBaseTime

  std::unordered_map<TaskId, Task> tasks;
  mutable std::priority_queue<HeapEntry, std::vector<HeapEntry>, std::greater<>> heap;
  TaskId nextTaskId = 1;
  uint64_t nextSeq = 1;

  OwnerId currentOwner = 0;
  OwnerId nextOwner = 1;
  std::unordered_map<OwnerId, OwnerInfo> owners;
  int nextListenerHandle = 1;
  std::vector<std::pair<int, std::shared_ptr<Listener>>> listeners;

  int nextFrameHandle = 1;
  std::array<std::vector<std::shared_ptr<FrameHandler>>, 4> phases;
  std::unordered_map<int, std::shared_ptr<FrameHandler>> frameHandles;
  std::vector<std::shared_ptr<FrameHandler>> scratch;  // snapshot of one phase while it runs

  std::mutex postMutex;
  std::condition_variable postCv;
  std::deque<Posted> posted;
  std::atomic<std::thread::id> loopThread{std::this_thread::get_id()};

  // Pacing: while pacing() holds, virtual time does not run ahead of the wall clock, counted
  // from the anchor taken when it began to hold.
  std::function<bool()> pacing;
  bool paced = false;
  std::chrono::steady_clock::time_point paceReal{};
  double paceVirtual = 0;

  bool driving = false;   // inside advance(): a nested advance would break the ordering
  uint64_t workDone = 0;  // tasks and posted functions run so far (runUntil's idle test)

  Random random;

  double period() const { return 1000.0 / fps; }

  // Before running what falls due at `due`: while pacing holds, waits until the wall clock has
  // reached it, running posted results as they come. True when it ran some (the caller looks
  // at what is due again), false to go on.
  bool pace(double due) {
    if (!pacing || !pacing()) {
      paced = false;
      return false;
    }
    using clock = std::chrono::steady_clock;
    if (!paced) {
      paced = true;
      paceReal = clock::now();
      paceVirtual = now;
    }
    const auto realDue =
        paceReal + std::chrono::microseconds(static_cast<int64_t>((due - paceVirtual) * 1000.0));
    {
      std::unique_lock<std::mutex> lock(postMutex);
      if (!postCv.wait_until(lock, realDue, [&] { return !posted.empty(); })) return false;
    }
    return pump() > 0;
  }

  // Frame k falls at frameBaseTime + (k - frameBaseIndex) * 1000 / fps, computed from the
  // integer index each time so that nothing accumulates.
  double frameTime(uint64_t k) const {
    return frameBaseTime + (static_cast<double>(k - frameBaseIndex) * 1000.0) / fps;
  }

  bool ownerDropped(OwnerId o) const {
    if (o == 0) return false;
    auto it = owners.find(o);
    return it == owners.end() || it->second.dropped;
  }

  // The earliest live heap entry, dropping stale ones (cancelled or re-armed tasks).
  const HeapEntry* peek() const {
    while (!heap.empty()) {
      const HeapEntry& top = heap.top();
      auto it = tasks.find(top.id);
      if (it != tasks.end() && it->second.seq == top.seq) return &top;
      heap.pop();
    }
    return nullptr;
  }

  // Cancelled tasks leave entries behind; rebuild the heap when they outnumber the live ones.
  void compactHeap() {
    if (heap.size() < 64 || heap.size() < 4 * tasks.size()) return;
    std::vector<HeapEntry> live;
    live.reserve(tasks.size());
    for (const auto& [id, t] : tasks) live.push_back({t.due, t.seq, id});
    heap = decltype(heap)(std::greater<>(), std::move(live));
  }

  TaskId arm(double delay, double periodMs, bool interval, std::function<void()> fn) {
    const TaskId id = nextTaskId++;
    if (ownerDropped(currentOwner)) {
      // Armed by code whose owner is gone (a dropped level still unwinding): never runs.
      traceDebug("loop", "task armed for a dropped owner is ignored");
      return id;
    }
    Task t;
    t.fn = std::make_shared<std::function<void()>>(std::move(fn));
    t.owner = currentOwner;
    t.interval = interval;
    t.base = now;
    t.period = periodMs;
    t.n = 1;
    t.due = now + delay;
    t.seq = nextSeq++;
    heap.push({t.due, t.seq, id});
    tasks.emplace(id, std::move(t));
    return id;
  }

  void runTask(TaskId id) {
    auto it = tasks.find(id);
    Task& t = it->second;
    now = std::max(now, t.due);
    std::shared_ptr<std::function<void()>> fn = t.fn;
    const OwnerId owner = t.owner;
    const bool interval = t.interval;
    if (!interval) tasks.erase(it);  // a one-shot is no longer pending while it runs
    {
      OwnerId prev = std::exchange(currentOwner, owner);
      invokeGuarded(*fn, interval ? "interval" : "delayed call");
      currentOwner = prev;
    }
    ++workDone;
    if (interval) {
      auto again = tasks.find(id);  // gone when the callback cancelled it or dropped its owner
      if (again != tasks.end()) {
        Task& r = again->second;
        ++r.n;
        r.due = r.base + static_cast<double>(r.n) * r.period;
        r.seq = nextSeq++;
        heap.push({r.due, r.seq, id});
      }
    }
  }

  size_t liveHandlerCount() const { return frameHandles.size(); }

  bool hasPosted() {
    std::lock_guard<std::mutex> lock(postMutex);
    return !posted.empty();
  }

  void runFrame(double at) {
    now = std::max(now, at);
    ++frameCount;
    for (auto& list : phases) {
      scratch.assign(list.begin(), list.end());
      for (const auto& h : scratch) {
        if (!h->alive) continue;  // removed by an earlier handler of this frame
        OwnerId prev = std::exchange(currentOwner, h->owner);
        invokeGuarded(h->fn, "frame handler");
        currentOwner = prev;
      }
      scratch.clear();
    }
  }

  size_t pump() {
    std::deque<Posted> batch;
    {
      std::lock_guard<std::mutex> lock(postMutex);
      batch.swap(posted);
    }
    size_t ran = 0;
    for (auto& p : batch) {
      if (ownerDropped(p.owner)) continue;  // its owner went away while it was in flight
      OwnerId prev = std::exchange(currentOwner, p.owner);
      invokeGuarded(p.fn, "posted result");
      currentOwner = prev;
      ++ran;
    }
    workDone += ran;
    return ran;
  }

  // Moves the frame counter over frames that have nothing to run: every frame k with
  // frameTime(k) <= limit (and < before, when a task is due then, since tasks come first).
  void skipFrames(double limit, bool strict, double before) {
    auto fits = [&](uint64_t k) {
      const double t = frameTime(k);
      return t <= limit && (!strict || t < before);
    };
    const double span = (strict ? std::min(limit, before) : limit) - frameBaseTime;
    uint64_t k = frameCount;
    if (span > 0) {
      const double est = std::floor(span * fps / 1000.0);
      k = std::max(frameCount, frameBaseIndex + static_cast<uint64_t>(est));
    }
    while (k > frameCount && !fits(k)) --k;
    while (fits(k + 1)) ++k;
    if (k > frameCount) {
      frameCount = k;
      now = std::max(now, frameTime(k));
    }
  }
};

// ---------------------------------------------------------------- Loop

Loop::Loop(double frameRate) : impl_(std::make_unique<Impl>()) {
  impl_->fps = frameRate > 0 ? frameRate : 30.0;
  if (!(frameRate > 0)) traceWarn("loop", "frame rate must be positive; using 30");
  using namespace std::chrono;
  impl_->epochBase = static_cast<double>(
      duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

Loop::~Loop() {
  Loop* self = this;
  g_current.compare_exchange_strong(self, nullptr);
  // Callbacks are destroyed with the containers emptied first, so a destructor that reaches
  // back into the loop (cancelling its own task) finds a valid, empty loop.
  auto tasks = std::move(impl_->tasks);
  impl_->tasks.clear();
  auto phases = std::move(impl_->phases);
  auto handles = std::move(impl_->frameHandles);
  impl_->frameHandles.clear();
  auto listeners = std::move(impl_->listeners);
  impl_->listeners.clear();
  std::deque<Impl::Posted> posted;
  {
    std::lock_guard<std::mutex> lock(impl_->postMutex);
    posted.swap(impl_->posted);
  }
  tasks.clear();
  for (auto& p : phases) p.clear();
  handles.clear();
  listeners.clear();
  posted.clear();
}

Loop& Loop::current() {
  Loop* l = g_current.load();
  if (l == nullptr) {
    traceError("loop", "Loop::current() called with no current loop (make one with Loop::Scope)");
    std::abort();
  }
  return *l;
}

Loop* Loop::currentOrNull() { return g_current.load(); }

Loop::Scope::Scope(Loop& l) : prev_(g_current.exchange(&l)) {}
Loop::Scope::~Scope() { g_current.store(prev_); }

double Loop::now() const { return impl_->now; }
double Loop::epochMs() const { return impl_->epochBase + impl_->now; }
void Loop::setEpochBase(double ms) { impl_->epochBase = ms; }
uint64_t Loop::frameCount() const { return impl_->frameCount; }

TaskId Loop::callLater(double delayMs, std::function<void()> fn) {
  const double d = delayMs > 0 ? delayMs : 0.0;  // negative and NaN delays mean "next turn"
  return impl_->arm(d, 0, false, std::move(fn));
}

TaskId Loop::setInterval(double periodMs, std::function<void()> fn) {
  const double p = periodMs > kMinIntervalMs ? periodMs : kMinIntervalMs;
  return impl_->arm(p, p, true, std::move(fn));
}

bool Loop::cancel(TaskId id) {
  auto it = impl_->tasks.find(id);
  if (it == impl_->tasks.end()) return false;
  // Take the callback out before destroying it: its captures may cancel other tasks.
  auto fn = std::move(it->second.fn);
  impl_->tasks.erase(it);
  impl_->compactHeap();
  fn.reset();
  return true;
}

bool Loop::isPending(TaskId id) const { return impl_->tasks.count(id) != 0; }

size_t Loop::pendingTaskCount() const { return impl_->tasks.size(); }

size_t Loop::pendingTaskCount(OwnerId owner) const {
  return static_cast<size_t>(
      std::count_if(impl_->tasks.begin(), impl_->tasks.end(),
                    [&](const auto& kv) { return kv.second.owner == owner; }));
}

OwnerId Loop::newOwner(std::string name) {
  const OwnerId id = impl_->nextOwner++;
  impl_->owners.emplace(id, Impl::OwnerInfo{std::move(name), false});
  return id;
}

void Loop::dropOwner(OwnerId owner) {
  if (owner == 0) return;  // the application is never dropped
  auto oit = impl_->owners.find(owner);
  if (oit == impl_->owners.end() || oit->second.dropped) return;
  oit->second.dropped = true;

  std::vector<std::shared_ptr<std::function<void()>>> doomed;
  for (auto it = impl_->tasks.begin(); it != impl_->tasks.end();) {
    if (it->second.owner == owner) {
      doomed.push_back(std::move(it->second.fn));
      it = impl_->tasks.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<std::shared_ptr<Impl::FrameHandler>> doomedHandlers;
  for (auto it = impl_->frameHandles.begin(); it != impl_->frameHandles.end();) {
    if (it->second->owner == owner) {
      it->second->alive = false;
      doomedHandlers.push_back(it->second);
      it = impl_->frameHandles.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& list : impl_->phases) {
    std::erase_if(list, [](const auto& h) { return !h->alive; });
  }
  impl_->compactHeap();
  doomed.clear();  // callbacks die here, after the containers are consistent again
  doomedHandlers.clear();

  auto snapshot = impl_->listeners;
  for (const auto& entry : snapshot) {
    const auto& l = entry.second;
    if (l->alive) invokeGuarded([&] { l->fn(owner); }, "owner-dropped listener");
  }
}

OwnerId Loop::currentOwner() const { return impl_->currentOwner; }

std::string Loop::ownerName(OwnerId owner) const {
  if (owner == 0) return "app";
  auto it = impl_->owners.find(owner);
  return it == impl_->owners.end() ? std::string() : it->second.name;
}

Loop::OwnerScope::OwnerScope(Loop& l, OwnerId owner)
    : loop_(l), prev_(std::exchange(l.impl_->currentOwner, owner)) {}
Loop::OwnerScope::~OwnerScope() { loop_.impl_->currentOwner = prev_; }

int Loop::addOwnerDroppedListener(OwnerDroppedListener fn) {
  const int h = impl_->nextListenerHandle++;
  impl_->listeners.emplace_back(h, std::make_shared<Impl::Listener>(Impl::Listener{std::move(fn)}));
  return h;
}

void Loop::removeOwnerDroppedListener(int handle) {
  auto& ls = impl_->listeners;
  for (auto it = ls.begin(); it != ls.end(); ++it) {
    if (it->first == handle) {
      it->second->alive = false;
      ls.erase(it);
      return;
    }
  }
}

double Loop::frameRate() const { return impl_->fps; }

void Loop::setFrameRate(double fps) {
  if (!(fps > 0)) {
    traceWarn("loop", "ignoring a frame rate that is not positive");
    return;
  }
  // Frames restart counting from now at the new rate.
  impl_->frameBaseTime = impl_->now;
  impl_->frameBaseIndex = impl_->frameCount;
  impl_->fps = fps;
}

int Loop::addFrameHandler(FramePhase phase, std::function<void()> fn) {
  return addFrameHandler(phase, std::move(fn), 0);
}

int Loop::addFrameHandler(FramePhase phase, std::function<void()> fn, OwnerId owner) {
  const int h = impl_->nextFrameHandle++;
  if (impl_->ownerDropped(owner)) {
    traceDebug("loop", "frame handler for a dropped owner is ignored");
    return h;
  }
  auto entry = std::make_shared<Impl::FrameHandler>(Impl::FrameHandler{std::move(fn), owner, true});
  impl_->phases[static_cast<size_t>(phase)].push_back(entry);
  impl_->frameHandles.emplace(h, std::move(entry));
  return h;
}

void Loop::removeFrameHandler(int handle) {
  auto it = impl_->frameHandles.find(handle);
  if (it == impl_->frameHandles.end()) return;
  auto entry = std::move(it->second);
  impl_->frameHandles.erase(it);
  entry->alive = false;
  for (auto& list : impl_->phases) std::erase(list, entry);
}

void Loop::post(std::function<void()> fn, OwnerId owner) {
  {
    std::lock_guard<std::mutex> lock(impl_->postMutex);
    // currentOwner belongs to the loop thread; other threads post for the application.
    if (owner == 0 && std::this_thread::get_id() == impl_->loopThread.load()) {
      owner = impl_->currentOwner;
    }
    impl_->posted.push_back({std::move(fn), owner});
  }
  impl_->postCv.notify_all();
}

size_t Loop::pumpPosted() {
  impl_->loopThread.store(std::this_thread::get_id());
  return impl_->pump();
}

void Loop::advance(double ms) { advanceTo(impl_->now + (ms > 0 ? ms : 0.0)); }

void Loop::advanceTo(double target) {
  Impl& m = *impl_;
  if (m.driving) {
    traceError("loop", "advance() called from inside the loop; ignored");
    return;
  }
  m.driving = true;
  m.loopThread.store(std::this_thread::get_id());
  for (;;) {
    const Impl::HeapEntry* top = m.peek();
    const bool taskReady = top != nullptr && top->due <= target;
    const double taskDue = taskReady ? top->due : 0;
    const double frameDue = m.frameTime(m.frameCount + 1);
    const bool frameReady = frameDue <= target;
    if (!taskReady && !frameReady) break;
    if (m.pace(taskReady && (!frameReady || taskDue <= frameDue) ? taskDue : frameDue)) continue;
    if (taskReady && (!frameReady || taskDue <= frameDue)) {
      const TaskId id = top->id;
      m.heap.pop();
      m.runTask(id);
      continue;
    }
    if (!frameReady) break;
    if (m.liveHandlerCount() == 0 && !m.hasPosted() && !m.paced) {
      m.skipFrames(target, taskReady, taskDue);
      continue;
    }
    m.runFrame(frameDue);
    m.pump();
  }
  m.now = std::max(m.now, target);
  m.driving = false;
}

bool Loop::runUntil(const std::function<bool()>& pred, double maxVirtualMs, int realTimeoutMs) {
  if (impl_->driving) {
    traceError("loop", "runUntil() called from inside the loop; ignored");
    return pred();
  }
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::milliseconds(std::max(realTimeoutMs, 0));
  const double end = impl_->now + (maxVirtualMs > 0 ? maxVirtualMs : 0.0);
  for (;;) {
    if (pred()) return true;
    if (impl_->now >= end) return false;
    if (realTimeoutMs > 0 && clock::now() >= deadline) return false;
    const uint64_t before = impl_->workDone;
    advanceTo(std::min(impl_->now + impl_->period(), end));
    pumpPosted();
    if (pred()) return true;
    if (realTimeoutMs > 0 && impl_->workDone == before) {
      // Nothing ran: the awaited result is on another thread. Give it a moment, waking early
      // when something is posted.
      std::unique_lock<std::mutex> lock(impl_->postMutex);
      impl_->postCv.wait_for(lock, std::chrono::milliseconds(1),
                             [&] { return !impl_->posted.empty(); });
    }
  }
}

double Loop::nextDueTime() const {
  const double frame = impl_->frameTime(impl_->frameCount + 1);
  const Impl::HeapEntry* top = impl_->peek();
  return top != nullptr ? std::min(top->due, frame) : frame;
}

Random& Loop::random() { return impl_->random; }

void Loop::setPacing(std::function<bool()> busy) {
  impl_->pacing = std::move(busy);
  impl_->paced = false;
}

// ---------------------------------------------------------------- Timer

Timer::Timer(double delayMs, int repeatCount, Loop* loop)
    : loop_(loop != nullptr ? loop : Loop::currentOrNull()),
      delay_(delayMs),
      repeatCount_(repeatCount),
      alive_(std::make_shared<bool>(true)) {}

Timer::~Timer() {
  alive_.reset();  // a handler that destroyed this timer sees it gone
  if (task_ != 0 && loop_ != nullptr) loop_->cancel(task_);
}

void Timer::start() {
  if (running()) return;
  if (loop_ == nullptr) loop_ = &Loop::current();
  arm();
}

void Timer::stop() {
  if (task_ != 0 && loop_ != nullptr) loop_->cancel(task_);
  task_ = 0;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

// Stopped also when its owner was dropped: the task is then gone from the loop.
bool Timer::running() const { return task_ != 0 && loop_ != nullptr && loop_->isPending(task_); }

int Timer::currentCount() const { return count_; }
double Timer::delay() const { return delay_; }

void Timer::setDelay(double ms) {
  delay_ = ms;
  if (running()) {  // a running timer restarts its current tick with the new delay
    stop();
    arm();
  }
}

int Timer::repeatCount() const { return repeatCount_; }

void Timer::setRepeatCount(int n) {
  repeatCount_ = n;
  if (n > 0 && count_ >= n) stop();
}

void Timer::arm() {
  std::weak_ptr<bool> alive = alive_;
  task_ = loop_->setInterval(delay_, [this, alive] {
    const TaskId self = task_;
    ++count_;
    if (onTimer) {
      auto fn = onTimer;  // a copy: the handler may destroy this timer or replace onTimer
      fn();
      if (alive.expired()) return;
    }
    // Complete only when the handler left this run of the timer alone (no stop/reset/start).
    if (repeatCount_ > 0 && count_ >= repeatCount_ && task_ == self && running()) {
      stop();
      if (onComplete) {
        auto fn = onComplete;
        fn();
      }
    }
  });
}

}  // namespace lf
