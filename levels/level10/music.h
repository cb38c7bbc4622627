// The music of level 10: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level10 {

inline const Score kMusic{
    .bpm = 96,
    .parts = {
        // music box: the tune
        {.channel = 0,
         .program = 10,
         .velocity = 88,
         .notes = "G4:1 B4:1 D5:2 C5:1 B4:1 G4:2 |"
                  " A4:1 B4:1 C5:2 E4:4 |"
                  " F4:1 A4:1 C5:2 B4:1 A4:1 F4:2 |"
                  " G4:2 B4:2 D5:4 |"
                  " E5:1 D5:1 C5:2 B4:1 A4:1 G4:2 |"
                  " A4:2 C5:1 B4:1 A4:2 F#4:2 |"
                  " G4:2 B4:2 E5:2 D5:2 |"
                  " C5:2 A4:1 F#4:1 G4:4"},
        // acoustic bass
        {.channel = 1,
         .program = 32,
         .velocity = 78,
         .notes = "G2:4 D3:4 | A2:4 E2:4 | F2:4 C3:4 | G2:4 D2:4 |"
                  " C3:4 G2:4 | D2:4 A2:4 | E2:4 B2:4 | D2:4 G2:4"},
        // soft kit
        {.channel = 9,
         .velocity = 46,
         .notes = "n36:2 n42:1 n42:1 n38:2 n42:2 |"
                  " n36:2 n42:1 n42:1 n38:2 n42:2 |"
                  " n36:2 n42:1 n42:1 n38:2 n42:2 |"
                  " n36:2 n42:1 n42:1 n38:2 n42:2 |"
                  " n36:2 n42:1 n42:1 n38:2 n42:2 |"
                  " n36:2 n42:1 n42:1 n38:2 n42:2 |"
                  " n36:2 n42:1 n42:1 n38:2 n42:2 |"
                  " n36:2 n42:1 n42:1 n38:4"},
    }};

}  // namespace lf::level10
