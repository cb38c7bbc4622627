// Level 19's sequence puzzle as a player reads it, in the whole shell: each of its 24 pieces is
// captioned as a control with the number it shows, and a tap takes the piece away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level19test {
namespace {

using level19_screens = leveltest::ScreensOf<19>;
using leveltest::wordsOnScreen;

TEST_F(level19_screens, the_sequence_pieces_are_buttons_that_say_their_numbers) {
  ASSERT_TRUE(reach("zoom7-lock",
                    "tap game.main3\nadvance 100\ntap game.zoom4\nadvance 100\n"
                    "assert-label game zoom4\n"));
  // The numbers the pieces s1..s24 show.
  const std::vector<int> shown{1, 2, 3, 4,  5, 6, 7, 5, 5, 8,  9,  8,
                               10, 11, 7, 6, 4, 6, 3, 3, 6, 10, 11, 2};
  std::string drawn = words();
  for (size_t k = 0; k < shown.size(); ++k) {
    const std::string line = "gameMc.seq.s" + std::to_string(k + 1) + "\tbutton\tpiece " +
                             std::to_string(shown[k]) + "\n";
    EXPECT_NE(drawn.find(line), std::string::npos) << line << drawn;
  }
  EXPECT_EQ(drawn.find("\ttext\t1\n"), std::string::npos) << drawn;
  shoot("sequence_pieces.png");
  // The first piece of the first strip, tapped, goes.
  ASSERT_TRUE(run("tap game.seq.s1\nadvance 100\n"));
  drawn = words();
  EXPECT_EQ(drawn.find("gameMc.seq.s1\t"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("gameMc.seq.s2\tbutton\tpiece 2\n"), std::string::npos) << drawn;
}

// The leaf lying loose in main2 is the leaf of zoom27 ("leaf 2"): once it is taken there, the
// spot of zoom27, which would open an empty close-up, is gone from the room at once.
TEST_F(level19_screens, the_loose_leaf_taken_in_main2_takes_the_spot_of_its_close_up) {
  auto& w = startOver();
  w.playTo("main2");
  std::string words = wordsOnScreen(w);
  ASSERT_NE(words.find("gameMc.zoom27\tlook\tleaf 2\n"), std::string::npos) << words;
  ASSERT_NE(words.find("gameMc.leaf4.oc\tobject\tLeaf\n"), std::string::npos) << words;
  ASSERT_TRUE(w.host().run("tap game.leaf4.oc\nadvance 2500\nassert-saved leaf_taken4 true\n"
                           "assert-label game main2\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_EQ(words.find("gameMc.zoom27\t"), std::string::npos) << words;
  EXPECT_NE(words.find("gameMc.zoom25\tlook\tleaf 3\n"), std::string::npos) << words;
}

// After the last decoration the ending plays by itself with input off: each of its views says
// so while it plays, and the level reaches its end in the same run, with no tap but the task
// panel's close.
TEST_F(level19_screens, the_ending_says_it_plays_by_itself_and_the_level_ends_in_the_same_run) {
  auto& w = startOver();
  w.playTo("last-decoration");
  struct Shown {
    const char* label;
    const char* line;
    const char* snapshot;
  };
  const Shown views[] = {
      {"zoom45", "gameMc.bells\tlabel\tbells ringing: the ending plays by itself\n",
       "ending_bells.png"},
      {"zoom46", "gameMc.arrival\tlabel\ta visitor arriving: the ending plays by itself\n",
       "ending_arrival.png"},
      {"zoom48", "gameMc.final\tlabel\tthe ending playing: the level ends by itself\n",
       "ending_final.png"},
  };
  w.host().snapshots().setDir(leveltest::StageSnapshots::folder("level19_screens"));
  for (const Shown& v : views) {
    SCOPED_TRACE(v.label);
    ASSERT_TRUE(w.host().run(std::string("wait-label game ") + v.label + " 6000\nadvance 200\n"))
        << w.host().error();
    const std::string words = wordsOnScreen(w);
    EXPECT_NE(words.find(v.line), std::string::npos) << words;
    ASSERT_EQ(w.host().snapshots().take(w.host().stage(), v.snapshot), "");
  }
  ASSERT_TRUE(w.host().run("wait-frame game.final 150 7000\nadvance 100\n"
                           "assert-saved task3 true\nassert-visible game.taskcompl true\n"
                           "tap game.taskcompl.btclose\nwait-label game cong 5000\n"))
      << w.host().error();
}

}  // namespace
}  // namespace lf::level19test
