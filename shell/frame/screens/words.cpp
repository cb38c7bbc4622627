/*
 * Parses the embedded words once, on the first call of wordTable(), into views of that text; the
 * header callback fixes which column each language reads, and the row callback depends on it.
 */
#include "shell/frame/screens/words.h"

#include <algorithm>
#include <vector>

#include "engine/languages.h"
#include "platform/movie/words.h"
#include "platform/trace/trace.h"

namespace lf::shell::texts {

namespace {

std::vector<Word> readWords() {
  std::string error;
  std::vector<int> columns;
  std::vector<Word> words;
  auto header = [&](const std::vector<std::string_view>& names) {
    for (const char* language : engine::kLanguages) {
      auto it = std::find(names.begin(), names.end(), std::string_view(language));
      if (it == names.end()) traceError("texts", std::string("words.tsv: no column for ") + language);
      // A missing language keeps its place as -1, so the later ones do not shift: without the
      // second column, the third language still fills text[2].
      columns.push_back(it == names.end() ? -1 : static_cast<int>(it - names.begin()));
    }
  };
  auto row = [&](const std::vector<std::string_view>& cells) {
    Word w{.id = cells.front(), .text = {}};
    for (size_t k = 0; k < columns.size(); ++k)
      if (columns[k] >= 0) w.text[k] = cells[static_cast<size_t>(columns[k])];
    words.push_back(w);
  };
  if (!WordTable::scan(wordsTsv(), header, row, &error)) {
    traceError("texts", "words.tsv: " + error);
    // A failed scan gives an empty table, not the rows read before the error.
    words.clear();
  }
  return words;
}

}  // namespace

std::span<const Word> wordTable() {
  static const std::vector<Word> words = readWords();
  return words;
}

}  // namespace lf::shell::texts
