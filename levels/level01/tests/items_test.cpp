#include "levels/level01/items.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/item_names.h"
#include "engine/languages.h"

namespace lf::level01 {
namespace {

const engine::ItemNames& names() {
  static const engine::ItemNames kNames = engine::readItemNames(itemsTsv());
  return kNames;
}

TEST(level01_items, items_tsv_names_every_item_in_every_language) {
  ASSERT_EQ(names().error, "");
  EXPECT_TRUE(names().gaps.empty());
  for (int lang = 0; lang <= engine::kLanguageCount; ++lang) {
    EXPECT_EQ(names().name(0, lang), "") << lang;
    for (int id = 1; id <= kItemCount; ++id)
      EXPECT_NE(names().name(id, lang), "") << "language " << lang << " id " << id;
    EXPECT_EQ(names().name(kItemCount + 1, lang), "") << lang;
  }
}

TEST(level01_items, the_key_row_reads_as_given_in_every_language) {
  const char* keys[] = {
      "Key",   "مفتاح",   "nøgle", "clé",  "Schlüssel", "κλειδί",  "chiave",  "キー",      "키",
      "kunci", "klawisz", "chave", "ключ", "llave",     "nyckel-", "anahtar", "Chìa khóa", "键",
      "鍵",    "sleutel", "Klíč",  "चाभी", "สำคัญ",      "Kulcs",   "Kunci"};
  for (int t = 1; t <= engine::kLanguageCount; ++t) {
    EXPECT_EQ(names().name(6, t), keys[t - 1]) << "table " << t;
    EXPECT_EQ(names().name(17, t), keys[t - 1]) << "table " << t;
  }
}

TEST(level01_items, names_by_item_and_language) {
  struct Case {
    int language;
    int id;
    const char* name;
  } cases[] = {
      {0, 1, "Scissor"},
      {1, 1, "Scissor"},
      {4, 6, "clé"},
      {5, 11, "Minutenzeiger"},
      {25, 16, "remot TV"},
      {16, 1, "makasla kesmek"},
      {14, 1, "cortar con tijeras"},
      {24, 1, "Scissor"},
      {13, 2, "кукуруза"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(names().name(c.id, c.language), c.name) << c.language << "/" << c.id;
}

TEST(level01_items, items_of_one_kind_share_their_name_in_every_language) {
  for (int lang = 0; lang <= engine::kLanguageCount; ++lang) {
    for (int ball : {8, 14, 15}) EXPECT_EQ(names().name(5, lang), names().name(ball, lang));
    EXPECT_EQ(names().name(6, lang), names().name(17, lang));
    EXPECT_EQ(names().name(2, lang), names().name(18, lang));
  }
}

TEST(level01_items, catalogue_flags_are_distinct) {
  std::set<std::string_view> flags;
  for (int id = 1; id <= kItemCount; ++id) {
    EXPECT_EQ(items()[static_cast<size_t>(id)].id, id);
    flags.insert(items()[static_cast<size_t>(id)].takenFlag);
  }
  EXPECT_EQ(flags.size(), 18u);
}

}  // namespace
}  // namespace lf::level01
