// The music of level 6: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "levels/accompaniments.h"
#include "platform/sound/music.h"

namespace lf::level06 {

inline const Score kMusic{
    .bpm = 96,
    .parts = {
        // nylon guitar: the tune
        {.channel = 0,
         .program = 24,
         .velocity = 90,
         .notes = "A4:1 C5:1 E5:2 D5:1 C5:1 A4:2 |"
                  " D5:1 E5:1 G5:2 E5:4 |"
                  " C5:1 E5:1 A5:2 G5:1 E5:1 C5:2 |"
                  " D5:2 B4:2 G4:4 |"
                  " E5:1 G5:1 B5:2 C6:2 B5:2 |"
                  " A5:1 G5:1 E5:2 D5:2 E5:2 |"
                  " C5:2 D5:2 E5:2 G5:2 |"
                  " F#5:2 D5:2 E5:4"},
        levels::kEMinorBass,
        levels::kKickAndBrushes,
    }};

}  // namespace lf::level06
