// A number after a title tells apart things of that title: read along every level's walkthrough
// in the whole shell, a view fails where a thing shows its title with a number beside a thing
// the game names by that title (an item to take, whose name is never numbered) and no screen of
// that view ever showed a second numbered thing of the title (a close-up "Bag 1" beside the Bag
// to take). A number alone because the others of its title are filled or taken stands.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/levels/snapshots.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The numbered titles of each view, and whether two numbered things of a title were ever seen
// together there.
class LoneNumbers {
 public:
  void add(const std::vector<ScreenCaption>& clips, const std::string& view, const std::string& where) {
    std::map<std::string, std::set<std::string>> shown;  // title -> paths numbered on this screen
    std::set<std::string> named;  // what the game's own words on this screen read
    for (const auto& c : clips) {
      if (c.text.empty() || c.hidden) continue;
      if (c.game) named.insert(c.text);
      else if (c.number > 0) shown[c.title].insert(c.path);
    }
    for (const auto& [title, paths] : shown) {
      // A thing drawn as clips one inside another is one.
      size_t things = 0;
      for (const auto& p : paths) {
        bool inner = false;
        for (const auto& outer : paths) inner = inner || (outer != p && p.rfind(outer + ".", 0) == 0);
        if (!inner) ++things;
      }
      Seen& s = seen_[{view, title}];
      if (things >= 2) s.together = true;
      // (alone beside a thing the game names by that title: the number was counted for it)
      if (things == 1 && named.count(title) && s.first.empty())
        s.first = *paths.begin() + " (" + where + ")";
    }
  }

  std::vector<std::string> faults() const {
    std::vector<std::string> out;
    for (const auto& [key, s] : seen_)
      if (!s.together && !s.first.empty())
        out.push_back("\"" + key.second + "\" numbered alone in " + key.first + ": " + s.first);
    return out;
  }

 private:
  struct Seen {
    bool together = false;
    std::string first;  // the first numbered one seen, and where
  };
  std::map<std::pair<std::string, std::string>, Seen> seen_;  // (view, title)
};

std::string listed(const std::vector<std::string>& faults) {
  std::string all;
  for (const auto& f : faults) all += "  " + f + "\n";
  return all;
}

// Level 13's third room shows the close-up "Memorycard" beside the Memorycard to take, neither
// numbered. Seeded with the close-up numbered as the item beside it once made it, the rule names
// it; two numbered close-ups of one title on one screen pass.
TEST(levels_audit, names_a_number_that_tells_nothing_apart) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(13, HostKind::Shell);
  w.playTo("trophies");
  ASSERT_TRUE(w.host().run("tap game.main3\nadvance 100\nassert-label game main3\n")) << w.host().error();
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  ScreenCaption* spot = nullptr;
  for (auto& c : clips)
    if (c.path == "stage.root.MC1.MainRefMc.gameMc.zoom2") spot = &c;
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->text, "Memorycard");
  LoneNumbers clean;
  clean.add(clips, "main3", "as drawn");
  EXPECT_EQ(clean.faults(), std::vector<std::string>{});

  spot->number = 1;
  spot->text = "Memorycard 1";
  LoneNumbers seeded;
  seeded.add(clips, "main3", "seeded");
  EXPECT_EQ(seeded.faults(), (std::vector<std::string>{
                                 "\"Memorycard\" numbered alone in main3: "
                                 "stage.root.MC1.MainRefMc.gameMc.zoom2 (seeded)"}));
  ScreenCaption twin = *spot;
  twin.path = "stage.root.MC1.MainRefMc.gameMc.zoom2b";
  twin.number = 2;
  clips.push_back(twin);
  LoneNumbers two;
  two.add(clips, "main3", "two");
  EXPECT_EQ(two.faults(), std::vector<std::string>{});
}

class LoneNumbersOf : public ::testing::TestWithParam<int> {};

TEST_P(LoneNumbersOf, every_number_has_a_thing_of_its_title_beside_it_in_its_view) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  LoneNumbers log;
  std::string error;
  w.afterEachCommand([&](const std::string& line) {
    if (!error.empty() || !w.host().hosted()) return;
    std::vector<ScreenCaption> clips;
    error = w.host().snapshots().captions(w.host().stage(), clips);
    if (error.empty()) log.add(clips, w.host().label(), "after \"" + line + "\"");
  });
  for (const std::string& step : w.steps()) {
    w.playTo(step);
    ASSERT_FALSE(HasFatalFailure()) << "in step " << step;
  }
  ASSERT_EQ(error, "");
  const std::vector<std::string> faults = log.faults();
  EXPECT_TRUE(faults.empty()) << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(levels_audit, LoneNumbersOf,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

}  // namespace
}  // namespace lf::leveltest
