// Captions half hidden: words drawn where a control drawn after them lies over a part of them
// (a lock's ▲ buttons over the lock's name). The player reads neither the words nor, at a
// glance, what the control is.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/draw.h"
#include "tests/levels/snapshots.h"

namespace lf::leveltest {

// One line per caption of `clips` that a control of `drawn` (the stage's draw list, in its
// order) drawn after the caption's clip covers in part.
std::vector<std::string> coveredWordsFaults(const std::vector<ScreenCaption>& clips,
                                            const std::vector<DrawItem>& drawn);

// Captions still half hidden, by level and path: clips whose controls leave no free place for
// their words (level 16's door, filled by its wreath and handle).
inline const std::set<std::pair<int, std::string>> kCoveredWordsNotMended = {
    {16, "stage.root.MC1.MainRefMc.gameMc.MAnim.f"}};

}  // namespace lf::leveltest
