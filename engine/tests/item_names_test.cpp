#include "engine/item_names.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/languages.h"

namespace lf::engine {
namespace {

std::string header() {
  std::string h = "item";
  for (const char* language : kLanguages) h += std::string("\t") + language;
  return h + "\n";
}

// A row: the item, then `cells` (English first), the rest of the 25 cells empty.
std::string row(const std::string& item, std::initializer_list<const char*> cells) {
  std::string r = item;
  int n = 0;
  for (const char* c : cells) {
    r += std::string("\t") + c;
    ++n;
  }
  return r + std::string(static_cast<size_t>(kLanguageCount - n), '\t') + "\n";
}

TEST(engine_item_names, reads_names_by_item_and_language_and_fills_gaps_with_english) {
  // Rows out of order, item 2 without a row, item 3 with Arabic only, CRLF line ends.
  std::string tsv = header() + row("3", {"Key", "مفتاح"}) + row("1", {"Book", "", "Bog", "Livre"});
  for (size_t at = tsv.find('\n'); at != std::string::npos; at = tsv.find('\n', at + 2))
    tsv.insert(at, "\r");
  const ItemNames n = readItemNames(tsv);
  ASSERT_EQ(n.error, "");
  ASSERT_EQ(n.tables.size(), 26u);
  EXPECT_EQ(n.name(1), "Book");     // the base table
  EXPECT_EQ(n.name(1, 1), "Book");  // English
  EXPECT_EQ(n.name(1, 2), "Book");  // Arabic is missing: the English name
  EXPECT_EQ(n.name(1, 3), "Bog");
  EXPECT_EQ(n.name(1, 4), "Livre");
  EXPECT_EQ(n.name(3, 2), "مفتاح");
  EXPECT_EQ(n.name(3, 25), "Key");
  EXPECT_EQ(n.name(2, 4), "");  // no row
  EXPECT_EQ(n.name(0), "");
  EXPECT_EQ(n.name(4), "");
  EXPECT_EQ(n.name(1, 26), "");
  EXPECT_EQ(n.name(1, -1), "");
  EXPECT_TRUE(n.named(3));
  EXPECT_FALSE(n.named(2));
  // Every empty cell is a gap: 23 for item 3 (all but English and Arabic), 22 for item 1.
  EXPECT_EQ(n.gaps.size(), 23u + 22u);
  bool arabicBookGap = false;
  for (const ItemNameGap& g : n.gaps) arabicBookGap |= g.item == 1 && g.language == "arabic";
  EXPECT_TRUE(arabicBookGap);
}

TEST(engine_item_names, a_malformed_file_is_refused_with_its_line) {
  struct Case {
    std::string tsv;
    std::string error;  // a part of the message
  } cases[] = {
      {"", "no header"},
      {"item\tenglish\n", "header"},
      {header().replace(5, 7, "engl1sh"), "column 2"},
      {header() + "1\tKey\n", "line 2: 2 cells"},
      {header() + row("x", {"Key"}), "line 2: \"x\" is not an item number"},
      {header() + row("0", {"Key"}), "not an item number"},
      {header() + row("1", {""}), "no English name"},
      {header() + row("1", {"Key"}) + row("1", {"Ball"}), "line 3: item 1 again"},
  };
  for (const Case& c : cases) {
    const ItemNames n = readItemNames(c.tsv);
    EXPECT_NE(n.error.find(c.error), std::string::npos) << c.error << " / got: " << n.error;
    EXPECT_TRUE(n.tables.empty()) << c.error;
  }
}

}  // namespace
}  // namespace lf::engine
