// What level 5's code uses of its movie description (Game5.json): every instance path, label
// and symbol, built from the level's tables so that the description is checked against the
// names the code reads.
#pragma once

#include "platform/movie/movie.h"

namespace lf::level05 {

inline constexpr const char* kMovieName = "Game5";
inline constexpr const char* kMovieFile = "movie.json";

MovieUses movieUses();

}  // namespace lf::level05
