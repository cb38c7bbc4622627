// The music of level 21: a looped piece of eight bars in four (four crotchets a bar) in A minor,
// played through the General MIDI synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::level21 {

inline const Score kMusic{
    .bpm = 96,
    .parts = {
        // marimba: the tune
        {.channel = 0,
         .program = 12,
         .velocity = 84,
         .notes = "A4:2 C5:2 E5:2 D5:2 | C5:2 A4:2 E4:4 | F4:2 A4:2 C5:2 B4:2 | A4:4 G4:4 |"
                  " A4:2 C5:2 E5:2 G5:2 | F5:2 E5:2 D5:4 | C5:2 B4:2 A4:2 G4:2 | A4:8"},
        // acoustic bass: one note a bar
        {.channel = 1,
         .program = 32,
         .velocity = 70,
         .notes = "A2:8 | A2:8 | F2:8 | E2:8 | A2:8 | D3:8 | E2:8 | A2:8"},
        // closed hi-hat on the beat
        {.channel = 9,
         .velocity = 40,
         .notes = "n42:2 n42:2 n42:2 n42:2 | n42:2 n42:2 n42:2 n42:2 | n42:2 n42:2 n42:2 n42:2 |"
                  " n42:2 n42:2 n42:2 n42:2 | n42:2 n42:2 n42:2 n42:2 | n42:2 n42:2 n42:2 n42:2 |"
                  " n42:2 n42:2 n42:2 n42:2 | n42:2 n42:2 n42:2 n42:2"},
    }};

}  // namespace lf::level21
