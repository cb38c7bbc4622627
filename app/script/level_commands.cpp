/*
 * Registers script commands that read and drive a hosted level, plus the two path roots that reach
 * into it. Each handler asks the LevelFinder again when it runs, so it acts on the level hosted at
 * that moment and fails with a message when there is none. The item commands turn an item number
 * into a slot number, tap the scroll arrows until that slot shows, then hand the slot's path to
 * the shared tap or drag. The paths built here start at "game", so they rely on addLevelRoots
 * having been called on the same Context.
 */
#include "app/script/level_commands.h"

#include <sstream>
#include <string>

#include "engine/document.h"
#include "engine/game_mc.h"

namespace lf::script {

namespace {

// An unset finder, no document and a document without a logic clip all end in the same message.
// `why` is written without a null test, so callers must pass a real string.
std::shared_ptr<engine::GameMc> logicOf(const LevelFinder& level, std::string* why) {
  auto doc = level ? level() : nullptr;
  auto mc = doc ? doc->gameMc() : nullptr;
  if (!mc) *why = "no level is hosted";
  return mc;
}

// {10, 7} becomes "10 7"; an empty list becomes the word "empty", so a failure message never has a
// gap where the list belongs.
std::string joined(const std::vector<int>& v) {
  std::string s;
  for (int i : v) s += (s.empty() ? "" : " ") + std::to_string(i);
  return s.empty() ? "empty" : s;
}

// Brings slot k into the strip's window as a player does: taps on the scroll arrow towards it,
// each followed by the strip's move to its rest, until the slot shows.
bool scrollToSlot(Context& ctx, engine::GameMc& mc, int k, std::string* why) {
  auto container = mc.lookup("mcContent.mcContainer");
  // A missing container counts as being at rest, so the wait below ends at once instead of running
  // into its time limit.
  auto atRest = [&] { return !container || container->y() == mc.nums; };
  for (int taps = 0; mc.viewPlace(k) == 0; ++taps) {
    // Read again on each pass, because every tap can move the window. With slot 4 first, slot 2
    // needs mcUpLeft and slot 9 needs mcDownRight.
    const int first = mc.viewFirst();
    const std::string arrow = k < first ? "mcUpLeft" : "mcDownRight";
    // Bounds the loop when taps do not bring the slot into view. With 5 slots, passes 0 to 5 tap,
    // and the seventh pass gives up, reporting 6 taps.
    if (taps > mc.inventaryitemcount) {
      *why = "slot " + std::to_string(k) + " stays out of the strip's window (slots " +
             std::to_string(first) + " on) after " + std::to_string(taps) + " taps on " + arrow;
      return false;
    }
    Outcome o = tap(ctx, "game.mcScrollbar." + arrow);
    if (!o.ok) {
      *why = "slot " + std::to_string(k) + " is out of the strip's window: " + o.message;
      return false;
    }
    // The next pass must not read the window or tap again while the strip is still moving.
    if (!waitUntil(ctx, atRest, 5000)) {
      *why = "the strip did not come to rest after a tap on " + arrow;
      return false;
    }
  }
  return true;
}

// The path of the slot that shows ITEM (argument `i`), scrolled into the strip's window.
std::optional<std::string> slotPath(Context& ctx, const LevelFinder& level, const Command& c,
                                    size_t i, std::string* why) {
  auto mc = logicOf(level, why);
  if (!mc) return std::nullopt;
  const int item = c.integer(i);
  const int k = slotOf(*mc, item);
  // Slots are numbered from 1, which leaves 0 free to mean that no slot shows the item.
  if (k == 0) {
    *why = "item " + std::to_string(item) + " is not in the strip (" + joined(stripOf(*mc)) + ")";
    return std::nullopt;
  }
  // Scrolling comes before the path is returned, since tap and drag press at a point on the stage.
  // Slot 3 then gives "game.mcContent.mcContainer.i3".
  if (!scrollToSlot(ctx, *mc, k, why)) return std::nullopt;
  return "game.mcContent.mcContainer.i" + std::to_string(k);
}

}  // namespace

// Hidden or unplaced slots are skipped without leaving a gap: if only slots 1 and 3 are filled,
// with frames 10 and 7, the result is {10, 7}. A position in the result is therefore not a slot
// number.
std::vector<int> stripOf(engine::GameMc& mc) {
  std::vector<int> frames;
  for (int k = 1; k <= mc.inventaryitemcount; ++k) {
    auto s = mc.slot(k);
    // `placed` is indexed by slot number and may be shorter than the slot count; a slot beyond its
    // end counts as not filled.
    if (s && s->visible() && static_cast<size_t>(k) < mc.placed.size() &&
        mc.placed[static_cast<size_t>(k)])
      frames.push_back(s->currentFrame());
  }
  return frames;
}

// Uses the same test for a filled slot as stripOf; keep the two in step, or an item could be
// listed and yet not be found. If two slots show the item, the lower number wins.
int slotOf(engine::GameMc& mc, int item) {
  for (int k = 1; k <= mc.inventaryitemcount; ++k) {
    auto s = mc.slot(k);
    if (s && s->visible() && static_cast<size_t>(k) < mc.placed.size() &&
        mc.placed[static_cast<size_t>(k)] && s->currentFrame() == item)
      return k;
  }
  return 0;
}

void addLevelRoots(Context& ctx, LevelFinder level) {
  // The lambdas keep a copy of the finder, not of the level, so each path lookup sees the current
  // level. A null result makes Context::resolve report that the root is not there now.
  ctx.addRoot("level", [level]() -> DisplayObjectPtr { return level ? level() : nullptr; });
  ctx.addRoot("game", [level]() -> DisplayObjectPtr {
    auto doc = level ? level() : nullptr;
    return doc ? doc->gameMc() : nullptr;
  });
}

void addLevelCommands(Registry& registry, LevelFinder level) {
  registry.add({"drag-item",
                {{"ITEM", ArgKind::Int}, {"TOPATH", ArgKind::Path}},
                [level](Context& ctx, const Command& c) {
                  std::string why;
                  auto from = slotPath(ctx, level, c, 0, &why);
                  if (!from) return Outcome::fail(why);
                  // Only the dragged item is scrolled into view; TOPATH is passed on as written,
                  // once the strip has come to rest.
                  return drag(ctx, *from, c.arg(1));
                }});
  registry.add({"tap-item", {{"ITEM", ArgKind::Int}}, [level](Context& ctx, const Command& c) {
                  std::string why;
                  auto at = slotPath(ctx, level, c, 0, &why);
                  if (!at) return Outcome::fail(why);
                  return tap(ctx, *at);
                }});
  registry.add({"assert-strip",
                {{"ITEMS", ArgKind::Text, true}},
                [level](Context&, const Command& c) {
                  std::string why;
                  auto mc = logicOf(level, &why);
                  if (!mc) return Outcome::fail(why);
                  std::vector<int> want;
                  std::istringstream in(c.arg(0));
                  std::string w;
                  while (in >> w) {
                    try {
                      // std::stoi throws both for text without a leading number and for a value
                      // outside int; either ends the command with the same message.
                      want.push_back(std::stoi(w));
                    } catch (const std::exception&) {
                      return Outcome::fail("ITEMS must be item numbers, not '" + w + "'");
                    }
                  }
                  std::vector<int> have = stripOf(*mc);
                  // Order counts: a strip holding 10 7 does not match "7 10".
                  if (have == want) return Outcome::pass();
                  return Outcome::fail("the strip holds " + joined(have) + ", expected " +
                                       joined(want));
                }});
  registry.add({"assert-marked", {{"ITEM", ArgKind::Int}}, [level](Context&, const Command& c) {
                  std::string why;
                  auto mc = logicOf(level, &why);
                  if (!mc) return Outcome::fail(why);
                  if (mc->invDisNo == c.integer(0)) return Outcome::pass();
                  return Outcome::fail("the inventory hint marks item " +
                                       std::to_string(mc->invDisNo) + ", expected " + c.arg(0));
                }});
  // Where the hint on the screen points: the middle of its pointer or mark lies inside PATH's
  // bounds as they stand now (for the inventory hint's travelling hand, where it arrives).
  registry.add({"assert-hint-ends",
                {{"PATH", ArgKind::Path}},
                [level](Context& ctx, const Command& c) {
                  std::string why;
                  auto mc = logicOf(level, &why);
                  if (!mc) return Outcome::fail(why);
                  auto target = ctx.resolve(c.arg(0), &why);
                  if (!target) return Outcome::fail(why);
                  auto marker = mc->hintMarker();
                  if (!marker) return Outcome::fail("no hint points at anything");
                  const Rect m = marker->stageBounds();
                  const Rect t = target->stageBounds();
                  Point end = m.center();
                  auto landing = mc->inventoryHintLanding();
                  // The landing point replaces the centre only if the marker is the inventory
                  // hint's own pointer; any other marker is judged by its centre.
                  if (landing && marker == mc->inventoryHintPointer()) end = *landing;
                  const double x = end.x, y = end.y;
                  // The edges count as inside: a target at x 100 with width 50 accepts 100 to 150.
                  if (x >= t.x && x <= t.x + t.width && y >= t.y && y <= t.y + t.height)
                    return Outcome::pass();
                  std::ostringstream o;
                  o << "the hint's " << marker->name() << " ends at (" << x << ", " << y
                    << "), outside " << c.arg(0) << " (" << t.x << "-" << t.x + t.width << ", "
                    << t.y << "-" << t.y + t.height << ")";
                  return Outcome::fail(o.str());
                }});
  registry.add({"assert-saved",
                {{"KEY", ArgKind::Word}, {"VALUE", ArgKind::Text}},
                [level](Context&, const Command& c) {
                  std::string why;
                  auto mc = logicOf(level, &why);
                  if (!mc) return Outcome::fail(why);
                  for (const engine::FieldBase* f : mc->state().fields()) {
                    // Fields that are not persisted are passed over even if their key matches. The
                    // first persisted field with the key decides the outcome, by comparing its
                    // value as text.
                    if (!f->persisted() || f->key() != c.arg(0)) continue;
                    std::string v = f->value().toString();
                    if (v == c.arg(1)) return Outcome::pass();
                    return Outcome::fail(c.arg(0) + " is '" + v + "', expected '" + c.arg(1) +
                                         "'");
                  }
                  return Outcome::fail("the level saves no field under '" + c.arg(0) + "'");
                }});
}

}  // namespace lf::script
