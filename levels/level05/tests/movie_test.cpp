// Level 5's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/languages.h"
#include "engine/uses.h"
#include "levels/level05/objects.h"
#include "levels/level05/logic.h"

namespace lf::level05 {
namespace {

// What the level's own code addresses beyond its rows (the generated check covers those): the
// room arrows, the inner views' close buttons and messages, the stands, the locks' twins, the
// laptop and the rings, the hint displays and the sounds.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;

  u.addPath("", "gameMc");
  for (const char* l : {"finalAnimation", "cong", "iner8"}) u.addLabel(L, l);

  // The arrows between the rooms.
  u.addPath(L, "main2", "main1");
  u.addPath(L, "main3", "main1");
  u.addPath(L, "main1", "main2");
  u.addPath(L, "main3", "main2");
  u.addPath(L, "main1", "main3");
  u.addPath(L, "bmain2", "main3");
  u.addPath(L, "main1", "iner8");

  // The inner views' close buttons, and the message every room and view hides or shows.
  for (int k = 1; k <= 8; ++k) {
    std::string v = "iner" + std::to_string(k);
    if (k <= 7) u.addPath(L, "closeBtn1", v);
    u.addPath(L, "Mtxt", v);
  }
  for (const char* lang : engine::kLanguages) u.addLabel("TaskTexts5", lang);

  // The stands' children.
  for (int k = 1; k <= 4; ++k) u.addPath("STANDcopy_253", "H" + std::to_string(k), "end");
  u.addLabel("STANDcopy_253", "end1");
  u.addPath("STANDcopy_253", "mc");
  u.addPath("STANDcopy2_226", "mc");
  u.symbols.push_back("STANDcopy2_226");

  // The locks in their close-ups; their twins stand in the rooms.
  for (const engine::CodeLockRow& l : objectRows().locks) u.addPath(L, "lock", l.view);

  // The laptop, the rings and their buttons, the final door.
  u.addPath(L, "laptop", "iner6");
  u.addPath("LAPTOPcopy_300", "mc");
  u.addPath(L, "aaa", "zoom17");
  u.addPath(L, "skip.skip135.txt", "zoom17");
  u.addPath(L, "mcVideo_01.skip135.txt", "zoom17");
  u.symbols.push_back("DOOR_A_271");

  // Hint displays.
  for (int k = 1; k <= 21; ++k) u.addPath("BGHintpath5", "mcHintVis", std::to_string(k));
  for (int f = 9; f <= 17; ++f) {
    u.addPath("InvenHint5", "mcHintVis1", std::to_string(f));
    for (int j = 1; j <= 3; ++j)
      u.addPath("InvenHint5", "ImcHintVis" + std::to_string(j), std::to_string(f));
  }
  u.addPath("InvenHint5", "mcHintVis", "7");
  u.addPath("InvenHint5", "mcHintVis1", "7");
  u.addPath(L, "DownHintpath_mc", "main2");

  for (const char* s :
       {"ObjectFix", "KeyOpen", "ClickSnd1", "Slide", "Slide1", "itemcollect", "dooropen_1", "book",
        "fire", "key1", "magnet", "candle", "dollar", "weight", "keybrd", "Rezado"})
    u.symbols.push_back(s);
  return u;
}

TEST(level05_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(LF_LEVEL05_MOVIE);
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

}  // namespace
}  // namespace lf::level05
