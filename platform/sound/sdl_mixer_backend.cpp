#include "platform/sound/sdl_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
        bind(lib, "Mix_QuerySpec", m.QuerySpec);
    if (!ok) {
      traceWarn("sound", "SDL_mixer lacks a function this program uses: no audio");
      return nullptr;
    }
    return &m;
  }();
  return api;
}

// The synthesizer goes on past the piece's end while its last notes die away; a loop would
// pause there. The chunk is cut to the piece's length, its last moments faded out.
void trimToPiece(Mix_Chunk& chunk, double pieceMs) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (pieceMs <= 0 || mixer()->QuerySpec(&rate, &format, &channels) == 0) return;
  if (format != AUDIO_S16SYS) return;
  const auto frameBytes = static_cast<Uint32>(2 * channels);
  const auto frames = static_cast<Uint32>(pieceMs * rate / 1000.0);
  if (frames == 0 || frames * frameBytes >= chunk.alen) return;
  chunk.alen = frames * frameBytes;
  auto* samples = reinterpret_cast<int16_t*>(chunk.abuf);
  const Uint32 fade = std::min<Uint32>(frames, static_cast<Uint32>(rate / 50));  // 20 ms
  for (Uint32 f = 0; f < fade; ++f) {
    const double gain = static_cast<double>(f) / fade;
    for (int c = 0; c < channels; ++c) {
      int16_t& v = samples[(frames - 1 - f) * static_cast<Uint32>(channels) + static_cast<Uint32>(c)];
      v = static_cast<int16_t>(v * gain);
    }
  }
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
};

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
                                                       const std::vector<std::string>& soundFonts) {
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
  // Music through FluidSynth with a General MIDI soundfont; without either, placeholder tones
  // (an ordinary set-up: said only when tracing).
  if (const std::string font = findSoundFont(soundFonts); font.empty()) {
    traceInfo("sound", "no soundfont: music plays as placeholder tones");
  } else if ((mixer()->Init(MIX_INIT_MID) & MIX_INIT_MID) == 0 ||
             mixer()->HasMusicDecoder("FLUIDSYNTH") == SDL_FALSE) {
    traceInfo("sound", "SDL_mixer cannot synthesize MIDI: music plays as placeholder tones");
  } else {
    state->synth = mixer()->SetSoundFonts(font.c_str()) != 0;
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
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixerBackend::start(const SoundAsset& asset, int plays, double volume) {
  State& s = *state_;
  const std::string key =
      asset.className + '\n' + asset.filePath + '\n' + std::to_string(asset.durationMs);
  Mix_Chunk*& chunk = s.chunks[key];
  if (chunk == nullptr && asset.midi && !asset.midi->empty() && s.synth) {
    // The whole piece is synthesized once into a chunk, so that it loops on a channel of its
    // own like any other sound.
    chunk = mixer()->LoadWAV_RW(
        SDL_RWFromConstMem(asset.midi->data(), static_cast<int>(asset.midi->size())), 1);
    if (chunk == nullptr)
      traceInfo("sound", "cannot synthesize '" + asset.className + "' (" + Mix_GetError() +
                             "); playing the placeholder tone");
    else
      trimToPiece(*chunk, asset.durationMs);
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
  if (mixer()->PlayChannel(channel, chunk, plays == 0 ? -1 : plays - 1) < 0) {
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
