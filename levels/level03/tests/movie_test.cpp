// Level 3's movie description holds every name the level's code and the engine use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/common_ui.h"
#include "engine/uses.h"
#include "levels/level03/logic.h"
#include "levels/level03/movie_uses.h"
#include "levels/level03/objects.h"
#include "levels/level03/scenes.h"

namespace lf::level03 {
namespace {

MovieLoad loadLevel3() { return loadMovieFile(LF_LEVEL03_MOVIE); }

TEST(level03_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadLevel3();
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(load.movie->name, kMovieName);
  EXPECT_EQ(checkMovie(*load.movie, movieUses()), std::vector<std::string>{});
}

TEST(level03_movie, description_has_every_name_the_engine_uses) {
  MovieLoad load = loadLevel3();
  ASSERT_TRUE(load) << load.error;
  MovieLoad common = parseMovie(engine::commonUiDescription(), "common user interface");
  ASSERT_TRUE(common) << common.error;
  EXPECT_EQ(checkMovie(*load.movie, engine::engineUses(kLogicSymbol, engineOptions()), {common.movie.get()}),
            std::vector<std::string>{});
}

// Each dial's stop frames exist on its timeline, with room after the last stop to run on
// before it wraps; each lock's code is one of its dials' stops.
TEST(level03_movie, dials_rest_on_their_stop_frames) {
  MovieLoad load = loadLevel3();
  ASSERT_TRUE(load) << load.error;
  for (const auto& l : dialLockRows()) {
    const SymbolInfo* lock = load.movie->symbol(l.symbol);
    ASSERT_TRUE(lock) << l.symbol;
    for (int k = 1; k <= l.wheels(); ++k) {
      std::string name = l.wheel + std::to_string(k);
      auto p = std::find_if(lock->placements.begin(), lock->placements.end(),
                            [&](const auto& pl) { return pl.name == name; });
      ASSERT_NE(p, lock->placements.end()) << l.symbol << "." << name;
      const SymbolInfo* s = load.movie->symbol(p->symbol);
      ASSERT_TRUE(s) << p->symbol;
      EXPECT_EQ(l.stops.size(), 11u) << l.symbol;
      EXPECT_GT(s->frames, l.stops.back()) << p->symbol;
    }
    for (int f : l.code) EXPECT_NE(std::find(l.stops.begin(), l.stops.end(), f), l.stops.end()) << l.symbol << " " << f;
  }
}

}  // namespace
}  // namespace lf::level03
