#include "platform/sound/effects.h"

#include <array>

namespace lf {

namespace {

struct EffectName {
  std::string_view className;
  EffectKind kind;
};

// The sound classes of the shell and the level movies, by what they stand for.
constexpr std::array kEffectNames = {
    EffectName{"click", EffectKind::Tap},          // the shell's buttons
    EffectName{"ClickSnd1", EffectKind::Tap},      // a level's buttons and wheels
    EffectName{"arrowsnd", EffectKind::Tap},       // a room arrow
    EffectName{"tik", EffectKind::Tap},            // a switch
    EffectName{"tick", EffectKind::Tap},           // the hint timer
    EffectName{"Slide", EffectKind::Tap},          // the strip scrolled
    EffectName{"Slide1", EffectKind::Tap},         // a drawer or panel slid
    EffectName{"itemcollect", EffectKind::PickUp}, // an item into the strip
    EffectName{"boxsound", EffectKind::PickUp},    // the map's gift box
    EffectName{"ObjectFix", EffectKind::Place},    // an item put where it goes
    EffectName{"KeyOpen", EffectKind::Open},       // a lock opening
    EffectName{"dooropen_1", EffectKind::Open},    // a door opening
    EffectName{"dooropen_3", EffectKind::Open},
    EffectName{"fuseopen", EffectKind::Open},      // the fuse box opening
    EffectName{"keycard", EffectKind::Open},       // a card reader letting through
    EffectName{kWrongCodeSound, EffectKind::Wrong},
    EffectName{"coincollect", EffectKind::Coin},   // coins counted in or out
    EffectName{"dollar", EffectKind::Coin},
    EffectName{"glSound", EffectKind::Hint},       // a hint showing
    EffectName{"glSound1", EffectKind::Hint},
    EffectName{"end", EffectKind::Win},            // a level's exit
    EffectName{"levelcomplete", EffectKind::Win},
    EffectName{"cong_sound", EffectKind::Win},     // the shell's congratulations
    EffectName{"clapping", EffectKind::Win},
};

// General MIDI programs and drum keys used below.
constexpr int kCelesta = 8, kGlockenspiel = 9, kVibraphone = 11, kXylophone = 13, kHarp = 46,
              kTrumpet = 56, kSquareLead = 80;

// At 300 beats a minute an eighth lasts 100 ms.
const Score kTap{.bpm = 300, .parts = {{.channel = 9, .velocity = 110, .notes = "n76:1"}}};
const Score kPickUp{.bpm = 300,
                    .parts = {{.channel = 0, .program = kCelesta, .velocity = 100,
                               .notes = "C6:1 E6 G6 C7:3"}}};
const Score kPlace{.bpm = 300,
                   .parts = {{.channel = 0, .program = kXylophone, .velocity = 105,
                              .notes = "G4:1 C5:3"},
                             {.channel = 9, .velocity = 90, .notes = "n37:1 r:3"}}};
const Score kOpen{.bpm = 300,
                  .parts = {{.channel = 9, .velocity = 110, .notes = "n41:1 r:5"},
                            {.channel = 0, .program = kVibraphone, .velocity = 95,
                             .notes = "r:1 G4:1 C5 E5 G5:3"}}};
const Score kWrong{.bpm = 300,
                   .parts = {{.channel = 0, .program = kSquareLead, .velocity = 90,
                              .notes = "E3:2 r:1 C3:3"}}};
const Score kCoin{.bpm = 300,
                  .parts = {{.channel = 0, .program = kGlockenspiel, .velocity = 110,
                             .notes = "B5:1 E6:4"}}};
const Score kHint{.bpm = 300,
                  .parts = {{.channel = 0, .program = kHarp, .velocity = 90,
                             .notes = "C5:1 E5 G5 B5 D6:3"}}};
const Score kWin{.bpm = 300,
                 .parts = {{.channel = 0, .program = kTrumpet, .velocity = 105,
                            .notes = "C5:1 E5 G5 C6:5"},
                           {.channel = 1, .program = kTrumpet, .velocity = 85,
                            .notes = "r:3 E5+G5:5"}}};

}  // namespace

EffectKind effectKindOf(std::string_view className) {
  for (const EffectName& e : kEffectNames)
    if (e.className == className) return e.kind;
  return EffectKind::None;
}

const Score* effectScore(EffectKind kind) {
  switch (kind) {
    case EffectKind::Tap:
      return &kTap;
    case EffectKind::PickUp:
      return &kPickUp;
    case EffectKind::Place:
      return &kPlace;
    case EffectKind::Open:
      return &kOpen;
    case EffectKind::Wrong:
      return &kWrong;
    case EffectKind::Coin:
      return &kCoin;
    case EffectKind::Hint:
      return &kHint;
    case EffectKind::Win:
      return &kWin;
    case EffectKind::None:
      break;
  }
  return nullptr;
}

}  // namespace lf
