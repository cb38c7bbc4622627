// Level 9's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/languages.h"
#include "engine/uses.h"
#include "levels/level09/logic.h"

namespace lf::level09 {
namespace {

// What the level addresses beyond its rows (the generated check covers those): the room
// arrows, the nine inner views and their close buttons, the task texts, the task button and
// the panel's third mission line that the game hides.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;
  u.addPath("", "gameMc");
  u.addLabel(L, "finalAnimation");
  u.addLabel(L, "cong");
  u.addPath(L, "main2", "main1");
  u.addPath(L, "main1", "main2");
  for (int k = 1; k <= 9; ++k) {
    const std::string v = "iner" + std::to_string(k);
    u.addLabel(L, v);
    u.addPath(L, "closeBtn", v);
  }
  for (int k = 1; k <= 22; ++k) u.addPath(L, "downbtn", "zoom" + std::to_string(k));
  u.addPath(L, "task", "main1");
  u.addPath(L, "taskcompl.Mission3", "main1");
  for (const char* lang : engine::kLanguages) u.addLabel("TaskTexts9", lang);
  for (int k = 1; k <= 20; ++k) u.addPath("BGHintpath9", "mcHintVis", std::to_string(k));
  for (const char* s : {"ClickSnd1", "itemcollect", "arrowsnd", "glSound", "glSound1", "end",
                        "tick", "Slide"})
    u.symbols.push_back(s);
  return u;
}

TEST(level09_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL09_MOVIE);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level09
