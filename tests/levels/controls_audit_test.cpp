// What a player takes a thing on the screen for, read from how it is drawn, in each of the 25
// languages, on every screen the walkthroughs reach. A view fails on
//  - a control captioned as text: a clip that takes presses whose title is left out under a
//    text field of its own (the player reads only that text, a state word such as "shut"), or
//    whose words are drawn with no role at all;
//  - a shown clip drawn like a control that takes no press or does something else: a close-up's
//    magnifier on a way to a room, a lock's "shut" on something that is no lock and takes no
//    press.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/boards.h"
#include "engine/code_lock.h"
#include "engine/game_mc.h"
#include "engine/scenes.h"
#include "engine/sequences.h"
#include "platform/display/draw.h"
#include "platform/display/stage.h"
#include "tests/levels/screen_audit.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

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

// Whether the words hold a letter or a digit, not only marks and arrows ("▲", "✕"): past
// ASCII, a letter of another script unless the text is only arrows, shapes and symbols (U+2000
// to U+2BFF).
bool hasWords(const std::string& text) {
  for (unsigned char ch : text)
    if (std::isalnum(ch)) return true;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80 || (b & 0xC0) == 0x80) continue;
    if (b == 0xE2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0xAF)
      continue;
    return true;
  }
  return false;
}

bool isNumber(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char ch) {
    return ch == ' ' || std::isdigit(static_cast<unsigned char>(ch));
  });
}

bool onABoard(const DisplayObject& o) {
  for (const DisplayObject* p = o.parent(); p; p = p->parent())
    if (dynamic_cast<const engine::Board*>(p)) return true;
  return false;
}

// Whether a control with a role lies inside `o`: `o` is what holds them (a keypad, a box of
// parts), titled by what it is, and its own listener serves its parts.
bool holdsControls(const DisplayObject& o) {
  auto box = o.asContainer();
  if (!box) return false;
  for (const auto& c : box->children()) {
    if (!c->visible()) continue;
    if (c->role() != Role::None && c->role() != Role::Backdrop) return true;
    if (holdsControls(*c)) return true;
  }
  return false;
}

bool isInside(const DisplayObject* o, const DisplayObject* holder) {
  for (; o; o = o->parent())
    if (o == holder) return true;
  return false;
}

// Whether the text field shows a state of the clip that holds it: it stands on some of that
// clip's frames, not all ("shut" on the shut frame, a tile's face on its frame).
bool showsAState(const DisplayObject& field) {
  auto holder = dynamic_cast<const MovieClip*>(field.parent());
  if (!holder || !holder->symbol() || holder->symbol()->frames <= 1) return false;
  const SymbolInfo& info = *holder->symbol();
  for (const Placement& p : info.placements)
    if (p.isText() && p.name == field.name() && (p.first > 1 || p.last < info.frames)) return true;
  return false;
}

// The words of a text of the clip's own drawn over it that show a state of it, not what it is
// ("" when none): a player reads "shut" or a tile's "▲" and sees no control. A text that
// stands on every frame is the control's own label ("Share" on the share button) where it
// holds words; a bare number or mark drawn on the control itself in its place (a piece's "7")
// says nothing of a control, and a player reads it as text. (A price in a clip of its own on a
// button is the button's price; the engine's lock, sequence and board parts are read by the
// faces they show.)
std::string stateTextOver(const std::vector<DrawItem>& items, const ScreenCaption& c) {
  for (const DrawItem& t : items) {
    if (t.kind != DrawItem::Kind::Text || t.text.empty() || t.alpha <= 0.05 ||
        !isInside(t.object, c.object))
      continue;
    const bool words = hasWords(t.text) && !isNumber(t.text);
    if (showsAState(*t.object) &&
        // (a mark or a number, a chosen language's "✓" or a key's count, reads as the control's
        // own, as a wheel's face does; on a board's tile it is the face the tile shows)
        (words || onABoard(*c.object)))
      return t.text;
    if (!showsAState(*t.object) && !words && holderOf(*t.object) == c.object &&
        !inALock(*c.object) && !onABoard(*c.object))
      return t.text;
  }
  return "";
}

// Everything the view draws as what it is not, one line each. `view` is the level's current
// label ("" when no level is shown).
std::vector<std::string> controlFaults(const Stage& stage, const std::vector<ScreenCaption>& clips,
                                       const std::string& view) {
  std::vector<std::string> out;
  // The game-start frame, passed on the way into play, hooks the level's controls as it runs.
  if (view == "game") return out;
  const std::vector<DrawItem> items = buildDrawList(stage);
  // The level's views of play: its start and end screens and the shell's panels draw the
  // shell's own buttons, whose words are their labels.
  const bool inPlay = !view.empty() && view != "start" && view != "inst" && view != "cong" &&
                      view != "finalAnimation";
  for (const auto& c : clips) {
    if (!inPlay) break;
    if (!c.object || !logicAround(*c.object)) continue;
    if (c.covered || c.hidden || c.game || c.left == "off the stage") continue;
    if (c.role == "backdrop") continue;
    // Its title gave way to a text field of its own over it, which says something else (a
    // state, a face): a player reads that text and sees no control. (A wheel is read by the
    // face it shows.)
    if (c.text.empty() && c.left == "under a text" && !c.title.empty() &&
        (c.tappable || takesAPress(*c.object)) && !c.object->readsByFrame())
      if (const std::string over = stateTextOver(items, c); !over.empty())
        out.push_back(c.path + ": \"" + c.title + "\" (" +
                      (c.role.empty() ? "no role" : c.role) +
                      ") takes presses, and shows only the text over it, \"" + over + "\"");
    // Words with no role on what listens for presses itself: drawn as a label, not as a
    // control.
    if (!c.text.empty() && c.role.empty() && c.tappable && !holdsControls(*c.object))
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

std::vector<std::string> controlFaults(const Screen& s) {
  return controlFaults(s.host.stage(), s.clips, s.view);
}

bool names(const std::vector<std::string>& faults, const std::string& what) {
  for (const auto& f : faults)
    if (f.find(what) != std::string::npos) return true;
  return false;
}

// Level 6's lock close-up zoom16, reached through its walkthrough, drawn as it is: nothing named.
void openLockCloseUp(Walkthrough& w) {
  ASSERT_TRUE(reach(w, "clue1", "tap game.zoom16\nadvance 100\n"));
  ASSERT_EQ(w.host().label(), "zoom16");
  const auto clean = controlFaults(screenNow(w.host()));
  EXPECT_TRUE(clean.empty()) << joined(clean);
}

// Level 15's dial lock, whose plate shows "shut" below its caption: as it stands nothing is
// named; with that state word laid across the whole plate, the lock is named as a control
// that shows only the text over it; with a label of its own there instead (on every frame of
// the plate), it is not. A wheel of level 6's lock with its role taken away
// is named as captioned as text. (Each case on a fresh screen: the captions' places are kept
// while their clips stand.)
TEST(levels_audit, names_a_control_shown_only_by_the_text_over_it_and_one_without_a_role) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  enum class Over { AsItStands, StateWord, OwnLabel };
  for (Over over : {Over::AsItStands, Over::StateWord, Over::OwnLabel}) {
    SCOPED_TRACE(static_cast<int>(over));
    Walkthrough w(15, HostKind::Shell);
    ASSERT_TRUE(reach(w, "tile-board", "tap game.zoom1\nadvance 100\n"));
    ASSERT_EQ(w.host().label(), "zoom1");
    auto plate = std::dynamic_pointer_cast<MovieClip>(w.host().logic().lookup("L.lock1"));
    ASSERT_TRUE(plate);
    std::shared_ptr<TextField> state;
    for (const auto& c : plate->children())
      if (auto t = std::dynamic_pointer_cast<TextField>(c); t && t->visible()) state = t;
    ASSERT_TRUE(state);
    ASSERT_EQ(state->text(), "shut");
    if (over != Over::AsItStands) {
      // A word laid across the whole plate: its state word (named as the plate's "shut" is,
      // which stands on its shut frame only), or a label of its own (on every frame).
      state->setVisible(false);
      auto word = std::make_shared<TextField>();
      word->setName(over == Over::StateWord ? state->name() : "label");
      word->setText(over == Over::StateWord ? "shut" : "dial lock");
      word->setBox(plate->placeholder());
      plate->addChild(word);
    }
    const auto faults = controlFaults(screenNow(w.host()));
    if (over == Over::StateWord) {
      EXPECT_TRUE(names(faults, "gameMc.L.lock1: \"try the code\" (button) takes presses, "
                                "and shows only the text over it, \"shut\""))
          << joined(faults);
      EXPECT_EQ(faults.size(), 1u) << joined(faults);
    } else {
      EXPECT_TRUE(faults.empty()) << joined(faults);
    }
  }
  Walkthrough w(6, HostKind::Shell);
  openLockCloseUp(w);
  if (HasFatalFailure()) return;
  auto lock = std::dynamic_pointer_cast<MovieClip>(w.host().logic().getChildByName("lock"));
  ASSERT_TRUE(lock);
  auto wheel = lock->getChildByName("N2");
  ASSERT_TRUE(wheel);
  wheel->setRole(Role::None);
  const auto faults = controlFaults(screenNow(w.host()));
  EXPECT_TRUE(names(faults, "gameMc.lock.N2: \"") && names(faults, "is captioned as text"))
      << joined(faults);
  EXPECT_EQ(faults.size(), 1u) << joined(faults);
}

// Level 19's sequence of 24 pieces: as it stands, each piece says it is one ("piece 7") and
// nothing is named; a piece drawn with only its bare number over it, its caption gone, is named
// as a control that shows only that number.
TEST(levels_audit, names_a_control_shown_only_by_the_number_over_it) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(19, HostKind::Shell);
  ASSERT_TRUE(reach(w, "zoom7-lock",
                    "tap game.main3\nadvance 100\ntap game.zoom4\nadvance 100\n"
                    "assert-label game zoom4\n"));
  const auto clean = controlFaults(screenNow(w.host()));
  EXPECT_TRUE(clean.empty()) << joined(clean);
  auto piece = std::dynamic_pointer_cast<MovieClip>(w.host().logic().lookup("seq.s1"));
  ASSERT_TRUE(piece);
  auto number = piece->getChildByName("pos");
  ASSERT_TRUE(number);
  number->setVisible(true);
  piece->setCaption(nullptr);
  const auto faults = controlFaults(screenNow(w.host()));
  EXPECT_TRUE(names(faults, "gameMc.seq.s1: \"piece\" (button) takes presses, and shows only the "
                            "text over it, \"1\""))
      << joined(faults);
  EXPECT_EQ(faults.size(), 1u) << joined(faults);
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
  auto clean = controlFaults(screenNow(w.host()));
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
  auto faults = controlFaults(screenNow(w.host()));
  EXPECT_TRUE(names(faults, pathOf(*way) + ": a close-up's magnifier on the way to the room"))
      << joined(faults);
  EXPECT_TRUE(names(faults, "gameMc.lockPicture: a lock's \"shut\" on ") &&
              names(faults, "gameMc.lockPicture, which takes no press"))
      << joined(faults);
  EXPECT_EQ(faults.size(), 2u) << joined(faults);
}

class ControlsOfTheScreens : public ::testing::TestWithParam<int> {};

TEST_P(ControlsOfTheScreens, every_control_is_drawn_as_one_and_every_picture_as_what_it_is) {
  if (!StageSnapshots::supported()) GTEST_SKIP() << "captions need the SDL front-end";
  Walkthrough w(GetParam(), HostKind::Shell);
  expectClean(walkScreens(w, {.key = byPathTextAndLeft,
                              .everyLanguage = true,
                              .rules = {[](const Screen& s) { return controlFaults(s); }}}));
}

INSTANTIATE_TEST_SUITE_P(levels_audit, ControlsOfTheScreens,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

}  // namespace
}  // namespace lf::leveltest
