// Timelines: frame entering, placed children and the frame-script queue.
#include <algorithm>
#include <deque>
#include <optional>

#include "platform/display/display.h"
#include "platform/trace/trace.h"

namespace lf {

namespace {
constexpr const char* kTag = "display";
const std::vector<FrameLabel> kNoLabels;

// Makes an owner current while a clip builds a frame or runs a script, so that the children
// it makes and the tasks its scripts arm belong to the clip's owner.
class AsOwner {
 public:
  explicit AsOwner(OwnerId owner) {
    if (Loop* l = Loop::currentOrNull()) scope_.emplace(*l, owner);
  }

 private:
  std::optional<Loop::OwnerScope> scope_;
};
}  // namespace

// Frame scripts run through one queue. While a script runs (or a jump builds a frame), the
// scripts of frames entered are queued; when the outermost of these returns, the queue runs in
// order until it is empty. So a jump from a handler has run its scripts before it returns, and
// a jump from inside a script runs them right after that script.
struct ScriptQueue {
  static inline int depth = 0;
  static inline bool draining = false;
  static inline std::deque<std::weak_ptr<MovieClip>> queue;

  struct Scope {
    Scope() { ++depth; }
    ~Scope() {
      if (--depth == 0 && !draining) drain();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  static void drain() {
    draining = true;
    while (!queue.empty()) {
      auto clip = queue.front().lock();
      queue.pop_front();
      if (!clip) continue;
      int frame = clip->pendingScript_;
      clip->pendingScript_ = 0;
      if (frame == 0) continue;
      ++depth;
      clip->runScript(frame);
      --depth;
    }
    draining = false;
  }
};

MovieClip::MovieClip() {
  isClip_ = true;
  playingBelow_ = 1;  // a clip plays until it is stopped
}
MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const { return symbol_ ? std::max(1, symbol_->frames) : 1; }

const std::vector<FrameLabel>& MovieClip::labels() const {
  return symbol_ ? symbol_->labels : kNoLabels;
}

int MovieClip::frameOf(std::string_view label) const {
  return symbol_ ? symbol_->frameOf(label) : 0;
}

std::string MovieClip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  for (const auto& l : labels())
    if (l.frame <= currentFrame_ && l.frame >= bestFrame) {
      best = l.name;
      bestFrame = l.frame;
    }
  return best;
}

std::string MovieClip::currentFrameLabel() const {
  return symbol_ ? symbol_->labelAt(currentFrame_) : std::string();
}

bool MovieClip::canAct(const char* op) const {
  if (discarded()) {
    traceDebug(kTag, std::string(op) + " ignored on " + describe());
    return false;
  }
  return true;
}

int MovieClip::labelFrame(std::string_view label, const char* op) const {
  int f = frameOf(label);
  if (f == 0)
    traceWarn(kTag, std::string(op) + ": no label '" + std::string(label) + "' in " + describe());
  return f;
}

void MovieClip::setPlaying(bool on) {
  if (playing_ == on) return;
  playing_ = on;
  addBelow(on ? 1 : -1, 0);
  markChanged();
}

void MovieClip::play() {
  if (canAct("play")) setPlaying(true);
}

void MovieClip::stop() {
  if (canAct("stop")) setPlaying(false);
}

void MovieClip::gotoAndStop(int frame) {
  if (!canAct("gotoAndStop")) return;
  construct();
  setPlaying(false);
  enterFrame(frame, false);
}

void MovieClip::gotoAndPlay(int frame) {
  if (!canAct("gotoAndPlay")) return;
  construct();
  setPlaying(true);
  enterFrame(frame, false);
}

void MovieClip::gotoAndStop(std::string_view label) {
  if (!canAct("gotoAndStop")) return;
  if (int f = labelFrame(label, "gotoAndStop")) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(std::string_view label) {
  if (!canAct("gotoAndPlay")) return;
  if (int f = labelFrame(label, "gotoAndPlay")) gotoAndPlay(f);
}

void MovieClip::nextFrame() {
  if (!canAct("nextFrame")) return;
  construct();
  setPlaying(false);
  if (currentFrame_ < totalFrames()) enterFrame(currentFrame_ + 1, false);
}

void MovieClip::prevFrame() {
  if (!canAct("prevFrame")) return;
  construct();
  setPlaying(false);
  if (currentFrame_ > 1) enterFrame(currentFrame_ - 1, false);
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
  if (frame < 1) {
    traceWarn(kTag, "addFrameScript: bad frame " + std::to_string(frame) + " on " + describe());
    return;
  }
  auto at = std::lower_bound(scripts_.begin(), scripts_.end(), frame,
                             [](const FrameScript& s, int f) { return s.first < f; });
  const bool there = at != scripts_.end() && at->first == frame;
  if (!script) {
    if (there) scripts_.erase(at);
  } else if (there) {
    at->second = std::move(script);
  } else {
    scripts_.emplace(at, frame, std::move(script));
  }
}

const std::function<void()>* MovieClip::scriptAt(int frame) const {
  auto at = std::lower_bound(scripts_.begin(), scripts_.end(), frame,
                             [](const FrameScript& s, int f) { return s.first < f; });
  if (at != scripts_.end() && at->first == frame) return &at->second;
  return everyFrameScript_ ? &everyFrameScript_ : nullptr;
}

void MovieClip::setEveryFrameScript(std::function<void()> script) {
  everyFrameScript_ = std::move(script);
}

void MovieClip::addFrameScript(std::string_view label, std::function<void()> script) {
  if (!symbol_) {
    labelScripts_.emplace_back(std::string(label), std::move(script));
    return;
  }
  if (int f = labelFrame(label, "addFrameScript")) addFrameScript(f, std::move(script));
}

void MovieClip::bindSymbol(std::shared_ptr<const SymbolInfo> info,
                           std::shared_ptr<SymbolSource> source) {
  if (constructed_) {
    traceWarn(kTag, "bindSymbol on an already built clip " + describe());
    return;
  }
  symbol_ = std::move(info);
  source_ = std::move(source);
  if (!symbol_) return;
  setSymbolName(symbol_->name);
  setPlaceholder(symbol_->bounds);
  if (symbol_->kind == SymbolKind::Button) {
    setMouseChildren(false);
    setButtonMode(true);
  }
  auto pending = std::move(labelScripts_);
  labelScripts_.clear();
  for (auto& [label, script] : pending) addFrameScript(label, std::move(script));
}

void MovieClip::runInit() {
  if (initDone_) return;
  initDone_ = true;
  try {
    init();
  } catch (const std::exception& ex) {
    traceWarn(kTag, "init of " + describe() + " ended: " + ex.what());
  }
}

void MovieClip::construct() {
  if (constructed_) return;
  constructed_ = true;
  runInit();
  ScriptQueue::Scope scope;
  AsOwner as(owner());
  if (currentFrame_ != 1) markChanged();
  currentFrame_ = 1;
  setPlaying(totalFrames() > 1);
  syncChildren(0, 1);
  queueScript(1);
}

void MovieClip::enterFrame(int frame, bool fromStep) {
  (void)fromStep;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame == currentFrame_) return;  // a jump to the frame it stands on runs nothing
  ScriptQueue::Scope scope;
  AsOwner as(owner());
  int from = currentFrame_;
  currentFrame_ = frame;
  markChanged();
  syncChildren(from, frame);
  queueScript(frame);
}

void MovieClip::step() {
  if (!playing_ || discarded() || !constructed_) return;
  int total = totalFrames();
  if (total <= 1) return;
  enterFrame(currentFrame_ >= total ? 1 : currentFrame_ + 1, true);
}

void MovieClip::syncChildren(int from, int to) {
  if (!symbol_) return;
  const auto& pl = symbol_->placements;
  // Leave first, so that an instance name is never held twice. The slots of the children that
  // leave are closed in one pass at the end (or when a handler looks at the children).
  for (size_t i = 0; i < pl.size(); ++i) {
    bool inFrom = from > 0 && pl[i].spans(from);
    if (!inFrom || pl[i].spans(to)) continue;
    if (i >= placed_.size() || placed_[i].expired()) continue;
    auto obj = placed_[i].lock();
    placed_[i].reset();
    if (obj && obj->parent() == this && obj->placedIn_ == this) {
      removeChildLeavingHole(obj.get());
      obj->markDiscarded(true);
    }
  }
  closeHoles();
  // Each new child stacks above every child placed from an earlier placement. Entering in
  // placement order, that is above the last one entered and above the highest staying child
  // of an earlier placement: found by walking the staying children once, sorted by placement.
  // A handler that changes the children meanwhile makes the next child look at them all.
  // Found when the first child enters: most frames a clip plays through place nothing new.
  std::vector<std::pair<size_t, size_t>> staying;  // (placement, index) of this clip's children
  bool stayingFound = false;
  size_t next = 0;             // the staying children of placements below the current one
  int highestStaying = -1;     // index (before any insertion) of the highest of them
  int lastEntered = -1;        // where the child entered last went
  int entered = 0;             // children entered so far (all below any staying one further up)
  uint64_t expected = childrenVersion_;
  bool exact = true;
  for (size_t i = 0; i < pl.size(); ++i) {
    const Placement& p = pl[i];
    bool inFrom = from > 0 && p.spans(from);
    if (inFrom || !p.spans(to)) continue;
    if (currentFrame_ != to || discarded()) return;  // a handler moved or dropped us meanwhile
    if (!stayingFound) {
      for (size_t k = 0; k < children_.size(); ++k)
        if (children_[k]->placedIn_ == this) staying.emplace_back(children_[k]->placement_, k);
      std::sort(staying.begin(), staying.end());
      stayingFound = true;
    }
    DisplayObjectPtr obj;
    if (p.isText()) {
      auto tf = std::make_shared<TextField>();
      tf->setStyle(*p.text);
      tf->setBox(p.box);
      obj = tf;
    } else if (source_) {
      obj = source_->instantiate(p.symbol);
    } else {
      traceWarn(kTag, describe() + ": no library to make '" + p.symbol + "'");
    }
    if (!obj) continue;
    obj->setName(p.name);
    obj->setPosition(p.x, p.y);
    obj->setScaleX(p.scaleX);
    obj->setScaleY(p.scaleY);
    obj->setRotation(p.rotation);
    obj->setAlpha(p.alpha);
    obj->setVisible(p.visible);
    if (p.mouseEnabled) obj->setMouseEnabled(*p.mouseEnabled);
    if (p.mouseChildren)
      if (auto c = obj->asContainer())
        c->setMouseChildren(*p.mouseChildren);
    // Stack by placement order: above every child placed from an earlier placement.
    if (exact && childrenVersion_ != expected) exact = false;
    int index = 0;
    if (exact) {
      while (next < staying.size() && staying[next].first < i)
        highestStaying = std::max(highestStaying, static_cast<int>(staying[next++].second));
      index = std::max(highestStaying >= 0 ? highestStaying + entered : -1, lastEntered) + 1;
    } else {
      closeHoles();
      for (int k = 0; k < numChildren(); ++k) {
        const auto& c = children_[static_cast<size_t>(k)];
        if (c->placedIn_ == this && c->placement_ < i) index = k + 1;
      }
    }
    obj->placedIn_ = this;
    obj->placement_ = i;
    if (placed_.size() < pl.size()) placed_.resize(pl.size());
    placed_[i] = obj;
    const uint64_t before = childrenVersion_;
    addChildAt(obj, index);
    // Exact only when the one change was this child, where it was put.
    if (childrenVersion_ != before + 1 || obj->parent() != this ||
        children_[static_cast<size_t>(index)] != obj)
      exact = false;
    lastEntered = index;
    ++entered;
    expected = childrenVersion_;
  }
}

void MovieClip::queueScript(int frame) {
  bool has = scriptAt(frame) || (symbol_ && symbol_->stopsAt(frame));
  if (!has) {
    if (pendingScript_ != 0) pendingScript_ = frame;  // the queued entry now runs nothing
    return;
  }
  if (pendingScript_ == 0) {
    auto self = std::static_pointer_cast<MovieClip>(weak_from_this().lock());
    if (!self) {
      // Not owned by a shared_ptr: nothing can hold it in the queue, so run at once.
      traceWarn(kTag, "frame script of a clip not made with make_shared ran at once");
      ++ScriptQueue::depth;
      runScript(frame);
      --ScriptQueue::depth;
      return;
    }
    ScriptQueue::queue.push_back(self);
  }
  pendingScript_ = frame;
}

void MovieClip::runScript(int frame) {
  if (discarded() || frame != currentFrame_) return;
  if (symbol_ && symbol_->stopsAt(frame)) setPlaying(false);
  const std::function<void()>* found = scriptAt(frame);
  if (!found) return;
  auto script = *found;  // the script may replace itself
  AsOwner as(owner());
  try {
    script();
  } catch (const std::exception& ex) {
    traceWarn(kTag, "frame " + std::to_string(frame) + " script of " + describe() +
                        " ended: " + ex.what());
  } catch (...) {
    traceWarn(kTag, "frame " + std::to_string(frame) + " script of " + describe() +
                        " ended by an unknown exception");
  }
}

}  // namespace lf
