/*
 * Turns tab-separated text into tables indexed by their first cell, and keeps one process-wide
 * list of such tables, the book. scan does the splitting and checking and hands cells to
 * callbacks; read builds a table from them, and a deferred table runs read on first use. Members
 * that need the contents call ready() before they touch them. The book is ordered from oldest to
 * newest, and lookups walk it backwards.
 */
#include "platform/movie/words.h"

#include <algorithm>
#include <unordered_set>

namespace lf {

namespace {

// Gives one cell more than there are tabs: "Video\t\tvidéo" makes three, the middle one empty, and
// a trailing tab makes an empty last cell. The cells are views into `line`.
void splitCells(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return;
    start = tab + 1;
  }
}

struct MovieWords {
  std::string movie;
  std::shared_ptr<const WordTable> table;
};

std::vector<MovieWords>& book() {
  static std::vector<MovieWords> tables;
  return tables;
}

}  // namespace

bool WordTable::scan(std::string_view tsv, const RowsFn& header, const RowsFn& row,
                     std::string* error) {
  auto failAt = [&](int line, const std::string& why) {
    if (error) *error = "line " + std::to_string(line) + ": " + why;
    return false;
  };
  size_t columns = 0;
  // Holds views of tsv, not copies, so tsv must stay in place during the scan.
  std::unordered_set<std::string_view> firsts;
  std::vector<std::string_view> cells;
  int lineNo = 0;
  size_t pos = 0;
  while (pos < tsv.size()) {
    size_t end = tsv.find('\n', pos);
    if (end == std::string_view::npos) end = tsv.size();
    std::string_view line = tsv.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    // Done before the blank test, so a line holding only "\r" counts as blank. Skipped lines have
    // already been counted, which keeps error messages in step with the text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    splitCells(line, cells);
    // Zero columns means that no header has been seen yet; the first line that is neither blank
    // nor a comment becomes it.
    if (columns == 0) {
      for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty()) return failAt(lineNo, "column " + std::to_string(i + 1) + " has no name");
        if (std::count(cells.begin(), cells.end(), cells[i]) > 1)
          return failAt(lineNo, "the column '" + std::string(cells[i]) + "' is named twice");
      }
      columns = cells.size();
      header(cells);
      continue;
    }
    if (cells.size() != columns)
      return failAt(lineNo, std::to_string(cells.size()) + " cells where the header names " +
                                std::to_string(columns));
    if (cells.front().empty()) return failAt(lineNo, "the row has no text in its first cell");
    if (!firsts.insert(cells.front()).second)
      return failAt(lineNo, "'" + std::string(cells.front()) + "' has a row already");
    row(cells);
  }
  if (error) error->clear();
  return true;
}

// Reads a deferred source first, so the copy gets plain contents and needs no Pending of its own.
WordTable::WordTable(const WordTable& other) {
  other.ready();
  columns_ = other.columns_;
  rows_ = other.rows_;
  index_ = other.index_;
}

WordTable& WordTable::operator=(const WordTable& other) {
  // The temporary makes this a move assignment, so the operator does not call itself.
  if (this != &other) *this = WordTable(other);
  return *this;
}

WordTable::~WordTable() = default;

WordTable WordTable::deferred(std::string tsv, size_t rows) {
  WordTable t;
  t.pending_ = std::make_unique<Pending>();
  t.pending_->tsv = std::move(tsv);
  t.pending_->rows = rows;
  return t;
}

// call_once lets one caller parse while others wait. pending_ stays set afterwards, so empty()
// goes on answering from the declared count.
void WordTable::readPending() const {
  std::call_once(pending_->once, [this] {
    WordTable t = read(pending_->tsv);
    columns_ = std::move(t.columns_);
    rows_ = std::move(t.rows_);
    index_ = std::move(t.index_);
    // Swapping with a temporary gives the buffer back; clear() could keep its capacity.
    std::string().swap(pending_->tsv);
  });
}

WordTable WordTable::read(std::string_view tsv, std::string* error) {
  WordTable t;
  auto copy = [](const std::vector<std::string_view>& cells) {
    return std::vector<std::string>(cells.begin(), cells.end());
  };
  const bool ok = scan(
      tsv, [&](const std::vector<std::string_view>& cells) { t.columns_ = copy(cells); },
      [&](const std::vector<std::string_view>& cells) { t.addRow(copy(cells)); }, error);
  return ok ? t : WordTable{};
}

bool WordTable::addRow(std::vector<std::string> cells) {
  ready();
  // Must follow ready(), or the unread text would be lost. From here empty() looks at the real
  // rows, not the declared count.
  pending_.reset();
  if (cells.size() != columns_.size() || cells.front().empty()) return false;
  if (!index_.emplace(cells.front(), rows_.size()).second) return false;
  rows_.push_back(std::move(cells));
  return true;
}

int WordTable::column(std::string_view name) const {
  ready();
  auto it = std::find(columns_.begin(), columns_.end(), name);
  return it == columns_.end() ? -1 : static_cast<int>(it - columns_.begin());
}

std::string WordTable::find(std::string_view key, std::string_view columnName) const {
  // column() also makes the table ready, so index_ and rows_ can be used directly below.
  int c = column(columnName);
  if (c < 0) return "";
  auto it = index_.find(key);
  return it == index_.end() ? "" : rows_[it->second][static_cast<size_t>(c)];
}

void addWords(const std::string& movie, std::shared_ptr<const WordTable> table) {
  auto& tables = book();
  std::erase_if(tables, [&](const MovieWords& w) { return w.movie == movie; });
  // A null or empty table just removes the movie's entry. Asking empty() does not parse a deferred
  // table.
  if (table && !table->empty()) tables.push_back({movie, std::move(table)});
}

std::string bookWord(std::string_view english, std::string_view language) {
  const auto& tables = book();
  // An empty cell does not end the search: an older table may still have the word.
  for (auto it = tables.rbegin(); it != tables.rend(); ++it)
    if (std::string w = it->table->find(english, language); !w.empty()) return w;
  return "";
}

}  // namespace lf
