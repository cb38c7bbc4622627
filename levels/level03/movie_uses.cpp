#include "levels/level03/movie_uses.h"

#include <string>

#include "engine/object_rows.h"
#include "levels/level03/game_mc_3.h"
#include "levels/level03/hints.h"
#include "levels/level03/objects.h"
#include "levels/level03/rules.h"
#include "levels/level03/scenes.h"

namespace lf::level03 {

MovieUses movieUses() {
  MovieUses u = engine::objectUses(objectRows());
  const std::string L = kLogicSymbol;
  auto path = [&u](std::string symbol, std::string p, std::string at = {}) {
    u.paths.push_back({std::move(symbol), std::move(p), std::move(at)});
  };
  auto label = [&u](std::string symbol, std::string l) {
    u.labels.push_back({std::move(symbol), std::move(l)});
  };

  path("", "gameMc");
  for (const auto& l : logicLabels()) label(L, std::string(l.label));

  // Rooms: the hot spots of the hint order, the arrows, the back-hint buttons.
  for (size_t k = 0; k < kHintOrder.size(); ++k) {
    const char* room = k < 7 ? "main1" : k < 10 ? "main2" : k < 14 ? "main3" : "main4";
    path(L, "iner" + std::to_string(kHintOrder[k]), room);
  }
  for (const auto& h : hiddenSpots()) path(L, std::string(h.spot), std::string(h.room));
  for (const auto& b : backHintSpots()) {
    path(L, std::string(b.whenDone), std::string(b.room));
    path(L, std::string(b.otherwise), std::string(b.room));
  }
  path(L, "main2", "main1");
  path(L, "bmain3", "main1");
  path(L, "bmain4", "main1");
  path(L, "main1", "main4");

  // Back buttons and close buttons of every scripted view.
  for (const auto& s : sceneRows()) {
    if (!s.back.empty()) path(L, "downbtn", std::string(s.label));
    if (!s.close.empty()) path(L, "closeBtn", std::string(s.label));
  }
  for (const char* v : {"iner10", "iner17", "iner18", "iner21"}) path(L, "closeBtn1", v);
  path("Message3", "txt", "4");
  path("Message3", "txt", "5");

  // Drop targets.
  for (const auto& r : useRules()) {
    path(L, r.target, r.label);
    if (!r.hitArea.empty()) path(L, r.target + "." + r.hitArea, r.label);
    if (!r.part.empty()) path(L, r.target + "." + r.part, r.label);
    if (!r.playFrom.label.empty()) label("Symbol29copy6_314", r.playFrom.label);
  }
  for (int k = 1; k <= kDiamondSockets; ++k) path("Symbol49copy7_325", "H" + std::to_string(k), "1");
  path(L, "A", "iner5");

  // Drawers, locks, puzzles and their buttons.
  for (const auto& d : drawerRows()) {
    u.symbols.push_back(d.symbol);
    path(d.symbol, "mc", "1");
    for (const auto& o : d.offers) path(d.symbol, o.child);
  }
  path(L, "zm1", "iner7");
  path(L, "zm", "iner8");
  for (int k = 1; k <= 4; ++k)
    for (const char* p : {"B", "C", "L"}) path("Symbol76copy8_413", p + std::to_string(k));
  for (const auto& p : swapPuzzleRows())
    for (size_t k = 1; k <= p.targets.size(); ++k) path(p.symbol, "S" + std::to_string(k), "1");
  path(L, "nik", "iner6");
  path(L, "mc66", "iner22");
  for (const char* v : {"iner6", "iner22"}) {
    path(L, "skip.skip135.txt", v);
    path(L, "mcVideo_01.skip135.txt", v);
  }
  path(L, "skip135", "iner22");
  path("Symbol12copy10_65", "B1", "1");
  for (const char* s : {"Symbol24copy12_63", "Symbol113copy4_321"}) {
    u.symbols.push_back(s);
    path(s, "mc", "1");
  }
  path(L, "door", "main1");
  path("Symbol117copy2_54", "iner1");

  // The hint displays.
  for (int f = 1; f <= 22; ++f) path("BGHintpath3", "mcHintVis", std::to_string(f));
  for (int f = 1; f <= 9; ++f) path("FreeZoomHint3", "mcHintVis", std::to_string(f));
  for (const auto& h : engineOptions().handPaths) {
    path("InvenHint3", "mcHintVis1", std::to_string(h.frame));
    for (int j = 1; j <= 3; ++j) path("InvenHint3", "ImcHintVis" + std::to_string(j), std::to_string(h.frame));
  }
  for (const char* s : {"ObjectFix", "KeyOpen", "dooropen_3", "ClickSnd1", "Slide", "itemcollect", "book", "dust",
                        "spray", "brush", "tear", "axe", "rod", "puz", "lever", "wheel", "end", "tick"})
    u.symbols.push_back(s);
  return u;
}

}  // namespace lf::level03
