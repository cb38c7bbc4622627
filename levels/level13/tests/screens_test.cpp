// Level 13's screens as a player reads them, in the whole shell: what a shut lock's notice says
// once its clue is found, the small number lock opened in its close-up, and the bag's clue as
// soon as the bag is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::level13test {
namespace {

using leveltest::HostKind;
using leveltest::StageSnapshots;
using leveltest::Walkthrough;
using leveltest::wordsOnScreen;

bool has(const std::string& words, const std::string& what) {
  return words.find(what) != std::string::npos;
}

// The big letter lock with its clue found (the Paper on the Glass) and the colour buttons with
// theirs (the small number lock open), still shut: the notice in each says where the code is,
// and never that the clue is still to be found.
TEST(level13_screens, a_shut_lock_whose_clue_is_found_does_not_ask_for_the_clue) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  struct Case {
    const char* after;  // the step that found the clue
    const char* go;     // from where that step ends, to the lock
    const char* view;
  };
  for (const Case& c : {Case{"glass", "assert-saved i11_Hit true\ntap game.zoom10\nadvance 100\n",
                             "zoom10"},
                        Case{"second-number-lock",
                             "assert-saved colorclue_seen true\ntap game.zoom23\nadvance 100\n",
                             "zoom23"}}) {
    SCOPED_TRACE(c.view);
    Walkthrough w(13, HostKind::Shell);
    w.playTo(c.after);
    ASSERT_TRUE(w.host().run(c.go)) << w.host().error();
    ASSERT_EQ(w.host().label(), c.view);
    const std::string words = wordsOnScreen(w);
    EXPECT_TRUE(has(words, "The code that opens this is on a clue.")) << words;
    EXPECT_FALSE(has(words, "Find the clue first.")) << words;
  }
}

// The small number lock, set on 2 3 1 4 in its close-up, reads open there, with the order of
// the colour buttons it shows.
TEST(level13_screens, the_small_number_lock_reads_open_in_its_close_up) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(13, HostKind::Shell);
  w.playTo("watch");
  ASSERT_TRUE(w.host().run("tap game.zoom22\nadvance 100\ndial game.lock N 3 4 2 5\nadvance 1000\n"
                           "assert-label game zoom22\n"))
      << w.host().error();
  const std::string words = wordsOnScreen(w);
  EXPECT_TRUE(has(words, "gameMc.lock.lockMc\tlabel\topen")) << words;
  EXPECT_TRUE(has(words, "colour buttons: 2 1 3 4")) << words;
  EXPECT_FALSE(has(words, "gameMc.lock.N1")) << words;
}

// The bag's clue stands from the moment the bag is opened, before its opening has played, and
// again on a later visit.
TEST(level13_screens, the_bag_shows_its_clue_once_it_is_open) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(13, HostKind::Shell);
  w.playTo("piece-drawer");
  ASSERT_TRUE(w.host().run("tap-item 13\nadvance 100\nassert-label game iner3\n")) << w.host().error();
  EXPECT_FALSE(has(wordsOnScreen(w), "design lock: 4 10 3 5"));
  ASSERT_TRUE(w.host().run("tap game.bagClip.top\nadvance 200\n")) << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "design lock: 4 10 3 5")) << wordsOnScreen(w);
  ASSERT_TRUE(w.host().run("advance 4000\ntap game.closeBtn\nadvance 100\ntap-item 13\nadvance 100\n"
                           "assert-label game iner3\n"))
      << w.host().error();
  EXPECT_TRUE(has(wordsOnScreen(w), "design lock: 4 10 3 5")) << wordsOnScreen(w);
}

}  // namespace
}  // namespace lf::level13test
