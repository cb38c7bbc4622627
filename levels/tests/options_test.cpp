// The option table of engine/README.md against the code: every field of `EngineOptions` has its
// row, with the default the code gives it and the levels whose options differ from that default
// (read from each built level's `engineOptions()`), and every option is set by some level.
#include "engine/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/shipped.h"

namespace lf::levels {
namespace {

using engine::EngineOptions;

// ---- how a default reads in the table ----

std::string show(bool b) { return b ? "true" : "false"; }
std::string show(int n) { return std::to_string(n); }
std::string show(double d) {
  std::ostringstream s;
  s << d;
  return s.str();
}
std::string show(const std::string& s) { return "\"" + s + "\""; }
std::string show(engine::NavEvent e) {
  return e == engine::NavEvent::Press ? "`Press`" : "`Click`";
}
std::string show(engine::SwitchSource e) {
  return e == engine::SwitchSource::Shell ? "`Shell`" : "`Document`";
}
std::string show(engine::ScrollSound e) {
  switch (e) {
    case engine::ScrollSound::Shell:
      return "`Shell`";
    case engine::ScrollSound::Own:
      return "`Own`";
    case engine::ScrollSound::None:
      return "`None`";
  }
  // Reached only by a value outside the three enumerators; the switch has no default label.
  return "?";
}
std::string show(engine::PauseStyle e) {
  return e == engine::PauseStyle::ShellOverlay ? "`ShellOverlay`" : "`OwnClip`";
}
std::string show(engine::SubViewTarget e) {
  return e == engine::SubViewTarget::LastFrame ? "`LastFrame`" : "`PrevsFrame`";
}
// With step 5 and one threshold of limit 50 and next 2, this reads "step 5, 2 above 50" when
// inclusive is set and "step 5, 2 from 50" when it is not.
std::string show(const engine::ProgressSteps& p) {
  std::string s = "step " + show(p.step);
  for (const auto& [limit, next] : p.thresholds)
    s += ", " + show(next) + (p.inclusive ? " above " : " from ") + show(limit);
  return s;
}
// Only the operator Always is told apart, so two different conditions read the same in the table.
std::string show(const engine::Cond& c) {
  return c.op == engine::Cond::Op::Always ? "always" : "a condition";
}
std::string show(const engine::Marker& m) { return show(m.key) + " = " + show(m.value); }
std::string show(const Score* s) { return s ? "a piece" : "none"; }
// The inner call finds overloads declared above this point, or in the held type's own namespace;
// an overload for a type from elsewhere must therefore stand before this template.
template <class T>
std::string show(const std::optional<T>& v) {
  return v ? show(*v) : "none";
}
template <class C>
std::string joined(const C& c) {
  if (c.empty()) return "—";
  std::string s;
  // An empty s marks the first element. This holds even for an empty string in the set, because
  // its quoted form is already two characters long.
  for (const auto& v : c) s += (s.empty() ? "" : ", ") + show(v);
  return s;
}
std::string show(const std::set<std::string>& c) { return joined(c); }
std::string show(const std::set<int>& c) { return joined(c); }
// Being no template, this overload wins over the vector template below: a vector of int lists its
// numbers, while other vectors show only how many rows they have.
std::string show(const std::vector<int>& c) { return joined(c); }
// Tables of rows: none by default.
template <class C>
std::string rows(const C& c) {
  return c.empty() ? "—" : std::to_string(c.size()) + " rows";
}
template <class K, class V>
std::string show(const std::map<K, V>& c) {
  return rows(c);
}
template <class T>
std::string show(const std::vector<T>& c) {
  return rows(c);
}

// ---- every option, by its path below `EngineOptions` ----

struct Field {
  std::string path;  // "strip.LastFNo", "frames.start.clearsBackFrame"
  std::function<std::string(const EngineOptions&)> show;
  // Compares the values, not their shown texts, so a change inside a table of rows counts even
  // where the row count stays equal.
  std::function<bool(const EngineOptions&, const EngineOptions&)> same;
};

// The argument is used both as text and as member tokens: LF_OPTION(strip.LastFNo) gets the path
// "strip.LastFNo" and reads o.strip.LastFNo. An option's type therefore needs a show overload and
// an operator==, or the list does not compile.
#define LF_OPTION(p)                                                                       \
  Field {                                                                                  \
#p, [](const EngineOptions& o) { return show(o.p); }, [](const EngineOptions& a,       \
                                                             const EngineOptions&          \
                                                                 b) { return a.p == b.p; } \
  }

// Every option of the header, in its order (generated from engine/options.h by
// levels/tests/option_fields.py).
const std::vector<Field>& fields() {
  static const std::vector<Field> all = {
#include "levels/option_fields.inc"
  };
  return all;
}

#undef LF_OPTION

// Options no level sets that stay, each for the engine test that shows its variant.
const std::map<std::string, std::string> kKeptForEngineTests = {};

// A file that cannot be opened gives an empty string; the README test then stops at its check for
// an empty table.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The result points into the two lists, so they must outlive it.
std::vector<const ShippedLevel*> builtLevels() {
  std::vector<const ShippedLevel*> out;
  for (const ShippedLevel& l : shippedLevels()) out.push_back(&l);
  for (const ShippedLevel& l : inProgressLevels()) out.push_back(&l);
  return out;
}

// The levels whose options differ from the defaults in `f`, as "1, 2, 5–7" ("—": none).
std::string setBy(const Field& f, const std::vector<std::pair<int, EngineOptions>>& levels) {
  const EngineOptions defaults;
  std::vector<int> numbers;
  for (const auto& [level, options] : levels)
    if (!f.same(options, defaults)) numbers.push_back(level);
  // Shipped levels come before those in progress, so the numbers may arrive out of order, and the
  // run search below only compares neighbours.
  std::sort(numbers.begin(), numbers.end());
  std::string s;
  // Each pass writes one run from i to j. For 1, 2, 5, 6, 7 the first pass ends at j = 1 and
  // writes "1, 2", the second at j = 4 and writes "5–7"; a dash is used only from three numbers
  // on.
  for (size_t i = 0; i < numbers.size();) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    s += (s.empty() ? "" : ", ") + std::to_string(numbers[i]);
    if (j > i) s += (j == i + 1 ? ", " : "–") + std::to_string(numbers[j]);
    i = j + 1;
  }
  return s.empty() ? "—" : s;
}

std::vector<std::pair<int, EngineOptions>> levelOptions() {
  std::vector<std::pair<int, EngineOptions>> out;
  for (const ShippedLevel* l : builtLevels()) {
    EXPECT_NE(l->options, nullptr) << "level " << l->level;
    // A level without an options function is reported above and left out here, so the other levels
    // are still compared.
    if (l->options) out.emplace_back(l->level, l->options());
  }
  return out;
}

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  size_t e = s.find_last_not_of(' ');
  // Text of spaces only has no first position and gives an empty string; that is how a blank group
  // cell is recognised.
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}
std::string unquoted(const std::string& s) {
  // The size check keeps a lone backtick, which is both front and back, as it is.
  return s.size() >= 2 && s.front() == '`' && s.back() == '`' ? s.substr(1, s.size() - 2) : s;
}

struct Row {
  std::string defaults, levels;
  int line = 0;
};

// The option table of engine/README.md by option path; `order` is the paths as the rows stand.
std::map<std::string, Row> readmeRows(std::vector<std::string>& order) {
  std::istringstream lines(readFile(std::string(LF_SOURCE_DIR) + "/engine/README.md"));
  std::map<std::string, Row> out;
  bool inTable = false;
  std::string group;
  int n = 0;
  for (std::string line; std::getline(lines, line);) {
    ++n;
    // A prefix match, so the heading may have further columns after these four.
    if (line.rfind("| group | option | default | levels |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    // Other text between heading and first row is skipped; after a row has been read, it ends the
    // table.
    if (line.empty() || line[0] != '|') {
      if (!out.empty()) break;
      continue;
    }
    std::vector<std::string> cells;
    std::string cell;
    // Dropping the leading bar makes the group cell number 0. A bar inside a cell would split it
    // and shift the cells after it.
    std::istringstream parts(line.substr(1));
    while (std::getline(parts, cell, '|')) cells.push_back(trimmed(cell));
    if (cells.size() < 4) continue;
    // A blank group cell keeps the group of the rows above.
    if (!cells[0].empty()) group = unquoted(cells[0]);
    std::string path = group + "." + unquoted(cells[1]);
    order.push_back(path);
    // If a path occurs twice, the later row replaces the earlier here, while order keeps both.
    out[path] = {cells[2], cells[3], n};
  }
  return out;
}

TEST(levels_options, the_readme_table_shows_every_option_its_default_and_the_levels_that_set_it) {
  const auto levels = levelOptions();
  ASSERT_FALSE(levels.empty());
  std::vector<std::string> order;
  const std::map<std::string, Row> table = readmeRows(order);
  ASSERT_FALSE(table.empty()) << "engine/README.md has no table headed "
                                 "\"| group | option | default | levels | what it changes |\"";
  const EngineOptions defaults;
  std::set<std::string> known;
  std::string wanted;  // the table's first columns as the code has them, for a failure
  bool same = true;
  for (const Field& f : fields()) {
    known.insert(f.path);
    // Split at the first dot only: "frames.start.clearsBackFrame" gives group "frames" and option
    // "start.clearsBackFrame".
    const std::string group = f.path.substr(0, f.path.find('.'));
    const std::string option = f.path.substr(f.path.find('.') + 1);
    const std::string row = "| `" + group + "` | `" + option + "` | " + f.show(defaults) + " | " +
                            setBy(f, levels) + " |";
    // Matching rows are collected too, so the failure text at the end holds the complete table,
    // ready to copy.
    wanted += row + "\n";
    auto it = table.find(f.path);
    if (it == table.end()) {
      ADD_FAILURE() << "no row for " << f.path << ": " << row;
      same = false;
      continue;
    }
    if (it->second.defaults != f.show(defaults) || it->second.levels != setBy(f, levels)) {
      ADD_FAILURE() << "engine/README.md:" << it->second.line << " " << f.path << " says default "
                    << it->second.defaults << ", levels " << it->second.levels
                    << "; the code: " << row;
      same = false;
    }
  }
  // The opposite direction: rows whose path matches no field, such as one left after an option was
  // renamed.
  for (const std::string& path : order)
    if (!known.count(path)) {
      ADD_FAILURE() << "engine/README.md:" << table.at(path).line << " " << path
                    << " is no option of EngineOptions";
      same = false;
    }
  if (!same) ADD_FAILURE() << "the table's first four columns as the code has them:\n" << wanted;
}

TEST(levels_options, every_option_is_set_by_a_level) {
  const auto levels = levelOptions();
  ASSERT_FALSE(levels.empty());
  for (const Field& f : fields()) {
    // The dash is what setBy returns when no level differs, so both functions must keep the same
    // character.
    if (setBy(f, levels) != "—") {
      EXPECT_FALSE(kKeptForEngineTests.count(f.path))
          << f.path << " is set by a level now: drop it from kKeptForEngineTests";
      continue;
    }
    // Together with the check above, the kept list must match exactly: an unset option has to be
    // in it and a set one must not be. While the list is empty, every option needs a level that
    // sets it.
    EXPECT_TRUE(kKeptForEngineTests.count(f.path))
        << f.path << " is set by no level: remove it with the code it guards";
  }
}

}  // namespace
}  // namespace lf::levels
