// The music of level 2: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level02 {

inline const Score kMusic{
    .bpm = 92,
    .parts = {
        // vibraphone: the tune
        {.channel = 0,
         .program = 11,
         .velocity = 95,
         .notes = "A4:3 C5:1 E5:2 A5:2 |"
                  " G5:2 E5:2 D5:2 C5:2 |"
                  " F4:3 A4:1 C5:2 F5:2 |"
                  " E5:6 r:2 |"
                  " A4:3 C5:1 E5:2 A5:2 |"
                  " B5:2 A5:2 G5:2 E5:2 |"
                  " F5:2 E5:2 D5:2 B4:2 |"
                  " A4:6 r:2"},
        // acoustic bass
        {.channel = 1,
         .program = 32,
         .velocity = 85,
         .notes = "A2:4 E3:4 |"
                  " C3:4 G2:4 |"
                  " F2:4 C3:4 |"
                  " E2:4 B2:4 |"
                  " A2:4 E3:4 |"
                  " G2:4 D3:4 |"
                  " D3:4 E2:4 |"
                  " A2:8"},
        // warm pad: the chords
        {.channel = 2,
         .program = 89,
         .velocity = 55,
         .notes = "A3+C4+E4:8 |"
                  " C4+E4+G4:8 |"
                  " F3+A3+C4:8 |"
                  " E3+G#3+B3:8 |"
                  " A3+C4+E4:8 |"
                  " G3+B3+D4:8 |"
                  " D3+F3+A3:8 |"
                  " A3+C4+E4:8"},
    }};

}  // namespace lf::level02
