// The music of level 256: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level256 {

inline const Score kMusic{
    .bpm = 84,
    .parts = {
        // music box: the tune
        {.channel = 0,
         .program = 10,
         .velocity = 100,
         .notes = "G5:2 Bb5:2 D6:2 Bb5:2 |"
                  " A5:2 F5:2 D5:4 |"
                  " Eb5:2 G5:2 C6:2 Bb5:2 |"
                  " A5:6 r:2 |"
                  " G5:2 Bb5:2 D6:2 F6:2 |"
                  " Eb6:2 D6:2 C6:2 A5:2 |"
                  " Bb5:2 A5:2 G5:2 F#5:2 |"
                  " G5:6 r:2"},
        // strings: the chords
        {.channel = 1,
         .program = 48,
         .velocity = 55,
         .notes = "G3+Bb3+D4:8 |"
                  " F3+A3+D4:8 |"
                  " Eb3+G3+C4:8 |"
                  " D3+F#3+A3:8 |"
                  " G3+Bb3+D4:8 |"
                  " C3+Eb3+G3:8 |"
                  " D3+F#3+A3:8 |"
                  " G3+Bb3+D4:8"},
        // contrabass
        {.channel = 2,
         .program = 43,
         .velocity = 70,
         .notes = "G2:8 |"
                  " D2:8 |"
                  " C2:8 |"
                  " D2:8 |"
                  " G2:8 |"
                  " C2:8 |"
                  " D2:8 |"
                  " G2:8"},
    }};

}  // namespace lf::level256
