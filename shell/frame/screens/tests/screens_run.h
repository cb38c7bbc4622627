// Helpers of the screens' tests: a shell run walked to a screen, and clips of the shell's library
// built inside the shell (so that their first frame sees it).
#pragma once

#include <memory>
#include <string>

#include "platform/display/display.h"
#include "shell/frame/tests/shell_run.h"

namespace lf::shell::screens_test {

// A first run walked through the language page (continue without a choice) to the level map,
// its chapter popup closed.
void toMap(testing::ShellRun& run);
// The record written, then a restart on the same folder walked to the level map, its chapter
// popup closed.
void restartToMap(std::unique_ptr<testing::ShellRun>& run, const std::filesystem::path& folder);
// The chapter popup that the run's first map entry shows, closed by its play button.
void closeChapterPopup(testing::ShellRun& run);

// A new instance of a symbol of the shell's library, added to the shell at (x, y): its frame 1
// is built in the shell's tree.
std::shared_ptr<MovieClip> place(testing::ShellRun& run, const std::string& symbol, double x = 0,
                                 double y = 0);

// Plays of a sound class recorded by the null backend since its last clear.
int plays(testing::ShellRun& run, const std::string& soundClass);
// Sounds of a class playing now.
int playing(testing::ShellRun& run, const std::string& soundClass);

}  // namespace lf::shell::screens_test
