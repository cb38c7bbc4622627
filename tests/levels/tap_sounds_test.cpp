// The sounds of the controls a player meets first, tapped through the whole shell from the map:
// the start screen's Play, the instructions' way into the level and the task panel's close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound/null_backend.h"
#include "tests/levels/walkthrough.h"

namespace lf::leveltest {
namespace {

struct Tap {
  const char* lines;                // the script of the tap
  std::vector<std::string> sounds;  // the sounds it starts, in their order
};

struct Case {
  int level;
  std::vector<Tap> taps;
};

TEST(levels_sounds, the_first_controls_play_their_sounds_when_tapped) {
  const Case cases[] = {
      // The tutorial level: on Play the level's click as the instructions open, then the
      // shell's; on the way in the level's click for the button and again for the game
      // screen; the arrow sound on the panel's close.
      {1,
       {{"tap game.playbtn\nwait-label game inst 2000", {"ClickSnd1", "click"}},
        {"tap game.backbtn\nadvance 100", {"ClickSnd1", "ClickSnd1"}},
        {"tap game.taskcompl.btclose\nadvance 100", {"arrowsnd"}}}},
      // A level of the classic engine: Play and the way in are silent, the close is not.
      {6,
       {{"tap game.playbtn\nwait-label game inst 2000", {}},
        {"tap game.backbtn\nadvance 100", {}},
        {"tap game.taskcompl.btclose\nadvance 100", {"arrowsnd"}}}},
      // The newer engine: the arrow sound on Play and on the way in.
      {253,
       {{"tap game.playbtn\nwait-label game inst 2000", {"arrowsnd"}},
        {"tap game.backbtn\nadvance 100", {"arrowsnd"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    auto host = LevelHost::make(HostKind::Shell, c.level);
    ASSERT_TRUE(host->restart());
    ASSERT_TRUE(host->openLevel());
    auto& backend = dynamic_cast<NullSoundBackend&>(host->asShell()->mixer.backend());
    for (const Tap& tap : c.taps) {
      SCOPED_TRACE(tap.lines);
      backend.clearEvents();
      ASSERT_TRUE(host->run(tap.lines)) << host->error();
      std::vector<std::string> effects;  // the music's loop aside
      for (const SoundEvent& e : backend.events())
        if (e.kind == SoundEvent::Kind::Play && e.plays != 0) effects.push_back(e.className);
      EXPECT_EQ(effects, tap.sounds);
    }
  }
}

}  // namespace
}  // namespace lf::leveltest
