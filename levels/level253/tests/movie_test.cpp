// Level 253's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include "engine/uses.h"
#include "levels/level253/logic.h"
#include "levels/level253/objects.h"

namespace lf::level253 {
namespace {

// Loads the level's movie description, gathers in one MovieUses the labels, child paths and
// symbols named here, adds the tutorial's, and passes only if checkMovie returns an empty list.
// The lists are kept by hand, so a name newly used in the level's code is covered only once it is
// added.
TEST(level253_movie, description_has_every_name_the_level_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL253_MOVIE);
  // Must stop the test here on a failed load, as the last line dereferences load.movie.
  ASSERT_TRUE(load) << load.error;
  MovieUses u;  // beyond its rows: the build's checks hold those
  // Files each path with the label it is needed at: "closeBtn" for "iner1" becomes {kLogicSymbol,
  // "closeBtn", "iner1"}.
  auto at = [&u](const char* label, std::initializer_list<const char*> paths) {
    for (const char* p : paths) u.paths.push_back({kLogicSymbol, p, label});
  };
  for (const char* l : {"main1", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "iner1", "cong"})
    u.labels.push_back({kLogicSymbol, l});
  at("main1", {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "pipes", "water", "door"});
  at("zoom2", {"lock", "tut_mc1"});
  at("zoom4", {"mc4", "downbtn"});
  at("zoom5", {"panel.n1", "panel.n2", "panel.n3", "panel.loadMc", "tut_mc1"});
  at("iner1", {"closeBtn"});
  at("game", {"tutorial", "tutorialskip", "walkthrough.coin5.txt"});
  at("cong", {"endClip.next_level.txt"});
  u.paths.push_back({"", "gameMc", ""});
  for (const char* s : {"door_43", "pipeanimations_23", "water_72", "weels_25", "weelzoom_205",
                        "ObjectFix", "Slide1", "KeyOpen", "water", "Mlastgirl", "levelcomplete",
                        "clapping", "tik", "itemcollect"})
    u.symbols.push_back(s);
  u.labels.push_back({"InvenHint253", "zoom4"});
  u.labels.push_back({"door_43", "a2"});
  // Derived from the level's tutorial row, so a change to that row reaches this check unaided.
  MovieUses tutorial = engine::tutorialUses(tutorialRow());
  u.paths.insert(u.paths.end(), tutorial.paths.begin(), tutorial.paths.end());
  u.symbols.insert(u.symbols.end(), tutorial.symbols.begin(), tutorial.symbols.end());
  // Comparing with an empty list, not testing a bool, makes a failure print the returned strings.
  EXPECT_EQ(checkMovie(*load.movie, u), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level253
