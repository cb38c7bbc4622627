/*
 * Parses a tab-separated table of item names into one list of strings per language, and looks
 * names up in it. `readItemNames` checks the header against `kLanguages`, then each row as it
 * reads it, and returns at the first fault with only `error` set. The tables are built after the
 * last row has passed, so a result never holds part of a file.
 */
#include "engine/item_names.h"

#include <charconv>

#include "engine/languages.h"

namespace lf::engine {

namespace {

// Empty pieces are kept: "a\t\tb" gives three, and an empty line gives one empty piece. The views
// point into the text of `line`, which must outlive them.
std::vector<std::string_view> split(std::string_view line, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t end = line.find(sep, start);
    out.push_back(line.substr(start, end == std::string_view::npos ? line.npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

ItemNames failed(std::string why) {
  ItemNames n;
  n.error = std::move(why);
  return n;
}

}  // namespace

const std::string& ItemNames::name(int item, int language) const {
  // Static, because the function returns a reference that must stay valid after the call.
  static const std::string kNone;
  if (language < 0 || static_cast<size_t>(language) >= tables.size()) return kNone;
  const auto& t = tables[static_cast<size_t>(language)];
  if (item < 0 || static_cast<size_t>(item) >= t.size()) return kNone;
  return t[static_cast<size_t>(item)];
}

ItemNames readItemNames(std::string_view tsv) {
  std::vector<std::string_view> lines = split(tsv, '\n');
  // A text that ends in a newline splits into one empty piece too many; an empty text is left with
  // no lines.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (auto& l : lines)
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
  if (lines.empty()) return failed("no header line");
  std::vector<std::string_view> header = split(lines[0], '\t');
  if (header.size() != kLanguageCount + 1 || header[0] != "item")
    return failed("the header is not \"item\" and the 25 languages");
  for (int k = 0; k < kLanguageCount; ++k)
    if (header[static_cast<size_t>(k + 1)] != kLanguages[static_cast<size_t>(k)])
      return failed("column " + std::to_string(k + 2) + " of the header is not " +
                    kLanguages[static_cast<size_t>(k)]);

  struct Row {
    int item;
    std::vector<std::string_view> cells;
  };
  std::vector<Row> rows;
  int last = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string where = "line " + std::to_string(i + 1);
    std::vector<std::string_view> cells = split(lines[i], '\t');
    if (cells.size() != kLanguageCount + 1)
      return failed(where + ": " + std::to_string(cells.size()) + " cells, not 26");
    int item = 0;
    auto [end, ec] = std::from_chars(cells[0].data(), cells[0].data() + cells[0].size(), item);
    // The test of `end` refuses trailing characters: "12a" parses as 12 but stops before the "a".
    if (ec != std::errc() || end != cells[0].data() + cells[0].size() || item < 1 || item > 1000)
      return failed(where + ": \"" + std::string(cells[0]) + "\" is not an item number");
    if (cells[1].empty()) return failed(where + ": item " + std::to_string(item) + " has no English name");
    for (const Row& r : rows)
      if (r.item == item) return failed(where + ": item " + std::to_string(item) + " again");
    last = std::max(last, item);
    rows.push_back({item, {cells.begin() + 1, cells.end()}});
  }

  ItemNames n;
  // The index is the item number, so rows 1 and 3 give four entries, with 0 and 2 left empty.
  n.tables.assign(kLanguageCount + 1, std::vector<std::string>(static_cast<size_t>(last) + 1));
  for (const Row& r : rows) {
    const auto item = static_cast<size_t>(r.item);
    n.tables[0][item] = std::string(r.cells[0]);
    // The English cell was checked above, so gaps can come only from languages 2 to 25.
    for (int k = 1; k <= kLanguageCount; ++k) {
      std::string_view cell = r.cells[static_cast<size_t>(k - 1)];
      if (cell.empty()) {
        n.gaps.push_back({r.item, kLanguages[static_cast<size_t>(k - 1)]});
        cell = r.cells[0];
      }
      n.tables[static_cast<size_t>(k)][item] = std::string(cell);
    }
  }
  return n;
}

}  // namespace lf::engine
