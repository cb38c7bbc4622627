// The game's 25 language names, in the order of the language buttons 1 to 25: the frame labels
// of every language-bound text clip, in the shell and in the levels.
#pragma once

#include <array>

namespace lf::engine {

inline constexpr int kLanguageCount = 25;

inline constexpr std::array<const char*, kLanguageCount> kLanguages = {
    "english", "arabic",  "danish",  "french",  "german",  "greek",      "italian",
    "japanese", "korean", "malay",   "polish",  "portuguese", "russian", "spanish",
    "swedish", "turkish", "vietnamese", "Chinesesimplified", "Chinesetraditional", "dutch",
    "czech",   "hindi",   "thailand", "hungarian", "indonesia"};

}  // namespace lf::engine
