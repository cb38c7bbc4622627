// What a step did can be read on the screen: a clip whose frames are states a player set is
// captioned with the state's words on the frame it rests on (level 8's bowl; level 15's lever
// by the control drawn for each state),
// and a control that takes no tap yet says why when tapped (level 9's clock hands). Each case
// is reached by its walkthrough and played through taps and drops.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_mc.h"
#include "platform/display/display.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

std::string captionOf(engine::GameMc& mc, const std::string& path) {
  auto c = std::dynamic_pointer_cast<MovieClip>(mc.lookup(path));
  return c ? c->caption() : "<no " + path + ">";
}

// The lever is drawn by the control that moves it, titled by its state.
TEST(levels_states, level15_lever_reads_up_and_then_down_once_pulled) {
  Walkthrough w(15, HostKind::Double);
  w.playTo("second-red-lever");
  engine::GameMc& mc = w.host().logic();
  auto leverTitle = [&mc] {
    std::string t;
    for (const char* c : {"lanim.mc", "lanim.mc1"})
      if (auto o = mc.lookup(c); o && o->visibleOnStage()) t += o->title();
    return t;
  };
  ASSERT_TRUE(w.host().run("tap game.zoom8\nadvance 100\nassert-label game zoom8"));
  EXPECT_EQ(leverTitle(), "lever: up (pull down)");
  ASSERT_TRUE(w.host().run("tap game.lanim.mc\nadvance 2800\nassert-saved puzzlesolved19 true\n"
                           "tap game.zoom8\nadvance 100\nassert-label game zoom8"));
  EXPECT_EQ(leverTitle(), "lever: down (push up)");
}

TEST(levels_states, level08_bowl_reads_empty_then_the_packet_shut_then_cut_open) {
  Walkthrough w(8, HostKind::Double);
  w.playTo("second-buttons");
  engine::GameMc& mc = w.host().logic();
  ASSERT_TRUE(w.host().run("tap-item 26\nadvance 100\nassert-label game iner4"));
  EXPECT_EQ(captionOf(mc, "bowl"), "bowl: empty");
  ASSERT_TRUE(w.host().run("drag-item 18 game.bowl\nadvance 1000"));
  EXPECT_EQ(captionOf(mc, "bowl"), "bowl: Pedigree, packet shut");
  ASSERT_TRUE(w.host().run("drag-item 1 game.bowl\nadvance 2000\nassert-saved scissor_hit2 true"));
  EXPECT_EQ(captionOf(mc, "bowl"), "bowl: Pedigree, packet cut open");
}

// The food still in its packet, offered to the hungry dog, is refused with a word.
// The honey bottle's view: marked for the Lighter, then reading that it was warmed.
TEST(levels_states, level09_honey_bottle_reads_warmed_once_the_lighter_is_in) {
  Walkthrough w(9, HostKind::Double);
  w.playTo("lighter-lock");
  engine::GameMc& mc = w.host().logic();
  ASSERT_TRUE(w.host().run("tap game.zoom18\nadvance 50\ndrag-item 16 game.A.A1\nadvance 2600\n"
                           "tap-item 11\nadvance 50\nassert-label game iner6"))
      << w.host().error();
  auto bottle = mc.lookup("A");
  ASSERT_TRUE(bottle);
  EXPECT_EQ(bottle->role(), Role::Drop);
  EXPECT_EQ(bottle->title(), "honey bottle");
  ASSERT_TRUE(w.host().run("drag-item 15 game.A\nadvance 3600\nassert-saved i15_Hit true"));
  EXPECT_NE(bottle->role(), Role::Drop);
  EXPECT_EQ(captionOf(mc, "A"), "honey bottle: warmed");
}

TEST(levels_states, level08_dog_offered_the_packet_says_why_it_takes_nothing) {
  Walkthrough w(8, HostKind::Double);
  w.playTo("second-buttons");
  for (const char* line :
       {"tap game.downbtn", "advance 100", "tap game.main2", "advance 100", "tap game.zoom33",
        "advance 100", "assert-label game zoom33", "assert-visible game.Mtxt false",
        "drag-item 18 game.dog", "advance 100", "assert-visible game.Mtxt true",
        "assert-frame game.Mtxt 6", "assert-saved pedigree_hit1 false"})
    ASSERT_TRUE(w.host().run(line)) << line;
}

TEST(levels_states, level09_clock_hands_say_they_are_stuck_until_the_honey_is_warmed) {
  Walkthrough w(9, HostKind::Double);
  w.playTo("lighter-lock");
  ASSERT_TRUE(w.host().run("tap game.zoom18\nadvance 50\ndrag-item 16 game.A.A1\nadvance 2600\n"
                           "tap game.A.zoom16\nadvance 50\nassert-label game zoom16\n"
                           "tap game.clocks.C1.n1\nadvance 50\n"
                           "assert-frame game.clocks.C1.n1 1\n"
                           "assert-visible game.Mtxt true\nassert-frame game.Mtxt 8"));
}

}  // namespace
}  // namespace lf::leveltest
