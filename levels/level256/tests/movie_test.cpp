// Level 256's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include "levels/level256/logic.h"

namespace lf::level256 {
namespace {

TEST(level256_movie, description_has_every_name_the_level_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL256_MOVIE);
  ASSERT_TRUE(load) << load.error;
  MovieUses u;  // beyond its rows: the build's checks hold those
  auto at = [&u](const char* label, std::initializer_list<const char*> paths) {
    for (const char* p : paths) u.paths.push_back({kLogicSymbol, p, label});
  };
  at("main1", {"zoom2", "chair.chair", "roomdoor", "sofaMirror", "cupsMirror"});
  at("zoom2", {"chair.chair"});
  at("zoom6", {"mc6.a1", "mc6.a2", "mc6.a3"});
  at("zoom7", {"mc7.loadMc"});
  at("cong", {"next_levelll", "playagnbtn", "MainMeneumc", "score"});
  for (const char* s : {"door_17", "Symbol2copy32_228", "ObjectFix", "itemcollect", "table",
                        "Slide", "knife", "spraybottle", "spray", "Mescape", "lock", "Rezado"})
    u.symbols.push_back(s);
  for (const char* l : {"zoom3", "zoom5", "zoom6"}) u.labels.push_back({"InvenHint256", l});
  EXPECT_EQ(checkMovie(*load.movie, u), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level256
