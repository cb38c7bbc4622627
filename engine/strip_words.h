// The words the inventory strip writes into the level's message clip itself.
#pragma once

namespace lf::engine {

// An item with a view of its own tapped inside an inner view, where it opens none.
inline constexpr const char* kLeaveViewWords = "Leave this view to look at it.";

}  // namespace lf::engine
