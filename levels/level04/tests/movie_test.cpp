// Level 4's movie description holds every name the level's code uses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/languages.h"
#include "engine/uses.h"
#include "levels/level04/logic.h"
#include "levels/level04/hints.h"
#include "levels/level04/objects.h"
#include "levels/level04/scenes.h"

namespace lf::level04 {
namespace {

std::string moviePath() {
  const char* src = std::getenv("LF_SOURCE_DIR");
  return std::string(src ? src : ".") + "/levels/level04/" + kMovieFile;
}

// What the level's own code addresses beyond its rows (the generated check covers those): the
// room arrows, the inner views' close buttons and messages, the targets' labels and children,
// the swap puzzle, the hint displays, the strip and the sounds.
MovieUses levelUses() {
  MovieUses u;
  const std::string L = kLogicSymbol;

  u.addPath("", "gameMc");
  for (const char* l : {"finalAnimation", "cong"}) u.addLabel(L, l);

  // The room arrows.
  u.addPath(L, "main2", "main1");
  u.addPath(L, "main3", "main1");
  u.addPath(L, "main1", "main2");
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
    if (k <= 6) u.addPath(L, "closeBtn1", v);
    u.addPath(L, "Mtxt", v);
  }
  for (const char* lang : engine::kLanguages) u.addLabel("TaskTexts4", lang);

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

// The frame of a label of the logic clip, as the movie has it.
int frameOf(std::string_view label) {
  static const MovieLoad load = loadMovieFile(moviePath());
  const SymbolInfo* logic = load ? load.movie->symbol(kLogicSymbol) : nullptr;
  return logic ? logic->frameOf(label) : 0;
}

// The logic clip's labels stand on the frames the level counts on: inner views from frame 77,
// and every frame from main1 to the last inner view a scene of its own.
TEST(level04_movie, labels_and_frames) {
  struct Case {
    const char* label;
    int frame;
  };
  for (const Case& c :
       {Case{"start", 1}, Case{"inst", 11}, Case{"game", 18}, Case{"main1", 19}, Case{"main3", 21},
        Case{"zoom52", 22}, Case{"zoom1", 23}, Case{"zoom20", 42}, Case{"zoom25", 47},
        Case{"zoom26", 48}, Case{"zoom51", 73}, Case{"zoom53", 74}, Case{"zoom55", 76},
        Case{"iner1", 77}, Case{"iner8", 84}, Case{"finalAnimation", 85},
        Case{"cong", 92}})
    EXPECT_EQ(frameOf(c.label), c.frame) << c.label;
  MovieLoad load = loadMovieFile(moviePath());
  ASSERT_TRUE(load) << load.error;
  const SymbolInfo* logic = load.movie->symbol(kLogicSymbol);
  ASSERT_TRUE(logic);
  for (int f = 19; f <= 84; ++f) EXPECT_FALSE(logic->labelAt(f).empty()) << f;
}

TEST(level04_movie, description_has_every_name_the_code_uses) {
  MovieLoad load = loadMovieFile(moviePath());
  ASSERT_TRUE(load) << load.error;
  EXPECT_EQ(checkMovie(*load.movie, levelUses()), std::vector<std::string>{});
}

// Each lock's timeline, as the movie draws it: it rests (on frame 1, or behind its item use on
// "end"), opens from the next frame ("ss") and the opening runs on to its last frame; input comes
// back on the frame before that. Both placements of a lock run the same timeline.
TEST(level04_movie, every_lock_opens_forward_to_its_last_frame) {
  MovieLoad load = loadMovieFile(moviePath());
  ASSERT_TRUE(load) << load.error;
  for (const auto& l : objectRows().locks) {
    const SymbolInfo* first = load.movie->symbol(l.placements[0].symbol);
    for (const auto& p : l.placements) {
      const SymbolInfo* s = load.movie->symbol(p.symbol);
      ASSERT_NE(s, nullptr) << p.symbol;
      const bool combined = !l.use.empty();
      const int rest = combined ? s->frameOf("end") : 1;
      const int opening = combined ? s->frameOf("ss") : 2;
      const int inputOn = s->frames - 1;
      EXPECT_GT(rest, 0) << p.symbol;
      EXPECT_EQ(opening, rest + 1) << p.symbol;
      EXPECT_LT(opening, inputOn) << p.symbol;
      EXPECT_EQ(s->frames, first->frames) << p.symbol;
      EXPECT_EQ(s->frameOf("end"), first->frameOf("end")) << p.symbol;
    }
  }
}

}  // namespace
}  // namespace lf::level04

namespace lf::level04 {
namespace {

// The bounds of a placement in its parent's coordinates (rotation is not used by this movie).
Rect boundsOf(const MovieDesc& m, const Placement& p) {
  const SymbolInfo* s = m.symbol(p.symbol);
  if (!s) return {};
  return {p.x + s->bounds.x * p.scaleX, p.y + s->bounds.y * p.scaleY, s->bounds.width * p.scaleX,
          s->bounds.height * p.scaleY};
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// On every scene of the logic clip, the objects that take taps do not overlap one another, so
// a tap always reaches the object the player aims at.
TEST(level04_movie, tap_targets_of_a_scene_do_not_overlap) {
  MovieLoad load = loadMovieFile(moviePath());
  ASSERT_TRUE(load) << load.error;
  const MovieDesc& m = *load.movie;
  const SymbolInfo* logic = m.symbol(kLogicSymbol);
  ASSERT_NE(logic, nullptr);
  for (int frame = 19; frame <= 84; ++frame) {
    std::vector<const Placement*> live;
    for (const auto& p : logic->placements) {
      if (p.isText() || !p.spans(frame) || !p.visible) continue;
      if (p.mouseEnabled && !*p.mouseEnabled) continue;
      Rect r = boundsOf(m, p);
      if (r.width <= 1 && r.height <= 1) continue;  // holders of spots and strips
      live.push_back(&p);
    }
    for (size_t i = 0; i < live.size(); ++i)
      for (size_t j = i + 1; j < live.size(); ++j)
        EXPECT_FALSE(overlap(boundsOf(m, *live[i]), boundsOf(m, *live[j])))
            << logic->labelAt(frame) << ": " << live[i]->name << " and " << live[j]->name;
    // Everything lies on the stage.
    for (const Placement* p : live) {
      Rect r = boundsOf(m, *p);
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.right() <= 800 && r.bottom() <= 480)
          << logic->labelAt(frame) << ": " << p->name;
    }
  }
}

}  // namespace
}  // namespace lf::level04

namespace lf::level04 {
namespace {

// A placement of `name` in symbol `s` that spans `frame` (any frame when 0).
const Placement* placed(const SymbolInfo& s, std::string_view name, int frame) {
  for (const auto& p : s.placements)
    if (p.name == name && (frame == 0 || p.spans(frame))) return &p;
  return nullptr;
}

// The bounds, in the logic clip's coordinates, of the object at `path` on the logic clip's
// frame `frame` (scale is 1 throughout these paths).
std::optional<Rect> rectOf(const MovieDesc& m, std::string_view path, int frame) {
  const SymbolInfo* s = m.symbol(kLogicSymbol);
  double x = 0, y = 0;
  size_t pos = 0;
  bool first = true;
  while (s) {
    size_t dot = path.find('.', pos);
    std::string_view step = path.substr(pos, dot == std::string_view::npos ? path.npos : dot - pos);
    const Placement* p = placed(*s, step, first ? frame : 0);
    if (!p) return std::nullopt;
    x += p->x;
    y += p->y;
    s = m.symbol(p->symbol);
    first = false;
    if (dot == std::string_view::npos) break;
    pos = dot + 1;
  }
  if (!s) return std::nullopt;
  return Rect{x + s->bounds.x, y + s->bounds.y, s->bounds.width, s->bounds.height};
}

// The glow spot of a hint clip's frame, in the logic clip's coordinates.
std::optional<Point> spotOf(const MovieDesc& m, std::string_view clip, std::string_view spot,
                            int frame) {
  const Placement* holder = placed(*m.symbol(kLogicSymbol), clip, frameOf("main1"));
  if (!holder) return std::nullopt;
  const Placement* p = placed(*m.symbol(holder->symbol), spot, frame);
  if (!p) return std::nullopt;
  return Point{holder->x + p->x, holder->y + p->y};
}

// Each hint picture points where its rows send the player: room path K at the hot spot of the
// close-up K of the hint order, each free pointer at the object its rows name.
TEST(level04_movie, hint_pictures_point_at_their_targets) {
  MovieLoad load = loadMovieFile(moviePath());
  ASSERT_TRUE(load) << load.error;
  const MovieDesc& m = *load.movie;
  for (int k = 1; k <= 26; ++k) {
    std::string_view closeUp = kCloseUpOrder[static_cast<size_t>(k)];
    auto r = rectOf(m, closeUp, frameOf(roomOfCloseUp(k)));
    auto p = spotOf(m, "BGHintpath_mc", "mcHintVis", k);
    ASSERT_TRUE(r && p) << k;
    EXPECT_TRUE(r->contains(p->x, p->y)) << "path " << k << " misses " << closeUp;
  }
  struct Pointer {
    int frame;
    const char* view;
    const char* target;
  };
  for (const Pointer& t : {Pointer{5, "zoom52", "smallNeedle.oc"},
                           {6, "zoom52", "bigNeedle.oc"},
                           {7, "zoom1", "B.mc"},
                           {8, "zoom2", "lock.oc"},
                           {9, "zoom3", "B.oc"},
                           {10, "zoom4", "B.oc"},
                           {11, "zoom6", "lock.oc"},
                           {12, "zoom7", "phone.oc"},
                           {13, "iner1", "B.mc"},
                           {14, "zoom8", "lock.oc"},
                           {15, "zoom10", "lock.oc"},
                           {16, "zoom11", "screw.oc"},
                           {17, "zoom12", "cup.oc"},
                           {18, "iner2", "B.oc"},
                           {19, "zoom15", "B.oc"},
                           {20, "zoom16", "dog.oc"},
                           {21, "iner4", "B.mc"},
                           {22, "zoom17", "lock.oc"},
                           {23, "zoom19", "lock.oc"},
                           {24, "iner6", "mobile.mc"},
                           {25, "zoom20", "puzz11.oc"},
                           {26, "zoom21", "B.oc"},
                           {40, "zoom14", "lock.oc"},
                           {70, "main2", "bmain3"}}) {
    auto r = rectOf(m, t.target, frameOf(t.view));
    auto p = spotOf(m, "FreeZoomHintpath_mc", "mcHintVis", t.frame);
    ASSERT_TRUE(r && p) << t.frame;
    EXPECT_TRUE(r->contains(p->x, p->y)) << "pointer " << t.frame << " misses " << t.target;
  }
  // The moving hand of an inventory hint ends on the item's drop target.
  for (const auto& hp : engineOptions().hints.handPaths) {
    std::string target = hp.label == "zoom25" ? "B.f" : "B";
    auto r = rectOf(m, target, frameOf(hp.label));
    auto p = spotOf(m, "InvenHintpath_mc", "mcHintVis1", hp.frame);
    ASSERT_TRUE(r && p) << hp.label;
    EXPECT_TRUE(r->contains(p->x, p->y)) << "hand path " << hp.frame << " misses " << target;
  }
}

}  // namespace
}  // namespace lf::level04
