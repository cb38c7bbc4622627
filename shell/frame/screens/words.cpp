#include "shell/frame/screens/words.h"

#include <vector>

#include "engine/languages.h"
#include "platform/movie/words.h"
#include "platform/trace/trace.h"

namespace lf::shell::texts {

namespace {

std::vector<Word> readWords() {
  std::string error;
  const WordTable table = WordTable::read(wordsTsv(), &error);
  if (!error.empty()) traceError("texts", "words.tsv: " + error);
  std::vector<int> columns;
  for (const char* language : engine::kLanguages) {
    int c = table.column(language);
    if (c < 0) traceError("texts", std::string("words.tsv: no column for ") + language);
    columns.push_back(c);
  }
  std::vector<Word> words;
  for (const auto& row : table.rows()) {
    Word w{.id = row.front(), .text = {}};
    for (size_t k = 0; k < columns.size(); ++k)
      if (columns[k] >= 0) w.text[k] = row[static_cast<size_t>(columns[k])];
    words.push_back(std::move(w));
  }
  return words;
}

}  // namespace

std::span<const Word> wordTable() {
  static const std::vector<Word> words = readWords();
  return words;
}

}  // namespace lf::shell::texts
