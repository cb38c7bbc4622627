// Level 2's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/uses.h"
#include "levels/level02/logic.h"
#include "levels/level02/use_rules.h"
#include "levels/level02/objects.h"
#include "levels/level02/scenes.h"

namespace lf::level02 {
namespace {

MovieLoad movie() { return loadMovieFile(LF_LEVEL02_MOVIE); }

// What the level's own code addresses: its scenes, the hot spots its rooms hide, the targets of
// its use rules in their views, the locks and the named children of its one-offs.
MovieUses levelUses() {
  MovieUses u = engine::objectUses(objectRows());
  const std::string L = kLogicSymbol;
  auto path = [&](std::string p, std::string at = {}) { u.paths.push_back({L, p, at}); };
  u.paths.push_back({"", "gameMc", ""});
  MovieUses scenes = engine::sceneUses(sceneRows(), L);
  u.paths.insert(u.paths.end(), scenes.paths.begin(), scenes.paths.end());
  u.labels.insert(u.labels.end(), scenes.labels.begin(), scenes.labels.end());
  for (size_t k = 1; k < kCloseUpOrder.size(); ++k) {
    std::string_view room = k <= 23 ? "main1" : (k <= 31 ? "main2" : "main3");
    path(std::string(kCloseUpOrder[k]), std::string(room));
  }
  for (const auto& r : useRules())
    path(r.hitArea.empty() ? r.target : r.target + "." + r.hitArea, r.label);
  for (const auto& l : objectRows().locks) path("lock.lock1", l.view);
  path("main1", "main2");
  path("main3", "main2");
  path("kanim.main2", "zoom13");
  path("lock.main3", "zoom26");
  path("keypad.Le1", "zoom60");
  path("keypad.ok", "zoom60");
  path("keypad.reset", "zoom60");
  path("buttons.n6", "zoom29");
  path("buttons.loadMc", "zoom29");
  path("canim.zoom33", "zoom32");
  path("tv.game.mcGameStage", "zoom33");
  path("tv.game.txtScore", "zoom33");
  path("txtobjMc.txtObject", "game");
  path("mcContent.Hhit4", "game");
  path("Mtxt.txt", "game");
  for (int k = 1; k <= 10; ++k) path("closeBtn", "iner" + std::to_string(k));
  u.symbols = {"Jovia", "Apple"};
  u.labels.push_back({"Jovia", "right"});
  u.labels.push_back({"Jovia", "left"});
  return u;
}

TEST(level02_movie, description_has_every_name_the_level_uses) {
  MovieLoad load = movie();
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level02
