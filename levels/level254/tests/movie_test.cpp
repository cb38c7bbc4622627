// Level 254's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include "levels/level254/logic.h"

namespace lf::level254 {
namespace {

TEST(level254_movie, description_has_every_name_the_level_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL254_MOVIE);
  // Stops here on a failed load, since load.movie is dereferenced at the end.
  ASSERT_TRUE(load) << load.error;
  MovieUses u;  // beyond its rows: the build's checks hold those
  // Files each path under the logic clip's symbol with the label it is expected at: at("zoom7",
  // {"door"}) adds {kLogicSymbol, "door", "zoom7"}.
  auto at = [&u](const char* label, std::initializer_list<const char*> paths) {
    for (const char* p : paths) u.paths.push_back({kLogicSymbol, p, label});
  };
  for (const char* l : {"main1", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7",
                        "zoom8", "iner1"})
    u.labels.push_back({kLogicSymbol, l});
  at("main1", {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "roomdoor"});
  at("zoom3", {"mc3", "downbtn"});
  // tut_mc1 is listed for zoom5 and zoom8 alone, the two views where sceneEntered looks it up.
  at("zoom5", {"lock", "tut_mc1"});
  at("zoom7", {"door"});
  at("zoom8", {"panel.n1", "panel.n2", "panel.loadMc", "tut_mc1"});
  at("iner1", {"imc1", "closeBtn"});
  at("game", {"tutorial", "tutorialskip", "tutorialskip_mc.yesbtn", "tutorialskip_mc.nobtn",
              "walkthrough.coin5.txt"});
  at("cong", {"endClip.next_level.txt"});
  // This path starts from the door close-up's own symbol, so the helper, which fixes kLogicSymbol,
  // can't add it.
  u.paths.push_back({"doorcopy_230", "zoom8", ""});
  u.paths.push_back({"", "gameMc", ""});
  for (const char* s : {"door_75", "Symbol11_15", "Symbol14_233", "Symbol40copy_163",
                        "Symbol132_152", "ObjectFix", "Slide1", "screw", "magnet", "wheel",
                        "Mlastgirl", "Mrun", "Mstop", "levelcomplete", "clapping", "tik",
                        "itemcollect"})
    u.symbols.push_back(s);
  for (const char* l : {"zoom3", "zoom7", "iner1"}) u.labels.push_back({"InvenHint254", l});
  // Comparing with an empty list, not just testing for emptiness, makes a failure print the
  // returned strings.
  EXPECT_EQ(checkMovie(*load.movie, u), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level254
