// The built-in script commands: input through the stage's real input path, time, snapshots
// and assertions on the display tree.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "app/script/script.h"
#include "platform/amf/amf3.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"
#include "platform/value/value.h"

namespace lf::script {

namespace {

constexpr double kDefaultWaitMs = 10000;
constexpr int kDragSteps = 5;

std::string quote(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string ms(double v) { return Value::number(v).toString(); }

// Why no press reaches the object (findTapPoint found none).
std::string unreachable(Context& ctx, std::string_view path, const DisplayObject& o) {
  const Stage& st = ctx.stage();
  if (o.stage() != &st) return std::string(path) + " is not on the stage";
  if (!o.visibleOnStage()) return std::string(path) + " is hidden (it or an ancestor)";
  Rect area = o.stageBounds().intersection({0, 0, st.stageWidth(), st.stageHeight()});
  if (area.empty()) return std::string(path) + " has no area on the stage";
  std::string r = std::string(path) + " takes no press anywhere (covered, or input off)";
  auto top = st.hitTarget(area.center().x, area.center().y);
  if (top && top.get() != &o) r += "; at its centre a press goes to " + top->describe();
  return r;
}

// A stage point over the object for a release or a drop: where a press would reach it, else
// the centre of its part of the stage (it may lie under the dragged object).
std::optional<Point> overPoint(Context& ctx, std::string_view path, std::string* why) {
  auto o = ctx.resolve(path, why);
  if (!o) return std::nullopt;
  if (auto p = findTapPoint(ctx.stage(), *o)) return p;
  const Stage& st = ctx.stage();
  if (o->stage() != &st) {
    *why = std::string(path) + " is not on the stage";
    return std::nullopt;
  }
  Rect area = o->stageBounds().intersection({0, 0, st.stageWidth(), st.stageHeight()});
  if (area.empty()) {
    *why = std::string(path) + " has no area on the stage";
    return std::nullopt;
  }
  return area.center();
}

template <class T>
std::shared_ptr<T> resolveAs(Context& ctx, std::string_view path, const char* what,
                             std::string& why) {
  auto o = ctx.resolve(path, &why);
  if (!o) return nullptr;
  auto t = std::dynamic_pointer_cast<T>(o);
  if (!t) why = std::string(path) + " is " + o->describe() + ", not " + what;
  return t;
}

std::string clipState(const MovieClip& mc) {
  std::string label = mc.currentLabel();
  return "frame " + std::to_string(mc.currentFrame()) +
         (label.empty() ? std::string(" (no label)") : " (label " + quote(label) + ")");
}

// ---- input ----

Outcome cmdTap(Context& ctx, const Command& c) { return tap(ctx, c.arg(0)); }

Outcome cmdPress(Context& ctx, const Command& c) {
  std::string why;
  auto p = pressPoint(ctx, c.arg(0), &why);
  if (!p) return Outcome::fail(why);
  ctx.stage().pointerMove(p->x, p->y);
  ctx.stage().pointerDown(p->x, p->y);
  return Outcome::pass();
}

Outcome cmdRelease(Context& ctx, const Command& c) {
  std::string why;
  auto p = overPoint(ctx, c.arg(0), &why);
  if (!p) return Outcome::fail(why);
  ctx.stage().pointerMove(p->x, p->y);
  ctx.stage().pointerUp(p->x, p->y);
  return Outcome::pass();
}

// Press on the first object, move over the second in a few steps (one display frame apart, as
// a hand would), release there.
Outcome cmdDrag(Context& ctx, const Command& c) { return drag(ctx, c.arg(0), c.arg(1)); }

}  // namespace

Outcome drag(Context& ctx, std::string_view fromPath, std::string_view toPath) {
  std::string why;
  auto from = pressPoint(ctx, fromPath, &why);
  if (!from) return Outcome::fail(why);
  Stage& st = ctx.stage();
  st.pointerMove(from->x, from->y);
  st.pointerDown(from->x, from->y);
  auto to = overPoint(ctx, toPath, &why);
  if (!to) {
    st.pointerUp(from->x, from->y);
    return Outcome::fail(why);
  }
  for (int i = 1; i <= kDragSteps; ++i) {
    double t = static_cast<double>(i) / kDragSteps;
    st.pointerMove(from->x + (to->x - from->x) * t, from->y + (to->y - from->y) * t);
    ctx.loop().advance(ctx.frameMs());
  }
  st.pointerUp(to->x, to->y);
  return Outcome::pass();
}

namespace {

Outcome cmdMove(Context& ctx, const Command& c) {
  ctx.stage().pointerMove(c.number(0), c.number(1));
  return Outcome::pass();
}

Outcome cmdBack(Context& ctx, const Command&) {
  ctx.stage().backKey();
  return Outcome::pass();
}

// The app to the background and back: the signal, delivered before the next step.
Outcome cmdDeactivate(Context& ctx, const Command&) {
  if (!ctx.appSignals().deactivate) return Outcome::fail("this run has no app life cycle");
  ctx.appSignals().deactivate();
  ctx.loop().advance(0);
  return Outcome::pass();
}

Outcome cmdActivate(Context& ctx, const Command&) {
  if (!ctx.appSignals().activate) return Outcome::fail("this run has no app life cycle");
  ctx.appSignals().activate();
  ctx.loop().advance(0);
  return Outcome::pass();
}

// Turns each wheel of a lock from its first position: POSITIONS are the wheels' targets, in
// order, and wheel k (PATH.WHEELk) takes (target - 1) taps, each delivered before the next.
Outcome cmdDial(Context& ctx, const Command& c) {
  std::istringstream in(c.arg(2));
  std::string word;
  int wheel = 0;
  while (in >> word) {
    ++wheel;
    int target = 0;
    try {
      size_t used = 0;
      target = std::stoi(word, &used);
      if (used != word.size()) target = 0;
    } catch (const std::exception&) {
      target = 0;
    }
    if (target < 1) return Outcome::fail("position " + quote(word) + " must be 1 or more");
    const std::string path = c.arg(0) + "." + c.arg(1) + std::to_string(wheel);
    for (int t = 1; t < target; ++t) {
      Outcome o = tap(ctx, path);
      if (!o.ok) return o;
      ctx.loop().advance(0);
    }
  }
  if (wheel == 0) return Outcome::fail("no positions to dial");
  return Outcome::pass();
}

// ---- time ----

Outcome cmdAdvance(Context& ctx, const Command& c) {
  ctx.loop().advance(c.number(0));
  return Outcome::pass();
}

// The game's clock follows the wall clock for MS milliseconds, so that what comes from outside
// the run (a signal, a window's event) arrives while the game stands where the script left it. A
// quit from outside ends the wait at once.
Outcome cmdHold(Context& ctx, const Command& c) {
  using clock = std::chrono::steady_clock;
  const double ms = c.number(0);
  const auto start = clock::now();
  const double from = ctx.loop().now();
  while (!ctx.ended()) {
    const double real = std::chrono::duration<double, std::milli>(clock::now() - start).count();
    ctx.loop().advanceTo(from + std::min(real, ms));
    if (real >= ms) return Outcome::pass();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return Outcome::fail("the app ended during the hold");  // cut short, as a wait is
}

Outcome cmdWaitLabel(Context& ctx, const Command& c) {
  const std::string& path = c.arg(0);
  const std::string& label = c.arg(1);
  double maxMs = c.number(2, kDefaultWaitMs);
  std::string why;
  if (auto mc = std::dynamic_pointer_cast<MovieClip>(ctx.resolve(path)))
    if (!mc->hasLabel(label)) return Outcome::fail(path + " has no label " + quote(label));
  auto on = [&] {
    auto mc = std::dynamic_pointer_cast<MovieClip>(ctx.resolve(path));
    return mc && mc->currentLabel() == label;
  };
  if (waitUntil(ctx, on, maxMs)) return Outcome::pass();
  auto mc = resolveAs<MovieClip>(ctx, path, "a clip", why);
  std::string now = mc ? path + " stands on " + clipState(*mc) : why;
  return Outcome::fail("not on " + quote(label) + " after " + ms(maxMs) + " ms: " + now);
}

Outcome cmdWaitFrame(Context& ctx, const Command& c) {
  const std::string& path = c.arg(0);
  int frame = c.integer(1);
  double maxMs = c.number(2, kDefaultWaitMs);
  auto on = [&] {
    auto mc = std::dynamic_pointer_cast<MovieClip>(ctx.resolve(path));
    return mc && mc->currentFrame() == frame;
  };
  if (waitUntil(ctx, on, maxMs)) return Outcome::pass();
  std::string why;
  auto mc = resolveAs<MovieClip>(ctx, path, "a clip", why);
  std::string now = mc ? path + " stands on " + clipState(*mc) : why;
  return Outcome::fail("not on frame " + c.arg(1) + " after " + ms(maxMs) + " ms: " + now);
}

// ---- snapshots and output ----

// Empty when `file` (a path below `root`, which is the current folder when empty) stays inside
// root once its links are followed; else where it leads. A link in the file's own place counts
// by its target, and one whose target does not exist is refused (writing would create it).
std::string leadsOutside(const std::filesystem::path& root, const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Absolute first: a relative path none of which exists yet would stay relative.
  fs::path top = fs::weakly_canonical(fs::absolute(root.empty() ? fs::path(".") : root, ec), ec);
  if (ec) return "cannot resolve the snapshot folder: " + ec.message();
  if (!top.has_filename()) top = top.parent_path();  // "dir/" ends in an empty part
  const fs::path whole = fs::absolute(file, ec);
  if (ec) return "cannot resolve the path: " + ec.message();
  fs::path real;
  if (fs::is_symlink(fs::symlink_status(whole, ec))) {
    if (!fs::exists(whole, ec)) return "a link to a file that does not exist";
    real = fs::canonical(whole, ec);
  } else {
    real = fs::weakly_canonical(whole, ec);
  }
  if (ec) return "cannot resolve the path: " + ec.message();
  const auto [endTop, endReal] = std::mismatch(top.begin(), top.end(), real.begin(), real.end());
  if (endTop != top.end() || endReal == real.end()) return real.string();
  return {};
}

// The file a snapshot or caption list is written to: inside the snapshot folder (the current
// folder without one), its folders made; nullopt with the reason when the name leads outside:
// a script cannot write, or make folders, anywhere else.
std::optional<std::filesystem::path> outputFile(Context& ctx, const std::string& arg,
                                                std::string& why) {
  const std::filesystem::path name(arg);
  const std::filesystem::path inside = name.lexically_normal();
  if (name.empty() || name.is_absolute() || name.has_root_name() || inside.empty() ||
      *inside.begin() == "..") {
    why = quote(arg) + " is outside the snapshot folder" +
          (ctx.snapshotDir().empty() ? std::string() : " " + ctx.snapshotDir().string()) +
          ": name a file inside it";
    return std::nullopt;
  }
  std::filesystem::path file = ctx.snapshotDir().empty() ? inside : ctx.snapshotDir() / inside;
  // Nor through a link: the path is judged by where it really leads, before a folder is made
  // and again once they are.
  if (std::string out = leadsOutside(ctx.snapshotDir(), file); !out.empty()) {
    why = quote(arg) + " leads outside the snapshot folder: " + out;
    return std::nullopt;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (std::string out = leadsOutside(ctx.snapshotDir(), file); !out.empty()) {
    why = quote(arg) + " leads outside the snapshot folder: " + out;
    return std::nullopt;
  }
  return file;
}

Outcome cmdSnapshot(Context& ctx, const Command& c) {
  if (!ctx.snapshot()) return Outcome::fail("this run cannot take snapshots");
  std::string why;
  auto file = outputFile(ctx, c.arg(0), why);
  if (!file) return Outcome::fail(why);
  std::string err = ctx.snapshot()(*file);
  if (!err.empty()) return Outcome::fail(file->string() + ": " + err);
  return Outcome::pass();
}

Outcome cmdCaptions(Context& ctx, const Command& c) {
  if (!ctx.captions()) return Outcome::fail("this run cannot list captions");
  std::string why;
  auto file = outputFile(ctx, c.arg(0), why);
  if (!file) return Outcome::fail(why);
  std::string lines;
  if (std::string err = ctx.captions()(lines); !err.empty())
    return Outcome::fail(file->string() + ": " + err);
  std::ofstream out(*file, std::ios::binary | std::ios::trunc);
  out << lines;
  out.close();
  if (!out) return Outcome::fail(file->string() + ": cannot be written");
  return Outcome::pass();
}

Outcome cmdEcho(Context& ctx, const Command& c) {
  ctx.out() << c.arg(0) << std::endl;  // at once: a watcher of the output may act on it
  return Outcome::pass();
}

// ---- assertions ----

Outcome cmdAssertLabel(Context& ctx, const Command& c) {
  std::string why;
  auto mc = resolveAs<MovieClip>(ctx, c.arg(0), "a clip", why);
  if (!mc) return Outcome::fail(why);
  if (mc->currentLabel() == c.arg(1)) return Outcome::pass();
  return Outcome::fail("expected label " + quote(c.arg(1)) + ", " + c.arg(0) + " stands on " +
                       clipState(*mc));
}

Outcome cmdAssertFrame(Context& ctx, const Command& c) {
  std::string why;
  auto mc = resolveAs<MovieClip>(ctx, c.arg(0), "a clip", why);
  if (!mc) return Outcome::fail(why);
  if (mc->currentFrame() == c.integer(1)) return Outcome::pass();
  return Outcome::fail("expected frame " + c.arg(1) + ", " + c.arg(0) + " stands on " +
                       clipState(*mc));
}

Outcome cmdAssertVisible(Context& ctx, const Command& c) {
  std::string why;
  auto o = ctx.resolve(c.arg(0), &why);
  if (!o) return Outcome::fail(why);
  bool want = c.boolean(1);
  if (o->visible() == want) return Outcome::pass();
  return Outcome::fail(c.arg(0) + " is " + (o->visible() ? "visible" : "hidden"));
}

Outcome cmdAssertText(Context& ctx, const Command& c) {
  std::string why;
  auto tf = resolveAs<TextField>(ctx, c.arg(0), "a text field", why);
  if (!tf) return Outcome::fail(why);
  if (tf->text() == c.arg(1)) return Outcome::pass();
  return Outcome::fail("expected text " + quote(c.arg(1)) + ", found " + quote(tf->text()));
}

Outcome cmdAssertProp(Context& ctx, const Command& c) {
  std::string why;
  auto o = ctx.resolve(c.arg(0), &why);
  if (!o) return Outcome::fail(why);
  std::string v = o->prop(c.arg(1)).toString();
  if (v == c.arg(2)) return Outcome::pass();
  return Outcome::fail(c.arg(0) + "." + c.arg(1) + " is " + quote(v) + ", expected " +
                       quote(c.arg(2)));
}

// A key of a file in the storage folder as the file holds it now (AMF3); KEY walks into objects
// by dots ("completed.Game1").
Outcome cmdAssertStored(Context& ctx, const Command& c) {
  if (ctx.storageDir().empty()) return Outcome::fail("this run has no storage folder");
  const std::filesystem::path name(c.arg(0));
  if (name.empty() || name.has_parent_path() || name.is_absolute())
    return Outcome::fail(quote(c.arg(0)) + " is not a file name of the storage folder");
  const std::filesystem::path file = ctx.storageDir() / name;
  std::ifstream in(file, std::ios::binary);
  if (!in) return Outcome::fail("no file " + file.string());
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  amf::DecodeResult decoded = amf::decode(bytes);
  if (!decoded.ok) return Outcome::fail(file.string() + ": " + decoded.error);
  Value v = decoded.value;
  std::string_view key = c.arg(1);
  while (!key.empty()) {
    size_t dot = key.find('.');
    v = v.get(key.substr(0, dot));
    key = dot == std::string_view::npos ? std::string_view() : key.substr(dot + 1);
  }
  std::string text = v.toString();
  if (text == c.arg(2)) return Outcome::pass();
  return Outcome::fail(c.arg(0) + " " + c.arg(1) + " is " + quote(text) + ", expected " +
                       quote(c.arg(2)));
}

Outcome cmdAssertExists(Context& ctx, const Command& c) {
  std::string why;
  if (ctx.resolve(c.arg(0), &why)) return Outcome::pass();
  return Outcome::fail(why);
}

Outcome cmdAssertMissing(Context& ctx, const Command& c) {
  if (auto o = ctx.resolve(c.arg(0))) return Outcome::fail(c.arg(0) + " exists: " + o->describe());
  return Outcome::pass();
}

ArgSpec path(std::string name = "PATH") { return {std::move(name), ArgKind::Path, false}; }
ArgSpec word(std::string name) { return {std::move(name), ArgKind::Word, false}; }
ArgSpec text(std::string name, bool optional = false) {
  return {std::move(name), ArgKind::Text, optional};
}

}  // namespace

std::optional<Point> pressPoint(Context& ctx, std::string_view p, std::string* why) {
  std::string reason;
  auto o = ctx.resolve(p, &reason);
  if (o) {
    if (auto pt = findTapPoint(ctx.stage(), *o)) return pt;
    reason = unreachable(ctx, p, *o);
  }
  if (why) *why = std::move(reason);
  return std::nullopt;
}

Outcome tap(Context& ctx, std::string_view p) {
  std::string why;
  auto pt = pressPoint(ctx, p, &why);
  if (!pt) return Outcome::fail(why);
  Stage& st = ctx.stage();
  st.pointerMove(pt->x, pt->y);
  st.pointerDown(pt->x, pt->y);
  st.pointerUp(pt->x, pt->y);
  return Outcome::pass();
}

bool waitUntil(Context& ctx, const std::function<bool()>& pred, double maxMs) {
  // The app ending (a quit signal, say) cuts a wait short.
  return ctx.loop().runUntil([&] { return ctx.ended() || pred(); }, maxMs) && !ctx.ended();
}

Registry Registry::standard() {
  Registry r;
  const ArgSpec maxMs{"MAXMS", ArgKind::Duration, true};
  r.add({"tap", {path()}, cmdTap});
  r.add({"press", {path()}, cmdPress});
  r.add({"release", {path()}, cmdRelease});
  r.add({"drag", {path(), path("TOPATH")}, cmdDrag});
  r.add({"move", {{"X", ArgKind::Number}, {"Y", ArgKind::Number}}, cmdMove});
  r.add({"back", {}, cmdBack});
  r.add({"deactivate", {}, cmdDeactivate});
  r.add({"activate", {}, cmdActivate});
  r.add({"advance", {{"MS", ArgKind::Duration}}, cmdAdvance});
  r.add({"hold", {{"MS", ArgKind::Duration}}, cmdHold});
  r.add({"wait-label", {path(), word("LABEL"), maxMs}, cmdWaitLabel});
  r.add({"wait-frame", {path(), {"N", ArgKind::Int}, maxMs}, cmdWaitFrame});
  r.add({"snapshot", {word("FILE")}, cmdSnapshot});
  r.add({"captions", {word("FILE")}, cmdCaptions});
  r.add({"assert-label", {path(), text("LABEL")}, cmdAssertLabel});
  r.add({"assert-frame", {path(), {"N", ArgKind::Int}}, cmdAssertFrame});
  r.add({"assert-visible", {path(), {"VISIBLE", ArgKind::Bool}}, cmdAssertVisible});
  r.add({"assert-text", {path(), text("TEXT")}, cmdAssertText});
  r.add({"assert-prop", {path(), word("NAME"), text("VALUE")}, cmdAssertProp});
  r.add({"assert-exists", {path()}, cmdAssertExists});
  r.add({"assert-missing", {path()}, cmdAssertMissing});
  r.add({"echo", {text("TEXT", true)}, cmdEcho});
  r.add({"dial", {path(), word("WHEEL"), text("POSITIONS")}, cmdDial});
  r.add({"assert-stored", {word("FILE"), word("KEY"), text("VALUE")}, cmdAssertStored});
  // A walkthrough's step boundary: where a test run may quit and continue ("no-quit": not
  // before this step), and where its hint points are checked. Running it does nothing.
  r.add({"step",
         {word("NAME"), {"no-quit", ArgKind::Word, true}},
         [](Context&, const Command& c) {
           if (c.has(1) && c.arg(1) != "no-quit")
             return Outcome::fail("step takes a NAME and no-quit, not '" + c.arg(1) + "'");
           return Outcome::pass();
         }});
  return r;
}

}  // namespace lf::script
