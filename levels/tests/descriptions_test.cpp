// The compiled-in descriptions of every built movie (the levels, shipped or in progress, and the
// common user-interface movie) are read at run time without the syntax pass; this is their
// check: each passes the full one (malformed JSON, a key said twice) and both reads find the
// same symbols.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/common_ui.h"
#include "levels/shipped.h"
#include "platform/movie/movie.h"

namespace lf::levels {
namespace {

TEST(levels_descriptions, every_compiled_in_description_passes_the_full_check) {
  std::vector<std::pair<std::string, std::string_view>> all = {
      {engine::kCommonUiMovie, engine::commonUiDescription()}};
  for (std::span<const ShippedLevel> list : {shippedLevels(), inProgressLevels()})
    for (const ShippedLevel& l : list) all.emplace_back(std::string(l.name), l.description());
  for (const auto& [name, text] : all) {
    SCOPED_TRACE(name);
    const MovieLoad full = parseMovie(text, name);
    ASSERT_TRUE(full) << full.error;
    const MovieLoad fast = parseBuiltInMovie(text, name);
    ASSERT_TRUE(fast) << fast.error;
    ASSERT_EQ(fast.movie->symbols.size(), full.movie->symbols.size());
    for (const auto& [symbol, info] : full.movie->symbols) {
      const SymbolInfo* s = fast.movie->symbol(symbol);
      ASSERT_NE(s, nullptr) << symbol;
      EXPECT_EQ(s->placements.size(), info->placements.size()) << symbol;
      EXPECT_EQ(s->frames, info->frames) << symbol;
    }
  }
}

}  // namespace
}  // namespace lf::levels
