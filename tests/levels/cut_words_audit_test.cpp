// The audit's rule on captions cut by a clip drawn later (cut_words_audit.cpp), seeded with one
// fault: level 9's egg, whose six marks to tap once overlapped so that each lay over the last
// one's caption. Drawn side by side, as they are now, every caption reads whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "tests/levels/walkthrough.h"
#include "tests/levels/words_audit.h"

namespace lf::leveltest {
namespace {

TEST(levels_audit, names_a_caption_cut_by_a_clip_drawn_over_it) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(9, HostKind::Shell);
  w.playTo("egg-lock");
  ASSERT_TRUE(w.host().run("tap game.zoom22\nadvance 50\ntap-item 19\nadvance 50\n"
                           "assert-label game iner9\n"))
      << w.host().error();
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  std::vector<std::string> faults;
  cutWordsFaults(w.host().stage(), clips, faults);
  EXPECT_EQ(joined(faults), "") << "the egg as drawn";

  // The second mark moved over the first one's words, as the marks once stood.
  auto first = w.host().logic().lookup("A.s1");
  auto second = w.host().logic().lookup("A.s2");
  ASSERT_TRUE(first && second);
  second->setX(first->x() + 12);
  clips.clear();
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  faults.clear();
  cutWordsFaults(w.host().stage(), clips, faults);
  ASSERT_EQ(faults.size(), 1u) << joined(faults);
  EXPECT_EQ(faults[0].rfind("stage.root.MC1.MainRefMc.gameMc.A.s1.oc: \"Egg 1\" is cut by "
                            "stage.root.MC1.MainRefMc.gameMc.A.s2",
                            0),
            0u)
      << faults[0];
}

}  // namespace
}  // namespace lf::leveltest
