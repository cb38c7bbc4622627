// The level movies that ship inside the app, registered in the movie loader's shipped registry.
#pragma once

#include "platform/movie/loader/registry.h"

namespace lf::levels {

void registerShippedLevels(movie::MovieRegistry& registry);

}  // namespace lf::levels
