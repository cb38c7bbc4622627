// Sounds by class name: a library of sound assets, a mixer that plays them on channels, and the
// backend interface the mixer talks to (a recording null backend here, SDL_mixer in
// lf_sound_sdl).
//
// Every play gets its own channel with its own volume; a channel belongs to the owner current at
// play(), and dropping that owner stops it. A class name that no library knows gives a null
// channel and a warning, never a crash.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/time/loop.h"

namespace lf {

struct Score;  // music.h

// One library sound. There is no recorded audio: a sound with a piece of music (a standard MIDI
// file) is played through the backend's synthesizer where it has one; otherwise, and without a
// file, the real backend plays a generated placeholder tone (see tone.h) that lasts durationMs.
struct SoundAsset {
  std::string className;
  double durationMs = 0;  // length of one play
  std::string filePath;   // optional recording
  std::shared_ptr<const std::vector<uint8_t>> midi{};  // optional piece of music
  // A piece of music is synthesized to this RMS over one play, in dB of full scale (0: as the
  // synthesizer makes it). See kMusicLoudnessDb.
  double loudnessDb = 0;
};

// How loud every piece of music sounds at the device: its RMS over its loop, in dB of full
// scale, at the volume its movie plays it at. A movie plays its music at a volume of its own
// (the map's at 0.1, most levels' at 0.8); each piece is made loud enough for its volume, so
// that the map and every level sound alike.
constexpr double kMusicLoudnessDb = -40;

// play()'s loop count, as the script gives it: 0 or 1 plays once, n plays n times, a negative
// count or one of at least kEndlessLoops loops without end (the game asks for the largest
// integer when it means "forever").
constexpr int kEndlessLoops = 1000;
// The number of plays for a loop count; 0 means endless.
int playsForLoops(int loops);

using VoiceId = uint64_t;  // a backend's handle for one playing sound; 0 = none

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Starts `asset`, `plays` times (0 = endless) at volume [0, 1]. Returns 0 when it cannot.
  virtual VoiceId start(const SoundAsset& asset, int plays, double volume) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, double volume) = 0;

  // The mixer hears here, on the loop thread, that a voice ended by itself.
  void setEndedHandler(std::function<void(VoiceId)> fn) { ended_ = std::move(fn); }

 protected:
  void reportEnded(VoiceId voice) {
    if (ended_) ended_(voice);
  }

 private:
  std::function<void(VoiceId)> ended_;
};

class SoundMixer;

// One play of a sound. Stays valid after it ended; acting on it then does nothing.
class SoundChannel {
 public:
  void stop();               // no completion callback
  void setVolume(double v);  // clamped to [0, 1]
  double volume() const { return volume_; }
  bool isPlaying() const { return mixer_ != nullptr; }
  bool endless() const { return plays_ == 0; }
  int plays() const { return plays_; }
  const std::string& className() const { return className_; }
  OwnerId owner() const { return owner_; }
  // Runs, with the channel's owner current, when the sound ends by itself (never on stop).
  void setOnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

 private:
  friend class SoundMixer;
  SoundChannel() = default;
  SoundMixer* mixer_ = nullptr;  // set while playing
  VoiceId voice_ = 0;
  double volume_ = 1;
  int plays_ = 1;
  std::string className_;
  OwnerId owner_ = 0;
  std::function<void()> onComplete_;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

// Plays assets through a backend and keeps the playing channels (a channel nobody holds plays
// on). Runs on the loop thread.
class SoundMixer {
 public:
  SoundMixer(Loop& loop, std::unique_ptr<SoundBackend> backend);
  ~SoundMixer();
  SoundMixer(const SoundMixer&) = delete;
  SoundMixer& operator=(const SoundMixer&) = delete;

  // Null (with a warning) when the backend cannot start it.
  SoundChannelPtr play(const SoundAsset& asset, int loops = 0, double volume = 1.0);
  void stopAll();
  size_t playingCount() const { return playing_.size(); }
  std::vector<SoundChannelPtr> playing() const;  // in the order they started

  SoundBackend& backend() { return *backend_; }
  Loop& loop() { return loop_; }

 private:
  friend class SoundChannel;
  void stopChannel(SoundChannel& ch);
  void setChannelVolume(SoundChannel& ch, double v);
  void voiceEnded(VoiceId voice);
  void ownerDropped(OwnerId owner);

  std::unique_ptr<SoundBackend> backend_;  // first: destroyed last
  Loop& loop_;
  int listener_ = 0;
  uint64_t nextOrder_ = 0;
  struct Entry {
    uint64_t order;
    SoundChannelPtr channel;
  };
  std::unordered_map<VoiceId, Entry> playing_;
};

// Sound classes by name. A level's library has the shell's as its parent and sees its sounds;
// the parent must outlive it.
class SoundLibrary {
 public:
  explicit SoundLibrary(SoundMixer& mixer, const SoundLibrary* parent = nullptr);

  void add(SoundAsset asset);  // replaces a sound of the same class name
  void add(std::string className, double durationMs, std::string filePath = {});
  // A sound played as the piece of music (its length the piece's); the placeholder tone where
  // the piece cannot be written or synthesized. The piece is made to sound at
  // kMusicLoudnessDb when it is played at `playVolume`.
  void addMusic(std::string className, const Score& score, double playVolume);
  const SoundAsset* find(std::string_view className) const;  // here, then up the parents
  bool has(std::string_view className) const { return find(className) != nullptr; }

  // Plays a sound by class name; null (with a warning) when no library knows the name.
  SoundChannelPtr play(std::string_view className, int loops = 0, double volume = 1.0);

  SoundMixer& mixer() const { return mixer_; }
  const SoundLibrary* parent() const { return parent_; }

 private:
  SoundMixer& mixer_;
  const SoundLibrary* parent_;
  std::map<std::string, SoundAsset, std::less<>> assets_;
};

}  // namespace lf
