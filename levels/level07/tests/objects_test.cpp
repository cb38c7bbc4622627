// Level 7's objects and hints at chosen points of its walkthrough: a dial lock's own start face,
// its wrap and its clue gate; the diamond panel's filling and its completion, also when cut
// off; the phone's inner view, whose close asks for no hint of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "levels/level07/logic.h"
#include "tests/levels/level_double.h"
#include "tests/levels/walkthrough.h"

namespace lf::level07test {
namespace {

class Level7Run : public leveltest::LevelRunOf<level07::GameMc_7, 7> {
 public:
  using LevelRunOf::LevelRunOf;
  auto& shell() { return h().asDouble()->shell(); }
};

std::string taps(const std::string& path, int n) {
  std::string s;
  for (int k = 0; k < n; ++k) s += "tap " + path + "\n";
  return s;
}

// Lock 5 starts its dials on 10; a tap on the tenth face shows the first. The right code before
// its clue is seen opens nothing, also on its handle; once the clue is seen, the handle opens it.
TEST(level07_objects, a_lock_starts_on_its_own_face_wraps_and_waits_for_its_clue) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("stick"));
  ASSERT_TRUE(r.run("tap game.zoom11\nadvance 100\nassert-frame game.lock.N1 10\n"
                    "assert-frame game.lock.N3 10\ntap game.lock.N1\nassert-frame game.lock.N1 1\n" +
                    taps("game.lock.N1", 1) + taps("game.lock.N2", 1) + taps("game.lock.N3", 9) +
                    "assert-frame game.lock.N1 2\nassert-frame game.lock.N3 9\n"
                    "tap game.lock.lockMc\nadvance 1500\nassert-saved num5_Corrected false\n"));
  // Left and entered again: the dials are back on their start face.
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\ntap game.zoom11\nadvance 100\n"
                    "assert-frame game.lock.N2 10\n"));
  r.data().Clue_saw[5].save(true);
  ASSERT_TRUE(r.run(taps("game.lock.N1", 2) + taps("game.lock.N2", 1) + taps("game.lock.N3", 9) +
                    "assert-saved num5_Corrected false\ntap game.lock.lockMc\nadvance 1500\n"
                    "assert-saved num5_Corrected true\nassert-visible game.lock.oc true\n"));
}

// The diamonds go into the places in order, one per drop, the count going down; the eighth
// completes the panel: two progress steps and task 2. Left within the half second, the panel
// completes on the next entry, its steps taken once.
TEST(level07_objects, the_panel_fills_in_order_and_completes_once_also_when_left) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("diamond8"));
  const int pcount = r.data().pcount;
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom24\nadvance 100\n"
                    "drag-item 17 game.pinkAnim.hitMc\nadvance 100\n"
                    "drag-item 17 game.pinkAnim.hitMc\nadvance 100\n"
                    "drag-item 17 game.pinkAnim.hitMc\nadvance 100\n"
                    "assert-saved pinkhit3 true\nassert-saved pinkhit4 false\n"
                    "assert-saved Gobj2 5\nassert-text game.mcContent.mcContainer.i1.txt 5\n"));
  for (int k = 0; k < 5; ++k)
    ASSERT_TRUE(r.run("drag-item 17 game.pinkAnim.hitMc\nadvance 20\n"));
  // Gone before the half second: nothing more happens there.
  ASSERT_TRUE(r.run("assert-saved pinksolved1 true\nassert-strip\ntap game.downbtn\nadvance 3000\n"
                    "assert-saved task2 false\n"));
  EXPECT_EQ(r.data().pcount, pcount);
  ASSERT_TRUE(r.run("tap game.zoom24\nadvance 100\nassert-frame game.pinkAnim 63\n"
                    "assert-saved task2 true\nassert-visible game.taskcompl true\n"));
  EXPECT_EQ(r.data().pcount, pcount + 10);
  // Entered again: the panel stays complete and counts nothing twice.
  ASSERT_TRUE(r.run("tap game.taskcompl.btclose\nadvance 100\n"));
  EXPECT_EQ(r.data().pcount, pcount + 10);
}

// The input lock outlasts the releases of the level's animations: with `mckk` set, the panel's
// completion, which ends by switching input on, leaves it off; once the lock is cleared the next
// release switches it on.
TEST(level07_objects, the_input_lock_keeps_input_off_through_an_animation_end) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("diamond8"));
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom24\nadvance 100\n"));
  r.data().mckk = true;
  for (int k = 0; k < 8; ++k)
    ASSERT_TRUE(r.run("drag-item 17 game.pinkAnim.hitMc\nadvance 100\n"));
  ASSERT_TRUE(r.run("advance 3000\nassert-saved task2 true\n"));
  EXPECT_FALSE(r.mc().mouseEnabled());
  r.data().mckk = false;
  r.data().enabletrue();
  EXPECT_TRUE(r.mc().mouseEnabled());
}

// A pick-up while the first pendrive's inner view is open: the held items move on one slot and
// the pendrive's hidden slot stays hidden in its new place; the close shows what is left there.
TEST(level07_objects, a_pick_up_in_an_inner_view_keeps_the_opened_item_hidden) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("phone"));
  ASSERT_TRUE(r.run("assert-strip 14 2 1 3\ntap-item 1\nadvance 100\nassert-label game iner3\n"
                    "assert-visible game.mcContent.mcContainer.i3 false\n"
                    "tap game.B.mc\nadvance 1000\ntap game.B.oc\nadvance 2500\n"
                    "assert-frame game.mcContent.mcContainer.i4 1\n"
                    "assert-visible game.mcContent.mcContainer.i4 false\n"
                    "assert-visible game.mcContent.mcContainer.i3 true\n"
                    "tap game.closeBtn\nadvance 100\nassert-strip 16 14 2 3\n"));
  EXPECT_EQ(r.mc().lastobj, "i4");
}

// A game whose tasks were all shown goes on to the level end at its start; finished in no time,
// its score is the text the overlay expects, "Infinity".
// Lock 10, tested on its handle, clicks once more as its code passes; the diamonds' count in its
// slot hides while another item is dragged and shows again once it is let go.
TEST(level07_objects, lock10_clicks_as_it_passes_and_a_drag_hides_the_count) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("white"));
  ASSERT_TRUE(r.run("tap game.zoom20\nadvance 100\ndial game.lock N 4 2 1 3 2\n"));
  auto& sound = r.h().asDouble()->sound();
  auto clicks = [&sound] {
    auto p = sound.played();
    return std::count(p.begin(), p.end(), std::string("ClickSnd1"));
  };
  sound.clearEvents();
  ASSERT_TRUE(r.run("tap game.lock.lockMc\n"));
  EXPECT_TRUE(r.run("assert-saved num10_Corrected true\n"));
  EXPECT_EQ(clicks(), 1);
  ASSERT_TRUE(r.run("advance 1500\ntap game.lock.oc\nadvance 1000\nassert-strip 5 17\n"
                    "assert-visible game.mcContent.mcContainer.i2.txt true\n"
                    "press game.mcContent.mcContainer.i1\nmove 300 200\nadvance 50\n"
                    "assert-visible game.mcContent.mcContainer.i2.txt false\n"
                    "release game.downbtn\nadvance 50\n"
                    "assert-visible game.mcContent.mcContainer.i2.txt true\nassert-strip 5 17\n"));
}

// Lock 1 in zoom1 clicks twice on the turn that passes its code (the turn, then the pass) and
// opens its handle; entered again solved, the handle stands open.
TEST(level07_objects, lock1_clicks_twice_as_it_passes_and_keeps_its_handle_open) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("lock6"));
  // From the start face 6: N1 to 1, N2 to 3, N3 to 2, N4 to 5, N5 one short of 4.
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom1\nadvance 100\n"
                    "assert-frame game.lock.N5 6\n" +
                    taps("game.lock.N1", 5) + taps("game.lock.N2", 7) + taps("game.lock.N3", 6) +
                    taps("game.lock.N4", 9) + taps("game.lock.N5", 7) +
                    "assert-saved num1_Corrected false\nassert-frame game.lock.lockMc 1\n"));
  auto& sound = r.h().asDouble()->sound();
  auto clicks = [&sound] {
    auto p = sound.played();
    return std::count(p.begin(), p.end(), std::string("ClickSnd1"));
  };
  sound.clearEvents();
  ASSERT_TRUE(r.run("tap game.lock.N5\nassert-saved num1_Corrected true\n"
                    "assert-frame game.lock.lockMc 2\n"));
  EXPECT_EQ(clicks(), 2);
  ASSERT_TRUE(r.run("advance 1500\ntap game.downbtn\nadvance 100\ntap game.zoom1\n"
                    "advance 100\nassert-frame game.lock.lockMc 2\n"
                    "assert-visible game.lock.oc true\n"));
}

// With both tasks done the task panel's button says so, though it keeps its second frame.
TEST(level07_objects, the_task_button_says_all_done_once_both_tasks_are) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("panel"));
  ASSERT_TRUE(r.run("tap game.task_mc\nadvance 100\nassert-visible game.taskcompl true\n"
                    "assert-text game.taskcompl.mpan.Tbtn.txt.t \"Tasks in progress\"\n"
                    "tap game.taskcompl.btclose\nadvance 100\n"
                    "drag-item 17 game.pinkAnim.hitMc\nadvance 3100\nassert-saved task2 true\n"
                    "assert-visible game.taskcompl true\nassert-frame game.taskcompl.mpan.Tbtn 2\n"
                    "assert-text game.taskcompl.mpan.Tbtn.txt.t \"All tasks done\"\n"));
}

TEST(level07_end, a_game_ended_at_0_seconds_scores_infinity) {
  leveltest::LevelDouble h(7);
  ASSERT_TRUE(h.startSaved("main1", {"task1", "task2", "task1_show", "task2_show", "task3_show"}))
      << h.error();
  ASSERT_TRUE(h.run("assert-label game finalAnimation\nwait-frame game.endAnimation 47 5000\n"))
      << h.error();
  h.logicAs<level07::GameMc_7>().data().timeCount = 0;
  ASSERT_TRUE(h.run("wait-label game cong 500\nassert-text game.score Infinity\n")) << h.error();
}

// The Phone takes the Pendrive with Card only: the Cable dropped on it first is refused with
// the engine's not-yet words and stays in the strip; an item it never takes (the Hammer) says
// nothing.
TEST(level07_objects, the_phone_says_not_yet_to_the_cable_before_the_card) {
  for (const auto& [item, saysNotYet] : {std::pair{2, true}, std::pair{3, false}}) {
    SCOPED_TRACE(item);
    Level7Run r;
    ASSERT_TRUE(r.playTo("phone"));
    ASSERT_TRUE(r.run("tap-item 14\nadvance 100\nassert-label game iner5\nadvance 3000\n"
                      "drag-item " + std::to_string(item) + " game.PAnim.f\nadvance 500\n"
                      "assert-saved i26_Hit false\n"));
    const auto* shown = r.mc().messageShown();
    EXPECT_EQ(shown && shown->words == engine::kNotYetWords, saysNotYet);
    ASSERT_TRUE(r.run("tap game.closeBtn\nadvance 100\nassert-strip 14 2 1 3\n"));
  }
}

// An item hint asked in zoom1 (the pendrive, id 3) and then the phone's inner view opened and
// closed: the close asks for nothing and shows no hint. A hint asked in the phone's view for an
// item opened elsewhere goes back to that view first and marks the item there.
TEST(level07_hints, closing_the_phone_view_asks_for_no_earlier_hint) {
  Level7Run r;
  ASSERT_TRUE(r.playTo("phone"));
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom1\nadvance 100\n"));
  r.h().beforeHint();
  ASSERT_TRUE(r.run("tap game.hint_btn\n"));
  ASSERT_TRUE(r.h().payHint(3, 1));
  ASSERT_TRUE(r.run("advance 50\nassert-marked 1\n"));
  const size_t asked = r.shell().hintRequests.size();
  ASSERT_TRUE(r.run("tap-item 14\nadvance 100\nassert-label game iner5\ntap game.closeBtn\n"
                    "advance 1500\nassert-label game zoom1\n"));
  EXPECT_EQ(r.shell().hintRequests.size(), asked);
  EXPECT_FALSE(r.shell().hintPanelShown());
  EXPECT_EQ(r.mc().hintMarker(), nullptr);
  // Asked inside the phone's view: the first pendrive, opened from zoom1.
  ASSERT_TRUE(r.run("tap-item 14\nadvance 100\n"));
  r.h().beforeHint();
  ASSERT_TRUE(r.run("tap game.hint_btn\n"));
  ASSERT_TRUE(r.h().payHint(61, 1));
  ASSERT_TRUE(r.run("advance 50\nassert-label game zoom1\nassert-marked 1\n"));
}

}  // namespace
}  // namespace lf::level07test
