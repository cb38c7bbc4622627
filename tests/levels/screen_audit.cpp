/*
 * Plays a walkthrough to its end and holds the rules of an audit against the distinct screens it
 * shows. After each command walkScreens passes over the moments the audit does not want, reads the
 * captions into a Screen, drops a screen whose key was met before and hands the rest to the rules,
 * once or once per language. Faults gather in a WalkedFaults, which expectClean turns into test
 * failures. The first reading error ends the checks, though the walkthrough is still played out.
 */
#include "tests/levels/screen_audit.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/game_mc.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"

namespace lf::leveltest {
namespace {

// Reads the screen drawn now into `s` as the audit asks; "" or why it cannot be read.
std::string read(const ScreenAudit& audit, Screen& s) {
  // Without captions the lists stay empty, so every screen has the same default key and only the
  // first is judged, unless the audit brings a key of its own.
  if (!audit.captions) return "";
  s.clips.clear();
  s.lines.clear();
  s.texts.clear();
  return s.host.snapshots().captions(s.host.stage(), s.clips, &s.lines,
                                     audit.texts ? &s.texts : nullptr);
}

}  // namespace

WalkedFaults walkScreens(Walkthrough& w, const ScreenAudit& audit) {
  WalkedFaults out;
  std::set<std::string> seen;
  w.afterEachCommand([&](const std::string& where) {
    if (!out.error.empty()) return;
    LevelHost& host = w.host();
    // Runs ahead of the filters below, so these checks also cover commands whose screen is passed
    // over or already seen.
    if (audit.eachCommand)
      for (auto& f : audit.eachCommand(host)) out.faults.emplace(std::move(f), where);
    const bool stepped =
        where.find(" advance") != std::string::npos || where.find(" wait") != std::string::npos;
    if (audit.afterFrames && !stepped) return;
    const bool hosted = host.hosted();
    if (audit.hostedOnly && !hosted) return;
    if (audit.passOver && audit.passOver(host)) return;
    Screen s{.host = host, .view = hosted ? host.label() : ""};
    out.error = read(audit, s);
    if (!out.error.empty()) return;
    // The key is taken in the language being played, before any switch, so a screen met again is
    // skipped for all languages at once.
    if (!seen.insert(audit.key ? audit.key(s) : s.lines).second) return;
    ++out.screens;
    auto apply = [&](const std::string& language) {
      for (const ScreenRule& rule : audit.rules)
        for (auto& f : rule(s))
          out.faults.emplace(language.empty() ? std::move(f) : language + ": " + f, where);
    };
    if (!audit.everyLanguage) {
      apply("");
      return;
    }
    inEachLanguage(host.asShell()->sh(), [&](int n) {
      // After an error the remaining languages are still gone through, unread, so that
      // inEachLanguage can put the first one back.
      if (!out.error.empty()) return;
      s.language = n;
      out.error = read(audit, s);
      // Languages count from 1 and the table from 0: language 1 is kLanguages[0].
      if (out.error.empty()) apply(shell::tables::kLanguages[static_cast<size_t>(n - 1)]);
    });
  });
  w.playRest();
  // The callback holds references to this call's locals, so it must be off the walkthrough before
  // they go.
  w.afterEachCommand(nullptr);
  return out;
}

Screen screenNow(LevelHost& host, bool texts) {
  Screen s{.host = host, .view = host.hosted() ? host.label() : ""};
  EXPECT_EQ(read({.texts = texts}, s), "");
  return s;
}

std::string WalkedFaults::listed() const {
  std::string list;
  for (const auto& [f, where] : faults) list += "  " + where + ": " + f + "\n";
  return list;
}

void expectClean(const WalkedFaults& walked) {
  EXPECT_EQ(walked.error, "");
  // A walk that showed fewer than two screens would pass with next to nothing checked.
  EXPECT_GT(walked.screens, 1u) << "the walkthrough showed the audit one screen or none";
  EXPECT_TRUE(walked.faults.empty())
      << walked.faults.size() << " faults on " << walked.screens << " screens:\n"
      << walked.listed();
}

ScreenRule inTheView(
    std::function<std::vector<std::string>(engine::GameMc&, const std::vector<ScreenCaption>&)>
        rule) {
  return [rule = std::move(rule)](const Screen& s) {
    std::vector<std::string> out;
    for (auto& f : rule(s.host.logic(), s.clips)) out.push_back(s.view + ": " + f);
    return out;
  };
}

// Positions are not in the key: a clip that only moved makes no new screen.
std::string byPathAndText(const Screen& s) {
  std::string key;
  for (const auto& c : s.clips) key += c.path + "\t" + c.text + "\n";
  return key;
}

std::string byPathTextAndLeft(const Screen& s) {
  std::string key;
  for (const auto& c : s.clips) key += c.path + "\t" + c.text + "\t" + c.left + "\n";
  return key;
}

void inEachLanguage(shell::Shell& sh, const std::function<void(int)>& f) {
  const std::string before = sh.languge;
  for (int n = 1; n <= shell::texts::kLanguageCount; ++n) {
    speakLanguage(sh, n);
    f(n);
  }
  speakLanguage(sh, before);
  shell::screens::relabelItemNames(sh);
}

// Climbs from the press target to the first listening ancestor. At the logic clip the climb ends:
// there a press counts only if the target's name is a view's label, a room alias or an extra scene
// name.
bool takesAPress(const DisplayObject& o) {
  const DisplayObject* target = &pressTargetOf(o);
  if (!target->mouseEnabled()) return false;
  for (const DisplayObject* p = target; p; p = p->parent()) {
    if (auto logic = dynamic_cast<const engine::GameMc*>(p)) {
      const std::string& name = target->name();
      const auto& nav = logic->options().nav;
      return listensForPresses(*logic) &&
             (logic->hasLabel(name) || nav.roomAliases.count(name) > 0 ||
              nav.extraSceneNames.count(name) > 0);
    }
    if (listensForPresses(*p)) return true;
  }
  return false;
}

// The centre and four points just inside the corners, set in by 4 or by a quarter of a smaller
// side. A box of 100 by 8 at the origin gives insets 4 and 2, so its first corner point is (4, 2).
std::array<Point, 5> dropProbes(const Rect& b) {
  const double ix = std::min(4.0, b.width / 4), iy = std::min(4.0, b.height / 4);
  return {b.center(), Point{b.x + ix, b.y + iy}, Point{b.x + b.width - ix, b.y + iy},
          Point{b.x + ix, b.y + b.height - iy}, Point{b.x + b.width - ix, b.y + b.height - iy}};
}

// Starts at the parent, so the logic clip does not count as inside itself.
bool inTheLevel(const DisplayObject& o) {
  for (const DisplayObject* p = o.parent(); p; p = p->parent())
    if (dynamic_cast<const engine::GameMc*>(p)) return true;
  return false;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

}  // namespace lf::leveltest
