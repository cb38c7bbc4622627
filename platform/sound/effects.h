// The game's sound effects, shaped by what happens: each sound class the movies play is one of a
// few kinds of event (a tap, a pick-up, a door or lock opening, a wrong code, a coin, ...), and
// each kind has a short phrase of its own, synthesized like the music. A class of no kind keeps
// its placeholder tone.
#pragma once

#include <string_view>

#include "platform/sound/music.h"

namespace lf {

enum class EffectKind { None, Tap, PickUp, Place, Open, Wrong, Coin, Hint, Win };

// The kind of event a sound class stands for.
EffectKind effectKindOf(std::string_view className);
// The phrase of a kind (nullptr for None).
const Score* effectScore(EffectKind kind);

// The sound class the engine plays when a code is tried and is wrong.
inline constexpr std::string_view kWrongCodeSound = "wrongcode";

}  // namespace lf
