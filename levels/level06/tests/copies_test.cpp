// Level 6's first tap sequence and its copy in main3, and the copies of the locks in their
// rooms, played through the real input path on the engine's shell double.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level06/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level06test {
namespace {

using Level6Run = leveltest::LevelRunOf<level06::GameMc_6, 6>;

// The view's strip shows frame 10 for every right tap (10, 20, 30, 40); a wrong tap empties it;
// the reveal hides it.
TEST(level06_sequence, the_strip_counts_the_right_taps_to_frame_40) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("main3"));
  ASSERT_TRUE(r.run("tap game.zoom18\nadvance 100\nassert-frame game.loadBarMc 1\n"
                    "tap game.seq.S1\nassert-frame game.loadBarMc 10\n"
                    "tap game.seq.S2\nassert-frame game.loadBarMc 1\nassert-frame game.seq.S1 1\n"
                    "tap game.seq.S1\nassert-frame game.loadBarMc 10\n"
                    "tap game.seq.S7\nassert-frame game.loadBarMc 20\n"
                    "tap game.seq.S3\nassert-frame game.loadBarMc 30\n"
                    "tap game.seq.S5\nassert-frame game.loadBarMc 40\n"
                    "assert-saved Frame_Clicked true\nassert-visible game.loadBarMc true\n"
                    "advance 1500\nassert-saved Clue_saw2 true\nassert-visible game.loadBarMc false\n"));
}

// zoom18 reminds the player of the clue while the clue of zoom17 is unseen, and no longer once
// it is seen and only the taps are left.
TEST(level06_sequence, the_reminder_of_zoom18_goes_once_its_clue_is_seen) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("lock1"));
  ASSERT_TRUE(r.run("tap game.downbtn\nadvance 100\nassert-label game main3\n"
                    "tap game.zoom18\nadvance 100\nassert-visible game.Mtxt true\n"
                    "assert-frame game.Mtxt 4\ntap game.downbtn\nadvance 100\n"
                    "tap game.zoom17\nadvance 100\ntap game.reveal.mc\nadvance 500\n"
                    "assert-saved Clue_saw8 true\ntap game.downbtn\nadvance 100\n"
                    "tap game.zoom18\nadvance 100\nassert-visible game.Mtxt false\n"));
}

// zoom31 reminds the player of the clue until the candles are lit, and no longer once they show
// the code and only the dials are left.
TEST(level06_lock3, the_reminder_of_zoom31_goes_once_the_candles_show_the_code) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("candle4"));
  ASSERT_TRUE(r.run("tap game.zoom31\nadvance 100\nassert-visible game.Mtxt true\n"
                    "assert-frame game.Mtxt 4\ntap game.downbtn\nadvance 100\n"));
  ASSERT_TRUE(r.playTo("candles"));
  ASSERT_TRUE(r.run("assert-saved Clue_saw7 true\nassert-saved num3_Corrected false\n"
                    "tap game.zoom31\nadvance 100\nassert-visible game.Mtxt false\n"));
}

// The copy in main3 takes the same taps and solves the puzzle there: the clue is seen, and the
// close-up shows it solved.
TEST(level06_sequence, the_copy_in_main3_is_solved_from_the_room) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("main3"));
  ASSERT_TRUE(r.run("assert-label game main3\n"
                    "tap game.copy2.S1\ntap game.copy2.S7\ntap game.copy2.S3\n"
                    "assert-frame game.copy2.S3 2\ntap game.copy2.S5\n"
                    "assert-saved Frame_Clicked true\nadvance 1500\n"
                    "assert-saved Clue_saw2 true\nassert-label game.copy2 ends\n"
                    "tap game.zoom18\nadvance 100\nassert-label game.seq ends\n"
                    "assert-visible game.loadBarMc false\n"));
}

// The copies of locks 1 and 2 turn their dials and open nothing; once lock 1 is
// opened in its close-up its copy shows it open.
TEST(level06_sequence, the_lock_copies_turn_their_dials_and_open_nothing) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("clue1"));
  ASSERT_TRUE(r.run("assert-label game main2\nassert-frame game.copy1.N1 1\n"));
  std::string taps;
  for (int k = 0; k < 3; ++k) taps += "tap game.copy1.N1\n";
  for (int k = 0; k < 9; ++k) taps += "tap game.copy1.N2\n";
  for (int k = 0; k < 2; ++k) taps += "tap game.copy1.N3\n";
  for (int k = 0; k < 5; ++k) taps += "tap game.copy1.N4\n";
  ASSERT_TRUE(r.run(taps + "assert-frame game.copy1.N1 4\nassert-frame game.copy1.N4 6\n"
                    "advance 1000\nassert-saved num1_Corrected false\nassert-frame game.copy1 1\n"));
  ASSERT_TRUE(r.playTo("lock1"));
  ASSERT_TRUE(r.run("assert-frame game.copy1 10\n"));
  ASSERT_TRUE(r.playTo("main3"));
  ASSERT_TRUE(r.run("assert-frame game.copy1.N1 10\ntap game.copy1.N1\nassert-frame game.copy1.N1 1\n"));
}

// The third coin machine in main4 waits for the coin; then its sequence (silent, the clue
// paper kept) and its own switch, whose run ends task 3 with two progress steps.
TEST(level06_sequence, the_third_coin_machine_ends_task3_from_main4) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("clue9"));
  ASSERT_TRUE(r.run("assert-label game main4\nassert-frame game.machine 1\n"
                    "tap game.zoom39\nadvance 100\ndrag-item 31 game.CAnim.f\nadvance 800\n"
                    "tap game.downbtn\nadvance 100\nassert-label game main4\n"
                    "assert-label game.machine a\n"));
  const std::vector<int> strip = r.h().strip();
  auto& sound = r.h().asDouble()->sound();
  sound.clearEvents();
  ASSERT_TRUE(r.run("tap game.machine.S2\ntap game.machine.S5\ntap game.machine.S8\n"
                    "tap game.machine.S11\ntap game.machine.S9\ntap game.machine.S7\n"
                    "advance 700\nassert-saved Frame_Clicked1 true\nassert-label game.machine b\n"));
  EXPECT_TRUE(sound.played().empty());
  EXPECT_EQ(r.h().strip(), strip);
  const int before = r.data().pcount;
  ASSERT_TRUE(r.run("tap game.machine.sw\nassert-saved sw_on1 true\nadvance 2500\n"
                    "assert-frame game.machine 59\nassert-saved task3 true\n"
                    "assert-visible game.taskcompl true\n"));
  EXPECT_EQ(r.data().pcount, before + 8);  // two steps of 4 (the step past 60)
}

// The final one-tap clip beside the coin machine of zoom40: its tap plays it, its end empties
// the record at once, and 2 s later the level reaches "cong" and is reported complete once.
TEST(level06_sequence, the_final_one_tap_clip_ends_the_level) {
  Level6Run r;
  ASSERT_TRUE(r.playTo("coin-machine"));
  ASSERT_TRUE(r.run("assert-label game zoom40\ntap game.fin.mc\n"
                    "assert-saved puzzlesolved5 true\nadvance 1000\n"
                    "assert-label game zoom40\nassert-frame game.fin 26\n"));
  EXPECT_FALSE(r.mc().sharedobj.data->has("saved"));
  ASSERT_TRUE(r.run("advance 2500\nassert-label game cong\n"));
  EXPECT_EQ(r.h().asDouble()->shell().completed, std::vector<int32_t>{6});
}

}  // namespace
}  // namespace lf::level06test
