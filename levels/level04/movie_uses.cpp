/*
 * Gathers one MovieUses in layers: the engine derives a first set from the object rows, the scene
 * rows add paths and labels, the use rules add their drop targets, and literal calls add the names
 * written out by hand. A name changed in one of those tables carries through by itself, while a
 * literal here has to be changed together with the code that reads it.
 */
#include "levels/level04/movie_uses.h"

#include <string>

#include "engine/languages.h"
#include "engine/object_rows.h"
#include "levels/level04/use_rules.h"
#include "levels/level04/objects.h"
#include "levels/level04/scenes.h"

namespace lf::level04 {

MovieUses movieUses() {
  // What the object rows name, then the level's own.
  MovieUses u = engine::objectUses(objectRows());
  const std::string L = kLogicSymbol;

  u.addPath("", "gameMc");
  MovieUses scenes = engine::sceneUses(sceneRows(), L);
  u.paths.insert(u.paths.end(), scenes.paths.begin(), scenes.paths.end());
  u.labels.insert(u.labels.end(), scenes.labels.begin(), scenes.labels.end());
  for (const char* l : {"finalAnimation", "cong"}) u.addLabel(L, l);

  // The room arrows.
  u.addPath(L, "main2", "main1");
  u.addPath(L, "main3", "main1");
  u.addPath(L, "main1", "main2");
  // The arrow's instance name differs from the view it leads to: roomAliases in logic.cpp maps
  // bmain3 to main3, and bmain2 below to main2.
  u.addPath(L, "bmain3", "main2");
  u.addPath(L, "main1", "main3");
  u.addPath(L, "bmain2", "main3");
  u.addPath(L, "iner8", "zoom34");
  u.addPath(L, "main1", "iner8");
  u.addPath(L, "main1", "iner7");
  u.addPath(L, "door", "main1");

  // The inner views' close buttons and the message each hides.
  for (int k = 1; k <= 8; ++k) {
    std::string v = "iner" + std::to_string(k);
    // Only iner1 to iner6 are listed with a close button; for iner7 and iner8 just the message
    // path is added.
    if (k <= 6) u.addPath(L, "closeBtn1", v);
    u.addPath(L, "Mtxt", v);
  }
  u.addPath("Message4", "txt", "4");
  u.addPath("Message4", "txt", "5");
  for (const char* s : {"Msg4_4", "Msg4_5", "TaskTexts4"})
    for (const char* lang : engine::kLanguages) u.addLabel(s, lang);

  // Drop targets.
  for (const auto& r : useRules()) {
    u.addPath(L, r.target, r.label);
    // A rule with a separate hit area adds a second, dotted path, the area inside its target; a
    // rule without one adds only the target.
    if (!r.hitArea.empty()) u.addPath(L, r.target + "." + r.hitArea, r.label);
  }
  // The labels the use rules play their targets from.
  for (const char* s : {"Symbol15copy_33", "Symbol28_309", "cvcvcv_319"}) u.addLabel(s, "ss");
  u.addLabel("Symbol15copy_33", "ss1");
  u.addPath(L, "mobile", "iner6");
  u.addPath(L, "bigNeedle", "zoom52");
  u.addPath(L, "smallNeedle", "zoom52");
  u.addPath(L, "phone", "zoom7");
  u.addPath(L, "screw", "zoom11");
  u.addPath(L, "cup", "zoom12");
  u.addPath(L, "dog", "zoom16");
  // The two door symbols are linked by hand in linkObjects instead of through the object rows, so
  // they are named here too.
  u.symbols.push_back("Symbol86copy_57");
  u.addPath("Symbol86copy2_282", "f");
  for (const char* v : {"zoom2", "zoom6", "zoom8", "zoom10", "zoom14", "zoom17", "zoom19"})
    u.addPath(L, "lock", v);

  // The swap puzzle and its buttons.
  u.addPath(L, "puzz11", "zoom20");
  u.addPath(L, "skip.skip135.txt", "zoom20");
  u.addPath(L, "mcVideo_01.skip135.txt", "zoom20");

  // Hint displays the level's hint rules point into.
  for (const char* p : {"BGHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc",
                        "InvenHintpath_mc", "mcHintContainer.btnclose"})
    u.addPath(L, p, "main1");
  for (int k = 1; k <= 26; ++k) u.addPath("BGHintpath4", "mcHintVis", std::to_string(k));
  for (int f :
       {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 40, 70})
    u.addPath("FreeZoomHint4", "mcHintVis", std::to_string(f));
  // These are the path frames of handPaths in logic.cpp, 11 and 13 to 23 without 12; a hand path
  // on a new frame needs its number added here. Each frame adds four paths, 48 in all.
  for (int f : {11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
    u.addPath("InvenHint4", "mcHintVis1", std::to_string(f));
    for (int j = 1; j <= 3; ++j)
      u.addPath("InvenHint4", "ImcHintVis" + std::to_string(j), std::to_string(f));
  }
  u.addPath("InvenHint4", "mcHintVis", "7");
  u.addPath("InvenHint4", "mcHintVis1", "7");

  // The strip's slots (the slot clip class is the level's).
  for (int k = 1; k <= 30; ++k)
    u.addPath(L, "mcContent.mcContainer.i" + std::to_string(k) + ".mj", "main1");
  for (int j = 1; j <= 3; ++j) u.addPath(L, "mcContent.Hhit" + std::to_string(j), "main1");

  for (const char* s : {"ObjectFix", "KeyOpen", "moving", "screwdriver", "lever", "battery",
                        "remote", "mobile", "ClickSnd1", "Slide", "itemcollect", "rotation"})
    u.symbols.push_back(s);
  return u;
}

}  // namespace lf::level04
