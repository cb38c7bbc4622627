#include "platform/sound/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <sys/stat.h>

#if __has_include(<fluidsynth.h>)
#include <fluidsynth.h>
#define LF_STREAM_MIDI 1
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sound/music_cache.h"
#include "platform/sound/tone.h"
#include "platform/trace/trace.h"

namespace lf {

namespace {

constexpr int kToneRate = 22050;    // placeholder tones; SDL_mixer converts to the device's
constexpr int kFirstChannels = 16;  // grown on demand: every effect gets a channel of its own
constexpr int kMaxChannels = 256;

int mixVolume(double v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

extern "C" void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

bool tracingAsked() {
  const char* env = std::getenv("LF_TRACE");
  return env && (std::strcmp(env, "debug") == 0 || std::strcmp(env, "info") == 0);
}

// Without a sound card the ALSA library prints its own lines to stderr while SDL probes it;
// unless tracing is asked for, its error handler is replaced by a silent one. The library is
// the one SDL loads (a process holds one copy) and stays loaded.
void quietAudioDriver() {
  if (tracingAsked()) return;
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(ErrorHandler);
  void* fn = dlsym(alsa, "snd_lib_error_set_handler");
  if (!fn) return;
  SetHandler set = nullptr;
  std::memcpy(&set, &fn, sizeof set);
  set(&quietAlsaError);
}

// SDL_mixer, with the codec libraries under it, is loaded when the device is first opened
// rather than with the program: loading shared libraries is most of a start-up's CPU.
struct MixerApi {
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_ChannelFinished) ChannelFinished = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_SetSoundFonts) SetSoundFonts = nullptr;
  decltype(&::Mix_HasMusicDecoder) HasMusicDecoder = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_RegisterEffect) RegisterEffect = nullptr;
  decltype(&::Mix_UnregisterAllEffects) UnregisterAllEffects = nullptr;
  decltype(&::Mix_Linked_Version) LinkedVersion = nullptr;
};

template <class Fn>
bool bind(void* lib, const char* name, Fn& fn) {
  void* sym = dlsym(lib, name);
  if (sym) std::memcpy(&fn, &sym, sizeof fn);
  return sym != nullptr;
}

// Loaded once and kept for the life of the process; nullptr (traced) when it cannot be.
const MixerApi* mixer() {
  static const MixerApi* api = []() -> const MixerApi* {
    // FluidSynth loads a soundfont's samples on OpenMP threads, which by default spin for a
    // while after each piece of work: a second core's worth of CPU during a piece's synthesis
    // for nothing. They sleep instead unless the user chose otherwise (read when the OpenMP
    // runtime loads, with FluidSynth).
    setenv("OMP_WAIT_POLICY", "passive", 0);
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      traceInfo("sound", std::string("no SDL_mixer: ") + dlerror());
      return nullptr;
    }
    static MixerApi m;
    const bool ok =
        bind(lib, "Mix_OpenAudio", m.OpenAudio) && bind(lib, "Mix_CloseAudio", m.CloseAudio) &&
        bind(lib, "Mix_AllocateChannels", m.AllocateChannels) &&
        bind(lib, "Mix_ChannelFinished", m.ChannelFinished) &&
        bind(lib, "Mix_HaltChannel", m.HaltChannel) && bind(lib, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
        bind(lib, "Mix_FreeChunk", m.FreeChunk) && bind(lib, "Mix_Volume", m.Volume) &&
        bind(lib, "Mix_PlayChannel", m.PlayChannel) && bind(lib, "Mix_Playing", m.Playing) &&
        bind(lib, "Mix_Init", m.Init) && bind(lib, "Mix_SetSoundFonts", m.SetSoundFonts) &&
        bind(lib, "Mix_HasMusicDecoder", m.HasMusicDecoder) &&
        bind(lib, "Mix_QuerySpec", m.QuerySpec) &&
        bind(lib, "Mix_RegisterEffect", m.RegisterEffect) &&
        bind(lib, "Mix_UnregisterAllEffects", m.UnregisterAllEffects) &&
        bind(lib, "Mix_Linked_Version", m.LinkedVersion);
    if (!ok) {
      traceWarn("sound", "SDL_mixer lacks a function this program uses: no audio");
      return nullptr;
    }
    return &m;
  }();
  return api;
}

// The frames of a piece of `frames` frames from `from` to `to` that lie in its last 20 ms, faded
// out towards its end (signed 16-bit samples).
void fadeEnd(int16_t* samples, int channels, int rate, Uint32 frames, Uint32 from, Uint32 to) {
  const Uint32 fade = std::min<Uint32>(frames, static_cast<Uint32>(rate / 50));
  for (Uint32 i = std::max(from, frames - fade); i < to; ++i) {
    const double gain = static_cast<double>(frames - 1 - i) / fade;
    for (int c = 0; c < channels; ++c) {
      int16_t& v = samples[i * static_cast<Uint32>(channels) + static_cast<Uint32>(c)];
      v = static_cast<int16_t>(v * gain);
    }
  }
}

// The frames of a piece's length at the device's rate; 0 when the device is not signed 16-bit.
Uint32 pieceFrames(double pieceMs, int* rate, int* channels) {
  Uint16 format = 0;
  if (pieceMs <= 0 || mixer()->QuerySpec(rate, &format, channels) == 0) return 0;
  if (format != AUDIO_S16SYS) return 0;
  return static_cast<Uint32>(pieceMs * *rate / 1000.0);
}

// The synthesizer goes on past the piece's end while its last notes die away; a loop would
// pause there. The chunk is cut to the piece's length, its last moments faded out.
void trimToPiece(Mix_Chunk& chunk, double pieceMs) {
  int rate = 0, channels = 0;
  const Uint32 frames = pieceFrames(pieceMs, &rate, &channels);
  const auto frameBytes = static_cast<Uint32>(2 * channels);
  if (frames == 0 || frames * frameBytes >= chunk.alen) return;
  chunk.alen = frames * frameBytes;
  fadeEnd(reinterpret_cast<int16_t*>(chunk.abuf), channels, rate, frames, 0, frames);
}

// How loud a piece is over one play: its RMS and its highest sample, as shares of full scale.
struct Loudness {
  double rms = 0;
  double peak = 0;
};

Loudness loudnessOf(const int16_t* samples, size_t count) {
  double energy = 0, peak = 0;
  for (size_t i = 0; i < count; ++i) {
    const double v = samples[i] / 32768.0;
    energy += v * v;
    peak = std::max(peak, std::abs(v));
  }
  return count == 0 ? Loudness{} : Loudness{std::sqrt(energy / static_cast<double>(count)), peak};
}

// The factor that brings a piece of `loudness` to `targetDb` RMS (1 when none is asked for or
// the piece is silent), held down so that its highest sample stays under full scale.
double gainFor(const Loudness& loudness, double targetDb) {
  if (targetDb == 0 || loudness.rms <= 0) return 1;
  double gain = std::pow(10.0, targetDb / 20) / loudness.rms;
  if (loudness.peak > 0) gain = std::min(gain, 0.9 / loudness.peak);
  return gain;
}

// Scales signed 16-bit samples, rounded and held within their range.
void applyGain(int16_t* samples, size_t count, double gain) {
  if (gain == 1) return;
  for (size_t i = 0; i < count; ++i)
    samples[i] = static_cast<int16_t>(
        std::clamp(std::lround(samples[i] * gain), long{INT16_MIN}, long{INT16_MAX}));
}

#ifdef LF_STREAM_MIDI
// FluidSynth, the synthesizer under SDL_mixer's MIDI, loaded with it.
struct FluidApi {
  decltype(&::new_fluid_settings) newSettings = nullptr;
  decltype(&::delete_fluid_settings) deleteSettings = nullptr;
  decltype(&::fluid_settings_setnum) setNum = nullptr;
  decltype(&::new_fluid_synth) newSynth = nullptr;
  decltype(&::delete_fluid_synth) deleteSynth = nullptr;
  decltype(&::fluid_synth_sfload) loadSoundFont = nullptr;
  decltype(&::fluid_synth_write_s16) writeS16 = nullptr;
  decltype(&::new_fluid_player) newPlayer = nullptr;
  decltype(&::delete_fluid_player) deletePlayer = nullptr;
  decltype(&::fluid_player_add_mem) addMem = nullptr;
  decltype(&::fluid_player_set_loop) setLoop = nullptr;
  decltype(&::fluid_player_seek) seek = nullptr;
  decltype(&::fluid_player_play) play = nullptr;
  decltype(&::fluid_version_str) versionStr = nullptr;
};

const FluidApi* fluid() {
  static const FluidApi* api = []() -> const FluidApi* {
    void* lib = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return nullptr;
    static FluidApi f;
    const bool ok = bind(lib, "new_fluid_settings", f.newSettings) &&
                    bind(lib, "delete_fluid_settings", f.deleteSettings) &&
                    bind(lib, "fluid_settings_setnum", f.setNum) &&
                    bind(lib, "new_fluid_synth", f.newSynth) &&
                    bind(lib, "delete_fluid_synth", f.deleteSynth) &&
                    bind(lib, "fluid_synth_sfload", f.loadSoundFont) &&
                    bind(lib, "fluid_synth_write_s16", f.writeS16) &&
                    bind(lib, "new_fluid_player", f.newPlayer) &&
                    bind(lib, "delete_fluid_player", f.deletePlayer) &&
                    bind(lib, "fluid_player_add_mem", f.addMem) &&
                    bind(lib, "fluid_player_set_loop", f.setLoop) &&
                    bind(lib, "fluid_player_seek", f.seek) && bind(lib, "fluid_player_play", f.play) &&
                    bind(lib, "fluid_version_str", f.versionStr);
    return ok ? &f : nullptr;
  }();
  return api;
}

// The loudness of a piece measured before it plays: the piece synthesized once at a low rate,
// a quarter of the work at the device's rate, which gives its RMS within a few tenths of a dB
// (a piece's sound lies well below the low rate's highest frequency). Nullopt when the
// synthesizer or the soundfont cannot be had.
std::optional<Loudness> measurePiece(const std::vector<uint8_t>& midi,
                                     const std::string& soundFont, double pieceMs) {
  constexpr int kRate = 11025;
  const FluidApi* f = fluid();
  const auto frames = static_cast<size_t>(pieceMs * kRate / 1000.0);
  if (!f || frames == 0) return std::nullopt;
  fluid_settings_t* settings = f->newSettings();
  if (!settings) return std::nullopt;
  f->setNum(settings, "synth.sample-rate", kRate);
  fluid_synth_t* synth = f->newSynth(settings);
  fluid_player_t* player = nullptr;
  std::optional<Loudness> out;
  if (synth && f->loadSoundFont(synth, soundFont.c_str(), 1) != FLUID_FAILED &&
      (player = f->newPlayer(synth)) != nullptr &&
      f->addMem(player, midi.data(), midi.size()) == FLUID_OK) {
    f->play(player);
    std::vector<int16_t> samples(frames * 2);
    f->writeS16(synth, static_cast<int>(frames), samples.data(), 0, 2, samples.data(), 1, 2);
    out = loudnessOf(samples.data(), samples.size());
  }
  if (player) f->deletePlayer(player);
  if (synth) f->deleteSynth(synth);
  f->deleteSettings(settings);
  return out;
}

// A piece of music synthesized into its chunk while the chunk plays. Synthesizing a piece whole
// costs a tenth of a second of CPU or more the moment it starts; here the chunk has the piece's
// length from the start, silent, and each time the mixer takes a part of it for a channel the
// part is synthesized first, so the cost is spread over the first play (a few milliseconds a
// second), never more than one device buffer ahead. Once the whole piece is there the
// synthesizer is let go and the chunk loops like any other. The samples are those of SDL_mixer's
// own synthesis of the file into a chunk: the synthesizer's defaults at the device's rate, the
// file played once, cut to the piece's length with its last 20 ms faded out, then scaled to the
// piece's loudness.
class StreamedPiece {
 public:
  // Null when the synthesizer, the soundfont or the file cannot be had, or the device is not
  // signed 16-bit stereo: the piece is then synthesized whole.
  // Every sample is scaled by `gain` as it is synthesized.
  static std::unique_ptr<StreamedPiece> create(const std::vector<uint8_t>& midi,
                                               const std::string& soundFont, double pieceMs,
                                               double gain) {
    const FluidApi* f = fluid();
    int rate = 0, channels = 0;
    const Uint32 frames = pieceFrames(pieceMs, &rate, &channels);
    if (!f || frames == 0 || channels != 2) return nullptr;
    std::unique_ptr<StreamedPiece> p(new StreamedPiece(*f, rate, frames, gain));
    p->settings_ = f->newSettings();
    if (!p->settings_) return nullptr;
    f->setNum(p->settings_, "synth.sample-rate", static_cast<double>(rate));
    p->synth_ = f->newSynth(p->settings_);
    if (!p->synth_ || f->loadSoundFont(p->synth_, soundFont.c_str(), 1) == FLUID_FAILED)
      return nullptr;
    p->player_ = f->newPlayer(p->synth_);
    if (!p->player_ || f->addMem(p->player_, midi.data(), midi.size()) != FLUID_OK)
      return nullptr;
    f->setLoop(p->player_, 1);
    f->seek(p->player_, 0);
    f->play(p->player_);
    // Freed by Mix_FreeChunk, like a chunk SDL_mixer made.
    p->chunk_ = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    void* samples = SDL_calloc(frames, kFrameBytes);
    if (!p->chunk_ || !samples) {
      SDL_free(p->chunk_);
      SDL_free(samples);
      p->chunk_ = nullptr;
      return nullptr;
    }
    *p->chunk_ = Mix_Chunk{1, static_cast<Uint8*>(samples), frames * kFrameBytes, MIX_MAX_VOLUME};
    return p;
  }

  ~StreamedPiece() { release(); }
  StreamedPiece(const StreamedPiece&) = delete;
  StreamedPiece& operator=(const StreamedPiece&) = delete;

  // The chunk, owned by whoever frees the chunks (Mix_FreeChunk), after this piece's channels
  // are halted.
  Mix_Chunk* chunk() const { return chunk_; }

  // Called on the audio thread once the whole piece is synthesized (set before it plays).
  void setOnComplete(std::function<void()> done) { onComplete_ = std::move(done); }

  // The mixer's effect on a channel playing the piece (audio thread, under the mixer's lock):
  // `stream` is the mixer's copy of the next `len` bytes of the chunk from `cursor`; where they
  // were not synthesized yet they are synthesized now and copied in.
  static void effect(int, void* stream, int len, void* udata) {
    auto& c = *static_cast<Cursor*>(udata);
    StreamedPiece& p = *c.piece;
    const Uint32 alen = p.chunk_->alen;
    const Uint32 n = std::min(static_cast<Uint32>(len), alen - c.at);
    if (c.at + n > p.filledFrames_ * kFrameBytes) {
      p.fillTo((c.at + n + kFrameBytes - 1) / kFrameBytes);
      std::memcpy(stream, p.chunk_->abuf + c.at, n);
    }
    c.at += n;
    if (c.at >= alen) c.at -= alen;  // a loop starts again at the top
  }
  static void effectDone(int, void* udata) { delete static_cast<Cursor*>(udata); }

  // Where one channel is in the piece: one for each play, made when it starts.
  struct Cursor {
    StreamedPiece* piece;
    Uint32 at = 0;  // bytes into the chunk
  };

 private:
  static constexpr Uint32 kFrameBytes = 4;  // signed 16-bit stereo

  StreamedPiece(const FluidApi& f, int rate, Uint32 frames, double gain)
      : f_(f), rate_(rate), frames_(frames), gain_(gain) {}

  void fillTo(Uint32 frame) {
    frame = std::min(frame, frames_);
    if (frame <= filledFrames_ || !synth_) return;
    auto* samples = reinterpret_cast<int16_t*>(chunk_->abuf);
    const int at = static_cast<int>(filledFrames_ * 2);
    f_.writeS16(synth_, static_cast<int>(frame - filledFrames_), samples, at, 2, samples, at + 1,
                2);
    fadeEnd(samples, 2, rate_, frames_, filledFrames_, frame);
    applyGain(samples + at, (frame - filledFrames_) * 2, gain_);
    filledFrames_ = frame;
    if (filledFrames_ == frames_) {
      release();  // the soundfont's samples, several megabytes
      if (onComplete_) onComplete_();
    }
  }

  void release() {
    if (player_) f_.deletePlayer(player_);
    if (synth_) f_.deleteSynth(synth_);
    if (settings_) f_.deleteSettings(settings_);
    player_ = nullptr;
    synth_ = nullptr;
    settings_ = nullptr;
  }

  const FluidApi& f_;
  const int rate_;
  const Uint32 frames_;
  const double gain_;
  Uint32 filledFrames_ = 0;  // touched on the audio thread only, once the piece plays
  Mix_Chunk* chunk_ = nullptr;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  std::function<void()> onComplete_;
};
#endif

// What a synthesized piece's samples depend on: the MIDI file, the piece's length and loudness, the
// soundfont (its path, size and time of change), the libraries that synthesize it and the
// device's rate and format. Empty when the soundfont cannot be looked at (nothing is kept).
std::string pieceKey(const std::vector<uint8_t>& midi, double pieceMs, double loudnessDb,
                     const std::string& soundFont) {
  struct stat font {};
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (::stat(soundFont.c_str(), &font) != 0 ||
      mixer()->QuerySpec(&rate, &format, &channels) == 0)
    return {};
  const SDL_version* mix = mixer()->LinkedVersion();
  std::string synth = "unknown";
#ifdef LF_STREAM_MIDI
  if (const FluidApi* f = fluid()) synth = f->versionStr();
#endif
  char length[40];
  std::snprintf(length, sizeof length, "%.17g", pieceMs);
  char loudness[40];
  std::snprintf(loudness, sizeof loudness, "%.17g", loudnessDb);
  std::string key = "font " + soundFont + " " + std::to_string(font.st_size) + " " +
                    std::to_string(font.st_mtim.tv_sec) + "." +
                    std::to_string(font.st_mtim.tv_nsec) + "\nsynth SDL_mixer " +
                    std::to_string(mix->major) + "." + std::to_string(mix->minor) + "." +
                    std::to_string(mix->patch) + " FluidSynth " + synth + "\ndevice " +
                    std::to_string(rate) + " " + std::to_string(format) + " " +
                    std::to_string(channels) + "\nlength " + length + " ms\nloudness " + loudness +
                    " dB\nmidi " +
                    std::to_string(midi.size()) + "\n";
  key.append(midi.begin(), midi.end());
  return key;
}

}  // namespace

struct SdlMixerBackend::State {
  Loop* loop = nullptr;
  SdlMixerBackend* owner = nullptr;
  std::unordered_map<std::string, Mix_Chunk*> chunks;  // by class name, file and length
  std::unordered_map<VoiceId, int> voiceChannel;
  std::vector<VoiceId> channelVoice;  // 0 = free
  VoiceId nextVoice = 1;
  bool synth = false;  // music is synthesized (a soundfont and SDL_mixer's FluidSynth are there)
  std::string soundFont;  // the one it is synthesized with
  Synthesis synthesis = Synthesis::AsItPlays;
#ifdef LF_STREAM_MIDI
  // The chunks of pieces synthesized as they play, by chunk (also in `chunks`).
  std::unordered_map<Mix_Chunk*, std::unique_ptr<StreamedPiece>> pieces;
#endif
  MusicCache cache{{}};  // finished pieces kept between runs
  // The samples of the chunks read from the cache, by chunk (also in `chunks`).
  std::unordered_map<Mix_Chunk*, std::vector<uint8_t>> cachedSamples;
};

Mix_Chunk* SdlMixerBackend::cachedPiece(const std::string& key, const std::string& className) {
  State& s = *state_;
  std::optional<std::vector<uint8_t>> samples = s.cache.read(key);
  if (!samples) return nullptr;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  mixer()->QuerySpec(&rate, &format, &channels);
  const auto frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  if (samples->empty() || frameBytes == 0 || samples->size() % frameBytes != 0 ||
      samples->size() > UINT32_MAX) {
    traceInfo("sound", "music cache: '" + className + "' is not whole frames; synthesized anew");
    return nullptr;
  }
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!chunk) return nullptr;
  std::vector<uint8_t>& kept = s.cachedSamples[chunk] = std::move(*samples);
  // Not allocated by SDL: Mix_FreeChunk frees the chunk only, and the samples go with the map.
  *chunk = Mix_Chunk{0, kept.data(), static_cast<Uint32>(kept.size()), MIX_MAX_VOLUME};
  traceInfo("sound", "music '" + className + "' read from the cache");
  return chunk;
}

namespace {
std::mutex g_mutex;  // guards SdlMixerBackend::open_
}  // namespace

std::weak_ptr<SdlMixerBackend::State> SdlMixerBackend::open_;

// Runs on the audio thread (or inside Mix_HaltChannel): hand the news to the loop.
void SdlMixerBackend::onChannelFinished(int channel) {
  std::lock_guard<std::mutex> lock(g_mutex);
  auto state = open_.lock();
  if (!state) return;
  std::weak_ptr<State> weak = state;
  state->loop->post(
      [weak, channel] {
        if (auto s = weak.lock()) s->owner->channelFinished(channel);
      },
      0);
}

static std::string findSoundFont(const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates) {
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return path;
  }
  return {};
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(Loop& loop,
                                                       const std::vector<std::string>& soundFonts,
                                                       Synthesis synthesis,
                                                       const std::filesystem::path& musicCache) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!open_.expired()) {
      traceWarn("sound", "the audio device is open already");
      return nullptr;
    }
  }
  const MixerApi* mix = mixer();
  if (!mix) return nullptr;
  quietAudioDriver();
  // No sound device is an ordinary set-up (the game runs silent): said only when tracing.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    traceInfo("sound", std::string("no audio: ") + SDL_GetError());
    return nullptr;
  }
  if (mixer()->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    traceInfo("sound", std::string("cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto state = std::make_shared<State>();
  state->loop = &loop;
  state->synthesis = synthesis;
  state->cache = MusicCache(musicCache);
  // Music through FluidSynth with a General MIDI soundfont; without either, placeholder tones
  // (an ordinary set-up: said only when tracing).
  if (const std::string font = findSoundFont(soundFonts); font.empty()) {
    traceInfo("sound", "no soundfont: music plays as placeholder tones");
  } else if ((mixer()->Init(MIX_INIT_MID) & MIX_INIT_MID) == 0 ||
             mixer()->HasMusicDecoder("FLUIDSYNTH") == SDL_FALSE) {
    traceInfo("sound", "SDL_mixer cannot synthesize MIDI: music plays as placeholder tones");
  } else {
    state->synth = mixer()->SetSoundFonts(font.c_str()) != 0;
    state->soundFont = font;
    if (state->synth) traceInfo("sound", "music through FluidSynth with " + font);
  }
  state->channelVoice.assign(static_cast<size_t>(mixer()->AllocateChannels(kFirstChannels)), 0);
  std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(state));
  state->owner = backend.get();
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    open_ = state;
  }
  mixer()->ChannelFinished(onChannelFinished);
  return backend;
}

SdlMixerBackend::SdlMixerBackend(std::shared_ptr<State> state) : state_(std::move(state)) {}

SdlMixerBackend::~SdlMixerBackend() {
  mixer()->ChannelFinished(nullptr);
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    open_.reset();
  }
  mixer()->HaltChannel(-1);
  for (auto& [name, chunk] : state_->chunks) mixer()->FreeChunk(chunk);
  state_->chunks.clear();
  mixer()->CloseAudio();
#ifdef LF_STREAM_MIDI
  state_->pieces.clear();
#endif
  state_->cachedSamples.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixerBackend::start(const SoundAsset& asset, int plays, double volume) {
  State& s = *state_;
  const std::string key =
      asset.className + '\n' + asset.filePath + '\n' + std::to_string(asset.durationMs);
  Mix_Chunk*& chunk = s.chunks[key];
  const bool music = chunk == nullptr && asset.midi && !asset.midi->empty() && s.synth;
  // A piece synthesized at an earlier run is read back; one synthesized now is kept once whole.
  std::string cacheKey;
  if (music && !s.cache.dir().empty()) {
    cacheKey = pieceKey(*asset.midi, asset.durationMs, asset.loudnessDb, s.soundFont);
    if (!cacheKey.empty()) chunk = cachedPiece(cacheKey, asset.className);
  }
  // A piece synthesized now is scaled to its loudness: measured first where the synthesizer
  // can be reached (both ways of synthesizing then give the same samples), else from the whole
  // piece once it is synthesized.
  std::optional<double> gain;
#ifdef LF_STREAM_MIDI
  if (chunk == nullptr && music && asset.loudnessDb != 0)
    if (auto measured = measurePiece(*asset.midi, s.soundFont, asset.durationMs))
      gain = gainFor(*measured, asset.loudnessDb);
#endif
  if (chunk == nullptr && music && s.synthesis == Synthesis::AsItPlays) {
#ifdef LF_STREAM_MIDI
    if (auto streamed = StreamedPiece::create(*asset.midi, s.soundFont, asset.durationMs,
                                              gain.value_or(1))) {
      chunk = streamed->chunk();
      if (!cacheKey.empty()) {
        // Written on the loop, not on the audio thread; not if the backend has closed.
        streamed->setOnComplete([weak = std::weak_ptr<State>(state_), loop = s.loop, c = chunk,
                                 cacheKey] {
          loop->post(
              [weak, c, cacheKey] {
                if (auto st = weak.lock(); st && st->pieces.count(c) != 0)
                  st->cache.write(cacheKey, c->abuf, c->alen);
              },
              0);
        });
      }
      s.pieces.emplace(chunk, std::move(streamed));
    }
#endif
  }
  if (chunk == nullptr && music) {
    // The whole piece is synthesized once into a chunk, so that it loops on a channel of its
    // own like any other sound.
    chunk = mixer()->LoadWAV_RW(
        SDL_RWFromConstMem(asset.midi->data(), static_cast<int>(asset.midi->size())), 1);
    if (chunk == nullptr) {
      traceInfo("sound", "cannot synthesize '" + asset.className + "' (" + Mix_GetError() +
                             "); playing the placeholder tone");
    } else {
      trimToPiece(*chunk, asset.durationMs);
      int rate = 0, channels = 0;
      Uint16 format = 0;
      if (mixer()->QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS) {
        auto* samples = reinterpret_cast<int16_t*>(chunk->abuf);
        const size_t count = chunk->alen / 2;
        if (!gain && asset.loudnessDb != 0)
          gain = gainFor(loudnessOf(samples, count), asset.loudnessDb);
        applyGain(samples, count, gain.value_or(1));
      }
      if (!cacheKey.empty()) s.cache.write(cacheKey, chunk->abuf, chunk->alen);
    }
  }
  if (chunk == nullptr && !asset.filePath.empty()) {
    chunk = mixer()->LoadWAV_RW(SDL_RWFromFile(asset.filePath.c_str(), "rb"), 1);
    if (chunk == nullptr) {
      traceWarn("sound", "cannot load '" + asset.filePath + "' (" + Mix_GetError() +
                             "); playing the placeholder tone");
    }
  }
  if (chunk == nullptr) {
    const std::vector<uint8_t> wav =
        toneWav(placeholderTone(asset.className, asset.durationMs), kToneRate);
    chunk = mixer()->LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (chunk == nullptr) {
      traceWarn("sound", std::string("cannot make a tone: ") + Mix_GetError());
      s.chunks.erase(key);
      return 0;
    }
  }
  // A channel none of our voices holds. One that ended but whose end is still on its way to
  // the loop stays held, so that the end is matched to the right voice.
  auto freeIt = std::find(s.channelVoice.begin(), s.channelVoice.end(), VoiceId{0});
  if (freeIt == s.channelVoice.end()) {
    const int have = static_cast<int>(s.channelVoice.size());
    if (have >= kMaxChannels) {
      traceWarn("sound", "all mixer channels are busy");
      return 0;
    }
    s.channelVoice.resize(
        static_cast<size_t>(mixer()->AllocateChannels(std::min(have * 2, kMaxChannels))), 0);
    freeIt = s.channelVoice.begin() + have;
  }
  const int channel = static_cast<int>(freeIt - s.channelVoice.begin());
  mixer()->Volume(channel, mixVolume(volume));
#ifdef LF_STREAM_MIDI
  // A piece still being synthesized is synthesized as this channel reaches it. The effect is
  // registered first, so that no part is mixed without it; the channel is not playing, so
  // starting it keeps the effect (the mixer drops a channel's effects when it stops).
  if (auto piece = s.pieces.find(chunk); piece != s.pieces.end()) {
    auto* cursor = new StreamedPiece::Cursor{piece->second.get()};
    if (mixer()->RegisterEffect(channel, &StreamedPiece::effect, &StreamedPiece::effectDone,
                                cursor) == 0) {
      delete cursor;
      traceWarn("sound", std::string("cannot play '") + asset.className + "': " + Mix_GetError());
      return 0;
    }
  }
#endif
  if (mixer()->PlayChannel(channel, chunk, plays == 0 ? -1 : plays - 1) < 0) {
    mixer()->UnregisterAllEffects(channel);
    traceWarn("sound", std::string("cannot play '") + asset.className + "': " + Mix_GetError());
    return 0;
  }
  const VoiceId voice = s.nextVoice++;
  s.channelVoice[static_cast<size_t>(channel)] = voice;
  s.voiceChannel[voice] = channel;
  return voice;
}

void SdlMixerBackend::stop(VoiceId voice) {
  State& s = *state_;
  auto it = s.voiceChannel.find(voice);
  if (it == s.voiceChannel.end()) return;
  const int channel = it->second;
  s.voiceChannel.erase(it);
  s.channelVoice[static_cast<size_t>(channel)] = 0;
  mixer()->HaltChannel(channel);  // its finished notice finds the channel free and is ignored
}

void SdlMixerBackend::setVolume(VoiceId voice, double volume) {
  auto it = state_->voiceChannel.find(voice);
  if (it != state_->voiceChannel.end()) mixer()->Volume(it->second, mixVolume(volume));
}

std::vector<std::string> SdlMixerBackend::defaultSoundFonts() {
  return {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
}

bool SdlMixerBackend::synthesizes() const { return state_->synth; }

size_t SdlMixerBackend::activeCount() const { return state_->voiceChannel.size(); }

void SdlMixerBackend::channelFinished(int channel) {
  State& s = *state_;
  if (channel < 0 || static_cast<size_t>(channel) >= s.channelVoice.size()) return;
  const VoiceId voice = s.channelVoice[static_cast<size_t>(channel)];
  // A notice for a voice we stopped, or for a channel that a newer voice plays on now.
  if (voice == 0 || mixer()->Playing(channel) != 0) return;
  s.channelVoice[static_cast<size_t>(channel)] = 0;
  s.voiceChannel.erase(voice);
  reportEnded(voice);
}

}  // namespace lf
