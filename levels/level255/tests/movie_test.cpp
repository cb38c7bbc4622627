// Level 255's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include "levels/level255/logic.h"

namespace lf::level255 {
namespace {

// Loads the level's movie description, gathers into one MovieUses the clip paths, symbols and
// frame labels to look for, and has checkMovie compare the two in a single call at the end.
TEST(level255_movie, description_has_every_name_the_level_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL255_MOVIE);
  // Stops the test here on a failed load, since load.movie is dereferenced below.
  ASSERT_TRUE(load) << load.error;
  MovieUses u;  // beyond its rows: the build's checks hold those
  // Files each path under the frame label given first: at("zoom4", {"mc4", "mc4.mc"}) adds two
  // entries, both with kLogicSymbol and "zoom4".
  auto at = [&u](const char* label, std::initializer_list<const char*> paths) {
    for (const char* p : paths) u.paths.push_back({kLogicSymbol, p, label});
  };
  at("main1", {"roomdoor"});
  at("zoom1", {"lamp.zoom2"});
  at("zoom4", {"mc4", "mc4.mc"});
  at("zoom5", {"mc5"});
  at("zoom6", {"mc6.b1", "mc6.b2", "mc6.b3", "mc6.b4"});
  at("zoom7", {"tv.mc", "tv.zoom6"});
  at("zoom8", {"mc8.loadMc", "mc8.a1", "mc8.a5", "mc8.a9"});
  at("cong", {"endClip.next_level.txt"});
  for (const char* s : {"clothbox_83", "tvcopy_230", "lock_255", "door_17", "screwcopy15_227",
                        "screwcopy25_225", "screwcopy24_226", "screwcopy23_228", "ObjectFix",
                        "Slide1", "screw", "hammer", "glass", "glassbreak", "wood", "paper", "mat",
                        "plug", "levelcomplete", "clapping", "tik", "itemcollect"})
    u.symbols.push_back(s);
  for (const char* l : {"s1", "a1", "a2"}) u.labels.push_back({"screwcopy15_227", l});
  for (const char* l : {"a1", "a2"}) u.labels.push_back({"clothbox_83", l});
  u.labels.push_back({"lock_255", "end"});
  for (const char* l : {"zoom4", "zoom5", "zoom6", "zoom8"}) u.labels.push_back({"InvenHint255", l});
  // Comparing with an empty list, not just testing for emptiness, makes a failure print the
  // strings checkMovie returned.
  EXPECT_EQ(checkMovie(*load.movie, u), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level255
