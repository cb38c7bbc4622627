// The task panel's lines read their state in words (the engine writes "✓ " before a done task's
// words), in every language, and the audit's rule on them (task_lines_audit.cpp) names a line
// whose words and tick disagree. Two kinds of panel: level 15's words on a clip of a frame per
// language, and level 1's text fields that the shell's words put into the player's language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "shell/frame/screens/texts.h"
#include "tests/levels/walkthrough.h"
#include "tests/levels/words_audit.h"

namespace lf::leveltest {
namespace {

// The faults of the task lines as drawn now, with the words on the screen.
std::vector<std::string> taskFaultsNow(Walkthrough& w, std::string* words = nullptr) {
  std::vector<ScreenCaption> clips;
  std::vector<ScreenText> texts;
  EXPECT_EQ(w.host().snapshots().captions(w.host().stage(), clips, words, &texts), "");
  std::vector<std::string> faults;
  taskLineFaults(texts, faults);
  return faults;
}

// Every language's lines agree with their ticks.
void expectEveryLanguageAgrees(Walkthrough& w) {
  shell::Shell& sh = w.host().asShell()->sh();
  const std::string before = sh.languge;
  for (int n = 1; n <= shell::texts::kLanguageCount; ++n) {
    speakLanguage(sh, n);
    EXPECT_EQ(joined(taskFaultsNow(w)), "") << "language " << n;
  }
  speakLanguage(sh, before);
}

TEST(levels_audit, a_done_task_reads_done_in_its_own_line) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  struct Case {
    int level;
    const char* after;   // the step that ends with a task done and its panel closed
    const char* button;  // the level's task button
    const char* language;
    const char* done;    // the done task's line as the captions list it
    const char* open;    // a task not yet done, as listed
  };
  const std::vector<Case> cases = {
      {15, "ring-holder", "game.task_mc", "english",
       "gameMc.taskcompl.txt.task1.txt\ttext\t\u2713 Find the lever.\n",
       "gameMc.taskcompl.txt.task2.txt\ttext\tFind the red lever.\n"},
      {1, "fourth-ball", "game.task", "french",
       "gameMc.taskcompl.task2\ttext\t\u2713 Ramasse les quatre balles.\n",
       "gameMc.taskcompl.task1\ttext\tPrends la t\u00e9l\u00e9commande de la t\u00e9l\u00e9.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    Walkthrough w(c.level, HostKind::Shell);
    w.playTo(c.after);
    speakLanguage(w.host().asShell()->sh(), c.language);
    ASSERT_TRUE(w.host().run(std::string("tap ") + c.button + "\nadvance 100\n"))
        << w.host().error();
    std::string words;
    EXPECT_EQ(joined(taskFaultsNow(w, &words)), "");
    EXPECT_TRUE(has(words, c.done)) << words;
    EXPECT_TRUE(has(words, c.open)) << words;
    // The panel left open as the language changes: each line is written again in the new one.
    expectEveryLanguageAgrees(w);
  }
}

TEST(levels_audit, names_a_task_line_whose_words_and_tick_disagree) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(15, HostKind::Shell);
  w.playTo("ring-holder");
  ASSERT_TRUE(w.host().run("tap game.task_mc\nadvance 100\n")) << w.host().error();
  ASSERT_EQ(joined(taskFaultsNow(w)), "");
  // The done line's words without their mark (as the panel once drew them), and the open task's
  // with it.
  auto done = std::dynamic_pointer_cast<TextField>(w.host().logic().lookup("taskcompl.txt.task1.txt"));
  auto open = std::dynamic_pointer_cast<TextField>(w.host().logic().lookup("taskcompl.txt.task2.txt"));
  ASSERT_TRUE(done && open);
  done->setText("Find the lever.");
  open->setText("\u2713 Find the red lever.");
  const std::string faults = joined(taskFaultsNow(w));
  const std::string panel = "stage.root.MC1.MainRefMc.gameMc.taskcompl.txt.";
  EXPECT_EQ(faults, panel + "task1.txt: task 1 is ticked and its words do not say it is done "
                            "(\"Find the lever.\")\n" +
                        panel + "task2.txt: task 2 says it is done and is not ticked "
                                "(\"\u2713 Find the red lever.\")\n");
}

}  // namespace
}  // namespace lf::leveltest
