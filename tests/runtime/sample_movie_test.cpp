/*
 * Loads the sample's description from the source tree and fails, listing what is missing, if it
 * lacks anything uses() declares.
 */
#include "tests/runtime/sample_movie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/movie/movie.h"

namespace {

TEST(runtime_sample, description_has_every_name_and_label_the_code_uses) {
  // An unset variable fails the test rather than skipping it.
  const char* src = std::getenv("LF_SOURCE_DIR");
  ASSERT_NE(src, nullptr);
  auto load = lf::loadMovieFile(std::string(src) + "/tests/runtime/" + lf::sample::kMovieFile);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(load.movie->name, lf::sample::kMovieName);
  auto missing = lf::checkMovie(*load.movie, lf::sample::uses());
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace
