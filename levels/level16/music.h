// The music of level 16: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level16 {

// Three parts sound together as one score, and engineOptions() hands its address to the engine's
// sound options, so the object has to outlive them, as a namespace-scope constant does. The
// lengths after the colons add up to 8 in every bar: the tune opens with 2+1+1+2+2, the drum
// repeats 2+1+1+1+1+2. Each part has eight such bars, 64 units in all, so a changed length needs a
// matching change in its bar or the parts drift apart. The drum names no program because channel
// 9, counted from zero, is General MIDI's percussion channel.
inline const Score kMusic{
    .bpm = 84,
    .parts = {
        // ocarina: the tune
        {.channel = 0,
         .program = 79,
         .velocity = 86,
         .notes = "E5:2 G5:1 A5:1 B5:2 A5:2 |"
                  " G5:1 E5:1 D5:2 E5:4 |"
                  " B4:1 D5:1 E5:2 G5:1 F#5:1 E5:2 |"
                  " D5:2 B4:2 E5:4 |"
                  " G5:1 A5:1 B5:2 D6:2 B5:2 |"
                  " A5:1 G5:1 F#5:2 D5:2 F#5:2 |"
                  " E5:2 F#5:2 G5:2 B5:2 |"
                  " A5:2 F#5:2 E5:4"},
        // pizzicato strings
        {.channel = 1,
         .program = 45,
         .velocity = 80,
         .notes = "E2:2 B2:2 E2:2 B2:2 |"
                  " B2:2 F#3:2 E2:4 |"
                  " E2:2 B2:2 G2:2 D3:2 |"
                  " B2:2 F#2:2 E2:4 |"
                  " G2:2 D3:2 G2:2 B2:2 |"
                  " D3:2 A2:2 D3:2 A2:2 |"
                  " E2:2 B2:2 G2:2 B2:2 |"
                  " B2:2 F#2:2 E2:4"},
        // hand drum
        {.channel = 9,
         .velocity = 50,
         .notes = "n45:2 n42:1 n42:1 n45:1 n42:1 n50:2 |"
                  " n45:2 n42:1 n42:1 n45:1 n42:1 n50:2 |"
                  " n45:2 n42:1 n42:1 n45:1 n42:1 n50:2 |"
                  " n45:2 n42:1 n42:1 n45:1 n42:1 n50:2 |"
                  " n45:2 n42:1 n42:1 n45:1 n42:1 n50:2 |"
                  " n45:2 n42:1 n42:1 n45:1 n42:1 n50:2 |"
                  " n45:2 n42:1 n42:1 n45:1 n42:1 n50:2 |"
                  " n45:2 n42:1 n42:1 n45:1 n42:1 n50:2"},
    }};

}  // namespace lf::level16
