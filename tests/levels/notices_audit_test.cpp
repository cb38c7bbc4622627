// A level's message tells the truth for as long as it stands: one shown on entering a view
// while its condition holds ("You need an item here." while the item is not used) goes once the
// condition stops holding, and no message stays up in a view other than the one it was shown
// in. Every walkthrough is checked after each of its commands; the words of a message are one
// text in 25 languages, so what makes a message true or false is its condition, not its
// language.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_mc.h"
#include "platform/display/display.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

// The words the message clip shows (its first text field drawn), "" when it shows none.
std::string wordsOf(const DisplayObject& o) {
  if (!o.visible()) return "";
  if (auto t = dynamic_cast<const TextField*>(&o)) return t->text();
  if (auto c = dynamic_cast<const DisplayObjectContainer*>(&o))
    for (const auto& ch : c->children())
      if (std::string w = ch ? wordsOf(*ch) : ""; !w.empty()) return w;
  return "";
}

// What is untrue of the message on screen, if any.
std::vector<std::string> noticeFaults(engine::GameMc& mc) {
  std::vector<std::string> out;
  const engine::GameMc::ShownMessage* shown = mc.messageShown();
  if (!shown) return out;
  const std::string view = mc.currentLabel();
  std::string what = "message " + std::to_string(shown->frame);
  if (auto m = mc.lookup("Mtxt"))
    if (std::string words = wordsOf(*m); !words.empty()) what += " \"" + words + "\"";
  if (shown->view != view)
    out.push_back(view + ": " + what + " shown in " + shown->view + " stays up");
  if (shown->when && !mc.holds(*shown->when))
    out.push_back(view + ": " + what + " shows while its condition is false");
  return out;
}

std::string listed(const std::map<std::string, std::string>& faults) {
  std::string s;
  for (const auto& [f, where] : faults) s += "  " + f + "  (" + where + ")\n";
  return s;
}

class TrueNotices : public ::testing::TestWithParam<int> {};

TEST_P(TrueNotices, every_message_of_the_walkthrough_stands_only_while_it_is_true) {
  Walkthrough w(GetParam(), HostKind::Double);
  std::map<std::string, std::string> faults;
  w.afterEachCommand([&](const std::string& where) {
    if (!w.host().hosted()) return;  // the map, before the level and after it
    engine::GameMc& mc = w.host().logic();
    for (auto& f : noticeFaults(mc)) faults.emplace(f, where);
  });
  w.playRest();
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << listed(faults);
}

INSTANTIATE_TEST_SUITE_P(levels_audit, TrueNotices,
                         ::testing::ValuesIn(Walkthrough::walkedLevels()), levelParamName);

// Seeded: a message shown by a condition that does not hold is named with its view and words;
// the same message goes at once when a saved flag makes its condition false, and does not stay
// up in the next view.
TEST(levels_audit, names_a_message_shown_while_its_condition_is_false) {
  Walkthrough w(13, HostKind::Double);
  w.playTo("main2-door");
  engine::GameMc& mc = w.host().logic();
  ASSERT_TRUE(w.host().run("tap game.zoom1\nadvance 100"));
  ASSERT_EQ(mc.currentLabel(), "zoom1");
  // Entering zoom1 with its item not used shows "You need an item here." (message 5).
  ASSERT_NE(mc.messageShown(), nullptr);
  EXPECT_TRUE(noticeFaults(mc).empty());

  // The fault: the same message put up while the item stands used.
  mc.showMessage(5, 5000, engine::all(engine::T("i1_Hit")));
  const std::vector<std::string> faults = noticeFaults(mc);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "zoom1: message 5 \"You need an item here.\" shows while its condition is false");

  // Sound: the condition turning false takes the message down.
  mc.showMessage(5, 5000, engine::all(engine::F("i1_Hit")));
  ASSERT_NE(mc.messageShown(), nullptr);
  mc.state().save("i1_Hit", Value(true));
  EXPECT_EQ(mc.messageShown(), nullptr);
  mc.state().save("i1_Hit", Value(false));

  // And a notice of a tap goes with its view.
  mc.showMessage(5, 5000);
  ASSERT_TRUE(w.host().run("tap game.downbtn\nadvance 100"));
  EXPECT_NE(mc.currentLabel(), "zoom1");
  EXPECT_EQ(mc.messageShown(), nullptr);
}

}  // namespace
}  // namespace lf::leveltest
