// Every place drawn with the dashed frame of a place to put an item is listed in the captions
// with the `drop` role, whatever words it reads by (its own caption, or a text inside it that
// its caption gives way to). A player who reads the list finds each place an item may go. The
// audit plays every walkthrough and names each drawn place that the list gives no drop line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "tests/levels/screen_audit.h"
#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

std::vector<std::string> unlistedDrops(const Screen& s) {
  std::vector<std::string> out;
  for (const auto& c : s.clips) {
    if (c.role != "drop" || !c.object || c.hidden || c.covered || !inTheLevel(*c.object))
      continue;
    if (s.lines.find(c.path + "\tdrop\t") == std::string::npos)
      out.push_back(c.path + ": drawn as a place for an item, with no drop line in the captions");
  }
  return out;
}

// Level 11's six ball sockets read their numbered title: each is listed as a drop. A socket
// left with no words at all (its title gone) is named.
TEST(levels_audit, names_a_drop_place_the_captions_do_not_list_as_one) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(11, HostKind::Shell);
  ASSERT_TRUE(reach(w, "snake", "tap game.zoom16\nadvance 100\nassert-label game zoom16\n"));
  const std::string words = wordsOnScreen(w);
  for (int k = 1; k <= 6; ++k)
    EXPECT_TRUE(has(words, "gameMc.pinkAnim1.i" + std::to_string(k) + "\tdrop\tball socket " + std::to_string(k) + "\n")) << words;
  const auto clean = unlistedDrops(screenNow(w.host()));
  EXPECT_TRUE(clean.empty()) << joined(clean);
  auto socket = w.host().logic().lookup("pinkAnim1.i3");
  ASSERT_TRUE(socket);
  socket->setTitle("");
  const auto faults = unlistedDrops(screenNow(w.host()));
  ASSERT_EQ(faults.size(), 1u) << joined(faults);
  EXPECT_NE(faults[0].find("gameMc.pinkAnim1.i3: drawn as a place for an item"), std::string::npos)
      << joined(faults);
}

class DropLines : public ::testing::TestWithParam<int> {};

TEST_P(DropLines, every_drawn_drop_place_is_listed_as_a_drop) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  // (a screen told by the lines its captions write)
  expectClean(walkScreens(w, {.hostedOnly = true, .rules = {unlistedDrops}}));
}

INSTANTIATE_TEST_SUITE_P(levels_audit, DropLines, ::testing::ValuesIn(Walkthrough::walkedLevels()),
                         levelParamName);

}  // namespace
}  // namespace lf::leveltest
