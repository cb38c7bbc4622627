#include "engine/code_lock.h"

#include <algorithm>

#include "engine/game_mc.h"
#include "platform/display/state_title.h"
#include "platform/movie/library.h"

namespace lf::engine {

bool codeMatches(const CodeLockRow& lock, const std::vector<int>& frames) {
  return frames == lock.code;
}

std::string CodeLockRow::wheelName(int k) const {
  const bool numbered = k >= 1 && static_cast<size_t>(k) <= wheelNumbers.size();
  return wheel + std::to_string(numbered ? wheelNumbers[static_cast<size_t>(k - 1)] : k);
}

// A wheel is what the player reads the code off: its badge shows the face it stands on, as the
// clues write it, also on a lock shown opened.
std::shared_ptr<MovieClip> CodeLock::wheelAt(int k) const {
  auto w = std::dynamic_pointer_cast<MovieClip>(getChildByName(row_.wheelName(k)));
  if (w) {
    w->setReadsByFrame(true);
    if (row_.faceShift != 0 && row_.stops.empty()) {
      // The frames in the order of the faces they show: face j stands on frame j - shift.
      const int n = w->totalFrames();
      std::vector<int> frames;
      for (int j = 1; j <= n; ++j) frames.push_back(ringFrame(j - row_.faceShift, n));
      w->setFaces(std::move(frames), row_.firstFace);
    } else {
      w->setFaces(row_.stops, row_.firstFace);
    }
  }
  return w;
}

// Frame f of a ring of n frames, counted around it (0 is the last frame, n + 1 the first).
int CodeLock::ringFrame(int f, int n) {
  if (n < 1) return 1;
  return ((f - 1) % n + n) % n + 1;
}

// The frame a wheel rests on: the lock's start, or on a wheel drawn turned, the frame that shows
// the face the lock's own wheels show on their start.
int CodeLock::restFrameOf(const MovieClip& w) const {
  if (row_.faceShift == 0 || !row_.stops.empty() || !row_.wraps) return row_.start;
  return ringFrame(row_.start - row_.faceShift, w.totalFrames());
}

std::vector<std::string> CodeLock::codeFaces() const {
  std::vector<std::string> out;
  for (int k = 1; k <= row_.wheels(); ++k) {
    const int f = row_.code[static_cast<size_t>(k - 1)];
    std::optional<int> face;
    if (auto w = wheelAt(k)) {
      face = w->faceAt(f);
    } else if (row_.stops.empty()) {
      face = f - 1 + row_.firstFace;  // (its wheels not drawn yet: a frame before its rest)
    } else if (auto at = std::find(row_.stops.begin(), row_.stops.end(), f); at != row_.stops.end()) {
      face = static_cast<int>(at - row_.stops.begin()) + row_.firstFace;
    }
    out.push_back(std::to_string(face.value_or(f)));
  }
  return out;
}

std::shared_ptr<MovieClip> CodeLock::frontWheelAt(size_t k) const {
  auto w = std::dynamic_pointer_cast<MovieClip>(
      getChildByName(row_.front->wheel + std::to_string(k)));
  if (w) {
    w->setReadsByFrame(true);
    w->setFaces({}, row_.firstFace);
  }
  return w;
}

std::shared_ptr<MovieClip> CodeLock::bodyClip() const {
  if (row_.body.empty()) return nullptr;
  return std::dynamic_pointer_cast<MovieClip>(getChildByName(row_.body));
}

namespace {
// A part of the lock that takes no more presses says nothing of what a press would do.
void quiet(const DisplayObjectPtr& part) {
  if (!part) return;
  part->setRole(Role::None);
  part->setTitle("");
  if (auto s = std::dynamic_pointer_cast<Sprite>(part)) s->setButtonMode(false);
}
}  // namespace

void CodeLock::quietParts() {
  for (int k = 1; k <= row_.wheels(); ++k) {
    if (!row_.turn.empty()) quiet(getChildByName(row_.turn + std::to_string(k)));
    quiet(wheelAt(k));
  }
  if (row_.front)
    for (size_t k = 1; k <= row_.front->code.size(); ++k) quiet(frontWheelAt(k));
  // An open body shows that it is open.
  if (auto body = bodyClip()) {
    if (row_.bodyDrawnOpenOnly) body->setVisible(true);
    body->setRole(Role::None);
    body->setProp(kStateTitleProp, Value(row_.openTitle));
    body->setTitle(row_.openTitle);
    body->setButtonMode(false);  // a state, not a control
  }
}

int CodeLock::restFrame() const {
  if (row_.front) {
    int f = frameOf(row_.front->rest);
    return f > 0 ? f : 1;
  }
  if (row_.use.empty() && row_.waits.empty()) return 1;
  return row_.restsOn > 0 ? row_.restsOn : frameOf("end");
}

int CodeLock::openingFrame() const {
  if (row_.front && hasLabel(row_.front->opening)) return frameOf(row_.front->opening);
  if (row_.use.empty() || !hasLabel("ss")) return restFrame() + 1;
  return frameOf("ss");
}

void CodeLock::init() {
  FrameScripts scripts;
  std::vector<Cue> cues = row_.cues;
  int rest = restFrame();
  if (!row_.use.empty()) {
    // Frame 1 waits for the item use; the use animation runs up to the lock.
    scripts[1].push_back([this, rest] {
      if (flag(row_.use)) {
        gotoAndStop(rest);
        return;
      }
      stop();
      if (auto c = row_.cover.empty() ? nullptr : getChildByName(row_.cover)) {
        tappable(c);
        c->addEventListener(ev::Click, this, &CodeLock::clk_Fun);
      }
    });
    if (row_.restsOn == 0) {
      cues.push_back(cue::off(2));
      cues.push_back(cue::on(rest - 1));
    }
  } else if (!row_.waits.empty()) {
    for (size_t i = 0; i < row_.waits.size(); ++i) {
      int next = i + 1 < row_.waits.size() ? row_.waits[i + 1].at.resolve(*this) : rest;
      scripts[row_.waits[i].at.resolve(*this)].push_back([this, i, next] {
        stop();
        if (GameMc* m = logic(); m && m->holds(row_.waits[i].until)) gotoAndStop(next);
      });
    }
  } else if (row_.front) {
    // Frame 1 holds the part in front; its opening runs up to the lock's own wheels.
    scripts[1].push_back([this] { enterFront(); });
    cues.push_back(cue::off(2));
    cues.push_back(cue::on(rest - 1));
  }
  scripts[rest].push_back([this] { enterLock(); });
  int opening = openingFrame();
  scripts[opening].push_back([this] {
    if (following_) return;  // shown open with its twin, which plays the opening
    inputOff();
    sound(row_.openSound);
    hideLogicChild(row_.marker);
  });
  // An item taken in part-way through the opening; opened() takes it out again (a no-op then)
  // for a lock shown solved before the opening reached that frame.
  if (int f = row_.usesUpAt.resolve(*this); row_.usesUp > 0 && f > 0 && f < totalFrames())
    scripts[f].push_back([this] {
      if (GameMc* m = logic()) m->useUp(row_.usesUp, row_.usedUpWords);
    });
  scripts[totalFrames()].push_back([this] { opened(); });
  addCues(cues, std::move(scripts));
}

void CodeLock::clk_Fun(Event& e) {
  if (!showing(row_.view) || flag(row_.use)) return;
  if (auto c = e.currentTarget()) c->removeEventListener(ev::Click, this, &CodeLock::clk_Fun);
  save(row_.use);
  hideHints();
  sound(row_.coverSound);
  gotoAndPlay(2);
}

void CodeLock::enterFront() {
  stop();
  frontPassed_ = false;
  // Open in front (or the whole lock open): on to the second part, which shows it.
  if (flag(row_.front->solvedFlag) || flag(row_.solvedFlag)) {
    gotoAndStop(restFrame());
    return;
  }
  if (clueMissing()) notice(row_.notice);
  for (size_t k = 1; k <= row_.front->code.size(); ++k)
    if (auto w = frontWheelAt(k)) w->gotoAndStop(row_.start);
  listenFront(true);
}

void CodeLock::listenFront(bool on) {
  for (size_t k = 1; k <= row_.front->code.size(); ++k)
    if (auto w = getChildByName(row_.front->wheel + std::to_string(k))) {
      if (on) {
        tappable(w);
        w->addEventListener(ev::Click, this, &CodeLock::clickFront);
      } else {
        w->removeEventListener(ev::Click, this, &CodeLock::clickFront);
      }
    }
}

void CodeLock::clickFront(Event& e) {
  auto w = e.currentTargetAs<MovieClip>();
  if (!w || frontPassed_ || !showing(row_.view)) return;
  if (row_.turnHidesHints) hideHints();
  sound(row_.turnSound);
  w->gotoAndStop(nextWheelFrame(w->currentFrame(), w->totalFrames(), row_.wraps));
  testFront();
}

// The part in front opens as its wheels stand on its code; its flag is saved at once, so the
// lock comes back at its second part.
void CodeLock::testFront() {
  std::vector<int> frames;
  for (size_t k = 1; k <= row_.front->code.size(); ++k) {
    auto w = frontWheelAt(k);
    frames.push_back(w ? w->currentFrame() : 0);
  }
  GameMc* m = logic();
  if (!m || frames != row_.front->code) return;
  if (!m->holds(row_.needs)) {
    refuseCode();
    return;
  }
  frontPassed_ = true;
  if (row_.passHidesHints) hideHints();
  save(row_.front->solvedFlag);
  listenFront(false);
  sound(row_.passSound);
  if (row_.inputOffOnPass) inputOff();
  later(row_.openDelayMs, [](ObjectClip& o) { o.gotoAndPlay(2); });
}

void CodeLock::listenTurns(bool on) {
  const char* event = row_.turnOnPress ? ev::MouseDown : ev::Click;
  for (int k = 1; k <= row_.wheels(); ++k) {
    if (!row_.turn.empty()) {
      if (auto b = getChildByName(row_.turn + std::to_string(k))) {
        if (on) {
          tappable(b);
          b->addEventListener(event, this, &CodeLock::clickFun3);
        } else {
          b->removeEventListener(event, this, &CodeLock::clickFun3);
        }
      }
    }
    // A tap on the wheel itself turns it too: it is what the player sees as the digit.
    if (auto w = wheelAt(k)) {
      if (on) {
        tappable(w);
        w->addEventListener(event, this, &CodeLock::clickFun2);
      } else {
        w->removeEventListener(event, this, &CodeLock::clickFun2);
      }
    }
  }
}

// The right code while what the lock waits for is not done: it says why it stays shut, with the
// level's clue notice while its clue is still to be found, else with the level's words for the
// step still to do, or the engine's (the clue seen, some other step still to do).
void CodeLock::refuseCode() const {
  refuse(row_.notice > 0 && clueMissing() ? row_.notice : row_.notYetNotice);
}

bool CodeLock::clueMissing() const {
  if (!row_.clueFlag.empty()) return !flag(row_.clueFlag);
  if (row_.needs.op == Cond::Op::Always) return true;
  const GameMc* m = logic();
  return !m || !m->holds(row_.needs);
}

void CodeLock::enterLock() {
  stop();
  passed_ = false;
  if (row_.usesUpAtRest > 0)
    if (GameMc* m = logic()) m->visiblefalse(row_.usesUpAtRest);
  bool solved = flag(row_.solvedFlag);
  if (!solved && !row_.restFlag.empty())
    if (GameMc* m = logic())
      if (FieldBase* f = m->state().field(row_.restFlag)) f->assign(Value(true));
  if (!solved && clueMissing()) notice(row_.notice);
  // What quietParts titles the body once open: shut, it already counts among the open ones.
  if (auto body = bodyClip()) body->setProp(kStateTitleProp, Value(row_.openTitle));
  if (solved) {
    gotoAndStop(totalFrames());
    return;
  }
  for (int k = 1; k <= row_.wheels(); ++k)
    if (auto w = wheelAt(k)) {
      w->gotoAndStop(restFrameOf(*w));
      restOnStops(w);
    }
  armed_ = !logic() || logic()->holds(row_.armsWhen);
  listenTurns(true);
  if (auto body = bodyClip()) {
    body->gotoAndStop(1);
    if (row_.test != CodeLockRow::Test::EachTurn) {
      tappable(body);
      body->addEventListener(ev::Click, this, &CodeLock::clickFun21);
    } else {
      body->setRole(Role::None);  // it only shows the lock shut or open
      if (row_.bodyDrawnOpenOnly) body->setVisible(false);
    }
  }
  sound(row_.restSound);
  if (!row_.clue.empty())
    if (auto c = getChildByName(row_.clue))
      c->setVisible(!row_.clueOnceOpen && logic() && logic()->holds(row_.clueShown));
}

// A dial stops on each of its stop frames; coming to rest there, it tests the code.
void CodeLock::restOnStops(const std::shared_ptr<MovieClip>& w) {
  for (int f : row_.stops) {
    bool tests = row_.test != CodeLockRow::Test::Body && (f != row_.stops.front() || row_.testsOnFirstStop);
    std::weak_ptr<MovieClip> weak = w;
    w->addFrameScript(f, [this, weak, tests] {
      if (auto d = weak.lock()) d->stop();
      if (row_.turnsWithInputOff && turning_) {
        turning_ = false;
        inputOn();
      }
      if (tests) clickFun();
    });
  }
}

void CodeLock::turnWheel(const std::shared_ptr<MovieClip>& w) {
  if (!w || passed_ || !showing(row_.view)) return;
  if (!armed_) {
    // Wheels that wait for a device: a tap says so while it still waits, in the level's words
    // for the device where it has them.
    if (GameMc* m = logic(); m && !m->holds(row_.armsWhen)) refuse(row_.armsNotice);
    return;
  }
  if (row_.turnHidesHints) hideHints();
  sound(row_.turnSound);
  if (!row_.stops.empty()) {
    if (row_.turnsWithInputOff) {
      turning_ = true;
      inputOff();
    }
    w->play();  // on to the next stop frame, which tests
    return;
  }
  w->gotoAndStop(nextWheelFrame(w->currentFrame(), w->totalFrames(), row_.wraps));
  showOnTwins(w);
  if (row_.test != CodeLockRow::Test::Body) clickFun();
}

// A twin of the same view with the same code, on the screen with this one, is the one lock
// drawn again: its wheel of the same number shows the same face, so that the two never show
// two settings of one lock. (A twin drawn in a room stands apart.)
void CodeLock::showOnTwins(const std::shared_ptr<MovieClip>& w) {
  int k = 1;
  while (k <= row_.wheels() && wheelAt(k) != w) ++k;
  if (k > row_.wheels()) return;
  const int face = w->currentFrame();
  eachTwin([this, k, face](CodeLock& twin) {
    if (twin.row_.view != row_.view || twin.row_.code != row_.code ||
        twin.row_.wheels() != row_.wheels() || twin.passed_)
      return;
    if (auto tw = twin.wheelAt(k)) tw->gotoAndStop(face);
  });
}

void CodeLock::clickFun2(Event& e) { turnWheel(e.currentTargetAs<MovieClip>()); }

void CodeLock::clickFun3(Event& e) {
  auto b = e.currentTarget();
  if (b) turnWheel(wheelAt(trailingNumber(b->name())));
}

void CodeLock::clickFun21(Event&) {
  if (!showing(row_.view)) return;
  if (row_.bodyHidesHints) hideHints();
  sound(row_.bodySound);
  std::vector<int> frames;
  for (int k = 1; k <= row_.wheels(); ++k) {
    auto w = wheelAt(k);
    frames.push_back(w ? w->currentFrame() : 0);
  }
  const bool right = codeMatches(row_, frames);
  clickFun();
  if (passed_) return;
  sound(row_.wrongSound);
  // A wrong code is told in words as well as by its sound; the right code refused (a step still
  // to do) has said why already.
  if (!right)
    if (GameMc* m = logic()) m->showWords(kWrongCodeWords);
}

void CodeLock::clickFun() {
  if (passed_) return;
  std::vector<int> frames;
  for (int k = 1; k <= row_.wheels(); ++k) {
    auto w = wheelAt(k);
    frames.push_back(w ? w->currentFrame() : 0);
  }
  GameMc* m = logic();
  if (!m || !codeMatches(row_, frames)) return;
  if (!m->holds(row_.needs)) {
    refuseCode();
    return;
  }
  passed_ = true;
  if (row_.passHidesHints) hideHints();
  save(row_.solvedFlag);
  if (row_.progressOnSolve) m->NProgresscheck();
  if (row_.usesUpOnPass > 0) m->visiblefalse(row_.usesUpOnPass);
  if (auto body = bodyClip()) {
    body->gotoAndStop(2);
    body->removeEventListener(ev::Click, this, &CodeLock::clickFun21);
  }
  listenTurns(false);
  // A twin on the same screen stops taking turns and shows its body open with this one.
  eachTwin([](CodeLock& twin) {
    twin.passed_ = true;
    twin.listenTurns(false);
    if (auto body = twin.bodyClip()) {
      body->gotoAndStop(2);
      body->removeEventListener(ev::Click, &twin, &CodeLock::clickFun21);
    }
    twin.quietParts();
  });
  quietParts();
  sound(row_.passSound);
  if (!row_.goesTo.empty()) {
    if (row_.clueOnceOpen && !row_.clue.empty())
      if (auto c = getChildByName(row_.clue)) c->setVisible(true);
    inputOff();
    // The view changes under the lock: input comes back with the view.
    later(row_.openDelayMs, [scene = row_.goesTo, marker = row_.marker](ObjectClip& o) {
      o.hideLogicChild(marker);
      if (GameMc* mc = o.logic()) {
        mc->go(scene);
        mc->state().enabletrue();
      }
    });
    return;
  }
  if (row_.inputOffOnPass) inputOff();
  int opening = openingFrame();
  later(row_.openDelayMs, [opening](ObjectClip& o) { o.gotoAndPlay(opening); });
}

void CodeLock::opened() {
  stop();
  passed_ = true;  // the wheels set on the code below must not pass it again
  inputOn();
  // Shown open: the body open and the wheels on the code, on the first opening and on every
  // later entry.
  if (auto body = bodyClip()) body->gotoAndStop(2);
  quietParts();
  for (int k = 1; k <= row_.wheels(); ++k)
    if (auto w = wheelAt(k)) w->gotoAndStop(row_.code[static_cast<size_t>(k - 1)]);
  if (row_.front)
    for (size_t k = 1; k <= row_.front->code.size(); ++k)
      if (auto w = frontWheelAt(k)) w->gotoAndStop(row_.front->code[k - 1]);
  if (!row_.clue.empty())
    if (auto c = getChildByName(row_.clue)) c->setVisible(row_.clueOnceOpen);
  if (row_.usesUp > 0)
    if (GameMc* m = logic()) m->useUp(row_.usesUp, row_.usedUpWords);
  if (!row_.setsFlag.empty()) save(row_.setsFlag);
  if (row_.atOpened) row_.atOpened(*this);
  offer(row_.offer);
  offer(row_.offer2);
  if (!row_.opensTo.empty()) {
    if (GameMc* m = logic()) m->go(row_.opensTo);
    return;
  }
  // Opened here: a twin on the same screen stands open too, offering what is still there.
  eachTwin([](CodeLock& twin) {
    if (twin.currentFrame() == twin.totalFrames()) return;
    twin.following_ = true;
    twin.gotoAndStop(twin.totalFrames());
  });
}

void CodeLock::eachTwin(const std::function<void(CodeLock&)>& fn) const {
  if (row_.solvedFlag.empty()) return;
  forEachOnStage([this, &fn](ObjectClip& o) {
    auto* twin = dynamic_cast<CodeLock*>(&o);
    if (twin && twin != this && twin->row_.solvedFlag == row_.solvedFlag && twin->onStage())
      fn(*twin);
  });
}

std::vector<CodeLockRow> lockClips(const CodeLockRow& lock) {
  if (lock.placements.empty()) return {lock};
  std::vector<CodeLockRow> clips;
  for (const CodeLockRow::Placement& p : lock.placements) {
    CodeLockRow r = lock;
    r.placements.clear();
    r.symbol = p.symbol;
    if (!p.view.empty()) r.view = p.view;
    r.test = p.test;
    if (!p.code.empty()) r.code = p.code;
    r.body = p.body.value_or(r.body);
    r.turnSound = p.turnSound.value_or(r.turnSound);
    r.bodySound = p.bodySound.value_or(r.bodySound);
    r.openSound = p.openSound.value_or(r.openSound);
    if (p.hidesHints) r.passHidesHints = r.offer.clearsHints = r.offer2.clearsHints = *p.hidesHints;
    r.inputOffOnPass = p.inputOffOnPass.value_or(r.inputOffOnPass);
    r.clue = p.clue.value_or(r.clue);
    r.start = p.start.value_or(r.start);
    r.firstFace = p.firstFace.value_or(r.firstFace);
    r.faceShift = p.faceShift.value_or(r.faceShift);
    if (p.cues) r.cues = *p.cues;
    if (p.needs) r.needs = *p.needs;
    r.notice = p.notice.value_or(r.notice);
    r.clueFlag = p.clueFlag.value_or(r.clueFlag);
    r.restFlag = p.restFlag.value_or(r.restFlag);
    if (p.armsWhen) r.armsWhen = *p.armsWhen;
    r.passSound = p.passSound.value_or(r.passSound);
    r.goesTo = p.goesTo.value_or(r.goesTo);
    r.usesUpOnPass = p.usesUpOnPass.value_or(r.usesUpOnPass);
    if (p.offer) r.offer = *p.offer;
    clips.push_back(std::move(r));
  }
  return clips;
}

std::vector<CodeLockRow> lockClips(const std::vector<CodeLockRow>& locks) {
  std::vector<CodeLockRow> clips;
  for (const CodeLockRow& l : locks)
    for (CodeLockRow& r : lockClips(l)) clips.push_back(std::move(r));
  return clips;
}

void linkCodeLocks(Library& lib, const std::vector<CodeLockRow>& rows) {
  for (const CodeLockRow& r : lockClips(rows))
    lib.link(r.symbol, [r] { return std::make_shared<CodeLock>(r); });
}

}  // namespace lf::engine
