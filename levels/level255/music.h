// The music of level 255: a looped piece of eight bars, played through the General
// MIDI synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level255 {

inline const Score kMusic{
    .bpm = 96,
    .parts = {
        // vibraphone: the tune
        {.channel = 0,
         .program = 11,
         .velocity = 96,
         .notes = "E5:2 G5:2 A5:2 G5:2 |"
                  " E5:2 D5:2 C5:4 |"
                  " D5:2 E5:2 G5:2 E5:2 |"
                  " D5:6 r:2 |"
                  " E5:2 G5:2 A5:2 C6:2 |"
                  " B5:2 A5:2 G5:2 E5:2 |"
                  " D5:2 E5:2 D5:2 B4:2 |"
                  " C5:6 r:2"},
        // electric piano: the chords
        {.channel = 1,
         .program = 4,
         .velocity = 55,
         .notes = "C4+E4+G4:8 |"
                  " A3+C4+E4:8 |"
                  " F3+A3+C4:8 |"
                  " G3+B3+D4:8 |"
                  " C4+E4+G4:8 |"
                  " E3+G3+B3:8 |"
                  " G3+B3+D4:8 |"
                  " C4+E4+G4:8"},
        // fretless bass
        {.channel = 2,
         .program = 35,
         .velocity = 70,
         .notes = "C2:8 |"
                  " A1:8 |"
                  " F1:8 |"
                  " G1:8 |"
                  " C2:8 |"
                  " E2:8 |"
                  " G1:8 |"
                  " C2:8"},
    }};

}  // namespace lf::level255
