// The placeholder tone played for a sound that has no recording: a short sine beep whose pitch
// comes from the class name, followed by silence up to the sound's duration, so that a looping
// sound is heard as a beep once per loop and a one-shot ends when the asset says it does.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lf {

struct ToneSpec {
  double frequencyHz;  // one of three octaves of semitones from 220 Hz
  double beepMs;       // the audible part
  double totalMs;      // beep plus trailing silence
};

constexpr double kToneBeepMs = 180;
constexpr double kToneMaxMs = 60000;  // longer sounds are cut to this

ToneSpec placeholderTone(std::string_view className, double durationMs);

// Mono signed 16-bit samples of the tone at `sampleRate`.
std::vector<int16_t> renderTone(const ToneSpec& tone, int sampleRate);

// The same as a RIFF/WAVE file in memory (PCM, mono, 16-bit little-endian).
std::vector<uint8_t> toneWav(const ToneSpec& tone, int sampleRate);

}  // namespace lf
