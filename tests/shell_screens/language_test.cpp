// One language at a time: after the language is changed, no clip on any screen shows another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/frame/screens/texts.h"
#include "shell/frame/tests/shell_run.h"

namespace lf::shell {
namespace {

using testing::ShellRun;
using testing::TempFolder;

// Every language-bound clip below `top` whose frame shows another language than `language`
// while it has a frame for that one, as "path: label".
bool hasFrameFor(const MovieClip& clip, int language) {
  for (const auto& l : clip.labels())
    if (texts::languageOfLabel(l.name) == language) return true;
  return clip.labels().empty() && clip.totalFrames() >= language;
}

void otherLanguages(const DisplayObjectPtr& top, int language, const std::string& path,
                    std::vector<std::string>& out) {
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(top)) {
    int shown = texts::languageOfLabel(clip->currentFrameLabel());
    if (auto text = std::dynamic_pointer_cast<texts::TextClip>(clip)) shown = text->language();
    if (shown != 0 && shown != language && hasFrameFor(*clip, language))
      out.push_back(path + ": " + clip->currentFrameLabel() + " (frame " +
                    std::to_string(clip->currentFrame()) + ")");
  }
  if (auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(top))
    for (const auto& c : box->children()) otherLanguages(c, language, path + "." + c->name(), out);
}

std::string listed(const std::vector<std::string>& wrong) {
  std::string all = std::to_string(wrong.size()) + " clips in another language:";
  for (const auto& w : wrong) all += "\n  " + w;
  return all;
}

TEST(shellscreens_onelanguage, a_change_in_the_settings_relabels_every_screen) {
  TempFolder dir;
  ShellRun run(dir.path());
  ASSERT_GT(run.runToLabel("lang", 20000), 0);
  ASSERT_TRUE(run.tap("Titlecontinue"));
  ASSERT_EQ(run.label(), "gameselection");
  ASSERT_TRUE(run.press("chapterpop.playbtn"));  // the popup of the run's first map entry
  ASSERT_TRUE(run.press("titlemove.settingmc"));
  ASSERT_TRUE(run.press("settMC.languag"));
  ASSERT_TRUE(run.tap("languagePanel.l18"));
  ASSERT_TRUE(run.press("Titlecontinue5"));
  run.loop.advance(100);
  std::vector<std::string> wrong;
  otherLanguages(run.shell, 18, "root", wrong);
  EXPECT_TRUE(wrong.empty()) << listed(wrong);
}

// Chosen on the first start's language page: the map, a level page that shows the load error
// (its notice and buttons are placed later; with no movie host here the level is not
// installed), and the next start's map.
TEST(shellscreens_onelanguage, the_first_choice_holds_on_later_screens_and_the_next_start) {
  TempFolder dir;
  {
    ShellRun run(dir.path());
    ASSERT_GT(run.runToLabel("lang", 20000), 0);
    ASSERT_TRUE(run.tap("languagePanel.l13"));
    std::vector<std::string> wrong;
    ASSERT_TRUE(run.tap("Titlecontinue"));
    ASSERT_EQ(run.label(), "gameselection");
    otherLanguages(run.shell, 13, "root", wrong);
    EXPECT_TRUE(wrong.empty()) << "the map: " << listed(wrong);
    ASSERT_TRUE(run.tap("titlemove.TotalLevel.L2"));
    run.loop.advance(3000);
    ASSERT_EQ(run.label(), "game page");
    ASSERT_TRUE(run.shell->find<DisplayObject>("txtInfo2")->visible()) << "no load error";
    EXPECT_FALSE(run.shell->find<DisplayObject>("refresBtn")->visible()) << "a retry offered";
    wrong.clear();
    otherLanguages(run.shell, 13, "root", wrong);
    EXPECT_TRUE(wrong.empty()) << "the load error: " << listed(wrong);
  }
  ShellRun next(dir.path());
  ASSERT_GT(next.runToLabel("gameselection", 20000), 0);
  next.loop.advance(100);
  std::vector<std::string> wrong;
  otherLanguages(next.shell, 13, "root", wrong);
  EXPECT_TRUE(wrong.empty()) << "the next start's map: " << listed(wrong);
}

}  // namespace
}  // namespace lf::shell
