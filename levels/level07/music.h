// The music of level 7: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "levels/accompaniments.h"
#include "platform/sound/music.h"

namespace lf::level07 {

inline const Score kMusic{
    .bpm = 112,
    .parts = {
        // vibraphone: the tune
        {.channel = 0,
         .program = 11,
         .velocity = 90,
         .notes = "E5:1 G5:1 B5:2 A5:1 G5:1 E5:2 |"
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

}  // namespace lf::level07
