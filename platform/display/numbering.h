// A panel of its own inside a shown movie (a level's question popup over its start screen),
// kept as a dynamic property of the panel's clip: the front-end numbers the things inside it
// among themselves, and the things around it without them, as it does for a panel of the shell.
#pragma once

#include <string_view>

namespace lf {

inline constexpr std::string_view kOwnNumberingProp = "ownNumbering";

}  // namespace lf
