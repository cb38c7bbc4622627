// What a player takes a thing on the screen for, read from how it is drawn, in each of the 25
// languages, on every screen the walkthroughs reach. A view fails on
//  - a control captioned as text: a clip that takes presses whose title is left out under a
//    text field of its own (the player reads only that text, a state word such as "shut"), or
//    whose words are drawn with no role at all;
//  - a shown clip drawn like a control that takes no press or does something else: a close-up's
//    magnifier on a way to a room, a lock's "shut" on something that is no lock and takes no
//    press.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/boards.h"
#include "engine/code_lock.h"
#include "engine/game_mc.h"
#include "engine/scenes.h"
#include "engine/sequences.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "shell/frame/screens/screens.h"
#include "shell/frame/screens/texts.h"
#include "shell/frame/shell.h"
#include "shell/frame/tables.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

bool listensForPresses(const DisplayObject& o) {
  if (auto s = dynamic_cast<const Sprite*>(&o); s && s->buttonMode()) return true;
  for (const char* t : {ev::MouseDown, ev::Click, ev::MouseUp})
    if (o.hasEventListener(t)) return true;
  return false;
}

// Whether a press on the clip reaches something that acts on it: taps go to the outermost clip
// around it that keeps taps from its children, else to the clip itself, and from there to each
// clip it lies in that listens, up to the level's logic clip, which takes a press only on a clip
// named after one of its views (or another name of one).
bool takesAPress(const DisplayObject& o) {
  const DisplayObject* target = &o;
  for (const DisplayObjectContainer* p = o.parent(); p; p = p->parent()) {
    if (dynamic_cast<const engine::GameMc*>(p)) break;
    if (!p->mouseChildren()) target = p;
  }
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

const engine::GameMc* logicAround(const DisplayObject& o) {
  for (const DisplayObject* p = o.parent(); p; p = p->parent())
    if (auto logic = dynamic_cast<const engine::GameMc*>(p)) return logic;
  return nullptr;
}

// Whether the clip is one of the engine's locks and puzzles or lies inside one.
bool inALock(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent()) {
    if (dynamic_cast<const engine::GameMc*>(p)) return false;
    if (dynamic_cast<const engine::CodeLock*>(p) || dynamic_cast<const engine::SequenceLock*>(p) ||
        dynamic_cast<const engine::Board*>(p))
      return true;
  }
  return false;
}

// Whether anything in `o` (or `o` itself) takes a press.
bool anythingTakesAPress(const DisplayObject& o) {
  if (o.visible() && takesAPress(o)) return true;
  if (auto box = o.asContainer())
    for (const auto& c : box->children())
      if (c->visible() && anythingTakesAPress(*c)) return true;
  return false;
}

// The clip a text field belongs to (the nearest clip that holds it).
const DisplayObject* holderOf(const DisplayObject& text) { return text.parent(); }

// Everything the view draws as what it is not, one line each. `view` is the level's current
// label ("" when no level is shown).
std::vector<std::string> controlFaults(const Stage& stage, const std::vector<ScreenCaption>& clips,
                                       const std::string& view) {
  std::vector<std::string> out;
  // The game-start frame, passed on the way into play, hooks the level's controls as it runs.
  if (view == "game") return out;
  for (const auto& c : clips) {
    if (!c.object || c.covered || c.hidden || c.game || c.left == "off the stage") continue;
    const bool presses = c.tappable || takesAPress(*c.object);
    if (!presses || c.role == "backdrop") continue;
    // Its title gave way to a text field over it: a player reads the text (a state, a face)
    // and sees no control.
    if (c.text.empty() && c.left == "under a text" && !c.title.empty())
      out.push_back(c.path + ": \"" + c.title + "\" (" + (c.role.empty() ? "no role" : c.role) +
                    ") takes presses, and shows only the text over it");
    // Words with no role: drawn as a label, not as a control.
    if (!c.text.empty() && c.role.empty())
      out.push_back(c.path + ": \"" + c.text + "\" takes presses, and is captioned as text");
  }
  // A close-up's magnifier leads to a close-up, not to a room.
  for (const auto& c : clips) {
    if (c.role != "look" || !c.object || c.covered || c.hidden) continue;
    const engine::GameMc* logic = logicAround(*c.object);
    if (!logic) continue;
    std::string target = c.name;
    if (auto a = logic->options().nav.roomAliases.find(target);
        a != logic->options().nav.roomAliases.end())
      target = a->second;
    if (engine::isRoomLabel(target) && logic->hasLabel(target))
      out.push_back(c.path + ": a close-up's magnifier on the way to the room " + target);
  }
  // A lock's "shut" stands only on a lock, or on what a press acts on.
  const std::string shut = stage.translate("shut");
  for (const DrawItem& item : buildDrawList(stage)) {
    if (item.kind != DrawItem::Kind::Text || item.text != shut || item.alpha <= 0.05) continue;
    const DisplayObject* holder = holderOf(*item.object);
    if (!holder || !logicAround(*holder) || inALock(*holder)) continue;
    // The clip the "shut" is of, inside the view: its holder and the clips around it up to the
    // logic clip's child.
    const DisplayObject* thing = holder;
    while (thing->parent() && !dynamic_cast<const engine::GameMc*>(thing->parent()))
      thing = thing->parent();
    if (!anythingTakesAPress(*thing))
      out.push_back(pathOf(*holder) + ": a lock's \"" + shut + "\" on " + pathOf(*thing) +
                    ", which takes no press");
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

std::string joined(const std::vector<std::string>& v) {
  std::string all;
  for (const auto& f : v) all += f + "\n";
  return all;
}

std::vector<std::string> faultsNow(LevelHost& host) {
  std::vector<ScreenCaption> clips;
  EXPECT_EQ(host.snapshots().captions(host.stage(), clips), "");
  return controlFaults(host.stage(), clips, host.label());
}

bool names(const std::vector<std::string>& faults, const std::string& what) {
  for (const auto& f : faults)
    if (f.find(what) != std::string::npos) return true;
  return false;
}

// Level 6's lock close-up zoom16, reached through its walkthrough, drawn as it is: nothing named.
void openLockCloseUp(Walkthrough& w) {
  w.playTo("clue1");
  ASSERT_TRUE(w.host().run("tap game.zoom16\nadvance 100\n")) << w.host().error();
  ASSERT_EQ(w.host().label(), "zoom16");
  const auto clean = faultsNow(w.host());
  EXPECT_TRUE(clean.empty()) << joined(clean);
}

// A wheel of the lock whose title gives way to a text over it, and a wheel with its role taken
// away, are each named as controls captioned as text.
TEST(levels_audit, names_a_control_shown_only_by_the_text_over_it_and_one_without_a_role) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(6, HostKind::Shell);
  openLockCloseUp(w);
  if (HasFatalFailure()) return;
  auto lock = std::dynamic_pointer_cast<MovieClip>(w.host().logic().getChildByName("lock"));
  ASSERT_TRUE(lock);
  auto wheel = std::dynamic_pointer_cast<MovieClip>(lock->getChildByName("N1"));
  auto other = lock->getChildByName("N2");
  ASSERT_TRUE(wheel && other);
  // A text as wide and as tall as the wheel, over it.
  auto face = std::make_shared<TextField>();
  face->setName("face");
  face->setText("shut");
  face->setBox(wheel->placeholder());
  wheel->addChild(face);
  other->setRole(Role::None);
  auto faults = faultsNow(w.host());
  EXPECT_TRUE(names(faults, "gameMc.lock.N1: \"") && names(faults, "shows only the text over it"))
      << joined(faults);
  EXPECT_TRUE(names(faults, "gameMc.lock.N2: \"") && names(faults, "is captioned as text"))
      << joined(faults);
  // The one wheel named each way, nothing else.
  EXPECT_EQ(faults.size(), 2u) << joined(faults);
}

// Level 6's room: its way to another room given a close-up's magnifier, and a lock's
// "shut" drawn on a picture that takes no press, are each named.
TEST(levels_audit, names_a_magnifier_on_a_way_to_a_room_and_a_shut_on_what_is_no_lock) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(6, HostKind::Shell);
  openLockCloseUp(w);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100\n")) << w.host().error();
  const std::string room = w.host().label();
  ASSERT_TRUE(engine::isRoomLabel(room)) << room;
  auto clean = faultsNow(w.host());
  EXPECT_TRUE(clean.empty()) << joined(clean);
  engine::GameMc& mc = w.host().logic();
  // The room's way on, drawn as a close-up's spot.
  DisplayObjectPtr way;
  for (const auto& c : mc.children())
    if (c->visible() && engine::isRoomLabel(c->name()) && c->name() != room && mc.hasLabel(c->name()))
      way = c;
  std::string wayName;
  if (!way)
    for (const auto& [alias, label] : mc.options().nav.roomAliases)
      if (auto c = mc.getChildByName(alias); c && c->visible() && engine::isRoomLabel(label)) {
        way = c;
        wayName = alias;
      }
  ASSERT_TRUE(way) << "a way to another room in " << room;
  way->setRole(Role::Look);
  // A picture of a lock's body, that takes nothing.
  auto picture = std::make_shared<MovieClip>();
  picture->setName("lockPicture");
  picture->setPlaceholder({0, 0, 60, 30});
  picture->setPosition(300, 300);
  picture->setMouseEnabled(false);
  auto word = std::make_shared<TextField>();
  word->setName("s");
  word->setText("shut");
  word->setBox({0, 5, 60, 20});
  picture->addChild(word);
  mc.addChild(picture);
  auto faults = faultsNow(w.host());
  EXPECT_TRUE(names(faults, pathOf(*way) + ": a close-up's magnifier on the way to the room"))
      << joined(faults);
  EXPECT_TRUE(names(faults, "gameMc.lockPicture: a lock's \"shut\" on gameMc.lockPicture, "
                            "which takes no press"))
      << joined(faults);
  EXPECT_EQ(faults.size(), 2u) << joined(faults);
}

class ControlsOfTheScreens : public ::testing::TestWithParam<int> {};

TEST_P(ControlsOfTheScreens, every_control_is_drawn_as_one_and_every_picture_as_what_it_is) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  shell::Shell& sh = w.host().asShell()->sh();
  std::map<std::string, std::string> faults;  // fault, where first seen
  std::set<std::string> seen;
  std::string error;
  w.afterEachCommand([&](const std::string& where) {
    if (!error.empty()) return;
    std::vector<ScreenCaption> clips;
    error = w.host().snapshots().captions(w.host().stage(), clips);
    if (!error.empty()) return;
    std::string key;
    for (const auto& c : clips) key += c.path + "\t" + c.text + "\t" + c.left + "\n";
    if (!seen.insert(key).second) return;
    const std::string view = w.host().hosted() ? w.host().label() : "";
    const std::string before = sh.languge;
    for (int n = 1; n <= shell::texts::kLanguageCount && error.empty(); ++n) {
      speak(sh, n);
      std::vector<ScreenCaption> now;
      error = w.host().snapshots().captions(w.host().stage(), now);
      for (auto& f : controlFaults(w.host().stage(), now, view))
        faults.emplace(std::string(shell::tables::kLanguages[static_cast<size_t>(n - 1)]) + ": " + f,
                       where);
    }
    sh.languge = before;
    sh.dummyLang = shell::tables::dummyLangOf(before);
    shell::screens::relabelAll(sh);
    shell::screens::relabelItemNames(sh);
  });
  w.playRest();
  ASSERT_EQ(error, "");
  EXPECT_GT(seen.size(), 1u);
  std::string list;
  for (const auto& [f, where] : faults) list += "  " + where + ": " + f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults on " << seen.size() << " screens:\n"
                              << list;
}

INSTANTIATE_TEST_SUITE_P(levels_audit, ControlsOfTheScreens,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "level" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace lf::leveltest
