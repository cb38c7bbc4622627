#include "levels/level01/items.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/item_names.h"
#include "engine/languages.h"
#include "engine/object_rows.h"
#include "levels/level01/objects.h"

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

// The two keys read as the key row gives them, each with what it opens after it.
TEST(level01_items, the_key_row_reads_as_given_in_every_language) {
  const char* keys[] = {
      "Key",   "مفتاح",   "nøgle", "clé",  "Schlüssel", "κλειδί",  "chiave",  "キー",      "키",
      "kunci", "klawisz", "chave", "ключ", "llave",     "nyckel-", "anahtar", "Chìa khóa", "键",
      "鍵",    "sleutel", "Klíč",  "चाभी", "สำคัญ",      "Kulcs",   "Kunci"};
  for (int t = 1; t <= engine::kLanguageCount; ++t) {
    for (int key : {6, 17}) {
      const std::string& name = names().name(key, t);
      EXPECT_TRUE(name.rfind(keys[t - 1], 0) == 0 && name.size() > std::string(keys[t - 1]).size())
          << "table " << t << ": " << name;
    }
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
      {4, 6, "clé (porte)"},
      {1, 17, "Key (exit door)"},
      {13, 18, "кукуруза (нарезанная)"},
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

// The balls are one kind of thing; the two keys (two doors) and the whole and the cut maize
// are different things, named apart.
TEST(level01_items, items_of_one_kind_share_their_name_in_every_language) {
  for (int lang = 0; lang <= engine::kLanguageCount; ++lang) {
    for (int ball : {8, 14, 15}) EXPECT_EQ(names().name(5, lang), names().name(ball, lang));
    EXPECT_NE(names().name(6, lang), names().name(17, lang));
    EXPECT_NE(names().name(2, lang), names().name(18, lang));
  }
}

// What each of the 18 items is and the flag its pick-up sets, as the level lists them; the
// object rows (the pick-ups, the props, the locks, the TV's button sequence and the matching
// board) offer each exactly once, with that flag.
TEST(level01_items, every_item_is_offered_once_with_its_taken_flag) {
  const std::map<int, std::string> expected = {
      {1, "scissor_taken1"},    {2, "maize_taken1"},      {3, "lighter_taken1"},
      {4, "cooker_taken1"},     {5, "ball_taken1"},       {6, "key_taken1"},
      {7, "lever_taken1"},      {8, "ball_taken2"},       {9, "glass_taken1"},
      {10, "water_taken1"},     {11, "clockpart_taken1"}, {12, "clockpart_taken2"},
      {13, "carremote_taken1"}, {14, "ball_taken3"},      {15, "ball_taken4"},
      {16, "tvremote_taken1"},  {17, "key_taken2"},       {18, "maize_taken2"},
  };
  std::map<int, std::vector<std::string>> offered;
  auto add = [&](const engine::Offer& o) {
    if (o.item != 0) offered[o.item].push_back(o.flag);
  };
  const engine::ObjectRows& rows = objectRows();
  for (const auto& r : rows.pickUps) add(r.offer);
  for (const auto& r : rows.props) add(r.offer);
  for (const auto& r : rows.locks) {
    add(r.offer);
    add(r.offer2);
  }
  for (const auto& r : rows.sequences) add(r.offer);
  for (const auto& r : rows.boards) add(r.offer);
  std::map<int, std::vector<std::string>> want;
  for (const auto& [item, flag] : expected) want[item] = {flag};
  EXPECT_EQ(offered, want);
}

}  // namespace
}  // namespace lf::level01
