// Every word a built movie (shipped, or a level in progress) shows in the player's language: the texts of its language clips
// (one frame per language), its item names, and every other title and text it writes in English,
// which the game shows from the words tables (the shell's words.tsv, engine/words.tsv for what
// every level shares, the level's own words.tsv). A text that shows its English words in another
// language is listed with its movie and language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/boards.h"
#include "engine/common_ui.h"
#include "engine/game_mc.h"
#include "engine/hint_words.h"
#include "engine/strip_words.h"
#include "engine/item_names.h"
#include "engine/languages.h"
#include "levels/shipped.h"
#include "platform/movie/movie.h"
#include "platform/movie/words.h"

namespace lf::levels {
namespace {

using nlohmann::json;

// The built levels: those shipped and those still in progress, whose texts are checked as well.
std::vector<ShippedLevel> builtLevels() {
  std::vector<ShippedLevel> all(shippedLevels().begin(), shippedLevels().end());
  all.insert(all.end(), inProgressLevels().begin(), inProgressLevels().end());
  return all;
}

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

// ---- the titles and texts a movie writes in English ----

// A symbol whose frames are the languages, also under the shell's Chinese labels.
bool hasLanguageFrames(const json& symbol) {
  const json labels = symbol.value("labels", json::object());
  return labels.is_object() && labels.contains("english") && labels.contains("arabic") &&
         labels.contains("indonesia");
}

// The words a description shows a player in English: the titles of its symbols, placements and
// text fields, and the texts of its text fields outside language clips; those with a letter.
std::set<std::string> englishTexts(const json& description) {
  std::set<std::string> out;
  auto add = [&](const json& o, const char* key) {
    if (!o.is_object() || !o.contains(key) || !o[key].is_string()) return;
    std::string t = o[key].get<std::string>();
    if (std::any_of(t.begin(), t.end(), [](unsigned char ch) { return std::isalpha(ch); }))
      out.insert(t);
  };
  for (const auto& [name, symbol] : description.at("symbols").items()) {
    add(symbol, "title");
    for (const json& p : symbol.value("placements", json::array())) add(p, "title");
    for (const json& t : symbol.value("texts", json::array())) {
      add(t, "title");
      if (!hasLanguageFrames(symbol)) add(t, "text");
    }
  }
  return out;
}

std::string readSource(const std::string& path) {
  std::ifstream in(std::string(LF_SOURCE_DIR) + "/" + path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::vector<std::string>& languages() {
  static const std::vector<std::string> l(engine::kLanguages.begin(), engine::kLanguages.end());
  return l;
}

// A table keyed by the English text, in the languages' order.
using ByEnglish = std::map<std::string, std::vector<std::string>>;

ByEnglish byEnglish(const WordTable& t) {
  ByEnglish out;
  std::vector<int> columns;
  for (const std::string& l : languages()) {
    EXPECT_GE(t.column(l), 0) << "no column " << l;
    columns.push_back(t.column(l));
  }
  for (const auto& row : t.rows()) {
    std::vector<std::string> cells;
    for (int c : columns) cells.push_back(c < 0 ? "" : row[static_cast<size_t>(c)]);
    out.emplace(cells.front(), std::move(cells));
  }
  return out;
}

// The words of a movie's description ("words", merged in from its words.tsv at build time).
ByEnglish movieWords(std::string_view description, const std::string& what) {
  MovieLoad m = parseMovie(description, what);
  EXPECT_TRUE(m) << m.error;
  return m && m.movie->words ? byEnglish(*m.movie->words) : ByEnglish{};
}

ByEnglish itemWords(const engine::ItemNames& names) {
  ByEnglish out;
  for (size_t item = 1; names.tables.size() > 1 && item < names.tables[1].size(); ++item) {
    std::vector<std::string> cells;
    for (int k = 1; k <= engine::kLanguageCount; ++k) cells.push_back(names.name(static_cast<int>(item), k));
    out.emplace(cells.front(), std::move(cells));
  }
  return out;
}

// Texts that are the same in every language, by movie ("shell", "level N"): a pattern and why.
struct SameEverywhere {
  const char* movie;
  const char* pattern;
  const char* why;
};
const SameEverywhere kSameEverywhere[] = {
    {.movie = "shell",
     .pattern = "English|العربية|Dansk|Français|Deutsch|Ελληνικά|Italiano|日本語|한국어|"
                "Bahasa Melayu|Polski|Português|Русский|Español|Svenska|Türkçe|Tiếng Việt|"
                "简体中文|繁體中文|Nederlands|Čeština|हिन्दी|ไทย|Magyar|Bahasa Indonesia",
     .why = "each language button names its language in that language"},
    {.movie = "shell",
     .pattern = "Language · Langue · 言語 · اللغة",
     .why = "the language page's heading, written in four languages before one is chosen"},
    {.movie = "level 1",
     .pattern = "[in][0-9]+",
     .why = "frame marks of the flying item (i1...i18) and of the second TV form (n1...n4)"},
    {.movie = "level 4",
     .pattern = "[ABC]",
     .why = "the letters that mark the swap board's three kinds of cell"},
};

bool sameEverywhere(const std::string& movie, const std::string& text) {
  return std::any_of(std::begin(kSameEverywhere), std::end(kSameEverywhere),
                     [&](const SameEverywhere& s) {
                       return movie == s.movie && std::regex_match(text, std::regex(s.pattern));
                     });
}

// Each text of `texts` not found in any of `tables` in some language: "<movie>: text in
// language". The game looks a text up the same way (the stage's words: the shell's words, then
// the movies' words and the item names).
std::vector<std::string> fallbacks(const std::string& movie, const std::set<std::string>& texts,
                                   const std::vector<const ByEnglish*>& tables) {
  std::vector<std::string> out;
  for (const std::string& text : texts) {
    if (sameEverywhere(movie, text)) continue;
    for (size_t k = 1; k < languages().size(); ++k) {
      bool found = std::any_of(tables.begin(), tables.end(), [&](const ByEnglish* t) {
        auto it = t->find(text);
        return it != t->end() && !it->second[k].empty();
      });
      if (!found) out.push_back(movie + ": \"" + text + "\" in " + languages()[k]);
    }
  }
  return out;
}

// The captions a level's use rules give the places they mark (`.mark = "keyhole"` in its
// use_rules.cpp) and the words they say to a drop they cannot take yet (`.notYetWords = ...`):
// texts the level shows as much as its movie's titles.
std::set<std::string> dropMarks(int level) {
  char folder[16];
  std::snprintf(folder, sizeof folder, "level%02d", level);
  const std::string source = readSource(std::string("levels/") + folder + "/use_rules.cpp");
  std::set<std::string> out;
  static const std::regex kMark(R"re(\.(?:mark|notYetWords) = "([^"]+)")re");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), kMark); it != std::sregex_iterator();
       ++it)
    out.insert((*it)[1]);
  return out;
}

// The words its scene rows give a clip's states (`.words = "lit"` in its scenes.cpp), shown as
// the clip's caption while it rests on that state, and the titles its logic and its object clips
// give a clip (`setTitle(opens ? "screen" : "screen (second room)")` in logic.cpp or objects.cpp),
// and the words their captions translate.
std::set<std::string> stateWords(int level) {
  char folder[16];
  std::snprintf(folder, sizeof folder, "level%02d", level);
  std::set<std::string> out;
  const std::string scenes = readSource(std::string("levels/") + folder + "/scenes.cpp");
  // (and the words a state reads while its clip plays on to the next: `.playing = "working"`,
  // `.toward = "coffee machine: opening"`)
  static const std::regex kWords(R"re(\.(?:words|playing|toward) = "([^"]+)")re");
  for (auto it = std::sregex_iterator(scenes.begin(), scenes.end(), kWords);
       it != std::sregex_iterator(); ++it)
    out.insert((*it)[1]);
  static const std::regex kTitled(R"re(setTitle\(([^;]*)\);)re");
  static const std::regex kLiteral(R"re("([^"]+)")re");
  // (and the words a level shows through the message clip, named as constants: `kFooWords = "..."`)
  static const std::regex kNamedWords(R"re(constexpr const char\* k\w*Words = "([^"]+)")re");
  for (const char* file : {"/logic.h", "/objects.h", "/logic.cpp", "/objects.cpp"}) {
    const std::string path = std::string("levels/") + folder + file;
    if (!std::filesystem::exists(std::string(LF_SOURCE_DIR) + "/" + path)) continue;
    const std::string code = readSource(path);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kNamedWords);
         it != std::sregex_iterator(); ++it)
      out.insert((*it)[1]);
  }
  // (and the words of a board's cells by their faces: `.faceWords = {...}` or a list of faces
  // named `kFooFaces = {...}`)
  static const std::regex kFaces(R"re((?:\.faceWords = |k\w*Faces = )\{([^}]*)\})re");
  for (const char* file : {"/logic.cpp", "/objects.cpp"}) {
    const std::string code = readSource(std::string("levels/") + folder + file);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kFaces);
         it != std::sregex_iterator(); ++it) {
      const std::string list = (*it)[1];
      for (auto l = std::sregex_iterator(list.begin(), list.end(), kLiteral);
           l != std::sregex_iterator(); ++l)
        out.insert((*l)[1]);
    }
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kTitled);
         it != std::sregex_iterator(); ++it) {
      const std::string call = (*it)[1];
      for (auto l = std::sregex_iterator(call.begin(), call.end(), kLiteral);
           l != std::sregex_iterator(); ++l)
        out.insert((*l)[1]);
    }
    // (and what a code lock's body reads once open, where its row names it: `.openTitle = "..."`,
    // and what a row says as it uses up an item from the strip: `.usedUpWords = "..."`)
    static const std::regex kOpenTitle(R"re(\.(?:openTitle|usedUpWords) = "([^"]+)")re");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kOpenTitle);
         it != std::sregex_iterator(); ++it)
      out.insert((*it)[1]);
    // (and the words a clip's caption puts into the player's language: `translate("...")`)
    static const std::regex kTranslated(R"re(translate\("([^"]+)"\))re");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), kTranslated);
         it != std::sregex_iterator(); ++it)
      out.insert((*it)[1]);
  }
  return out;
}

// The shell's words, keyed by their English word.
ByEnglish shellWords() {
  std::string error;
  const WordTable ids = WordTable::read(readSource("shell/frame/screens/words.tsv"), &error);
  EXPECT_EQ(error, "") << "shell/frame/screens/words.tsv";
  std::vector<std::string> columns(languages());
  WordTable english(columns);
  for (const auto& row : ids.rows()) {
    std::vector<std::string> cells;
    for (const std::string& l : languages()) cells.push_back(row[static_cast<size_t>(ids.column(l))]);
    english.addRow(std::move(cells));
  }
  return byEnglish(english);
}

TEST(levels_translations, no_text_of_a_shipped_movie_falls_back_to_english) {
  const ByEnglish shell = shellWords();
  const ByEnglish common = movieWords(engine::commonUiDescription(), "common user interface");
  ASSERT_FALSE(common.empty());
  std::vector<std::string> out;
  for (const std::string& f :
       fallbacks("shell", englishTexts(json::parse(readSource("shell/frame/shell_movie.json"))),
                 {&shell}))
    out.push_back(f);
  for (const std::string& f :
       fallbacks("common", englishTexts(json::parse(engine::commonUiDescription())), {&shell, &common}))
    out.push_back(f);
  for (const ShippedLevel& level : builtLevels()) {
    const std::string movie = "level " + std::to_string(level.level);
    const ByEnglish own = movieWords(level.description(), movie);
    const ByEnglish items = itemWords(engine::readItemNames(level.items()));
    std::set<std::string> texts = englishTexts(json::parse(level.description()));
    const std::set<std::string> marks = dropMarks(level.level);
    texts.insert(marks.begin(), marks.end());
    const std::set<std::string> states = stateWords(level.level);
    texts.insert(states.begin(), states.end());
    texts.insert(engine::kNotYetWords);  // the engine's words in its message clip
    texts.insert(engine::kCanSwapWords);  // and on a swap board's cells
    texts.insert(engine::kAllLookedAtWords);  // and a room's hint with nothing left to mark
    texts.insert(engine::kNotHereWords);  // an item dropped on another item's place
    texts.insert(engine::kWrongCodeWords);  // a lock's body tapped with a wrong code
    texts.insert(engine::kLeaveViewWords);  // and an item tapped where its view does not open
    texts.insert(engine::kPlaceWords);  // and on the tiles of a board whose tiles move
    for (const std::string& f : fallbacks(movie, texts, {&shell, &own, &common, &items}))
      out.push_back(f);
  }
  EXPECT_TRUE(out.empty()) << out.size() << " texts fall back to English:\n"
                           << ::testing::PrintToString(out);
}

// A row of a level's words.tsv whose text the level no longer writes (a title renamed since) is
// listed, and so is a row of engine/words.tsv that no level writes: each translation stands for
// a text a player sees.
TEST(levels_translations, every_row_of_the_words_tables_is_a_text_shown) {
  std::set<std::string> anyLevel;
  std::vector<std::string> unused;
  for (const ShippedLevel& level : builtLevels()) {
    std::set<std::string> shown = englishTexts(json::parse(level.description()));
    const std::set<std::string> marks = dropMarks(level.level);
    shown.insert(marks.begin(), marks.end());
    const std::set<std::string> states = stateWords(level.level);
    shown.insert(states.begin(), states.end());
    anyLevel.insert(shown.begin(), shown.end());
    const ByEnglish own = movieWords(level.description(), "level");
    for (const auto& [english, cells] : own)
      if (!shown.count(english)) unused.push_back("level " + std::to_string(level.level) + ": " + english);
  }
  // What the engine itself writes into a level's message clip and on a swap board's cells.
  anyLevel.insert(engine::kNotYetWords);
  anyLevel.insert(engine::kCanSwapWords);
  anyLevel.insert(engine::kAllLookedAtWords);
  anyLevel.insert(engine::kNotHereWords);
  anyLevel.insert(engine::kWrongCodeWords);
  anyLevel.insert(engine::kLeaveViewWords);
  anyLevel.insert(engine::kPlaceWords);
  for (const auto& [english, cells] : movieWords(engine::commonUiDescription(), "common"))
    if (!anyLevel.count(english)) unused.push_back("engine: " + english);
  EXPECT_TRUE(unused.empty()) << ::testing::PrintToString(unused);
}

// The check itself: a title no table has, a cell left empty, a text of a language clip and a
// text the same in every language.
TEST(levels_translations, a_text_without_words_in_a_language_is_listed) {
  json labels = json::object();
  for (int k = 0; k < engine::kLanguageCount; ++k)
    labels[engine::kLanguages[static_cast<size_t>(k)]] = k + 1;
  const json description = {
      {"symbols",
       {{"Room",
         {{"title", "room"},
          {"placements", {{{"name", "d"}, {"title", "door"}}, {{"name", "k"}, {"title", "key"}}}},
          {"texts", {{{"name", "n"}, {"text", "12"}}, {{"name", "s"}, {"text", "B"}}}}}},
        {"Words", {{"frames", 25}, {"labels", labels}, {"texts", {{{"name", "t"}, {"text", "Tasks"}}}}}}}}};
  EXPECT_EQ(englishTexts(description), (std::set<std::string>{"B", "door", "key", "room"}));
  ByEnglish table;
  table["door"] = std::vector<std::string>(languages().size(), "x");
  table["key"] = std::vector<std::string>(languages().size(), "y");
  table["key"][2] = "";  // danish left empty
  EXPECT_EQ(fallbacks("level 4", englishTexts(description), {&table}).size(), 25u);
  std::vector<std::string> found = fallbacks("level 4", {"key", "B"}, {&table});
  EXPECT_EQ(found, (std::vector<std::string>{"level 4: \"key\" in danish"}));
  EXPECT_EQ(fallbacks("level 5", {"B"}, {&table}).size(), 24u);  // only level 4 marks cells so
}

TEST(levels_translations, no_language_clip_of_a_shipped_level_falls_back_to_english) {
  ASSERT_FALSE(shippedLevels().empty());
  std::vector<std::string> fallbacks;
  for (const ShippedLevel& level : builtLevels())
    for (const std::string& f : clipFallbacks(json::parse(level.description())))
      fallbacks.push_back("level " + std::to_string(level.level) + ": " + f);
  EXPECT_TRUE(fallbacks.empty()) << ::testing::PrintToString(fallbacks);
}

TEST(levels_translations, every_item_of_a_shipped_level_is_named_in_every_language) {
  std::vector<std::string> gaps;
  for (const ShippedLevel& level : builtLevels()) {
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
