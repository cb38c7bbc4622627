#include "engine/objects.h"

#include <charconv>
#include <algorithm>
#include <map>

#include "engine/game_mc.h"
#include "platform/movie/library.h"
#include "platform/time/loop.h"

namespace lf::engine {

int At::resolve(const MovieClip& clip) const {
  if (!label.empty()) return clip.frameOf(label);
  if (frame < 0) return clip.totalFrames() + 1 + frame;
  return frame;
}

int trailingNumber(std::string_view name) {
  size_t i = name.size();
  while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
  int n = 0;
  std::from_chars(name.data() + i, name.data() + name.size(), n);
  return n;
}

// ================================================================ ObjectClip

GameMc* ObjectClip::logic() const { return logicOf(this); }

bool ObjectClip::flag(std::string_view name) const {
  GameMc* m = logic();
  return !name.empty() && m && m->state().flag(name);
}

void ObjectClip::save(std::string_view name, bool v) const {
  if (GameMc* m = logic(); m && !name.empty()) {
    m->state().save(name, Value(v));
    m->recordProgress();  // a step the object took before it is done goes with its flag
  }
}

void ObjectClip::completeTask(int k) const {
  const std::string task = "task" + std::to_string(k);
  GameMc* m = logic();
  if (!m || flag(task)) return;
  save(task);
  m->FinishAll();
  m->closeTasksAtNextPress();
}

void ObjectClip::sound(std::string_view name) const {
  if (GameMc* m = logic(); m && !name.empty()) m->playsound(name);
}

void ObjectClip::stopEffect() const {
  if (GameMc* m = logic()) m->stopSound();
}

void ObjectClip::inputOff() const {
  if (GameMc* m = logic()) m->state().enablefalse();
}

void ObjectClip::inputOn() const {
  if (GameMc* m = logic()) m->state().enabletrue();
}

void ObjectClip::hideHints() const {
  if (GameMc* m = logic()) m->GlowVisFalseFun();
}

bool ObjectClip::showing(std::string_view label) const {
  GameMc* m = logic();
  return m && m->currentLabel() == label;
}

void ObjectClip::hideLogicChild(std::string_view name) const {
  if (GameMc* m = logic(); m && !name.empty())
    if (auto c = m->getChildByName(name)) c->setVisible(false);
}

void ObjectClip::notice(int n) const {
  if (GameMc* m = logic(); m && n > 0) m->notice(n);
}

void ObjectClip::refuse(int n) const {
  if (GameMc* m = logic()) m->refuse(n);
}

void ObjectClip::tappable(const DisplayObjectPtr& o) {
  if (auto s = std::dynamic_pointer_cast<Sprite>(o)) s->setButtonMode(true);
}

void ObjectClip::later(double ms, std::function<void(ObjectClip&)> fn) {
  std::weak_ptr<DisplayObject> weak = self();
  Loop::current().callLater(ms, [weak, fn = std::move(fn)] {
    // A clip whose view was left meanwhile is off the stage: the call does nothing.
    auto o = std::dynamic_pointer_cast<ObjectClip>(weak.lock());
    if (o && !o->discarded()) fn(*o);
  });
}

void ObjectClip::runCue(const Cue& c) {
  switch (c.act) {
    case Cue::Act::InputOff:
      inputOff();
      break;
    case Cue::Act::InputOn:
      inputOn();
      break;
    case Cue::Act::Sound:
      sound(c.sound);
      break;
    case Cue::Act::StopSound:
      stopEffect();
      break;
    case Cue::Act::Stop:
      stop();
      break;
    case Cue::Act::HideHints:
      hideHints();
      break;
    case Cue::Act::Go:
      if (GameMc* m = logic()) m->go(c.scene);
      break;
    case Cue::Act::Skips:
      if (GameMc* m = logic()) m->skipp();
      break;
    case Cue::Act::Hide:
      hideLogicChild(c.scene);
      break;
  }
}

void ObjectClip::addCues(const std::vector<Cue>& cues, FrameScripts more) {
  // One script per frame (a frame's script replaces an earlier one): its cues in order, then
  // the further scripts of that frame.
  std::map<int, std::vector<Cue>> byFrame;
  for (const Cue& c : cues)
    if (int f = c.at.resolve(*this); f > 0) byFrame[f].push_back(c);
  for (const auto& [frame, list] : byFrame) more[frame];
  for (auto& [frame, fns] : more) {
    addFrameScript(frame, [this, list = byFrame[frame], fns = std::move(fns)] {
      for (const Cue& c : list) runCue(c);
      for (const auto& fn : fns) fn();
    });
  }
}

namespace {
// The caption of an offered item in `clip`.
MovieClip::CaptionFn offerCaption(ObjectClip& clip, const Offer& o) {
  GameMc* m = clip.logic();
  if (!m) return {};
  MovieClip::CaptionFn name = m->itemCaption(o.item);
  if (o.alsoSets.empty()) return name;
  // A bunch of several pieces says how many it holds: the pieces still to take (those taken
  // one by one meanwhile are no longer in it), so that it is not counted as one more piece.
  std::weak_ptr<DisplayObject> weak = clip.self();
  return [weak, name, o](const MovieClip& c) -> std::string {
    auto me = std::dynamic_pointer_cast<ObjectClip>(weak.lock());
    if (!me) return std::string();
    int pieces = me->flag(o.flag) ? 0 : 1;
    for (const auto& f : o.alsoSets) pieces += me->flag(f) ? 0 : 1;
    const std::string n = name(c);
    return pieces > 1 ? n + " \u00D7" + std::to_string(pieces) : n;
  };
}
}  // namespace

void ObjectClip::offer(const Offer& o) {
  if (o.item <= 0) return;
  auto spot = getChildByName(o.child);
  if (!spot) return;
  if (flag(o.flag)) {
    spot->setVisible(false);
    return;
  }
  std::erase_if(offered_, [&o](const Offer& x) { return x.child == o.child; });
  offered_.push_back(o);
  if (auto* m = logic(); m && std::dynamic_pointer_cast<MovieClip>(spot))
    std::static_pointer_cast<MovieClip>(spot)->setCaption(offerCaption(*this, o));
  if (o.wholeClip) {
    if (auto* m = logic()) setCaption(m->itemCaption(o.item));
    setButtonMode(true);
    setUseHandCursor(false);
    addEventListener(ev::Click, this, &ObjectClip::takeFun1);
    return;
  }
  tappable(spot);
  spot->addEventListener(ev::Click, this, &ObjectClip::takeFun1);
}

void ObjectClip::takeFun1(Event& e) {
  GameMc* m = logic();
  auto tapped = e.currentTarget();
  if (!m || !tapped) return;
  const bool whole = tapped.get() == this;
  auto it = std::find_if(offered_.begin(), offered_.end(), [&tapped, whole](const Offer& o) {
    return whole ? o.wholeClip : o.child == tapped->name();
  });
  if (it == offered_.end()) return;
  // A copy drawn in another view shows the item but does not give it.
  if (!it->view.empty() && !showing(it->view)) return;
  if (std::any_of(it->needs.begin(), it->needs.end(), [this](const std::string& f) { return !flag(f); })) {
    m->refuse(it->needsNotice);
    return;
  }
  const Offer taken = *it;
  offered_.erase(it);
  // Taken meanwhile from another clip of the same object (a lock drawn twice in one view): the
  // spot goes, and the item is not given a second time.
  if (flag(taken.flag)) {
    if (auto spot = getChildByName(taken.child)) spot->setVisible(false);
    tapped->removeEventListener(ev::Click, this, &ObjectClip::takeFun1);
    if (whole) setButtonMode(false);
    return;
  }
  if (taken.cutsSound) stopEffect();
  sound(taken.tapSound);
  if (taken.clearsHints) hideHints();
  sound("itemcollect");
  if (taken.ownStep) m->progressStepPending();
  // A bunch counts each of its pieces not taken before (one taken on its own counts once).
  int pieces = 1;
  for (const std::string& f : taken.alsoSets) {
    if (!flag(f)) ++pieces;
    save(f);
  }
  m->clickFunction(taken.item, taken.flag, taken.step, pieces);
  if (auto spot = getChildByName(taken.child)) {
    spot->setVisible(false);
    spot->removeEventListener(ev::Click, this, &ObjectClip::takeFun1);
  }
  if (whole) {
    removeEventListener(ev::Click, this, &ObjectClip::takeFun1);
    setButtonMode(false);
  }
  // A twin on the same screen (a lock drawn twice in one view) offers it no longer.
  forEachOnStage([this, &taken](ObjectClip& o) {
    if (&o != this) o.withdraw(taken.flag);
  });
}

void ObjectClip::withdraw(const std::string& flag) {
  if (flag.empty()) return;
  std::erase_if(offered_, [this, &flag](const Offer& o) {
    if (o.flag != flag) return false;
    if (auto spot = getChildByName(o.child)) {
      spot->setVisible(false);
      spot->removeEventListener(ev::Click, this, &ObjectClip::takeFun1);
    }
    if (o.wholeClip) {
      removeEventListener(ev::Click, this, &ObjectClip::takeFun1);
      setButtonMode(false);
    }
    return true;
  });
}

namespace {
void visitObjectClips(const DisplayObjectContainer& c, const std::function<void(ObjectClip&)>& fn) {
  // A copy: what fn does may change the display list.
  const std::vector<DisplayObjectPtr> children = c.children();
  for (const auto& child : children) {
    if (auto* o = dynamic_cast<ObjectClip*>(child.get())) fn(*o);
    if (auto* box = dynamic_cast<const DisplayObjectContainer*>(child.get())) visitObjectClips(*box, fn);
  }
}
}  // namespace

void ObjectClip::forEachOnStage(const std::function<void(ObjectClip&)>& fn) const {
  if (GameMc* m = logic()) visitObjectClips(*m, fn);
}

// ================================================================ kinds

void PickUp::init() {
  addFrameScript(1, [this] {
    stop();
    offer(row_.offer);
  });
}

void Picture::init() {
  addFrameScript(1, [this] {
    stop();
    hideIfTaken();
  });
}

void Picture::hideIfTaken() {
  if (!flag(row_.flag)) return;
  if (row_.whole) {
    setVisible(false);
  } else if (auto oc = getChildByName("oc")) {
    oc->setVisible(false);
  }
}

namespace {
// The held step of a prop's run to its end (one a clip).
std::string propStep(const PropRow& row, const DisplayObject& clip) {
  return "the run of " + row.symbol + " " + clip.name();
}
}  // namespace

void Prop::init() {
  FrameScripts scripts;
  for (size_t k = 0; k < row_.rests.size(); ++k)
    if (int f = row_.rests[k].at.resolve(*this); f > 0)
      scripts[f].push_back([this, k] { rest(k); });
  scripts[totalFrames()].push_back([this] {
    stop();
    if (GameMc* m = logic()) m->finishStep(propStep(row_, *this));
    if (row_.inputOnAtEnd) inputOn();
    if (row_.hidesHintsAtEnd) hideHints();
    if (row_.usesUp > 0)
      if (GameMc* m = logic()) m->useUp(row_.usesUp, row_.usedUpWords);
    if (!row_.setsFlag.empty()) save(row_.setsFlag);
    offer(row_.offer);
    if (row_.finishesLevel)
      if (GameMc* m = logic()) m->finishLevel();
    if (row_.atEnd) row_.atEnd(*this);
  });
  addCues(row_.cues, std::move(scripts));
}

void Prop::rest(size_t k) {
  stop();
  const Rest& r = row_.rests[k];
  if (r.inputOn) inputOn();
  if (r.atRest) r.atRest(*this);
  if (!r.tap.empty())
    if (auto c = getChildByName(r.tap)) {
      tapRest_ = k;
      tappable(c);
      c->addEventListener(r.onPress ? ev::MouseDown : ev::Click, this, &Prop::movefun1);
    }
  if (!r.until.empty() && flag(r.until)) {
    goOn(k);
    return;
  }
  for (int p = 1; p <= r.partCount; ++p)
    if (auto part = getChildByName("i" + std::to_string(p)))
      part->setVisible(flag(r.parts + std::to_string(p)));
  notice(r.notice);
}

void Prop::goOn(size_t k) {
  const Rest& r = row_.rests[k];
  sound(r.goesOnSound);
  if (k + 1 < row_.rests.size())
    gotoAndStop(row_.rests[k + 1].at.resolve(*this));
  else
    gotoAndStop(totalFrames());
}

void Prop::movefun1(Event&) {
  if (!row_.view.empty() && !showing(row_.view)) return;
  const Rest& r = row_.rests[tapRest_];
  // Tested at the tap: what it waits for may come to hold while the clip stands shown.
  if (!std::all_of(r.tapNeeds.begin(), r.tapNeeds.end(),
                   [this](const std::string& f) { return flag(f); })) {
    refuse(r.tapNeedsNotice);
    return;
  }
  sound(r.tapSound);
  if (r.tapHidesHints) hideHints();
  save(r.until, row_.toggles ? !flag(r.until) : true);
  if (r.progress)
    if (GameMc* m = logic()) m->NProgresscheck();
  // The last tap plays on to the end, which sets the prop's flag: a quit before it sets it.
  if (GameMc* m = logic(); m && tapRest_ + 1 == row_.rests.size() && !row_.setsFlag.empty())
    m->holdStep(propStep(row_, *this), [m, done = row_.setsFlag] {
      m->state().enabletrue();
      if (!m->state().flag(done)) m->state().save(done, Value(true));
    });
  gotoAndPlay(r.at.resolve(*this) + 1);
  if (r.atTap) r.atTap(*this);
}

void Lid::init() {
  FrameScripts scripts;
  scripts[1].push_back([this] {
    stop();
    if (!row_.use.empty() && !flag(row_.use)) return;  // waits for its use to play it
    if (row_.shutAt != 1)
      gotoAndStop(row_.shutAt);
    else
      restShut();
  });
  if (row_.shutAt != 1) scripts[row_.shutAt].push_back([this] { restShut(); });
  scripts[totalFrames()].push_back([this] { restOpen(); });
  addCues(row_.cues, std::move(scripts));
}

void Lid::restShut() {
  stop();
  if (flag(row_.openFlag)) {
    gotoAndStop(totalFrames());
    return;
  }
  listen(true);
}

void Lid::restOpen() {
  stop();
  for (const Offer& o : row_.offers) offer(o);
  if (!row_.setsFlag.empty()) save(row_.setsFlag);
  listen(true);
}

void Lid::listen(bool on) {
  if (!row_.takes) return;
  auto c = getChildByName("mc");
  if (!c) return;
  c->removeEventListener(ev::Click, this, &Lid::tapFun);
  if (!on) return;
  tappable(c);
  c->addEventListener(ev::Click, this, &Lid::tapFun);
}

void Lid::tapFun(Event&) {
  GameMc* m = logic();
  if (!m) return;
  listen(false);
  sound(row_.tapSound);
  hideHints();
  if (row_.stepPerTap) m->NProgresscheck();
  save(row_.openFlag, !flag(row_.openFlag));
  // Shut: plays open; open: plays on past its last frame to frame 1, shut again.
  play();
}

// ================================================================ linkage

void linkPickUps(Library& lib, const std::vector<PickUpRow>& rows) {
  for (const PickUpRow& r : rows) lib.link(r.symbol, [r] { return std::make_shared<PickUp>(r); });
}

void linkPictures(Library& lib, const std::vector<PictureRow>& rows) {
  for (const PictureRow& r : rows) lib.link(r.symbol, [r] { return std::make_shared<Picture>(r); });
}

void linkProps(Library& lib, const std::vector<PropRow>& rows) {
  for (const PropRow& r : rows) lib.link(r.symbol, [r] { return std::make_shared<Prop>(r); });
}

void linkLids(Library& lib, const std::vector<LidRow>& rows) {
  for (const LidRow& r : rows) lib.link(r.symbol, [r] { return std::make_shared<Lid>(r); });
}

}  // namespace lf::engine
