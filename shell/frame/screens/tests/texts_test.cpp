// The shell's texts: the word table, the roles of the screens' text clips, and the text clips
// that choose their language frame themselves.
#include "shell/frame/screens/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/stage.h"
#include "platform/movie/library.h"
#include "platform/movie/movie.h"
#include "shell/frame/screens/tests/screens_run.h"
#include "shell/frame/start.h"
#include "shell/frame/tables.h"

namespace lf::shell {
namespace {

using testing::ShellRun;
using testing::TempFolder;

TEST(shellscreens_texts, every_word_has_a_text_in_every_language) {
  for (const std::string& id : texts::wordIds())
    for (int lang = 1; lang <= texts::kLanguageCount; ++lang)
      EXPECT_FALSE(texts::word(id, lang).empty()) << id << " " << lang;
  std::set<std::string> names;
  for (int lang = 1; lang <= texts::kLanguageCount; ++lang) names.insert(texts::languageName(lang));
  EXPECT_EQ(names.size(), 25u);
  EXPECT_EQ(texts::word("continue", 4), "Continuer");
  EXPECT_EQ(texts::word("continue", 18), "继续");
  EXPECT_EQ(texts::word("continue", 19), "繼續");
  EXPECT_EQ(texts::word("continue", 0), "Continue");  // out of range reads as English
  EXPECT_EQ(texts::word("no such word", 1), "");
}

// What is drawn in English is shown in the player's language: the shell's words first (also for
// the texts its code writes, like the ad's notice), then the words of the movies made into
// libraries; a text no table has stays as written.
TEST(shellscreens_texts, english_words_are_translated_from_the_shell_then_the_movies) {
  EXPECT_EQ(texts::translated("Advertisement", 2), "إعلان");
  EXPECT_EQ(texts::translated("Rewarded video", 4), "Vidéo récompensée");
  EXPECT_EQ(texts::translated("Paused", 22), "रुका हुआ");
  EXPECT_EQ(texts::translated("No saved game", 5), "Kein Spielstand");
  EXPECT_EQ(texts::translated("English", 4), "");  // a language's own name is no word to translate
  MovieLoad m = parseMovie(
      "{\"movie\": \"WordsOfATest\", \"symbols\": {}, \"words\": "
      "\"english\\tarabic\\tfrench\\nbird table\\tطاولة الطيور\\tmangeoire\\nPaused\\t\\tArrêté\\n\"}");
  ASSERT_TRUE(m) << m.error;
  EXPECT_EQ(texts::translated("bird table", 4), "");
  auto library = Library::create(m.movie);
  EXPECT_EQ(texts::translated("bird table", 4), "mangeoire");
  EXPECT_EQ(texts::translated("bird table", 2), "طاولة الطيور");
  EXPECT_EQ(texts::translated("bird table", 7), "");       // no Italian column
  EXPECT_EQ(texts::translated("Paused", 4), "En pause");  // the shell's word comes first
  addWords("WordsOfATest", nullptr);
}

TEST(shellscreens_texts, frame_labels_name_the_languages) {
  const std::pair<const char*, int> cases[] = {
      {"english", 1},   {"arabic", 2},    {"Chinesesimplified", 18}, {"chineses", 18},
      {"chineseT", 19}, {"indonesia", 25}, {"on", 0},                 {"", 0}};
  for (auto [label, lang] : cases) EXPECT_EQ(texts::languageOfLabel(label), lang) << label;
  for (int i = 0; i < 25; ++i) EXPECT_EQ(texts::languageOfLabel(tables::kLanguages[i]), i + 1);
}

TEST(shellscreens_texts, roles_fill_their_words_and_keep_the_rest) {
  EXPECT_EQ(texts::roleText("Symbol2copy16_117.txt1", 4), "Paramètres");
  EXPECT_EQ(texts::roleText("PrivacyNotice.mc.p1", 1), "1/2 · Your progress stays on this device");
  EXPECT_EQ(texts::roleText("PrevPageArrow.cap", 22), "‹");
  EXPECT_EQ(texts::roleText("mcSeverNotConnectcopy9_561.txt", 5),
            "Noch kein Geschenk · Komm später wieder");
  EXPECT_FALSE(texts::roleText("NoSuchHolder.txt", 1).has_value());
  // Every word a role names is in the table.
  for (const std::string& role : texts::roles())
    for (int lang = 1; lang <= 25; ++lang)
      EXPECT_FALSE(texts::roleText(role, lang)->empty()) << role;
}

// No role shows its English text in another language, but the game's name, texts made of signs
// and numbers only ("‹", "+5", "✓"), and the few words that language uses as they are in English.
TEST(shellscreens_texts, no_role_falls_back_to_english_in_any_language) {
  const std::set<std::string> properNames = {"Lanternfold"};
  const std::set<std::pair<std::string, std::string>> sameWord = {
      {"Cloud", "french"}, {"Cloud", "german"}, {"Cloud", "italian"}, {"Cloud", "dutch"},
      {"Cloud", "czech"},  {"Home", "italian"}, {"Home", "dutch"},    {"Levels", "dutch"},
      {"Solution", "french"}, {"Level", "german"}, {"Level", "dutch"}, {"Level", "indonesia"}};
  std::vector<std::string> fallbacks;
  for (const std::string& role : texts::roles()) {
    const std::string english = *texts::roleText(role, 1);
    if (properNames.count(english)) continue;
    if (std::none_of(english.begin(), english.end(),
                     [](unsigned char c) { return std::isalpha(c); }))
      continue;
    for (int lang = 2; lang <= texts::kLanguageCount; ++lang) {
      const std::string language = tables::kLanguages[lang - 1];
      if (*texts::roleText(role, lang) == english && !sameWord.count({english, language}))
        fallbacks.push_back(role + " in " + language + ": " + english);
    }
  }
  EXPECT_TRUE(fallbacks.empty()) << ::testing::PrintToString(fallbacks);
}

// Every text clip of the shell's own screens has its text in every language: walked on the
// screens as a player reaches them.
void expectTexts(const DisplayObject& root, std::set<std::string>& missing) {
  if (auto clip = dynamic_cast<const texts::TextClip*>(&root)) {
    // Each field is found under a role key, with ".<field>" added for fields not named "t".
    const auto keys = texts::roleKeys(*clip);
    for (const auto& c : clip->children()) {
      auto field = dynamic_cast<TextField*>(c.get());
      if (!field) continue;
      const std::string suffix = field->name() == "t" ? "" : "." + field->name();
      bool has = false;
      for (const auto& key : keys) has = has || texts::roleText(key + suffix, 1).has_value();
      if (!has) missing.insert(keys.front() + suffix);
    }
  }
  if (auto c = dynamic_cast<const DisplayObjectContainer*>(&root))
    for (const auto& child : c->children()) expectTexts(*child, missing);
}

TEST(shellscreens_texts, the_text_clips_of_the_screens_have_their_texts) {
  TempFolder dir;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("preloader"), 0);
  const char* preloader[] = {"Titlecontinue34", "exit_panel", "popupMc", "privacy", "RT_POP",
                             "SYNC_POP", "adspanel", "promoyes", "promoyes2", "mc25thlevel",
                             "consentrtpopup", "internetPopup", "loginpopup"};
  std::set<std::string> missing;
  for (const char* name : preloader)
    if (auto o = run.shell->lookup(name)) expectTexts(*o, missing);
  ASSERT_GT(run.runToLabel("lang"), 0);
  for (const char* name : {"languagePanel", "Titlecontinue"})
    if (auto o = run.shell->lookup(name)) expectTexts(*o, missing);
  ASSERT_TRUE(run.tap("Titlecontinue"));
  if (auto o = run.shell->lookup("chapterpop")) expectTexts(*o, missing);
  screens_test::closeChapterPopup(run);
  for (const char* name : {"titlemove", "settMC", "languagePanel", "Titlecontinue5", "btnMute",
                           "mcGiftNotFound"})
    if (auto o = run.shell->lookup(name)) expectTexts(*o, missing);
  run.shell->find<MovieClip>("titlemove.TotalLevel")->gotoAndStop(16);
  expectTexts(*run.shell->lookup("titlemove.TotalLevel"), missing);
  run.shell->find<MovieClip>("titlemove.TotalLevel")->gotoAndStop(1);
  ASSERT_TRUE(run.tap("titlemove.TotalLevel.L5"));
  ASSERT_EQ(run.label(), "game page");
  for (const char* name : {"loadTxt", "txtInfo1", "weak", "Homebtn", "refresBtn", "mcSkipyes"})
    if (auto o = run.shell->lookup(name)) expectTexts(*o, missing);
  run.shell->helplayfun();
  for (const char* name : {"playpanel", "skipbtn"})
    if (auto o = run.shell->lookup(name)) expectTexts(*o, missing);
  EXPECT_EQ(missing, std::set<std::string>{});
}

// Each self-choosing member carries a frame for every name its field can hold.
TEST(shellscreens_texts, the_self_choosing_clips_have_the_frames_of_their_field) {
  auto movie = shellMovie();
  ASSERT_TRUE(movie);
  const std::pair<const char*, char> members[] = {
      {"GFSNcopy3_489", 'l'},      {"GFSNcopy6_441", 'l'},     {"SDVHJcopy6_495", 'd'},
      {"Symbol108copy12_353", 'l'}, {"Symbol108copy3_395", 'l'}, {"Symbol12copy_504", 'e'},
      {"Symbol130_233", 'l'},      {"Symbol1copy16_146", 'l'}, {"Symbol1copy19_352", 'e'},
      {"Symbol1copy28_122", 'l'},  {"Symbol5copy10_143", 'l'}, {"Symbol76copy2_533", 'l'},
      {"adsukfvsdfgcopy_497", 'd'}};
  for (auto [name, field] : members) {
    const SymbolInfo* s = movie->symbol(name);
    ASSERT_NE(s, nullptr) << name;
    if (field == 'e') {
      EXPECT_EQ(s->frameOf("english"), 1) << name;
      continue;
    }
    for (const char* lang : tables::kLanguages) {
      const std::string want = field == 'd' ? tables::dummyLangOf(lang) : lang;
      EXPECT_GT(s->frameOf(want), 0) << name << " " << want;
    }
  }
  EXPECT_GT(movie->symbol("GFSNcopy3_489")->frames, 0);
}

class shellscreens_language_step : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_GT(run.runToLabel("preloader"), 0); }
  std::string labelOf(const std::string& symbol) {
    auto clip = screens_test::place(run, symbol);
    return clip ? clip->currentFrameLabel() : "?";
  }
  TempFolder dir;
  ShellRun run{dir.path()};
};

TEST_F(shellscreens_language_step, each_member_shows_the_frame_its_field_names) {
  struct Case {
    const char* languge;
    const char* dummyLang;
    const char* symbol;
    const char* label;
  };
  const Case cases[] = {
      {"french", "english", "Symbol130_233", "french"},
      {"french", "french", "SDVHJcopy6_495", "french"},
      // Placed below the shell, a clip takes the current language even where its own step
      // would lag (dummyLang not derived yet) or take none: one language on the screen.
      {"french", "english", "SDVHJcopy6_495", "french"},
      {"french", "french", "Symbol12copy_504", "english"},   // it has no other frame
      {"french", "french", "Symbol1copy19_352", "english"},  // nor has this one
      {"Chinesesimplified", "chineses", "Symbol76copy2_533", "Chinesesimplified"},
      {"Chinesesimplified", "chineses", "adsukfvsdfgcopy_497", "chineses"},
      {"Chinesesimplified", "english", "adsukfvsdfgcopy_497", "chineses"},
      {"german", "german", "Symbol1copy16_146", "german"},
      {"", "english", "Symbol108copy12_353", "english"},  // no language yet: frame 1
  };
  for (const Case& c : cases) {
    run.shell->languge = c.languge;
    run.shell->dummyLang = c.dummyLang;
    EXPECT_EQ(labelOf(c.symbol), c.label) << c.symbol << " with " << c.languge;
  }
}

TEST_F(shellscreens_language_step, a_member_keeps_its_language_until_it_is_sent_or_built_again) {
  run.shell->languge = "french";
  // The leaderboard button's caption is one of the family.
  auto button = screens_test::place(run, "LeaderboardButton");
  ASSERT_TRUE(button);
  auto clip = button->child<MovieClip>("cap");
  ASSERT_TRUE(clip);
  auto text = clip->child<TextField>("t");
  EXPECT_EQ(text->text(), "Classement");
  run.shell->languge = "german";
  EXPECT_EQ(clip->currentFrameLabel(), "french");
  clip->gotoAndStop("german");
  EXPECT_EQ(text->text(), "Bestenliste");
  // Back on frame 1, the step runs again and takes the current language.
  run.shell->languge = "italian";
  clip->gotoAndStop(1);
  EXPECT_EQ(clip->currentFrameLabel(), "italian");
  EXPECT_EQ(text->text(), "Classifica");
}

TEST_F(shellscreens_language_step, a_label_over_a_button_lets_its_taps_through_as_its_class_says) {
  run.shell->languge = "english";
  // Taps off: clip and contents, clip only, contents only, none.
  const std::pair<const char*, const char*> cases[] = {{"Symbol130_233", "button"},
                                                       {"Symbol5copy10_143", "t"},
                                                       {"Symbol1copy28_122", "label"},
                                                       {"Symbol108copy3_395", "t"}};
  for (auto [symbol, target] : cases) {
    auto button = screens_test::place(run, "IconButton", 300, 200);
    button->setName("button");
    auto label = screens_test::place(run, symbol, 300, 200);
    label->setName("label");
    auto hit = run.stage->hitTarget(310, 210);
    ASSERT_TRUE(hit) << symbol;
    EXPECT_EQ(hit->name(), target) << symbol;
    label->removeFromParent();
    button->removeFromParent();
  }
}

}  // namespace
}  // namespace lf::shell
