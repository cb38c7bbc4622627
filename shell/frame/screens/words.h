// The table of the shell's words: an id and its text in each of the 25 languages, in the order
// of the language buttons (1 english ... 25 indonesia).
#pragma once

#include <array>
#include <span>

namespace lf::shell::texts {

struct Word {
  const char* id;
  std::array<const char*, 25> text;
};

std::span<const Word> wordTable();

}  // namespace lf::shell::texts
