// Level 256's room as a player reads it, on the whole shell through the real input path.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level256test {
namespace {

using level256_screens = leveltest::ScreensOf<256>;

// The chair has one name: the part pressed aside in the room, the spot of its close-up once it
// has moved, and the close-up itself.
TEST_F(level256_screens, the_chair_is_called_a_chair_in_the_room_and_in_its_close_up) {
  ASSERT_TRUE(reach("new-game"));
  std::string shown = words();
  EXPECT_NE(shown.find("gameMc.chair.chair\tobject\tchair\n"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("armchair"), std::string::npos) << shown;
  ASSERT_TRUE(run("tap game.chair.chair\nadvance 2000\n"));
  shown = words();
  EXPECT_NE(shown.find("gameMc.zoom2\tlook\tchair (moved)\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("gameMc.chair.state\ttext\tchair (moved)\n"), std::string::npos) << shown;
  ASSERT_TRUE(run("tap game.zoom2\nadvance 100\nassert-label game zoom2\n"));
  shown = words();
  EXPECT_EQ(shown.find("armchair"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\tchair (moved)\n"), std::string::npos) << shown;
}

}  // namespace
}  // namespace lf::level256test
