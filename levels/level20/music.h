// The music of level 20: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "levels/accompaniments.h"
#include "platform/sound/music.h"

namespace lf::level20 {

inline const Score kMusic{
    .bpm = 96,
    .parts = {
        // flute: the tune
        {.channel = 0,
         .program = 73,
         .velocity = 88,
         .notes = "D5:2 F5:1 A5:1 G5:2 F5:2 |"
                  " E5:1 D5:1 C5:2 D5:4 |"
                  " A4:1 C5:1 D5:2 F5:1 E5:1 D5:2 |"
                  " C5:2 A4:2 D5:4 |"
                  " F5:1 G5:1 A5:2 C6:2 A5:2 |"
                  " G5:1 F5:1 E5:2 C5:2 E5:2 |"
                  " D5:2 E5:2 F5:2 A5:2 |"
                  " G5:2 E5:2 D5:4"},
        // acoustic bass
        {.channel = 1,
         .program = 32,
         .velocity = 85,
         .notes = "D2:2 A2:2 D2:2 A2:2 |"
                  " A2:2 E3:2 D2:4 |"
                  " D2:2 A2:2 F2:2 C3:2 |"
                  " A2:2 E2:2 D2:4 |"
                  " F2:2 C3:2 F2:2 A2:2 |"
                  " C3:2 G2:2 C3:2 G2:2 |"
                  " D2:2 A2:2 F2:2 A2:2 |"
                  " A2:2 E2:2 D2:4"},
        levels::kKickAndBrushes,
    }};

}  // namespace lf::level20
