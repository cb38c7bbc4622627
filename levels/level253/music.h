// The music of level 253: a light looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level253 {

inline const Score kMusic{
    .bpm = 100,
    .parts = {
        // marimba: the tune
        {.channel = 0,
         .program = 12,
         .velocity = 100,
         .notes = "C5:2 E5:2 G5:2 E5:2 |"
                  " F5:2 A5:2 G5:4 |"
                  " E5:2 D5:2 C5:2 D5:2 |"
                  " E5:6 r:2 |"
                  " C5:2 E5:2 G5:2 C6:2 |"
                  " B5:2 A5:2 G5:2 F5:2 |"
                  " E5:2 D5:2 G4:2 B4:2 |"
                  " C5:6 r:2"},
        // pizzicato strings: the chords
        {.channel = 1,
         .program = 45,
         .velocity = 60,
         .notes = "C4+E4+G4:8 |"
                  " F3+A3+C4:8 |"
                  " C4+E4+G4:8 |"
                  " G3+B3+D4:8 |"
                  " C4+E4+G4:8 |"
                  " F3+A3+C4:8 |"
                  " G3+B3+D4:8 |"
                  " C4+E4+G4:8"},
        // acoustic bass
        {.channel = 2,
         .program = 32,
         .velocity = 72,
         .notes = "C3:8 |"
                  " F2:8 |"
                  " C3:8 |"
                  " G2:8 |"
                  " C3:8 |"
                  " F2:8 |"
                  " G2:8 |"
                  " C3:8"},
    }};

}  // namespace lf::level253
