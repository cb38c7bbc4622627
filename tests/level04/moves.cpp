/*
 * Plays level 4 from its start scene to "cong" as scripted taps and drags, checking the level's
 * state along the way. `newGame`, `firstHalf` and `secondHalf` run in that order on one LevelRun,
 * since each relies on the scene and strip the one before left. `Player` turns a move into a
 * script line followed by an advance of the clock and hands back an assertion result. A failed
 * ASSERT leaves only the function it stands in, so callers test HasFatalFailure between the parts.
 * `capture` and `expectResumed` compare the state on both sides of a resume.
 */
#include "tests/level04/moves.h"

#include <utility>

namespace lf::level04test {

namespace {

std::string mcPath(std::string_view p) { return std::string(kLevelMc) + "." + std::string(p); }

// `flag` must name a lock that findLock knows, because the result is dereferenced at once.
const level04::LockSpec& lock(std::string_view flag) { return *level04::findLock(flag); }

using K = level04::HintKind;

}  // namespace

// ---------------------------------------------------------------- the strip

int slotOf(level04::GameMc_4& m, int item) {
  // Slots count from 1, which leaves 0 free to mean that the item is not in the strip. A slot's
  // current frame is the number of the item it shows; `placed` tells whether that frame counts.
  for (int k = 1; k <= m.inventaryitemcount; ++k) {
    auto s = m.slot(k);
    if (s && m.placed[static_cast<size_t>(k)] && s->currentFrame() == item) return k;
  }
  return 0;
}

std::vector<int> stripOf(level04::GameMc_4& m) {
  std::vector<int> frames;
  for (int k = 1; k <= m.inventaryitemcount; ++k) {
    auto s = m.slot(k);
    // Stricter than `slotOf`: the slot must also be visible. The frames come out in slot order, so
    // the two needles taken one after the other give {1, 2}.
    if (s && s->visible() && m.placed[static_cast<size_t>(k)]) frames.push_back(s->currentFrame());
  }
  return frames;
}

// ---------------------------------------------------------------- the player's input

::testing::AssertionResult Player::ok(bool r) {
  if (r) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << r_.error() << " (in " << r_.label() << ")";
}

::testing::AssertionResult Player::tap(std::string_view path, double thenMs) {
  return ok(r_.run("tap " + mcPath(path) + "\nadvance " + std::to_string(thenMs)));
}

::testing::AssertionResult Player::drag(int item, std::string_view target, double thenMs) {
  // The slot is looked up at each move, so the moves name items and need not know where in the
  // strip an item stands.
  int k = r_.slotOf(item);
  if (k == 0) return ::testing::AssertionFailure() << "item " << item << " is not in the strip";
  return ok(r_.run("drag " + mcPath("mcContent.mcContainer.i" + std::to_string(k)) + " " +
                   mcPath(target) + "\nadvance " + std::to_string(thenMs)));
}

::testing::AssertionResult Player::press(int item) {
  int k = r_.slotOf(item);
  if (k == 0) return ::testing::AssertionFailure() << "item " << item << " is not in the strip";
  return tap("mcContent.mcContainer.i" + std::to_string(k));
}

::testing::AssertionResult Player::dial(const std::string& lockPath, const level04::LockSpec& def,
                                        int placement) {
  // `placement` is an index into the lock's placements, each with its own code. In the moves
  // below, locks dialled with 0 only need time to open, while those dialled with 1 also need a tap
  // on their `lock1`.
  const auto& code = def.placements[static_cast<size_t>(placement)].code;
  for (int k = 1; k <= def.wheels; ++k) {
    std::string wheel = (def.wheel == 'B' ? "C" : "N") + std::to_string(k);
    // A wheel is taken to stand at 1, so a digit 4 takes three taps and a digit 1 takes none.
    // Dialling a lock whose wheels were already turned would end on other digits. The taps advance
    // the clock by 0 ms, leaving the wait for the opening to the caller.
    for (int t = 1; t < code[static_cast<size_t>(k - 1)]; ++t)
      if (auto r = tap(lockPath + "." + wheel, 0); !r) return r;
  }
  return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- hints and resumes

::testing::AssertionResult expectHint(LevelRun& r, const HintExpect& e) {
  // The press and its payment come first; what the level shows is checked only once the hint is
  // settled.
  if (auto paid = r.payHint(e); !paid) return paid;
  auto& mc = r.mc();
  auto shown = [&](const char* clip, int frame) -> ::testing::AssertionResult {
    auto c = mc.clip(clip);
    if (!c || !c->visible())
      return ::testing::AssertionFailure() << clip << " is not shown in " << r.label();
    // Frame 0 stands for any frame, as clip frames start at 1.
    if (frame && c->currentFrame() != frame)
      return ::testing::AssertionFailure()
             << clip << " at frame " << c->currentFrame() << ", want " << frame;
    return ::testing::AssertionSuccess();
  };
  switch (e.kind) {
    case K::RoomPath:
      return shown("BGHintpath_mc", e.frame);
    case K::Inventory:
      // For this kind `frame` holds the marked item's number, not a clip frame: {K::Inventory, 9,
      // 90} wants item 9 marked.
      if (mc.invDisNo != e.frame)
        return ::testing::AssertionFailure() << "marks item " << mc.invDisNo;
      return shown("InvenHintpath_mc", 0);
    case K::Card:
      return shown("mcHintContainer", e.frame);
    case K::Pointer:
      return shown("FreeZoomHintpath_mc", e.frame);
    case K::BackButton:
      return shown("DownHintpath_mc", 0);
  }
  return ::testing::AssertionFailure();
}

StateSnapshot capture(LevelRun& r) {
  StateSnapshot s;
  // Only persisted fields are kept, since the others are not expected to survive a resume. They
  // are stored as text, so a mismatch prints readable values.
  for (const auto* f : r.data().fields())
    if (f->persisted()) s.fields[f->name()] = f->value().debugString();
  s.strip = r.strip();
  s.label = r.label();
  return s;
}

// Both snapshots are taken by value because fields are erased from them. The two hint lists must
// read null after the resume, whatever they held before, and are then dropped from both sides so
// that the final comparison covers the rest.
void expectResumed(StateSnapshot before, StateSnapshot after) {
  EXPECT_EQ(after.label, before.label);
  EXPECT_EQ(after.strip, before.strip);
  for (const char* unused : {"arrShownHint", "invShownHint"}) {
    EXPECT_EQ(after.fields[unused], "null") << unused;
    before.fields.erase(unused);
    after.fields.erase(unused);
  }
  EXPECT_EQ(after.fields, before.fields);
}

// ---------------------------------------------------------------- the moves

void newGame(LevelRun& r) {
  Player p(r);
  ASSERT_EQ(r.label(), "start");
  ASSERT_TRUE(p.tap("playbtn"));
  ASSERT_EQ(r.label(), "inst");
  ASSERT_TRUE(p.tap("backbtn", 50));
  ASSERT_EQ(r.label(), "main1");
  // A fresh game opens the task panel over the first room.
  ASSERT_TRUE(r.mc().clip("taskcompl")->visible());
  ASSERT_TRUE(p.closeTasks());
}

void firstHalf(LevelRun& r, bool hints) {
  Player p(r);
  if (hints) {
    // The values are the hint's kind, the frame to expect and the hint number to be charged: here
    // 3501, with 0 marking a free hint.
    ASSERT_TRUE(expectHint(r, {K::RoomPath, 1, 3501}));
    if (r.canSnapshot()) {
      EXPECT_TRUE(r.snapshot("level04_main1_hint.png")) << r.error();
    }
  }
  ASSERT_TRUE(p.go("zoom52"));
  if (hints) {
    ASSERT_TRUE(expectHint(r, {K::Pointer, 5, 0}));
  }
  ASSERT_TRUE(p.take("smallNeedle.oc"));
  ASSERT_TRUE(p.take("bigNeedle.oc"));
  EXPECT_EQ(r.strip(), (std::vector<int>{1, 2}));
  ASSERT_TRUE(p.go("downbtn"));
  EXPECT_FALSE(r.mc().clip("zoom52")->visible());  // both needles taken

  ASSERT_TRUE(p.go("zoom1"));
  if (hints) {
    ASSERT_TRUE(expectHint(r, {K::Pointer, 7, 0}));
  }
  ASSERT_TRUE(p.tap("B.mc", 1000));
  // B has to reach "end" before a needle is dropped on it; the 1000 ms of the tap give it the
  // time.
  ASSERT_EQ(r.mc().clip("B")->currentLabel(), "end");
  ASSERT_TRUE(p.drag(1, "B"));  // the big needle first: a miss
  EXPECT_FALSE(r.data().iHit[1]);
  ASSERT_TRUE(p.drag(2, "B", 1000));
  ASSERT_TRUE(r.data().iHit[2]);
  ASSERT_EQ(r.mc().clip("B")->currentLabel(), "end1");
  // The same drag that missed before now hits, because item 2 has brought B to "end1". It also
  // shows that the miss left item 1 in the strip, or `drag` would fail to find it.
  ASSERT_TRUE(p.drag(1, "B", 2000));
  ASSERT_TRUE(r.data().iHit[1]);
  ASSERT_TRUE(p.go("downbtn"));

  ASSERT_TRUE(p.go("zoom2"));
  if (hints) {
    ASSERT_TRUE(expectHint(r, {K::Card, 2, 200}));
    // Paid once: shown again at once, without a charge.
    ASSERT_TRUE(expectHint(r, {K::Card, 2, 0}));
    ASSERT_TRUE(p.tap("mcHintContainer.btnclose"));
  }
  ASSERT_TRUE(p.dial("lock", lock("num1_Corrected"), 0));
  r.advance(1500);
  ASSERT_TRUE(r.data().numCorrected[1]);
  ASSERT_TRUE(p.take("lock.oc"));
  ASSERT_TRUE(p.go("downbtn"));

  ASSERT_TRUE(p.go("zoom3"));
  // From here each opened thing yields the item for a later one: 3 from the lock of zoom2 opens
  // zoom3, which gives 4 for zoom4, which gives 5 for zoom5.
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
  // The right code is dialled, yet the flag stays false until the body is tapped.
  EXPECT_FALSE(r.data().numCorrected[2]);
  ASSERT_TRUE(p.tap("lock.lock1", 1500));
  ASSERT_TRUE(r.data().numCorrected[2]);
  ASSERT_TRUE(p.take("lock.oc"));  // the battery: task 1
  EXPECT_TRUE(r.data().task1);
  ASSERT_TRUE(r.mc().clip("taskcompl")->visible());
  ASSERT_TRUE(p.closeTasks());
  ASSERT_TRUE(p.go("downbtn"));
  ASSERT_TRUE(p.go("main1"));

  ASSERT_TRUE(p.go("zoom7"));
  ASSERT_TRUE(p.take("phone.oc"));
  ASSERT_TRUE(p.go("downbtn"));
  // Pressing an item in the strip can open a scene of its own, here iner1 for the phone;
  // `closeBtn1` leads back, where zooms use `downbtn`.
  ASSERT_TRUE(p.press(7));
  ASSERT_EQ(r.label(), "iner1");
  if (hints) {
    ASSERT_TRUE(expectHint(r, {K::Pointer, 13, 0}));
  }
  ASSERT_TRUE(p.tap("B.mc", 1000));
  // Item 6 is the battery from the lock of zoom6, so that lock must be opened before the phone's
  // scene is played.
  ASSERT_TRUE(p.drag(6, "B", 3000));
  ASSERT_TRUE(r.data().iHit[6]);
  ASSERT_TRUE(p.go("closeBtn1"));
  ASSERT_EQ(r.label(), "main1");

  ASSERT_TRUE(p.go("zoom8"));
  ASSERT_TRUE(p.dial("lock", lock("num4_Corrected"), 0));
  r.advance(1500);
  EXPECT_EQ(r.slotOf(7), 0);       // the phone is used up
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

// Needs the cable, item 9, that `firstHalf` took last. `skipPuzzle` changes only how the puzzle of
// zoom20 is passed; both ways meet again at frame 23 of puzz11.
void secondHalf(LevelRun& r, bool hints, bool skipPuzzle) {
  Player p(r);
  ASSERT_TRUE(p.go("main3"));
  ASSERT_TRUE(p.go("zoom13"));
  if (hints) {
    ASSERT_TRUE(expectHint(r, {K::Inventory, 9, 90}));
  }
  ASSERT_TRUE(p.drag(9, "B", 2000));
  ASSERT_TRUE(r.data().iHit[9]);
  ASSERT_TRUE(p.go("downbtn"));
  ASSERT_TRUE(p.go("zoom14"));
  ASSERT_TRUE(p.dial("lock", lock("num15_Corrected"), 0));
  r.advance(1500);
  ASSERT_TRUE(p.take("lock.oc"));  // the lever
  ASSERT_TRUE(p.go("downbtn"));
  ASSERT_TRUE(p.go("zoom15"));
  ASSERT_TRUE(p.drag(13, "B", 3500));
  ASSERT_EQ(r.mc().clip("B")->currentLabel(), "end");
  // This lock's wheels sit on B itself, and they are dialled only after the lever has brought B to
  // "end".
  ASSERT_TRUE(p.dial("B", lock("num12_Corrected"), 1));
  ASSERT_TRUE(p.tap("B.lock1", 1500));
  ASSERT_TRUE(p.take("B.oc"));  // the battery
  ASSERT_TRUE(p.go("downbtn"));

  ASSERT_TRUE(p.go("bmain2"));
  ASSERT_TRUE(p.go("zoom16"));
  ASSERT_TRUE(p.take("dog.oc"));
  ASSERT_TRUE(p.go("downbtn"));
  ASSERT_TRUE(p.press(15));
  ASSERT_EQ(r.label(), "iner4");
  ASSERT_TRUE(p.tap("B.mc", 1000));
  // Item 14 is the battery just taken in zoom15; the dog's scene has to be opened from the strip
  // before it can be dropped there.
  ASSERT_TRUE(p.drag(14, "B", 2500));
  ASSERT_TRUE(r.data().iHit[14]);
  ASSERT_TRUE(p.go("closeBtn1"));
  ASSERT_TRUE(p.go("zoom17"));
  ASSERT_TRUE(p.dial("lock", lock("num7_Corrected"), 1));
  ASSERT_TRUE(p.tap("lock.lock1", 1500));
  ASSERT_TRUE(p.take("lock.oc"));  // the paper with the arrows
  ASSERT_TRUE(p.go("downbtn"));
  ASSERT_TRUE(p.press(16));
  ASSERT_EQ(r.label(), "iner5");
  EXPECT_TRUE(r.data().arrow_Seen);
  ASSERT_TRUE(p.go("closeBtn1"));
  ASSERT_TRUE(p.go("bmain3"));
  // Entered and left without taking anything, as are zoom22, zoom23 and zoom24 later on.
  ASSERT_TRUE(p.go("zoom18"));
  ASSERT_TRUE(p.go("downbtn"));
  ASSERT_TRUE(p.go("zoom19"));
  ASSERT_TRUE(p.dial("lock", lock("num9_Corrected"), 0));
  r.advance(1500);
  ASSERT_TRUE(p.take("lock.oc"));  // the mobile: task 2
  EXPECT_TRUE(r.data().task2);
  ASSERT_TRUE(p.closeTasks());
  ASSERT_TRUE(p.go("downbtn"));
  ASSERT_TRUE(p.press(17));
  ASSERT_EQ(r.label(), "iner6");
  ASSERT_TRUE(p.tap("mobile.mc", 1000));
  ASSERT_TRUE(r.data().M_Move);
  ASSERT_TRUE(p.go("closeBtn1"));

  ASSERT_TRUE(p.go("zoom20"));
  ASSERT_TRUE(r.mc().clip("skip")->visible());
  if (hints) {
    ASSERT_TRUE(expectHint(r, {K::Card, 10, 1000}));
    if (r.canSnapshot()) {
      EXPECT_TRUE(r.snapshot("level04_zoom20_card.png")) << r.error();
    }
    ASSERT_TRUE(p.tap("mcHintContainer.btnclose"));
  }
  if (skipPuzzle) {
    ASSERT_TRUE(r.skipSwapPuzzle());
    // Charged: the skip plays the solved animation.
    EXPECT_TRUE(r.data().skipee);
    EXPECT_TRUE(r.data().D1_Move);
    EXPECT_FALSE(r.mc().clip("skip")->visible());
    r.advance(1500);
  } else {
    // A refused move first: 4 then 1 is not allowed.
    ASSERT_TRUE(p.tap("puzz11.M4", 0));
    ASSERT_TRUE(p.tap("puzz11.M1", 300));
    // Frame 3 is what M1 must show after the refusal. The solution below starts with the same two
    // pieces tapped the other way round, 1 then 4, so the order within a pair matters.
    EXPECT_EQ(r.mc().clip("puzz11.M1")->currentFrame(), 3);
    // Eight pairs, played in this order. The first tap of a pair gets no time and the second gets
    // 300 ms, so one move is over before the next begins. D1_Move is checked right after the last
    // pair, before the solved animation has had its 1500 ms.
    for (auto [a, b] :
         {std::pair{1, 4}, {4, 6}, {5, 7}, {7, 10}, {8, 6}, {9, 11}, {6, 9}, {6, 3}}) {
      ASSERT_TRUE(p.tap("puzz11.M" + std::to_string(a), 0));
      ASSERT_TRUE(p.tap("puzz11.M" + std::to_string(b), 300));
    }
    EXPECT_TRUE(r.data().D1_Move);
    EXPECT_FALSE(r.data().skipee);
    r.advance(1500);
  }
  EXPECT_EQ(r.mc().clip("puzz11")->currentFrame(), 23);
  EXPECT_EQ(r.slotOf(17), 0);        // the mobile is used up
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
    ASSERT_TRUE(expectHint(r, {K::Inventory, 18, 180}));
  }
  ASSERT_TRUE(p.drag(18, "B", 1000));
  ASSERT_TRUE(r.data().iHit[18]);
  // Dropping the fuse reveals the clue, and only then is the code of this lock dialled.
  ASSERT_TRUE(r.mc().clip("B.clue_mc")->visible());
  if (hints && r.canSnapshot()) {
    EXPECT_TRUE(r.snapshot("level04_zoom21_lock.png")) << r.error();
  }
  ASSERT_TRUE(p.dial("B", lock("num10_Corrected"), 0));
  r.advance(1500);
  ASSERT_TRUE(p.take("B.oc"));  // the key
  ASSERT_TRUE(p.go("downbtn"));
  // With the key taken, the way into zoom21 is hidden, as zoom52 was once both needles were gone.
  EXPECT_FALSE(r.mc().clip("zoom21")->visible());

  ASSERT_TRUE(p.go("zoom25"));
  ASSERT_TRUE(p.drag(19, "B.f", 100));
  ASSERT_TRUE(r.data().iHit[19]);
  // No input is sent in these 3000 ms: the doors play by themselves. The 100 ms before were just
  // enough to check the hit on its own.
  r.advance(3000);
  // The door of zoom25 sent the clip to main1, whose door opened and ended the play.
  ASSERT_EQ(r.label(), "main1");
  EXPECT_TRUE(r.data().finaldoor);
  EXPECT_TRUE(r.data().finaldoor1);
  EXPECT_TRUE(r.data().task3);
  // One fixed total for each way through: hints paid or not, puzzle solved or skipped. A change to
  // the moves that alters this count needs the number changed too.
  EXPECT_EQ(r.data().pcount.get(), 104);
  EXPECT_FALSE(r.mc().clip("zoom25")->visible());
  ASSERT_TRUE(r.mc().clip("taskcompl")->visible());
  // The clip waits at main1 while the panel is open; closing it is what starts the final
  // animation.
  ASSERT_TRUE(p.closeTasks());
  EXPECT_EQ(r.label(), "finalAnimation");  // the level-end animation
  r.advance(2900);
  ASSERT_EQ(r.label(), "cong");
  // The complete frame empties the record.
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
}

}  // namespace lf::level04test
