// The music of level 11: a looped piece of eight bars in a temple's mode, played through the
// General MIDI synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level11 {

inline const Score kMusic{
    .bpm = 88,
    .parts = {
        // pan flute: the tune
        {.channel = 0,
         .program = 75,
         .velocity = 88,
         .notes = "D4:2 F4:1 G4:1 A4:4 |"
                  " C5:1 A4:1 G4:2 F4:2 D4:2 |"
                  " E4:2 G4:1 A4:1 C5:2 A4:2 |"
                  " G4:2 E4:2 D4:4 |"
                  " A4:2 C5:1 D5:1 C5:2 A4:2 |"
                  " G4:1 A4:1 G4:2 F4:2 E4:2 |"
                  " D4:2 F4:2 G4:2 E4:2 |"
                  " F4:2 E4:1 C4:1 D4:4"},
        // kalimba: the ground
        {.channel = 1,
         .program = 108,
         .velocity = 70,
         .notes = "D3:4 A2:4 | F3:4 C3:4 | C3:4 G2:4 | G2:4 D3:4 |"
                  " F3:4 A2:4 | C3:4 A2:4 | D3:4 C3:4 | A2:4 D3:4"},
        // hand drums
        {.channel = 9,
         .velocity = 48,
         .notes = "n60:2 n61:1 n61:1 n60:2 n64:2 |"
                  " n60:2 n61:1 n61:1 n60:2 n64:2 |"
                  " n60:2 n61:1 n61:1 n60:2 n64:2 |"
                  " n60:2 n61:1 n61:1 n60:2 n64:2 |"
                  " n60:2 n61:1 n61:1 n60:2 n64:2 |"
                  " n60:2 n61:1 n61:1 n60:2 n64:2 |"
                  " n60:2 n61:1 n61:1 n60:2 n64:2 |"
                  " n60:2 n61:1 n61:1 n60:4"},
    }};

}  // namespace lf::level11
