// A backend with no audio device: it records every play, stop and volume change with the virtual
// time it happened at (tests ask it what played), and ends a sound that is not endless after its
// plays' duration on the virtual clock. Headless runs use it too.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/sound.h"
#include "platform/time/loop.h"

namespace lf {

struct SoundEvent {
  enum class Kind { Play, Stop, Volume, End };
  Kind kind;
  double atMs;  // virtual time
  VoiceId voice;
  std::string className;
  int plays;      // 0 = endless
  double volume;  // the voice's volume after the event
};

class NullSoundBackend : public SoundBackend {
 public:
  explicit NullSoundBackend(Loop& loop);
  ~NullSoundBackend() override;

  VoiceId start(const SoundAsset& asset, int plays, double volume) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, double volume) override;

  const std::vector<SoundEvent>& events() const { return events_; }
  std::vector<std::string> played() const;  // class names, in the order they started
  size_t activeCount() const { return voices_.size(); }
  void clearEvents() { events_.clear(); }

 private:
  struct Voice {
    std::string className;
    int plays;
    double volume;
    TaskId endTask;
  };
  void record(SoundEvent::Kind kind, VoiceId voice, const Voice& v);
  void finish(VoiceId voice);

  Loop& loop_;
  VoiceId nextVoice_ = 1;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<SoundEvent> events_;
};

}  // namespace lf
