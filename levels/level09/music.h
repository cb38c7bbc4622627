// The music of level 9: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level09 {

inline const Score kMusic{
    .bpm = 104,
    .parts = {
        // flute: the tune
        {.channel = 0,
         .program = 73,
         .velocity = 88,
         .notes = "E5:2 G5:2 B5:4 |"
                  " A5:2 G5:1 F#5:1 E5:4 |"
                  " C5:2 E5:2 G5:2 E5:2 |"
                  " D5:6 r:2 |"
                  " B4:2 E5:2 G5:2 B5:2 |"
                  " C6:3 B5:1 A5:4 |"
                  " G5:2 F#5:2 D5:2 F#5:2 |"
                  " E5:6 r:2"},
        // marimba: broken chords
        {.channel = 1,
         .program = 12,
         .velocity = 62,
         .notes = "E3:1 B3 E4 G4 B4 G4 E4 B3 |"
                  " A2 E3 A3 C4 E4 C4 A3 E3 |"
                  " C3 G3 C4 E4 G4 E4 C4 G3 |"
                  " D3 A3 D4 F#4 A4 F#4 D4 A3 |"
                  " E3 B3 E4 G4 B4 G4 E4 B3 |"
                  " A2 E3 A3 C4 E4 C4 A3 E3 |"
                  " B2 F#3 B3 D#4 F#4 D#4 B3 F#3 |"
                  " E3 B3 E4 G4 B4 G4 E4 B3"},
        // bass
        {.channel = 2,
         .program = 33,
         .velocity = 70,
         .notes = "E2:8 |"
                  " A1:8 |"
                  " C2:8 |"
                  " D2:8 |"
                  " E2:8 |"
                  " A1:8 |"
                  " B1:8 |"
                  " E2:8"},
    }};

}  // namespace lf::level09
