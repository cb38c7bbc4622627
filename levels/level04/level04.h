// Level 4 as a shipped movie: its description (compiled in) and the classes linked to its
// symbols, registered under the name "Game4".
#pragma once

#include <string_view>

#include "platform/movie/loader/registry.h"

namespace lf {
class Library;
}

namespace lf::level04 {

// Links every class of level 4 (document, logic clip, slot clip, object clips, templates).
void link(Library& lib);

// The JSON text of the movie description.
std::string_view movieDescription();

// Registers level 4 as the shipped movie "Game4" (level 4).
void registerShipped(movie::MovieRegistry& registry);

}  // namespace lf::level04
