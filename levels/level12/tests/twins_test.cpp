// Level 12's twins solved where they stand in the rooms, through the real input path from points
// of its walkthrough: each sets its puzzle's flag, so the close-up shows the puzzle solved; one
// game goes on from the twins of main3, main2 and main1 to the exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level12/logic.h"
#include "platform/display/draw.h"
#include "tests/levels/walkthrough.h"

namespace lf::level12test {
namespace {

using TwinRun = leveltest::LevelRunOf<level12::GameMc_12, 12>;

// The number drawn on the wheel at `path` below the logic clip: its badge, or where it writes
// its face itself (and so draws no badge), that text ("" when it shows none).
std::string badgeOf(TwinRun& r, std::string_view path) {
  const DisplayObject* o = r.mc().lookup(path).get();
  std::string badge = "<not drawn>", face;
  for (const DrawItem& item : buildDrawList(r.h().stage())) {
    if (item.object == o) badge = item.badge;
    if (item.kind == DrawItem::Kind::Text && item.object && item.object->parent() == o)
      face = item.text;
  }
  return badge.empty() ? face : badge;
}

// A twin whose wheels a player turns until their badges read what the clue writes opens, as its
// lock does: the bottle lock's twin in main2 against zoom23's 3 5 2 4, the battery lock's twin in
// main1 against the water's 2 6 5 3 4. Solved, the lock in its close-up shows the same faces.
TEST(level12_twins, a_twin_set_by_its_badges_to_the_clue_opens_as_its_lock) {
  struct Case {
    const char* step;  // ends in the twin's room, the clue seen
    const char* twin;
    std::vector<int> clue;
    const char* flag;
    const char* closeUp;
  };
  const Case cases[] = {{"bottle-clue", "bottleTwin", {3, 5, 2, 4}, "num1_Corrected", "zoom1"},
                        {"water", "batteryTwin", {2, 6, 5, 3, 4}, "num2_Corrected", "zoom3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.twin);
    TwinRun r;
    ASSERT_TRUE(r.playTo(c.step));
    for (size_t k = 0; k < c.clue.size(); ++k) {
      const std::string wheel = std::string(c.twin) + ".N" + std::to_string(k + 1);
      const std::string want = std::to_string(c.clue[k]);
      for (int t = 0; t < 10 && badgeOf(r, wheel) != want; ++t)
        ASSERT_TRUE(r.run("tap game." + wheel + "\n"));
      ASSERT_EQ(badgeOf(r, wheel), want);
    }
    r.h().advance(1000);
    EXPECT_TRUE(r.mc().state().flag(c.flag));
    ASSERT_TRUE(r.run("tap game." + std::string(c.closeUp) + "\nadvance 100\n"));
    for (size_t k = 0; k < c.clue.size(); ++k)
      EXPECT_EQ(badgeOf(r, "lock.N" + std::to_string(k + 1)), std::to_string(c.clue[k]));
  }
}

// The counter panel's twin in main1: 18 taps in order (1 twice, 2 six times, 3 six times, 4 four
// times) once the first clue was seen; a wrong tap starts over. Every tap plays its button's
// press and its click, before the clue is seen too, where it counts nothing.
TEST(level12_twins, counter_twin_takes_the_eighteen_taps_in_order) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("glass"));
  ASSERT_TRUE(r.run("assert-label game main1\n"));
  const int clicks = r.timesPlayed("ClickSnd1");
  ASSERT_TRUE(r.taps("game.counterTwin.S2", 1));
  EXPECT_EQ(r.frame("counterTwin.S2"), 2) << "the button's press before the clue";
  EXPECT_EQ(r.timesPlayed("ClickSnd1"), clicks + 1);
  r.h().advance(300);
  EXPECT_EQ(r.frame("counterTwin.S2"), 1) << "back at rest";
  ASSERT_TRUE(r.taps("game.counterTwin.S1", 2));
  EXPECT_EQ(r.frame("counterTwin.loadMc"), 1) << "taps counted before the clue";
  ASSERT_TRUE(r.playTo("counter-clue"));
  ASSERT_TRUE(r.run("assert-label game main1\n"));
  ASSERT_TRUE(r.run("tap game.counterTwin.S1\n"));
  EXPECT_EQ(r.frame("counterTwin.loadMc"), 2);
  EXPECT_EQ(r.frame("counterTwin.S1"), 2) << "the button's press";
  ASSERT_TRUE(r.run("tap game.counterTwin.S2\n"));  // S1 is due
  EXPECT_EQ(r.frame("counterTwin.loadMc"), 1);
  EXPECT_EQ(r.frame("counterTwin.S1"), 1);
  ASSERT_TRUE(r.taps("game.counterTwin.S1", 2));
  ASSERT_TRUE(r.taps("game.counterTwin.S2", 6));
  ASSERT_TRUE(r.taps("game.counterTwin.S3", 6));
  ASSERT_TRUE(r.taps("game.counterTwin.S4", 3));
  EXPECT_FALSE(r.data().count_solvd);
  EXPECT_EQ(r.frame("counterTwin.loadMc"), 18);
  ASSERT_TRUE(r.taps("game.counterTwin.S4", 1));
  EXPECT_TRUE(r.data().count_solvd);
  EXPECT_EQ(r.frame("counterTwin.loadMc"), 19);
  EXPECT_TRUE(r.mc().mouseEnabled());
  ASSERT_TRUE(r.run("advance 600\n"
                    "assert-frame game.counterTwin 2\n"
                    "tap game.counterTwin.oc\n"
                    "advance 2500\n"
                    "assert-saved pouch_taken1 true\n"
                    "assert-label game main1\n"
                    "tap game.zoom14\n"
                    "advance 100\n"
                    "assert-frame game.panel 2\n"));
}

// The counter panel's own buttons play their press on a counted tap.
TEST(level12_twins, counter_panel_buttons_play_their_press) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("counter-clue"));
  ASSERT_TRUE(r.run("tap game.zoom14\nadvance 100\ntap game.panel.N3\n"));
  EXPECT_EQ(r.frame("panel.N3"), 2);
  EXPECT_EQ(r.frame("panel.N1"), 1);
  r.h().advance(300);
  EXPECT_EQ(r.frame("panel.N3"), 1);  // back at rest
}

// The bottle lock's twin in main2 opens on its frames 2 4 1 3 once the picture was seen and
// offers the bottle there; the battery lock's twin in main1 on 1 5 4 2 3 once the water was seen,
// and the batteries lie open in zoom3. Both rest reading 1 on every wheel, as their locks do, so
// the clue's digits turned from there (one tap a face) are their codes.
TEST(level12_twins, bottle_and_battery_twins_open_with_codes_of_their_own) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("bottle-clue"));
  ASSERT_TRUE(r.run("assert-label game main2\n"
                    "dial game.bottleTwin N 3 5 2 4\n"
                    "assert-saved num1_Corrected true\n"
                    "assert-frame game.bottleTwin.N1 2\nassert-frame game.bottleTwin.N2 4\n"
                    "assert-frame game.bottleTwin.N3 1\nassert-frame game.bottleTwin.N4 3\n"
                    "advance 1000\n"
                    "assert-frame game.bottleTwin 10\n"
                    "tap game.bottleTwin.oc\n"
                    "advance 2500\n"
                    "assert-strip 1 12 11 10 9 8\n"
                    "assert-label game main2\n"));
  // The bottle clears the water of zoom2, which shows the battery lock's code.
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom2\nadvance 100\n"
                    "drag-item 1 game.WAnim.f\nadvance 1500\n"
                    "assert-saved Clue_saw2 true\n"
                    "tap game.downbtn\nadvance 100\n"
                    "assert-label game main1\n"
                    "dial game.batteryTwin N 2 6 5 3 4\n"
                    "assert-saved num2_Corrected true\n"
                    "advance 1000\n"
                    "assert-frame game.batteryTwin 2\n"
                    "tap game.zoom3\nadvance 100\n"
                    "assert-frame game.lock 2\n"
                    "tap game.lock.bat1.oc\nadvance 2500\n"
                    "tap game.lock.bat2.oc\nadvance 1000\n"
                    "assert-saved Gobj1 2\n"));
}

// The panel lock's twin in main2 opens on its frames 1 2 4 3 1 (the paper board's 2 3 5 4 2
// turned from the 1s it rests on) and stays there; the pieces leave the strip all the same, and
// zoom7 shows the panel lock open.
TEST(level12_twins, panel_twin_opens_in_its_room) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("board"));
  ASSERT_TRUE(r.run("assert-label game main2\n"
                    "dial game.panelTwin N 2 3 5 4 2\n"
                    "assert-saved num4_Corrected true\n"
                    "advance 600\n"
                    "assert-label game main2\n"
                    "assert-frame game.panelTwin 2\n"
                    "assert-strip 2\n"
                    "tap game.zoom4\nadvance 100\n"
                    "assert-frame game.BAnim 3\n"));
}

// The box switch's twin leaves a hint on the screen as it is: its tap marks the switch used and
// stays in main2, where the room pointer still glows.
TEST(level12_twins, box_twin_keeps_the_hint_marks) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("sequence"));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main2\n"
                    "tap game.hint_btn\nadvance 100\n"));
  r.h().asDouble()->shell().answerHint(true);
  r.h().advance(700);
  ASSERT_EQ(r.h().label(), "main2");
  auto marks = r.mc().getChildByName("BGHintpath_mc");
  ASSERT_TRUE(marks && marks->visible());
  ASSERT_TRUE(r.run("tap game.boxTwin.mc\nadvance 100\n"
                    "assert-saved Puz_solvd8 true\n"
                    "assert-label game main2\n"));
  EXPECT_TRUE(marks->visible());
}

// From the switch lock's clue on, the rest of the level through the twins: the battery in the
// switch lock, its twin in main3 set to the pattern (its clue is the paper board), the sequence
// panel's twin in main2 set to 4 3 2 1 (its clue is main3), the box switch's twin, the picture
// tube reached through zoom10, the card lock's twin in main1, and the exit.
TEST(level12_twins, switch_sequence_box_and_card_twins_lead_to_the_exit) {
  TwinRun r;
  ASSERT_TRUE(r.playTo("switch-clue"));
  ASSERT_TRUE(r.run("tap game.main1\nadvance 100\ntap game.zoom24\nadvance 100\n"
                    "assert-label game main3\n"
                    "assert-frame game.switchTwin 1\n"
                    "tap game.zoom9\nadvance 100\n"
                    "drag-item 2 game.BAnim.B1.f\nadvance 1000\n"
                    "assert-saved i3_Hit true\n"
                    "tap game.downbtn\nadvance 100\n"
                    "assert-label game main3\n"
                    "assert-frame game.switchTwin 2\n"
                    "tap game.switchTwin.N2\ntap game.switchTwin.N4\ntap game.switchTwin.N5\n"
                    "assert-saved num5_Corrected true\n"
                    "advance 1000\n"
                    "assert-frame game.switchTwin 3\n"
                    "tap game.main1\nadvance 100\ntap game.main2\nadvance 100\n"
                    "assert-frame game.sequenceTwin 3\n"
                    "dial game.sequenceTwin N 4 3 2 1\n"
                    "assert-saved num21_Corrected true\n"
                    "advance 600\n"
                    "assert-frame game.sequenceTwin 4\n"
                    "assert-label game main2\n"
                    "tap game.boxTwin.mc\n"
                    "advance 100\n"
                    "assert-saved Puz_solvd8 true\n"
                    "assert-frame game.boxTwin 2\n"
                    "assert-label game main2\n"
                    "tap game.zoom10\nadvance 100\n"
                    "assert-label game zoom11\n"
                    "advance 600\n"
                    "assert-saved Box_hit true\n"
                    "assert-label game zoom17\n"
                    "advance 600\n"
                    "assert-saved Clue_saw3 true\n"
                    "tap game.downbtn\nadvance 100\n"
                    "assert-label game main1\n"
                    "dial game.cardTwin N 4 6 5 9 10\n"
                    "assert-saved num3_Corrected true\n"
                    "advance 1000\n"
                    "tap game.cardTwin.oc\nadvance 2500\n"
                    "assert-strip 6\n"
                    "tap game.zoom20\nadvance 100\n"
                    "drag-item 6 game.CAnim.C1.f\nadvance 3500\n"
                    "assert-saved task3 true\n"
                    "assert-saved pcount 100\n"));
}

}  // namespace
}  // namespace lf::level12test
