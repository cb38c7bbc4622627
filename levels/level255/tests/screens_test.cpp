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

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

// Each spot of the room says what its close-up shows, apart from the room's own copies of the
// screw and the mat: no two things there share a name (which would number them).
TEST(level255_screens, the_room_names_its_screw_and_mat_spots_apart_from_their_copies) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(255, HostKind::Shell);
  w.playTo("new-game");
  const std::string words = wordsOnScreen(w);
  for (const char* line : {"gameMc.zoom10\tlook\tloose screw\n",
                           "gameMc.zoom11\tlook\tscrew under the mat\n",
                           "gameMc.screwMirror.mc\tlabel\tScrew\n",
                           "gameMc.matMirror.hit\tobject\tmat\n"})
    EXPECT_NE(words.find(line), std::string::npos) << line << words;
  EXPECT_FALSE(std::regex_search(words, std::regex("\t(Screw|mat|loose screw) [0-9]+\n")))
      << words;
}

// The mat's copy in the room, lifted there by a tap, shows the screw under it: its small box
// reads the screw's whole name, not a cut one.
TEST(level255_screens, the_lifted_mat_in_the_room_reads_its_screw_whole) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(255, HostKind::Shell);
  w.playTo("screw-spot");
  ASSERT_TRUE(w.host().run("tap game.matMirror.hit\nadvance 3000\n")) << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_NE(words.find("gameMc.matMirror.mc\tobject\tScrew\n"), std::string::npos) << words;
  EXPECT_EQ(words.find("Scr\u2026"), std::string::npos) << words;
  w.host().snapshots().setDir(StageSnapshots::folder("level255_screens"));
  ASSERT_EQ(w.host().snapshots().take(w.host().stage(), "mat_lifted_in_room.png"), "");
}

// The level's end: the shell's rating prompt stands over it (255 is a multiple of 5), and the
// end screen's controls under it take nothing until it is closed; closed, they read as the
// buttons they are, the words under each name it as it is labelled, and "Play again" starts the
// level afresh.
TEST(level255_screens, the_end_screen_controls_are_buttons_once_the_rating_prompt_closes) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(255, HostKind::Shell);
  w.playTo("cong");
  std::string words = wordsOnScreen(w);
  EXPECT_NE(words.find("RatePanel.initRate.btnClose\tclose\t"), std::string::npos) << words;
  EXPECT_EQ(words.find("gameMc.playagnbtn\tbutton"), std::string::npos) << words;
  ASSERT_TRUE(w.host().run("[shell] tap root.RatePanel.initRate.btnClose\n[shell] advance 100\n"))
      << w.host().error();
  words = wordsOnScreen(w);
  for (const char* line : {"gameMc.playagnbtn\tbutton\tPlay again\n",
                           "gameMc.MainMeneumc\tbutton\tHome\n",
                           "gameMc.endClip.next_level\tbutton\tNext level\n"})
    EXPECT_NE(words.find(line), std::string::npos) << line << words;
  // The words under each button name it as its own label does, in every language: "Home"
  // under Home, not another word for the same way out.
  leveltest::shoot(w, "level255_screens", "end_screen.png");
  shell::Shell& sh = w.host().asShell()->sh();
  const std::string spoken = sh.languge;
  for (int n = 1; n <= shell::texts::kLanguageCount; ++n) {
    SCOPED_TRACE(shell::tables::kLanguages[static_cast<size_t>(n - 1)]);
    leveltest::speakLanguage(sh, n);
    words = wordsOnScreen(w);
    for (const auto& [button, text] : {std::pair{"gameMc.MainMeneumc", "gameMc.menu"},
                                       std::pair{"gameMc.playagnbtn", "gameMc.again"}}) {
      std::smatch label;
      ASSERT_TRUE(std::regex_search(words, label,
                                    std::regex(std::string(button) + "\tbutton\t([^\n]+)\n")))
          << button << " has no caption:\n" << words;
      EXPECT_NE(words.find(std::string(text) + "\ttext\t" + label[1].str() + "\n"),
                std::string::npos)
          << text << " does not read \"" << label[1].str() << "\":\n" << words;
    }
  }
  leveltest::speakLanguage(sh, spoken);
  ASSERT_TRUE(w.host().run("tap game.playagnbtn\nadvance 100\nassert-label game start\n"))
      << w.host().error();
}

}  // namespace
}  // namespace lf::level255test
