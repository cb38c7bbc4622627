// The audio-device backend: plays each sound through SDL_mixer on its own mixer channel, with
// loops and a per-channel volume. A sound without a recording plays its placeholder tone.
// SDL_mixer is process-wide, so one of these can be open at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/sound.h"
#include "platform/time/loop.h"

struct Mix_Chunk;

namespace lf {

class SdlMixerBackend : public SoundBackend {
 public:
  // How a piece of music is synthesized the first time it plays: into its chunk as the chunk
  // plays (the cost spread over the piece), or whole when it starts (what SDL_mixer does; also
  // where the first way cannot be had). Both give the same samples.
  enum class Synthesis { AsItPlays, Whole };
  // Opens the audio device; null, with a warning, when there is none or one is open already.
  // Sounds with music are synthesized with the first of `soundFonts` that exists. With a
  // `musicCache` folder (see MusicCache), a piece synthesized whole is kept there and read back
  // at the next run in place of synthesizing it again.
  static std::unique_ptr<SdlMixerBackend> open(
      Loop& loop, const std::vector<std::string>& soundFonts = defaultSoundFonts(),
      Synthesis synthesis = Synthesis::AsItPlays, const std::filesystem::path& musicCache = {});
  // Debian's General MIDI soundfonts, the preferred one first.
  static std::vector<std::string> defaultSoundFonts();
  // Whether music is synthesized (else it plays as placeholder tones).
  bool synthesizes() const;
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  VoiceId start(const SoundAsset& asset, int plays, double volume) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, double volume) override;

  size_t activeCount() const;

 private:
  struct State;
  explicit SdlMixerBackend(std::shared_ptr<State> state);
  static void onChannelFinished(int channel);  // SDL_mixer's callback (audio thread)
  // The piece kept in the cache under `key` as a chunk that plays it; null when not kept.
  Mix_Chunk* cachedPiece(const std::string& key, const std::string& className);
  void channelFinished(int channel);           // the same news, on the loop
  static std::weak_ptr<State> open_;           // the open backend, for the callback
  std::shared_ptr<State> state_;
};

}  // namespace lf
