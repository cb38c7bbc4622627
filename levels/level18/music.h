// The music of level 18: a looped piece of eight bars in a slow swing, played through the
// General MIDI synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level18 {

inline const Score kMusic{
    .bpm = 96,
    .parts = {
        // vibraphone: the tune
        {.channel = 0,
         .program = 11,
         .velocity = 90,
         .notes = "G4:2 B4:1 D5:1 E5:2 D5:2 | C5:1 B4:1 A4:2 G4:4 |"
                  " E4:2 G4:1 A4:1 B4:2 A4:2 | G4:1 E4:1 D4:2 E4:4 |"
                  " G4:2 B4:1 D5:1 G5:2 F#5:2 | E5:1 D5:1 C5:2 B4:4 |"
                  " A4:1 B4:1 C5:2 D5:2 F#4:2 | G4:6 r:2"},
        // fretless bass
        {.channel = 1,
         .program = 35,
         .velocity = 80,
         .notes = "G2:4 E2:4 | C3:4 D3:4 | E2:4 C3:4 | A2:4 E2:4 |"
                  " G2:4 B2:4 | C3:4 G2:4 | D3:4 D2:4 | G2:8"},
        // brushes and ride
        {.channel = 9,
         .velocity = 50,
         .notes = "n51:2 n38:1 n51:1 n51:2 n38:2 | n51:2 n38:1 n51:1 n51:2 n38:2 |"
                  " n51:2 n38:1 n51:1 n51:2 n38:2 | n51:2 n38:1 n51:1 n51:2 n38:2 |"
                  " n51:2 n38:1 n51:1 n51:2 n38:2 | n51:2 n38:1 n51:1 n51:2 n38:2 |"
                  " n51:2 n38:1 n51:1 n51:2 n38:2 | n51:2 n38:1 n51:1 n51:2 n38:2"},
    }};

}  // namespace lf::level18
