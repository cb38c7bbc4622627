// The music of the level map: a looped piece of eight bars, played through the General MIDI
// synthesizer (see platform/sound/music.h for the notes).
#pragma once

#include "platform/sound/music.h"

namespace lf::shell {

// The volume the menu music plays at (`gamesound1`); the piece is made for it.
inline constexpr double kMapMusicVolume = 0.1;

inline const Score kMapMusic{
    .bpm = 96,
    .parts = {
        // celesta: the tune
        {.channel = 0,
         .program = 8,
         .velocity = 100,
         .notes = "F5:2 D5:1 Bb4:1 D5:2 F5:2 |"
                  " G5:2 F5:2 Eb5:4 |"
                  " Eb5:2 C5:1 A4:1 C5:2 Eb5:2 |"
                  " F5:2 Eb5:2 D5:4 |"
                  " F5:2 D5:1 Bb4:1 D5:2 Bb5:2 |"
                  " A5:2 G5:2 F5:2 Eb5:2 |"
                  " D5:2 C5:2 Eb5:2 A4:2 |"
                  " Bb4:6 r:2"},
        // nylon guitar: chords off the beat
        {.channel = 1,
         .program = 24,
         .velocity = 70,
         .notes = "r:2 Bb3+D4+F4:2 r:2 Bb3+D4+F4:2 |"
                  " r:2 Eb3+G3+Bb3:2 r:2 Eb3+G3+Bb3:2 |"
                  " r:2 F3+A3+C4:2 r:2 F3+A3+C4:2 |"
                  " r:2 Bb3+D4+F4:2 r:2 Bb3+D4+F4:2 |"
                  " r:2 Bb3+D4+F4:2 r:2 Bb3+D4+F4:2 |"
                  " r:2 Eb3+G3+Bb3:2 r:2 Eb3+G3+Bb3:2 |"
                  " r:2 F3+A3+C4:2 r:2 F3+A3+C4:2 |"
                  " r:2 Bb3+D4+F4:2 r:2 Bb3+D4+F4:2"},
        // acoustic bass
        {.channel = 2,
         .program = 32,
         .velocity = 85,
         .notes = "Bb2:4 F2:4 |"
                  " Eb2:4 Bb2:4 |"
                  " F2:4 C3:4 |"
                  " Bb2:4 F2:4 |"
                  " Bb2:4 D3:4 |"
                  " Eb3:4 G2:4 |"
                  " F2:4 A2:4 |"
                  " Bb2:8"},
    }};

}  // namespace lf::shell
