// The music of level 8: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level08 {

inline const Score kMusic{
    .bpm = 88,
    .parts = {
        // flute: the tune
        {.channel = 0,
         .program = 71,
         .velocity = 95,
         .notes = "B4:4 E5:2 F#5:2 |"
                  " G5:3 F#5:1 E5:4 |"
                  " D5:4 G5:2 A5:2 |"
                  " B5:6 r:2 |"
                  " C6:3 B5:1 A5:2 G5:2 |"
                  " F#5:3 G5:1 A5:4 |"
                  " G5:2 F#5:2 E5:2 D#5:2 |"
                  " E5:6 r:2"},
        // harp: broken chords
        {.channel = 1,
         .program = 11,
         .velocity = 70,
         .notes = "E3:1 B3 E4 G4 B4 G4 E4 B3 |"
                  " E3 B3 E4 G4 B4 G4 E4 B3 |"
                  " G3 D4 G4 B4 D5 B4 G4 D4 |"
                  " B2 F#3 B3 D#4 F#4 D#4 B3 F#3 |"
                  " A2 E3 A3 C4 E4 C4 A3 E3 |"
                  " D3 A3 D4 F#4 A4 F#4 D4 A3 |"
                  " B2 F#3 B3 D#4 F#4 D#4 B3 F#3 |"
                  " E3 B3 E4 G4 B4 G4 E4 B3"},
        // cello
        {.channel = 2,
         .program = 42,
         .velocity = 70,
         .notes = "E2:8 |"
                  " E2:8 |"
                  " G2:8 |"
                  " B1:8 |"
                  " A1:8 |"
                  " D2:8 |"
                  " B1:8 |"
                  " E2:8"},
    }};

}  // namespace lf::level08
