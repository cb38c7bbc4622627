// What level 3's code uses of its movie description (level03_movie.json): every instance path,
// label and symbol, built from the level's tables so that the description is checked against
// the same names the code reads.
#pragma once

#include "platform/movie/movie.h"

namespace lf::level03 {

MovieUses movieUses();

}  // namespace lf::level03
