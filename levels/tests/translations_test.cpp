// Every word a shipped level shows in the player's language: the texts of its language clips
// (one frame per language) and its item names. A text that shows its English words in another
// language is listed with its level, clip and language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/item_names.h"
#include "engine/languages.h"
#include "levels/shipped.h"

namespace lf::levels {
namespace {

using nlohmann::json;

bool hasLetters(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c); });
}

// A symbol whose frames are labelled with the 25 languages.
bool isLanguageClip(const json& symbol) {
  const json labels = symbol.value("labels", json::object());
  if (!labels.is_object()) return false;
  return std::all_of(engine::kLanguages.begin(), engine::kLanguages.end(),
                     [&](const char* l) { return labels.contains(l); });
}

// The language clips' texts that fall back to English: "<symbol>.<field> in <language>: text".
std::vector<std::string> clipFallbacks(const json& description) {
  std::vector<std::string> out;
  for (const auto& [name, symbol] : description.at("symbols").items()) {
    if (!isLanguageClip(symbol)) continue;
    const json labels = symbol.at("labels");
    // field -> frame -> text
    std::map<std::string, std::map<int, std::string>> fields;
    for (const json& t : symbol.value("texts", json::array())) {
      int first = 1, last = symbol.value("frames", 1);
      if (t.contains("frames") && t["frames"].is_array()) {
        first = t["frames"][0].get<int>();
        last = t["frames"][1].get<int>();
      }
      for (int f = first; f <= last; ++f) fields[t.value("name", "")][f] = t.value("text", "");
    }
    for (const auto& [field, byFrame] : fields) {
      auto english = byFrame.find(labels.at("english").get<int>());
      if (english == byFrame.end() || !hasLetters(english->second)) continue;
      for (int k = 1; k < engine::kLanguageCount; ++k) {
        auto text = byFrame.find(labels.at(engine::kLanguages[static_cast<size_t>(k)]).get<int>());
        if (text == byFrame.end() || text->second == english->second)
          out.push_back(name + "." + field + " in " + engine::kLanguages[static_cast<size_t>(k)] +
                        ": " + english->second);
      }
    }
  }
  return out;
}

TEST(levels_translations, no_language_clip_of_a_shipped_level_falls_back_to_english) {
  ASSERT_FALSE(shippedLevels().empty());
  std::vector<std::string> fallbacks;
  for (const ShippedLevel& level : shippedLevels())
    for (const std::string& f : clipFallbacks(json::parse(level.description())))
      fallbacks.push_back("level " + std::to_string(level.level) + ": " + f);
  EXPECT_TRUE(fallbacks.empty()) << ::testing::PrintToString(fallbacks);
}

TEST(levels_translations, every_item_of_a_shipped_level_is_named_in_every_language) {
  std::vector<std::string> gaps;
  for (const ShippedLevel& level : shippedLevels()) {
    ASSERT_NE(level.items, nullptr) << level.level;
    const engine::ItemNames names = engine::readItemNames(level.items());
    ASSERT_EQ(names.error, "") << "level " << level.level;
    for (const engine::ItemNameGap& g : names.gaps)
      gaps.push_back("level " + std::to_string(level.level) + ": item " + std::to_string(g.item) +
                     " (" + names.name(g.item) + ") in " + g.language);
  }
  EXPECT_TRUE(gaps.empty()) << ::testing::PrintToString(gaps);
}

// The check itself: a clip with a language left in English, and one frame missing, are listed.
TEST(levels_translations, a_clip_left_in_english_is_listed) {
  json labels = json::object();
  for (int k = 0; k < engine::kLanguageCount; ++k)
    labels[engine::kLanguages[static_cast<size_t>(k)]] = k + 1;
  json texts = json::array();
  for (int k = 1; k <= engine::kLanguageCount; ++k)
    if (k != 24)
      texts.push_back({{"name", "t"},
                       {"text", k == 1 || k == 4 ? std::string("Tasks") : "x" + std::to_string(k)},
                       {"frames", {k, k}}});
  texts.push_back({{"name", "stars"}, {"text", "★★"}, {"frames", {1, 25}}});  // no letters
  const json description = {
      {"symbols",
       {{"TaskTitle", {{"frames", 25}, {"labels", labels}, {"texts", texts}}},
        {"Caption", {{"frames", 25}, {"texts", {{{"name", "c"}, {"text", "door"}}}}}}}}};
  EXPECT_EQ(clipFallbacks(description),
            (std::vector<std::string>{"TaskTitle.t in french: Tasks",
                                      "TaskTitle.t in hungarian: Tasks"}));
}

}  // namespace
}  // namespace lf::levels
