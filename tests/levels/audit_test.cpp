// What a player must be shown, in each of the 25 languages: every panel of the shell opened
// over the map, and every screen the walkthroughs reach. A view fails on
//  - a text field of a language clip that is shown empty,
//  - a caption left out or drawn outside its clip or the stage,
//  - a frame badge on a clip that is no wheel, dial, counter or meter, and a wheel, dial,
//    counter or meter at rest without its badge,
//  - a close-up's way back that does not say "Back", a place for an item titled only so,
//  - two captions with the same words on different things,
//  - a clip that takes taps or items and says nothing,
//  - a control that shows, with its caption left out because something opaque covers it,
//  - a title numbered as if a same-titled clip hidden under something opaque were drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/code_lock.h"
#include "engine/scenes.h"
#include "engine/sequences.h"
#include "levels/shipped.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "tests/levels/walkthrough.h"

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

// Same-titled things are numbered among what is drawn: a clip of the title that lies wholly
// under something opaque (the shell's button under a level) counts for nothing. A number shown
// on the one drawn thing of its title, or above the count of those drawn, counted it.
void numberingOfHidden(const std::vector<ScreenCaption>& clips, std::vector<std::string>& out) {
  std::map<std::string, std::vector<const ScreenCaption*>> drawn, hidden;
  for (const auto& c : clips) {
    if (c.title.empty() || c.game) continue;
    (c.hidden ? hidden : drawn)[c.title].push_back(&c);
  }
  for (const auto& [title, under] : hidden) {
    auto it = drawn.find(title);
    if (it == drawn.end()) continue;
    for (const ScreenCaption* c : it->second)
      if (c->number > 0 &&
          (it->second.size() == 1 || static_cast<size_t>(c->number) > it->second.size()))
        out.push_back(c->path + ": \"" + title + " " + std::to_string(c->number) +
                      "\" is numbered counting " + under.front()->path + ", which is not drawn");
  }
}

// Everything wrong with the view as it is drawn now, one line each. `view` is the level's
// current label ("" when no level is shown).
std::vector<std::string> auditOf(const Stage& stage, const std::vector<ScreenCaption>& clips,
                                 const std::string& view = "") {
  std::vector<std::string> out;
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

// The shell's language as language `n` (1..25), with every language clip on its frame.
void speak(shell::Shell& sh, int n) {
  sh.languge = shell::tables::kLanguages[static_cast<size_t>(n - 1)];
  sh.dummyLang = shell::tables::dummyLangOf(sh.languge);
  shell::screens::relabelAll(sh);
  shell::screens::relabelItemNames(sh);
}

// Audits the view in every language; faults go into `faults` with where they were seen first.
void auditEveryLanguage(LevelHost& host, shell::Shell& sh, const std::string& where,
                        std::map<std::string, std::string>& faults, std::string& error) {
  const std::string before = sh.languge;
  const std::string view = host.hosted() ? host.label() : "";
  for (int n = 1; n <= shell::texts::kLanguageCount; ++n) {
    speak(sh, n);
    std::vector<ScreenCaption> clips;
    error = host.snapshots().captions(host.stage(), clips);
    if (!error.empty()) return;
    for (auto& f : auditOf(host.stage(), clips, view))
      faults.emplace(std::string(shell::tables::kLanguages[static_cast<size_t>(n - 1)]) + ": " + f,
                     where);
  }
  sh.languge = before;
  sh.dummyLang = shell::tables::dummyLangOf(before);
  shell::screens::relabelAll(sh);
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
  speak(sh, 8);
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

// In a lock's close-up: a wheel whose badge is gone, a badge on the lock's body, a way back
// titled with the room's name and a place for an item titled only so are each named.
TEST(levels_audit, names_a_missing_badge_a_stray_badge_another_way_back_and_a_generic_place) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(6, HostKind::Shell);
  w.playTo("clue1");
  ASSERT_TRUE(w.host().run("tap game.zoom16\nadvance 100\n")) << w.host().error();
  ASSERT_EQ(w.host().label(), "zoom16");
  const std::string view = w.host().label();
  std::vector<ScreenCaption> clips;
  ASSERT_EQ(w.host().snapshots().captions(w.host().stage(), clips), "");
  const std::vector<std::string> clean = auditOf(w.host().stage(), clips, view);
  EXPECT_TRUE(clean.empty()) << clean.front();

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

// An opaque box laid over the (enlarged) hint button, leaving its left side showing: its own
// word moves there; a title too long for it is covered while the button shows, and
// the audit names it; once the box covers the button whole, nothing is shown and nothing named.
TEST(levels_audit, names_a_shown_control_whose_caption_is_covered) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(6, HostKind::Shell);
  w.playTo("clue1");
  ASSERT_TRUE(w.host().run("tap game.zoom16\nadvance 100\n")) << w.host().error();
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
  std::map<std::string, std::string> faults;
  std::set<std::string> seen;  // the screens audited already
  std::string error;
  w.afterEachCommand([&](const std::string& where) {
    if (!error.empty()) return;
    std::vector<ScreenCaption> clips;
    error = w.host().snapshots().captions(w.host().stage(), clips);
    if (!error.empty()) return;
    std::string key;
    for (const auto& c : clips) key += c.path + "\t" + c.text + "\n";
    if (!seen.insert(key).second) return;
    auditEveryLanguage(w.host(), sh, where, faults, error);
  });
  w.playRest();
  ASSERT_EQ(error, "");
  EXPECT_GT(seen.size(), 1u);
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults on " << seen.size() << " screens:\n"
                              << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(levels_audit, AuditedScreens, ::testing::ValuesIn(Walkthrough::walkedLevels()),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "level" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace lf::leveltest
