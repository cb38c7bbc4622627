// The music of level 8: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level08 {

inline const Score kMusic{
    .bpm = 92,
    .parts = {
        // clarinet: the tune
        {.channel = 0,
         .program = 71,
         .velocity = 92,
         .notes = "D5:3 F5:1 A5:4 |"
                  " G5:2 F5:2 E5:4 |"
                  " F5:3 E5:1 D5:2 C5:2 |"
                  " D5:6 r:2 |"
                  " A4:2 D5:2 F5:2 A5:2 |"
                  " Bb5:3 A5:1 G5:4 |"
                  " F5:2 E5:2 C#5:2 E5:2 |"
                  " D5:6 r:2"},
        // vibraphone: broken chords
        {.channel = 1,
         .program = 11,
         .velocity = 66,
         .notes = "D3:1 A3 D4 F4 A4 F4 D4 A3 |"
                  " C3 G3 C4 E4 G4 E4 C4 G3 |"
                  " Bb2 F3 Bb3 D4 F4 D4 Bb3 F3 |"
                  " D3 A3 D4 F4 A4 F4 D4 A3 |"
                  " D3 A3 D4 F4 A4 F4 D4 A3 |"
                  " G2 D3 G3 Bb3 D4 Bb3 G3 D3 |"
                  " A2 E3 A3 C#4 E4 C#4 A3 E3 |"
                  " D3 A3 D4 F4 A4 F4 D4 A3"},
        // bass
        {.channel = 2,
         .program = 32,
         .velocity = 72,
         .notes = "D2:8 |"
                  " C2:8 |"
                  " Bb1:8 |"
                  " D2:8 |"
                  " D2:8 |"
                  " G1:8 |"
                  " A1:8 |"
                  " D2:8"},
    }};

}  // namespace lf::level08
