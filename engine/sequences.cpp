/*
 * Runs button-code puzzles: presses come in through `ccfun`, are checked against the view, the
 * waiting state and the gate, and then go to `SequenceEntry`, whose answer picks the feedback or
 * the solve. `ButtonSequence` keeps a raw pointer to the clip it was last armed, held or shown
 * solved on, and finds its buttons and lamps through it. `SequenceLock` puts a timeline around
 * this: frame scripts lead from the waits to the armed rest and, once solved, to the end frame. On
 * a later entry the saved flag decides whether the buttons are armed at all.
 */
#include "engine/sequences.h"

#include <algorithm>

#include "engine/game_mc.h"
#include "platform/movie/library.h"

namespace lf::engine {

namespace {

// The glow of a pressed button where the row asks for one.
const GlowFilter kPressGlow{.color = 0x00FFFF, .alpha = 1, .blurX = 10, .blurY = 10};

// The frame `at` names, or `otherwise` when it names none.
int frameOr(const At& at, const MovieClip& clip, int otherwise) {
  if (at.frame == 0 && at.label.empty()) return otherwise;
  return at.resolve(clip);
}

}  // namespace

int SequenceRow::buttonCount() const {
  // Buttons the code does not use count too: code {2, 5, 3} gives 5, so buttons 1 and 4 are
  // listened to and pressing one is wrong.
  if (buttons > 0) return buttons;
  return code.empty() ? 0 : *std::max_element(code.begin(), code.end());
}

SequenceEntry::SequenceEntry(std::vector<int> code, std::string textPrefix)
    : code_(std::move(code)), prefix_(std::move(textPrefix)) {
  // Built only for text comparison: prefix "n" with code {1, 10} gives "n1n10". With an empty
  // prefix `press` compares numbers instead.
  if (!prefix_.empty())
    for (int n : code_) target_ += prefix_ + std::to_string(n);
}

SequenceEntry::Step SequenceEntry::press(int n) {
  if (!prefix_.empty()) {
    entered_ += prefix_ + std::to_string(n);
    // Only the last character added is compared, at its own place. With target "n12n3", a press of
    // 1 gives "n1" and passes; a 3 after it gives "n1n3", whose '3' at index 3 meets an 'n', and
    // the entry is emptied.
    const size_t at = entered_.size() - 1;
    if (at >= target_.size() || target_[at] != entered_.back()) {
      clear();
      return Step::Wrong;
    }
    ++count_;
    return entered_ == target_ ? Step::Done : Step::Right;
  }
  // The size test must come first: after a complete code there is no number due, and the index
  // would be past the end of `code_`.
  if (count_ >= static_cast<int>(code_.size()) || code_[static_cast<size_t>(count_)] != n) {
    count_ = 0;
    return Step::Wrong;
  }
  ++count_;
  return complete() ? Step::Done : Step::Right;
}

int buttonNumber(std::string_view prefix, std::string_view name) {
  // At least one digit must follow the prefix, and nothing but digits: "n10" gives 10, "n" and
  // "n1x" give 0.
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
  int n = 0;
  for (char c : name.substr(prefix.size())) {
    // The limit is tested before the next digit is added, so `n` never passes 99999 and cannot
    // overflow.
    if (c < '0' || c > '9' || n > 9999) return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// ================================================================ ButtonSequence

std::shared_ptr<MovieClip> ButtonSequence::child(const std::string& name) const {
  if (!clip_ || name.empty()) return nullptr;
  // Also null when the child is there but is no MovieClip, so callers test the result.
  return std::dynamic_pointer_cast<MovieClip>(clip_->getChildByName(name));
}

std::shared_ptr<MovieClip> ButtonSequence::indicator() const {
  if (!row_.indicator.onLogic) return child(row_.indicator.child);
  GameMc* m = clip_ ? clip_->logic() : nullptr;
  return m && !row_.indicator.child.empty()
             ? std::dynamic_pointer_cast<MovieClip>(m->getChildByName(row_.indicator.child))
             : nullptr;
}

void ButtonSequence::listen(bool on) {
  // Taken from the row both times, so that removing names the same event as adding did.
  const char* type = row_.onPress ? ev::MouseDown : ev::Click;
  for (int k = 1; k <= row_.buttonCount(); ++k) {
    auto b = clip_ ? clip_->getChildByName(row_.button + std::to_string(k)) : nullptr;
    if (!b) continue;
    if (on) {
      ObjectClip::tappable(b);
      b->addEventListener(type, this, &ButtonSequence::ccfun);
    } else {
      b->removeEventListener(type, this, &ButtonSequence::ccfun);
    }
  }
}

void ButtonSequence::resetFeedback() {
  for (int k = 1; k <= row_.buttonCount(); ++k) {
    auto name = row_.button + std::to_string(k);
    if (auto b = child(name)) b->gotoAndStop(1);
    // Looked up without the cast, since a button that is no MovieClip can carry a glow too.
    if (row_.shows == ButtonShows::Glow)
      if (auto b = clip_->getChildByName(name)) b->clearFilters();
    if (!row_.lamp.empty())
      if (auto l = child(row_.lamp + std::to_string(k))) l->gotoAndStop(1);
  }
  if (auto ind = indicator()) {
    // The indicator is a meter: a player reads how far the presses have come by its frame.
    ind->setReadsByFrame(true);
    ind->setFaces({}, row_.indicator.firstFace);
    ind->gotoAndStop(row_.indicator.first);
  }
}

void ButtonSequence::hold(ObjectClip& clip, int notice) {
  // Must run while `clip_` still points to the clip whose buttons were listened to, and before
  // `heldNotice_` is set, which it clears. `arm` and `showSolved` begin with it for the same
  // reason.
  disarm();
  clip_ = &clip;
  heldNotice_ = notice;
  listen(true);
}

void ButtonSequence::arm(ObjectClip& clip) {
  disarm();
  clip_ = &clip;
  armFrame_ = clip.currentFrame();
  solved_ = false;
  entry_.clear();
  resetFeedback();
  GameMc* m = clip.logic();
  // Here the gate decides only which children show. `ccfun` tests it afresh on each press, so a
  // flag set while the clip rests armed counts without arming again.
  bool gate = m && m->holds(row_.gate);
  for (const std::string& name : row_.gateShows)
    if (auto c = clip.getChildByName(name)) c->setVisible(gate);
  if (m && m->holds(row_.arms)) {
    listen(true);
    return;
  }
  clip.notice(row_.notice);
  // Until the view is entered again its buttons take nothing; a tap says why.
  heldNotice_ = row_.notice;
  listen(true);
}

void ButtonSequence::disarm() {
  if (clip_) listen(false);
  heldNotice_ = -1;
}

void ButtonSequence::showSolved(ObjectClip& clip) {
  disarm();
  clip_ = &clip;
  solved_ = true;
  if (auto ind = indicator()) {
    ind->setReadsByFrame(true);
    ind->setFaces({}, row_.indicator.firstFace);
    if (int f = row_.indicator.done.resolve(*ind); f > 0) ind->gotoAndStop(f);
  }
}

void ButtonSequence::ccfun(Event& e) {
  auto b = e.currentTarget();
  GameMc* m = clip_ ? clip_->logic() : nullptr;
  if (!b || !m || solved_) return;
  if (!row_.view.empty() && !clip_->showing(row_.view)) return;
  int n = buttonNumber(row_.button, b->name());
  if (n == 0) return;
  if (heldNotice_ >= 0) {  // waiting (for an item, say): the tap says so and counts nothing
    clip_->refuse(heldNotice_);
    return;
  }
  if (row_.pressHidesHints) clip_->hideHints();
  for (const std::string& s : row_.pressSounds) clip_->sound(s);
  // Comes before the entry is judged, so that the feedback of a right or wrong press has the last
  // word on the button's frame.
  if (row_.pressPlaysButton)
    if (auto button = std::dynamic_pointer_cast<MovieClip>(b)) button->gotoAndPlay(2);
  bool gate = m->holds(row_.gate);
  // Returning before `entry_.press` leaves the entry as it was: such a press neither advances nor
  // empties it.
  if (!gate && row_.gateAt == SequenceRow::GateAt::EachPress) {  // the press only sounds
    clip_->refuse(row_.gateNotice);
    return;
  }
  switch (entry_.press(n)) {
    case SequenceEntry::Step::Wrong:
      resetFeedback();
      break;
    case SequenceEntry::Step::Right:
      right(n, b, gate);
      break;
    // If the gate fails here the entry stays full. The next press finds no number due, counts as
    // wrong and resets the feedback, and the code has to be entered again.
    case SequenceEntry::Step::Done:
      right(n, b, gate);
      if (gate)
        solve();
      else
        clip_->refuse(row_.gateNotice);  // the whole code in before what it waits for
      break;
  }
}

// Runs after `entry_.press`, so `entry_.count()` already includes this press.
void ButtonSequence::right(int n, const DisplayObjectPtr& pressed, bool gate) {
  clip_->sound(row_.rightSound);
  auto button = std::dynamic_pointer_cast<MovieClip>(pressed);
  switch (row_.shows) {
    case ButtonShows::Nothing:
      break;
    case ButtonShows::Lit:
      if (button) button->gotoAndStop(2);
      break;
    case ButtonShows::PlaysOn:
      if (button) button->gotoAndPlay(2);
      break;
    case ButtonShows::NextFrame:
      if (button) button->gotoAndStop(std::min(button->currentFrame() + 1, button->totalFrames()));
      break;
    case ButtonShows::Glow:
      pressed->setGlow(kPressGlow);
      break;
  }
  // For code {3, 1} the first right press lights lamp 3, or lamp 1 with `lampByCount`.
  if (!row_.lamp.empty())
    if (auto l = child(row_.lamp + std::to_string(row_.lampByCount ? entry_.count() : n)))
      l->gotoAndStop(2);
  // The indicator counts only the presses the gate lets through (or every right press).
  if (auto ind = indicator(); ind && (gate || row_.indicator.countsWithoutGate)) {
    // Without `base`, `first` 1 and `step` 1 show frame 3 after two right presses; `base` 4 and
    // `step` 2 show frame 10 after three.
    if (row_.indicator.plays)
      ind->play();
    else
      ind->gotoAndStop(row_.indicator.base.value_or(row_.indicator.first) +
                       row_.indicator.step * entry_.count());
  }
}

void ButtonSequence::solve() {
  // Set first, so that `ccfun` drops any press that still arrives during the solve delay.
  solved_ = true;
  listen(false);
  GameMc* m = clip_->logic();
  // Saved before the solved run starts, so a lock left during the delay is found solved on the
  // next entry.
  clip_->save(row_.solvedFlag);
  if (auto ind = indicator())
    if (int f = row_.indicator.done.resolve(*ind); f > 0) ind->gotoAndStop(f);
  if (row_.usesUp > 0) m->visiblefalse(row_.usesUp);
  if (row_.progressOnSolve) m->NProgresscheck();
  if (row_.inputOffOnSolve) clip_->inputOff();
  // No delay: the run starts from the press itself (the clip kept while a view change takes it
  // off the stage).
  if (row_.solveDelayMs <= 0) {
    auto keep = clip_->self();
    afterSolve(*clip_);
  } else {
    clip_->later(row_.solveDelayMs, [this](ObjectClip& o) { afterSolve(o); });
  }
}

void ButtonSequence::afterSolve(ObjectClip& o) {
  o.sound(row_.solveSound);
  if (!row_.goesTo.empty()) {
    // The view changes under the clip: input comes back with the view.
    if (GameMc* logic = o.logic()) {
      logic->go(row_.goesTo);
      if (row_.inputOffOnSolve) logic->state().enabletrue();
    }
    return;
  }
  // With `run` unset, a clip armed on frame 5 goes on from frame 6.
  int f = frameOr(row_.run, o, armFrame_ + 1);
  if (row_.runStops)
    o.gotoAndStop(f);
  else
    o.gotoAndPlay(f);
}

// ================================================================ SequenceLock

bool SequenceLock::solved() const { return flag(row().solvedFlag); }

void SequenceLock::init() {
  FrameScripts scripts;
  const std::vector<Wait>& waits = row().waits;
  // Each script carries the index of its wait, and the armed rest carries `waits.size()`. A place
  // that resolves to no frame gets no script.
  for (size_t k = 0; k < waits.size(); ++k)
    if (int f = waits[k].at.resolve(*this); f > 0) scripts[f].push_back([this, k] { rest(k); });
  if (int f = row().at.resolve(*this); f > 0)
    scripts[f].push_back([this, k = waits.size()] { rest(k); });
  if (int f = row().end.resolve(*this); f > 0) scripts[f].push_back([this] { ended(); });
  addCues(row().cues, std::move(scripts));
}

// Wait `k` (waits.size(): the armed rest) reached: passes the waits that hold and stops on the
// first that does not, or arms the buttons; a solved clip goes to its end.
void SequenceLock::rest(size_t k) {
  stop();
  // Its meter is read by its frame while the clip waits in front of its rest too.
  if (const Indicator& ind = row().indicator; !ind.onLogic && !ind.child.empty())
    if (auto meter = getChildByName(ind.child)) {
      meter->setReadsByFrame(true);
      meter->setFaces({}, ind.firstFace);
    }
  // True means the clip was sent to another frame whose script has taken over, so the caller must
  // return at once. False means it is already there, or there is no such frame, and the caller
  // settles it here.
  auto go = [this](int f) {
    if (f > 0 && f != currentFrame()) {
      gotoAndStop(f);  // its script settles the clip there
      return true;
    }
    return false;
  };
  if (solved()) {
    if (!go(row().end.resolve(*this))) ended();
    return;
  }
  // With waits on frames 1 and 5 and the rest on 9, a clip entered on 1 with only the first wait
  // met jumps to 5 and is held there; with both met it jumps straight to 9 and is armed.
  const std::vector<Wait>& waits = row().waits;
  GameMc* m = logic();
  while (k < waits.size() && m && m->holds(waits[k].until)) ++k;
  int f = k < waits.size() ? waits[k].at.resolve(*this) : row().at.resolve(*this);
  if (go(f)) return;
  if (k < waits.size()) {
    sequence_.hold(*this, waits[k].notice);
    return;
  }
  if (row().inputOnAtRest) inputOn();
  sequence_.arm(*this);
}

// Reached after the solved run and also on each entry to a lock already solved, so the item
// removal, the offer and `atEnd` must bear being repeated. Input comes back here because `solve`
// may have turned it off.
void SequenceLock::ended() {
  stop();
  inputOn();
  sequence_.showSolved(*this);
  for (int item : row().usesUpAtEnd)
    if (GameMc* m = logic()) m->visiblefalse(item);
  if (!row().setsFlag.empty()) save(row().setsFlag);
  offer(row().offer);
  if (row().atEnd) row().atEnd(*this);
}

void linkSequences(Library& lib, const std::vector<SequenceRow>& rows) {
  // The row is captured by value, so each lock made later has its own copy and does not depend on
  // `rows` still existing.
  for (const SequenceRow& r : rows)
    lib.link(r.symbol, [r] { return std::make_shared<SequenceLock>(r); });
}

void addSequenceUses(MovieUses& u, const SequenceRow& r) {
  auto path = [&](const std::string& p) {
    if (!p.empty()) u.paths.push_back({r.symbol, p, {}});
  };
  auto label = [&](const At& at) {
    if (!at.label.empty()) u.labels.push_back({r.symbol, at.label});
  };
  u.symbols.push_back(r.symbol);
  for (int k = 1; k <= r.buttonCount(); ++k) {
    path(r.button + std::to_string(k));
    if (!r.lamp.empty()) path(r.lamp + std::to_string(k));
  }
  // Paths are listed below the row's own symbol, so an indicator on the logic clip is left out.
  if (!r.indicator.onLogic) path(r.indicator.child);
  for (const std::string& c : r.gateShows) path(c);
  for (const Wait& w : r.waits) label(w.at);
  for (const At& at : {r.at, r.end, r.run}) label(at);
  for (const Cue& c : r.cues) label(c.at);
  if (r.offer.item > 0) path(r.offer.child);
}

}  // namespace lf::engine
