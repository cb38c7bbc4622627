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

// A choice made on the first-run page is written at once, but the record has no coin balance
// until the map is first shown: the next start counts it as no record and shows the page in
// English again, keeping the keys it read.
TEST(shellscreens_language, a_choice_left_before_continue_is_not_restored) {
  TempFolder dir;
  {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("lang"), 0);
    ASSERT_TRUE(run.tap("languagePanel.l5"));
    EXPECT_EQ(run.shell->languge, "german");
    EXPECT_EQ(run.shell->dummyLang, "english");  // the first-run page leaves it
    EXPECT_EQ(languageEvents(dir.path(), "german"), 1);
    EXPECT_EQ(run.storedRecord().get("languge").toString(), "german");
  }
  ShellRun again(dir.path());
  ASSERT_GT(again.runToLabel("lang"), 0);
  Shell& sh = *again.shell;
  EXPECT_EQ(sh.languge, "english");
  EXPECT_EQ(sh.str3, "");
  EXPECT_EQ(sh.find<MovieClip>("languagePanel.l1")->currentFrame(), 2);
  EXPECT_EQ(sh.find<MovieClip>("languagePanel.lang_btn")->currentFrameLabel(), "english");
  ASSERT_TRUE(again.tap("Titlecontinue"));
  EXPECT_EQ(sh.find<MovieClip>("titlemove.mcgameSelect")->currentFrameLabel(), "english");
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
