// The option table of engine/README.md against the code: every field of `EngineOptions` has its
// row, with the default the code gives it and the levels whose options differ from that default
// (read from each built level's `engineOptions()`), and every option is set by some level.
#include "engine/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/shipped.h"

namespace lf::levels {
namespace {

using engine::EngineOptions;

// ---- how a default reads in the table ----

std::string show(bool b) { return b ? "true" : "false"; }
std::string show(int n) { return std::to_string(n); }
std::string show(double d) {
  std::ostringstream s;
  s << d;
  return s.str();
}
std::string show(const std::string& s) { return "\"" + s + "\""; }
std::string show(engine::NavEvent e) {
  return e == engine::NavEvent::Press ? "`Press`" : "`Click`";
}
std::string show(engine::SwitchSource e) {
  return e == engine::SwitchSource::Shell ? "`Shell`" : "`Document`";
}
std::string show(engine::ScrollSound e) {
  switch (e) {
    case engine::ScrollSound::Shell:
      return "`Shell`";
    case engine::ScrollSound::Own:
      return "`Own`";
    case engine::ScrollSound::None:
      return "`None`";
  }
  return "?";
}
std::string show(engine::PauseStyle e) {
  return e == engine::PauseStyle::ShellOverlay ? "`ShellOverlay`" : "`OwnClip`";
}
std::string show(engine::SubViewTarget e) {
  return e == engine::SubViewTarget::LastFrame ? "`LastFrame`" : "`PrevsFrame`";
}
std::string show(const engine::ProgressSteps& p) {
  std::string s = "step " + show(p.step);
  for (const auto& [limit, next] : p.thresholds)
    s += ", " + show(next) + (p.inclusive ? " above " : " from ") + show(limit);
  return s;
}
std::string show(const engine::Cond& c) {
  return c.op == engine::Cond::Op::Always ? "always" : "a condition";
}
std::string show(const engine::Marker& m) { return show(m.key) + " = " + show(m.value); }
std::string show(const Score* s) { return s ? "a piece" : "none"; }
template <class T>
std::string show(const std::optional<T>& v) {
  return v ? show(*v) : "none";
}
template <class C>
std::string joined(const C& c) {
  if (c.empty()) return "—";
  std::string s;
  for (const auto& v : c) s += (s.empty() ? "" : ", ") + show(v);
  return s;
}
std::string show(const std::set<std::string>& c) { return joined(c); }
std::string show(const std::set<int>& c) { return joined(c); }
std::string show(const std::vector<int>& c) { return joined(c); }
// Tables of rows: none by default.
template <class C>
std::string rows(const C& c) {
  return c.empty() ? "—" : std::to_string(c.size()) + " rows";
}
template <class K, class V>
std::string show(const std::map<K, V>& c) {
  return rows(c);
}
template <class T>
std::string show(const std::vector<T>& c) {
  return rows(c);
}

// ---- every option, by its path below `EngineOptions` ----

struct Field {
  std::string path;  // "strip.LastFNo", "frames.start.clearsBackFrame"
  std::function<std::string(const EngineOptions&)> show;
  std::function<bool(const EngineOptions&, const EngineOptions&)> same;
};

#define LF_OPTION(p)                                                                       \
  Field {                                                                                  \
#p, [](const EngineOptions& o) { return show(o.p); }, [](const EngineOptions& a,       \
                                                             const EngineOptions&          \
                                                                 b) { return a.p == b.p; } \
  }

const std::vector<Field>& fields() {
  static const std::vector<Field> all = {
      LF_OPTION(strip.LastFNo),
      LF_OPTION(strip.slotCount),
      LF_OPTION(strip.scrollRange),
      LF_OPTION(strip.scrollSound),
      LF_OPTION(strip.scrollClearsGlows),
      LF_OPTION(strip.landingScale),
      LF_OPTION(strip.landingGrows),
      LF_OPTION(strip.innerViews),
      LF_OPTION(strip.groupItems),
      LF_OPTION(strip.hoverLabelPath),
      LF_OPTION(strip.pressClearsScrollWait),
      LF_OPTION(strip.pressWhileHeldIgnored),
      LF_OPTION(strip.usedUp),
      LF_OPTION(strip.shiftKeepsHidden),
      LF_OPTION(strip.dragHidesCounts),
      LF_OPTION(strip.names),
      LF_OPTION(strip.tapSound),
      LF_OPTION(strip.slotRecords),
      LF_OPTION(strip.arrowStep),
      LF_OPTION(strip.barScrolls),
      LF_OPTION(strip.groupCounts),
      LF_OPTION(pickUp.advancesProgress),
      LF_OPTION(pickUp.inputOnBeforeTaskRules),
      LF_OPTION(pickUp.progressOnCompletion),
      LF_OPTION(pickUp.progressOnLanding),
      LF_OPTION(pickUp.completionBeforeRecord),
      LF_OPTION(pickUp.progressAtLanding),
      LF_OPTION(pickUp.steplessItems),
      LF_OPTION(pickUp.refreshesSpots),
      LF_OPTION(nav.zoomOn),
      LF_OPTION(nav.innerCloseName),
      LF_OPTION(nav.subCloseName),
      LF_OPTION(nav.subCloseTarget),
      LF_OPTION(nav.backSound),
      LF_OPTION(nav.roomAliases),
      LF_OPTION(nav.extraSceneNames),
      LF_OPTION(nav.innerViewsFrom),
      LF_OPTION(nav.hotSpotPrefix),
      LF_OPTION(nav.closeUpMarker),
      LF_OPTION(nav.closeUpHidesMessage),
      LF_OPTION(nav.closeUpSoundOwnChannel),
      LF_OPTION(nav.closeUpClearsFirst),
      LF_OPTION(nav.backClearsScrollWait),
      LF_OPTION(nav.closeClearsScrollWait),
      LF_OPTION(nav.closeUpSound),
      LF_OPTION(scenes.messageMs),
      LF_OPTION(scenes.clearsGlows),
      LF_OPTION(scenes.innerHidesMessage),
      LF_OPTION(scenes.closeUpsByClose),
      LF_OPTION(frames.start.clearsBackFrame),
      LF_OPTION(frames.start.setsMusicButton),
      LF_OPTION(frames.start.hidesHintCard),
      LF_OPTION(frames.start.showsProgress),
      LF_OPTION(frames.start.clearsHints),
      LF_OPTION(frames.buttonSounds.play),
      LF_OPTION(frames.buttonSounds.playClicksShell),
      LF_OPTION(frames.buttonSounds.continueGame),
      LF_OPTION(frames.buttonSounds.back),
      LF_OPTION(frames.buttonSounds.instFrame),
      LF_OPTION(frames.buttonSounds.menu),
      LF_OPTION(frames.earnButtonSound.name),
      LF_OPTION(frames.earnButtonSound.first),
      LF_OPTION(frames.popupSetsLanguage),
      LF_OPTION(frames.congRemovesInput),
      LF_OPTION(frames.removelKeepsSlotHover),
      LF_OPTION(frames.gameFrameStartsMusic),
      LF_OPTION(frames.coinRefreshDelayMs),
      LF_OPTION(save.check),
      LF_OPTION(save.checkAlone),
      LF_OPTION(clock.pauseStyle),
      LF_OPTION(clock.writesSaved),
      LF_OPTION(clock.stopsAtCong),
      LF_OPTION(clock.callsTimerFun),
      LF_OPTION(clock.pauseKeepsTutorialMarks),
      LF_OPTION(clock.pauseSound),
      LF_OPTION(clock.scoreLeastSeconds),
      LF_OPTION(sounds.musicVolume),
      LF_OPTION(sounds.music),
      LF_OPTION(sounds.musicSwitch),
      LF_OPTION(sounds.playsound1Switch),
      LF_OPTION(sounds.glowSoundsOwnChannel),
      LF_OPTION(sounds.levelsoundStopsAll),
      LF_OPTION(sounds.startStopsSounds),
      LF_OPTION(sounds.langButtonSound),
      LF_OPTION(sounds.arrowIsShellClick),
      LF_OPTION(sounds.buttonsClearHints),
      LF_OPTION(sounds.effectCutsPrevious),
      LF_OPTION(progress.steps),
      LF_OPTION(progress.frameOffset),
      LF_OPTION(progress.fullFlag),
      LF_OPTION(progress.fullCount),
      LF_OPTION(progress.end),
      LF_OPTION(tasks.list),
      LF_OPTION(tasks.buttonName),
      LF_OPTION(tasks.endLabel),
      LF_OPTION(tasks.endCheckAtStart),
      LF_OPTION(tasks.buttonRemembersClose),
      LF_OPTION(tasks.opensAtFirstStart),
      LF_OPTION(tasks.closeSound),
      LF_OPTION(tasks.hiddenMissions),
      LF_OPTION(tasks.buttonShowsDone),
      LF_OPTION(tasks.panelTurnsInputOn),
      LF_OPTION(hints.buttonSound.name),
      LF_OPTION(hints.buttonSound.first),
      LF_OPTION(hints.closeSound),
      LF_OPTION(hints.handPaths),
      LF_OPTION(hints.buttonWhen),
      LF_OPTION(hints.freeWhen),
      LF_OPTION(hints.glowNeedsHolder),
      LF_OPTION(hints.onePerRequest),
      LF_OPTION(hints.listSeenCloseUps),
      LF_OPTION(hints.scrollArrowByFourthArea),
      LF_OPTION(hints.wayBackShowsItem),
      LF_OPTION(hints.wayBackSetsBack),
      LF_OPTION(hints.cardHidesMessage),
      LF_OPTION(hints.pointerGlowDelayMs),
      LF_OPTION(hints.pointerResetsHintKind),
      LF_OPTION(hints.backMarkInnerFrame),
      LF_OPTION(hints.handTurnsInputOff),
      LF_OPTION(hints.tutorialLimitsKinds),
      LF_OPTION(hints.backGlowFrame),
      LF_OPTION(hints.resetHidesHolders),
      LF_OPTION(hints.slotGlowAfterHand),
      LF_OPTION(hints.handOnlyViews),
      LF_OPTION(skips.puzzles),
      LF_OPTION(skips.walkthroughLink),
  };
  return all;
}

#undef LF_OPTION

// Options no level sets that stay, each for the engine test that shows its variant.
const std::map<std::string, std::string> kKeptForEngineTests = {};

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The body of `struct name { ... }` in `src`, or "".
std::string structBody(const std::string& src, const std::string& name) {
  size_t at = src.find("struct " + name + " {");
  if (at == std::string::npos) return "";
  size_t open = src.find('{', at);
  int depth = 0;
  for (size_t i = open; i < src.size(); ++i) {
    depth += src[i] == '{' ? 1 : src[i] == '}' ? -1 : 0;
    if (depth == 0) return src.substr(open + 1, i - open - 1);
  }
  return "";
}

// The data members of a struct body, (type, name), in their order: the lines at its own depth
// that declare a value (nested types, functions and comments passed over).
std::vector<std::pair<std::string, std::string>> members(const std::string& body) {
  static const std::regex member(
      R"(^\s*(?:const\s+)?([\w:]+(?:<.*>)?\s*\*?)\s*\b(\w+)\s*(=|\{|;))");
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream lines(body);
  int depth = 0;
  for (std::string line; std::getline(lines, line);) {
    std::string code = line.substr(0, line.find("//"));
    std::smatch m;
    bool declaration = code.find('(') == std::string::npos &&
                       !std::regex_search(code, std::regex(R"(^\s*(struct|enum)\b)"));
    if (depth == 0 && declaration && std::regex_search(code, m, member))
      out.emplace_back(std::regex_replace(m[1].str(), std::regex(R"(\s+$)"), ""), m[2].str());
    for (char c : code) depth += c == '{' ? 1 : c == '}' ? -1 : 0;
  }
  return out;
}

// Every option path the header declares: each field of each group of `EngineOptions`, the
// fields of the setting structs one by one.
std::vector<std::string> declaredOptions() {
  const std::string src = readFile(std::string(LF_SOURCE_DIR) + "/engine/options.h");
  const std::set<std::string> settings = {"StartRoutine", "ButtonSounds", "ButtonSound", "Marker"};
  std::vector<std::string> out;
  for (const auto& [groupType, group] : members(structBody(src, "EngineOptions")))
    for (const auto& [type, name] : members(structBody(src, groupType))) {
      if (!settings.count(type)) {
        out.push_back(group + "." + name);
        continue;
      }
      for (const auto& sub : members(structBody(src, type)))
        out.push_back(group + "." + name + "." + sub.second);
    }
  return out;
}

std::vector<const ShippedLevel*> builtLevels() {
  std::vector<const ShippedLevel*> out;
  for (const ShippedLevel& l : shippedLevels()) out.push_back(&l);
  for (const ShippedLevel& l : inProgressLevels()) out.push_back(&l);
  return out;
}

// The levels whose options differ from the defaults in `f`, as "1, 2, 5–7" ("—": none).
std::string setBy(const Field& f, const std::vector<std::pair<int, EngineOptions>>& levels) {
  const EngineOptions defaults;
  std::vector<int> numbers;
  for (const auto& [level, options] : levels)
    if (!f.same(options, defaults)) numbers.push_back(level);
  std::sort(numbers.begin(), numbers.end());
  std::string s;
  for (size_t i = 0; i < numbers.size();) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    s += (s.empty() ? "" : ", ") + std::to_string(numbers[i]);
    if (j > i) s += (j == i + 1 ? ", " : "–") + std::to_string(numbers[j]);
    i = j + 1;
  }
  return s.empty() ? "—" : s;
}

std::vector<std::pair<int, EngineOptions>> levelOptions() {
  std::vector<std::pair<int, EngineOptions>> out;
  for (const ShippedLevel* l : builtLevels()) {
    EXPECT_NE(l->options, nullptr) << "level " << l->level;
    if (l->options) out.emplace_back(l->level, l->options());
  }
  return out;
}

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  size_t e = s.find_last_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}
std::string unquoted(const std::string& s) {
  return s.size() >= 2 && s.front() == '`' && s.back() == '`' ? s.substr(1, s.size() - 2) : s;
}

struct Row {
  std::string defaults, levels;
  int line = 0;
};

// The option table of engine/README.md by option path; `order` is the paths as the rows stand.
std::map<std::string, Row> readmeRows(std::vector<std::string>& order) {
  std::istringstream lines(readFile(std::string(LF_SOURCE_DIR) + "/engine/README.md"));
  std::map<std::string, Row> out;
  bool inTable = false;
  std::string group;
  int n = 0;
  for (std::string line; std::getline(lines, line);) {
    ++n;
    if (line.rfind("| group | option | default | levels |", 0) == 0) {
      inTable = true;
      continue;
    }
    if (!inTable || line.rfind("|---", 0) == 0) continue;
    if (line.empty() || line[0] != '|') {
      if (!out.empty()) break;
      continue;
    }
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream parts(line.substr(1));
    while (std::getline(parts, cell, '|')) cells.push_back(trimmed(cell));
    if (cells.size() < 4) continue;
    if (!cells[0].empty()) group = unquoted(cells[0]);
    std::string path = group + "." + unquoted(cells[1]);
    order.push_back(path);
    out[path] = {cells[2], cells[3], n};
  }
  return out;
}

TEST(levels_options, every_field_of_the_header_is_listed_here) {
  std::set<std::string> listed;
  for (const Field& f : fields()) listed.insert(f.path);
  const std::vector<std::string> declared = declaredOptions();
  ASSERT_GT(declared.size(), 20U) << "engine/options.h was not read";
  for (const std::string& path : declared)
    EXPECT_TRUE(listed.count(path))
        << path << " is declared in engine/options.h; list it in fields()";
  std::set<std::string> known(declared.begin(), declared.end());
  for (const std::string& path : listed)
    EXPECT_TRUE(known.count(path)) << path << " is no longer declared in engine/options.h";
}

TEST(levels_options, the_readme_table_shows_every_option_its_default_and_the_levels_that_set_it) {
  const auto levels = levelOptions();
  ASSERT_FALSE(levels.empty());
  std::vector<std::string> order;
  const std::map<std::string, Row> table = readmeRows(order);
  ASSERT_FALSE(table.empty()) << "engine/README.md has no table headed "
                                 "\"| group | option | default | levels | what it changes |\"";
  const EngineOptions defaults;
  std::set<std::string> known;
  std::string wanted;  // the table's first columns as the code has them, for a failure
  bool same = true;
  for (const Field& f : fields()) {
    known.insert(f.path);
    const std::string group = f.path.substr(0, f.path.find('.'));
    const std::string option = f.path.substr(f.path.find('.') + 1);
    const std::string row = "| `" + group + "` | `" + option + "` | " + f.show(defaults) + " | " +
                            setBy(f, levels) + " |";
    wanted += row + "\n";
    auto it = table.find(f.path);
    if (it == table.end()) {
      ADD_FAILURE() << "no row for " << f.path << ": " << row;
      same = false;
      continue;
    }
    if (it->second.defaults != f.show(defaults) || it->second.levels != setBy(f, levels)) {
      ADD_FAILURE() << "engine/README.md:" << it->second.line << " " << f.path << " says default "
                    << it->second.defaults << ", levels " << it->second.levels
                    << "; the code: " << row;
      same = false;
    }
  }
  for (const std::string& path : order)
    if (!known.count(path)) {
      ADD_FAILURE() << "engine/README.md:" << table.at(path).line << " " << path
                    << " is no option of EngineOptions";
      same = false;
    }
  if (!same) ADD_FAILURE() << "the table's first four columns as the code has them:\n" << wanted;
}

TEST(levels_options, every_option_is_set_by_a_level) {
  const auto levels = levelOptions();
  ASSERT_FALSE(levels.empty());
  for (const Field& f : fields()) {
    if (setBy(f, levels) != "—") {
      EXPECT_FALSE(kKeptForEngineTests.count(f.path))
          << f.path << " is set by a level now: drop it from kKeptForEngineTests";
      continue;
    }
    EXPECT_TRUE(kKeptForEngineTests.count(f.path))
        << f.path << " is set by no level: remove it with the code it guards";
  }
}

}  // namespace
}  // namespace lf::levels
