// The stand-in level of the hosting tests: a small level on the engine, built both as a level
// file's code module (packed and signed for several level numbers) and into the test program
// as a shipped movie. Its number comes from its movie's name ("Game30" is level 30).
//
//   "start"  playbtn (new game), continuebtn (saved game), the saved-game popup
//   "inst"   backbtn: on to the game
//   "main1"  the one room: lampbtn sets the saved flag lamp_on, donebtn completes the level,
//            homebtn leaves it
//   "cong"   the engine's end frame (score, playagnbtn, MainMeneumc), plus nextbtn and level1btn:
//            the end panel of the extra levels (on to the next level, back to level 1)
#pragma once

#include <string>
#include <string_view>

namespace lf {
class Library;
}

namespace lf::hostingtest {

// The movie description of level `level` (JSON text).
std::string levelDescription(int level);
// Links the level's classes; the level number is read from the library's movie name.
void linkShippedLevel(Library& lib);

}  // namespace lf::hostingtest
