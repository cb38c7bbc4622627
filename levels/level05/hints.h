// Level 5's hint rules: the rules of the three rooms (their own first rows, then the scan of the
// room's close-ups in the hint order) and the chain of each close-up and inner view.
#pragma once

namespace lf::level05 {

class Symbol2_1;

// Fills the logic clip's room scans and hint chains.
void installHints(Symbol2_1& mc);

}  // namespace lf::level05
