// A lock drawn in its close-up and again in a room is one lock: whoever looks at either copy
// reads the same digits on its wheels, as the view is entered with the lock still shut and again
// once it is open. The audit plays every walkthrough and reads the wheels' badges of every code
// lock clip as its view is entered; copies of one lock in different views that read otherwise
// are named.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/code_lock.h"
#include "platform/display/draw.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// Every code lock clip on the stage.
void eachLock(DisplayObject& o, const std::function<void(engine::CodeLock&)>& fn) {
  if (auto* lock = dynamic_cast<engine::CodeLock*>(&o)) fn(*lock);
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
    for (const auto& child : c->children())
      if (child) eachLock(*child, fn);
}

// What the clip's wheels read, badge by badge ("?" for a wheel drawn without one); empty when
// a wheel is missing or still turning.
std::string readingOf(const engine::CodeLock& lock, const std::map<const DisplayObject*, std::string>& badges) {
  const engine::CodeLockRow& row = lock.row();
  std::string out;
  for (int k = 1; k <= row.wheels(); ++k) {
    auto w = std::dynamic_pointer_cast<MovieClip>(lock.getChildByName(row.wheelName(k)));
    if (!w || w->isPlaying()) return "";
    auto b = badges.find(w.get());
    if (!out.empty()) out += ' ';
    out += b == badges.end() || b->second.empty() ? "?" : b->second;
  }
  return out;
}

// A lock's readings, by its state ("at rest", "once open") and then by clip ("hhg_254 in
// zoom1"): the first reading seen as the clip's view was entered in that state.
using Readings = std::map<std::string, std::map<std::string, std::map<std::string, std::string>>>;

class LockCopies {
 public:
  void look(LevelHost& host) {
    if (!host.hosted()) return;
    std::map<const DisplayObject*, std::string> badges;
    for (const DrawItem& item : buildDrawList(host.stage()))
      if (item.object && !item.badge.empty()) badges[item.object] = item.badge;
    const std::string label = host.label();
    const engine::LevelState& state = host.logic().state();
    std::set<std::string> here;
    eachLock(host.logic(), [&](engine::CodeLock& l) {
      engine::CodeLock* lock = &l;
      if (lock->row().solvedFlag.empty() || lock->row().view != label) return;
      if (!lock->visible()) return;  // a form of the lock that is not drawn reads nothing
      const std::string clip = lock->row().symbol + " in " + lock->row().view;
      here.insert(clip);
      // Read as the view is entered: the wheels a player turns afterwards say nothing of it.
      if (label == lastLabel_ && seen_.count(clip)) return;
      const bool open = state.flag(lock->row().solvedFlag);
      if (open && lock->currentFrame() != lock->totalFrames()) return;  // still opening
      std::string reading = readingOf(*lock, badges);
      if (reading.empty()) return;
      readings_[lock->row().solvedFlag][open ? "once open" : "at rest"].emplace(clip, reading);
    });
    seen_ = std::move(here);
    lastLabel_ = label;
  }

  // The locks whose copies in different views read different digits.
  std::vector<std::string> faults() const {
    std::vector<std::string> out;
    for (const auto& [lock, byState] : readings_)
      for (const auto& [when, clips] : byState) {
        std::set<std::string> read;
        for (const auto& [clip, reading] : clips) read.insert(reading);
        if (read.size() < 2) continue;
        std::string f = "lock " + lock + " " + when + ":";
        for (const auto& [clip, reading] : clips) f += " " + clip + " reads \"" + reading + "\";";
        out.push_back(f);
      }
    return out;
  }

 private:
  Readings readings_;
  std::set<std::string> seen_;
  std::string lastLabel_;
};

std::vector<std::string> lockCopiesOf(int level,
                                      const std::function<void(LevelHost&)>& seed = nullptr) {
  Walkthrough w(level, HostKind::Double);
  LockCopies copies;
  w.afterEachCommand([&](const std::string&) {
    if (seed) seed(w.host());
    copies.look(w.host());
  });
  w.playRest();
  return copies.faults();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

class LockCopiesRead : public ::testing::TestWithParam<int> {};

// Copies that cannot rest on their lock's faces, by level: each has a code of its own that reads
// as its lock's on wheels numbered from further on, and its wheels stop on their last face rather
// than wrap and start on their first, so none of them can stand on the 1 its lock rests on.
// Level 4's second clip of its zoom21 lock (2 5 2 1, read 7 10 7 6 from 6) and level 10's
// six-toggle twin in main10 (2 1 1 2 2 1, read 3 2 2 3 3 2 from 2).
const std::map<int, std::set<std::string>> kCannotRestAlike = {
    {4,
     {"lock num10_Corrected at rest: Symbol68copy2_280 in zoom21 reads \"1 1 1 1\"; "
      "Symbol68copy_50 in zoom38 reads \"6 6 6 6\";"}},
    {10,
     {"lock num10_Corrected at rest: ujn8u_476 in main10 reads \"2 2 2 2 2 2\"; "
      "ujn8ucopy_511 in zoom25 reads \"1 1 1 1 1 1\";"}},
};

TEST_P(LockCopiesRead, alike_in_every_view_at_rest_and_once_open) {
  std::vector<std::string> faults;
  const auto known = kCannotRestAlike.find(GetParam());
  for (const std::string& f : lockCopiesOf(GetParam()))
    if (known == kCannotRestAlike.end() || !known->second.count(f)) faults.push_back(f);
  EXPECT_EQ(joined(faults), "");
}

INSTANTIATE_TEST_SUITE_P(levels_audit_lock_copies, LockCopiesRead,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

// Level 7's first lock, its room copy in main1 drawn with its first wheel's faces numbered one
// on (the wheel stands where it stood, its badge reads another digit): that lock is named, at
// rest, with both readings, and nothing else.
TEST(levels_audit_lock_copies, names_a_room_copy_that_rests_on_other_digits) {
  bool seeded = false;
  const std::vector<std::string> found = lockCopiesOf(7, [&](LevelHost& host) {
    if (host.label() != "main1" || host.logic().state().flag("num1_Corrected")) return;
    eachLock(host.logic(), [&](engine::CodeLock& lock) {
      if (lock.row().symbol != "Symbol9_178") return;
      if (auto w = lock.getChildByName("N1")) {
        w->setFaces({}, 2);
        seeded = true;
      }
    });
  });
  ASSERT_TRUE(seeded) << "the walkthrough never showed main1 with lock 1 shut";
  ASSERT_EQ(found.size(), 1u) << joined(found);
  EXPECT_NE(found[0].find("lock num1_Corrected at rest:"), std::string::npos) << found[0];
  EXPECT_NE(found[0].find("Symbol9_178 in main1"), std::string::npos) << found[0];
  EXPECT_NE(found[0].find("Symbol9copy_311 in zoom1"), std::string::npos) << found[0];
}

}  // namespace
}  // namespace lf::leveltest
