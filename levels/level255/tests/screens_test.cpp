// Level 255's room as a player reads it, on the whole shell through the real input path.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level255test {
namespace {

using level255_screens = leveltest::ScreensOf<255>;

// Each spot of the room says what its close-up shows, apart from the room's own copies of the
// screw and the mat: no two things there share a name (which would number them).
TEST_F(level255_screens, the_room_names_its_screw_and_mat_spots_apart_from_their_copies) {
  ASSERT_TRUE(reach("new-game"));
  const std::string shown = words();
  for (const char* line : {"gameMc.zoom10\tlook\tloose screw\n",
                           "gameMc.zoom11\tlook\tscrew under the mat\n",
                           "gameMc.screwMirror.mc\tlabel\tScrew\n",
                           "gameMc.matMirror.hit\tobject\tmat\n"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << shown;
  EXPECT_FALSE(std::regex_search(shown, std::regex("\t(Screw|mat|loose screw) [0-9]+\n"))) << shown;
}

// The mat's copy in the room, lifted there by a tap, shows the screw under it: its small box
// reads the screw's whole name, not a cut one.
TEST_F(level255_screens, the_lifted_mat_in_the_room_reads_its_screw_whole) {
  ASSERT_TRUE(reach("screw-spot", "tap game.matMirror.hit\nadvance 3000\n"));
  const std::string shown = words();
  EXPECT_NE(shown.find("gameMc.matMirror.mc\tobject\tScrew\n"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Scr\u2026"), std::string::npos) << shown;
  shoot("mat_lifted_in_room.png");
}

// The level's end: the shell's rating prompt stands over it (255 is a multiple of 5), and the
// end screen's controls under it take nothing until it is closed; closed, they read as the
// buttons they are, the words under each name it as it is labelled, and "Play again" starts the
// level afresh.
TEST_F(level255_screens, the_end_screen_controls_are_buttons_once_the_rating_prompt_closes) {
  ASSERT_TRUE(reach("cong"));
  std::string shown = words();
  EXPECT_NE(shown.find("RatePanel.initRate.btnClose\tclose\t"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("gameMc.playagnbtn\tbutton"), std::string::npos) << shown;
  ASSERT_TRUE(run("[shell] tap root.RatePanel.initRate.btnClose\n[shell] advance 100\n"));
  shown = words();
  for (const char* line : {"gameMc.playagnbtn\tbutton\tPlay again\n",
                           "gameMc.MainMeneumc\tbutton\tHome\n",
                           "gameMc.endClip.next_level\tbutton\tNext level\n"})
    EXPECT_NE(shown.find(line), std::string::npos) << line << shown;
  // The words under each button name it as its own label does, in every language: "Home"
  // under Home, not another word for the same way out.
  shoot("end_screen.png");
  shell::Shell& sh = host().asShell()->sh();
  const std::string spoken = sh.languge;
  for (int n = 1; n <= shell::texts::kLanguageCount; ++n) {
    SCOPED_TRACE(shell::tables::kLanguages[static_cast<size_t>(n - 1)]);
    leveltest::speakLanguage(sh, n);
    shown = words();
    for (const auto& [button, text] : {std::pair{"gameMc.MainMeneumc", "gameMc.menu"},
                                       std::pair{"gameMc.playagnbtn", "gameMc.again"}}) {
      std::smatch label;
      ASSERT_TRUE(std::regex_search(shown, label,
                                    std::regex(std::string(button) + "\tbutton\t([^\n]+)\n")))
          << button << " has no caption:\n" << shown;
      EXPECT_NE(shown.find(std::string(text) + "\ttext\t" + label[1].str() + "\n"),
                std::string::npos)
          << text << " does not read \"" << label[1].str() << "\":\n" << shown;
    }
  }
  leveltest::speakLanguage(sh, spoken);
  ASSERT_TRUE(run("tap game.playagnbtn\nadvance 100\nassert-label game start\n"));
}

}  // namespace
}  // namespace lf::level255test
