// The numbers on captions, read along every level's walkthrough in the whole shell, quit and
// continued before each step that can be continued (each continue a new start of the app, its
// pictures drawn by a new view that remembers nothing of the last start's numbers). A level
// fails on
//  - one thing shown under its title with two numbers ("press 1", then "press 3"), or with a
//    number once and without one another time,
//  - one title and number ("press 2") shown on two different things of one view (the wheels of
//    two locks in two close-ups are each their own lock's "turn 1").
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// Whether the words hold a letter or a digit (a title of marks alone, "▲", is never numbered).
bool hasWords(const std::string& text) {
  for (unsigned char ch : text)
    if (std::isalnum(ch) || ch >= 0x80) return true;
  return false;
}

// What a player takes for one thing: the clip at its place in the display list, of its symbol,
// in its view (each close-up places its own way back at the same place). A view entered again
// makes its clips anew at the same places.
std::string thingOf(const ScreenCaption& c, const std::string& view) {
  return c.path + " <" + c.symbol + ">" + (view.empty() ? "" : " in " + view);
}

std::string shownAs(const std::string& title, int number) {
  return "\"" + title + (number > 0 ? " " + std::to_string(number) : "") + "\"";
}

// The numbers captions were shown with, screen after screen, and what is wrong with them.
class NumberLog {
 public:
  // The captions of one screen of `view` (the level's label, "" off the level), seen at `where`.
  void add(const std::vector<ScreenCaption>& clips, const std::string& view,
           const std::string& where) {
    for (const auto& c : clips) {
      // Only words drawn count, and a title's: the game's own words (an item's name) are never
      // numbered.
      if (c.text.empty() || c.game || c.hidden || c.title.empty() || !hasWords(c.title)) continue;
      const std::string thing = thingOf(c, view);
      byThing_[thing][c.title].emplace(c.number, where);
      if (c.number > 0) byNumber_[{view, c.title, c.number}][c.path].emplace(thing, where);
    }
  }

  std::vector<std::string> faults() const {
    std::vector<std::string> out;
    for (const auto& [thing, titles] : byThing_)
      for (const auto& [title, numbers] : titles) {
        if (numbers.size() < 2) continue;
        std::string line = thing + ": shown as";
        const char* sep = " ";
        for (const auto& [number, where] : numbers) {
          line += sep + shownAs(title, number) + " (" + where + ")";
          sep = " and ";
        }
        out.push_back(line);
      }
    for (const auto& [shown, byPath] : byNumber_) {
      // A thing drawn as clips one inside another is one.
      std::map<std::string, std::string> things;
      for (const auto& [path, seen] : byPath) {
        bool inner = false;
        for (const auto& [outer, _] : byPath)
          inner = inner || (outer != path && path.rfind(outer + ".", 0) == 0);
        if (!inner) things.insert(seen.begin(), seen.end());
      }
      if (things.size() < 2) continue;
      const auto& [view, title, number] = shown;
      std::string line = shownAs(title, number) + " on";
      const char* sep = " ";
      for (const auto& [thing, where] : things) {
        line += sep + thing + " (" + where + ")";
        sep = " and ";
      }
      out.push_back(line + (view.empty() ? "" : ", in " + view));
    }
    return out;
  }

 private:
  // thing -> title -> number -> where it was first seen so
  std::map<std::string, std::map<std::string, std::map<int, std::string>>> byThing_;
  // (view, title, number) -> path -> thing -> where it was first seen so
  std::map<std::tuple<std::string, std::string, int>,
           std::map<std::string, std::map<std::string, std::string>>>
      byNumber_;
};

std::string listed(const std::vector<std::string>& faults) {
  std::string all;
  for (const auto& f : faults) all += "  " + f + "\n";
  return all;
}

// Level 6's first room draws its three stones as "Stone 1" to "Stone 3", clean. Seeded with the
// first two stones' numbers swapped on a later look, as a count of what stands would swap them,
// the audit names each stone under its two numbers and each number on its two stones.
TEST(levels_audit, names_a_thing_under_two_numbers_and_a_number_on_two_things) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(6, HostKind::Shell);
  w.playTo("new-game");
  ASSERT_EQ(w.host().label(), "main1");
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  std::map<int, ScreenCaption*> stones;
  for (auto& c : clips)
    if (c.title == "Stone" && !c.text.empty()) stones[c.number] = &c;
  ASSERT_EQ(stones.size(), 3u);
  ASSERT_TRUE(stones.count(1) && stones.count(2) && stones.count(3));
  EXPECT_EQ(stones[1]->text, "Stone 1");
  NumberLog log;
  log.add(clips, "main1", "first look");
  log.add(clips, "main1", "second look");
  EXPECT_EQ(log.faults(), std::vector<std::string>{});

  const std::string first = thingOf(*stones[1], "main1"), second = thingOf(*stones[2], "main1");
  std::swap(stones[1]->number, stones[2]->number);
  std::swap(stones[1]->text, stones[2]->text);
  log.add(clips, "main1", "seeded");
  const std::vector<std::string> faults = log.faults();
  const std::vector<std::string> expected = {
      first + ": shown as \"Stone 1\" (first look) and \"Stone 2\" (seeded)",
      second + ": shown as \"Stone 1\" (seeded) and \"Stone 2\" (first look)",
      "\"Stone 1\" on " + first + " (first look) and " + second + " (seeded), in main1",
      "\"Stone 2\" on " + first + " (seeded) and " + second + " (first look), in main1",
  };
  std::vector<std::string> sorted = faults, want = expected;
  std::sort(sorted.begin(), sorted.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(sorted, want) << listed(faults);
}

// Levels whose walkthroughs still show a thing under two numbers (none now).
const std::set<int> kNumbersNotMended = {};

class CaptionNumbers : public ::testing::TestWithParam<int> {};

TEST_P(CaptionNumbers, every_number_stays_with_its_thing_across_views_and_starts) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  StageSnapshots& snaps = w.host().snapshots();
  NumberLog log;
  std::string error;
  int start = 1;
  auto look = [&](const std::string& where) {
    if (!error.empty()) return;
    std::vector<ScreenCaption> clips;
    error = snaps.captions(w.host().stage(), clips);
 if (error.empty())
      log.add(clips, w.host().hosted() ? w.host().label() : "",
              "start " + std::to_string(start) + ", " + where);
  };
  w.afterEachCommand(look);
  const std::vector<std::string> steps = w.steps();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i > 0 && w.resumableBefore(steps[i])) {
      ASSERT_TRUE(w.host().quitAndContinue()) << "before step " << steps[i];
      snaps.newStart();
      ++start;
      look("continued before " + steps[i]);
    }
    w.playTo(steps[i]);
    ASSERT_FALSE(HasFatalFailure()) << "in step " << steps[i];
  }
  ASSERT_EQ(error, "");
  EXPECT_GT(start, 1) << "the walkthrough was never continued";
  const std::vector<std::string> faults = log.faults();
  if (kNumbersNotMended.count(GetParam())) {
    EXPECT_FALSE(faults.empty()) << "the level's numbers hold: take it off kNumbersNotMended";
    return;
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults over " << start << " starts:\n"
                              << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(levels_audit, CaptionNumbers,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

}  // namespace
}  // namespace lf::leveltest

namespace lf::leveltest {
namespace {

// A saved game's start screen, reached as a player does (the level played a while, left to the
// map, opened again): its one Continue reads without a number, though the question the level
// asks over it holds a Continue of its own; and the question, once asked, reads its own words.
TEST(levels_audit, a_saved_games_start_screen_shows_one_plain_continue) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  const std::vector<std::string> steps = w.steps();
  ASSERT_GE(steps.size(), 2u);
  w.playTo(steps[1]);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(w.host().leaveHome());
  ASSERT_TRUE(w.host().openLevel());
  const std::string start = wordsOnScreen(w);
  EXPECT_THAT(start, ::testing::HasSubstr("continuebtn\tbutton\tContinue\n")) << start;
  EXPECT_THAT(start, ::testing::Not(::testing::HasSubstr("Continue 1"))) << start;
  ASSERT_TRUE(w.host().run("tap game.playbtn\nadvance 100\n")) << w.host().error();
  const std::string asked = wordsOnScreen(w);
  EXPECT_THAT(asked, ::testing::HasSubstr("Continue your saved game, or start again?")) << asked;
  EXPECT_THAT(asked, ::testing::Not(::testing::HasSubstr("Continue 1"))) << asked;
  EXPECT_THAT(asked, ::testing::Not(::testing::HasSubstr("Continue 2"))) << asked;
}

// The tutorial's offer over level 253's first room: its Yes and No read plain, though the
// tutorial's other question (hidden) holds a Yes and a No of its own.
TEST(levels_audit, the_tutorials_offer_reads_one_plain_yes_and_no) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(253, HostKind::Shell);
  w.playApproach();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(w.host().run("tap game.playbtn\nadvance 100\ntap game.backbtn\nadvance 50\n"
                           "assert-visible game.tutorial true\n"))
      << w.host().error();
  const std::string offer = wordsOnScreen(w);
  EXPECT_THAT(offer, ::testing::HasSubstr("tutorial.yesbtn\tbutton\tYes\n")) << offer;
  EXPECT_THAT(offer, ::testing::HasSubstr("tutorial.nobtn\tbutton\tNo\n")) << offer;
}

}  // namespace
}  // namespace lf::leveltest
