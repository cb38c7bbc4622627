// Level 4 played from its start screen to its exit through the stage's real input path: every
// code lock dialled by taps, the swap puzzle solved by moves (or skipped for coins), items
// dragged onto their targets, a save and resume in the middle, and hints asked at chosen points.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "levels/level04/hints.h"
#include "levels/level04/locks.h"
#include "tests/level04/harness.h"

namespace lf::level04test {
namespace {

std::string mcPath(std::string_view p) { return std::string(kMc) + "." + std::string(p); }

// Drives the level the way a player does; every step fails the test with the script's reason.
class Player {
 public:
  explicit Player(Level4Harness& h) : h_(h) {}

  ::testing::AssertionResult ok(bool r) {
    if (r) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << h_.error() << " (in " << h_.label() << ")";
  }
  ::testing::AssertionResult tap(std::string_view path, double thenMs = 100) {
    return ok(h_.run("tap " + mcPath(path) + "\nadvance " + std::to_string(thenMs)));
  }
  // A tap that takes an item: the fly-in takes 2.3 s.
  ::testing::AssertionResult take(std::string_view path) { return tap(path, 2500); }
  ::testing::AssertionResult go(std::string_view hotSpot) { return tap(hotSpot, 100); }
  ::testing::AssertionResult drag(int item, std::string_view target, double thenMs = 100) {
    int k = h_.slotOf(item);
    if (k == 0) return ::testing::AssertionFailure() << "item " << item << " is not in the strip";
    return ok(h_.run("drag " + mcPath("mcContent.mcContainer.i" + std::to_string(k)) + " " +
                     mcPath(target) + "\nadvance " + std::to_string(thenMs)));
  }
  // Presses an inner-view item in the strip.
  ::testing::AssertionResult press(int item) {
    int k = h_.slotOf(item);
    if (k == 0) return ::testing::AssertionFailure() << "item " << item << " is not in the strip";
    return tap("mcContent.mcContainer.i" + std::to_string(k));
  }
  // Turns each wheel from position 1 to the code (`wheel` N or the buttons C of a B lock).
  ::testing::AssertionResult dial(const std::string& lock, const level04::LockSpec& def,
                                  int placement) {
    const auto& code = def.placements[static_cast<size_t>(placement)].code;
    for (int k = 1; k <= def.wheels; ++k) {
      std::string wheel = (def.wheel == 'B' ? "C" : "N") + std::to_string(k);
      for (int t = 1; t < code[static_cast<size_t>(k - 1)]; ++t)
        if (auto r = tap(lock + "." + wheel, 0); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult closeTasks() { return tap("taskcompl.btclose", 100); }

 private:
  Level4Harness& h_;
};

const level04::LockSpec& lock(std::string_view flag) { return *level04::findLock(flag); }

// What a hint press should show.
struct HintExpect {
  level04::HintKind kind;
  int frame;
  int charge;  // 0: free, no charge asked
};

// Presses the hint button and checks what it shows; a charged hint is paid first (unless its
// id was paid before).
::testing::AssertionResult expectHint(Level4Harness& h, Player& p, const HintExpect& e) {
  size_t before = h.shell().hintRequests.size();
  if (auto r = p.tap("hint_btn", 50); !r) return r;
  bool asked = h.shell().hintRequests.size() > before;
  if (e.charge == 0 && asked) return ::testing::AssertionFailure() << "a free hint was charged";
  if (e.charge != 0 && asked) {
    const auto& req = h.shell().hintRequests.back();
    if (req.level != 4 || req.hintNumber != e.charge || req.kind != level04::comeIdOf(e.kind))
      return ::testing::AssertionFailure()
             << "charged " << req.hintNumber << " kind " << req.kind << ", want " << e.charge;
    h.shell().answerHint(true);
    h.advance(700);  // the coin flight
  }
  auto& mc = h.mc();
  auto shown = [&](const char* clip, int frame) -> ::testing::AssertionResult {
    auto c = mc.clip(clip);
    if (!c || !c->visible())
      return ::testing::AssertionFailure() << clip << " is not shown in " << h.label();
    if (frame && c->currentFrame() != frame)
      return ::testing::AssertionFailure()
             << clip << " at frame " << c->currentFrame() << ", want " << frame;
    return ::testing::AssertionSuccess();
  };
  switch (e.kind) {
    case level04::HintKind::RoomPath:
      return shown("BGHintpath_mc", e.frame);
    case level04::HintKind::Inventory:
      if (mc.invDisNo != e.frame)
        return ::testing::AssertionFailure() << "marks item " << mc.invDisNo;
      return shown("InvenHintpath_mc", 0);
    case level04::HintKind::Card:
      return shown("mcHintContainer", e.frame);
    case level04::HintKind::Pointer:
      return shown("FreeZoomHintpath_mc", e.frame);
    case level04::HintKind::BackButton:
      return shown("DownHintpath_mc", 0);
  }
  return ::testing::AssertionFailure();
}

using K = level04::HintKind;

// Everything of the state that a resume must bring back.
struct Snapshot {
  std::map<std::string, std::string> fields;
  std::vector<int> strip;
  std::string label;
};
Snapshot capture(Level4Harness& h) {
  Snapshot s;
  for (const auto* f : h.data().fields())
    if (f->persisted()) s.fields[f->name()] = f->value().debugString();
  s.strip = h.strip();
  s.label = h.label();
  return s;
}

// Leaves the level through the shell, restarts the app (the record comes back from the range
// file on disk), loads the level and continues the saved game.
::testing::AssertionResult saveAndResume(Level4Harness& h, Player& p) {
  h.shell().MainMenu();
  if (h.loaded()) return ::testing::AssertionFailure() << "the level is still loaded";
  h.restartApp();
  h.load();
  if (auto r = p.tap("continuebtn", 10); !r) return r;
  return ::testing::AssertionSuccess();
}

class level04_playthrough : public ::testing::Test {
 protected:
  Level4Harness h;
  Player p{h};

  void startFresh() {
    h.load();
    ASSERT_EQ(h.label(), "start");
    ASSERT_TRUE(p.tap("playbtn"));
    ASSERT_EQ(h.label(), "inst");
    ASSERT_TRUE(p.tap("backbtn", 50));
    ASSERT_EQ(h.label(), "main1");
    // A fresh game opens the task panel over the first room.
    ASSERT_TRUE(h.mc().clip("taskcompl")->visible());
    ASSERT_TRUE(p.closeTasks());
  }

  // From main1 to the cable (the first half), with hints on the way.
  void firstHalf(bool hints) {
    if (hints) {
      ASSERT_TRUE(expectHint(h, p, {K::RoomPath, 1, 3501}));
      if (Level4Harness::canSnapshot()) {
        EXPECT_TRUE(h.snapshot("level04_main1_hint.png")) << h.error();
      }
    }
    ASSERT_TRUE(p.go("zoom52"));
    if (hints) {
      ASSERT_TRUE(expectHint(h, p, {K::Pointer, 5, 0}));
    }
    ASSERT_TRUE(p.take("smallNeedle.oc"));
    ASSERT_TRUE(p.take("bigNeedle.oc"));
    EXPECT_EQ(h.strip(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(p.go("downbtn"));
    EXPECT_FALSE(h.mc().clip("zoom52")->visible());  // both needles taken

    ASSERT_TRUE(p.go("zoom1"));
    if (hints) {
      ASSERT_TRUE(expectHint(h, p, {K::Pointer, 7, 0}));
    }
    ASSERT_TRUE(p.tap("B.mc", 1000));
    ASSERT_EQ(h.mc().clip("B")->currentLabel(), "end");
    ASSERT_TRUE(p.drag(1, "B"));  // the big needle first: a miss
    EXPECT_FALSE(h.data().iHit[1]);
    ASSERT_TRUE(p.drag(2, "B", 1000));
    ASSERT_TRUE(h.data().iHit[2]);
    ASSERT_EQ(h.mc().clip("B")->currentLabel(), "end1");
    ASSERT_TRUE(p.drag(1, "B", 2000));
    ASSERT_TRUE(h.data().iHit[1]);
    ASSERT_TRUE(p.go("downbtn"));

    ASSERT_TRUE(p.go("zoom2"));
    if (hints) {
      ASSERT_TRUE(expectHint(h, p, {K::Card, 2, 200}));
      // Paid once: shown again at once, without a charge.
      size_t asked = h.shell().hintRequests.size();
      ASSERT_TRUE(expectHint(h, p, {K::Card, 2, 0}));
      EXPECT_EQ(h.shell().hintRequests.size(), asked);
      ASSERT_TRUE(p.tap("mcHintContainer.btnclose"));
    }
    ASSERT_TRUE(p.dial("lock", lock("num1_Corrected"), 0));
    h.advance(1500);
    ASSERT_TRUE(h.data().numCorrected[1]);
    ASSERT_TRUE(p.take("lock.oc"));
    ASSERT_TRUE(p.go("downbtn"));

    ASSERT_TRUE(p.go("zoom3"));
    ASSERT_TRUE(p.drag(3, "B", 1500));
    ASSERT_TRUE(p.take("B.oc"));  // the cutter
    ASSERT_TRUE(p.go("downbtn"));

    ASSERT_TRUE(p.go("main2"));
    ASSERT_TRUE(p.go("zoom4"));
    ASSERT_TRUE(p.drag(4, "B", 2500));
    ASSERT_TRUE(p.take("B.oc"));  // the button
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("zoom5"));
    ASSERT_TRUE(p.drag(5, "B", 1500));
    ASSERT_TRUE(p.go("downbtn"));

    ASSERT_TRUE(p.go("zoom6"));  // the lock tested on a tap on its body
    ASSERT_TRUE(p.dial("lock", lock("num2_Corrected"), 1));
    EXPECT_FALSE(h.data().numCorrected[2]);
    ASSERT_TRUE(p.tap("lock.lock1", 1500));
    ASSERT_TRUE(h.data().numCorrected[2]);
    ASSERT_TRUE(p.take("lock.oc"));  // the battery: task 1
    EXPECT_TRUE(h.data().task1);
    ASSERT_TRUE(h.mc().clip("taskcompl")->visible());
    ASSERT_TRUE(p.closeTasks());
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("main1"));

    ASSERT_TRUE(p.go("zoom7"));
    ASSERT_TRUE(p.take("phone.oc"));
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.press(7));
    ASSERT_EQ(h.label(), "iner1");
    if (hints) {
      ASSERT_TRUE(expectHint(h, p, {K::Pointer, 13, 0}));
    }
    ASSERT_TRUE(p.tap("B.mc", 1000));
    ASSERT_TRUE(p.drag(6, "B", 3000));
    ASSERT_TRUE(h.data().iHit[6]);
    ASSERT_TRUE(p.go("closeBtn1"));
    ASSERT_EQ(h.label(), "main1");

    ASSERT_TRUE(p.go("zoom8"));
    ASSERT_TRUE(p.dial("lock", lock("num4_Corrected"), 0));
    h.advance(1500);
    EXPECT_EQ(h.slotOf(7), 0);       // the phone is used up
    ASSERT_TRUE(p.take("lock.oc"));  // the specs
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("zoom9"));
    ASSERT_TRUE(p.drag(8, "B", 1000));
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("zoom10"));
    ASSERT_TRUE(p.dial("lock", lock("num5_Corrected"), 1));
    ASSERT_TRUE(p.tap("lock.lock1", 1500));
    ASSERT_TRUE(p.take("lock.oc"));  // the cable
    ASSERT_TRUE(p.go("downbtn"));
  }

  // From the cable to the fuse's use, then the exit.
  void secondHalf(bool hints, bool skipPuzzle) {
    ASSERT_TRUE(p.go("main3"));
    ASSERT_TRUE(p.go("zoom13"));
    if (hints) {
      ASSERT_TRUE(expectHint(h, p, {K::Inventory, 9, 90}));
    }
    ASSERT_TRUE(p.drag(9, "B", 2000));
    ASSERT_TRUE(h.data().iHit[9]);
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("zoom14"));
    ASSERT_TRUE(p.dial("lock", lock("num15_Corrected"), 0));
    h.advance(1500);
    ASSERT_TRUE(p.take("lock.oc"));  // the lever
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("zoom15"));
    ASSERT_TRUE(p.drag(13, "B", 3500));
    ASSERT_EQ(h.mc().clip("B")->currentLabel(), "end");
    ASSERT_TRUE(p.dial("B", lock("num12_Corrected"), 1));
    ASSERT_TRUE(p.tap("B.lock1", 1500));
    ASSERT_TRUE(p.take("B.oc"));  // the battery
    ASSERT_TRUE(p.go("downbtn"));

    ASSERT_TRUE(p.go("bmain2"));
    ASSERT_TRUE(p.go("zoom16"));
    ASSERT_TRUE(p.take("dog.oc"));
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.press(15));
    ASSERT_EQ(h.label(), "iner4");
    ASSERT_TRUE(p.tap("B.mc", 1000));
    ASSERT_TRUE(p.drag(14, "B", 2500));
    ASSERT_TRUE(h.data().iHit[14]);
    ASSERT_TRUE(p.go("closeBtn1"));
    ASSERT_TRUE(p.go("zoom17"));
    ASSERT_TRUE(p.dial("lock", lock("num7_Corrected"), 1));
    ASSERT_TRUE(p.tap("lock.lock1", 1500));
    ASSERT_TRUE(p.take("lock.oc"));  // the paper with the arrows
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.press(16));
    ASSERT_EQ(h.label(), "iner5");
    EXPECT_TRUE(h.data().arrow_Seen);
    ASSERT_TRUE(p.go("closeBtn1"));
    ASSERT_TRUE(p.go("bmain3"));
    ASSERT_TRUE(p.go("zoom18"));
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("zoom19"));
    ASSERT_TRUE(p.dial("lock", lock("num9_Corrected"), 0));
    h.advance(1500);
    ASSERT_TRUE(p.take("lock.oc"));  // the mobile: task 2
    EXPECT_TRUE(h.data().task2);
    ASSERT_TRUE(p.closeTasks());
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.press(17));
    ASSERT_EQ(h.label(), "iner6");
    ASSERT_TRUE(p.tap("mobile.mc", 1000));
    ASSERT_TRUE(h.data().M_Move);
    ASSERT_TRUE(p.go("closeBtn1"));

    ASSERT_TRUE(p.go("zoom20"));
    ASSERT_TRUE(h.mc().clip("skip")->visible());
    if (hints) {
      ASSERT_TRUE(expectHint(h, p, {K::Card, 10, 1000}));
      if (Level4Harness::canSnapshot()) {
        EXPECT_TRUE(h.snapshot("level04_zoom20_card.png")) << h.error();
      }
    }
    if (hints) {
      ASSERT_TRUE(p.tap("mcHintContainer.btnclose"));
    }
    if (skipPuzzle) {
      // Not enough coins: the shell's panel offers coins and does not answer.
      ASSERT_TRUE(p.tap("skip"));
      ASSERT_TRUE(h.shell().pendingSkip.has_value());
      h.advance(1000);
      EXPECT_FALSE(h.data().D1_Move);
      // Charged: the skip plays the solved animation.
      (*h.shell().pendingSkip)(true);
      h.shell().pendingSkip.reset();
      EXPECT_TRUE(h.data().skipee);
      EXPECT_TRUE(h.data().D1_Move);
      EXPECT_FALSE(h.mc().clip("skip")->visible());
      h.advance(1500);
    } else {
      // A refused move first: 4 then 1 is not allowed.
      ASSERT_TRUE(p.tap("puzz11.M4", 0));
      ASSERT_TRUE(p.tap("puzz11.M1", 300));
      EXPECT_EQ(h.mc().clip("puzz11.M1")->currentFrame(), 3);
      for (auto [a, b] :
           {std::pair{1, 4}, {4, 6}, {5, 7}, {7, 10}, {8, 6}, {9, 11}, {6, 9}, {6, 3}}) {
        ASSERT_TRUE(p.tap("puzz11.M" + std::to_string(a), 0));
        ASSERT_TRUE(p.tap("puzz11.M" + std::to_string(b), 300));
      }
      EXPECT_TRUE(h.data().D1_Move);
      EXPECT_FALSE(h.data().skipee);
      h.advance(1500);
    }
    EXPECT_EQ(h.mc().clip("puzz11")->currentFrame(), 23);
    EXPECT_EQ(h.slotOf(17), 0);        // the mobile is used up
    ASSERT_TRUE(p.take("puzz11.oc"));  // the fuse
    ASSERT_TRUE(p.go("downbtn"));

    ASSERT_TRUE(p.go("zoom22"));
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("zoom23"));
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("main1"));
    ASSERT_TRUE(p.go("main2"));
    ASSERT_TRUE(p.go("zoom24"));
    ASSERT_TRUE(p.go("downbtn"));
    ASSERT_TRUE(p.go("main1"));
    ASSERT_TRUE(p.go("zoom21"));
    if (hints) {
      ASSERT_TRUE(expectHint(h, p, {K::Inventory, 18, 180}));
    }
    ASSERT_TRUE(p.drag(18, "B", 1000));
    ASSERT_TRUE(h.data().iHit[18]);
    ASSERT_TRUE(h.mc().clip("B.clue_mc")->visible());
    if (hints && Level4Harness::canSnapshot()) {
      EXPECT_TRUE(h.snapshot("level04_zoom21_lock.png")) << h.error();
    }
    ASSERT_TRUE(p.dial("B", lock("num10_Corrected"), 0));
    h.advance(1500);
    ASSERT_TRUE(p.take("B.oc"));  // the key
    ASSERT_TRUE(p.go("downbtn"));
    EXPECT_FALSE(h.mc().clip("zoom21")->visible());

    ASSERT_TRUE(p.go("zoom25"));
    ASSERT_TRUE(p.drag(19, "B.f", 100));
    ASSERT_TRUE(h.data().iHit[19]);
    h.advance(3000);
    // The door of zoom25 sent the clip to main1, whose door opened and ended the play.
    ASSERT_EQ(h.label(), "main1");
    EXPECT_TRUE(h.data().finaldoor);
    EXPECT_TRUE(h.data().finaldoor1);
    EXPECT_TRUE(h.data().task3);
    EXPECT_EQ(h.data().pcount.get(), 104);
    EXPECT_FALSE(h.mc().clip("zoom25")->visible());
    ASSERT_TRUE(h.mc().clip("taskcompl")->visible());
    ASSERT_TRUE(p.closeTasks());
    h.advance(3000);
    ASSERT_EQ(h.label(), "cong");
    EXPECT_EQ(h.shell().completed, std::vector<int32_t>{4});
    // The complete frame empties the record.
    EXPECT_FALSE(h.record()->has("saved"));
  }
};

TEST_F(level04_playthrough, from_the_start_screen_to_the_exit_with_a_resume_and_hints) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  firstHalf(true);
  ASSERT_FALSE(HasFatalFailure());
  if (Level4Harness::canSnapshot()) {
    EXPECT_TRUE(h.snapshot("level04_main1_half.png")) << h.error();
  }

  // Leave and come back: every saved field, the strip's order, the clock and the scene return.
  h.advance(5000);  // some play time
  Snapshot before = capture(h);
  EXPECT_GT(h.data().timeCount.get(), 0);
  ASSERT_TRUE(saveAndResume(h, p));
  h.advance(10);
  Snapshot after = capture(h);
  EXPECT_EQ(after.label, before.label);
  EXPECT_EQ(after.strip, before.strip);
  // The two unused hint lists are never written: a continued game has none.
  for (const char* unused : {"arrShownHint", "invShownHint"}) {
    EXPECT_EQ(after.fields[unused], "null") << unused;
    before.fields.erase(unused);
    after.fields.erase(unused);
  }
  EXPECT_EQ(after.fields, before.fields);

  secondHalf(true, false);
  ASSERT_FALSE(HasFatalFailure());
  if (Level4Harness::canSnapshot()) {
    EXPECT_TRUE(h.snapshot("level04_cong.png")) << h.error();
  }
}

TEST_F(level04_playthrough, the_swap_puzzle_skipped_for_coins) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  firstHalf(false);
  ASSERT_FALSE(HasFatalFailure());
  secondHalf(false, true);
}

// A game left inside an inner view resumes in the view it was opened from, with the item that
// opened it back in the strip.
TEST_F(level04_playthrough, resume_from_an_inner_view) {
  startFresh();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(p.go("zoom7"));
  ASSERT_TRUE(p.take("phone.oc"));
  ASSERT_TRUE(p.press(7));
  ASSERT_EQ(h.label(), "iner1");
  ASSERT_TRUE(saveAndResume(h, p));
  h.advance(10);
  EXPECT_EQ(h.label(), "zoom7");
  EXPECT_EQ(h.strip(), std::vector<int>{7});
}

}  // namespace
}  // namespace lf::level04test
