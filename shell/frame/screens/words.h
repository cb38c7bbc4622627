// The table of the shell's words: an id and its text in each of the 25 languages, in the order
// of the language buttons (1 english ... 25 indonesia). The words are data (words.tsv), embedded
// at build time.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace lf::shell::texts {

// Views of the embedded words.tsv, which lives as long as the program.
struct Word {
  std::string_view id;
  std::array<std::string_view, 25> text;
};

std::span<const Word> wordTable();

// words.tsv as embedded.
std::string_view wordsTsv();

}  // namespace lf::shell::texts
