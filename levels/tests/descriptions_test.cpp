// The compiled-in descriptions of every built movie (the levels, shipped or in progress, and the
// common user-interface movie) are read at run time from their compact form, made from the JSON
// at build time; this is their check: each JSON text passes the full check (malformed JSON, a key
// said twice), and the compact form and the JSON read to the same movie, field by field.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/common_ui.h"
#include "levels/shipped.h"
#include "platform/movie/image.h"
#include "platform/movie/movie.h"
#include "platform/movie/testing/same_movie.h"

namespace lf::levels {
namespace {

TEST(levels_descriptions, every_compiled_in_description_reads_the_same_from_its_compact_form) {
  struct Built {
    std::string name;
    std::string_view json;
    std::string_view image;
  };
  std::vector<Built> all = {
      {engine::kCommonUiMovie, engine::commonUiDescription(), engine::commonUiImage()}};
  for (std::span<const ShippedLevel> list : {shippedLevels(), inProgressLevels()})
    for (const ShippedLevel& l : list)
      all.push_back({std::string(l.name), l.description(), l.image()});
  for (const Built& b : all) {
    SCOPED_TRACE(b.name);
    const MovieLoad full = parseMovie(b.json, b.name);
    ASSERT_TRUE(full) << full.error;
    const MovieLoad fast = parseBuiltInMovie(b.json, b.name);
    ASSERT_TRUE(fast) << fast.error;
    EXPECT_EQ(movieDifferences(*full.movie, *fast.movie), std::vector<std::string>{});
    const MovieLoad compact = readMovieImage(b.image, b.name);
    ASSERT_TRUE(compact) << compact.error;
    EXPECT_EQ(movieDifferences(*full.movie, *compact.movie), std::vector<std::string>{});
  }
}

// What the game registers for a built-in level is its compact form.
TEST(levels_descriptions, a_registered_level_is_read_from_its_compact_form) {
  ASSERT_FALSE(shippedLevels().empty());
  const ShippedLevel& first = shippedLevels().front();
  const movie::ShippedMovie m = shippedMovie(first);
  EXPECT_EQ(m.image.data(), first.image().data());
  movie::MovieRegistry registry;
  registry.add(m);
  const MovieLoad load = registry.description(m.name);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(movieDifferences(*parseMovie(first.description(), m.name).movie, *load.movie),
            std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::levels
