// Level 256's room as a player reads it, on the whole shell through the real input path.
#include <gtest/gtest.h>

#include <string>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level256test {
namespace {

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

// The chair has one name: the part pressed aside in the room, the spot of its close-up once it
// has moved, and the close-up itself.
TEST(level256_screens, the_chair_is_called_a_chair_in_the_room_and_in_its_close_up) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(256, HostKind::Shell);
  w.playTo("new-game");
  std::string words = wordsOnScreen(w);
  EXPECT_NE(words.find("gameMc.chair.chair\tobject\tchair\n"), std::string::npos) << words;
  EXPECT_EQ(words.find("armchair"), std::string::npos) << words;
  ASSERT_TRUE(w.host().run("tap game.chair.chair\nadvance 2000\n")) << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_NE(words.find("gameMc.zoom2\tlook\tchair (moved)\n"), std::string::npos) << words;
  EXPECT_NE(words.find("gameMc.chair.state\ttext\tchair (moved)\n"), std::string::npos) << words;
  ASSERT_TRUE(w.host().run("tap game.zoom2\nadvance 100\nassert-label game zoom2\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  EXPECT_EQ(words.find("armchair"), std::string::npos) << words;
  EXPECT_NE(words.find("\tchair (moved)\n"), std::string::npos) << words;
}

}  // namespace
}  // namespace lf::level256test
