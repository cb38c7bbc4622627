// The inventory hint's mark for an item scrolled out of the strip's window: it lights beside the
// scroll arrow the player has to press (the upper mark `mcHintVis` beside ▲, the lower
// `mcHintVis1` beside ▼), clear of the window's slots and of both arrows' glyphs, wholly on the
// stage, big enough to be seen and with nothing drawn over it. Everything is read from the
// stage as it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_mc.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

constexpr double kStageW = 800, kStageH = 480;
// The mark stands this close to its arrow at most (the gap between the two boxes).
constexpr double kBeside = 12;
// Smaller than this either way, the mark is not seen at a glance.
constexpr double kSeen = 16;

bool overlap(const Rect& a, const Rect& b) {
  constexpr double e = 0.5;  // boxes that only touch do not overlap
  return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height &&
         b.y + e < a.y + a.height;
}

// The gap between two boxes (0 when they touch or overlap).
double gap(const Rect& a, const Rect& b) {
  const double dx = std::max({0.0, b.x - (a.x + a.width), a.x - (b.x + b.width)});
  const double dy = std::max({0.0, b.y - (a.y + a.height), a.y - (b.y + b.height)});
  return std::max(dx, dy);
}

std::string box(const Rect& r) {
  auto n = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height);
}

bool inside(const DisplayObject* o, const DisplayObject* holder) {
  for (; o; o = o->parent())
    if (o == holder) return true;
  return false;
}

// What the screen shows of the out-of-view mark.
struct MarkCheck {
  bool shown = false;  // the inventory hint stands on its out-of-view frame with a mark drawn
  std::string mark;    // "mcHintVis" or "mcHintVis1"
  Rect at;             // where the mark is drawn
  std::vector<std::string> faults;
};

// Looks at the screen as drawn now.
MarkCheck checkMark(LevelHost& host) {
  MarkCheck out;
  if (!host.hosted()) return out;
  engine::GameMc& mc = host.logic();
  auto path = std::dynamic_pointer_cast<MovieClip>(mc.lookup("InvenHintpath_mc"));
  if (!path || !path->visible() || path->currentFrame() != 7 || !mc.ghintGlow) return out;
  const std::vector<DrawItem> items = buildDrawList(host.stage());
  size_t markAt = items.size();
  std::map<const DisplayObject*, Rect> drawn;
  for (size_t k = 0; k < items.size(); ++k) {
    if (items[k].kind != DrawItem::Kind::Clip) continue;
    drawn[items[k].object] = items[k].bounds;
    if (items[k].object == mc.ghintGlow.get()) markAt = k;
  }
  if (markAt == items.size()) return out;
  const DisplayObject* holder = mc.ghintGlow->parent();
  out.shown = true;
  out.mark = holder ? holder->name() : "";
  out.at = items[markAt].bounds;
  auto fault = [&](const std::string& what) {
    out.faults.push_back(out.mark + " at " + box(out.at) + ": " + what);
  };
  if (out.mark != "mcHintVis" && out.mark != "mcHintVis1") {
    fault("the glow is on no scroll mark");
    return out;
  }
  const Rect& m = out.at;
  if (m.x < -0.5 || m.y < -0.5 || m.x + m.width > kStageW + 0.5 || m.y + m.height > kStageH + 0.5)
    fault("not wholly on the stage");
  if (m.width < kSeen || m.height < kSeen) fault("too small to be seen");

  // The arrows as drawn: on the scroll bar, or on the logic clip itself.
  auto arrow = [&](const char* name) -> const DisplayObject* {
    for (const std::string& p : {std::string("mcScrollbar.") + name, std::string(name)})
      if (auto o = mc.lookup(p); o && drawn.count(o.get())) return o.get();
    return nullptr;
  };
  const DisplayObject* up = arrow("mcUpLeft");
  const DisplayObject* down = arrow("mcDownRight");
  if (!up || !down) {
    fault("the strip's arrows are not drawn");
    return out;
  }
  for (const DisplayObject* a : {up, down})
    if (overlap(m, drawn[a]))
      fault("over the " + std::string(a == up ? "▲" : "▼") + " arrow at " + box(drawn[a]));
  const bool upward = out.mark == "mcHintVis";
  const Rect mine = drawn[upward ? up : down], other = drawn[upward ? down : up];
  if (gap(m, mine) > kBeside || gap(m, other) <= gap(m, mine))
    fault(std::string("not beside the ") + (upward ? "▲" : "▼") + " arrow at " + box(mine));

  // The window's slots: the places the three slots in view are drawn at, filled or not.
  for (int k = mc.viewFirst(); k < mc.viewFirst() + 3 && k <= mc.inventaryitemcount; ++k)
    if (auto slot = mc.slot(k); slot && overlap(m, slot->stageBounds()))
      fault("over strip slot " + std::to_string(k) + " at " + box(slot->stageBounds()));

  // Nothing else the player taps lies under it (the clips it stands in aside), and nothing
  // drawn later covers it.
  const DisplayObject* strip = mc.lookup("mcContent.mcContainer").get();
  for (size_t k = 0; k < items.size(); ++k) {
    const DrawItem& it = items[k];
    if (k == markAt || it.object == up || it.object == down) continue;
    if (inside(it.object, mc.ghintGlow.get()) || inside(mc.ghintGlow.get(), it.object) ||
        (strip && inside(it.object, strip)) || !overlap(m, it.bounds))
      continue;
    const bool clip = it.kind == DrawItem::Kind::Clip;
    if (k < markAt && clip && it.tappable && it.role != Role::Backdrop)
      fault("over " + pathOf(*it.object) + " at " + box(it.bounds));
    if (k > markAt && it.alpha > 0.05 && !(clip && it.blank) && !(!clip && it.text.empty()))
      fault("covered by " + pathOf(*it.object) + " at " + box(it.bounds));
  }
  return out;
}

std::string listed(const std::vector<std::string>& faults) {
  std::string s;
  for (const auto& f : faults) s += "  " + f + "\n";
  return s;
}

// A hint point whose hint comes out of view checks that the inventory hint stands on frame 7.
constexpr std::string_view kOutOfView = "assert-frame game.InvenHintpath_mc 7";

// Such a hint point, and the lines of its check up to that assertion.
struct OutOfView {
  HintPoint point;
  std::string upToMark;
};

std::vector<OutOfView> outOfViewPoints(const Walkthrough& w) {
  std::vector<OutOfView> out;
  for (const HintPoint& p : w.hintPoints())
    if (auto at = p.expect.find(kOutOfView); at != std::string::npos)
      out.push_back({p, p.expect.substr(0, at + kOutOfView.size()) + "\n"});
  return out;
}

std::vector<int> levelsWithOutOfViewHints() {
  std::vector<int> out;
  for (int level : Walkthrough::walkedLevels()) {
    std::string error;
    for (const HintPoint& p : readHintPoints(Walkthrough::hintFile(level), &error))
      if (p.expect.find(kOutOfView) != std::string::npos) {
        out.push_back(level);
        break;
      }
  }
  return out;
}

// Plays the walkthrough to a hint point, goes where it goes, presses the hint as a player does
// (paying when the hint is charged) and runs its check up to where the out-of-view mark shows.
::testing::AssertionResult reachMark(Walkthrough& w, const OutOfView& o) {
  w.playTo(o.point.afterStep);
  if (::testing::Test::HasFatalFailure()) return ::testing::AssertionFailure() << "the walk";
  LevelHost& h = w.host();
  if (!h.run(o.point.go)) return ::testing::AssertionFailure() << h.error();
  h.beforeHint();
  if (!h.run("tap game.hint_btn\n")) return ::testing::AssertionFailure() << h.error();
  for (int ms = 0; o.point.charge != 0 && ms < 1000 && !h.chargeAsked(); ms += 33) h.advance(33);
  if (auto paid = h.payHint(o.point.charge, o.point.comeId); !paid) return paid;
  if (!h.run(o.upToMark)) return ::testing::AssertionFailure() << h.error();
  return ::testing::AssertionSuccess();
}

// Through the player's path in every level whose hint points reach an item out of view: the
// mark that shows sits beside its arrow and clear of everything else.
class OutOfViewMark : public ::testing::TestWithParam<int> {};

TEST_P(OutOfViewMark, sits_beside_its_arrow_clear_of_the_slots_and_the_arrows) {
  Walkthrough w(GetParam(), HostKind::Shell);
  const std::vector<OutOfView> points = outOfViewPoints(w);
  ASSERT_FALSE(points.empty());
  // (the first of them: one walk reaches one)
  const OutOfView& o = points.front();
  SCOPED_TRACE("hint point at line " + std::to_string(o.point.line));
  ASSERT_TRUE(reachMark(w, o));
  const MarkCheck c = checkMark(w.host());
  ASSERT_TRUE(c.shown) << "no out-of-view mark is drawn";
  EXPECT_TRUE(c.faults.empty()) << listed(c.faults);
}

INSTANTIATE_TEST_SUITE_P(levels_hint_marks, OutOfViewMark,
                         ::testing::ValuesIn(levelsWithOutOfViewHints()), levelParamName);

// Every level's two marks as its game screen draws them, each lit as the engine lights it for
// an item above the window (▲) and below it (▼).
class MarksOnTheGameScreen : public ::testing::TestWithParam<int> {};

TEST_P(MarksOnTheGameScreen, both_marks_sit_beside_their_arrows) {
  Walkthrough w(GetParam(), HostKind::Shell);
  w.playTo(w.steps().front());
  ASSERT_TRUE(w.host().hosted());
  engine::GameMc& mc = w.host().logic();
  auto path = std::dynamic_pointer_cast<MovieClip>(mc.lookup("InvenHintpath_mc"));
  ASSERT_TRUE(path);
  for (int above : {1, 0}) {
    SCOPED_TRACE(above ? "the item above the window" : "the item below the window");
    path->gotoAndStop(7);
    mc.kMLL = above;
    mc.InvenHintVis();
    const MarkCheck c = checkMark(w.host());
    ASSERT_TRUE(c.shown) << "no out-of-view mark is drawn";
    EXPECT_EQ(c.mark, above ? "mcHintVis" : "mcHintVis1");
    EXPECT_TRUE(c.faults.empty()) << listed(c.faults);
  }
}

INSTANTIATE_TEST_SUITE_P(levels_hint_marks, MarksOnTheGameScreen,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

// The rule names a mark put where it hides a slot or an arrow, or beside the other arrow; the
// mark as the level places it is named for nothing. (Level 256: the upper mark, through the
// player's path.)
TEST(levels_hint_marks, names_a_mark_over_a_slot_an_arrow_or_beside_the_other_arrow) {
  Walkthrough w(256, HostKind::Shell);
  const std::vector<OutOfView> points = outOfViewPoints(w);
  ASSERT_FALSE(points.empty());
  ASSERT_TRUE(reachMark(w, points.front()));
  engine::GameMc& mc = w.host().logic();
  auto mark = mc.lookup("InvenHintpath_mc.mcHintVis");
  ASSERT_TRUE(mark);
  ASSERT_EQ(mc.ghintGlow->parent(), mark.get());
  const Point placed{mark->x(), mark->y()};
  const Rect up = mc.lookup("mcScrollbar.mcUpLeft")->stageBounds();
  const Rect down = mc.lookup("mcScrollbar.mcDownRight")->stageBounds();
  const Rect first = mc.slot(mc.viewFirst())->stageBounds();
  struct Seed {
    const char* what;
    Point at;       // where the mark's middle is put, on the stage
    std::string named;  // words of the fault it must raise ("": none)
  };
  const Seed seeds[] = {
      {"as placed", {}, ""},
      {"over the first slot's top", {first.x + first.width / 2, first.y + 4}, "over strip slot"},
      {"on the ▲ glyph", {up.x + up.width / 2, up.y + up.height / 2}, "over the ▲ arrow"},
      {"beside ▼", {down.x - 16, down.y + down.height / 2}, "not beside the ▲ arrow"},
  };
  for (const Seed& s : seeds) {
    SCOPED_TRACE(s.what);
    mark->setPosition(placed.x, placed.y);
    if (!s.named.empty()) {
      const Point local = mark->parent()->globalToLocal(s.at);
      mark->setPosition(local.x, local.y);
    }
    const MarkCheck c = checkMark(w.host());
    ASSERT_TRUE(c.shown);
    if (s.named.empty()) {
      EXPECT_TRUE(c.faults.empty()) << listed(c.faults);
      continue;
    }
    const bool named = std::any_of(c.faults.begin(), c.faults.end(), [&](const std::string& f) {
      return f.find(s.named) != std::string::npos;
    });
    EXPECT_TRUE(named) << "\"" << s.named << "\" not among:\n" << listed(c.faults);
  }
}

}  // namespace
}  // namespace lf::leveltest
