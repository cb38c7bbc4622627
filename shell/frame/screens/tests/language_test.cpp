// Language choice: the first-run page, the language panel and the two ways its continue applies
// the choice.
#include <gtest/gtest.h>

#include "platform/services/local_analytics.h"
#include "shell/frame/screens/tests/screens_run.h"

namespace lf::shell {
namespace {

using screens_test::toMap;
using testing::ShellRun;
using testing::TempFolder;

int languageEvents(const std::filesystem::path& dir, const std::string& language) {
  int n = 0;
  for (const auto& e : readAnalyticsLog(dir))
    if (e.event == "LANGUAGE" && e.params.value(analytics_param::kItemId, "") == language &&
        e.params.value(analytics_param::kContentType, "") == "LANGUAGE SELECTED")
      ++n;
  return n;
}

TEST(shellscreens_language, continue_without_a_choice_keeps_english_and_marks_button_1) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  Shell& sh = *run.shell;
  EXPECT_TRUE(sh.LangEnter);
  EXPECT_EQ(sh.languge, "english");
  EXPECT_EQ(sh.str3, "");
  EXPECT_TRUE(run.storedRecord().get("LangEnter").toBoolean());
  // The panel opened later marks button 1.
  ASSERT_TRUE(run.press("titlemove.settingmc"));
  ASSERT_TRUE(run.press("settMC.languag"));
  EXPECT_EQ(sh.find<MovieClip>("languagePanel.l1")->currentFrame(), 2);
  EXPECT_EQ(sh.find<MovieClip>("languagePanel.l2")->currentFrame(), 1);
}

// A language tapped on the first-run page is written at once, but the record has no coin
// balance until the map is first shown, so the next start restores nothing of it. The language
// page shows that choice again, with no button marked, and its continue confirms it: no start
// comes up in a language the player did not see confirmed.
TEST(shellscreens_language, a_choice_left_before_continue_shows_on_the_page_until_continue) {
  TempFolder dir;
  {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("lang"), 0);
    ASSERT_TRUE(run.tap("languagePanel.l18"));
    EXPECT_EQ(run.shell->languge, "Chinesesimplified");
    EXPECT_EQ(run.shell->dummyLang, "english");  // the first-run page leaves it
    EXPECT_EQ(languageEvents(dir.path(), "Chinesesimplified"), 1);
    run.services.lifecycle().signalDeactivate();  // the app left before continue
    EXPECT_EQ(run.storedRecord().get("languge").toString(), "Chinesesimplified");
  }
  {
    ShellRun again(dir.path());
    ASSERT_GT(again.runToLabel("lang"), 0);
    Shell& sh = *again.shell;
    EXPECT_EQ(sh.languge, "Chinesesimplified");
    EXPECT_EQ(sh.str3, "18");
    EXPECT_FALSE(sh.LangEnter);
    for (int k = 1; k <= 25; ++k)
      EXPECT_EQ(sh.find<MovieClip>("languagePanel.l" + std::to_string(k))->currentFrame(), 1) << k;
    // The page's words, its continue's too, are in the language it shows.
    EXPECT_EQ(sh.find<MovieClip>("Titlecontinue")->currentFrame(), 18);
    EXPECT_EQ(sh.find<MovieClip>("languagePanel.lang_btn")->currentFrameLabel(),
              "Chinesesimplified");
    ASSERT_TRUE(again.tap("Titlecontinue"));
    ASSERT_EQ(again.label(), "gameselection");
    EXPECT_EQ(sh.find<MovieClip>("titlemove.mcgameSelect")->currentFrameLabel(),
              "Chinesesimplified");
  }
  ShellRun third(dir.path());
  ASSERT_GT(third.runToLabel("gameselection"), 0);
  EXPECT_EQ(third.shell->languge, "Chinesesimplified");
  EXPECT_EQ(third.shell->str3, "18");
  EXPECT_EQ(third.shell->find<MovieClip>("titlemove.mcgameSelect")->currentFrameLabel(),
            "Chinesesimplified");
}

// A left choice whose name and number are not one row of the picker is dropped: the page is in
// English with button 1 marked, and the record says English from then on.
TEST(shellscreens_language, a_left_choice_that_is_no_row_of_the_picker_is_dropped) {
  const std::pair<const char*, const char*> records[] = {
      {"klingon", "18"}, {"german", "18"}, {"german", ""}};
  for (const auto& [name, number] : records) {
    SCOPED_TRACE(std::string(name) + "/" + number);
    TempFolder dir;
    {
      Storage storage(dir.path());
      ObjectPtr record = Object::make();
      record->set("languge", Value(name));
      record->set("str3", Value(number));
      ASSERT_TRUE(storage.writeValue(Shell::kMainFile, Value(record)));
    }
    {
      ShellRun run(dir.path());
      ASSERT_GT(run.runToLabel("lang"), 0);
      Shell& sh = *run.shell;
      EXPECT_EQ(sh.languge, "english");
      EXPECT_EQ(sh.str3, "");
      EXPECT_EQ(sh.find<MovieClip>("languagePanel.l1")->currentFrame(), 2);
      ASSERT_TRUE(run.tap("Titlecontinue"));
      ASSERT_EQ(run.label(), "gameselection");
      EXPECT_EQ(run.storedRecord().get("languge").toString(), "english");
    }
    ShellRun next(dir.path());
    ASSERT_GT(next.runToLabel("gameselection"), 0);
    EXPECT_EQ(next.shell->languge, "english");
    EXPECT_EQ(next.shell->find<MovieClip>("titlemove.mcgameSelect")->currentFrameLabel(),
              "english");
  }
}

TEST(shellscreens_language, the_panel_sets_the_language_its_number_and_the_frame_name) {
  struct Case {
    int button;
    const char* languge;
    const char* dummyLang;
  };
  for (const Case c : {Case{18, "Chinesesimplified", "chineses"},
                       Case{19, "Chinesetraditional", "chineseT"}, Case{23, "thailand", "thailand"}}) {
    TempFolder dir;
    ShellRun run(dir.path());
    toMap(run);
    Shell& sh = *run.shell;
    ASSERT_TRUE(run.press("titlemove.settingmc"));
    ASSERT_TRUE(run.press("settMC.languag"));
    ASSERT_TRUE(run.tap("languagePanel.l" + std::to_string(c.button)));
    EXPECT_EQ(sh.languge, c.languge);
    EXPECT_EQ(sh.str3, std::to_string(c.button));
    EXPECT_EQ(sh.dummyLang, c.dummyLang);
    Value rec = run.storedRecord();
    EXPECT_EQ(rec.get("languge").toString(), c.languge);
    EXPECT_EQ(rec.get("str3").toString(), std::to_string(c.button));
    EXPECT_EQ(sh.find<MovieClip>("Titlecontinue5")->currentFrame(), c.button);
    // The same button again stores and logs again.
    ASSERT_TRUE(run.tap("languagePanel.l" + std::to_string(c.button)));
    EXPECT_EQ(languageEvents(dir.path(), c.languge), 2);
  }
}

TEST(shellscreens_language, closing_the_panel_leaves_its_continue_and_the_settings_closed) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  Shell& sh = *run.shell;
  ASSERT_TRUE(run.press("titlemove.settingmc"));
  ASSERT_TRUE(run.press("settMC.languag"));
  ASSERT_TRUE(run.tap("languagePanel.mcClose"));
  EXPECT_FALSE(sh.find<DisplayObject>("languagePanel")->visible());
  EXPECT_TRUE(sh.find<DisplayObject>("Titlecontinue5")->visible());
  EXPECT_FALSE(sh.find<DisplayObject>("settMC")->visible());
  ASSERT_TRUE(run.press("Titlecontinue5"));
  EXPECT_TRUE(sh.find<DisplayObject>("settMC")->visible());
  EXPECT_FALSE(sh.find<DisplayObject>("Titlecontinue5")->visible());
}

TEST(shellscreens_language, continue_on_the_map_relabels_the_screen_and_every_map_page) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  Shell& sh = *run.shell;
  ASSERT_TRUE(run.press("titlemove.settingmc"));
  ASSERT_TRUE(run.press("settMC.languag"));
  ASSERT_TRUE(run.tap("languagePanel.l12"));
  ASSERT_TRUE(run.press("Titlecontinue5"));
  for (const char* path : {"titlemove.mcgameSelect", "titlemove.earntxt", "titlemove.support",
                           "settMC.txt1", "settMC.btnSound.txt", "settMC.btnMute.contact"})
    EXPECT_EQ(sh.find<MovieClip>(path)->currentFrameLabel(), "portuguese") << path;
  EXPECT_EQ(sh.find<TextField>("settMC.txt1.t")->text(), "Definições");
  // The last page's clips come in the current language too, though that page did not show.
  auto map = sh.find<MovieClip>("titlemove.TotalLevel");
  map->gotoAndStop(16);
  EXPECT_EQ(sh.find<MovieClip>("titlemove.TotalLevel.mcmorebtn2")->currentFrameLabel(),
            "portuguese");
  ASSERT_TRUE(run.press("settMC.languag"));
  ASSERT_TRUE(run.tap("languagePanel.l14"));
  ASSERT_TRUE(run.press("Titlecontinue5"));
  EXPECT_EQ(sh.find<MovieClip>("titlemove.TotalLevel.mcmorebtn2")->currentFrameLabel(), "spanish");
  EXPECT_EQ(sh.find<MovieClip>("titlemove.TotalLevel.b.txt")->currentFrameLabel(), "spanish");
}

TEST(shellscreens_language, the_light_apply_hides_the_panel_and_plays_no_sound) {
  TempFolder dir;
  ShellRun run(dir.path());
  toMap(run);
  Shell& sh = *run.shell;
  sh.languge = "Chinesetraditional";
  sh.find<DisplayObject>("languagePanel")->setVisible(true);
  sh.find<DisplayObject>("Titlecontinue5")->setVisible(true);
  run.soundBackend.clearEvents();
  sh.Titlecontinuefun151();
  EXPECT_FALSE(sh.find<DisplayObject>("languagePanel")->visible());
  EXPECT_FALSE(sh.find<DisplayObject>("Titlecontinue5")->visible());
  EXPECT_EQ(sh.dummyLang, "chineseT");
  EXPECT_EQ(screens_test::plays(run, "click"), 0);
}

}  // namespace
}  // namespace lf::shell
