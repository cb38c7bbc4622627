// Script parsing, the command registry, path resolution and the runner.
#include "app/script/script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "platform/time/loop.h"

namespace lf::script {

namespace {

// '\r' counts as blank because parseFile reads in binary mode; lines ending in "\r\n" then parse
// like those ending in "\n".
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The whole string must be used up, so "12px" is refused, as are infinities, NaN and values strtod
// reports as out of range. errno is cleared first because strtod does not reset it on success.
std::optional<double> toNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  if (errno != 0 || end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// Goes through double, so "3.0" and "1e3" pass as 3 and 1000 while "2.5" fails. The range test
// must come before the cast, which is undefined for a value that int cannot hold.
std::optional<int> toInt(const std::string& s) {
  auto d = toNumber(s);
  if (!d || *d != std::floor(*d) || *d < -2147483648.0 || *d > 2147483647.0) return std::nullopt;
  return static_cast<int>(*d);
}

// Reads words from one line.
class Scanner {
 public:
  // Keeps only a view of the line, so the text behind it must outlive the scanner.
  explicit Scanner(std::string_view line) : s_(line) {}

  void skipBlanks() {
    while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
  }
  // Nothing but blanks or a comment is left.
  bool atEnd() {
    skipBlanks();
    // '#' starts a comment only where a word would begin; in a#b it is an ordinary character,
    // since word() does not stop at it.
    return pos_ >= s_.size() || s_[pos_] == '#';
  }
  bool atQuote() {
    skipBlanks();
    return pos_ < s_.size() && s_[pos_] == '"';
  }
  // The next word (quoted or not); false with *error set on an unterminated quote.
  bool word(std::string& out, std::string& error) {
    // At the end of the line this yields an empty word and true, so callers test atEnd() first. A
    // quote has its meaning only at the start of a word: ab"c keeps it as a character.
    skipBlanks();
    out.clear();
    if (pos_ < s_.size() && s_[pos_] == '"') {
      ++pos_;
      while (pos_ < s_.size()) {
        char c = s_[pos_++];
        if (c == '"') {
          // Refuses "a"b, which could otherwise be taken for one word or for two.
          if (pos_ < s_.size() && !isBlank(s_[pos_])) {
            error = "a quoted word must be followed by a blank";
            return false;
          }
          return true;
        }
        if (c == '\\' && pos_ < s_.size() && (s_[pos_] == '"' || s_[pos_] == '\\')) c = s_[pos_++];
        out.push_back(c);
      }
      error = "unterminated quote";
      return false;
    }
    while (pos_ < s_.size() && !isBlank(s_[pos_])) out.push_back(s_[pos_++]);
    return true;
  }
  // The rest of the line as written, without trailing blanks.
  std::string rest() {
    skipBlanks();
    std::string r(s_.substr(pos_));
    while (!r.empty() && isBlank(r.back())) r.pop_back();
    // Moving to the end makes atEnd() true for parseLine's check for surplus arguments, even when
    // the text held a '#'.
    pos_ = s_.size();
    return r;
  }

 private:
  std::string_view s_;
  size_t pos_ = 0;
};

const char* kindWord(ArgKind k) {
  switch (k) {
    case ArgKind::Number:
      return "a number";
    case ArgKind::Duration:
      return "a number of milliseconds (0 to 3600000)";
    case ArgKind::Int:
      return "a whole number";
    case ArgKind::Bool:
      return "true or false";
    case ArgKind::Path:
      return "an instance path";
    // checkArg never refuses these two kinds, so they need no wording of their own.
    case ArgKind::Word:
    case ArgKind::Text:
      break;
  }
  return "a word";
}

// Refuses empty steps, as in ".a", "a." or "a..b". Whether the named objects exist is found out
// only when resolve() runs.
bool validPath(const std::string& p) {
  if (p.empty() || p.front() == '.' || p.back() == '.') return false;
  return p.find("..") == std::string::npos;
}

// Checks one argument against its kind; "" when it fits.
std::string checkArg(const ArgSpec& def, const std::string& v) {
  bool ok = true;
  switch (def.kind) {
    case ArgKind::Number:
      ok = toNumber(v).has_value();
      break;
    case ArgKind::Duration: {
      auto d = toNumber(v);
      // The test on `d` comes first, so text that is not a number is refused without reading an
      // empty optional.
      ok = d && *d >= 0 && *d <= kMaxDurationMs;
      break;
    }
    case ArgKind::Int:
      ok = toInt(v).has_value();
      break;
    case ArgKind::Bool:
      ok = v == "true" || v == "false";
      break;
    case ArgKind::Path:
      ok = validPath(v);
      break;
    case ArgKind::Word:
    case ArgKind::Text:
      break;
  }
  if (ok) return {};
  return def.name + " must be " + kindWord(def.kind) + ", not '" + v + "'";
}

// Parses one non-empty, non-comment line into cmd; "" or the error.
std::string parseLine(std::string_view line, const Registry& registry, Command& cmd) {
  // A leading "[host]" keeps the line for that host.
  size_t lead = line.find_first_not_of(" \t");
  if (lead != std::string_view::npos && line[lead] == '[') {
    size_t close = line.find(']', lead);
    if (close == std::string_view::npos) return "a host tag needs its closing ']'";
    // For "[shell] tap x" the host becomes "shell", and " tap x" is left for the scanner.
    cmd.host = std::string(line.substr(lead + 1, close - lead - 1));
    if (cmd.host.empty() || cmd.host.find_first_of(" \t[") != std::string::npos)
      return "a host tag is one word in brackets: [shell]";
    line = line.substr(close + 1);
    // parse() tested the line with its tag still on, so what remains may be blank or just a
    // comment and has to be tested again.
    if (Scanner(line).atEnd()) return "a host tag needs a command after it";
  }
  Scanner sc(line);
  std::string error;
  if (sc.atQuote()) return "a command name cannot be quoted";
  if (!sc.word(cmd.name, error)) return error;
  const CommandSpec* def = registry.find(cmd.name);
  if (!def) return "unknown command '" + cmd.name + "'";
  for (const auto& a : def->args) {
    // A Text argument takes all that is left, so the loop ends here and a spec can have nothing
    // after it.
    if (a.kind == ArgKind::Text) {
      sc.skipBlanks();
      std::string v;
      if (sc.atQuote()) {
        if (!sc.word(v, error)) return cmd.name + ": " + error;
        // A comment may still follow the quoted text, because atEnd() accepts '#'.
        if (!sc.atEnd()) return cmd.name + ": nothing may follow the quoted " + a.name;
      } else {
        v = sc.rest();
        // Nothing written means the argument is absent, whereas a written "" is stored as an empty
        // argument and satisfies a required one.
        if (v.empty()) break;
      }
      cmd.args.push_back(std::move(v));
      break;
    }
    // Missing arguments are not an error yet; the count of required ones below decides.
    if (sc.atEnd()) break;
    std::string v;
    if (!sc.word(v, error)) return cmd.name + ": " + error;
    cmd.args.push_back(std::move(v));
  }
  if (!sc.atEnd()) return cmd.name + ": too many arguments (usage: " + def->usage() + ")";
  size_t required = static_cast<size_t>(std::count_if(
      def->args.begin(), def->args.end(), [](const ArgSpec& a) { return !a.optional; }));
  // Arguments fill from the left and optional ones come last, so args.size() is the index of the
  // first one missing. For "PATH LABEL [MAXMS]" with one word given, 1 < 2 and args[1] names
  // LABEL.
  if (cmd.args.size() < required)
    return cmd.name + ": missing " + def->args[cmd.args.size()].name +
           " (usage: " + def->usage() + ")";
  // Checks only the arguments that were given, so a handler has to allow for absent optional ones
  // through has() or a fallback.
  for (size_t i = 0; i < cmd.args.size(); ++i) {
    std::string bad = checkArg(def->args[i], cmd.args[i]);
    if (!bad.empty()) return cmd.name + ": " + bad;
  }
  return {};
}

}  // namespace

// ---- Command ----

const std::string& Command::arg(size_t i) const {
  // Static, so that the returned reference stays valid after the call.
  static const std::string empty;
  return i < args.size() ? args[i] : empty;
}

double Command::number(size_t i, double fallback) const {
  if (!has(i)) return fallback;
  // The fallback also covers text that does not convert, which can occur if a Command was not
  // built by the parser or the argument is of another kind.
  return toNumber(args[i]).value_or(fallback);
}

int Command::integer(size_t i, int fallback) const {
  if (!has(i)) return fallback;
  return toInt(args[i]).value_or(fallback);
}

bool Command::boolean(size_t i) const { return arg(i) == "true"; }

// ---- CommandSpec / Registry ----

std::string CommandSpec::usage() const {
  std::string u = name;
  for (const auto& a : args) {
    u += ' ';
    u += a.optional ? "[" + a.name + "]" : a.name;
  }
  return u;
}

void Registry::add(CommandSpec def) {
  // The key is a copy because the spec must keep its own name when it is moved into the map:
  // usage() reads it.
  std::string key = def.name;
  commands_.insert_or_assign(std::move(key), std::move(def));
}

// The pointer stays valid while other commands are added, since std::map does not move its
// entries. Adding the same name again overwrites the spec it points to.
const CommandSpec* Registry::find(std::string_view name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : commands_) out.push_back(k);
  return out;
}

// ---- Context ----

Context::Context(Stage& stage, Loop& loop) : stage_(stage), loop_(loop), out_(&std::cout) {}

// `find` is stored and called on each lookup, so the object may change between commands. resolve()
// tests "stage" and "root" first, so a root added under either name is never reached.
void Context::addRoot(std::string name, std::function<DisplayObjectPtr()> find) {
  roots_.insert_or_assign(std::move(name), std::move(find));
}

DisplayObjectPtr Context::root() const {
  if (root_) return root_;
  return stage_.getChildByName("root");
}

double Context::frameMs() const {
  double fps = loop_.frameRate();
  // A rate of zero or less would give no usable frame length, so 30 frames a second is assumed,
  // about 33.3 ms.
  return fps > 0 ? 1000.0 / fps : 1000.0 / 30.0;
}

DisplayObjectPtr Context::resolve(std::string_view path, std::string* why) const {
  auto fail = [&](std::string reason) -> DisplayObjectPtr {
    if (why) *why = std::move(reason);
    return nullptr;
  };
  if (path.empty()) return fail("empty path");
  size_t dot = path.find('.');
  std::string_view first = path.substr(0, dot);
  DisplayObjectPtr cur;
  if (first == "stage") {
    cur = stage_.self();
  } else if (first == "root") {
    cur = root();
    if (!cur) return fail("there is no root object on the stage");
  } else if (auto named = roots_.find(first); named != roots_.end()) {
    // A registered root that gives nothing ends the search; a stage child of the same name is not
    // tried instead.
    cur = named->second();
    if (!cur) return fail("there is no " + std::string(first) + " now");
  } else {
    cur = stage_.getChildByName(first);
    if (!cur) return fail("the stage has no child '" + std::string(first) + "'");
  }
  // Grows with each step taken, for use in messages. For "game.door.m" the steps are "door" and
  // then "m", and a missing last one reads: no 'm' in game.door.
  std::string walked(first);
  while (dot != std::string_view::npos) {
    size_t start = dot + 1;
    dot = path.find('.', start);
    std::string_view step = path.substr(start, dot == std::string_view::npos ? dot : dot - start);
    // Only an object that must be looked into has to be a container; the last one on the path may
    // be of any display type.
    auto c = std::dynamic_pointer_cast<DisplayObjectContainer>(cur);
    if (!c) return fail(walked + " is not a container (no '" + std::string(step) + "' in it)");
    auto next = c->getChildByName(step);
    if (!next) return fail("no '" + std::string(step) + "' in " + walked);
    walked += '.';
    walked += step;
    cur = std::move(next);
  }
  return cur;
}

// ---- parsing ----

ParseResult parse(std::string_view text, const Registry& registry, std::string sourceName) {
  ParseResult r;
  r.script.sourceName = std::move(sourceName);
  int lineNo = 0;
  size_t pos = 0;
  // `<=` lets a text that ends in a newline, or is empty, give one last empty line, which the
  // probe skips.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
    // Blank and comment lines are counted too, so messages name the line as an editor shows it.
    ++lineNo;
    Scanner probe(line);
    if (!probe.atEnd()) {
      Command cmd;
      cmd.line = lineNo;
      // A bad line does not stop the parsing: its error is noted, its half-filled command is
      // dropped, and the next line is read.
      std::string err = parseLine(line, registry, cmd);
      if (err.empty())
        r.script.commands.push_back(std::move(cmd));
      else
        r.errors.push_back({lineNo, std::move(err)});
    }
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return r;
}

ParseResult parseFile(const std::filesystem::path& file, const Registry& registry) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ParseResult r;
    r.script.sourceName = file.string();
    r.errors.push_back({0, "cannot read the script"});
    return r;
  }
  std::ostringstream ss;
  // For an empty file this insertion sets the fail bit of `ss`, but str() still returns "", which
  // parses to a script without commands.
  ss << in.rdbuf();
  return parse(ss.str(), registry, file.string());
}

// ---- running ----

RunResult run(const Script& script, const Registry& registry, Context& ctx) {
  return run(script, registry, ctx, 0, script.commands.size());
}

RunResult run(const Script& script, const Registry& registry, Context& ctx, size_t first,
              size_t last) {
  RunResult r;
  // A `last` beyond the end is cut to the number of commands. If `first` is not below it, nothing
  // runs and the result is ok.
  last = std::min(last, script.commands.size());
  for (size_t i = first; i < last; ++i) {
    const Command& cmd = script.commands[i];
    // A skipped line is not added to commandsRun.
    if (!cmd.host.empty() && !ctx.runsOn(cmd.host)) continue;
    // Commands hold only a name, so the handler is looked up at run time. The registry passed here
    // must hold the commands the script was parsed with, or the step fails below.
    const CommandSpec* def = registry.find(cmd.name);
    Outcome o;
    if (!def || !def->handler) {
      o = Outcome::fail("no handler for this command");
    } else {
      try {
        o = def->handler(ctx, cmd);
      } catch (const std::exception& e) {
        // An exception derived from std::exception becomes an ordinary failure with its line
        // number; one of any other type leaves run().
        o = Outcome::fail(std::string("error: ") + e.what());
      }
    }
    // A step cut short by the app ending is not a failure: the run stops there.
    if (!o.ok && !ctx.ended()) {
      r.ok = false;
      r.line = cmd.line;
      r.command = cmd.name;
      r.message = std::move(o.message);
      return r;
    }
    // A step that failed because the app ended is not counted, although the run still returns ok.
    if (o.ok) ++r.commandsRun;
    if (ctx.ended()) {
      r.endedAt = cmd.line;
      return r;
    }
  }
  return r;
}

std::string describeFailure(const Script& script, const RunResult& r) {
  if (r.ok) return {};
  return script.sourceName + ":" + std::to_string(r.line) + ": " + r.command + ": " + r.message;
}

namespace {
// A single parse error keeps the whole script from running, so no earlier step acts on the stage
// before a bad line is noticed.
bool report(const ParseResult& p, const Registry& registry, Context& ctx) {
  if (!p.ok()) {
    for (const auto& e : p.errors)
      ctx.out() << p.script.sourceName << ":" << e.line << ": " << e.message << "\n";
    ctx.out().flush();
    return false;
  }
  RunResult r = run(p.script, registry, ctx);
  if (!r.ok) ctx.out() << describeFailure(p.script, r) << "\n";
  // Script lines start at 1, so 0 can mean that the app did not end. An early end is written out
  // but still returns true.
  if (r.endedAt != 0)
    ctx.out() << p.script.sourceName << ":" << r.endedAt << ": the app ended here\n";
  ctx.out().flush();
  return r.ok;
}
}  // namespace

bool runText(std::string_view text, const Registry& registry, Context& ctx,
             std::string sourceName) {
  return report(parse(text, registry, std::move(sourceName)), registry, ctx);
}

bool runFile(const std::filesystem::path& file, const Registry& registry, Context& ctx) {
  return report(parseFile(file, registry), registry, ctx);
}

// The parsed script is only read, so a caller can run the same ParseResult again.
bool runParsed(const ParseResult& parsed, const Registry& registry, Context& ctx) {
  return report(parsed, registry, ctx);
}

}  // namespace lf::script
