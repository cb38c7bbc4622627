/*
 * Runs the text scripts of the screen tests against a live shell and gives them commands for
 * checking its state. The registry starts from the standard commands and adds assertions that read
 * the stored record, the shell's fields, the sounds, the analytics log and the opened links, each
 * reporting a mismatch as a failed outcome. The runner sets up a context around the shell's stage
 * and loop, executes one script file with that registry, and hands back the collected output if it
 * fails. Snapshots are drawn only in builds that include the front-end.
 */
#include "tests/shell_screens/commands.h"

#include <cstdlib>
#include <sstream>

#include "platform/services/local_analytics.h"
#ifdef LF_SCREENS_SNAPSHOTS
#include "app/frontend/frontend.h"
#endif

namespace lf::shell::screens_e2e {

namespace {

using script::ArgKind;
using script::Command;
using script::Context;
using script::Outcome;

std::string quote(const std::string& s) { return "'" + s + "'"; }

// Shared end of most assertions. Values and counts are both compared as text, and the failure
// message quotes the two sides so that stray spaces show.
Outcome expectText(const std::string& what, const std::string& got, const std::string& want) {
  if (got == want) return Outcome::pass();
  return Outcome::fail(what + " is " + quote(got) + ", expected " + quote(want));
}

}  // namespace

// The commands keep a pointer to the run and read it when they execute, so the run must outlive
// the returned registry.
lf::script::Registry shellRegistry(testing::ShellRun& run) {
  script::Registry r = script::Registry::standard();
  testing::ShellRun* sr = &run;
  r.add({"assert-record",
         {{"KEY", ArgKind::Word}, {"VALUE", ArgKind::Text}},
         [sr](Context&, const Command& c) {
           // Reads the stored record and not the live fields, so a change the shell has not
           // written yet is not seen here; assert-field checks the live value.
           Value rec = sr->storedRecord();
           if (!rec.isObject()) return Outcome::fail("the main record file holds no record");
           return expectText("record key " + c.arg(0), rec.get(c.arg(0)).toString(), c.arg(1));
         }});
  r.add({"assert-record-contains",
         {{"KEY", ArgKind::Word}, {"VALUE", ArgKind::Text}},
         [sr](Context&, const Command& c) {
           ArrayPtr list = sr->storedRecord().get(c.arg(0)).asArray();
           if (!list) return Outcome::fail("record key " + c.arg(0) + " holds no list");
           // Elements are compared in their text form, so the check does not tell a number from
           // the same digits held as text.
           for (size_t i = 0; i < list->length(); ++i)
             if (list->get(i).toString() == c.arg(1)) return Outcome::pass();
           return Outcome::fail("record key " + c.arg(0) + " does not hold " + quote(c.arg(1)));
         }});
  r.add({"assert-field",
         {{"NAME", ArgKind::Word}, {"VALUE", ArgKind::Text}},
         [sr](Context&, const Command& c) {
           // A misspelled field name fails by itself, before any value is compared.
           const FieldDecl* f = sr->shell->fields().byName(c.arg(0));
           if (!f) return Outcome::fail("the shell has no field " + c.arg(0));
           return expectText("field " + c.arg(0), sr->shell->fields().get(*f).toString(),
                             c.arg(1));
         }});
  r.add({"assert-playing",
         {{"CLASS", ArgKind::Word}, {"N", ArgKind::Int}},
         [sr](Context&, const Command& c) {
           // Counts the channels sounding at this moment. A sound that has already ended is found
           // only by assert-played, which counts recorded starts.
           int n = 0;
           for (const auto& ch : sr->mixer.playing())
             if (ch->className() == c.arg(0)) ++n;
           return expectText("sounds of " + c.arg(0) + " playing", std::to_string(n), c.arg(1));
         }});
  // Empties the recorded sound events, so a following assert-played counts only the plays after
  // this step.
  r.add({"clear-sounds", {}, [sr](Context&, const Command&) {
           sr->soundBackend.clearEvents();
           return Outcome::pass();
         }});
  r.add({"assert-played",
         {{"CLASS", ArgKind::Word}, {"N", ArgKind::Int}},
         [sr](Context&, const Command& c) {
           int n = 0;
           for (const auto& e : sr->soundBackend.events())
             if (e.kind == SoundEvent::Kind::Play && e.className == c.arg(0)) ++n;
           return expectText("plays of " + c.arg(0), std::to_string(n), c.arg(1));
         }});
  r.add({"assert-analytics",
         {{"EVENT", ArgKind::Word}, {"ITEM", ArgKind::Word}, {"N", ArgKind::Int}},
         [sr](Context&, const Command& c) {
           // Counts over the whole log in the run's folder; none of the commands added here
           // empties it, so N includes events from earlier steps.
           int n = 0;
           for (const auto& e : readAnalyticsLog(sr->folder)) {
             if (e.event != c.arg(0)) continue;
             const auto item = e.params.find(analytics_param::kItemId);
             const auto value = e.params.find(analytics_param::kValue);
             // The item id wins over the value: an event carrying both is matched by its item id
             // alone. With neither, the text is empty and only "*" or an empty ITEM matches.
             std::string got = item != e.params.end()     ? item->get<std::string>()
                               : value != e.params.end() ? value->get<std::string>()
                                                           : "";
             if (c.arg(1) == "*" || got == c.arg(1)) ++n;
           }
           return expectText("events " + c.arg(0) + " (" + c.arg(1) + ")", std::to_string(n),
                             c.arg(2));
         }});
  r.add({"assert-x",
         {{"PATH", ArgKind::Path}, {"X", ArgKind::Number}},
         [](Context& ctx, const Command& c) {
           std::string why;
           auto o = ctx.resolve(c.arg(0), &why);
           if (!o) return Outcome::fail(why);
           // Both numbers take the same route to text, so 120.0 in a script equals a position of
           // 120. There is no tolerance: a position of 120.5 fails against 120.
           return expectText(c.arg(0) + ".x", Value(o->x()).toString(),
                             Value(c.number(1)).toString());
         }});
  r.add({"assert-links",
         {{"KIND", ArgKind::Word}, {"N", ArgKind::Int}},
         [sr](Context&, const Command& c) {
           // KIND is matched against the name of each link's kind. An unknown name matches
           // nothing, so with N as 0 a misspelled kind passes.
           int n = 0;
           for (const auto& call : sr->services.links().calls())
             if (c.arg(0) == linkKindName(call.kind)) ++n;
           return expectText("links of kind " + c.arg(0), std::to_string(n), c.arg(1));
         }});
  r.add({"assert-quit", {{"QUIT", ArgKind::Bool}}, [sr](Context&, const Command& c) {
           const bool quit = sr->quitRequested();
           if (quit == c.boolean(0)) return Outcome::pass();
           return Outcome::fail(quit ? "the app asked to end" : "the app did not ask to end");
         }});
  return r;
}

// Tells what the build contains, not whether drawing works: even when this is true, the runner
// falls back to empty snapshots if SDL or the view cannot start.
bool canSnapshot() {
#ifdef LF_SCREENS_SNAPSHOTS
  return true;
#else
  return false;
#endif
}

// Returns an empty string when the script passes, otherwise the output it collected, which a test
// can print as its failure message.
std::string runScript(testing::ShellRun& run, const std::string& name,
                      const std::filesystem::path& snapshotDir) {
  // Without the environment variable the script is looked up from the current directory, which
  // then has to be the source root.
  const char* src = std::getenv("LF_SOURCE_DIR");
  std::filesystem::path file =
      std::filesystem::path(src ? src : ".") / "tests" / "shell_screens" / "scripts" / name;
  script::Context ctx(*run.stage, run.loop);
  // Object paths in the script, such as the PATH of assert-x, are resolved from the shell.
  ctx.setRoot(run.shell);
  ctx.setSnapshotDir(snapshotDir);
  AppLifecycle& lifecycle = run.services.lifecycle();
  // The order of the pair counts: the first signal deactivates the app, the second activates it
  // again.
  ctx.setAppSignals({[&lifecycle] { lifecycle.signalDeactivate(); },
                     [&lifecycle] { lifecycle.signalActivate(); }});
  std::ostringstream out;
  ctx.setOutput(out);
#ifdef LF_SCREENS_SNAPSHOTS
  std::string err;
  auto sdl = frontend::SdlSession::start(false, &err);
  std::unique_ptr<frontend::FontLibrary> fonts;
  std::unique_ptr<frontend::OffscreenView> view;
  // The view is created over the font library, so the fonts come first. If the session did not
  // start, both stay null and the script still runs.
  if (sdl) {
    fonts = std::make_unique<frontend::FontLibrary>();
    view = frontend::OffscreenView::create(800, 480, *fonts, &err);
  }
  // The callback uses the view by reference, so the view has to stay alive until the script has
  // finished.
  if (view)
    ctx.setSnapshot([&](const std::filesystem::path& f) { return view->snapshot(*run.stage, f); });
  else
    ctx.setSnapshot([](const std::filesystem::path&) { return std::string(); });
#else
  // Without the front-end a snapshot step draws nothing and passes.
  ctx.setSnapshot([](const std::filesystem::path&) { return std::string(); });
#endif
  script::Registry registry = shellRegistry(run);
  const bool ok = script::runFile(file, registry, ctx);
#ifdef LF_SCREENS_SNAPSHOTS
  // Released only after the last script step, the view before the fonts it was created with; the
  // SDL session is still open at this point.
  view.reset();
  fonts.reset();
#endif
  return ok ? std::string() : out.str();
}

}  // namespace lf::shell::screens_e2e
