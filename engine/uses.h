// What the engine itself uses of a level movie's description: the instance paths, labels and
// library symbols its operations address. A level's movie test adds its own uses to these and
// hands them to `checkMovie` (platform/movie).
#pragma once

#include <string>

#include "engine/options.h"
#include "platform/movie/movie.h"

namespace lf::engine {

// `logicSymbol`: the symbol of the level's logic clip (`GameMc_<N>`).
MovieUses engineUses(const std::string& logicSymbol, const EngineOptions& options);

}  // namespace lf::engine
