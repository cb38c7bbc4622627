// The piece of music of every built level (its folder's music.h), shipped or in progress; the
// list is generated from the level folders (lf_levels_music).
#pragma once

#include <span>

#include "platform/sound/music.h"

namespace lf::levels {

struct LevelMusic {
  int level = 0;
  const Score* score = nullptr;
};

// By rising level number.
std::span<const LevelMusic> levelMusic();

}  // namespace lf::levels
