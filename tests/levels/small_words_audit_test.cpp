// The audit's rule on captions drawn too small to read (small_words_audit.cpp), seeded with one
// fault: a caption of the map as the front-end drew it with its least size of 8 px, where
// "turn 1" read "tum 1". The map's captions as drawn now are all large enough.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/walkthrough.h"
#include "tests/levels/words_audit.h"

namespace lf::leveltest {
namespace {

TEST(levels_audit, names_a_caption_drawn_too_small_to_read) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  ASSERT_TRUE(w.host().run("wait-label root lang 20000\ntap root.Titlecontinue\n"
                           "wait-label root gameselection 2000\nadvance 500\n"))
      << w.host().error();
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");

  std::vector<std::string> faults;
  // A caption in words (the map's marks alone, "▲", may be drawn smaller).
  size_t worded = clips.size();
  for (size_t i = 0; i < clips.size() && worded == clips.size(); ++i)
    if (clips[i].text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) worded = i;
  ASSERT_LT(worded, clips.size());
  smallWordsFaults(clips, faults);
  EXPECT_EQ(joined(faults), "") << "the map as drawn";

  // The caption as the front-end drew it at its former least size.
  clips[worded].size = 8;
  faults.clear();
  smallWordsFaults(clips, faults);
  ASSERT_EQ(faults.size(), 1u) << joined(faults);
  EXPECT_EQ(faults[0], clips[worded].path + ": \"" + clips[worded].text +
                           "\" is drawn at 8 px, too small to read (at least 9)");
}

}  // namespace
}  // namespace lf::leveltest
