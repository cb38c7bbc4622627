// What level 4's code uses of its movie description (level04_movie.json): every instance
// path, label and symbol, built from the level's tables so that the description is checked
// against the same names the code reads.
#pragma once

#include "platform/movie/movie.h"

namespace lf::level04 {

inline constexpr const char* kMovieName = "Game4";
inline constexpr const char* kMovieFile = "movie.json";
inline constexpr const char* kLogicSymbol = "GameMc_4";

MovieUses movieUses();

}  // namespace lf::level04
