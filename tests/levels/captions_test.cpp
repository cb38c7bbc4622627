// What a player reads on every screen that the walkthroughs reach, from the map through each
// level to its end, hint panels included: every clip that takes taps says what it is in
// player's words (never its instance or symbol name, never nothing), no two captions lie over
// each other, and no caption lies over a close button that is not its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/shipped.h"
#include "platform/display/draw.h"
#include "tests/levels/caption_cover_audit.h"
#include "shell/frame/shell.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool overlap(const Rect& a, const Rect& b) {
  constexpr double e = 0.5;  // shared edges do not count
  return a.x + e < b.x + b.width && b.x + e < a.x + a.width && a.y + e < b.y + b.height &&
         b.y + e < a.y + a.height;
}

// `inner` is `outer` or lies inside it.
bool within(const std::string& inner, const std::string& outer) {
  return inner == outer || inner.rfind(outer + ".", 0) == 0;
}

// A clip whose words are its instance or symbol name.
bool saysItsName(const ScreenCaption& c) {
  const std::string text = lower(c.text);
  return !c.text.empty() && (text == lower(c.name) || text == lower(c.symbol));
}

// What is wrong with the captions of one screen, one line per fault. `translated` holds the
// clips whose words are a title of the player's language that happens to match the clip's name
// (the dog captioned "dog"): they read the title in another language, so they are no name.
std::vector<std::string> faultsOf(const std::vector<ScreenCaption>& clips,
                                  const std::set<std::string>& translated = {}) {
  std::vector<std::string> out;
  std::vector<const ScreenCaption*> drawn, closes;
  for (const auto& c : clips) {
    if (!c.text.empty()) drawn.push_back(&c);
    if (c.role == "close" && c.tappable) closes.push_back(&c);
    if (saysItsName(c) && !translated.count(c.path))
      out.push_back(c.path + ": captioned with its name \"" + c.text + "\"");
    const bool sized = c.bounds.width >= 1 && c.bounds.height >= 1;
    if (c.tappable && sized && c.text.empty() && c.role != "backdrop" && !c.textOver &&
        !c.covered && c.left != "off the stage")
      out.push_back(c.path + ": takes taps and says nothing (" +
                    (c.left.empty() ? std::string("no title") : c.left) + ")");
  }
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t k = i + 1; k < drawn.size(); ++k)
      if (overlap(drawn[i]->rect, drawn[k]->rect))
        out.push_back("\"" + drawn[i]->text + "\" (" + drawn[i]->path + ") overlaps \"" +
                      drawn[k]->text + "\" (" + drawn[k]->path + ")");
  for (const auto* c : drawn)
    for (const auto* x : closes)
      if (!within(c->path, x->path) && overlap(c->rect, x->bounds))
        out.push_back("\"" + c->text + "\" (" + c->path + ") lies over the close button " +
                      x->path);
  return out;
}

TEST(levels_captions, a_table_of_faulty_screens_is_caught) {
  auto clip = [](std::string path, std::string role, std::string text, Rect bounds,
                 Rect rect = {}) {
    ScreenCaption c;
    c.path = path;
    c.name = path.substr(path.rfind('.') + 1);
    c.symbol = "Hotspot2";
    c.role = role;
    c.tappable = true;
    c.bounds = bounds;
    c.text = text;
    c.rect = rect;
    return c;
  };
  struct Case {
    const char* what;
    std::vector<ScreenCaption> clips;
    size_t faults;
  };
  const Rect box{0, 0, 90, 80};
  const std::vector<Case> cases = {
      {"a titled spot", {clip("stage.root.zoom8", "look", "battery box", box, {10, 30, 70, 14})}, 0},
      {"an instance name", {clip("stage.root.zoom8", "look", "zoom8", box, {10, 30, 70, 14})}, 1},
      {"a symbol name", {clip("stage.root.zoom8", "look", "hotspot2", box, {10, 30, 70, 14})}, 1},
      {"nothing on a tappable clip", {clip("stage.root.zoom8", "look", "", box)}, 1},
      {"nothing on the room", {clip("stage.root.gameMc", "backdrop", "", {0, 0, 800, 480})}, 0},
      {"two captions on each other",
       {clip("stage.root.a", "look", "shelf", box, {10, 30, 70, 14}),
        clip("stage.root.b", "look", "box", {40, 0, 90, 80}, {50, 30, 40, 14})},
       1},
      {"a caption over a panel's close button",
       {clip("stage.root.panel.btnClose", "close", "\u2715", {300, 0, 40, 40}, {310, 10, 20, 14}),
        clip("stage.root.spot", "look", "drawer", {200, 0, 200, 80}, {280, 30, 40, 14})},
       1},
      {"the close button's own words",
       {clip("stage.root.panel.btnClose", "close", "\u2715 Close", {300, 0, 80, 40},
             {305, 10, 70, 14})},
       0},
  };
  for (const auto& c : cases) EXPECT_EQ(faultsOf(c.clips).size(), c.faults) << c.what;
}

// The map's gift box and daily bonus keep clear of "News" and of the close button of the
// language panel that opens over the map.
TEST(levels_captions, the_map_with_its_language_panel_open) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  ASSERT_TRUE(w.host().run("wait-label root lang 20000\ntap root.Titlecontinue\n"
                           "wait-label root gameselection 2000\nadvance 500\n"))
      << w.host().error();
  auto clipAt = [](const std::vector<ScreenCaption>& clips, const std::string& path) {
    for (const auto& c : clips)
      if (c.path == path) return c;
    ADD_FAILURE() << "no clip " << path;
    return ScreenCaption{};
  };
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  EXPECT_EQ(faultsOf(clips), std::vector<std::string>{});
  const Rect news = clipAt(clips, "stage.root.titlemove.Titlepanel.news_btn").bounds;
  for (const char* p : {"stage.root.mcGiftBox", "stage.root.bonus"})
    EXPECT_FALSE(overlap(clipAt(clips, p).bounds, news)) << p << " lies on News";
  auto panel = w.host().asShell()->sh().clip("languagePanel");
  ASSERT_TRUE(panel);
  panel->setVisible(true);
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  EXPECT_EQ(faultsOf(clips), std::vector<std::string>{});
  const Rect close = clipAt(clips, "stage.root.languagePanel.mcClose").bounds;
  for (const char* p : {"stage.root.mcGiftBox", "stage.root.bonus"})
    EXPECT_FALSE(overlap(clipAt(clips, p).bounds, close)) << p << " lies on the panel's close";
}

class WalkedScreens : public ::testing::TestWithParam<int> {};

TEST_P(WalkedScreens, every_caption_says_what_a_player_needs) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  const int level = GetParam();
  Walkthrough w(level, HostKind::Shell);
  w.setHints(true);
  std::map<std::string, std::string> faults;  // fault -> where it was first seen
  std::set<std::string> seen;                 // the screens checked already
  int screens = 0;
  std::string error;
  w.afterEachCommand([&](const std::string& where) {
    std::vector<ScreenCaption> clips;
    std::string lines;
    error = w.host().snapshots().captions(w.host().stage(), clips, &lines);
    if (!error.empty()) return;
    std::string key;
    for (const auto& c : clips) key += c.path + "\t" + c.text + "\t" + c.left + "\n";
    if (!seen.insert(key).second) return;
    ++screens;
    // A caption that reads like its clip's name is a title only if another language reads it
    // otherwise; the walkthrough plays in English, so German tells.
    std::set<std::string> translated;
    std::map<std::string, std::string> named;
    for (const auto& c : clips)
      if (saysItsName(c)) named.emplace(c.path, c.text);
    if (!named.empty() && w.host().asShell()) {
      shell::Shell& sh = w.host().asShell()->sh();
      const std::string before = sh.languge;
      speakLanguage(sh, "german");
      std::vector<ScreenCaption> other;
      error = w.host().snapshots().captions(w.host().stage(), other);
      for (const auto& c : other)
        if (named.count(c.path) && !c.text.empty() && c.text != named[c.path])
          translated.insert(c.path);
      speakLanguage(sh, before);
      if (!error.empty()) return;
    }
    for (auto& f : faultsOf(clips, translated)) faults.emplace(std::move(f), where);
    for (auto& f : coveredWordsFaults(clips, buildDrawList(w.host().stage()))) {
      const std::string path = f.substr(0, f.find(':'));
      if (!kCoveredWordsNotMended.count({level, path})) faults.emplace(std::move(f), where);
    }
  });
  w.playRest();
  ASSERT_EQ(error, "");
  EXPECT_GT(screens, 1);
  std::string list;
  for (const auto& [f, where] : faults) list += "  " + where + ": " + f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults on " << screens << " screens:\n"
                              << list;
}

INSTANTIATE_TEST_SUITE_P(levels_captions, WalkedScreens,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

}  // namespace
}  // namespace lf::leveltest
