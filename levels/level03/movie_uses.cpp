/*
 * Gathers the names this level's code looks up in its movie: instance paths, frame labels and
 * symbols. It starts from what the object rows and the scene rows report, then adds by hand the
 * names that the level's own classes and options use. Loops over the hint order, use rules,
 * drawers, swap puzzles and hand paths keep those parts in step with their tables. Literal names
 * have to be changed here whenever the class that reads them changes.
 */
#include "levels/level03/movie_uses.h"

#include <string>

#include "engine/object_rows.h"
#include "levels/level03/logic.h"
#include "levels/level03/hints.h"
#include "levels/level03/objects.h"
#include "levels/level03/use_rules.h"
#include "levels/level03/scenes.h"

namespace lf::level03 {

MovieUses movieUses() {
  MovieUses u = engine::objectUses(objectRows());
  const std::string L = kLogicSymbol;

  u.addPath("", "gameMc");
  const engine::SceneRows scenes = sceneRows();
  MovieUses views = engine::sceneUses(scenes, L, true);
  u.paths.insert(u.paths.end(), views.paths.begin(), views.paths.end());
  u.labels.insert(u.labels.end(), views.labels.begin(), views.labels.end());
  for (const char* l : {"finalAnimation", "cong", "iner17", "iner18", "iner21"}) u.addLabel(L, l);

  // Rooms: the hot spots of the hint order, the arrows, the back-hint buttons.
  for (size_t k = 0; k < kHintOrder.size(); ++k) {
    // The room follows from the position in kHintOrder: entries 0 to 6 are in main1, 7 to 9 in
    // main2, 10 to 13 in main3 and the rest in main4. Reordering or inserting hints means moving
    // these bounds too.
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
    // A number whose view has no close target in the scene rows is skipped, so gaps in 1 to 26 do
    // no harm.
    if (!engine::closeTargetOf(scenes, v, true).empty()) u.addPath(L, "closeBtn", v);
  }
  for (const char* v : {"iner10", "iner17", "iner18", "iner21"}) u.addPath(L, "closeBtn1", v);
  u.addPath("Message3", "txt", "4");
  u.addPath("Message3", "txt", "5");

  // Drop targets.
  for (const auto& r : useRules()) {
    u.addPath(L, r.target, r.label);
    if (!r.hitArea.empty()) u.addPath(L, r.target + "." + r.hitArea, r.label);
    if (!r.part.empty()) u.addPath(L, r.target + "." + r.part, r.label);
    // The label is filed under this one symbol whatever the rule's target is, so a rule that plays
    // another clip from a label needs its own entry.
    if (!r.playFrom.label.empty()) u.addLabel("Symbol29copy6_314", r.playFrom.label);
  }
  for (int k = 1; k <= kDiamondSockets; ++k)
    u.addPath("Symbol49copy7_325", "H" + std::to_string(k), "1");
  u.addPath(L, "A", "iner5");

  // Drawers, locks, puzzles and their buttons.
  for (const auto& d : drawerRows()) {
    // Drawers have their own class and are not among the object rows, so objectUses() does not
    // report them.
    u.symbols.push_back(d.symbol);
    u.addPath(d.symbol, "mc", "1");
    for (const auto& o : d.offers) u.addPath(d.symbol, o.child);
  }
  u.addPath(L, "zm1", "iner7");
  u.addPath(L, "zm", "iner8");
  for (int k = 1; k <= 4; ++k)
    for (const char* p : {"B", "C", "L"}) u.addPath("Symbol76copy8_413", p + std::to_string(k));
  // The number of targets gives the number of tiles: S1 to S20 for the first board, S1 to S24 for
  // the second.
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
  // Some of these are sounds that the hand-written classes play by name, such as "puz" for the
  // arrow lock and "wheel" for the wheel loop.
  for (const char* s :
       {"ObjectFix", "KeyOpen", "dooropen_3", "ClickSnd1", "Slide", "itemcollect", "book", "dust",
        "spray", "brush", "tear", "axe", "rod", "puz", "lever", "wheel", "end", "tick"})
    u.symbols.push_back(s);
  return u;
}

}  // namespace lf::level03
