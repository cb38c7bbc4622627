// The levels whose hand-over starts their music: reached from the map through the whole shell,
// with music on, the start screen plays it in exactly those levels; the others start it with
// the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "levels/shipped.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

bool musicPlays(engine::GameMc& mc) { return mc.mySoundChanel && mc.mySoundChanel->isPlaying(); }

TEST(levels_music, the_start_screen_plays_the_music_only_where_the_hand_over_starts_it) {
  const std::set<int> handOverStartsIt = {1, 3, 9, 14, 16, 18, 20, 254, 255, 256};
  std::vector<int> levels;
  for (const auto& l : levels::shippedLevels()) levels.push_back(l.level);
  for (const auto& l : levels::inProgressLevels()) levels.push_back(l.level);
  for (int level : {19, 253}) EXPECT_NE(std::count(levels.begin(), levels.end(), level), 0);
  for (int level : levels) {
    SCOPED_TRACE(level);
    auto host = LevelHost::make(HostKind::Shell, level);
    ASSERT_TRUE(host->restart());
    ASSERT_TRUE(host->openLevel());
    ASSERT_EQ(host->label(), "start");
    EXPECT_EQ(musicPlays(host->logic()), handOverStartsIt.count(level) == 1);
  }
}

}  // namespace
}  // namespace lf::leveltest
