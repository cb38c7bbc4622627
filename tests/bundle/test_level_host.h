// What the test level's code reaches in the process that loads it: the test executable defines
// host(), and the level's module, which links nothing, finds it there when it is opened.
#pragma once

namespace lf {
class SoundLibrary;
}

namespace lf::testlevel {

struct Host {
  SoundLibrary* sounds = nullptr;  // the level's music plays here when set
  int linked = 0;                  // the module's link function ran
  int built = 0;                   // root clips made
  int gameEntered = 0;             // the "game" frame's script ran
  int congEntered = 0;             // the "cong" frame's script ran
  int ticks = 0;                   // play-clock ticks
  int delayedFired = 0;            // the delayed call armed by a tap on the target ran
};

Host& host();

}  // namespace lf::testlevel
