// The shell's screens driven by headless scripts (scripts/*.script) through the stage's input,
// one ShellRun per start of the app; runs that share a folder are restarts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/shell_screens/commands.h"
#ifdef LF_SCREENS_SNAPSHOTS
#include "app/frontend/frontend.h"
#include "app/frontend/renderer.h"
#endif

namespace lf::shell {
namespace {

using testing::ShellRun;
using testing::TempFolder;

const std::filesystem::path kSnapshots = LF_SCREENS_SNAPSHOT_DIR;

// Plays the scripts one start after the other on one storage folder.
void starts(const std::vector<std::string>& scripts) {
  TempFolder dir;
  std::filesystem::create_directories(kSnapshots);
  for (const std::string& name : scripts) {
    ShellRun run(dir.path());
    const std::string failure = screens_e2e::runScript(run, name, kSnapshots);
    ASSERT_EQ(failure, "") << name;
  }
}

// The snapshot is a picture a player would see something on (not blank).
void expectPicture(const std::string& name) {
#ifdef LF_SCREENS_SNAPSHOTS
  std::string err;
  auto sdl = frontend::SdlSession::start(false, &err);
  ASSERT_TRUE(sdl) << err;
  EXPECT_EQ(frontend::verifyPng(kSnapshots / name), "") << name;
#else
  (void)name;
#endif
}

TEST(shellscreens_e2e, the_language_is_chosen_once_and_kept) {
  starts({"first_run.script", "second_run.script"});
  expectPicture("lang.png");
  expectPicture("map.png");
}

TEST(shellscreens_e2e, the_map_pages_and_keeps_its_page_and_opens_a_level) {
  starts({"map_pages.script", "map_restart.script", "map_marks.script"});
}

TEST(shellscreens_e2e, the_sound_switches_persist_and_one_menu_loop_plays) {
  starts({"sounds.script", "sounds_restart.script"});
  expectPicture("settings.png");
}

TEST(shellscreens_e2e, back_key_and_background_on_the_map_and_the_level_page) {
  starts({"back_and_background.script"});
  expectPicture("exit.png");
}

TEST(shellscreens_e2e, help_page_privacy_notice_and_language_panel_with_their_events) {
  starts({"panels.script"});
  expectPicture("privacy.png");
  expectPicture("settings-zh.png");
}

}  // namespace
}  // namespace lf::shell
