// Level 1 as the shipped movie "Game1": its description (compiled in) and its link function,
// registered in the movie loader's shipped registry.
#pragma once

#include <string_view>

#include "platform/movie/loader/registry.h"

namespace lf::level01 {

inline constexpr const char* kMovieName = "Game1";
inline constexpr int kLevelNumber = 1;

// The movie description's JSON text.
std::string_view movieDescription();

movie::ShippedMovie shippedMovie();
void registerShipped(movie::MovieRegistry& registry);

}  // namespace lf::level01
