// The audit's rules on where words are drawn (words_audit.h), each seeded with one fault on the
// map's level reward panel: two texts moved over each other, an opaque box over part of a
// caption, and a caption narrowed until a letter or two is left of it. Each is named; the panel
// as it ships is not.
#include <gtest/gtest.h>

#include <memory>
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

TEST(levels_audit, names_overlapping_words_a_cut_caption_and_a_caption_shortened_unreadably) {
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

  // "Coins" moved onto "Thank you!".
  auto thanks = panel->getChildByName("txt1");
  auto coins = panel->getChildByName("txt2");
  ASSERT_TRUE(thanks && coins);
  const Point coinsAt{coins->x(), coins->y()};
  coins->setPosition(thanks->x() + 10, thanks->y() + 4);
  std::string all = faultsOf(w);
  EXPECT_NE(all.find("(reward_cong.txt2.t) is drawn over"), std::string::npos) << all;
  EXPECT_NE(all.find("(reward_cong.txt1.t)"), std::string::npos) << all;
  coins->setPosition(coinsAt.x, coinsAt.y);

  // An opaque box over the left half of the claim button's words.
  auto claim = panel->getChildByName("clm");
  ASSERT_TRUE(claim);
  const Rect b = claim->stageBounds();
  auto cover = std::make_shared<MovieClip>();
  cover->setName("cover");
  cover->setPlaceholder({b.x - 4, b.y - 4, b.width / 2 + 4, b.height + 8});
  w.host().stage().addChild(cover);
  all = faultsOf(w);
  EXPECT_NE(all.find("(reward_cong.clm) is cut by stage.cover"), std::string::npos) << all;
  w.host().stage().removeChild(cover);

  // The double-up button narrowed until its title keeps a letter or two.
  auto twice = panel->getChildByName("doublereward");
  ASSERT_TRUE(twice);
  twice->setTitle("Doubledoubledouble");
  const double wide = twice->scaleX();
  twice->setScaleX(0.22);
  all = faultsOf(w);
  EXPECT_NE(all.find("reward_cong.doublereward: \"Doubledoubledouble\" is shortened to"),
            std::string::npos)
      << all;
  twice->setScaleX(wide);
}

}  // namespace
}  // namespace lf::leveltest
