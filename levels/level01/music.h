// The music of level 1: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level01 {

inline const Score kMusic{
    .bpm = 108,
    .parts = {
        // acoustic grand piano: the tune
        {.channel = 0,
         .program = 0,
         .velocity = 95,
         .notes = "E5:2 G5:2 C6:2 G5:2 |"
                  " A5:2 G5:1 F5:1 E5:4 |"
                  " D5:2 F5:2 A5:2 F5:2 |"
                  " G5:2 F5:1 E5:1 D5:4 |"
                  " E5:2 G5:2 C6:2 E6:2 |"
                  " D6:2 C6:1 B5:1 A5:4 |"
                  " F5:2 A5:1 G5:1 F5:2 D5:2 |"
                  " C5:6 r:2"},
        // fingered bass
        {.channel = 1,
         .program = 33,
         .velocity = 85,
         .notes = "C3:2 G2:2 C3:2 G2:2 |"
                  " F2:2 C3:2 F2:2 C3:2 |"
                  " D3:2 A2:2 D3:2 A2:2 |"
                  " G2:2 D3:2 G2:2 D3:2 |"
                  " C3:2 G2:2 C3:2 G2:2 |"
                  " F2:2 C3:2 F2:2 C3:2 |"
                  " G2:2 D3:2 G2:2 B2:2 |"
                  " C3:4 G2:2 C3:2"},
        // kick, snare and hi-hat
        {.channel = 9,
         .velocity = 60,
         .notes = "n36+n42:2 n42:2 n38+n42:2 n42:2 |"
                  " n36+n42:2 n42:2 n38+n42:2 n42:2 |"
                  " n36+n42:2 n42:2 n38+n42:2 n42:2 |"
                  " n36+n42:2 n42:2 n38+n42:2 n42:2 |"
                  " n36+n42:2 n42:2 n38+n42:2 n42:2 |"
                  " n36+n42:2 n42:2 n38+n42:2 n42:2 |"
                  " n36+n42:2 n42:2 n38+n42:2 n42:2 |"
                  " n36+n42:2 n42:2 n38+n42:2 n42:2"},
    }};

}  // namespace lf::level01
