// The music of level 13: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "levels/accompaniments.h"
#include "platform/sound/music.h"

namespace lf::level13 {

inline const Score kMusic{
    .bpm = 96,
    .parts = {
        // flute: the tune
        {.channel = 0,
         .program = 73,
         .velocity = 88,
         .notes = "A4:2 C5:1 E5:1 D5:2 C5:2 |"
                  " B4:1 A4:1 G4:2 A4:4 |"
                  " E5:1 F5:1 G5:2 E5:1 D5:1 C5:2 |"
                  " D5:2 B4:2 A4:4 |"
                  " C5:1 D5:1 E5:2 A5:2 G5:2 |"
                  " F5:1 E5:1 D5:2 B4:2 D5:2 |"
                  " C5:2 D5:2 E5:2 G5:2 |"
                  " F5:2 D5:2 A4:4"},
        // acoustic bass
        {.channel = 1,
         .program = 32,
         .velocity = 85,
         .notes = "A2:2 E3:2 A2:2 E3:2 |"
                  " E2:2 B2:2 A2:4 |"
                  " C3:2 G2:2 C3:2 G2:2 |"
                  " E2:2 B2:2 A2:4 |"
                  " A2:2 E3:2 F2:2 C3:2 |"
                  " D2:2 A2:2 E2:2 B2:2 |"
                  " C3:2 G2:2 C3:2 E3:2 |"
                  " D3:2 E2:2 A2:4"},
        levels::kKickAndBrushes,
    }};

}  // namespace lf::level13
