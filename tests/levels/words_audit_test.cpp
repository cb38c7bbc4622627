// The audit's rules on where words are drawn (words_audit.h), each seeded with one fault on the
// map's level reward panel: two texts moved over each other, and a caption narrowed until a
// letter or two is left of it. Each is named; the panel as it ships is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/stage.h"
#include "shell/frame/shell.h"
#include "tests/levels/walkthrough.h"
#include "tests/levels/words_audit.h"

namespace lf::leveltest {
namespace {

std::string faultsOf(Walkthrough& w) {
  std::vector<ScreenCaption> clips;
  std::vector<ScreenText> texts;
  const std::string error = w.host().snapshots().captions(w.host().stage(), clips, nullptr, &texts);
  if (!error.empty()) return "captions: " + error;
  std::vector<std::string> faults;
  wordsFaults(w.host().stage(), clips, texts, faults);
  std::string all;
  for (const auto& f : faults) all += f + "\n";
  return all;
}

TEST(levels_audit, names_overlapping_words_and_a_caption_shortened_unreadably) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  ASSERT_TRUE(w.host().run("wait-label root lang 20000\ntap root.Titlecontinue\n"
                           "wait-label root gameselection 2000\nadvance 500\n"))
      << w.host().error();
  shell::Shell& sh = w.host().asShell()->sh();
  auto panel = std::dynamic_pointer_cast<MovieClip>(sh.clip("reward_cong"));
  ASSERT_TRUE(panel);
  panel->setVisible(true);
  panel->gotoAndStop(3);
  w.host().run("advance 100\n");
  EXPECT_EQ(faultsOf(w), "") << "the panel as it ships";

  // The double reward's number moved onto the plain one: "10" over "5".
  auto plain = panel->getChildByName("r2");
  auto doubled = panel->getChildByName("r3");
  ASSERT_TRUE(plain && doubled);
  std::dynamic_pointer_cast<TextField>(plain)->setText("5");
  std::dynamic_pointer_cast<TextField>(doubled)->setText("10");
  const Point doubledAt{doubled->x(), doubled->y()};
  doubled->setPosition(plain->x() + 4, plain->y() + 2);
  std::string all = faultsOf(w);
  EXPECT_NE(all.find("(stage.root.reward_cong.r3) is drawn over"), std::string::npos) << all;
  EXPECT_NE(all.find("(stage.root.reward_cong.r2) at"), std::string::npos) << all;
  doubled->setPosition(doubledAt.x, doubledAt.y);
  EXPECT_EQ(faultsOf(w), "") << "put back";

  // A clip too narrow for its title: a letter or two of it is left before the "…".
  auto narrow = std::make_shared<MovieClip>();
  narrow->setName("narrow");
  narrow->setPlaceholder({600, 300, 24, 40});
  narrow->setTitle("Doubledoubledouble");
  w.host().stage().addChild(narrow);
  all = faultsOf(w);
  EXPECT_NE(all.find("stage.narrow: \"Doubledoubledouble\" is shortened to \""), std::string::npos)
      << all;
  narrow->setTitle("Double");
  narrow->setPlaceholder({600, 300, 70, 40});
  EXPECT_EQ(faultsOf(w), "") << "a title that fits";
  w.host().stage().removeChild(narrow);
}

}  // namespace
}  // namespace lf::leveltest
