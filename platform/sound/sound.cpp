/*
 * Turns a sound's class name into a playing channel and keeps the books until that channel ends. A
 * library looks the name up through its parents and hands the asset to the mixer, which starts a
 * voice on the backend and files the channel under the voice's id. A channel leaves that table
 * either by a stop or by the backend's report that the voice ended, and only the second runs its
 * completion callback. Both ways clear the channel's mixer pointer, which makes later calls on a
 * kept handle harmless.
 */
#include "platform/sound/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/sound/effects.h"
#include "platform/sound/music.h"
#include "platform/trace/trace.h"

namespace lf {

namespace {

double clampVolume(double v) {
  if (!(v > 0)) return 0;  // also NaN
  return std::min(v, 1.0);
}

// Each effect's phrase written once for the process.
std::shared_ptr<const std::vector<uint8_t>> effectMidi(EffectKind kind) {
  static const auto files = [] {
    std::map<EffectKind, std::shared_ptr<const std::vector<uint8_t>>> m;
    for (EffectKind k : {EffectKind::Tap, EffectKind::PickUp, EffectKind::Place, EffectKind::Open,
                         EffectKind::Wrong, EffectKind::Coin, EffectKind::Hint, EffectKind::Win})
      m[k] = std::make_shared<const std::vector<uint8_t>>(standardMidiFile(*effectScore(k)));
    return m;
  }();
  // A kind outside the list above gives null, which leaves the asset without a piece of music.
  auto it = files.find(kind);
  return it == files.end() ? nullptr : it->second;
}

}  // namespace

// For example -1 gives 0 (endless), 0 and 1 give 1, 3 gives 3, 999 gives 999 and 1000 gives 0.
int playsForLoops(int loops) {
  if (loops < 0 || loops >= kEndlessLoops) return 0;
  return std::max(loops, 1);
}

// ---------------------------------------------------------------- SoundChannel

void SoundChannel::stop() {
  if (mixer_ != nullptr) mixer_->stopChannel(*this);
}

void SoundChannel::setVolume(double v) {
  // Stored even when the sound has ended, so volume() then still reports the last value set.
  volume_ = clampVolume(v);
  if (mixer_ != nullptr) mixer_->setChannelVolume(*this, volume_);
}

// ---------------------------------------------------------------- SoundMixer

SoundMixer::SoundMixer(Loop& loop, std::unique_ptr<SoundBackend> backend)
    : backend_(std::move(backend)), loop_(loop) {
  backend_->setEndedHandler([this](VoiceId v) { voiceEnded(v); });
  listener_ = loop_.addOwnerDroppedListener([this](OwnerId o) { ownerDropped(o); });
}

// Stopping the channels while the backend still lives also detaches handles held elsewhere, which
// would otherwise point at a destroyed mixer. The handler goes because the backend is destroyed
// after playing_, and a late report would search a dead table.
SoundMixer::~SoundMixer() {
  loop_.removeOwnerDroppedListener(listener_);
  stopAll();
  backend_->setEndedHandler(nullptr);
}

SoundChannelPtr SoundMixer::play(const SoundAsset& asset, int loops, double volume) {
  const int plays = playsForLoops(loops);
  const double v = clampVolume(volume);
  const VoiceId voice = backend_->start(asset, plays, v);
  if (voice == 0) {
    traceWarn("sound", "could not play '" + asset.className + "'");
    return nullptr;
  }
  SoundChannelPtr ch(new SoundChannel());
  ch->mixer_ = this;
  ch->voice_ = voice;
  ch->volume_ = v;
  ch->plays_ = plays;
  ch->className_ = asset.className;
  ch->owner_ = loop_.currentOwner();
  // The order number is kept because the unordered map forgets which voice started first.
  playing_.emplace(voice, Entry{nextOrder_++, ch});
  // The sound trace: what plays, how often and how loud (LF_TRACE=debug).
  if (traceWanted(TraceLevel::Debug)) {
    char vol[16];
    std::snprintf(vol, sizeof vol, "%.2f", v);
    traceDebug("sound", "play '" + asset.className + "' " +
                            (plays == 0 ? std::string("looped") : std::to_string(plays) + "x") +
                            " at volume " + vol);
  }
  return ch;
}

void SoundMixer::stopAll() {
  // playing() returns a copy, so each stop() can erase from playing_ without upsetting this loop.
  for (const auto& ch : playing()) ch->stop();
}

std::vector<SoundChannelPtr> SoundMixer::playing() const {
  std::vector<const Entry*> entries;
  entries.reserve(playing_.size());
  for (const auto& [voice, e] : playing_) entries.push_back(&e);
  std::sort(entries.begin(), entries.end(),
            [](const Entry* a, const Entry* b) { return a->order < b->order; });
  std::vector<SoundChannelPtr> out;
  out.reserve(entries.size());
  for (const Entry* e : entries) out.push_back(e->channel);
  return out;
}

void SoundMixer::stopChannel(SoundChannel& ch) {
  auto it = playing_.find(ch.voice_);
  if (it == playing_.end()) return;
  SoundChannelPtr keep = std::move(it->second.channel);  // the caller may hold the last ref
  // Erased before the backend is told: should it report the end from within stop(), voiceEnded()
  // finds no entry and runs no callback.
  playing_.erase(it);
  ch.mixer_ = nullptr;
  backend_->stop(ch.voice_);
  if (traceWanted(TraceLevel::Debug)) traceDebug("sound", "stop '" + ch.className_ + "'");
}

void SoundMixer::setChannelVolume(SoundChannel& ch, double v) { backend_->setVolume(ch.voice_, v); }

void SoundMixer::voiceEnded(VoiceId voice) {
  auto it = playing_.find(voice);
  if (it == playing_.end()) return;  // stopped already
  SoundChannelPtr ch = std::move(it->second.channel);
  // The entry is gone before the callback runs, so the callback sees this channel as ended and may
  // start or stop sounds freely.
  playing_.erase(it);
  ch->mixer_ = nullptr;
  if (ch->onComplete_) {
    // Called through a copy, since the callback may itself replace onComplete_ on this channel.
    auto fn = ch->onComplete_;
    Loop::OwnerScope scope(loop_, ch->owner_);
    fn();
  }
}

void SoundMixer::ownerDropped(OwnerId owner) {
  for (const auto& ch : playing()) {
    if (ch->owner_ == owner) ch->stop();
  }
}

// ---------------------------------------------------------------- SoundLibrary

SoundLibrary::SoundLibrary(SoundMixer& mixer, const SoundLibrary* parent)
    : mixer_(mixer), parent_(parent) {}

void SoundLibrary::add(SoundAsset asset) {
  // Copied first, because the asset that holds the name is moved in the next call.
  std::string key = asset.className;
  assets_.insert_or_assign(std::move(key), std::move(asset));
}

void SoundLibrary::add(std::string className, double durationMs, std::string filePath) {
  SoundAsset a{std::move(className), durationMs, std::move(filePath), {}};
  // A sound without a recording that stands for an event plays that event's phrase.
  if (a.filePath.empty()) a.midi = effectMidi(effectKindOf(a.className));
  add(std::move(a));
}

// The target rises as the play volume falls: at 0.1 it is -40 + 20 = -20 dB, at 0.8 about -38 dB.
// The clamp at 0.01 keeps the logarithm finite and the target at or below 0 dB. A score that
// cannot be written is still added, with its length but no music.
void SoundLibrary::addMusic(std::string className, const Score& score, double playVolume) {
  std::string why;
  std::vector<uint8_t> midi = standardMidiFile(score, &why);
  if (midi.empty()) traceWarn("sound", "the music of '" + className + "' cannot be written: " + why);
  SoundAsset a{std::move(className), scoreMs(score), {}, {}};
  // The mixer scales the piece by its volume; the piece is louder by as much.
  a.loudnessDb = kMusicLoudnessDb - 20 * std::log10(std::clamp(playVolume, 0.01, 1.0));
  if (!midi.empty()) a.midi = std::make_shared<const std::vector<uint8_t>>(std::move(midi));
  add(std::move(a));
}

// The nearest library wins, so a sound here hides one of the same name in a parent.
const SoundAsset* SoundLibrary::find(std::string_view className) const {
  for (const SoundLibrary* lib = this; lib != nullptr; lib = lib->parent_) {
    auto it = lib->assets_.find(className);
    if (it != lib->assets_.end()) return &it->second;
  }
  return nullptr;
}

SoundChannelPtr SoundLibrary::play(std::string_view className, int loops, double volume) {
  const SoundAsset* asset = find(className);
  if (asset == nullptr && className.empty()) {
    traceWarn("sound", "a sound with no class name");
    return nullptr;
  }
  if (asset == nullptr) {
    // A sound the movie names but does not hold plays as the placeholder effect of the event
    // its name tells (a tap where it tells none), kept for its next play.
    traceDebug("sound", "no sound class '" + std::string(className) +
                            "' in the library: it plays as a placeholder effect");
    // Added to this library, not to a parent, with a length of 200 ms. The empty path makes add()
    // look for an effect's phrase.
    add(std::string(className), 200, {});
    asset = find(className);
    if (asset == nullptr) return nullptr;
  }
  return mixer_.play(*asset, loops, volume);
}

}  // namespace lf
