// Level 11's pick-ups that cut the running effect before their "itemcollect", and its sparkles,
// played through the real input path on the engine's shell double.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level11/logic.h"
#include "tests/levels/walkthrough.h"

namespace lf::level11test {
namespace {

using Level11Run = leveltest::LevelRunOf<level11::GameMc_11, 11>;

// The fire arrow taken while the fire still crackles: the crackle stops, then "itemcollect".
TEST(level11_objects, the_fire_arrow_cuts_the_fire_before_itemcollect) {
  Level11Run r;
  ASSERT_TRUE(r.playTo("matchbox"));
  ASSERT_TRUE(r.run("tap-item 28\nadvance 100\ndrag-item 30 game.FAnim.f\nadvance 700\n"));
  auto& sound = r.h().asDouble()->sound();
  sound.clearEvents();
  ASSERT_TRUE(r.run("tap game.FAnim.oc\n"));
  int stopped = -1, collected = -1;
  const auto& events = sound.events();
  for (size_t k = 0; k < events.size(); ++k) {
    if (events[k].kind == SoundEvent::Kind::Stop && events[k].className == "arfire" && stopped < 0)
      stopped = static_cast<int>(k);
    if (events[k].kind == SoundEvent::Kind::Play && events[k].className == "itemcollect")
      collected = static_cast<int>(k);
  }
  EXPECT_GE(stopped, 0) << "the fire's sound was not cut";
  EXPECT_GT(collected, stopped);
}

// The crown in place: its sparkle plays by itself to its end, "flarks" on its frames 2 and 11
// besides the mission clip's two.
TEST(level11_objects, the_crown_in_place_sparkles) {
  Level11Run r;
  ASSERT_TRUE(r.playTo("crown"));
  auto& sound = r.h().asDouble()->sound();
  ASSERT_TRUE(r.run("tap game.zoom35\nadvance 100\n"));
  sound.clearEvents();
  ASSERT_TRUE(r.run("drag-item 24 game.CAnim.f\nadvance 1500\n"
                    "wait-frame game.CAnim.sparkle 12 1000\n"));
  auto played = sound.played();
  EXPECT_EQ(std::count(played.begin(), played.end(), std::string("flarks")), 4);
}

}  // namespace
}  // namespace lf::level11test
