// The music of level 256: a looped piece of eight bars in a slow waltz-like pulse, played
// through the General MIDI synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level256 {

inline const Score kMusic{
    .bpm = 76,
    .parts = {
        // celesta: the tune
        {.channel = 0,
         .program = 8,
         .velocity = 96,
         .notes = "E5:2 G5:2 B5:2 A5:2 |"
                  " G5:2 E5:2 D5:4 |"
                  " C5:2 E5:2 A5:2 G5:2 |"
                  " F#5:6 r:2 |"
                  " E5:2 B5:2 C6:2 B5:2 |"
                  " A5:2 G5:2 F#5:2 D5:2 |"
                  " E5:2 F#5:2 G5:2 D#5:2 |"
                  " E5:6 r:2"},
        // warm pad: the chords
        {.channel = 1,
         .program = 89,
         .velocity = 50,
         .notes = "E3+G3+B3:8 |"
                  " G3+B3+D4:8 |"
                  " A3+C4+E4:8 |"
                  " D3+F#3+A3:8 |"
                  " E3+G3+B3:8 |"
                  " D3+F#3+A3:8 |"
                  " B2+D#3+F#3:8 |"
                  " E3+G3+B3:8"},
        // acoustic bass
        {.channel = 2,
         .program = 32,
         .velocity = 72,
         .notes = "E2:8 |"
                  " G2:8 |"
                  " A2:8 |"
                  " D2:8 |"
                  " E2:8 |"
                  " D2:8 |"
                  " B1:8 |"
                  " E2:8"},
    }};

}  // namespace lf::level256
