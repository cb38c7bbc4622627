// What a player must be shown, in each of the 25 languages: every panel of the shell opened
// over the map, and every screen the walkthroughs reach. A view fails on
//  - a text field of a language clip that is shown empty,
//  - a caption left out or drawn outside its clip or the stage,
//  - a frame badge on a clip that is no wheel, dial, counter or meter, and a wheel, dial,
//    counter or meter at rest without its badge,
//  - a close-up's way back that does not say "Back", a place for an item titled only so,
//  - two captions with the same words on different things,
//  - a clip that takes taps or items and says nothing,
//  - a button, a thing to tap or a close-up's spot that takes no press, and "try the code" on
//    what tests no code,
//  - a panel of the shell that the last step opened lying under another shown clip of the
//    shell (a control of it covered),
//  - a control that shows, with its caption left out because something opaque covers it,
//  - a title numbered as if a same-titled clip hidden under something opaque, of another clip
//    of the root (the shell's under the level), were drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/boards.h"
#include "engine/code_lock.h"
#include "engine/game_mc.h"
#include "engine/hint_lists.h"
#include "engine/scenes.h"
#include "engine/sequences.h"
#include "levels/shipped.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "tests/levels/answers_audit.h"
#include "tests/levels/screen_audit.h"
#include "tests/levels/walkthrough.h"
#include "tests/levels/words_audit.h"

namespace lf::leveltest {
namespace {

constexpr double kStageW = 800, kStageH = 480;

bool inside(const Rect& in, const Rect& out) {
  constexpr double e = 0.5;
  return in.x + e >= out.x && in.y + e >= out.y && in.x + in.width <= out.x + out.width + e &&
         in.y + in.height <= out.y + out.height + e;
}

// `inner` is `outer` or lies inside it.
bool within(const std::string& inner, const std::string& outer) {
  return inner == outer || inner.rfind(outer + ".", 0) == 0;
}

// Whether the words hold a letter or a digit, not only marks and arrows ("▲", "✕").
bool hasWords(const std::string& text) {
  for (unsigned char ch : text)
    if (std::isalnum(ch)) return true;
  // Past ASCII: a letter of another script, unless the text is only arrows, shapes and
  // symbols (U+2000 to U+2BFF, three bytes from 0xE2 0x80 to 0xE2 0xAF).
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80 || (b & 0xC0) == 0x80) continue;
    if (b == 0xE2 && i + 1 < text.size() &&
        static_cast<unsigned char>(text[i + 1]) <= 0xAF)
      continue;
    return true;
  }
  return false;
}

// The text fields of language clips that are shown with no text.
void emptyTexts(const DisplayObject& o, bool shown, std::vector<std::string>& out) {
  shown = shown && o.visible() && o.alpha() > 0.05;
  if (!shown) return;
  if (auto field = dynamic_cast<const TextField*>(&o)) {
    // ("num" is a price line's number, which the panel's own flow writes as it opens it.)
    if (field->text().empty() && field->name() != "num" &&
        dynamic_cast<const shell::texts::TextClip*>(o.parent()))
      out.push_back(pathOf(o) + ": an empty text on a shown panel");
    return;
  }
  if (auto box = o.asContainer())
    for (const auto& c : box->children()) emptyTexts(*c, shown, out);
}

// Why a caption that was left out does not count: its clip's own text says what it is, a
// panel drawn over it hides it, or it is turned.
bool leftOutForGood(const ScreenCaption& c) {
  return c.textOver || c.covered || c.left == "turned" || c.left == "no title";
}

// The levels' own dials, counters and meters (outside the engine's kinds): the symbol of the
// clip that holds one, and its instance name.
struct OwnReading {
  const char* holder;
  const char* name;
};
constexpr OwnReading kOwnReadings[] = {
    {"asdkcopy_381", "m1"},  // level 1: the TV's progress of its button sequence
    {"hghcopy_24", "loadMc"},  // level 12: how many counters stand on their targets
    {"Symbol5_38", "n1"},    {"Symbol5_38", "n2"}, {"Symbol5_38", "n3"},  // level 20: the exit dials
};

// Whether a player reads the clip by the frame it rests on: a code lock's wheel, a sequence's
// meter, or one of the levels' own dials, counters and meters.
bool readByFrame(const DisplayObject& o) {
  const DisplayObjectContainer* holder = o.parent();
  if (!holder) return false;
  if (auto lock = dynamic_cast<const engine::CodeLock*>(holder)) {
    const engine::CodeLockRow& row = lock->row();
    for (int k = 1; k <= row.wheels(); ++k)
      if (o.name() == row.wheelName(k)) return true;
    if (row.front)
      for (size_t k = 1; k <= row.front->code.size(); ++k)
        if (o.name() == row.front->wheel + std::to_string(k)) return true;
  }
  if (auto seq = dynamic_cast<const engine::SequenceLock*>(holder))
    if (!seq->row().indicator.onLogic && o.name() == seq->row().indicator.child) return true;
  // A sequence's meter may stand on the logic clip, beside the sequence.
  if (dynamic_cast<const engine::GameMc*>(holder))
    for (const auto& c : holder->children())
      if (auto seq = dynamic_cast<const engine::SequenceLock*>(c.get()))
        if (seq->row().indicator.onLogic && o.name() == seq->row().indicator.child) return true;
  for (const OwnReading& r : kOwnReadings)
    if (holder->symbolName() == r.holder && o.name() == r.name) return true;
  return false;
}

// The levels' own controls that test a code (outside the engine's locks): the symbol of the
// clip that holds one, and its instance name.
constexpr OwnReading kOwnCodeTests[] = {
    {"Symbol1copy4_139", "ok"},  // level 2: the keypad's OK key
};

// Whether the clip tests a code when tapped, as it stands: a code lock's body that tests on a
// tap, or one of the levels' own such controls.
bool testsACode(const DisplayObject& o) {
  const DisplayObjectContainer* holder = o.parent();
  if (!holder || !o.hasEventListener(ev::Click)) return false;
  if (auto lock = dynamic_cast<const engine::CodeLock*>(holder))
    return !lock->row().body.empty() && o.name() == lock->row().body &&
           lock->row().test != engine::CodeLockRow::Test::EachTurn;
  for (const OwnReading& r : kOwnCodeTests)
    if (holder->symbolName() == r.holder && o.name() == r.name) return true;
  return false;
}

// A caption says what its clip does: a button, a thing to tap or a close-up's spot acts on a
// press, and "try the code" stands only on what tests the code.
void pressFaults(const Stage& stage, const std::vector<ScreenCaption>& clips,
                 const std::string& view, std::vector<std::string>& out) {
  // The game-start frame, passed on the way into play, hooks the level's controls as it runs.
  if (view == "game") return;
  const std::string tryCode = stage.translate("try the code");
  // While the level's task panel is up, only the panel takes presses.
  std::string panel;
  for (const auto& c : clips)
    if (c.name == "taskcompl") panel = c.path;
  for (const auto& c : clips) {
    if (c.text.empty() || !c.object || c.covered || c.game) continue;
    const bool acts = c.role == "button" || c.role == "object" || c.role == "look";
    const bool inPlay = panel.empty() || within(c.path, panel);
    if (acts && inPlay && !takesAPress(*c.object))
      out.push_back(c.path + ": \"" + c.text + "\" (" + c.role + ") takes no press");
    // (by its title: the words drawn may be numbered or shortened)
    if (stage.translate(c.object->title()) == tryCode && !testsACode(*c.object))
      out.push_back(c.path + ": \"" + tryCode + "\" on what tests no code");
  }
}

// A control that shows beside what covers its words, with room there for words: a box a
// player sees and can tap, that says nothing. (A sliver beside a panel shows no control.)
void coveredCaptions(const std::vector<ScreenCaption>& clips, std::vector<std::string>& out) {
  for (const auto& c : clips) {
    const bool control = (c.tappable && c.role != "backdrop") || c.role == "drop";
    const bool shown = !c.hidden && c.uncovered.width >= 30 && c.uncovered.height >= 16;
    if (control && c.covered && shown && c.text.empty())
      out.push_back(c.path + ": shown, and its caption is " + c.left);
  }
}

// The clip of the root that holds a clip ("stage.root.MC1", the level; a panel of the shell):
// within one, a thing's number is its place among the things of its title there, drawn or not.
std::string scopeOf(const std::string& path) {
  size_t at = 0;
  for (int dots = 0; dots < 3 && at != std::string::npos; ++dots) at = path.find('.', at + 1);
  return path.substr(0, at);
}

// Same-titled things of different clips of the root are numbered among what is drawn: a clip
// of the title that lies wholly under something opaque and in another of them (the shell's
// button under a level) counts for nothing. A number shown on the one drawn thing of its title,
// or above the count of those drawn, counted it.
void numberingOfHidden(const std::vector<ScreenCaption>& clips, std::vector<std::string>& out) {
  std::map<std::string, std::vector<const ScreenCaption*>> drawn, hidden;
  for (const auto& c : clips) {
    if (c.title.empty() || c.game) continue;
    (c.hidden ? hidden : drawn)[c.title].push_back(&c);
  }
  for (const auto& [title, under] : hidden) {
    auto it = drawn.find(title);
    if (it == drawn.end()) continue;
    for (const ScreenCaption* c : it->second) {
      const ScreenCaption* other = nullptr;
      for (const ScreenCaption* u : under)
        if (scopeOf(u->path) != scopeOf(c->path)) other = u;
      if (other && c->number > 0 &&
          (it->second.size() == 1 || static_cast<size_t>(c->number) > it->second.size()))
        out.push_back(c->path + ": \"" + title + " " + std::to_string(c->number) +
                      "\" is numbered counting " + other->path + ", which is not drawn");
    }
  }
}

// Everything wrong with the view as it is drawn now, one line each. `view` is the level's
// current label ("" when no level is shown).
std::vector<std::string> auditOf(const Stage& stage, const std::vector<ScreenCaption>& clips,
                                 const std::string& view = "",
                                 const std::vector<ScreenText>& texts = {},
                                 bool wordRules = false) {
  std::vector<std::string> out;
  // Words over words and captions shortened unreadably (words_audit.h): the shell's panels.
  if (wordRules) wordsFaults(stage, clips, texts, out);
  emptyTexts(stage, true, out);
  const Rect stageBox{0, 0, kStageW, kStageH};
  for (const auto& c : clips) {
    // A clip off the stage, or all but a sliver of it (a strip slot scrolled away), shows
    // nothing to anyone.
    const double shownW = std::min(c.bounds.x + c.bounds.width, kStageW) - std::max(c.bounds.x, 0.0);
    const double shownH = std::min(c.bounds.y + c.bounds.height, kStageH) - std::max(c.bounds.y, 0.0);
    const bool cutByEdge = shownW < c.bounds.width - 0.5 || shownH < c.bounds.height - 0.5;
    if (shownW <= 0 || shownH <= 0 || (cutByEdge && (shownW < 12 || shownH < 12))) continue;
    if (c.left == "off the stage") continue;
    const bool sized = c.bounds.width >= 1 && c.bounds.height >= 1;
    // (a picture of a thing too small for any word, taking no taps, may go without)
    const bool roomy = shownW >= 30 && shownH >= 16;
    const bool takes = (c.tappable && c.role != "backdrop") || c.role == "drop";
    if (c.text.empty() && !c.left.empty() && !leftOutForGood(c) && sized && (takes || roomy))
      out.push_back(c.path + ": its caption is left out (" + c.left + ")");
    if (!c.text.empty() && (!inside(c.rect, c.bounds) || !inside(c.rect, stageBox)))
      // (the message says where the words and the clip are)
      out.push_back(c.path + ": \"" + c.text + "\" runs outside its clip or the stage (" +
                    std::to_string(c.rect.x) + "," + std::to_string(c.rect.y) + " " +
                    std::to_string(c.rect.width) + "x" + std::to_string(c.rect.height) + " in " +
                    std::to_string(c.bounds.x) + "," + std::to_string(c.bounds.y) + " " +
                    std::to_string(c.bounds.width) + "x" + std::to_string(c.bounds.height) + ")");
    if (takes && sized && c.text.empty() && !c.textOver && !c.covered)
      out.push_back(c.path + ": takes " + (c.role == "drop" ? "items" : "taps") +
                    " and says nothing");
  }
  pressFaults(stage, clips, view, out);
  // The same words on two different things (one inside the other is one thing).
  std::map<std::string, const ScreenCaption*> byText;
  for (const auto& c : clips) {
    // The game's own words name a kind (two slots of one item, the two cards of a pair); a
    // mark with no word in it ("▲" over each wheel) is told apart by where it stands.
    if (c.text.empty() || c.game || !hasWords(c.text)) continue;
    auto [it, fresh] = byText.emplace(c.text, &c);
    if (fresh) continue;
    const ScreenCaption& first = *it->second;
    if (within(c.path, first.path) || within(first.path, c.path)) continue;
    // (two panels' close buttons are told apart by the panels they close)
    auto closes = [](const ScreenCaption& k) {
      return k.role == "close" || k.role == "confirm" || k.role == "back";
    };
    if (closes(c) && closes(first)) continue;
    out.push_back("\"" + c.text + "\" on both " + first.path + " and " + c.path);
  }
  // A place for an item says what it is ("fireplace"), not what it is for.
  const std::string generic = stage.translate("place for an item");
  for (const auto& c : clips)
    if (!c.text.empty() && c.text.rfind(generic, 0) == 0)
      out.push_back(c.path + ": titled \"" + c.text + "\", not by what it is");
  // A close-up's way back reads the same in every level.
  if (!view.empty() && !engine::isRoomLabel(view)) {
    const std::string back = stage.translate("Back");
    for (const auto& c : clips)
      if (c.name == "downbtn" && !c.text.empty() &&
          (c.role != "back" || c.text.find(back) == std::string::npos))
        out.push_back(c.path + ": a close-up's way back reads \"" + c.text + "\" (" + c.role +
                      "), not \"" + back + "\"");
  }
  // The Solution button says what it sells over its price, in every script.
  for (const auto& c : clips)
    if ((c.name == "walkthrough" || c.name == "walkthroughGame") && c.role == "button" &&
        c.text.empty() && !c.covered && !c.hidden && c.left != "off the stage")
      out.push_back(c.path + ": the Solution button shows its price alone (" + c.left + ")");
  coveredCaptions(clips, out);
  numberingOfHidden(clips, out);
  for (const DrawItem& item : buildDrawList(stage)) {
    if (item.kind != DrawItem::Kind::Clip) continue;
    const bool reads = readByFrame(*item.object);
    const auto* mc = dynamic_cast<const MovieClip*>(item.object);
    const bool atRest = mc && mc->totalFrames() > 1 && !mc->isPlaying() && !item.blank;
    if (reads && atRest && !item.readable)
      out.push_back(pathOf(*item.object) + ": read by its frame, and shows no badge");
    if (item.state == 0 || !item.readable) continue;
    if (!reads) out.push_back(pathOf(*item.object) + ": a frame badge on what is not read by it");
    // A wheel is tapped to turn it and read: a button of its own kind. A way out, a way on, a
    // close-up's spot, a place for an item or a picture is never read by its frame.
    const bool unread = item.role == Role::Close || item.role == Role::Confirm ||
                        item.role == Role::Back || item.role == Role::Go ||
                        item.role == Role::Look || item.role == Role::Drop ||
                        item.role == Role::Backdrop;
    if (unread) out.push_back(pathOf(*item.object) + ": a frame badge on a control or picture");
  }
  return out;
}

// ---- a panel that opens under another ----

// The instance names of the shell's panels shown now.
std::set<std::string> shownPanels(const shell::Shell& sh) {
  std::set<std::string> out;
  for (const auto& c : sh.children())
    if (c->visible() && shell::Shell::isPanel(c->name())) out.insert(c->name());
  return out;
}

// The panels the last step opened (shown now, not in `before`) that lie under another clip of
// the shell: a control of the panel (a clip that takes taps) whose middle something drawn after
// the panel, and not part of it, covers. A panel the same step opened later may cover it (the
// player meets them one over the other). One line per covered control.
std::vector<std::string> panelsOpenedUnder(const Stage& stage, const shell::Shell& sh,
                                           const std::set<std::string>& before) {
  const std::vector<DrawItem> items = buildDrawList(stage);
  // The clip of the shell that holds `o` (null outside the shell).
  auto shellClip = [&sh](const DisplayObject* o) -> const DisplayObject* {
    while (o && o->parent() != &sh) o = o->parent();
    return o;
  };
  std::vector<std::string> out;
  for (const auto& panel : sh.children()) {
    if (!panel->visible() || !shell::Shell::isPanel(panel->name()) || before.count(panel->name()))
      continue;
    std::vector<const DrawItem*> controls;
    size_t last = items.size();
    for (size_t i = 0; i < items.size(); ++i) {
      if (shellClip(items[i].object) != panel.get()) continue;
      last = i;
      if (items[i].kind == DrawItem::Kind::Clip && items[i].tappable) controls.push_back(&items[i]);
    }
    for (const DrawItem* control : controls) {
      const double mx = control->bounds.x + control->bounds.width / 2;
      const double my = control->bounds.y + control->bounds.height / 2;
      for (size_t i = last + 1; i < items.size(); ++i) {
        const DrawItem& over = items[i];
        const DisplayObject* holder = shellClip(over.object);
        if (!holder || over.blank || over.alpha < 0.05) continue;
        if (shell::Shell::isPanel(holder->name()) && !before.count(holder->name())) continue;
        const Rect& b = over.bounds;
        if (mx < b.x || my < b.y || mx > b.x + b.width || my > b.y + b.height) continue;
        out.push_back(pathOf(*control->object) + ": opened by the last step, under " +
                      pathOf(*holder));
        break;
      }
    }
  }
  return out;
}

// Audits the view in every language; faults go into `faults` with where they were seen first.
void auditEveryLanguage(LevelHost& host, shell::Shell& sh, const std::string& where,
                        std::map<std::string, std::string>& faults, std::string& error) {
  const std::string view = host.hosted() ? host.label() : "";
  inEachLanguage(sh, [&](int n) {
    if (!error.empty()) return;
    std::vector<ScreenCaption> clips;
    std::vector<ScreenText> texts;
    error = host.snapshots().captions(host.stage(), clips, nullptr, &texts);
    if (!error.empty()) return;
    for (auto& f : auditOf(host.stage(), clips, view, texts, /*wordRules=*/true))
      faults.emplace(std::string(shell::tables::kLanguages[static_cast<size_t>(n - 1)]) + ": " + f,
                     where);
  });
}

std::string listed(const std::map<std::string, std::string>& faults) {
  std::string list;
  for (const auto& [f, where] : faults) list += "  " + where + ": " + f + "\n";
  return list;
}

// The panels of the shell, each opened over the map on the frame it is read on.
struct Panel {
  const char* path;
  int frame = 0;          // 0: as it stands
  const char* inner = nullptr;  // a panel inside, and its frame
  int innerFrame = 0;
};
const Panel kPanels[] = {
    {"mcEarnCoins"},
    {"settMC"},
    {"news_panel", 1},
    {"chapterpop"},
    {"rewardPanel"},
    {"reward_cong", 3},
    {"mcWalkthrough", 1},
    {"mcWalkthrough", 2},
    {"mcWalkthrough", 3},
    {"skipvideocontainer", 1},
    {"skipvideocontainer", 2},
    {"skipvideocontainer", 3},
    {"mcSkipPuzzleContainer", 2, "mcSkipPuzzle", 1},
    {"mcSkipPuzzleContainer", 2, "mcSkipPuzzle", 2},
    {"mcHintPuzzleContainer", 1, "mcHintPuzzle", 1},
    {"mcHint11PuzzleContainer", 1, "mcHint11Puzzle", 1},
    {"mcHint11PuzzleContainer", 1, "mcHint11Puzzle", 2},
    {"BonusBox", 19},
    {"RatePanel"},
    {"FeedPanel"},
    {"contactPage"},
    {"updatePop"},
    {"Updateagainpanel"},
    {"RS_POP"},
    {"mcGiftNotFound"},
    {"privacy"},
};

// Opens the panel as its own flow leaves it: shown, on its frame, with its language clips on
// the language's frame (the audit's language change puts them there).
std::shared_ptr<MovieClip> open(shell::Shell& sh, const Panel& p) {
  auto panel = sh.clip(p.path);
  if (!panel) return nullptr;
  panel->setVisible(true);
  if (p.frame > 0) panel->gotoAndStop(p.frame);
  if (p.inner)
    if (auto inner = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName(p.inner))) {
      inner->setVisible(true);
      inner->gotoAndStop(p.innerFrame);
    }
  return panel;
}

Walkthrough& onTheMap(Walkthrough& w) {
  EXPECT_TRUE(w.host().run("wait-label root lang 20000\ntap root.Titlecontinue\n"
                           "wait-label root gameselection 2000\nadvance 500\n"))
      << w.host().error();
  return w;
}

TEST(levels_audit, every_panel_of_the_shell_in_every_language) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  onTheMap(w);
  shell::Shell& sh = w.host().asShell()->sh();
  std::map<std::string, std::string> faults;
  std::string error;
  auditEveryLanguage(w.host(), sh, "the map", faults, error);
  ASSERT_EQ(error, "");
  for (const Panel& p : kPanels) {
    auto panel = open(sh, p);
    ASSERT_TRUE(panel) << p.path;
    const std::string where = std::string(p.path) + (p.frame ? "@" + std::to_string(p.frame) : "") +
                              (p.inner ? "." + std::string(p.inner) + "@" + std::to_string(p.innerFrame) : "");
    auditEveryLanguage(w.host(), sh, where, faults, error);
    ASSERT_EQ(error, "");
    panel->setVisible(false);
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
}

// Seeded with an empty text on a panel and a caption too long for its clip, the audit names
// both.
TEST(levels_audit, names_a_seeded_empty_panel_text_and_an_over_long_caption) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  onTheMap(w);
  shell::Shell& sh = w.host().asShell()->sh();
  auto panel = open(sh, Panel{"mcEarnCoins"});
  ASSERT_TRUE(panel);
  speakLanguage(sh, 8);
  auto field = std::dynamic_pointer_cast<TextField>(panel->lookup("txt2.t"));
  ASSERT_TRUE(field);
  field->setText("");
  auto gift = panel->lookup("bonus");
  ASSERT_TRUE(gift);
  gift->setTitle("a gift of coins that comes once a day, to be claimed on this very button");
  gift->setScaleY(0.1);
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::vector<std::string> faults = auditOf(w.host().stage(), clips);
  std::string all;
  for (const auto& f : faults) all += f + "\n";
  for (const auto& f : faults)
    EXPECT_TRUE(f.find("mcEarnCoins.txt2.t") != std::string::npos ||
                f.find("mcEarnCoins.bonus") != std::string::npos)
        << f;
  EXPECT_NE(all.find("mcEarnCoins.txt2.t: an empty text on a shown panel"), std::string::npos)
      << all;
  EXPECT_NE(all.find("mcEarnCoins.bonus: its caption is left out"), std::string::npos) << all;
}

// Level 6's lock close-up zoom16, reached through its walkthrough: the audit finds it clean.
void openCleanLockCloseUp(Walkthrough& w) {
  ASSERT_TRUE(reach(w, "clue1", "tap game.zoom16\nadvance 100\n"));
  ASSERT_EQ(w.host().label(), "zoom16");
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::vector<std::string> clean = auditOf(w.host().stage(), clips, "zoom16");
  EXPECT_TRUE(clean.empty()) << clean.front();
}

// In a lock's close-up: a wheel whose badge is gone, a badge on the lock's body, a way back
// titled with the room's name and a place for an item titled only so are each named.
TEST(levels_audit, names_a_missing_badge_a_stray_badge_another_way_back_and_a_generic_place) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(6, HostKind::Shell);
  openCleanLockCloseUp(w);
  if (HasFatalFailure()) return;
  const std::string view = w.host().label();
  std::vector<ScreenCaption> clips;

  engine::GameMc& mc = w.host().logic();
  auto lock = std::dynamic_pointer_cast<MovieClip>(mc.getChildByName("lock"));
  ASSERT_TRUE(lock);
  auto wheel = lock->getChildByName("N2");
  auto back = mc.getChildByName("downbtn");
  ASSERT_TRUE(wheel && back);
  wheel->setReadsByFrame(false);
  lock->setReadsByFrame(true);
  back->setRole(Role::Go);
  back->setTitle("first room");
  lock->setRole(Role::Drop);
  lock->setTitle("place for an item");
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  std::string all;
  for (const auto& f : auditOf(w.host().stage(), clips, view)) all += f + "\n";
  EXPECT_NE(all.find("gameMc.lock.N2: read by its frame, and shows no badge"), std::string::npos)
      << all;
  EXPECT_NE(all.find("gameMc.lock: a frame badge on what is not read by it"), std::string::npos)
      << all;
  EXPECT_NE(all.find("gameMc.downbtn: a close-up's way back reads \"first room\" (go)"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("gameMc.lock: titled \"place for an item\", not by what it is"),
            std::string::npos)
      << all;
}

// In a lock's close-up: a caption of a thing to tap on the lock's frame, which takes no press,
// and then "try the code" on it, which tests nothing, are each named.
TEST(levels_audit, names_a_caption_that_takes_no_press_and_a_try_the_code_that_tests_nothing) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(6, HostKind::Shell);
  openCleanLockCloseUp(w);
  if (HasFatalFailure()) return;
  const std::string view = w.host().label();
  std::vector<ScreenCaption> clips;

  auto lock = w.host().logic().getChildByName("lock");
  ASSERT_TRUE(lock);
  auto faults = [&] {
    EXPECT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
    std::string all;
    for (const auto& f : auditOf(w.host().stage(), clips, view)) all += f + "\n";
    return all;
  };
  lock->setRole(Role::Object);
  lock->setTitle("drawer");
  std::string all = faults();
  EXPECT_NE(all.find("gameMc.lock: \"drawer\" (object) takes no press"), std::string::npos) << all;
  EXPECT_EQ(all.find("on what tests no code"), std::string::npos) << all;
  lock->setRole(Role::None);
  lock->setTitle("try the code");
  all = faults();
  EXPECT_NE(all.find("gameMc.lock: \"try the code\" on what tests no code"), std::string::npos)
      << all;
  EXPECT_EQ(all.find("takes no press"), std::string::npos) << all;
}

// Panels opened from panels, each by a player's tap: the coin shop from the walkthrough panel,
// the no-gift notice from the shop, the exit panel's confirmation from its picture and the
// language panel from the settings. Each lies on top (the audit names nothing); with the
// walkthrough panel put back over the shop, the audit names the shop's covered controls.
TEST(levels_audit, a_panel_opened_from_another_lies_on_top_and_one_left_beneath_is_named) {
  Walkthrough w(1, HostKind::Shell);
  onTheMap(w);
  shell::Shell& sh = w.host().asShell()->sh();
  // The step's lines run; what the audit finds of the panels the step opened.
  auto step = [&](const std::string& lines) {
    const std::set<std::string> before = shownPanels(sh);
    EXPECT_TRUE(w.host().run(lines)) << lines << ": " << w.host().error();
    return panelsOpenedUnder(w.host().stage(), sh, before);
  };
  using Faults = std::vector<std::string>;
  EXPECT_EQ(step("tap root.chapterpop.playbtn\ntap root.titlemove.settingmc\n"), Faults{});
  EXPECT_EQ(step("tap root.settMC.languag\n"), Faults{});
  ASSERT_TRUE(sh.clip("languagePanel")->visible());
  ASSERT_TRUE(w.host().run("tap root.languagePanel.mcClose\ntap root.titlemove.TotalLevel.L1\n"
                           "wait-label root \"game page\" 2000\nwait-label game start 20000\n"))
      << w.host().error();
  EXPECT_EQ(step("tap game.walkthroughBtn\n"), Faults{});
  ASSERT_TRUE(sh.clip("mcWalkthrough")->visible());
  ASSERT_EQ(sh.clip("mcWalkthrough")->currentFrame(), 2) << "50 coins buy no walkthrough";
  EXPECT_EQ(step("tap root.mcWalkthrough.btnConfirm\n"), Faults{});
  ASSERT_TRUE(sh.clip("mcEarnCoins")->visible());
  EXPECT_TRUE(sh.clip("mcWalkthrough")->visible()) << "the walkthrough panel stays beneath";
  EXPECT_EQ(step("tap root.mcEarnCoins.bonus\n"), Faults{});
  ASSERT_TRUE(sh.clip("mcGiftNotFound")->visible());
  EXPECT_EQ(step("tap root.mcGiftNotFound.btnClose\ntap root.mcEarnCoins.btnClose\n"
                 "tap root.mcWalkthrough.btnClose\n"),
            Faults{});
  EXPECT_EQ(step("back\n"), Faults{});
  ASSERT_TRUE(sh.clip("exit_panel")->visible());
  EXPECT_EQ(step("tap root.exit_panel.playbtn\n"), Faults{});
  ASSERT_TRUE(sh.clip("promoyes2")->visible());
  EXPECT_EQ(step("tap root.promoyes2.no\nback\n"), Faults{});
  EXPECT_FALSE(sh.clip("exit_panel")->visible());

  // The fault seeded: the shop opens, and the walkthrough panel is put back over it.
  ASSERT_TRUE(w.host().run("tap game.walkthroughBtn\n")) << w.host().error();
  const std::set<std::string> before = shownPanels(sh);
  ASSERT_TRUE(w.host().run("tap root.mcWalkthrough.btnConfirm\n")) << w.host().error();
  auto walk = sh.clip("mcWalkthrough");
  sh.setChildIndex(walk, sh.numChildren() - 1);
  const Faults faults = panelsOpenedUnder(w.host().stage(), sh, before);
  std::string all;
  for (const auto& f : faults) all += f + "\n";
  EXPECT_NE(all.find("stage.root.mcEarnCoins.mcWatchVideo: opened by the last step, under "
                     "stage.root.mcWalkthrough"),
            std::string::npos)
      << all;
  // (the shop takes presses on its whole face, so the panel itself is one of its controls)
  for (const auto& f : faults) EXPECT_EQ(f.rfind("stage.root.mcEarnCoins", 0), 0u) << f;
}

// An opaque box laid over the (enlarged) hint button, leaving its left side showing: its own
// word moves there; a title too long for it is covered while the button shows, and
// the audit names it; once the box covers the button whole, nothing is shown and nothing named.
TEST(levels_audit, names_a_shown_control_whose_caption_is_covered) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(6, HostKind::Shell);
  ASSERT_TRUE(reach(w, "clue1", "tap game.zoom16\nadvance 100\n"));
  const std::string view = w.host().label();
  auto hint = w.host().logic().getChildByName("hint_btn");
  ASSERT_TRUE(hint);
  hint->setScale(3);  // room beside the box for a word
  hint->setPosition(200, 100);
  const Rect b = hint->stageBounds();
  auto cover = std::make_shared<MovieClip>();
  cover->setName("cover");
  w.host().stage().addChild(cover);
  const Rect beside{b.x + 36, b.y - 4, b.width, b.height + 8};
  const Rect whole{b.x - 4, b.y - 4, b.width + 8, b.height + 8};
  struct Case {
    const char* title;  // nullptr: its own
    Rect box;
    bool named;
  };
  const std::string named = "gameMc.hint_btn: shown, and its caption is covered by stage.cover";
  const char* const longTitle = "Walkthroughs";  // wider than the part left
  for (const Case& k : {Case{nullptr, beside, false}, Case{longTitle, beside, true},
                        Case{longTitle, whole, false}}) {
    if (k.title) hint->setTitle(k.title);
    cover->setPlaceholder(k.box);
    std::vector<ScreenCaption> clips;
    ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
    std::string all;
    for (const auto& f : auditOf(w.host().stage(), clips, view)) all += f + "\n";
    EXPECT_EQ(all.find(named) != std::string::npos, k.named) << k.box.x << "\n" << all;
    if (!k.title)
      for (const auto& c : clips)
        if (c.path == pathOf(*hint)) {
          EXPECT_EQ(c.text, w.host().stage().translate("Hint"));
          EXPECT_LE(c.rect.x + c.rect.width, beside.x + 0.5);
        }
  }
}

// Level 8's Solution button says its word above its price; with the price's text stretched over
// the whole button, no band is left for the word, and the audit names the button showing its
// price alone.
TEST(levels_audit, names_a_solution_button_that_shows_its_price_alone) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(8, HostKind::Shell);
  w.playTo("new-game");
  const std::string view = w.host().label();
  auto price = w.host().logic().lookup("walkthrough.coin5");
  ASSERT_TRUE(price);
  const std::string named = "gameMc.walkthrough: the Solution button shows its price alone";
  for (bool stretched : {false, true}) {
    SCOPED_TRACE(stretched);
    if (stretched) {
      price->setPosition(0, 0);
      price->setScaleY(40.0 / 15.0);
      price->setScaleX(70.0 / 50.0);
    }
    std::vector<ScreenCaption> clips;
    ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
    std::string all;
    for (const auto& f : auditOf(w.host().stage(), clips, view)) all += f + "\n";
    EXPECT_EQ(all.find(named) != std::string::npos, stretched) << all;
  }
}

// Level 1's start screen draws the level's Home over the shell's, which lies hidden under the
// level: the one drawn reads "Home", unnumbered. Seeded with the number the shell's button
// used to give it ("Home 2"), the audit names the count of a clip that is not drawn.
TEST(levels_audit, names_a_number_that_counts_a_hidden_clip) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(1, HostKind::Shell);
  w.playApproach();
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  ScreenCaption* drawn = nullptr;
  const ScreenCaption* shell = nullptr;
  for (auto& c : clips) {
    if (c.title == "Home" && !c.hidden && within(c.path, "stage.root.MC1")) drawn = &c;
    if (c.path == "stage.root.Homebtn") shell = &c;
  }
  ASSERT_TRUE(drawn && shell);
  EXPECT_TRUE(shell->hidden);
  EXPECT_EQ(drawn->text, "Home");
  EXPECT_EQ(drawn->number, 0);
  for (const auto& f : auditOf(w.host().stage(), clips)) EXPECT_EQ(f.find("numbered"), std::string::npos) << f;
  drawn->number = 2;
  drawn->text = "Home 2";
  std::string all;
  for (const auto& f : auditOf(w.host().stage(), clips)) all += f + "\n";
  EXPECT_NE(all.find(drawn->path + ": \"Home 2\" is numbered counting stage.root.Homebtn, "
                     "which is not drawn"),
            std::string::npos)
      << all;
}

class AuditedScreens : public ::testing::TestWithParam<int> {};

TEST_P(AuditedScreens, every_screen_of_the_walkthrough_in_every_language) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  shell::Shell& sh = w.host().asShell()->sh();
  std::set<std::string> panelsBefore = shownPanels(sh);
  expectClean(walkScreens(w, {.texts = true,
                              .key = byPathAndText,
                              .everyLanguage = true,
                              .rules = {[](const Screen& s) {
                                return auditOf(s.host.stage(), s.clips, s.view, s.texts,
                                               /*wordRules=*/true);
                              }},
                              .eachCommand = [&](LevelHost& host) {
                                auto opened = panelsOpenedUnder(host.stage(), sh, panelsBefore);
                                panelsBefore = shownPanels(sh);
                                return opened;
                              }}));
}

INSTANTIATE_TEST_SUITE_P(levels_audit, AuditedScreens,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

// ---------------------------------------------------------------- answers and paid cards
//
// A puzzle can be solved from the screen when its answer is drawn, in the numbers its wheels,
// buttons or tiles show, in a view the walkthrough reaches before solving it (paid cards and
// the shell's paid panels do not count). A paid card that draws nothing but its close button
// sells nothing.

// Whether `o` lies inside a lock, a sequence or a board (but their own clue, the child "clue" or
// the lock's clue child): what they draw is what the player sets, never the clue.
bool insidePuzzle(const DisplayObject& o) {
  if (insideOwnPuzzle(o)) return true;
  for (const DisplayObject* a = &o; a && a->parent(); a = a->parent()) {
    const DisplayObjectContainer* p = a->parent();
    const bool puzzle = dynamic_cast<const engine::CodeLock*>(p) ||
                        dynamic_cast<const engine::SequenceLock*>(p) ||
                        dynamic_cast<const engine::Board*>(p);
    if (!puzzle) continue;
    if (a->name() == "clue") return false;
    if (auto lock = dynamic_cast<const engine::CodeLock*>(p))
      return lock->row().clue.empty() || a->name() != lock->row().clue;
    return true;
  }
  return false;
}

// Whether `tokens` holds an answer of taps in runs ("1 1 2 2 2 2 2 2 3 ...": button 1 twice, then
// button 2 six times, ...) written run by run as each button's number followed by its count
// ("button 1 × 2, button 2 × 6, ..." gives 1 2 2 6 ...). The counts alone ("2 6 6 4") do not
// show it: they say how often, not which button nor in what order. The number comes first, so
// the written pairs read one way only; an answer without a run of two or more is not of this
// form (its taps are shown as they stand or not at all).
bool showsAsRuns(const std::vector<std::string>& tokens, const std::vector<std::string>& answer) {
  std::vector<std::string> pairs;
  bool longRun = false;
  for (size_t i = 0; i < answer.size();) {
    size_t j = i;
    while (j < answer.size() && answer[j] == answer[i]) ++j;
    longRun = longRun || j - i > 1;
    pairs.push_back(answer[i]);
    pairs.push_back(std::to_string(j - i));
    i = j;
  }
  return longRun && pairs.size() > 2 &&
         std::search(tokens.begin(), tokens.end(), pairs.begin(), pairs.end()) != tokens.end();
}

// Whether `tokens` holds `answer` as a run, or, an answer of digits, as one number ("6662"), or
// as its runs (above).
// (places left open, "."s, are not read here)
bool shows(std::vector<std::string> tokens, const std::vector<std::string>& answer) {
  if (answer.empty()) return false;
  tokens.erase(std::remove(tokens.begin(), tokens.end(), "."), tokens.end());
  if (showsAsRuns(tokens, answer)) return true;
  if (std::search(tokens.begin(), tokens.end(), answer.begin(), answer.end()) != tokens.end())
    return true;
  std::string joined;
  for (const auto& a : answer) {
    if (a.size() != 1 || a[0] < '0' || a[0] > '9') return false;
    joined += a;
  }
  return answer.size() > 1 && std::find(tokens.begin(), tokens.end(), joined) != tokens.end();
}

// Marks in `covered` the places of `answer` that `tokens` draws as a part of it: a run of
// numbers and "."s, between marks or the ends of one text, with as many places as the answer,
// at least one of each, and every number where the answer has it ("6 9 7 . . ." draws the
// first three places of 6 9 7 3 8 6; "6 9 8 . . .", a run of another length, or a number alone
// draws none). The parts a player reads in several views make the answer together.
void coverPlaces(const std::vector<std::string>& tokens, const std::vector<std::string>& answer,
                 std::vector<bool>& covered) {
  covered.resize(answer.size(), false);
  auto isNumber = [](const std::string& t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  for (size_t from = 0; from < tokens.size();) {
    size_t to = from;
    while (to < tokens.size() && (tokens[to] == "." || isNumber(tokens[to]))) ++to;
    if (to - from == answer.size()) {
      const auto first = tokens.begin() + static_cast<std::ptrdiff_t>(from);
      const auto last = tokens.begin() + static_cast<std::ptrdiff_t>(to);
      const bool open = std::find(first, last, ".") != last;
      const bool agrees =
          std::equal(first, last, answer.begin(),
                     [](const std::string& t, const std::string& a) { return t == "." || t == a; });
      if (open && agrees && std::find_if(first, last, isNumber) != last)
        for (size_t k = 0; k < answer.size(); ++k)
          if (tokens[from + k] != ".") covered[k] = true;
    }
    from = std::max(to, from + 1);
  }
}

// A puzzle of the level and its answer as a player reads it.
struct Answered {
  std::string what;  // "lock k_625 in zoom20"
  std::string view;  // where it stands
  std::string flag;  // its solved flag
  std::vector<std::string> answer;
  std::set<int> seenIn{};  // the languages (1..25) it was drawn in
  std::map<int, std::vector<bool>> placesIn{};  // by language, its places drawn in parts
  bool done = false;     // solved
  // A puzzle of a level's own kind whose answer is one number (a clock's hour) is read only from
  // what writes no other number, as "★ 9" does: a lone number turns up everywhere.
  bool alone = false;

  // Notes what `tokens`, drawn in language n, shows of the answer, whole or in parts.
  void read(int n, const std::vector<std::string>& tokens) {
    if (seenIn.count(n)) return;
    if (alone && numbersIn(tokens) != 1) return;
    std::vector<bool>& places = placesIn[n];
    coverPlaces(tokens, answer, places);
    if (shows(tokens, answer) ||
        (!answer.empty() && std::find(places.begin(), places.end(), false) == places.end()))
      seenIn.insert(n);
  }
};

// What a board's cell shows on `face`: the words its symbol writes there, else `number`.
// `place`: the cell is one of a few that matter on a board of many, so its answer says which
// cell it is, by the number the cell is captioned with ("▲ 1" for the triangle on tile 1).
std::string faceOf(const DisplayObjectContainer& board, const std::string& cell, int face,
                   int number, bool place = false) {
  std::string words;
  std::string at;
  if (auto mc = std::dynamic_pointer_cast<MovieClip>(board.getChildByName(cell))) {
    if (const auto& info = mc->symbol())
      for (const Placement& p : info->placements)
        if (p.isText() && p.spans(face)) words += p.text->text;
    const std::string& title = mc->title();
    if (place && !title.empty() &&
        std::all_of(title.begin(), title.end(), [](char c) { return c >= '0' && c <= '9'; }))
      at = title;
  }
  const std::vector<std::string> tokens = tokensIn(words);
  if (tokens.empty()) return std::to_string(number);
  return spaced(tokens) + (at.empty() ? "" : " " + at);
}

// Whether the cell's symbol writes a number, a mark or a word on `face`.
bool writesOn(const DisplayObjectContainer& board, const std::string& cell, int face) {
  if (auto mc = std::dynamic_pointer_cast<MovieClip>(board.getChildByName(cell)))
    if (const auto& info = mc->symbol())
      for (const Placement& p : info->placements)
        if (p.isText() && p.spans(face) &&
            p.text->text.find_first_not_of(" \t\n") != std::string::npos)
          return true;
  return false;
}

// The puzzles drawn on the stage now (code locks and the parts in front of them, sequences,
// boards), each by its solved flag and answer.
void puzzlesOn(const DisplayObject& o, std::map<std::string, Answered>& out) {
  auto add = [&](std::string what, const std::string& view, const std::string& flag,
                 const std::vector<int>& frames, const std::vector<int>& stops = {},
                 int firstFace = 1) {
    if (flag.empty() || frames.empty()) return;
    Answered a{.what = std::move(what), .view = view, .flag = flag,
               .answer = asBadges(frames, stops, firstFace)};
    out.emplace(flag + "=" + spaced(a.answer), std::move(a));
  };
  if (auto lock = dynamic_cast<const engine::CodeLock*>(&o)) {
    const engine::CodeLockRow& row = lock->row();
    if (!row.solvedFlag.empty() && !row.code.empty()) {
      Answered a{.what = "lock " + row.symbol + " in " + row.view, .view = row.view,
                 .flag = row.solvedFlag, .answer = lock->codeFaces()};
      out.emplace(row.solvedFlag + "=" + spaced(a.answer), std::move(a));
    }
    if (row.front)
      add("the front part of lock " + row.symbol + " in " + row.view, row.view,
          row.front->solvedFlag, row.front->code);
  } else if (auto seq = dynamic_cast<const engine::SequenceLock*>(&o)) {
    const engine::SequenceRow& row = seq->row();
    add("sequence " + row.symbol + " in " + row.view, row.view, row.solvedFlag, row.code);
  } else if (auto board = dynamic_cast<const engine::Board*>(&o)) {
    // (its goal read cell by cell, the cells whose face does not matter left out: a cell of
    // faces on the face it must show; a slot of tiles as the tile it must hold shows itself,
    // since the tiles move and keep their faces)
    const engine::BoardRow& row = board->row();
    const engine::Layout goal = engine::goalLayout(row);
    const bool tiles = row.shows == engine::BoardRow::Shows::Tiles;
    std::vector<std::string> faces;
    const bool sparse = std::count(goal.begin(), goal.end(), 0) * 2 > static_cast<long>(goal.size());
    bool drawn = true;  // (a board on a frame before its cells shows no answer yet)
    for (size_t k = 0; k < goal.size(); ++k)
      if (goal[k] != 0) {
        const int at = tiles ? goal[k] : static_cast<int>(k) + 1;
        const std::string cell = row.cell + std::to_string(at);
        const auto child = board->getChildByName(cell);
        drawn = drawn && child;
        const auto clip = std::dynamic_pointer_cast<MovieClip>(child);
        const int face = tiles && clip ? clip->currentFrame() : goal[k];
        // (a sliding board's empty cell that its symbol leaves without words shows nothing, not
        // its frame number: it stands in the answer as "(blank)", which no text gives, so a
        // clue can show that goal only once the level draws the empty cell)
        std::vector<std::string> t = tokensIn(faceOf(*board, cell, face, goal[k], sparse && !tiles));
        if (row.move == engine::BoardRow::Move::Slide &&
            row.shows == engine::BoardRow::Shows::Faces && goal[k] == row.empty &&
            !writesOn(*board, cell, face))
          t = {"(blank)"};
        faces.insert(faces.end(), t.begin(), t.end());
      }
    if (!row.solvedFlag.empty() && !faces.empty() && drawn) {
      Answered a{.what = "board " + row.symbol + " in " + row.view, .view = row.view,
                 .flag = row.solvedFlag, .answer = faces};
      out.emplace(row.solvedFlag + "=" + spaced(faces), std::move(a));
    }
  }
  for (OwnPuzzle& p : ownPuzzlesOf(o)) {
    Answered a{.what = p.what, .view = p.view, .flag = p.flag, .answer = p.answer,
               .alone = p.answer.size() == 1};
    // (by what it is: a lock's twin of another kind sharing its flag is named apart)
    out.emplace(p.what + "=" + spaced(p.answer), std::move(a));
  }
  if (auto box = o.asContainer())
    for (const auto& c : box->children()) puzzlesOn(*c, out);
}

// What is drawn on the stage outside the puzzles and what is paid for: each text's tokens, the
// tokens of the texts of each clip below the logic clip together, and those of all the clips on
// the logic clip in drawing order (a clue of one number a mark, or a row of things each showing
// one).
std::vector<std::vector<std::string>> drawnTokens(const Stage& stage) {
  std::vector<std::vector<std::string>> out;
  std::map<const DisplayObject*, std::vector<std::string>> byClip;
  std::vector<std::string> row;
  for (const DrawItem& item : buildDrawList(stage)) {
    if (item.alpha < 0.05 || paidCard(*item.object) || insidePuzzle(*item.object)) continue;
    const std::string words = item.kind == DrawItem::Kind::Text ? item.text
                                                                : item.caption + " " + item.title;
    std::vector<std::string> tokens = tokensIn(words, true);
    if (tokens.empty()) continue;
    out.push_back(tokens);
    // (a part of a code is one text: the gatherings below leave its open places out)
    tokens.erase(std::remove(tokens.begin(), tokens.end(), "."), tokens.end());
    // (up to three clips above it, below the logic clip)
    const DisplayObject* a = item.object->parent();
    for (int up = 0; a && up < 3 && !dynamic_cast<const engine::GameMc*>(a);
         ++up, a = a->parent()) {
      auto& all = byClip[a];
      all.insert(all.end(), tokens.begin(), tokens.end());
    }
    for (a = item.object->parent(); a && a->parent(); a = a->parent())
      if (dynamic_cast<const engine::GameMc*>(a->parent())) {
        row.insert(row.end(), tokens.begin(), tokens.end());
        break;
      }
  }
  for (auto& [clip, tokens] : byClip) out.push_back(std::move(tokens));
  out.push_back(std::move(row));
  return out;
}

// The level's paid cards that draw nothing but their close button: each card frame its hint
// lists charge for, shown on the level's card clip.
// `seed` runs on the card once it shows each frame (a test's fault).
std::vector<std::string> blankPaidCards(
    LevelHost& host, const std::function<void(MovieClip& card, int frame)>& seed = nullptr) {
  std::vector<std::string> out;
  engine::GameMc& mc = host.logic();
  auto card = std::dynamic_pointer_cast<MovieClip>(mc.lookup("mcHintContainer"));
  if (!mc.hintLists || !card) return out;
  std::set<int> frames;
  for (const engine::HintList& list : mc.hintLists->lists())
    for (const engine::HintRow& row : list.rows)
      if (row.kind == engine::HintKind::Card && row.chargeId != 0) frames.insert(row.frame);
  const bool wasShown = card->visible();
  const int wasOn = card->currentFrame();
  for (int f : frames) {
    card->setVisible(true);
    card->gotoAndStop(f);
    if (seed) seed(*card, f);
    bool draws = false;
    for (const DrawItem& item : buildDrawList(host.stage())) {
      bool inCard = false;
      const DisplayObject* closeBtn = nullptr;
      for (const DisplayObject* a = item.object; a; a = a->parent()) {
        if (a == card.get()) inCard = true;
        if (a->role() == Role::Close) closeBtn = a;
      }
      if (!inCard || closeBtn) continue;
      const std::string words = item.kind == DrawItem::Kind::Text ? item.text : item.title;
      if (words.find_first_not_of(" \t\n") != std::string::npos) draws = true;
    }
    if (!draws)
      out.push_back(pathOf(*card) + "@" + std::to_string(f) +
                    ": a paid card that draws nothing but its close button");
  }
  card->gotoAndStop(wasOn);
  card->setVisible(wasShown);
  return out;
}

// `finding`, and the languages it holds in unless it holds in all.
std::string inLanguages(const std::string& finding, const std::set<int>& languages) {
  if (static_cast<int>(languages.size()) == shell::texts::kLanguageCount) return finding;
  std::string list;
  for (int n : languages)
    list += std::string(list.empty() ? "" : ", ") +
            shell::tables::kLanguages[static_cast<size_t>(n - 1)];
  return finding + " (in " + list + ")";
}

}  // namespace

// A view counts when the walkthrough shows the answer there before the puzzle is solved, or at
// any time in a view other than the puzzle's own: the walkthrough's order is one player's, and a
// view it reaches later could have been reached first.
std::vector<std::string> unansweredOf(Walkthrough& w,
                                      const std::function<void(LevelHost&)>& seed) {
  using Drawn = std::set<std::vector<std::string>>;
  shell::Shell& sh = w.host().asShell()->sh();
  std::map<std::string, Answered> puzzles;
  std::map<int, Drawn> drawn;                          // everything drawn so far, by language
  std::map<int, std::map<std::string, Drawn>> byView;  // and where
  std::set<std::string> screens;                       // the screens drawn already
  std::map<std::string, std::set<int>> cards;          // blank cards, by language
  std::vector<std::string> out;
  bool cardsChecked = false;
  auto look = [&] {
    LevelHost& host = w.host();
    if (!host.hosted()) return;
    if (seed) seed(host);
    if (!cardsChecked && engine::isRoomLabel(host.label())) {
      cardsChecked = true;
      inEachLanguage(sh, [&](int n) {
        for (auto& f : blankPaidCards(host)) cards[f].insert(n);
      });
    }
    const engine::LevelState& state = host.logic().state();
    std::map<std::string, Answered> now;
    puzzlesOn(host.stage(), now);
    for (auto& [key, p] : now)
      if (!state.flag(p.flag)) puzzles.emplace(key, std::move(p));
    std::string screen = host.label() + "\n";
    for (const auto& tokens : drawnTokens(host.stage())) screen += spaced(tokens) + "\n";
    if (screens.insert(screen).second)
      inEachLanguage(sh, [&](int n) {
        auto& here = byView[n][host.label()];
        for (auto& tokens : drawnTokens(host.stage())) {
          here.insert(tokens);
          drawn[n].insert(std::move(tokens));
        }
      });
    for (auto& [key, p] : puzzles) {
      if (p.done) continue;
      if (state.flag(p.flag)) {
        p.done = true;
        continue;
      }
      for (auto& [n, all] : drawn)
        for (const auto& tokens : all) p.read(n, tokens);
    }
  };
  w.afterEachCommand([&](const std::string&) { look(); });
  w.playRest();
  for (const auto& [card, languages] : cards) out.push_back(inLanguages(card, languages));
  for (auto& [key, p] : puzzles) {
    std::set<int> missing;
    for (int n = 1; n <= shell::texts::kLanguageCount; ++n) {
      for (const auto& [view, all] : byView[n])
        if (view != p.view)
          for (const auto& tokens : all) p.read(n, tokens);
      if (!p.seenIn.count(n)) missing.insert(n);
    }
    if (!missing.empty())
      out.push_back(inLanguages(
          p.what + " (" + spaced(p.answer) + "): its answer is drawn in no view", missing));
  }
  return out;
}

namespace {

class AnsweredPuzzles : public ::testing::TestWithParam<int> {};

TEST_P(AnsweredPuzzles, every_answer_is_drawn_and_every_paid_card_shows_something) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  std::string all;
  for (const auto& f : unansweredOf(w)) all += "  " + f + "\n";
  EXPECT_EQ(all, "");
}

// Level 9's pizza drawn without its code: the fan lock it serves is named, and nothing else.
TEST(levels_audit, names_a_lock_whose_clue_view_is_emptied) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(9, HostKind::Shell);
  bool emptied = false;
  const std::vector<std::string> found = unansweredOf(w, [&](LevelHost& host) {
    if (host.label() != "iner1") return;
    if (auto clue = std::dynamic_pointer_cast<TextField>(host.logic().getChildByName("clue"))) {
      clue->setText("");
      emptied = true;
    }
  });
  ASSERT_TRUE(emptied) << "the walkthrough never showed the pizza's clue";
  std::string all;
  for (const auto& f : found) all += f + "\n";
  EXPECT_EQ(all,
            "lock iuhcopy3_566 in zoom3 (2 4 6): its answer is drawn in no view\n");
}

// Taps in runs are drawn only by their buttons' numbers and counts, pair by pair, in the runs'
// order; counts without their buttons, counts before the numbers or pairs out of order are not.
TEST(levels_audit, an_answer_of_runs_is_drawn_by_each_buttons_number_and_count_in_order) {
  const std::vector<std::string> runs = tokensIn("1 1 2 2 2 2 2 2 3 3 3 3 3 3 4 4 4 4");
  const std::vector<std::string> single = tokensIn("1 3 4 2");
  const struct {
    const char* drawn;
    const std::vector<std::string>& answer;
    bool shown;
  } cases[] = {
      {"in this order: button 1 × 2 button 2 × 6 button 3 × 6 button 4 × 4", runs, true},
      {"Knopf 1 × 2, Knopf 2 × 6, Knopf 3 × 6, Knopf 4 × 4", runs, true},
      {"2 6 6 4", runs, false},
      {"2 × 1, 6 × 2, 6 × 3, 4 × 4", runs, false},
      {"button 2 × 6, button 1 × 2, button 3 × 6, button 4 × 4", runs, false},
      {"button 1 × 2, button 2 × 6, button 3 × 6", runs, false},
      {"button 1 × 2, button 2 × 5, button 3 × 6, button 4 × 4", runs, false},
      {"1 3 4 2", single, true},
      {"1 1 3 1 4 1 2 1", single, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shows(tokensIn(c.drawn), c.answer), c.shown) << c.drawn;
}

// Parts of codes drawn in several views make the code together, place by place; a part emptied,
// one that puts a wrong number in a place, and a number without its open places make nothing.
// (level 7's lock, 2 6 4 9, reads "2  6  .  ." on its clue paper and ".  .  4  9" in zoom16)
TEST(levels_audit, joins_the_parts_of_a_code_drawn_in_several_views) {
  const std::vector<std::string> answer = {"2", "6", "4", "9"};
  struct Case {
    std::vector<std::string> texts;
    std::vector<bool> places;
  };
  const std::vector<Case> cases = {
      {{"2  6  .  .", ".  .  4  9"}, {true, true, true, true}},
      {{"paper: 2 . . .", "紙：. 6 4 ."}, {true, true, true, false}},
      {{"2 6 . .", ". . 4 8"}, {true, true, false, false}},        // (a wrong 8: the part is none)
      {{"4 9", "2 6"}, {false, false, false, false}},              // (numbers with no open places)
      {{"2 6 . . .", ". 6 4 9 7"}, {false, false, false, false}},  // (five places, not four)
      {{". . . .", "Dial 2. Then 6..."}, {false, false, false, false}},  // (stops, no places)
      {{"2 ▲ 6 . ."}, {false, false, false, false}},                     // (a mark splits the run)
  };
  for (const Case& k : cases) {
    std::vector<bool> covered;
    for (const std::string& t : k.texts) coverPlaces(tokensIn(t, true), answer, covered);
    covered.resize(answer.size(), false);
    EXPECT_EQ(covered, k.places) << k.texts.front() << " | " << k.texts.back();
  }
}

// Level 7's second part of its lock's code (".  .  4  9" in zoom16) drawn empty: the lock is
// named, and nothing else.
TEST(levels_audit, names_a_lock_one_part_of_whose_code_is_emptied) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(7, HostKind::Shell);
  bool emptied = false;
  const std::vector<std::string> found = unansweredOf(w, [&](LevelHost& host) {
    if (host.label() != "zoom16") return;
    if (auto clue = std::dynamic_pointer_cast<TextField>(host.logic().getChildByName("clue"))) {
      if (clue->text() != "wardrobe lock: .  .  4  9") return;
      clue->setText("");
      emptied = true;
    }
  });
  ASSERT_TRUE(emptied) << "the walkthrough never showed zoom16's part of the code";
  std::string all;
  for (const auto& f : found) all += f + "\n";
  EXPECT_EQ(all, "lock Symbol61_338 in main1 (2 6 4 9): its answer is drawn in no view\n");
}

// Level 3's tile boards with their goal plates hidden: both are named, each goal read slot by
// slot as the tiles standing there show themselves (each tile shows the slot it belongs in).
// (Both plates go: the 24-tile plate's 1 to 24 holds the 20-tile board's 1 to 20.)
TEST(levels_audit, names_tile_boards_by_the_faces_of_their_solved_layout) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(3, HostKind::Shell);
  std::set<std::string> hidden;
  const std::vector<std::string> found = unansweredOf(w, [&](LevelHost& host) {
    if (host.label() != "iner6" && host.label() != "iner22") return;
    if (auto plate = host.logic().getChildByName("goal")) {
      plate->setVisible(false);
      hidden.insert(host.label());
    }
  });
  EXPECT_EQ(hidden, (std::set<std::string>{"iner6", "iner22"}));
  std::string fresh;
  for (const auto& f : found) fresh += f + "\n";
  EXPECT_EQ(fresh,
            "board Symbol51copy7_329 in iner6 (1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20): "
            "its answer is drawn in no view\n"
            "board Symbol87copy4_441 in iner22 (1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 "
            "21 22 23 24): its answer is drawn in no view\n");
}

// A level 13 card emptied of its words is named; its other cards are as the level leaves them.
TEST(levels_audit, names_a_paid_card_emptied_of_its_words) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(13, HostKind::Shell);
  w.playTo(w.steps().front());
  ASSERT_TRUE(w.host().hosted());
  engine::GameMc& mc = w.host().logic();
  ASSERT_TRUE(mc.hintLists);
  int seeded = 0;
  for (const engine::HintList& list : mc.hintLists->lists())
    for (const engine::HintRow& row : list.rows)
      if (row.kind == engine::HintKind::Card && row.chargeId != 0 && seeded == 0)
        seeded = row.frame;
  ASSERT_NE(seeded, 0) << "level 13 charges for no card";
  const std::vector<std::string> found =
      blankPaidCards(w.host(), [&](MovieClip& card, int frame) {
        if (frame != seeded) return;
        std::function<void(DisplayObject&)> empty = [&](DisplayObject& o) {
          if (auto field = dynamic_cast<TextField*>(&o)) field->setText("");
          if (auto box = o.asContainer())
            for (const auto& c : box->children())
              if (c->role() != Role::Close) empty(*c);
        };
        empty(card);
      });
  const std::string named = "mcHintContainer@" + std::to_string(seeded) + ": ";
  bool seen = false;
  for (const auto& f : found) {
    if (f.find(named) != std::string::npos) {
      seen = true;
      continue;
    }
    ADD_FAILURE() << "named besides the emptied card: " << f;
  }
  EXPECT_TRUE(seen) << "card " << seeded << " emptied and not named";
}

INSTANTIATE_TEST_SUITE_P(levels_audit, AnsweredPuzzles,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

// ---------------------------------------------------------------- hint marks left behind
// A glow or a hint mark belongs to the view it was shown in: once the player has left that view
// it is drawn no more (a slot's glow left behind marks whatever item moves into the slot next).
// The marks are the level's three glow objects (the path glow, the slot glow, the hand), each
// taken where it is put; one that stays drawn in the same place across a change of view is a
// fault.
class MarksLeftBehind {
 public:
  // Looks at what is drawn now; a fault goes into `faults` with `where` it was seen first.
  void look(LevelHost& host, const std::string& where, std::map<std::string, std::string>& faults) {
    std::map<Place, std::string> now;
    if (host.hosted()) {
      engine::GameMc& mc = host.logic();
      const std::string view = host.label();
      const DisplayObject* marks[] = {mc.hintGlow.get(), mc.ghintGlow.get(), mc.Hand_Mc1.get()};
      for (const DrawItem& item : buildDrawList(host.stage())) {
        if (item.kind != DrawItem::Kind::Clip || !item.object) continue;
        if (std::find(std::begin(marks), std::end(marks), item.object) == std::end(marks)) continue;
        const Place place{item.object, item.object->parent()};
        auto before = seen_.find(place);
        const std::string shownIn = before != seen_.end() ? before->second : view;
        if (shownIn != view)
          faults.emplace(pathOf(*item.object) + " (" + item.symbol + "), shown in " + shownIn +
                             ", is still drawn in " + view,
                         where);
        now[place] = shownIn;
      }
    }
    seen_ = std::move(now);
  }

 private:
  using Place = std::pair<const DisplayObject*, const DisplayObject*>;  // the mark, its holder
  std::map<Place, std::string> seen_;  // the view each mark was first drawn in, where it is
};

// Seeded with the slot glow put back on its slot as its close-up is left (as a reset that
// leaves the glow in its holder does), the rule names it; without the seed nothing is named.
TEST(levels_audit, names_a_slot_glow_left_after_its_view) {
  Walkthrough w(8, HostKind::Shell);
  w.playTo("magnifier");
  // The clue paper and the eraser taken; the clue paper's glow, paid for, in the lock's close-up.
  ASSERT_TRUE(w.host().run("tap game.zoom14\nadvance 100\ntap game.paper.pt1\nadvance 2500\n"
                           "tap game.downbtn\nadvance 100\ntap game.zoom15\nadvance 100\n"
                           "tap game.eraser.pt1\nadvance 2500\ntap game.downbtn\nadvance 100\n"
                           "tap game.zoom16\nadvance 100\ntap game.hint_btn\nadvance 100\n"
                           "tap root.mcHint11PuzzleContainer.mcHint11Puzzle.btnConfirm\n"
                           "advance 800\n"))
      << w.host().error();
  engine::GameMc& mc = w.host().logic();
  for (bool seeded : {false, true}) {
    SCOPED_TRACE(seeded ? "seeded" : "as the game plays");
    if (seeded) {
      ASSERT_TRUE(w.host().run("tap game.zoom16\nadvance 100\ntap game.hint_btn\nadvance 800\n"))
          << w.host().error();
    }
    ASSERT_EQ(w.host().label(), "zoom16");
    std::shared_ptr<MovieClip> holder;
    for (int k = 1; k <= mc.inventaryitemcount && !holder; ++k)
      if (auto slot = mc.slot(k))
        if (auto mj = std::dynamic_pointer_cast<MovieClip>(slot->getChildByName("mj"));
            mj && mc.ghintGlow && mc.ghintGlow->parent() == mj.get())
          holder = mj;
    ASSERT_TRUE(holder) << "the clue paper's slot does not glow";
    MarksLeftBehind rule;
    std::map<std::string, std::string> faults;
    rule.look(w.host(), "the hint", faults);
    ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\n")) << w.host().error();
    ASSERT_EQ(w.host().label(), "main2");
    if (seeded) {
      holder->addChild(mc.ghintGlow);
      holder->setVisible(true);
    }
    rule.look(w.host(), "back in the room", faults);
    if (!seeded) {
      EXPECT_TRUE(faults.empty()) << listed(faults);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << listed(faults);
    EXPECT_EQ(faults.begin()->first, pathOf(*mc.ghintGlow) +
                                         " (MHintani_mc1), shown in zoom16, is still drawn in main2");
    EXPECT_EQ(faults.begin()->second, "back in the room");
  }
}

// Every level's walkthrough with its hint points (each hint shown, then its view left as the
// row leaves it): no mark outlives its view.
class MarksOfTheHints : public ::testing::TestWithParam<int> {};

TEST_P(MarksOfTheHints, no_glow_or_hint_mark_is_drawn_after_its_view_was_left) {
  Walkthrough w(GetParam(), HostKind::Shell);
  w.setHints(true);
  MarksLeftBehind rule;
  std::map<std::string, std::string> faults;
  w.afterEachCommand([&](const std::string& where) { rule.look(w.host(), where, faults); });
  w.playRest();
  EXPECT_TRUE(faults.empty()) << faults.size() << " marks left behind:\n" << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(levels_audit, MarksOfTheHints,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

}  // namespace
}  // namespace lf::leveltest
