// The music of level 5: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level05 {

// Each part is one string: the compiler joins the quoted bars, and the space that opens each later
// bar keeps its first note apart from the bar line. The lengths after the colons add up to 8 in
// every bar, as in 1+1+1+1+2+2 for the clarinet's first, so each part lasts 64 units; keep that
// sum when changing notes, or the parts no longer line up. Channels and programs count from 0, so
// channel 9 is General MIDI's percussion channel, where the note number picks the drum and no
// program is set.
inline const Score kMusic{
    .bpm = 132,
    .parts = {
        // clarinet: the tune
        {.channel = 0,
         .program = 71,
         .velocity = 95,
         .notes = "F4:1 A4:1 C5:1 F5:1 E5:2 C5:2 |"
                  " D5:1 E5:1 F5:2 A4:4 |"
                  " Bb4:1 D5:1 F5:1 Bb5:1 A5:2 F5:2 |"
                  " G5:2 E5:2 C5:4 |"
                  " F4:1 A4:1 C5:1 F5:1 G5:2 A5:2 |"
                  " Bb5:2 A5:1 G5:1 F5:2 D5:2 |"
                  " C5:2 E5:2 G5:2 Bb5:2 |"
                  " A5:2 G5:1 E5:1 F5:4"},
        // bassoon
        {.channel = 1,
         .program = 70,
         .velocity = 85,
         .notes = "F2:2 C3:2 F2:2 C3:2 |"
                  " D3:2 A2:2 F2:4 |"
                  " Bb2:2 F2:2 Bb2:2 D3:2 |"
                  " C3:2 G2:2 C3:4 |"
                  " F2:2 C3:2 F2:2 A2:2 |"
                  " Bb2:2 D3:2 Bb2:2 F2:2 |"
                  " C3:2 E3:2 G2:2 C3:2 |"
                  " F2:4 C3:2 F2:2"},
        // kick, snare and hi-hat
        {.channel = 9,
         .velocity = 60,
         .notes = "n36:1 n42:1 n42:1 n36:1 n38:1 n42:1 n42:1 n42:1 |"
                  " n36:1 n42:1 n42:1 n36:1 n38:1 n42:1 n42:1 n42:1 |"
                  " n36:1 n42:1 n42:1 n36:1 n38:1 n42:1 n42:1 n42:1 |"
                  " n36:1 n42:1 n42:1 n36:1 n38:1 n42:1 n42:1 n42:1 |"
                  " n36:1 n42:1 n42:1 n36:1 n38:1 n42:1 n42:1 n42:1 |"
                  " n36:1 n42:1 n42:1 n36:1 n38:1 n42:1 n42:1 n42:1 |"
                  " n36:1 n42:1 n42:1 n36:1 n38:1 n42:1 n42:1 n42:1 |"
                  " n36:1 n42:1 n42:1 n36:1 n38:1 n42:1 n42:1 n42:1"},
    }};

}  // namespace lf::level05
