// Short pieces of music written in a small note language, turned into standard MIDI files that
// the audio backend plays through its General MIDI synthesizer.
//
// A part is one instrument's line: tokens separated by spaces. A note is a letter, an optional
// sharp `#` or flat `b` and an octave (`C4` is middle C, `F#3`, `Bb5`); `n36` is MIDI key 36
// (the drum kit's keys on channel 9); `r` is a rest; `C4+E4+G4` sound together. `:N` after a
// token gives its length in eighths (a token without one lasts as long as the one before it; the
// first lasts a quarter). `|` marks a bar and is ignored.
//
//   Part{.channel = 0, .program = 0, .notes = "C4:2 E4 G4 | C5:4 r:4"}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

struct MusicPart {
  int channel = 0;   // 0-15; 9 is the General MIDI drum kit
  int program = 0;   // General MIDI instrument 0-127 (ignored on channel 9)
  int velocity = 90; // 1-127
  std::string_view notes{};
};

struct Score {
  int bpm = 100;  // quarter notes a minute
  std::vector<MusicPart> parts{};
};

struct MusicNote {
  int start = 0;   // in eighths from the piece's start
  int length = 0;  // in eighths
  int key = 60;    // MIDI key
};

// The notes of one part, and its length in eighths with its rests; nullopt with the reason (the
// token and its place) when it cannot be read.
std::optional<std::vector<MusicNote>> readNotes(std::string_view notes, std::string* error,
                                               int* eighths = nullptr);

// The piece's length in eighths: its longest part, rests included.
int scoreEighths(const Score& score);
double scoreMs(const Score& score);

// A format 0 standard MIDI file of the piece: its tempo, each part's instrument, its notes, and
// the end of the track at the end of the longest part (so that a loop keeps the last rests).
// Empty, with the reason, when a part cannot be read.
std::vector<uint8_t> standardMidiFile(const Score& score, std::string* error = nullptr);

}  // namespace lf
