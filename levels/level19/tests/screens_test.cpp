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

}  // namespace
}  // namespace lf::level19test
