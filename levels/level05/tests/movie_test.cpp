// Level 5's movie description holds every name the level's code and the engine use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/common_ui.h"
#include "engine/uses.h"
#include "levels/level05/objects.h"
#include "levels/level05/movie_uses.h"
#include "levels/level05/logic.h"

namespace lf::level05 {
namespace {

TEST(level05_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL05_MOVIE);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(load.movie->name, kMovieName);
  EXPECT_EQ(checkMovie(*load.movie, movieUses()), std::vector<std::string>{});
}

TEST(level05_movie, description_has_every_name_the_engine_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL05_MOVIE);
  ASSERT_TRUE(load) << load.error;
  MovieLoad common = parseMovie(engine::commonUiDescription(), "common user interface");
  ASSERT_TRUE(common) << common.error;
  EXPECT_EQ(checkMovie(*load.movie, engine::engineUses(kLogicSymbol, engineOptions()),
                       {common.movie.get()}),
            std::vector<std::string>{});
}

// Dials, latch and pick-ups are drawn inside the lock's box, the twelve dials of zoom6 too.
TEST(level05_movie, every_lock_keeps_its_parts_inside_its_box) {
  MovieLoad load = loadMovieFile(LF_LEVEL05_MOVIE);
  ASSERT_TRUE(load) << load.error;
  for (const engine::CodeLockRow& l : engine::lockClips(objectRows().locks))
    EXPECT_EQ(engine::childrenOutside(*load.movie, l.symbol), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level05
