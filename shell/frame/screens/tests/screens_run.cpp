/*
 * Walks a shell run to the level map, places library clips in it and counts its sounds. Both walks
 * end in closeChapterPopup, which fails unless the popup is showing. A failed ASSERT returns only
 * from its own helper, so the caller's next lines still run.
 */
#include "shell/frame/screens/tests/screens_run.h"

#include <gtest/gtest.h>

namespace lf::shell::screens_test {

void toMap(testing::ShellRun& run) {
  ASSERT_GT(run.runToLabel("lang"), 0);
  ASSERT_TRUE(run.tap("Titlecontinue"));
  ASSERT_EQ(run.label(), "gameselection");
  closeChapterPopup(run);
}

void restartToMap(std::unique_ptr<testing::ShellRun>& run, const std::filesystem::path& folder) {
  // Destroyed first, since make_unique alone would have two runs alive on one folder.
  run.reset();
  run = std::make_unique<testing::ShellRun>(folder);
  ASSERT_GT(run->runToLabel("gameselection"), 0);
  closeChapterPopup(*run);
}

void closeChapterPopup(testing::ShellRun& run) {
  auto pop = run.shell->find<DisplayObject>("chapterpop");
  ASSERT_TRUE(pop && pop->visible()) << "no chapter popup on the run's first map entry";
  ASSERT_TRUE(run.press("chapterpop.playbtn"));
  ASSERT_FALSE(pop->visible());
}

std::shared_ptr<MovieClip> place(testing::ShellRun& run, const std::string& symbol, double x,
                                 double y) {
  auto clip = std::dynamic_pointer_cast<MovieClip>(run.shell->library()->instantiate(symbol));
  // A symbol that is no MovieClip ends here, with nothing added to the shell.
  if (!clip) return nullptr;
  clip->setPosition(x, y);
  run.shell->addChild(clip);
  return clip;
}

int plays(testing::ShellRun& run, const std::string& soundClass) {
  int n = 0;
  for (const auto& e : run.soundBackend.events())
    if (e.kind == SoundEvent::Kind::Play && e.className == soundClass) ++n;
  return n;
}

// Counts live channels, not events: one loop started before clearEvents() gives 1 here and 0 in
// plays().
int playing(testing::ShellRun& run, const std::string& soundClass) {
  int n = 0;
  for (const auto& ch : run.mixer.playing())
    if (ch->className() == soundClass) ++n;
  return n;
}

}  // namespace lf::shell::screens_test
