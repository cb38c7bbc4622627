// A panel of its own inside a shown movie (a level's question popup over its start screen, the
// shell's end screen over a level), kept as a dynamic property of the panel's clip: the
// front-end numbers the things around it without the things inside it, and those among
// themselves: by their places in the panel (true), as within a level, or among those drawn
// (kNumberedAsDrawn), as the root's own clips (a panel whose tiles the game shows as it has
// them to show).
#pragma once

#include <string_view>

namespace lf {

inline constexpr std::string_view kOwnNumberingProp = "ownNumbering";
inline constexpr std::string_view kNumberedAsDrawn = "drawn";

}  // namespace lf
