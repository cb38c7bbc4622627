// The shell's movie description holds every screen label, instance path and clip the shell's
// code uses; the start-up tables have the sizes and entries level movies index them by.
#include "platform/movie/movie.h"

#include <gtest/gtest.h>

#include "platform/movie/testing/same_movie.h"
#include "shell/frame/start.h"
#include "shell/frame/tables.h"

namespace lf::shell {
namespace {

// The start reads the compact form made from the compiled-in description at build time; this is
// its check: the JSON passes the full check (a key said twice, malformed JSON), and the movie the
// start reads is the JSON's, field by field.
TEST(shellframe_movie, the_compiled_in_description_passes_the_full_check) {
  // A rejected JSON stops the test here with the parser's own message, before full.movie is read
  // below.
  const MovieLoad full = parseMovie(shellMovieJson(), "shell_movie.json");
  ASSERT_TRUE(full) << full.error;
  auto movie = shellMovie();
  ASSERT_TRUE(movie);
  EXPECT_EQ(movieDifferences(*full.movie, *movie), std::vector<std::string>{});
}

// The names are gathered into one MovieUses and checked in a single call, so one failure can list
// missing labels, paths and clips together. A name the code starts to use has to be added here
// too, or this test will not notice that the description lacks it.
TEST(shellframe_movie, the_description_holds_what_the_code_uses) {
  auto movie = shellMovie();
  ASSERT_TRUE(movie);
  MovieUses uses;
  for (const char* label : {"declaration", "purchase", "ganalytics", "admob", "promote", "coremob",
                            "preloader", "gameselection", "game page", "lang"})
    uses.labels.push_back({"", label});
  for (const char* lang : tables::kLanguages) {
    uses.labels.push_back({"LangText", lang});
    uses.labels.push_back({"ExitButton", lang});
  }
  // These two are frame names, not entries of kLanguages, so the loop above does not cover them;
  // dummyLangOf gives chineseT for Chinesetraditional.
  uses.labels.push_back({"LangText", "chineses"});
  uses.labels.push_back({"LangText", "chineseT"});
  // Paths, with the screen they must be placed on where the code reaches them there.
  const std::pair<const char*, const char*> paths[] = {
      {"Ostrel", "1"},
      {"PopMc.pros", "1"},
      {"popupMc.continu", "1"},
      {"privacy", "declaration"},
      {"mtitlepage", "declaration"},
      {"vtxt", "declaration"},
      {"OuterFrame", "declaration"},
      {"OutMc", "declaration"},
      {"NewDummy", "declaration"},
      {"newReleaseButton.txt1", "purchase"},
      {"pauseMc.MC", "purchase"},
      {"LoaderAnim", "purchase"},
      {"reward_cong", "ganalytics"},
      {"SYNC_POP.cloud_alert", "ganalytics"},
      {"saveMc.mc", "ganalytics"},
      {"exit_panel.playbtn", "preloader"},
      {"exit_panel.exit_btn", "preloader"},
      {"exit_panel.enter_inside", "preloader"},
      {"exit_panel.picture1", "preloader"},
      {"exit_panel.txt3", "preloader"},
      {"exit_panel.BK_NOW", "preloader"},
      {"exit_panel.BK_NOW_COMP", "preloader"},
      {"exit_panel.skip1", "lang"},
      {"exit_panel.skipp", "gameselection"},
      {"adspanel.test_btn", "preloader"},
      {"adspanel.txt77", "preloader"},
      {"adspanel.txt78", "preloader"},
      {"adspanel.txt79", "preloader"},
      {"Titlecontinue34", "preloader"},
      {"mc25thlevel", "preloader"},
      {"rewardPanel", "preloader"},
      {"promoyes", "preloader"},
      {"promoyes2", "lang"},
      {"consentrtpopup.pros", "lang"},
      {"MC1", "game page"},
      {"languagePanel.l1", "lang"},
      {"languagePanel.l25", "gameselection"},
      {"Titlecontinue", "lang"},
      {"Titlecontinue5", "gameselection"},
      {"Titlecontinue5", "game page"},
  };
  // A path may be listed with several screens: Titlecontinue5 must be placed on gameselection and
  // on game page, and each pair is its own entry.
  for (auto [path, at] : paths) uses.paths.push_back({"", path, at});
  uses.symbols = {"Symbol10copy_3", "Symbol2copy25_351", "Symbol1copy76_349", "AdLoadMc"};
  EXPECT_EQ(checkMovie(*movie, uses), std::vector<std::string>{});

  // Frame counts the clips' scripts rely on.
  EXPECT_EQ(movie->symbol("Shell")->frames, Shell::kFrames);
  // The clips' counts are lower limits, so a clip may grow longer, while the Shell's count above
  // must equal kFrames exactly.
  EXPECT_GE(movie->symbol("Symbol10copy_3")->frames, 80);
  EXPECT_GE(movie->symbol("Symbol1copy76_349")->frames, 118);
  EXPECT_GE(movie->symbol("AdLoadMc")->frames, 3);
  EXPECT_GE(movie->symbol("ExitPicture")->frames, 8);
}

TEST(shellframe_tables, sizes_and_entries_of_the_start_up_tables) {
  // The lists agree up to index 20; the extra chineses at 21 then shifts the first one by one, so
  // indonesia is 25 in LanguageArrayP but 26 in LanguageArray. An index above 20 from one list
  // names another language in the other.
  ArrayPtr names = tables::LanguageArray().asArray();
  ArrayPtr picker = tables::LanguageArrayP().asArray();
  ASSERT_EQ(names->length(), 27u);
  ASSERT_EQ(picker->length(), 26u);
  EXPECT_EQ(names->get(0).toString(), "");
  EXPECT_EQ(names->get(21).toString(), "chineses");
  EXPECT_EQ(picker->get(1).toString(), "english");
  EXPECT_EQ(picker->get(25).toString(), "indonesia");
  EXPECT_FALSE(picker->contains(Value("chineses")));

  ArrayPtr paid = tables::arrPuzzleEnabled().asArray();
  // Entry 0 and 1710 rows make 1711. The cells inside a row count from 0, so the last of the seven
  // is get(6).
  ASSERT_EQ(paid->length(), 1711u);
  EXPECT_EQ(paid->get(256).asArray()->length(), 7u);
  EXPECT_EQ(paid->get(1710).asArray()->get(6).toString(), "");

  ArrayPtr walk = tables::arrWalkthroughUrl("https://w.example/").asArray();
  ASSERT_EQ(walk->length(), 203u);
  EXPECT_EQ(walk->get(0).toString(), "");
  // With start position 0, rfind can match only at the beginning, so a result of 0 means the text
  // starts with this prefix.
  EXPECT_EQ(walk->get(1).toString().rfind("https://w.example/game/", 0), 0u);
  EXPECT_EQ(walk->get(102).toString().rfind("https://w.example/game/iv", 0), 0u);
  // Compares each pair of pages once, 202 * 201 / 2 = 20301 pairs, leaving out the empty entry 0.
  // The ASSERT ends the test at the first duplicate and prints both levels.
  for (size_t a = 1; a < 203; ++a)
    for (size_t b = a + 1; b < 203; ++b)
      ASSERT_NE(walk->get(a).toString(), walk->get(b).toString()) << a << " " << b;

  ArrayPtr spent = tables::SpentCount().asArray();
  ASSERT_EQ(spent->length(), 301u);
  EXPECT_TRUE(spent->get(300).strictEquals(Value(0)));
  ArrayPtr final = tables::coinArrtheasFinal().asArray();
  ASSERT_EQ(final->length(), 8u);
  // Comparing the debug texts makes the contents count and shows them on failure. Step 2 pays 10
  // coins for pick 0 and 15 for pick 1.
  EXPECT_EQ(Value(final->get(2)).debugString(), Value(Array::make({10, 15})).debugString());
  EXPECT_EQ(Value(final->get(7)).debugString(), Value(Array::make({5, 10})).debugString());
  EXPECT_EQ(tables::dummyLangOf("Chinesetraditional"), "chineseT");
  EXPECT_EQ(tables::dummyLangOf("danish"), "danish");
}

}  // namespace
}  // namespace lf::shell
