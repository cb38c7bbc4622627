// The fixture's description holds every instance name, label and symbol its code and the
// engine use.
#include "platform/movie/movie.h"

#include <gtest/gtest.h>

#include "tests/engine/harness.h"

namespace lf::enginetest {
namespace {

TEST(engine_movie, the_fixture_describes_what_the_engine_and_the_level_use) {
  auto level = loadMovieFile(fixturePath(levelfx::kMovieFile).string());
  auto shell = loadMovieFile(fixturePath("shell_double.json").string());
  ASSERT_TRUE(level) << level.error;
  ASSERT_TRUE(shell) << shell.error;
  MovieUses uses = levelfx::uses();
  for (const char* s : {"itemcollect", "KeyOpen", "battery", "end", "tick"})
    uses.symbols.push_back(s);
  EXPECT_EQ(checkMovie(*level.movie, uses, {shell.movie.get()}), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::enginetest
