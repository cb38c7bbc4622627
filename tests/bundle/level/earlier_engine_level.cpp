// A level's code as an earlier release of the engine built it: compiled against another engine
// interface (the build sets LF_ENGINE_INTERFACE_VERSION to 1, the number every level file said
// before the number was derived) and calling an engine function this release no longer has, so
// that opening it would fail in the dynamic loader with an undefined symbol.
#include "platform/movie/library.h"
#include "platform/movie/loader/abi.h"

namespace lf::earlier {
void linkLevelHelpers(lf::Library& lib);  // removed from the engine since
}

namespace level240_earlier {
void link(lf::Library& lib) { lf::earlier::linkLevelHelpers(lib); }
}  // namespace level240_earlier

LF_MOVIE_MODULE(level240_earlier::link)
