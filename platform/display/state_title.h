// A title an object takes from a state of the thing it is part of (a lock's body: "open"), kept
// as a dynamic property of the object: while the object is so titled, the front-end numbers it
// among every object of its level that may take the same title, whatever each is titled now,
// so that its number does not change as the others take the title.
#pragma once

#include <string_view>

namespace lf {

inline constexpr std::string_view kStateTitleProp = "stateTitle";

}  // namespace lf
