// Level 3's movie description holds every name the level's own code uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/uses.h"
#include "levels/level03/logic.h"
#include "levels/level03/hints.h"
#include "levels/level03/use_rules.h"
#include "levels/level03/objects.h"
#include "levels/level03/scenes.h"

namespace lf::level03 {
namespace {

MovieLoad loadLevel3() { return loadMovieFile(LF_LEVEL03_MOVIE); }

// What the level's own code addresses beyond its rows (the generated check covers those): the
// rooms' hot spots of the hint order, the arrows, the close buttons, the targets' labels and
// children, the drawers, locks and puzzles, the hint displays and the sounds.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;

  u.addPath("", "gameMc");
  const engine::SceneRows scenes = sceneRows();
  for (const char* l : {"finalAnimation", "cong", "iner17", "iner18", "iner21"}) u.addLabel(L, l);

  // Rooms: the hot spots of the hint order, the arrows, the back-hint buttons.
  for (size_t k = 0; k < kHintOrder.size(); ++k) {
    const char* room = k < 7 ? "main1" : k < 10 ? "main2" : k < 14 ? "main3" : "main4";
    u.addPath(L, "iner" + std::to_string(kHintOrder[k]), room);
  }
  u.addPath(L, "main2", "main1");
  u.addPath(L, "bmain3", "main1");
  u.addPath(L, "bmain4", "main1");
  u.addPath(L, "main1", "main4");

  // The close buttons of the close-ups.
  for (int k = 1; k <= 26; ++k) {
    std::string v = "iner" + std::to_string(k);
    if (!engine::closeTargetOf(scenes, v, true).empty()) u.addPath(L, "closeBtn", v);
  }
  for (const char* v : {"iner10", "iner17", "iner18", "iner21"}) u.addPath(L, "closeBtn1", v);
  u.addPath("Message3", "txt", "4");
  u.addPath("Message3", "txt", "5");

  // The labels the use rules play their targets from, the diamond's sockets.
  for (const auto& r : useRules())
    if (!r.playFrom.label.empty()) u.addLabel("Symbol29copy6_314", r.playFrom.label);
  for (int k = 1; k <= kDiamondSockets; ++k)
    u.addPath("Symbol49copy7_325", "H" + std::to_string(k), "1");
  u.addPath(L, "A", "iner5");

  // Drawers, locks, puzzles and their buttons.
  for (const auto& d : drawerRows()) {
    u.symbols.push_back(d.symbol);
    u.addPath(d.symbol, "mc", "1");
    for (const auto& o : d.offers) u.addPath(d.symbol, o.child);
  }
  u.addPath(L, "zm1", "iner7");
  u.addPath(L, "zm", "iner8");
  for (int k = 1; k <= 4; ++k)
    for (const char* p : {"B", "C", "L"}) u.addPath("Symbol76copy8_413", p + std::to_string(k));
  for (const auto& p : swapPuzzleRows())
    for (size_t k = 1; k <= p.targets.size(); ++k)
      u.addPath(p.symbol, "S" + std::to_string(k), "1");
  u.addPath(L, "nik", "iner6");
  u.addPath(L, "mc66", "iner22");
  for (const char* v : {"iner6", "iner22"}) {
    u.addPath(L, "skip.skip135.txt", v);
    u.addPath(L, "mcVideo_01.skip135.txt", v);
  }
  u.addPath(L, "skip135", "iner22");
  u.addPath("Symbol12copy10_65", "B1", "1");
  for (const char* s : {"Symbol24copy12_63", "Symbol113copy4_321"}) {
    u.symbols.push_back(s);
    u.addPath(s, "mc", "1");
  }
  u.addPath(L, "door", "main1");
  u.addPath("Symbol117copy2_54", "iner1");

  // The hint displays.
  for (int f = 1; f <= 22; ++f) u.addPath("BGHintpath3", "mcHintVis", std::to_string(f));
  for (int f = 1; f <= 9; ++f) u.addPath("FreeZoomHint3", "mcHintVis", std::to_string(f));
  for (const auto& h : engineOptions().hints.handPaths) {
    u.addPath("InvenHint3", "mcHintVis1", std::to_string(h.frame));
    for (int j = 1; j <= 3; ++j)
      u.addPath("InvenHint3", "ImcHintVis" + std::to_string(j), std::to_string(h.frame));
  }
  for (const char* s :
       {"ObjectFix", "KeyOpen", "dooropen_3", "ClickSnd1", "Slide", "itemcollect", "book", "dust",
        "spray", "brush", "tear", "axe", "rod", "puz", "lever", "wheel", "end", "tick"})
    u.symbols.push_back(s);
  return u;
}

TEST(level03_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadLevel3();
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

// The timeline's frames are those the scenes and the objects count on: the game frame, the
// rooms, iner<k> on frame 38 + k, the level-complete frame.
TEST(level03_movie, logic_clip_frames_follow_the_scene_table) {
  MovieLoad load = loadLevel3();
  ASSERT_TRUE(load) << load.error;
  const SymbolInfo* logic = load.movie->symbol(kLogicSymbol);
  ASSERT_TRUE(logic);
  EXPECT_EQ(logic->frames, 73);
  EXPECT_EQ(logic->frameOf("game"), 20);
  EXPECT_EQ(logic->frameOf("main1"), 21);
  for (int k = 1; k <= 26; ++k)
    EXPECT_EQ(logic->frameOf("iner" + std::to_string(k)), 38 + k) << k;
  EXPECT_EQ(logic->frameOf("cong"), 73);
}

// Each dial's stop frames exist on its timeline, with room after the last stop to run on
// before it wraps; each lock's code is one of its dials' stops.
TEST(level03_movie, dials_rest_on_their_stop_frames) {
  MovieLoad load = loadLevel3();
  ASSERT_TRUE(load) << load.error;
  for (const auto& l : dialLockRows()) {
    const SymbolInfo* lock = load.movie->symbol(l.symbol);
    ASSERT_TRUE(lock) << l.symbol;
    for (int k = 1; k <= l.wheels(); ++k) {
      std::string name = l.wheel + std::to_string(k);
      auto p = std::find_if(lock->placements.begin(), lock->placements.end(),
                            [&](const auto& pl) { return pl.name == name; });
      ASSERT_NE(p, lock->placements.end()) << l.symbol << "." << name;
      const SymbolInfo* s = load.movie->symbol(p->symbol);
      ASSERT_TRUE(s) << p->symbol;
      EXPECT_EQ(l.stops.size(), 11u) << l.symbol;
      EXPECT_GT(s->frames, l.stops.back()) << p->symbol;
    }
    for (int f : l.code) EXPECT_NE(std::find(l.stops.begin(), l.stops.end(), f), l.stops.end()) << l.symbol << " " << f;
  }
}

}  // namespace
}  // namespace lf::level03
