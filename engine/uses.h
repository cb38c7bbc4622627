// What the engine itself uses of a level movie's description: the instance paths, labels and
// library symbols its operations address. A level's movie test adds its own uses to these and
// hands them to `checkMovie` (platform/movie).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/options.h"
#include "platform/movie/movie.h"

namespace lf::engine {

// `logicSymbol`: the symbol of the level's logic clip (`GameMc_<N>`).
MovieUses engineUses(const std::string& logicSymbol, const EngineOptions& options);

// The children placed in `symbol` (clips and text boxes) that reach outside its bounds, as
// "symbol.name": what a player sees as one object (a lock and its wheels) stays in its box, so
// that a tap lands on the part drawn there.
std::vector<std::string> childrenOutside(const MovieDesc& movie, std::string_view symbol);

}  // namespace lf::engine
