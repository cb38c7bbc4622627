// What a player must be shown, in each of the 25 languages: every panel of the shell opened
// over the map, and every screen the walkthroughs reach. A view fails on
//  - a text field of a language clip that is shown empty,
//  - a caption left out or drawn outside its clip or the stage,
//  - a frame badge on a clip that is no wheel, dial, counter or meter, and a wheel, dial,
//    counter or meter at rest without its badge,
//  - a close-up's way back that does not say "Back", a place for an item titled only so,
//  - two captions with the same words on different things,
//  - a clip that takes taps or items and says nothing.
#include <gtest/gtest.h>

#include <algorithm>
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
    // The game's own words name a kind (two slots of one item, the two cards of a pair).
    if (c.text.empty() || c.game) continue;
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
                         ::testing::ValuesIn(Walkthrough::walkedLevels()),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "level" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace lf::leveltest
