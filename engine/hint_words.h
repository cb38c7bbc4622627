// The words a hint request writes into the level's message clip itself.
#pragma once

namespace lf::engine {

// A view with no way back whose back-button glow would mark nothing there (a room with no
// close-up left to look at).
inline constexpr const char* kAllLookedAtWords = "Every place here has been looked at.";

}  // namespace lf::engine
