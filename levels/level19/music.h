// The music of level 19: a looped piece of eight bars in a slow three (three crotchets a bar),
// played through the General MIDI synthesizer (see platform/sound/music.h for the notes).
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
         .notes = "G5:4 E5:2 | D5:4 C5:2 | D5:2 E5:2 G5:2 | A5:6 |"
                  " G5:4 E5:2 | D5:2 C5:2 A4:2 | C5:2 D5:2 E5:2 | C5:6"},
        // string pad
        {.channel = 1,
         .program = 48,
         .velocity = 60,
         .notes = "C4:6 | G3:6 | F3:6 | F3:6 | C4:6 | A3:6 | G3:6 | C4:6"},
        // sleigh bells on the beat
        {.channel = 9,
         .velocity = 45,
         .notes = "n83:2 n83:2 n83:2 | n83:2 n83:2 n83:2 | n83:2 n83:2 n83:2 | n83:2 n83:2 n83:2 |"
                  " n83:2 n83:2 n83:2 | n83:2 n83:2 n83:2 | n83:2 n83:2 n83:2 | n83:2 n83:2 n83:2"},
    }};

}  // namespace lf::level19
