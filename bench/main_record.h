// A realistic main progress record (and its parts) for benchmarks: the shape and size of the
// record a player far into the game has, with every persisted key, the large per-level tables
// and the twelve range objects carried in it.
#pragma once

#include "platform/value/value.h"

namespace lf::bench {

// One level's saved state record: about 60 flags, counters, texts and small arrays.
ObjectPtr makeLevelRecord(int level);

// A range object ("Game<N>" -> level record) for the levels first..last, filing every
// `step`-th level.
ObjectPtr makeRangeObject(int first, int last, int step);

// The whole main progress record: about 165 scalar keys, L1..L252, the per-level tables
// (arrPuzzleEnabled with 1710 rows of seven texts, SpentCount, FinarrShownHint, ...), the
// completed-levels table and the twelve range objects Object1to20 ... Object253to256.
// Deterministic: every call builds an equal record.
ObjectPtr makeMainRecord();

}  // namespace lf::bench
