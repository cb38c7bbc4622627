// The music of every screen a player opens, through the whole shell with music on: the map
// plays its piece; the levels whose movie starts its music at the hand-over play theirs from
// the start screen on, through the instructions into the game, and the others start it with
// the game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "levels/shipped.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The endless loops of `className` playing now.
int loops(shell::hostingtest::HostingRun& run, const std::string& className) {
  int n = 0;
  for (const auto& ch : run.mixer.playing())
    if (ch->className() == className && ch->endless()) ++n;
  return n;
}

TEST(levels_music, each_level_starts_its_music_at_the_hand_over_or_with_the_game) {
  const std::set<int> atHandOver = {1, 3, 9, 14, 16, 18, 20, 254, 255, 256};
  std::vector<int> levels;
  for (const auto& l : levels::shippedLevels()) levels.push_back(l.level);
  for (const auto& l : levels::inProgressLevels()) levels.push_back(l.level);
  for (int level : levels) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto host = LevelHost::make(HostKind::Shell, level);
    ASSERT_TRUE(host->restart());
    auto& run = *host->asShell();
    EXPECT_EQ(loops(run, "Mainsound"), 1) << "the map";
    ASSERT_TRUE(host->openLevel());
    ASSERT_EQ(host->label(), "start");
    EXPECT_EQ(loops(run, "Mainsound"), 0) << "the map's music goes with the map";
    const int before = atHandOver.count(level) ? 1 : 0;
    EXPECT_EQ(loops(run, "bgSound"), before) << "the start screen";
    ASSERT_TRUE(host->run("tap game.playbtn\nwait-label game inst 2000")) << host->error();
    EXPECT_EQ(loops(run, "bgSound"), before) << "the instructions";
    ASSERT_TRUE(host->run("tap game.backbtn\nadvance 500")) << host->error();
    EXPECT_EQ(loops(run, "bgSound"), 1) << "the game";
  }
}

}  // namespace
}  // namespace lf::leveltest
