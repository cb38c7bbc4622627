// Accompaniments several levels' pieces share (each level's music.h): parts and note lines
// written once.
#pragma once

#include <string_view>

#include "platform/sound/music.h"

namespace lf::levels {

// Eight bars in E minor: an acoustic bass (levels 6 and 7).
inline constexpr MusicPart kEMinorBass{.channel = 1,
                                       .program = 32,
                                       .velocity = 85,
                                       .notes =
                                           "E2:2 B2:2 E2:2 B2:2 |"
                                           " G2:2 D3:2 G2:4 |"
                                           " A2:2 E3:2 A2:2 C3:2 |"
                                           " G2:2 D3:2 G2:4 |"
                                           " E2:2 B2:2 C3:2 G2:2 |"
                                           " A2:2 E2:2 B2:2 F#2:2 |"
                                           " C3:2 G2:2 A2:2 E2:2 |"
                                           " B2:2 F#2:2 E2:4"};

// Eight bars of kick and brushes (levels 6, 7, 13 and 20).
inline constexpr MusicPart kKickAndBrushes{.channel = 9,
                                           .velocity = 55,
                                           .notes =
                                               "n36:2 n40:1 n42:1 n36:1 n42:1 n40:2 |"
                                               " n36:2 n40:1 n42:1 n36:1 n42:1 n40:2 |"
                                               " n36:2 n40:1 n42:1 n36:1 n42:1 n40:2 |"
                                               " n36:2 n40:1 n42:1 n36:1 n42:1 n40:2 |"
                                               " n36:2 n40:1 n42:1 n36:1 n42:1 n40:2 |"
                                               " n36:2 n40:1 n42:1 n36:1 n42:1 n40:2 |"
                                               " n36:2 n40:1 n42:1 n36:1 n42:1 n40:2 |"
                                               " n36:2 n40:1 n42:1 n36:1 n42:1 n40:2"};

// Eight bars of brushes and rim (levels 12 and 14).
inline constexpr MusicPart kBrushesAndRim{.channel = 9,
                                          .velocity = 50,
                                          .notes =
                                              "n36:2 n37:1 n42:1 n36:2 n37:2 |"
                                              " n36:2 n37:1 n42:1 n36:2 n37:2 |"
                                              " n36:2 n37:1 n42:1 n36:2 n37:2 |"
                                              " n36:2 n37:1 n42:1 n36:2 n37:2 |"
                                              " n36:2 n37:1 n42:1 n36:2 n37:2 |"
                                              " n36:2 n37:1 n42:1 n36:2 n37:2 |"
                                              " n36:2 n37:1 n42:1 n36:2 n37:2 |"
                                              " n36:2 n37:1 n42:1 n36:4"};

// A bass line in E, a bar of two notes each (levels 12 and 14, on their own instruments).
inline constexpr std::string_view kBassInE =
    "E2:4 B2:4 | G2:4 D2:4 | C2:4 G2:4 | B1:4 E2:4 |"
    " E2:4 A2:4 | G2:4 E2:4 | A2:4 C3:4 | B2:4 E2:4";

}  // namespace lf::levels
