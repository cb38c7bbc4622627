/*
 * Keeps a table of sounding voices and a log of what happens to them, producing no sound. A voice
 * leaves the table through stop, which cancels its pending end, or through finish, which the loop
 * runs when its time is up; only finish calls reportEnded.
 */
#include "platform/sound/null_backend.h"

#include <utility>

namespace lf {

NullSoundBackend::NullSoundBackend(Loop& loop) : loop_(loop) {}

NullSoundBackend::~NullSoundBackend() {
  // The end tasks capture this, so none may outlive the backend.
  for (const auto& [id, v] : voices_) loop_.cancel(v.endTask);
}

VoiceId NullSoundBackend::start(const SoundAsset& asset, int plays, double volume) {
  const VoiceId id = nextVoice_++;
  Voice v{asset.className, plays, volume, 0};
  if (plays > 0) {
    // The end belongs to the application: the mixer stops a dropped owner's channels itself.
    Loop::OwnerScope app(loop_, 0);
    // Three plays of 250 ms end after 750 ms; a duration of zero or less gives a delay of 0.
    const double length = (asset.durationMs > 0 ? asset.durationMs : 0.0) * plays;
    v.endTask = loop_.callLater(length, [this, id] { finish(id); });
  }
  // Must precede the move below, which empties v's class name.
  record(SoundEvent::Kind::Play, id, v);
  voices_.emplace(id, std::move(v));
  return id;
}

void NullSoundBackend::stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  loop_.cancel(it->second.endTask);
  record(SoundEvent::Kind::Stop, voice, it->second);
  voices_.erase(it);
}

void NullSoundBackend::setVolume(VoiceId voice, double volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  record(SoundEvent::Kind::Volume, voice, it->second);
}

std::vector<std::string> NullSoundBackend::played() const {
  std::vector<std::string> out;
  for (const auto& e : events_) {
    if (e.kind == SoundEvent::Kind::Play) out.push_back(e.className);
  }
  return out;
}

void NullSoundBackend::record(SoundEvent::Kind kind, VoiceId voice, const Voice& v) {
  events_.push_back({kind, loop_.now(), voice, v.className, v.plays, v.volume});
}

void NullSoundBackend::finish(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  record(SoundEvent::Kind::End, voice, it->second);
  voices_.erase(it);
  // The voice is already erased here, so a stop for it made during the report finds nothing and
  // logs nothing.
  reportEnded(voice);
}

}  // namespace lf
