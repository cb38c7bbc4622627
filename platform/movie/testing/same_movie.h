// For tests: where two movies differ, field by field (every symbol, label, placement, text
// style and the words table), one line each naming the place; empty when they are the same.
// Numbers are compared bit for bit.
#pragma once

#include <string>
#include <vector>

#include "platform/movie/movie.h"

namespace lf {

std::vector<std::string> movieDifferences(const MovieDesc& a, const MovieDesc& b);

}  // namespace lf
