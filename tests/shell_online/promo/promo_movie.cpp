// The test promotion movie's code: the popup's clips are plain clips of its description, so
// its module links no class of its own.
#include "platform/movie/library.h"
#include "platform/movie/loader/abi.h"

namespace promo {
void link(lf::Library&) {}
}  // namespace promo

LF_MOVIE_MODULE(promo::link)
