// Level 18's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/languages.h"
#include "engine/uses.h"
#include "levels/level18/logic.h"
#include "levels/level18/scenes.h"

namespace lf::level18 {
namespace {

// What the level's own code addresses beyond its rows (the generated check covers those): the
// arrows between the rooms and area views, the passages, the figure, the pause clip, the hover
// label, the task texts, the hint displays and the sounds.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;
  u.addPath("", "gameMc");
  for (const char* l : {"finalAnimation", "cong", "iner1", "zoom45"}) u.addLabel(L, l);
  for (const QuietView& v : kQuietViews) u.addLabel(L, std::string(v.label));

  for (const char* room : {"main2", "main3", "main4"}) u.addPath(L, room, "main1");
  for (const char* room : {"main2", "main3", "main4"}) u.addPath(L, "main1", room);
  u.addPath(L, "downbtn", "main1");  // the back pointer of the start room and the hand-over
  u.addPath(L, "btnzoom1", "main3");
  u.addPath(L, "btnzoom1", "zoom4");
  for (int k = 2; k <= 7; ++k) u.addPath(L, "btnzoom" + std::to_string(k), "zoom1");
  u.addPath(L, "zoom2", "zoom18");
  u.addPath(L, "zoom3", "zoom21");
  u.addPath(L, "zoom6", "zoom46");
  u.addPath(L, "closeBtn1", "iner1");
  u.addPath(L, "man", "main1");
  u.addPath(L, "c1", "main1");
  u.addPath(L, "pauseMc", "main1");
  u.addPath(L, "pauseMc.cover", "main1");
  u.addPath(L, "txtobjMc.txtObject", "main1");
  for (const char* view : {"zoom2", "zoom5"}) u.addPath(L, "Mtxt", view);

  for (const char* s : {"TaskTexts18", "Task18_1"})
    for (const char* lang : engine::kLanguages) u.addLabel(s, lang);
  for (int f : {2, 16, 22}) u.addPath("containermc_18", "txt", std::to_string(f));

  for (int k = 1; k <= 38; ++k) u.addPath("BGHintpath18", "mcHintVis", std::to_string(k));
  for (int f = 9; f <= 32; ++f) {
    u.addPath("InvenHint18", "mcHintVis1", std::to_string(f));
    for (int j = 1; j <= 3; ++j)
      u.addPath("InvenHint18", "ImcHintVis" + std::to_string(j), std::to_string(f));
  }
  u.addPath("InvenHint18", "mcHintVis", "7");
  u.addPath("InvenHint18", "mcHintVis1", "7");
  for (const char* s : {"bgSound", "glSound", "glSound1", "end", "tick", "arrowsnd", "ClickSnd1"})
    u.symbols.push_back(s);
  return u;
}

TEST(level18_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL18_MOVIE);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level18
