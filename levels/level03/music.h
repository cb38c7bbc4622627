// The music of level 3: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level03 {

inline const Score kMusic{
    .bpm = 120,
    .parts = {
        // marimba: the tune
        {.channel = 0,
         .program = 12,
         .velocity = 100,
         .notes = "D5:1 F5:1 A5:2 G5:1 F5:1 E5:2 |"
                  " D5:1 E5:1 F5:1 G5:1 A5:4 |"
                  " C6:1 B5:1 A5:2 G5:1 A5:1 F5:2 |"
                  " E5:2 C5:2 D5:4 |"
                  " D5:1 F5:1 A5:2 B5:1 A5:1 G5:2 |"
                  " F5:1 G5:1 A5:1 C6:1 D6:4 |"
                  " C6:1 A5:1 G5:2 F5:1 E5:1 C5:2 |"
                  " D5:6 r:2"},
        // pizzicato strings
        {.channel = 1,
         .program = 45,
         .velocity = 90,
         .notes = "D3:2 A2:2 D3:2 A2:2 |"
                  " D3:2 A2:2 D3:2 C3:2 |"
                  " C3:2 G2:2 C3:2 G2:2 |"
                  " A2:2 E2:2 D3:4 |"
                  " D3:2 A2:2 D3:2 A2:2 |"
                  " G2:2 D3:2 G2:2 B2:2 |"
                  " C3:2 G2:2 A2:2 C3:2 |"
                  " D3:4 A2:2 D3:2"},
        // kick and hand clap
        {.channel = 9,
         .velocity = 65,
         .notes = "n36:2 n39:2 n36:1 n36:1 n39:2 |"
                  " n36:2 n39:2 n36:1 n36:1 n39:2 |"
                  " n36:2 n39:2 n36:1 n36:1 n39:2 |"
                  " n36:2 n39:2 n36:1 n36:1 n39:2 |"
                  " n36:2 n39:2 n36:1 n36:1 n39:2 |"
                  " n36:2 n39:2 n36:1 n36:1 n39:2 |"
                  " n36:2 n39:2 n36:1 n36:1 n39:2 |"
                  " n36:2 n39:2 n36:1 n36:1 n39:2"},
    }};

}  // namespace lf::level03
