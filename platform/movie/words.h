// Texts in the game's languages as data: a movie's words.tsv, read into a WordTable.
//
//   english      arabic      danish   ...   indonesia      <- the header: the columns' names
//   bird table   طاولة الطيور   fuglebræt ...  meja burung    <- one text a row
//
// Cells are separated by tabs; a line that starts with "#" is a comment. Every row has as many
// cells as the header. The first column is the text as the movie writes it; an empty cell shows
// that text unchanged.
//
// The words of every movie made into a library join one word book (addWords), which the game's
// words (Stage::setWords) consult for what a movie draws: the titles of its clips and the texts
// of its text fields.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class WordTable {
 public:
  WordTable() = default;
  explicit WordTable(std::vector<std::string> columns) : columns_(std::move(columns)) {}
  WordTable(const WordTable& other);
  WordTable& operator=(const WordTable& other);
  WordTable(WordTable&&) noexcept = default;
  WordTable& operator=(WordTable&&) noexcept = default;
  ~WordTable();
  // The table, or an empty one and `error` saying which line is wrong and why.
  static WordTable read(std::string_view tsv, std::string* error = nullptr);
  // The table of a text already checked (by `read`, when the compact form of a description was
  // made) that has `rows` rows: read only when first asked for more than whether it is empty.
  // Most movies' words are never looked up in a run.
  static WordTable deferred(std::string tsv, size_t rows);
  // The same checks without a table: the header's cells, then each row's, as views of `tsv`.
  // False (and `error` set) at the first wrong line; the rows before it have been given.
  using RowsFn = std::function<void(const std::vector<std::string_view>& cells)>;
  static bool scan(std::string_view tsv, const RowsFn& header, const RowsFn& row,
                   std::string* error = nullptr);

  // Adds a row of one cell a column; false (and nothing added) when its first cell is empty,
  // already has a row, or the row's size is not the header's.
  bool addRow(std::vector<std::string> cells);

  const std::vector<std::string>& columns() const {
    ready();
    return columns_;
  }
  const std::vector<std::vector<std::string>>& rows() const {
    ready();
    return rows_;
  }
  bool empty() const { return pending_ ? pending_->rows == 0 : rows_.empty(); }
  // The column's index, or -1.
  int column(std::string_view name) const;
  // The cell of column `column` in the row whose first cell is `key`; "" when there is no such
  // row or column, or the cell is empty.
  std::string find(std::string_view key, std::string_view column) const;

 private:
  // A deferred table's text, read once on first use.
  struct Pending {
    std::string tsv;
    size_t rows = 0;
    std::once_flag once;
  };
  void ready() const {
    if (pending_) readPending();
  }
  void readPending() const;

  mutable std::vector<std::string> columns_;
  mutable std::vector<std::vector<std::string>> rows_;
  mutable std::map<std::string, size_t, std::less<>> index_;  // first cell -> row
  std::unique_ptr<Pending> pending_;
};

// Puts a movie's words into the book, in place of what that movie put there before; a text both
// in it and in other movies' tables is taken from the movie added last.
void addWords(const std::string& movie, std::shared_ptr<const WordTable> table);
// `english` in the language column `language` from the newest table that has it; "" when none.
std::string bookWord(std::string_view english, std::string_view language);

}  // namespace lf
