// Level 256's movie description holds every name the engine and the level's code use.
#include <gtest/gtest.h>

#include "engine/common_ui.h"
#include "engine/uses.h"
#include "levels/level256/logic.h"
#include "levels/level256/objects.h"

namespace lf::level256 {
namespace {

MovieLoad loadLevel() { return loadMovieFile(LF_LEVEL256_MOVIE); }

TEST(level256_movie, description_has_every_name_the_engine_uses) {
  MovieLoad load = loadLevel();
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(load.movie->name, "Game256");
  MovieLoad common = parseMovie(engine::commonUiDescription(), "common user interface");
  ASSERT_TRUE(common) << common.error;
  EXPECT_EQ(checkMovie(*load.movie, engine::engineUses(kLogicSymbol, engineOptions()),
                       {common.movie.get()}),
            std::vector<std::string>{});
}

TEST(level256_movie, description_has_every_name_the_level_uses) {
  MovieLoad load = loadLevel();
  ASSERT_TRUE(load) << load.error;
  MovieUses u = engine::objectUses(objectRows());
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
