#include "levels/level01/items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace lf::level01 {
namespace {

TEST(level01_items, every_table_has_an_empty_entry_zero_and_a_name_for_every_item) {
  const auto& tables = nameTables();
  for (size_t t = 0; t < tables.size(); ++t) {
    EXPECT_EQ(tables[t][0], "") << "table " << t;
    for (int id = 1; id <= kItemCount; ++id)
      EXPECT_FALSE(tables[t][static_cast<size_t>(id)].empty()) << "table " << t << " id " << id;
  }
}

TEST(level01_items, base_table_is_english_and_equals_table_one) {
  const auto& tables = nameTables();
  EXPECT_EQ(tables[0], tables[1]);
  for (int id = 1; id <= kItemCount; ++id)
    EXPECT_EQ(tables[1][static_cast<size_t>(id)], items()[static_cast<size_t>(id)].englishName);
}

TEST(level01_items, the_key_row_reads_as_given_in_every_language) {
  const char* keys[] = {
      "Key",   "مفتاح",   "nøgle", "clé",  "Schlüssel", "κλειδί",  "chiave",  "キー",      "키",
      "kunci", "klawisz", "chave", "ключ", "llave",     "nyckel-", "anahtar", "Chìa khóa", "键",
      "鍵",    "sleutel", "Klíč",  "चाभी", "สำคัญ",      "Kulcs",   "Kunci"};
  for (int t = 1; t <= kLanguageCount; ++t) {
    EXPECT_EQ(itemName(std::to_string(t), 6), keys[t - 1]) << "table " << t;
    EXPECT_EQ(itemName(std::to_string(t), 17), keys[t - 1]) << "table " << t;
  }
}

TEST(level01_items, literal_renderings_are_kept) {
  EXPECT_EQ(itemName("16", 1), "makasla kesmek");
  EXPECT_EQ(itemName("14", 1), "cortar con tijeras");
  EXPECT_EQ(itemName("24", 1), "Scissor");
}

TEST(level01_items, items_of_one_kind_share_their_name_in_every_table) {
  for (const auto& table : nameTables()) {
    EXPECT_EQ(table[5], table[8]);
    EXPECT_EQ(table[5], table[14]);
    EXPECT_EQ(table[5], table[15]);
    EXPECT_EQ(table[6], table[17]);
    EXPECT_EQ(table[2], table[18]);
  }
}

TEST(level01_items, language_index_selects_the_table) {
  struct Case {
    const char* str3;
    int id;
    const char* name;
  } cases[] = {
      {"", 1, "Scissor"},     {"1", 1, "Scissor"}, {"4", 6, "clé"}, {"5", 11, "Minutenzeiger"},
      {"25", 16, "remot TV"}, {"26", 1, ""},       {"0", 1, ""},    {"x", 1, ""},
      {"1", 19, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(itemName(c.str3, c.id), c.name) << c.str3 << "/" << c.id;
}

TEST(level01_items, catalogue_flags_are_distinct_and_languages_follow_the_shell_order) {
  std::set<std::string_view> flags;
  for (int id = 1; id <= kItemCount; ++id) {
    EXPECT_EQ(items()[static_cast<size_t>(id)].id, id);
    flags.insert(items()[static_cast<size_t>(id)].takenFlag);
  }
  EXPECT_EQ(flags.size(), 18u);
  EXPECT_EQ(languages()[1], "english");
  EXPECT_EQ(languages()[18], "Chinesesimplified");
  EXPECT_EQ(languages()[23], "thailand");
  EXPECT_EQ(languages()[25], "indonesia");
}

}  // namespace
}  // namespace lf::level01
