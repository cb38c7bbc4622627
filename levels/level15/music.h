// The music of level 15: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level15 {

inline const Score kMusic{
    .bpm = 92,
    .parts = {
        // flute: the tune
        {.channel = 0,
         .program = 73,
         .velocity = 88,
         .notes = "D4:2 F4:1 A4:1 G4:2 F4:2 |"
                  " E4:1 F4:1 G4:2 A4:4 |"
                  " C5:2 A4:1 G4:1 F4:2 E4:2 |"
                  " D4:2 E4:2 F4:4 |"
                  " A4:1 C5:1 D5:2 C5:1 A4:1 G4:2 |"
                  " F4:2 G4:1 A4:1 E4:4 |"
                  " D4:1 F4:1 A4:2 G4:2 E4:2 |"
                  " C4:2 E4:2 D4:4"},
        // acoustic bass
        {.channel = 1,
         .program = 32,
         .velocity = 78,
         .notes = "D2:4 A2:4 | C2:4 G2:4 | F2:4 C3:4 | D2:4 A2:4 |"
                  " F2:4 A2:4 | D2:4 C2:4 | D2:4 F2:4 | A1:4 D2:4"},
        // hand drums
        {.channel = 9,
         .velocity = 48,
         .notes = "n36:2 n42:2 n38:2 n42:2 | n36:2 n42:2 n38:2 n42:2 |"
                  " n36:2 n42:2 n38:2 n42:2 | n36:2 n42:2 n38:2 n42:2 |"
                  " n36:2 n42:2 n38:2 n42:2 | n36:2 n42:2 n38:2 n42:2 |"
                  " n36:2 n42:2 n38:2 n42:2 | n36:2 n38:2 n36:4"},
    }};

}  // namespace lf::level15
