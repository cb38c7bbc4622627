// The facts about level numbers that every hosting path looks up: shipped or downloaded, the
// family (where the logic clip lies), the map page, and what follows a level.
#include <gtest/gtest.h>

#include "shell/progress/hosting/levels.h"

namespace lf::shell::hosting {
namespace {

TEST(shellhosting_levels, shipped_and_downloaded_numbers) {
  struct Case {
    int level, offline;
    bool shipped, downloaded;
  };
  // offline is the last number of the low shipped range: at 15, level 15 is shipped and 16
  // downloaded, and at 0 even level 5 is downloaded. Level 254 stays shipped at 0, so the top
  // range does not depend on it. Levels 0 and 257 are neither, which is why both flags are listed.
  const Case cases[] = {
      {0, 21, false, false},   {1, 21, true, false},    {21, 21, true, false},
      {22, 21, false, true},   {252, 21, false, true},  {253, 21, true, false},
      {256, 21, true, false},  {257, 21, false, false}, {5, 0, false, true},
      {15, 15, true, false},   {16, 15, false, true},   {254, 0, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isShipped(c.level, c.offline), c.shipped) << c.level << "/" << c.offline;
    EXPECT_EQ(isDownloaded(c.level, c.offline), c.downloaded) << c.level << "/" << c.offline;
  }
}

TEST(shellhosting_levels, families_at_their_edges) {
  struct Case {
    int level;
    Family family;
    const char* logic;
    bool numberAsLanguage;
  };
  // Most rows stand on either side of a boundary, such as 51 and 52 or 151 and 152, so a limit
  // moved by one fails here. Level 253 returns to the first family, so the family does not simply
  // follow the number upwards.
  const Case cases[] = {
      {1, Family::Classic, "gameMc", false},
      {51, Family::Classic, "gameMc", false},
      {52, Family::Container52, "gamecontainer.gameMc", false},
      {57, Family::Container57, "gamecontainer.gameMc", false},
      {91, Family::Container57, "gamecontainer.gameMc", false},
      {92, Family::Container92, "gamecontainer.gameMc", false},
      {102, Family::Direct102, "gameMc", false},
      {122, Family::Direct122, "gameMc", false},
      {123, Family::Container123, "gamecontainer.gameMc", false},
      {151, Family::Container123, "gamecontainer.gameMc", false},
      {152, Family::CommonUi, "gameMc", true},
      {252, Family::CommonUi, "gameMc", true},
      {253, Family::Classic, "gameMc", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(familyOf(c.level), c.family) << c.level;
    EXPECT_EQ(layoutOf(familyOf(c.level)).logic, c.logic) << c.level;
    EXPECT_EQ(layoutOf(familyOf(c.level)).numberAsLanguage, c.numberAsLanguage) << c.level;
  }
  // Levels 57 to 91 keep their popup texts in mc_Indication and two buttons on the logic clip.
  const auto& popups = layoutOf(Family::Container57).popupClips;
  // An ASSERT, because entries 0 and 4 are read next and a shorter list would be read past its
  // end.
  ASSERT_EQ(popups.size(), 5u);
  EXPECT_EQ(popups[0], "gamecontainer.gameMc.mc_Indication.lang1");
  EXPECT_EQ(popups[4], "gamecontainer.gameMc.btnContinue");
  EXPECT_TRUE(layoutOf(Family::CommonUi).popupClips.empty());
  // Completion empties the record of the first family and of 122 only.
  EXPECT_TRUE(layoutOf(Family::Classic).emptiedWhenDone);
  EXPECT_TRUE(layoutOf(Family::Direct122).emptiedWhenDone);
  // 102 and 122 share the logic path "gameMc" but differ here, so the two families cannot be
  // merged.
  EXPECT_FALSE(layoutOf(Family::Direct102).emptiedWhenDone);
}

TEST(shellhosting_levels, map_pages_and_the_level_after) {
  // Page 1 ends at 14 and later pages hold 18 levels: page 2 is 15 to 32, and page 14 starts at 15
  // + 12 * 18 = 231. Levels 253 to 256 break the pattern and lie on page 1.
  const std::pair<int, int> pages[] = {{1, 1},   {14, 1},   {15, 2},  {32, 2},  {33, 3},
                                       {231, 14}, {248, 14}, {249, 15}, {252, 15}, {253, 1},
                                       {256, 1}};
  for (auto [level, page] : pages) EXPECT_EQ(mapPage(level), page) << level;
  // The three steps cross a map page, pass from the downloaded levels to the last shipped ones,
  // and wrap from the highest number to 1.
  EXPECT_EQ(levelAfter(14), 15);
  EXPECT_EQ(levelAfter(252), 253);
  EXPECT_EQ(levelAfter(256), 1);
  // The harness and the level's own code rely on this spelling: one builds the file name from the
  // number, the other reads the number back from the movie name.
  EXPECT_EQ(movieFile(30), "Game30.lfm");
  EXPECT_EQ(movieName(253), "Game253");
}

}  // namespace
}  // namespace lf::shell::hosting
