// The music of level 14: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "levels/accompaniments.h"
#include "platform/sound/music.h"

namespace lf::level14 {

inline const Score kMusic{
    .bpm = 96,
    .parts = {
        // vibraphone: the tune
        {.channel = 0,
         .program = 10,
         .velocity = 90,
         .notes = "E4:1 G4:1 B4:2 A4:1 G4:1 E4:2 |"
                  " D4:1 E4:1 G4:2 B3:4 |"
                  " C4:1 E4:1 G4:2 F#4:1 E4:1 C4:2 |"
                  " B3:2 D4:2 E4:4 |"
                  " G4:1 A4:1 B4:2 D5:1 C5:1 B4:2 |"
                  " A4:2 G4:1 F#4:1 E4:2 D4:2 |"
                  " C4:2 E4:2 A4:2 G4:2 |"
                  " F#4:2 D4:1 B3:1 E4:4"},
        // fretless bass
        {.channel = 1,
         .program = 32,
         .velocity = 80,
         .notes = levels::kBassInE},
        levels::kBrushesAndRim,
    }};

}  // namespace lf::level14
