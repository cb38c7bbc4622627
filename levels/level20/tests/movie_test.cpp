// Level 20's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/languages.h"
#include "engine/uses.h"
#include "levels/level20/logic.h"
#include "levels/level20/objects.h"

namespace lf::level20 {
namespace {

// What the level's own code addresses beyond its rows (the generated check covers those): the
// room arrows, the inner views' close buttons and messages, the nested targets of the use rules,
// the one-offs' children, the pause clip, the hint displays and the sounds.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;
  u.addPath("", "gameMc");
  for (const char* l : {"finalAnimation", "cong", "zoom27"}) u.addLabel(L, l);
  u.addPath(L, "main2", "main1");
  for (int k = 1; k <= 6; ++k) u.addPath(L, "closeBtn", "iner" + std::to_string(k));
  for (const char* s : {"Task20_1", "Task20_2", "Task20_3"})
    for (const char* lang : engine::kLanguages) u.addLabel(s, lang);
  u.addPath(L, "pauseMc", "game");
  u.addPath("PauseClip20", "resume", "2");
  u.addPath(L, "lanim.l1.sw", "zoom11");
  u.addPath(L, "hanim.h1", "zoom15");
  u.addPath(L, "sanim.s1", "zoom26");
  u.addPath(L, "E", "zoom27");
  for (int k = 1; k <= 4; ++k) u.addPath(L, "fanim.f1.f2.fe" + std::to_string(k), "zoom25");
  for (int k = 1; k <= 3; ++k) {
    u.addPath("Symbol5_38", "i" + std::to_string(k), "end");
    u.addPath("Symbol5_38", "n" + std::to_string(k), "end1");
  }
  for (const char* l : {"end", "end1", "jak"}) u.addLabel("Symbol5_38", l);
  for (const char* l : {"end1", "jak"}) u.addLabel("rbvfcrebvcrfbvc_333", l);
  for (const char* l : {"end0", "end"}) u.addLabel("Timeline_269", l);
  u.addPath("Symbol3_313", "main3", "10");
  u.addPath("Symbol12copy_265", "mc1", "39");
  for (int k = 1; k <= 26; ++k) u.addPath("BGHintpath20", "mcHintVis", std::to_string(k));
  for (const char* s : {"ObjectFix", "ClickSnd1", "Slide", "Slide1", "itemcollect", "CloseBtn", "dooropen_20",
                        "screw", "dig", "toy", "hammer", "pillow", "ScrollOpn", "bird", "pump", "open",
                        "Spray", "zip", "dog", "Rezado"})
    u.symbols.push_back(s);
  return u;
}

TEST(level20_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL20_MOVIE);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level20
