// A lock given its right code while what it waits for is not done (its clue seen, an item used,
// another lock opened) says why it stays shut. Early in each level's game, when almost every
// lock still waits, every view of the level is shown in turn and every lock resting there whose
// condition fails is set one turn short of its code and turned onto it by its own wheel (the
// part in front of a two-part lock first; a lock tested on its body by a tap on the body): the
// message clip must then show words. A lock whose condition holds is never turned (it would
// open); the engine's tests show that such a lock opens and says nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/code_lock.h"
#include "engine/game_mc.h"
#include "platform/display/display.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The words the message clip shows (its first text drawn), "" when it shows none.
std::string shownWords(const DisplayObject& o) {
  if (!o.visible()) return "";
  if (auto t = dynamic_cast<const TextField*>(&o)) return t->text();
  if (auto c = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (const auto& ch : c->children())
      if (std::string w = ch ? shownWords(*ch) : ""; !w.empty()) return w;
  return "";
}

void eachLock(DisplayObject& o, const std::function<void(engine::CodeLock&)>& fn) {
  if (auto* lock = dynamic_cast<engine::CodeLock*>(&o)) fn(*lock);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
    for (const auto& ch : std::vector<DisplayObjectPtr>(c->children()))
      if (ch) eachLock(*ch, fn);
}

std::shared_ptr<MovieClip> messageClip(engine::GameMc& mc) {
  return std::dynamic_pointer_cast<MovieClip>(mc.lookup("Mtxt"));
}

std::shared_ptr<MovieClip> clipIn(engine::CodeLock& lock, const std::string& name) {
  return std::dynamic_pointer_cast<MovieClip>(lock.getChildByName(name));
}

// The frame a wheel stands on one turn before `face`: none for a wheel that stays on its last
// frame and must show its first.
int turnBefore(const MovieClip& w, int face, bool wraps) {
  if (face > 1) return face - 1;
  return wraps ? w.totalFrames() : 0;
}

// Sets the wheels `names` on `code` but for one, which stands a turn short of its face, and
// turns that one by its own handler (or, with `body`, sets them all and taps the body). False
// when the lock offers no such turn (a wheel missing or not taking taps).
bool turnOntoCode(engine::CodeLock& lock, const std::vector<std::string>& names,
                  const std::vector<int>& code, const std::string& event, bool wraps,
                  const std::string& body, LevelHost& host) {
  std::vector<std::shared_ptr<MovieClip>> wheels;
  for (const std::string& n : names) {
    auto w = clipIn(lock, n);
    if (!w) return false;
    wheels.push_back(w);
  }
  if (!body.empty()) {
    auto b = clipIn(lock, body);
    if (!b || !b->hasEventListener(ev::Click)) return false;
    for (size_t k = 0; k < wheels.size(); ++k) wheels[k]->gotoAndStop(code[k]);
    b->dispatchEvent(Event(ev::Click));
    return true;
  }
  for (size_t j = wheels.size(); j-- > 0;) {
    const int before = turnBefore(*wheels[j], code[j], wraps);
    if (before == 0 || !wheels[j]->hasEventListener(event)) continue;
    for (size_t k = 0; k < wheels.size(); ++k) wheels[k]->gotoAndStop(k == j ? before : code[k]);
    wheels[j]->dispatchEvent(Event(event));
    host.advance(50);
    return true;
  }
  return false;
}

struct Probe {
  std::string what;  // the view and the lock
  bool turned = false;
  bool said = false;
};

// Probes every lock resting in the view on screen whose condition fails.
std::vector<Probe> probeView(LevelHost& host) {
  engine::GameMc& mc = host.logic();
  std::vector<engine::CodeLock*> locks;
  eachLock(mc, [&](engine::CodeLock& l) { locks.push_back(&l); });
  std::vector<Probe> out;
  for (engine::CodeLock* lock : locks) {
    const engine::CodeLockRow& r = lock->row();
    // A copy tested on a body it does not have tests no code at all: it waits for nothing.
    const bool testsNothing = r.test == engine::CodeLockRow::Test::Body && r.body.empty();
    if (!lock->onStage() || !lock->showing(r.view) || mc.state().flag(r.solvedFlag) ||
        mc.holds(r.needs) || !r.stops.empty() || testsNothing)
      continue;
    Probe p{.what = r.view + ": lock " + r.symbol + " (" + r.solvedFlag + ")"};
    if (auto m = messageClip(mc)) m->setVisible(false);
    const bool inFront = r.front && !mc.state().flag(r.front->solvedFlag);
    if (inFront) {
      std::vector<std::string> names;
      for (size_t k = 1; k <= r.front->code.size(); ++k)
        names.push_back(r.front->wheel + std::to_string(k));
      p.turned = turnOntoCode(*lock, names, r.front->code, ev::Click, r.wraps, "", host);
    } else {
      std::vector<std::string> names;
      for (int k = 1; k <= r.wheels(); ++k) names.push_back(r.wheelName(k));
      const bool onBody = r.test == engine::CodeLockRow::Test::Body;
      p.turned = turnOntoCode(*lock, names, r.code, r.turnOnPress ? ev::MouseDown : ev::Click,
                              r.wraps, onBody ? r.body : "", host);
    }
    if (!p.turned) continue;
    const engine::GameMc::ShownMessage* shown = mc.messageShown();
    auto m = messageClip(mc);
    p.said = shown && m && !shownWords(*m).empty();
    if (m) m->setVisible(false);
    out.push_back(p);
  }
  return out;
}

// The views of the logic clip between "game" and "finalAnimation".
std::vector<std::string> viewsOf(engine::GameMc& mc) {
  std::vector<std::string> out;
  bool in = false;
  for (const FrameLabel& l : mc.labels()) {
    const std::string name(l.name);
    if (name == "finalAnimation" || name == "cong") break;
    if (in) out.push_back(name);
    if (name == "game") in = true;
  }
  return out;
}

// The silent locks of a level early in its game: each lock turned onto its code in its view
// while its condition fails and no words shown. `turned` counts the locks turned.
std::vector<std::string> silentLocks(Walkthrough& w, int* turned = nullptr,
                                     const std::function<void()>& beforeProbes = {}) {
  w.playTo(w.steps().front());
  LevelHost& host = w.host();
  if (beforeProbes) beforeProbes();
  std::vector<std::string> faults;
  int count = 0;
  for (const std::string& view : viewsOf(host.logic())) {
    if (!host.hosted()) break;
    host.logic().go(view);
    host.advance(100);
    if (!host.hosted() || host.logic().currentLabel() != view) continue;
    for (const Probe& p : probeView(host)) {
      ++count;
      if (!p.said) faults.push_back(p.what + " holds its code before what it waits for and says nothing");
    }
  }
  if (turned) *turned = count;
  return faults;
}

class SilentLocks : public ::testing::TestWithParam<int> {};

TEST_P(SilentLocks, a_lock_given_its_code_before_what_it_waits_for_says_why) {
  Walkthrough w(GetParam(), HostKind::Double);
  std::vector<std::string> faults = silentLocks(w);
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(levels_audit, SilentLocks,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

// Seeded: with level 12's message clip gone, its battery lock (zoom3, waiting for the water of
// zoom2) and the level's other waiting locks are named; with the clip in place, the same locks
// say why.
TEST(levels_audit, names_a_lock_that_holds_its_code_and_says_nothing) {
  int turned = 0;
  {
    Walkthrough w(12, HostKind::Double);
    std::vector<std::string> faults = silentLocks(w, &turned, [&w] {
      if (auto m = messageClip(w.host().logic())) m->setName("MtxtGone");
    });
    ASSERT_GT(turned, 0);
    EXPECT_EQ(faults.size(), static_cast<size_t>(turned));
    const std::string battery =
        "zoom3: lock cggf_255 (num2_Corrected) holds its code before what it waits for and says nothing";
    EXPECT_NE(std::find(faults.begin(), faults.end(), battery), faults.end())
        << ::testing::PrintToString(faults);
  }
  Walkthrough w(12, HostKind::Double);
  int again = 0;
  EXPECT_TRUE(silentLocks(w, &again).empty());
  EXPECT_EQ(again, turned);
}

}  // namespace
}  // namespace lf::leveltest
