// The music of level 19: a looped piece of eight bars in a slow three, played through the General
// MIDI synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level19 {

inline const Score kMusic{
    .bpm = 132,
    .parts = {
        // celesta: the tune
        {.channel = 0,
         .program = 8,
         .velocity = 84,
         .notes = "G5:2 E5:1 | D5:2 C5:1 | D5:1 E5:1 G5:1 | A5:3 |"
                  " G5:2 E5:1 | D5:1 C5:1 A4:1 | C5:1 D5:1 E5:1 | C5:3"},
        // string pad
        {.channel = 1,
         .program = 48,
         .velocity = 60,
         .notes = "C4:3 | G3:3 | F3:3 | F3:3 | C4:3 | A3:3 | G3:3 | C4:3"},
        // sleigh bells on the beat
        {.channel = 9,
         .velocity = 45,
         .notes = "n83:1 n83:1 n83:1 | n83:1 n83:1 n83:1 | n83:1 n83:1 n83:1 | n83:1 n83:1 n83:1 |"
                  " n83:1 n83:1 n83:1 | n83:1 n83:1 n83:1 | n83:1 n83:1 n83:1 | n83:1 n83:1 n83:1"},
    }};

}  // namespace lf::level19
