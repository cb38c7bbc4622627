// Input scripts: the steps a headless run (or an in-process test) performs on a stage, one per
// line. A script is parsed against a registry of commands, which gives each command its
// arguments and its handler; later modules add their own commands (an `assert-record` for the
// shell's record, say) to a registry before parsing.
//
// Syntax: one command per line; blank lines and lines whose first non-blank character is '#'
// are skipped, and a '#' that starts a word outside quotes ends the line. Words are separated
// by blanks; "double quotes" keep blanks (\" and \\ inside). A command's last argument may be
// free text: then it takes the rest of the line as written, '#' included (or one quoted word,
// which is how an empty text is written: "").
//
//   tap root.menu.startBtn
//   drag root.room.key root.room.door
//   wait-label root.door open 2000
//   assert-text root.title Welcome back
//   snapshot door-open.png
//
// Paths name objects by instance names from the top: "stage" is the stage itself, "root" the
// context's root object (or the stage's child named "root"), a name the context adds as a root
// ("level", say) that object, any other first step a child of the stage: "root.menu.startBtn".
//
// A line may start with a host tag, "[shell] tap root.Titlecontinue": it runs only where the
// context runs as that host (Context::setHosts), and is skipped elsewhere.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/geometry.h"

namespace lf {
class Stage;
class Loop;
}  // namespace lf

namespace lf::script {

// The longest time one command may run the clock on (one hour): a longer one would keep a
// headless run busy for hours of real time.
inline constexpr double kMaxDurationMs = 3600000;

// What an argument must look like; the parser checks it, so a handler can convert at once.
enum class ArgKind {
  Word,      // any word
  Path,      // an instance path ("root.a.b")
  Number,    // a number (a coordinate)
  Duration,  // milliseconds, 0 to kMaxDurationMs
  Int,       // a whole number
  Bool,      // true or false
  Text,      // the rest of the line (last argument only)
};

struct ArgSpec {
  std::string name;  // for usage lines: "PATH", "MAXMS"
  ArgKind kind = ArgKind::Word;
  bool optional = false;  // optional arguments come last
};

// One parsed line.
struct Command {
  int line = 0;  // 1-based line number in the source
  std::string host;  // the line's host tag ("shell"); empty: every host
  std::string name;
  std::vector<std::string> args;

  bool has(size_t i) const { return i < args.size(); }
  const std::string& arg(size_t i) const;  // "" when absent
  double number(size_t i, double fallback = 0) const;
  int integer(size_t i, int fallback = 0) const;
  bool boolean(size_t i) const;
};

struct Script {
  std::string sourceName;  // for messages: a file name or "<string>"
  std::vector<Command> commands;
};

struct ParseError {
  int line = 0;
  std::string message;
};

struct ParseResult {
  Script script;
  std::vector<ParseError> errors;  // every bad line, in order
  bool ok() const { return errors.empty(); }
};

class Context;

// The result of one command.
struct Outcome {
  bool ok = true;
  std::string message;  // why it failed
  static Outcome pass() { return {}; }
  static Outcome fail(std::string why) { return {false, std::move(why)}; }
};

using Handler = std::function<Outcome(Context&, const Command&)>;

struct CommandSpec {
  std::string name;
  std::vector<ArgSpec> args;
  Handler handler;
  std::string usage() const;  // "wait-label PATH LABEL [MAXMS]"
};

// Command name -> arguments and handler.
class Registry {
 public:
  // The built-in commands (input, time, snapshots, assertions, echo).
  static Registry standard();

  // Adds a command; one of the same name is replaced.
  void add(CommandSpec def);
  const CommandSpec* find(std::string_view name) const;
  std::vector<std::string> names() const;  // sorted

 private:
  std::map<std::string, CommandSpec, std::less<>> commands_;
};

// Where a script runs: the stage it drives, the loop whose clock it advances, and the services
// the front-end offers (snapshots, output).
class Context {
 public:
  Context(Stage& stage, Loop& loop);

  Stage& stage() const { return stage_; }
  Loop& loop() const { return loop_; }

  // The object "root" names in paths (default: the stage's child named "root").
  void setRoot(DisplayObjectPtr root) { root_ = std::move(root); }
  DisplayObjectPtr root() const;
  // Another first step of paths: `name` names the object `find` gives (nullptr: not there now).
  void addRoot(std::string name, std::function<DisplayObjectPtr()> find);

  // The hosts this run counts as, for lines with a host tag (default: none, so tagged lines
  // are skipped).
  void setHosts(std::set<std::string, std::less<>> hosts) { hosts_ = std::move(hosts); }
  bool runsOn(std::string_view host) const { return hosts_.count(host) != 0; }

  // The game's storage folder, for assert-stored; without one that command fails.
  void setStorageDir(std::filesystem::path dir) { storageDir_ = std::move(dir); }
  const std::filesystem::path& storageDir() const { return storageDir_; }

  // Writes a picture of the stage to a file; returns "" or what went wrong. Without one the
  // snapshot command fails.
  using SnapshotFn = std::function<std::string(const std::filesystem::path&)>;
  void setSnapshot(SnapshotFn fn) { snapshot_ = std::move(fn); }
  const SnapshotFn& snapshot() const { return snapshot_; }
  // Relative snapshot names resolve here (default: the current folder).
  void setSnapshotDir(std::filesystem::path dir) { snapshotDir_ = std::move(dir); }
  const std::filesystem::path& snapshotDir() const { return snapshotDir_; }
  // The captions drawn on the screen as it is now, one line each ("" when none); returns ""
  // or what went wrong. Without one the captions command fails.
  using CaptionsFn = std::function<std::string(std::string& lines)>;
  void setCaptions(CaptionsFn fn) { captions_ = std::move(fn); }
  const CaptionsFn& captions() const { return captions_; }

  // Where echo and the failure report go (default: std::cout).
  void setOutput(std::ostream& out) { out_ = &out; }
  std::ostream& out() const { return *out_; }

  // The object at an instance path; nullptr with the reason in *why when a step is missing.
  DisplayObjectPtr resolve(std::string_view path, std::string* why = nullptr) const;

  // Milliseconds of one display frame at the loop's rate.
  double frameMs() const;

  // The app's life-cycle signals that the `deactivate` and `activate` commands send (the app
  // going to the background and coming back); without them those commands fail.
  struct AppSignals {
    std::function<void()> deactivate;
    std::function<void()> activate;
  };
  void setAppSignals(AppSignals signals) { app_ = std::move(signals); }
  const AppSignals& appSignals() const { return app_; }

  // Asked after every command and on every frame of a wait: once it holds, the app has ended
  // and the run stops there, as passed (the steps after it are not run).
  void setEnded(std::function<bool()> ended) { ended_ = std::move(ended); }
  bool ended() const { return ended_ && ended_(); }

 private:
  Stage& stage_;
  Loop& loop_;
  DisplayObjectPtr root_;
  std::map<std::string, std::function<DisplayObjectPtr()>, std::less<>> roots_;
  std::set<std::string, std::less<>> hosts_;
  std::filesystem::path storageDir_;
  SnapshotFn snapshot_;
  CaptionsFn captions_;
  std::filesystem::path snapshotDir_;
  std::ostream* out_;
  AppSignals app_;
  std::function<bool()> ended_;
};

ParseResult parse(std::string_view text, const Registry& registry,
                  std::string sourceName = "<string>");
// Reads and parses a file; a file that cannot be read gives one error at line 0.
ParseResult parseFile(const std::filesystem::path& file, const Registry& registry);

struct RunResult {
  bool ok = true;
  int line = 0;         // the failing command's line
  std::string command;  // its name
  std::string message;  // why it failed
  int commandsRun = 0;  // commands that completed
  int endedAt = 0;      // the line after which the app ended (0: it did not)
};

// Runs the commands in order and stops at the first failure; a command tagged for another host
// is skipped. `first` and `last` bound the commands run (indices into script.commands).
RunResult run(const Script& script, const Registry& registry, Context& ctx);
RunResult run(const Script& script, const Registry& registry, Context& ctx, size_t first,
              size_t last);

// "file:12: assert-label: expected ..." for a failed run; "" when it passed.
std::string describeFailure(const Script& script, const RunResult& r);

// Parses and runs, writing parse errors and the failure (file:line: reason) to ctx.out().
// Returns true when the script parsed and every command passed.
bool runText(std::string_view text, const Registry& registry, Context& ctx,
             std::string sourceName = "<string>");
bool runFile(const std::filesystem::path& file, const Registry& registry, Context& ctx);
// The same for a script parsed already (parseFile), so that a caller can tell a script that
// does not parse from one whose step failed.
bool runParsed(const ParseResult& parsed, const Registry& registry, Context& ctx);

// Building blocks for other modules' commands.
// A stage point where a press reaches the object at `path` (see findTapPoint); nullopt with
// the reason in *why.
std::optional<Point> pressPoint(Context& ctx, std::string_view path, std::string* why);
// A tap through the real input path: pointer move, press and release at pressPoint().
Outcome tap(Context& ctx, std::string_view path);
// A drag through the real input path: press on `from`, moves over `to`, release there.
Outcome drag(Context& ctx, std::string_view from, std::string_view to);
// Advances in frame steps until pred() holds, for at most maxMs; true when it held.
bool waitUntil(Context& ctx, const std::function<bool()>& pred, double maxMs);

}  // namespace lf::script
